// The novel settings page: exports, the cover, the novel's basic fields and an
// explicit save.
import { useState, useSyncExternalStore } from "react";
import { nowIso } from "../../store/clock";
import { newId } from "../../store/workspace/constants";
import type { Id, Novel } from "../../store/workspace/types";
import { oneAtATime } from "../../frame/oneAtATime";
import { PageFrame } from "../PageFrame";
import { FormField } from "../FormField";
import { NumberField } from "../NumberField";
import { errorText } from "../../store/errorText";
import { announceDroppedResult } from "../common/ResultNotice";
import { CoverManager } from "./CoverManager";
import { ExportActions } from "./ExportActions";
import type { MirrorChange } from "../../io/markdownMirror";
import {
  mergeMirrorChanges,
  mirrorMergedMessage,
  mirrorMergeQuestion,
  mirrorOnlyMovedMessage,
} from "./mirrorMerge";
import { SaveFooter } from "./SaveFooter";
import { settingsTexts } from "./texts";
import "../common/storyPages.css";
import "./novelSettings.css";

export interface NovelSettingsPageProps {
  novel: Novel;
  /** Changes the novel `novelId`; false when it is gone. */
  updateNovel: (updater: (novel: Novel) => Novel, novelId: Id) => boolean;
  /** Saves the whole workspace at once. */
  onSave: () => Promise<void>;
}

type TextKey = "title" | "author" | "genre" | "premise" | "worldview";

/** The stored target: the number entered, 0 when it is none. */
export function targetWordsFrom(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

// One mirror merge at a time: a file chosen while another is read (on this
// page, or on the page left and opened again meanwhile) would be merged again
// over the first merge.
const mirrorMerges = oneAtATime();

export function NovelSettingsPage({ novel, updateNovel, onSave }: NovelSettingsPageProps) {
  const [status, setStatus] = useState("");
  // Every change names this novel: a cover or a mirror merge arrives after a
  // wait, when the author may have opened another novel.
  const patch = (fields: Partial<Novel>) =>
    updateNovel((current) => ({ ...current, ...fields }), novel.id);
  const field = (label: string, key: TextKey, multiline = false) => (
    <FormField
      label={label}
      value={novel[key]}
      onChange={(value) => patch({ [key]: value })}
      multiline={multiline}
    />
  );

  const mirrorBusy = useSyncExternalStore(mirrorMerges.watch, mirrorMerges.running);
  const mergeMirror = (file: File) => mirrorMerges.run(() => mergeMirrorFile(file));
  const mergeMirrorFile = async (file: File) => {
    let changes: MirrorChange[];
    try {
      const { analyzeMarkdownMirror } = await import("../../io/markdownMirror");
      changes = await analyzeMarkdownMirror(file, novel);
    } catch (error) {
      window.alert(settingsTexts.mirrorAnalysisFailed(errorText(error)));
      return;
    }
    if (changes.length === 0) {
      window.alert(settingsTexts.mirrorUnchanged);
      return;
    }
    if (changes.every((change) => change.moved)) {
      window.alert(mirrorOnlyMovedMessage(changes));
      return;
    }
    if (!window.confirm(mirrorMergeQuestion(changes))) return;
    const now = nowIso();
    const result = mergeMirrorChanges(novel, changes, now, newId);
    if (
      result.applied > 0 &&
      !updateNovel((current) => mergeMirrorChanges(current, changes, now, newId).novel, novel.id)
    ) {
      announceDroppedResult(settingsTexts.novelGone(novel.title));
      return;
    }
    window.alert(mirrorMergedMessage(result));
  };

  return (
    <PageFrame
      eyebrow="基础信息"
      title="作品设定"
      action={
        <ExportActions
          novel={novel}
          onStatus={setStatus}
          onMirrorChosen={(file) => void mergeMirror(file)}
          mirrorBusy={mirrorBusy}
        />
      }
    >
      {status && (
        <p className="page-status" role="status">
          {status}
        </p>
      )}
      <div className="settings-body">
        <CoverManager
          novel={novel}
          onCover={(coverDataUrl) => {
            if (!patch({ coverDataUrl }))
              announceDroppedResult(settingsTexts.novelGone(novel.title));
          }}
        />
        <div className="settings-fields">
          <div className="field-row three">
            {field("书名", "title")}
            {field("作者", "author")}
            {field("题材", "genre")}
          </div>
          {field("创作思路 / 核心梗概", "premise", true)}
          {field("世界观和背景设定", "worldview", true)}
          <NumberField
            label="全书目标字数"
            value={novel.targetWords}
            onChange={(text) => patch({ targetWords: targetWordsFrom(text) })}
          />
          <SaveFooter onSave={onSave} />
        </div>
      </div>
    </PageFrame>
  );
}
