// The workbench as the writing engine's action runner sees it, and the
// runner of this workbench instance with its generating state.
import { useMemo, useRef, useState, type MutableRefObject } from "react";
import type { GenerationTask, Id } from "../../store/workspace/types";
import { nowIso } from "../../store/clock";
import { createActionRunner, type ActionRunner } from "../../engine/actionRunner";
import {
  applyChapterPatch,
  type ChapterWorkbench as EngineWorkbench,
} from "../../engine/workbench";
import { runningTaskOf, type PendingPreviewState } from "../../engine/taskQueue";
import { editorSelection } from "./editorAdapter";
import { flushed } from "./flushed";
import type { ChapterText } from "./useChapterText";
import type { WorkbenchCore } from "./useWorkbenchCore";
import type { EditorTab } from "./workbenchProps";

export interface WorkbenchRunner {
  runner: ActionRunner;
  /**
   * A generation of this chapter runs: this workbench's, or one an earlier
   * workbench of the chapter left going when the author opened another.
   */
  generating: boolean;
  runningTaskId: Id | null;
  /** The pending preview as last set, ahead of the root's next render. */
  pendingRef: MutableRefObject<PendingPreviewState | null>;
  /** Starts an action outside React's commit phase, so the runner's writes apply at once. */
  runAction: (label: string, task?: GenerationTask | null) => Promise<void>;
}

export function useWorkbenchRunner(
  core: WorkbenchCore,
  text: ChapterText,
  setEditorTab: (tab: EditorTab) => void,
): WorkbenchRunner {
  const { latest, mounted, novelId, chapterId } = core;
  const pendingRef = useRef(latest.current.pendingPreviewState);
  pendingRef.current = latest.current.pendingPreviewState;
  const [generating, setGenerating] = useState(false);
  const [runningTaskId, setRunningTaskId] = useState<Id | null>(null);

  const runner: ActionRunner = useMemo(() => {
    const host: EngineWorkbench = {
      chapterRef: () => ({ novelId, chapterId }),
      getWorkspace: core.workspace,
      createTask: (task) => flushed(() => latest.current.createTask(task)),
      updateTask: (id, patch) => flushed(() => latest.current.updateTask(id, patch)),
      // A run goes on when the author opens another novel: its writes name their novel.
      updateChapter: (targetNovelId, targetChapterId, patch) =>
        flushed(() =>
          latest.current.updateNovel(
            (current) =>
              current.id === targetNovelId
                ? applyChapterPatch(current, targetChapterId, patch, nowIso())
                : current,
            targetNovelId,
          ),
        ),
      replaceNovel: (next) =>
        flushed(() =>
          latest.current.updateNovel(
            (current) => (current.id === next.id ? next : current),
            next.id,
          ),
        ),
      currentEditorHtml: text.currentEditorHtml,
      currentSelection: () => editorSelection(text.editorRef.current),
      editor: () =>
        text.editorRef.current && !text.editorRef.current.isDestroyed ? text.adapter : null,
      getPendingPreview: () => pendingRef.current,
      setPendingPreview: (state) => {
        pendingRef.current = state;
        flushed(() => latest.current.setPendingPreviewState(state));
      },
      showMessage: core.showOnChapter,
      showView: (view) => {
        if (mounted.current) setEditorTab(view);
      },
      onGeneratingChange: (flag, taskId) => {
        if (!mounted.current) return;
        setGenerating(flag);
        setRunningTaskId(taskId);
      },
    };
    return createActionRunner(host);
    // One runner per workbench instance; it reads everything else through refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const runAction = (label: string, task: GenerationTask | null = null): Promise<void> =>
    Promise.resolve().then(() => runner.runAiAction(label, task));

  const leftGoing = runningTaskId
    ? null
    : (runningTaskOf(latest.current.tasks, novelId, chapterId)?.id ?? null);
  return {
    runner,
    generating: generating || leftGoing !== null,
    runningTaskId: runningTaskId ?? leftGoing,
    pendingRef,
    runAction,
  };
}
