// The version history of the open chapter: the two windows' state and the
// four operations manual version, restore, delete and paragraph restore.
import { useState } from "react";
import type { Id } from "../../../store/workspace/types";
import { newId } from "../../../store/workspace/constants";
import { deleteChapterVersion } from "../../../store/workspace/chapterVersions";
import { nowIso } from "../../../store/clock";
import { lockedMessage, lockRefuses } from "../chapterOps";
import type { ChapterText } from "../useChapterText";
import type { WorkbenchCore } from "../useWorkbenchCore";
import {
  manualVersionPatch,
  restoreParagraphPatch,
  restoreVersionPatch,
  versionTexts,
} from "./versionOps";

export interface VersionActions {
  showVersions: boolean;
  setShowVersions: (open: boolean) => void;
  comparedId: Id | null;
  setComparedId: (id: Id | null) => void;
  saveManualVersion: () => void;
  restoreVersion: (versionId: Id) => void;
  deleteVersion: (versionId: Id) => void;
  restoreParagraph: (index: number, text: string) => void;
}

export function useVersionActions(core: WorkbenchCore, text: ChapterText): VersionActions {
  const { latest, show, storedChapter, updateChapter } = core;
  const [showVersions, setShown] = useState(
    latest.current.initialShowVersions === true || !!latest.current.initialVersionId,
  );
  const setShowVersions = (open: boolean) => {
    setShown(open);
    if (!open) latest.current.onVersionsClosed?.();
  };
  const [comparedId, setComparedId] = useState<Id | null>(latest.current.initialVersionId ?? null);
  const stamp = () => ({ id: newId(), time: nowIso() });

  const saveManualVersion = () => {
    const patch = manualVersionPatch(storedChapter(), text.currentEditorHtml(), stamp());
    if (updateChapter(patch)) text.setSaveLabel(versionTexts.created);
  };

  const restoreVersion = (versionId: Id) => {
    const current = storedChapter();
    if (lockRefuses(current, ["content", "versions"])) {
      show(lockedMessage);
      return;
    }
    const patch = restoreVersionPatch(current, text.currentEditorHtml(), versionId, stamp());
    if (patch && !text.writeEditorText(patch.content, { versions: patch.versions })) return;
    setShowVersions(false);
    text.setSaveLabel(versionTexts.restored);
  };

  const deleteVersion = (versionId: Id) => {
    if (!window.confirm(versionTexts.confirmDelete)) return;
    const current = storedChapter();
    const remaining = deleteChapterVersion(current, versionId);
    if (remaining === current) return;
    if (updateChapter({ versions: remaining.versions }) && comparedId === versionId) {
      setComparedId(null);
    }
  };

  const restoreParagraph = (index: number, paragraph: string) => {
    const current = storedChapter();
    if (lockRefuses(current, ["content", "versions"])) {
      show(lockedMessage);
      return;
    }
    const patch = restoreParagraphPatch(
      current,
      text.currentEditorHtml(),
      index,
      paragraph,
      stamp(),
    );
    if (text.writeEditorText(patch.content, { versions: patch.versions })) setComparedId(null);
  };

  return {
    showVersions,
    setShowVersions,
    comparedId,
    setComparedId,
    saveManualVersion,
    restoreVersion,
    deleteVersion,
    restoreParagraph,
  };
}
