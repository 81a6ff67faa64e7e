// Restart recovery of the persisted generation queue: a task that was running
// when the application stopped is requeued or failed on the next load.

import type { GenerationAction, GenerationTask, GenerationTaskStatus } from "./types";
import { restartTexts } from "./texts";

/** Actions that act on the editor's live selection: they can neither wait in the queue nor resume. */
export const selectionActions: readonly GenerationAction[] = ["rewrite", "expand", "shrink"];

export const maxRecoveryAttempts = 2;

const taskStatuses: readonly string[] = [
  "queued",
  "running",
  "completed",
  "failed",
  "cancelled",
] satisfies GenerationTaskStatus[];

/**
 * A task still "running" in a loaded document is requeued or failed, and one
 * of a status this version does not know (a hand-edited backup) is failed:
 * the author can retry it, and the list's cap can let it go. Any other task is
 * returned itself.
 */
export function recoverTaskAfterRestart(task: GenerationTask, now: string): GenerationTask {
  if (!taskStatuses.includes(task.status)) return { ...task, status: "failed" };
  if (task.status !== "running") return task;
  if (selectionActions.includes(task.action)) {
    return { ...task, status: "failed", error: restartTexts.selectionTask, updatedAt: now };
  }
  const attempts = task.recoveryAttempts ?? 0;
  if (attempts >= maxRecoveryAttempts) {
    return { ...task, status: "failed", error: restartTexts.recoveryExhausted, updatedAt: now };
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
  recovered.error = keepsOutput ? restartTexts.resumedFromPartialOutput : restartTexts.requeued;
  return recovered;
}
