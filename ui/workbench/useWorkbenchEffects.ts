// What the workbench does on its own while it is open: the keyboard
// shortcuts, the retry asked for on opening, the dispatch of this chapter's
// queued tasks, and the derived summaries kept up to date.
import { useEffect, useRef, useState } from "react";
import type { Novel } from "../../store/workspace/types";
import { workbenchDispatch } from "../../engine/taskQueue";
import { isInputMethodKey } from "../common/inputMethodKey";
import { modalDialogOpen } from "../common/useInertPage";
import { actionLabels } from "../../engine/texts/tasks";
import { autoStageSummary, buildVolumeSummaries } from "../../engine/storyMemory";
import type { WorkbenchCore } from "./useWorkbenchCore";
import type { WorkbenchRunner } from "./useWorkbenchRunner";

/** Summaries are derived after the author pauses, not on every key. */
const summaryUpkeepDelayMs = 500;

/**
 * Ctrl+Shift+Enter continues, Ctrl+S keeps a manual version, Escape stops the
 * running task. A key held down acts once: its repeats would keep a copy of
 * the text, or queue a model call, many times a second. The input method's
 * keys are its own: its Escape drops the pinyin typed, not the running task.
 * While a dialog covers the chapter (the version or context window, the
 * welcome) Ctrl+Shift+Enter is not the workbench's: it would start a model
 * call on a text the author cannot see. Ctrl+S still keeps a version there:
 * the version window offers the same through its "保存当前版本".
 */
export function useWorkbenchShortcuts(running: WorkbenchRunner, saveManualVersion: () => void) {
  const { runner } = running;
  const actions = useRef({ saveManualVersion, runAction: running.runAction });
  actions.current = { saveManualVersion, runAction: running.runAction };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (isInputMethodKey(event)) return;
      if (event.ctrlKey && event.shiftKey && event.key === "Enter") {
        if (modalDialogOpen()) return;
        event.preventDefault();
        if (!event.repeat) void actions.current.runAction(actionLabels.continue);
      } else if (event.ctrlKey && (event.key === "s" || event.key === "S")) {
        event.preventDefault();
        if (!event.repeat) actions.current.saveManualVersion();
      } else if (event.key === "Escape" && runner.stoppableTaskId()) {
        event.preventDefault();
        runner.cancelRunningTask();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [runner]);
}

/** Runs the action the tasks page asked to retry, once, when the workbench opens. */
export function useRetryOnOpen(core: WorkbenchCore, running: WorkbenchRunner) {
  useEffect(() => {
    const action = core.latest.current.retryAction;
    if (!action) return;
    core.latest.current.onRetryConsumed?.();
    void running.runAction(actionLabels[action]);
    // Only when the workbench opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
}

/** Starts this chapter's next queued task whenever nothing runs and no preview waits. */
export function useQueueDispatch(core: WorkbenchCore, running: WorkbenchRunner) {
  const { latest, mounted, novelId, chapterId } = core;
  const { tasks, pendingPreviewState } = latest.current;
  const { generating, runningTaskId } = running;
  const [dispatchTick, setDispatchTick] = useState(0);
  const dispatchGuard = useRef(false);
  useEffect(() => {
    if (pendingPreviewState || generating || runningTaskId || dispatchGuard.current) return;
    const decision = workbenchDispatch(tasks, pendingPreviewState, novelId, chapterId);
    if (decision.kind === "none") return;
    if (decision.kind === "fail") {
      latest.current.updateTask(decision.task.id, decision.patch);
      return;
    }
    dispatchGuard.current = true;
    running.runAction(actionLabels[decision.task.action], decision.task).finally(() => {
      dispatchGuard.current = false;
      if (mounted.current) setDispatchTick((tick) => tick + 1);
    });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tasks, pendingPreviewState, generating, runningTaskId, chapterId, dispatchTick]);
}

/** Keeps the automatic stage summary, the volume summaries and the book summary current. */
export function useSummaryUpkeep(core: WorkbenchCore, novel: Novel) {
  useEffect(() => {
    const timer = setTimeout(() => {
      const { updateNovel } = core.latest.current;
      const staged = autoStageSummary(novel);
      if (staged) {
        updateNovel((current) => {
          const next = autoStageSummary(current);
          return next ? { ...current, contextSummaries: next.contextSummaries } : current;
        });
      }
      const derived = buildVolumeSummaries(novel);
      const differs = (source: Novel, built: ReturnType<typeof buildVolumeSummaries>) =>
        built.bookSummary !== (source.summary ?? "") ||
        built.volumes.some((volume, index) => volume.summary !== source.volumes[index]?.summary);
      if (differs(novel, derived)) {
        updateNovel((current) => {
          const built = buildVolumeSummaries(current);
          return differs(current, built)
            ? { ...current, summary: built.bookSummary, volumes: built.volumes }
            : current;
        });
      }
    }, summaryUpkeepDelayMs);
    return () => clearTimeout(timer);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [novel.chapters, novel.contextSummaries, novel.summary, novel.volumes]);
}
