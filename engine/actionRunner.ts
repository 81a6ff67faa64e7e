// The action runner: the one road from a click on an AI action to a result
// that waits for the author, and the workbench's answers to such results.
// It holds the workbench's generation state (whether it generates, which
// task runs, which tasks the author cancelled); the guards, the run itself
// and the confirm and discard flows live beside it.
import { nowIso } from "../store/clock";
import { invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import type { GenerationTask, Id } from "../store/workspace/types";
import { newId } from "../store/workspace/constants";
import { prepareAction } from "./actionGuards";
import { ActionRun } from "./actionRun";
import { confirmPreview, discardPreview } from "./previewFlows";
import {
  applyDraft,
  discardDraft,
  updateDraftItem,
  type IntelligenceItemFields,
} from "./storyFactFlows";
import { cancelledTaskPatch, runningTaskOf } from "./taskQueue";
import { queueTexts, startedMessage } from "./texts/tasks";
import type { ChapterWorkbench } from "./workbench";

/**
 * Cancels a queued or running task: marks it cancelled in the workspace and,
 * in the desktop application, asks the back-end to stop its generation. A
 * refusal of the back-end changes nothing: the task is cancelled regardless.
 */
export function cancelGenerationTask(
  updateTask: (id: Id, patch: Partial<GenerationTask>) => void,
  taskId: Id,
  time: string = nowIso(),
): void {
  updateTask(taskId, cancelledTaskPatch(time));
  if (isDesktopShell()) {
    invoke("cancel_generation", { taskId }).catch(() => undefined);
  }
}

export interface ActionRunnerOptions {
  /** Milliseconds of the save throttle's clock. */
  clock?: () => number;
  now?: () => string;
  makeId?: () => Id;
}

export interface ActionRunner {
  runAiAction(label: string, queuedTask?: GenerationTask | null): Promise<void>;
  cancelRunningTask(): void;
  confirmPreview(): void;
  discardPreview(): void;
  applyIntelligenceDraft(): void;
  discardIntelligenceDraft(): void;
  updateIntelligenceItem(itemId: Id, fields: IntelligenceItemFields): void;
  isGenerating(): boolean;
  runningTaskId(): Id | null;
  /**
   * The task that the stop button and Escape stop: this workbench's run, else
   * a run of its chapter that an earlier workbench of it left going.
   */
  stoppableTaskId(): Id | null;
  isTaskCancelled(taskId: Id): boolean;
}

export function createActionRunner(
  workbench: ChapterWorkbench,
  options: ActionRunnerOptions = {},
): ActionRunner {
  const clock = options.clock ?? (() => Date.now());
  const now = options.now ?? nowIso;
  const makeId = options.makeId ?? newId;
  const deps = { now, makeId };
  let generating = false;
  let runningTaskId: Id | null = null;
  const cancelledIds = new Set<Id>();

  function setFlags(flag: boolean, taskId: Id | null): void {
    generating = flag;
    runningTaskId = taskId;
    workbench.onGeneratingChange?.(flag, taskId);
  }

  async function runAiAction(
    label: string,
    dispatched: GenerationTask | null = null,
  ): Promise<void> {
    const start = prepareAction(workbench, label, dispatched, { now, makeId, generating });
    if (!start) return;
    const task = start.queuedTask ?? start.newActionTask();
    if (!start.queuedTask) workbench.createTask(task);
    setFlags(true, task.id);
    workbench.showMessage(startedMessage(label, start.provider));
    workbench.updateTask(task.id, { status: "running", error: undefined });
    try {
      await new ActionRun(workbench, start, task, {
        clock,
        now,
        isCancelled: (id) => cancelledIds.has(id),
      }).run();
    } finally {
      // A cancelled run's flags were cleared already, and a newer run may own them now.
      if (runningTaskId === task.id) setFlags(false, null);
    }
  }

  function stoppableTaskId(): Id | null {
    if (runningTaskId) return runningTaskId;
    const { novelId, chapterId } = workbench.chapterRef();
    return runningTaskOf(workbench.getWorkspace().generationTasks, novelId, chapterId)?.id ?? null;
  }

  function cancelRunningTask(): void {
    const taskId = stoppableTaskId();
    if (!taskId) return;
    cancelledIds.add(taskId);
    // A run left going by an earlier workbench ends once its task is cancelled.
    if (taskId === runningTaskId) setFlags(false, null);
    cancelGenerationTask((id, patch) => workbench.updateTask(id, patch), taskId, now());
    workbench.showMessage(queueTexts.cancelledMessage);
  }

  return {
    runAiAction,
    cancelRunningTask,
    confirmPreview: () => confirmPreview(workbench, deps),
    discardPreview: () => discardPreview(workbench, deps),
    applyIntelligenceDraft: () => applyDraft(workbench, deps),
    discardIntelligenceDraft: () => discardDraft(workbench, deps),
    updateIntelligenceItem: (itemId, fields) => updateDraftItem(workbench, itemId, fields),
    isGenerating: () => generating,
    runningTaskId: () => runningTaskId,
    stoppableTaskId,
    isTaskCancelled: (taskId) => cancelledIds.has(taskId),
  };
}
