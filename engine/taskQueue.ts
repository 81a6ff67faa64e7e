// The persisted generation queue: the action behind a button label, the order
// in which queued tasks run, the shared task patches, the caps on the task
// list, batch creation, the requeue rule after a failed run, and the one
// pending preview of the workspace. Every function is pure.
import type {
  Chapter,
  GenerationAction,
  GenerationTask,
  GenerationTaskStatus,
  Id,
  Novel,
  PreviewDisposition,
  Workspace,
} from "../store/workspace/types";
import { maxRecoveryAttempts, selectionActions } from "../store/workspace/taskRecovery";
import type { Preview } from "./preview";
import { actionLabels, failedMessage, queueTexts, requeuedMessage } from "./texts/tasks";

export function actionForLabel(label: string): GenerationAction | null {
  const entry = Object.entries(actionLabels).find(([, text]) => text === label);
  return entry ? (entry[0] as GenerationAction) : null;
}

/** The one AI result of the workspace that waits for the author; held in memory only. */
export interface PendingPreviewState {
  novelId: Id;
  chapterId: Id;
  taskId: Id;
  preview: Preview;
}

export const taskListCap = 100;
export const batchTaskListCap = 500;

// ---------------------------------------------------------------------------
// Patches shared by every writer of tasks

export function previewDispositionPatch(
  disposition: PreviewDisposition,
  time: string,
): Partial<GenerationTask> {
  return disposition === "pending"
    ? { previewDisposition: disposition, previewResolvedAt: undefined }
    : { previewDisposition: disposition, previewResolvedAt: time };
}

/** A patch value `undefined` removes the field when the root merges it. */
export function cancelledTaskPatch(time: string): Partial<GenerationTask> {
  return {
    status: "cancelled",
    error: queueTexts.cancelledError,
    cancelledAt: time,
    partialOutput: undefined,
  };
}

/**
 * Merges a patch into a task: a field set to `undefined` is removed, so that
 * a stored document never holds it.
 */
export function mergeTaskPatch(
  task: GenerationTask,
  patch: Partial<GenerationTask>,
  now: string,
): GenerationTask {
  const merged: Record<string, unknown> = { ...task, ...patch, updatedAt: now };
  for (const [key, value] of Object.entries(merged)) {
    if (value === undefined) delete merged[key];
  }
  return merged as unknown as GenerationTask;
}

/** `updateTask` of the root: an id that is not in the list changes nothing. */
export function patchTaskList(
  tasks: readonly GenerationTask[],
  id: Id,
  patch: Partial<GenerationTask>,
  now: string,
): GenerationTask[] {
  if (!tasks.some((task) => task.id === id)) return [...tasks];
  return tasks.map((task) => (task.id === id ? mergeTaskPatch(task, patch, now) : task));
}

// ---------------------------------------------------------------------------
// Caps

export function isFinalStatus(status: GenerationTaskStatus): boolean {
  return status === "completed" || status === "failed" || status === "cancelled";
}

/**
 * The finished tasks whose result still waits for the author: the task of
 * the pending preview and those of the story-fact drafts still on their
 * chapters. A task marked "pending" whose preview went with a reload waits
 * for nothing.
 */
export function tasksAwaitingAuthor(
  workspace: Pick<Workspace, "novels">,
  pending: PendingPreviewState | null | undefined,
): Set<Id> {
  const waiting = new Set<Id>();
  if (pending?.taskId) waiting.add(pending.taskId);
  for (const novel of workspace.novels) {
    for (const chapter of novel.chapters) {
      const taskId = chapter.intelligenceDraft?.sourceTaskId;
      if (taskId) waiting.add(taskId);
    }
  }
  return waiting;
}

/**
 * Cuts the newest-first list to `cap` entries by dropping the oldest tasks in
 * a final state. Queued and running tasks are work still owed to the author,
 * and the `waiting` tasks have a result the author has not answered yet:
 * neither is ever dropped, so the list may stay longer than the cap while
 * they alone exceed it.
 */
export function capTaskList(
  tasks: readonly GenerationTask[],
  cap: number,
  waiting: ReadonlySet<Id> = new Set(),
): GenerationTask[] {
  let excess = tasks.length - cap;
  if (excess <= 0) return [...tasks];
  const kept: GenerationTask[] = [];
  for (let index = tasks.length - 1; index >= 0; index -= 1) {
    const task = tasks[index];
    if (excess > 0 && isFinalStatus(task.status) && !waiting.has(task.id)) {
      excess -= 1;
      continue;
    }
    kept.push(task);
  }
  return kept.reverse();
}

/** `createTask` of the root: the task first, the list capped at 100. */
export function addTaskToList(
  tasks: readonly GenerationTask[],
  task: GenerationTask,
  waiting: ReadonlySet<Id> = new Set(),
): GenerationTask[] {
  return capTaskList([task, ...tasks], taskListCap, waiting);
}

// ---------------------------------------------------------------------------
// New tasks and batches

export function newTask(fields: {
  id: Id;
  novelId: Id;
  chapterId: Id;
  action: GenerationAction;
  providerId: Id;
  createdAt: string;
}): GenerationTask {
  return {
    id: fields.id,
    novelId: fields.novelId,
    chapterId: fields.chapterId,
    action: fields.action,
    status: "queued",
    providerId: fields.providerId,
    createdAt: fields.createdAt,
    updatedAt: fields.createdAt,
    priority: 0,
  };
}

/**
 * The chapters of the active novel that a batch of the tasks page would give
 * a task: those that need the action and have none of it queued or running.
 * Null when there is no active novel or provider, so no batch can run.
 */
export function chapterBatchTargets(
  workspace: Workspace,
  action: GenerationAction,
): Chapter[] | null {
  const novel = workspace.novels.find((item) => item.id === workspace.activeNovelId);
  if (!novel || !workspace.activeProviderId) return null;
  const busy = new Set(
    workspace.generationTasks
      .filter(
        (task) =>
          task.novelId === novel.id &&
          task.action === action &&
          (task.status === "queued" || task.status === "running"),
      )
      .map((task) => task.chapterId),
  );
  return novel.chapters
    .filter((chapter) =>
      action === "outline"
        ? (chapter.outline ?? "").trim() === ""
        : chapter.status === "done" && (chapter.content ?? "") !== "",
    )
    .filter((chapter) => !busy.has(chapter.id));
}

/**
 * The batch of the tasks page ("批量补齐章纲" = outline, "批量审稿已完成章节"
 * = review): one queued task per chapter of `chapterBatchTargets`. Times are
 * the start time plus the chapter's index in milliseconds, so the queue keeps
 * the chapter order. The workspace itself when there is no active novel or
 * provider, or nothing to do.
 */
export function enqueueChapterBatch(
  workspace: Workspace,
  action: GenerationAction,
  startMs: number,
  makeId: () => string,
  pending: PendingPreviewState | null = null,
): Workspace {
  const targets = chapterBatchTargets(workspace, action);
  const novelId = workspace.activeNovelId;
  const providerId = workspace.activeProviderId;
  if (!targets || !novelId || !providerId) return workspace;
  const created = targets.map((chapter, index) =>
    newTask({
      id: makeId(),
      novelId,
      chapterId: chapter.id,
      action,
      providerId,
      createdAt: new Date(startMs + index).toISOString(),
    }),
  );
  if (created.length === 0) return workspace;
  return {
    ...workspace,
    generationTasks: capTaskList(
      [...created, ...workspace.generationTasks],
      batchTaskListCap,
      tasksAwaitingAuthor(workspace, pending),
    ),
  };
}

// ---------------------------------------------------------------------------
// Order and dispatch

/**
 * The queued task to run next: the highest priority, then the oldest. Null
 * while a preview waits for the author. A task of an action this version
 * does not know (a stored document may hold one) can never run: it is passed
 * over rather than holding every task behind it.
 */
export function nextQueuedTask(
  tasks: readonly GenerationTask[],
  pending: PendingPreviewState | null | undefined,
  chapterId?: Id,
): GenerationTask | null {
  if (pending) return null;
  let best: GenerationTask | null = null;
  for (const task of tasks) {
    if (task.status !== "queued" || !Object.hasOwn(actionLabels, task.action)) continue;
    if (chapterId !== undefined && task.chapterId !== chapterId) continue;
    if (!best) {
      best = task;
      continue;
    }
    const priority = task.priority ?? 0;
    const bestPriority = best.priority ?? 0;
    if (priority > bestPriority || (priority === bestPriority && task.createdAt < best.createdAt)) {
      best = task;
    }
  }
  return best;
}

/**
 * The queued task the root brings the author to: `nextQueuedTask` among the
 * tasks whose chapter the workspace holds. A task of a chapter that is gone
 * (a restored document may hold one) has no workbench to run in.
 */
export function nextDispatchableTask(
  workspace: Workspace,
  pending: PendingPreviewState | null | undefined,
): GenerationTask | null {
  const runnable = workspace.generationTasks.filter((task) => taskStillRunnable(workspace, task));
  return nextQueuedTask(runnable, pending);
}

/** True while the task is still wanted: its chapter exists and it is queued or running. */
export function taskStillRunnable(workspace: Workspace, task: GenerationTask): boolean {
  const novel = workspace.novels.find((item) => item.id === task.novelId);
  if (!novel || !novel.chapters.some((chapter) => chapter.id === task.chapterId)) return false;
  const current = workspace.generationTasks.find((item) => item.id === task.id);
  return (
    current !== undefined &&
    current.novelId === task.novelId &&
    current.chapterId === task.chapterId &&
    (current.status === "queued" || current.status === "running")
  );
}

/**
 * The task of this chapter that runs now, if any. A run goes on when the
 * author opens another chapter, so it may belong to an earlier workbench of
 * the chapter rather than to the one open now.
 */
export function runningTaskOf(
  tasks: readonly GenerationTask[],
  novelId: Id,
  chapterId: Id,
): GenerationTask | null {
  return (
    tasks.find(
      (task) =>
        task.status === "running" && task.novelId === novelId && task.chapterId === chapterId,
    ) ?? null
  );
}

export function dropChapterTasks(
  tasks: readonly GenerationTask[],
  novelId: Id,
  chapterId: Id,
): GenerationTask[] {
  return tasks.filter((task) => task.novelId !== novelId || task.chapterId !== chapterId);
}

/** The ids of the chapters of `before` that `after` no longer holds. */
export function removedChapterIds(
  before: Pick<Novel, "chapters">,
  after: Pick<Novel, "chapters">,
): Id[] {
  const kept = new Set(after.chapters.map((chapter) => chapter.id));
  return before.chapters.filter((chapter) => !kept.has(chapter.id)).map((chapter) => chapter.id);
}

/**
 * The tasks and the pending preview without the work of the chapters an agent
 * undo removed: like a deleted chapter, each takes its tasks and its preview
 * with it, so that no task of it stays running or queued and no preview of it
 * holds back every later model call.
 */
export function dropRemovedChapterWork(
  tasks: readonly GenerationTask[],
  pending: PendingPreviewState | null,
  novelId: Id,
  chapterIds: readonly Id[],
): { tasks: GenerationTask[]; pending: PendingPreviewState | null } {
  let keptTasks = [...tasks];
  let keptPending = pending;
  for (const chapterId of chapterIds) {
    keptTasks = dropChapterTasks(keptTasks, novelId, chapterId);
    keptPending = dropPendingPreviewFor(keptPending, novelId, chapterId);
  }
  return { tasks: keptTasks, pending: keptPending };
}

export function pendingPreviewFor(
  state: PendingPreviewState | null | undefined,
  novelId: Id,
  chapterId: Id,
): Preview | null {
  return state && state.novelId === novelId && state.chapterId === chapterId ? state.preview : null;
}

export function dropPendingPreviewFor(
  state: PendingPreviewState | null,
  novelId: Id,
  chapterId?: Id,
): PendingPreviewState | null {
  if (!state || state.novelId !== novelId) return state;
  if (chapterId !== undefined && state.chapterId !== chapterId) return state;
  return null;
}

/** The workbench's dispatch of its chapter's next queued task. */
export type WorkbenchDispatch =
  | { kind: "none" }
  | { kind: "fail"; task: GenerationTask; patch: Partial<GenerationTask> }
  | { kind: "run"; task: GenerationTask };

export function workbenchDispatch(
  tasks: readonly GenerationTask[],
  pending: PendingPreviewState | null | undefined,
  novelId: Id,
  chapterId: Id,
): WorkbenchDispatch {
  // Only a task of this novel's chapter can run here: one that names the
  // chapter under another novel (a stored document may hold one) would be
  // handed to the runner, refused, and handed over again without end.
  const ofNovel = tasks.filter((item) => item.novelId === novelId);
  const task = nextQueuedTask(ofNovel, pending, chapterId);
  if (!task) return { kind: "none" };
  if (selectionActions.includes(task.action)) {
    return {
      kind: "fail",
      task,
      patch: { status: "failed", error: queueTexts.selectionQueuedError },
    };
  }
  // The runner starts nothing while any task of the workspace runs (a run
  // left going in another chapter's workbench): the queued task waits for the
  // task list to change instead of being handed over again and again.
  if (tasks.some((item) => item.status === "running")) return { kind: "none" };
  return { kind: "run", task };
}

// ---------------------------------------------------------------------------
// Requeue after a failed run

/** Actions whose streamed text is kept for a resume. */
export function keepsPartialOutput(action: GenerationAction): boolean {
  return action === "outline" || action === "draft" || action === "continue" || action === "polish";
}

export interface RequeueDecision {
  patch: Partial<GenerationTask>;
  message: string;
  requeued: boolean;
}

/**
 * Back into the queue, or failed: a task is requeued unless it is a selection
 * action, the failure was a cancellation, or it was requeued twice already.
 * `partial` is everything streamed so far, the saved output it resumed from
 * included.
 */
export function requeueAfterFailure(
  task: Pick<GenerationTask, "action" | "recoveryAttempts">,
  label: string,
  errorText: string,
  partial: string,
): RequeueDecision {
  const attempts = task.recoveryAttempts ?? 0;
  const cancelled = /cancel/i.test(errorText) || errorText.includes("取消");
  const partialOutput = keepsPartialOutput(task.action) ? partial : undefined;
  if (!selectionActions.includes(task.action) && !cancelled && attempts < maxRecoveryAttempts) {
    return {
      requeued: true,
      patch: { status: "queued", error: errorText, recoveryAttempts: attempts + 1, partialOutput },
      message: requeuedMessage(label, attempts + 1, maxRecoveryAttempts, errorText),
    };
  }
  return {
    requeued: false,
    patch: { status: "failed", error: errorText, partialOutput },
    message: failedMessage(label, errorText),
  };
}
