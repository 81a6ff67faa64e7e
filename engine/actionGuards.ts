// What happens between a click on an AI action (or a dispatched queued task)
// and the start of its run: the guards that may refuse it, and the choice to
// queue it while another generation runs.
import type {
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Provider,
  Workspace,
} from "../store/workspace/types";
import { countTextChars } from "../store/textCount";
import { isSelectionAction } from "./preview";
import { actionForLabel, newTask } from "./taskQueue";
import { queuedMessage, queueTexts, runnerTexts } from "./texts/tasks";
import { locateChapter, type ChapterWorkbench, type EditorSelection } from "./workbench";

/**
 * Whether the action may run on a locked chapter: AI 审稿 and 同步进展 only
 * read the text, every other action writes the chapter's text or outline.
 */
export function runsOnLockedChapter(action: GenerationAction): boolean {
  return action === "review" || action === "sync";
}

/** An action that passed every guard and may start now. */
export interface StartableAction {
  label: string;
  action: GenerationAction;
  /** The dispatched task as the workspace holds it; null for a click. */
  queuedTask: GenerationTask | null;
  novelId: Id;
  chapterId: Id;
  workspace: Workspace;
  novel: Novel;
  chapter: Chapter;
  /** The editor's selection when it holds text. */
  selected: EditorSelection | null;
  /** The editor's HTML when the action was started. */
  sourceContent: string;
  provider: Provider;
  /** A new task for this action, made when the run needs one. */
  newActionTask: () => GenerationTask;
}

export interface GuardOptions {
  now: () => string;
  makeId: () => Id;
  /** This workbench generates already. */
  generating: boolean;
}

/**
 * Checks the action and either answers it ready to start or handles it here:
 * refused with a message (a refused dispatched task fails with it, since the
 * obstacle needs the author and a task left queued would hold the queue), or
 * queued while another generation runs. Null when it does not start now.
 */
export function prepareAction(
  workbench: ChapterWorkbench,
  label: string,
  dispatched: GenerationTask | null,
  options: GuardOptions,
): StartableAction | null {
  const action = actionForLabel(label);
  if (!action) return null;
  // A dispatched task runs as the workspace holds it now, and only while it still waits.
  const queuedTask = dispatched
    ? (workbench.getWorkspace().generationTasks.find((item) => item.id === dispatched.id) ?? null)
    : null;
  if (dispatched && queuedTask?.status !== "queued") return null;
  const { novelId, chapterId } = queuedTask ?? workbench.chapterRef();
  const found = locateChapter(workbench.getWorkspace(), novelId, chapterId);
  if (!found) return null;
  const { workspace, novel, chapter } = found;

  const refuse = (message: string, view?: "outline" | "content"): null => {
    if (queuedTask) workbench.updateTask(queuedTask.id, { status: "failed", error: message });
    workbench.showMessage(message);
    if (view) workbench.showView(view);
    return null;
  };

  if (workbench.getPendingPreview()) {
    workbench.showMessage(runnerTexts.previewPending);
    return null;
  }
  if (action === "draft" && (chapter.outline ?? "").trim() === "") {
    return refuse(runnerTexts.draftNeedsOutline, "outline");
  }
  if (chapter.locked && !runsOnLockedChapter(action)) {
    return refuse(runnerTexts.chapterLocked);
  }
  const selection = workbench.currentSelection();
  const selected = selection && selection.text !== "" ? selection : null;
  if (isSelectionAction(action) && !selected) return refuse(runnerTexts.selectText, "content");
  const sourceContent = workbench.currentEditorHtml();
  if (action === "sync" && countTextChars(sourceContent) === 0) {
    return refuse(runnerTexts.nothingToSync, "content");
  }
  const providerId = queuedTask ? queuedTask.providerId : workspace.activeProviderId;
  const provider = workspace.aiProviders.find((item) => item.id === providerId);
  if (!provider) return refuse(runnerTexts.noProvider);
  const newActionTask = () =>
    newTask({
      id: options.makeId(),
      novelId,
      chapterId,
      action,
      providerId: provider.id,
      createdAt: options.now(),
    });

  // One generation at a time in the whole workspace: while this workbench
  // or a run elsewhere generates, the action waits in the queue.
  const otherRunning = workspace.generationTasks.some(
    (task) => task.status === "running" && task.id !== queuedTask?.id,
  );
  if (options.generating || otherRunning) {
    if (queuedTask) return null;
    if (isSelectionAction(action)) {
      workbench.showMessage(queueTexts.selectionCannotQueue);
      return null;
    }
    workbench.createTask(newActionTask());
    workbench.showMessage(queuedMessage(label));
    return null;
  }

  return {
    label,
    action,
    queuedTask,
    novelId,
    chapterId,
    workspace,
    novel,
    chapter,
    selected,
    sourceContent,
    provider,
    newActionTask,
  };
}
