// The chapter list's and the heading's commands: new chapter and volume,
// duplicate, delete, move, the stage summary and the chapter export.
import { errorText } from "../../store/errorText";
import { useState } from "react";
import type { Id } from "../../store/workspace/types";
import { newId } from "../../store/workspace/constants";
import { nowIso } from "../../store/clock";
import { dropPendingPreviewFor, pendingPreviewFor } from "../../engine/taskQueue";
import { textToChapterHtml } from "../../engine/outputParsers";
import { saveStageSummary } from "../../engine/storyMemory";
import { stageSummarySavedMessage } from "../../engine/texts/memory";
import { exportOnce } from "../../io/exportOnce";
import { downloadText } from "../textHelpers";
import { editorPlainText } from "./editorAdapter";
import {
  busyDeleteMessage,
  chapterMarkdown,
  deleteChapterQuestion,
  duplicateChapter,
  lockedMessage,
  lockRefuses,
  moveChapter,
  newChapter,
  newVolume,
  newVolumeMessage,
  nextChapterAfterDelete,
} from "./chapterOps";
import type { ChapterText } from "./useChapterText";
import type { WorkbenchCore } from "./useWorkbenchCore";
import type { WorkbenchRunner } from "./useWorkbenchRunner";

export interface ChapterActions {
  /** Generating here, or a task of this workbench still running: the chapter cannot go. */
  busy: boolean;
  collapsed: ReadonlySet<Id>;
  setCollapsed: (next: Set<Id>) => void;
  addChapter: () => void;
  addVolume: () => void;
  copyCurrent: () => void;
  removeChapter: () => void;
  move: (step: -1 | 1) => void;
  oneClickLayout: () => void;
  saveSummary: () => void;
  exportChapter: () => void;
}

export function useChapterActions(
  core: WorkbenchCore,
  text: ChapterText,
  running: WorkbenchRunner,
): ChapterActions {
  const { latest, novelId, chapterId, show, storedChapter } = core;
  const { novel, chapter } = latest.current;
  const [collapsed, setCollapsed] = useState<Set<Id>>(() => new Set());
  const busy = running.generating || running.runningTaskId !== null;

  const oneClickLayout = () => {
    if (lockRefuses(storedChapter(), ["content"])) {
      show(lockedMessage);
      return;
    }
    text.writeEditorText(
      textToChapterHtml(editorPlainText(text.editorRef.current, storedChapter().content)),
    );
  };

  // The chapter is read, and the text typed up to now handed over, before the
  // change: read inside its update, the hand-over would be overwritten by it.
  const addChapter = () => {
    const id = newId();
    const shown = storedChapter();
    latest.current.updateNovel((current) => ({
      ...current,
      chapters: [...current.chapters, newChapter(current, shown, id, nowIso())],
    }));
    latest.current.selectChapter(id);
  };

  const addVolume = () => {
    const volume = newVolume(novel, newId());
    latest.current.updateNovel((current) => ({
      ...current,
      updatedAt: nowIso(),
      volumes: [...current.volumes, { ...volume, order: newVolume(current, volume.id).order }],
    }));
    const next = new Set(collapsed);
    next.delete(volume.id);
    setCollapsed(next);
    show(newVolumeMessage(volume.title));
  };

  const copyCurrent = () => {
    const id = newId();
    const time = nowIso();
    const source = storedChapter();
    latest.current.updateNovel((current) => duplicateChapter(current, source, id, time).novel);
    latest.current.selectChapter(id);
  };

  const removeChapter = () => {
    if (novel.chapters.length <= 1) return;
    if (busy || running.runner.isGenerating() || running.runner.stoppableTaskId()) {
      show(busyDeleteMessage);
      return;
    }
    const pending = latest.current.pendingPreviewState;
    const dropsPreview = pendingPreviewFor(pending, novelId, chapterId) !== null;
    if (!window.confirm(deleteChapterQuestion(chapter, dropsPreview))) return;
    if (dropsPreview) {
      latest.current.setPendingPreviewState(dropPendingPreviewFor(pending, novelId, chapterId));
    }
    latest.current.deleteChapterFromWorkspace(chapterId, nextChapterAfterDelete(novel, chapterId));
  };

  const move = (step: -1 | 1) =>
    latest.current.updateNovel((current) => moveChapter(current, chapterId, step));

  const saveSummary = () => {
    // The summary covers the text typed up to now.
    core.handOver();
    const shown = latest.current;
    const { summary } = saveStageSummary(shown.novel, shown.chapter);
    latest.current.updateNovel((current) => {
      const target = current.chapters.find((item) => item.id === chapterId);
      return target ? { ...saveStageSummary(current, target).novel, updatedAt: nowIso() } : current;
    });
    show(stageSummarySavedMessage(summary.fromChapter, summary.toChapter));
  };

  // A second click while the file is still being saved (a double click)
  // joins that export. The text typed up to now is handed over first, so a
  // click after more typing reads a new chapter and saves a new file.
  const exportChapter = () => {
    const shown = storedChapter();
    exportOnce("chapter", [shown, novel.title], () => {
      const file = chapterMarkdown(novel, shown, text.currentEditorHtml());
      return downloadText(file.filename, file.text, "text/markdown;charset=utf-8");
    }).catch((error: unknown) => show(errorText(error)));
  };

  return {
    busy,
    collapsed,
    setCollapsed,
    addChapter,
    addVolume,
    copyCurrent,
    removeChapter,
    move,
    oneClickLayout,
    saveSummary,
    exportChapter,
  };
}
