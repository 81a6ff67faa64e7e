// Restart recovery of the persisted generation queue: a task that was running
// when the application stopped is requeued or failed on the next load.

import type { GenerationAction, GenerationTask } from "../store/workspace/types";

/** Actions that act on the editor's live selection: they can neither wait in the queue nor resume. */
export const selectionActions: readonly GenerationAction[] = ["rewrite", "expand", "shrink"];

export const maxRecoveryAttempts = 2;

export const selectionTaskRestartError = "选中文字类任务无法在重启后恢复，请重新选择文字";
export const recoveryExhaustedError = "任务已自动恢复两次仍未完成，请检查模型连接后手工重试";
export const resumedFromPartialOutputNote = "应用重启，已从上次保存的输出继续排队";
export const requeuedNote = "应用重启，任务已自动重新排队";

/** A task still "running" in a loaded document is requeued or failed; any other task is returned itself. */
export function recoverTaskAfterRestart(task: GenerationTask, now: string): GenerationTask {
  if (task.status !== "running") return task;
  if (selectionActions.includes(task.action)) {
    return { ...task, status: "failed", error: selectionTaskRestartError, updatedAt: now };
  }
  const attempts = task.recoveryAttempts ?? 0;
  if (attempts >= maxRecoveryAttempts) {
    return { ...task, status: "failed", error: recoveryExhaustedError, updatedAt: now };
  }
  const recovered: GenerationTask = {
    ...task,
    status: "queued",
    recoveryAttempts: attempts + 1,
    updatedAt: now,
  };
  // The analysis actions start over: their output is parsed whole.
  if (task.action === "sync" || task.action === "review") delete recovered.partialOutput;
  const keepsOutput = typeof recovered.partialOutput === "string" && recovered.partialOutput !== "";
  recovered.error = keepsOutput ? resumedFromPartialOutputNote : requeuedNote;
  return recovered;
}

// The queue's order and the pending preview live in the queue module; the
// application root reads them from here.
export {
  dropChapterTasks,
  dropPendingPreviewFor,
  nextQueuedTask,
  type PendingPreviewState,
} from "./taskQueue";
