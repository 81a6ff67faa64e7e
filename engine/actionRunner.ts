// The action runner: the one road from a click on an AI action to a result
// that waits for the author. It checks that the action may run, creates or
// takes a generation task, streams the answer while saving the partial
// output, checks the answer's length, walks the retry and fallback chain,
// tops up a short draft, and leaves a preview, a story-fact draft or a review
// report; on failure it requeues or fails the task. The runner also holds the
// workbench's confirm and discard flows for previews and story-fact drafts.
import { nowIso } from "../gateway/clock";
import type { GenerateTextResult } from "../gateway/generateText";
import { invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import type {
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Provider,
  Workspace,
  WritingStyle,
} from "../store/workspace/types";
import { newId } from "../store/workspace/constants";
import { errorText } from "../ui/errorText";
import { countTextChars } from "../ui/textHelpers";
import {
  clipAtSentence,
  generateChapterText,
  minimumChapterChars,
  needsTopUp,
  topUpClipLength,
  topUpPassTarget,
} from "./actionPrompts";

import {
  analysisRetryMessage,
  analysisSwitchMessage,
  chainFailureText,
  fallbackProviderFor,
  localIntelligenceDraft,
  localResultMessage,
  localReviewReport,
  retryAnalysisCompact,
  retryWritingMinimal,
  writingRetryMessage,
  writingSwitchMessage,
} from "./fallbacks";
import {
  parseIntelligenceDraft,
  parseReviewReport,
  splitChapterTitle,
  textToChapterHtml,
} from "./outputParsers";
import {
  applyContinueOrPolish,
  applyDraftPreview,
  applyOutlinePreview,
  applySelectionEdit,
  buildDraftPreview,
  buildEditPreview,
  buildOutlinePreview,
  isEditAction,
  isSelectionAction,
  planSelectionEdit,
  previewErrors,
  previewLabels,
  type Preview,
} from "./preview";
import {
  appliedMessage,
  applyIntelligenceDraft,
  storyFactTexts,
  updateIntelligenceItem,
} from "./storyFactDraft";
import {
  actionForLabel,
  cancelledTaskPatch,
  keepsPartialOutput,
  newTask,
  pendingPreviewFor,
  previewDispositionPatch,
  queuedMessage,
  queueTexts,
  requeueAfterFailure,
  taskStillRunnable,
} from "./taskQueue";
import { joinTopUp, taskUsage, type AnswerSegment } from "./taskUsage";
import type { ChapterWorkbench, EditorSelection } from "./workbench";

export const runnerTexts = {
  previewPending: "请先确认或放弃当前 AI 预览，再开始下一次生成。",
  draftNeedsOutline: "请先生成、填写并确认本章章纲，再根据章纲生成正文。",
  chapterLocked: "本章已锁定。请在创作控制台解除锁定后再修改正文或章纲。",
  selectText: "请先在正文编辑器中选中要处理的文字。",
  nothingToSync: "本章还没有正文，暂时没有内容可同步。请先写作或生成正文，再点击“手动同步”。",
  noProvider: "请先在“模型设置”中选择模型供应商。",
  noLongerWanted: "生成目标已删除或任务已失效",
  outlineReady: "章纲预览已生成。确认前不会修改章节，可编辑后确认或直接放弃。",
  reviewDone: "六维审稿完成，结构化报告已保存到“情报”视图；本次审稿不会修改正文。",
  syncDone: "情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
  degraded: "已自动降级处理；",
  confirmFailed: "无法确认写入：",
  outlineConfirmed: "章纲已确认并写入本章，现在可以根据该章纲生成正文。",
  draftConfirmed: "正文已确认写入，并已保存“AI 生成正文前”版本。",
  editConfirmed: "结果已确认写入，并保存了写入前完整正文版本。",
  selectionConfirmed: "结果已确认写入原选区，并保存了写入前完整正文版本。",
} as const;

export function startedMessage(label: string, provider: Provider): string {
  return `${label}已进入队列，正在调用 ${provider.name} · ${provider.model}…`;
}

export function tooShortMessage(count: number, minimum: number): string {
  return `模型返回内容过短（${count} 字，至少需要 ${minimum} 字），可能在输出中途停止`;
}

export function topUpMessage(current: number, minimum: number, passes: number): string {
  return `正文当前约 ${current} 字，低于最低 ${minimum} 字，正在自动补写（${passes}/3）…`;
}

export function discardedMessage(preview: Preview): string {
  const word = previewLabels[preview.action].replace(/^待确认/, "") || "AI";
  return `已放弃本次${word}预览，作品和章节没有发生变化。`;
}

const grouped = (value: number) => value.toLocaleString("en-US");

/**
 * The least length of a writing action's answer, in characters without tags
 * and whitespace; null for the analysis actions.
 */
export function minimumResultLength(
  action: GenerationAction,
  chapter: Pick<Chapter, "targetWords" | "content">,
  selectionText = "",
): number | null {
  const nearest = (value: number) => Math.floor(value + 0.5);
  switch (action) {
    case "outline":
      return 120;
    case "draft":
      return Math.min(800, Math.max(180, nearest(chapter.targetWords * 0.15)));
    case "continue":
      return 80;
    case "polish":
      return Math.min(500, Math.max(80, nearest(countTextChars(chapter.content) * 0.35)));
    case "expand":
      return Math.max(40, nearest(selectionText.length * 0.8));
    case "rewrite":
    case "shrink":
      return 30;
    default:
      return null;
  }
}

/** Thrown when the task is no longer wanted; it ends the run without a trace. */
class TaskNoLongerWanted extends Error {
  constructor() {
    super(runnerTexts.noLongerWanted);
  }
}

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
  updateIntelligenceItem(itemId: Id, fields: Parameters<typeof updateIntelligenceItem>[2]): void;
  isGenerating(): boolean;
  runningTaskId(): Id | null;
  isTaskCancelled(taskId: Id): boolean;
}

interface Located {
  workspace: Workspace;
  novel: Novel;
  chapter: Chapter;
}

function locate(workspace: Workspace, novelId: Id, chapterId: Id): Located | null {
  const novel = workspace.novels.find((item) => item.id === novelId);
  const chapter = novel?.chapters.find((item) => item.id === chapterId);
  return novel && chapter ? { workspace, novel, chapter } : null;
}

function styleFor(workspace: Workspace, chapter: Chapter): WritingStyle | null {
  const styles = workspace.writingStyles ?? [];
  return (
    styles.find((style) => style.id === chapter.styleId) ??
    styles.find((style) => style.id === workspace.activeStyleId) ??
    null
  );
}

function withChapterContent(novel: Novel, chapterId: Id, content: string): Novel {
  return {
    ...novel,
    chapters: novel.chapters.map((chapter) =>
      chapter.id === chapterId ? { ...chapter, content } : chapter,
    ),
  };
}

export function createActionRunner(
  workbench: ChapterWorkbench,
  options: ActionRunnerOptions = {},
): ActionRunner {
  const clock = options.clock ?? (() => Date.now());
  const now = options.now ?? nowIso;
  const makeId = options.makeId ?? newId;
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
    const action = actionForLabel(label);
    if (!action) return;
    // A dispatched task runs as the workspace holds it now, and only while it still waits.
    const queuedTask = dispatched
      ? (workbench.getWorkspace().generationTasks.find((item) => item.id === dispatched.id) ?? null)
      : null;
    if (dispatched && queuedTask?.status !== "queued") return;
    const { novelId, chapterId } = queuedTask ?? workbench.chapterRef();
    const found = locate(workbench.getWorkspace(), novelId, chapterId);
    if (!found) return;
    const { workspace, novel, chapter } = found;

    // A guard that refuses a queued task fails it with its message: the
    // obstacle needs the author, and a task left queued would hold the queue.
    const refuse = (message: string, view?: "outline" | "content") => {
      if (queuedTask) workbench.updateTask(queuedTask.id, { status: "failed", error: message });
      workbench.showMessage(message);
      if (view) workbench.showView(view);
    };

    if (workbench.getPendingPreview()) {
      workbench.showMessage(runnerTexts.previewPending);
      return;
    }
    if (action === "draft" && (chapter.outline ?? "").trim() === "") {
      return refuse(runnerTexts.draftNeedsOutline, "outline");
    }
    if (chapter.locked && action !== "review" && action !== "sync") {
      return refuse(runnerTexts.chapterLocked);
    }
    const selection: EditorSelection | null = workbench.currentSelection();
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
        id: makeId(),
        novelId,
        chapterId,
        action,
        providerId: provider.id,
        createdAt: now(),
      });

    // One generation at a time in the whole workspace: while this workbench
    // or a run elsewhere generates, the action waits in the queue.
    const otherRunning = workspace.generationTasks.some(
      (task) => task.status === "running" && task.id !== queuedTask?.id,
    );
    if (generating || otherRunning) {
      if (queuedTask) return;
      if (isSelectionAction(action)) {
        workbench.showMessage(queueTexts.selectionCannotQueue);
        return;
      }
      workbench.createTask(newActionTask());
      workbench.showMessage(queuedMessage(label));
      return;
    }

    const task = queuedTask ?? newActionTask();
    if (!queuedTask) workbench.createTask(task);
    setFlags(true, task.id);
    workbench.showMessage(startedMessage(label, provider));
    workbench.updateTask(task.id, { status: "running", error: undefined });

    const resumeText = keepsPartialOutput(action) ? (task.partialOutput ?? "") : "";
    let partial = resumeText;
    let lastSave: number | null = null;
    const runChapter: Chapter = { ...chapter, content: sourceContent };
    const style = styleFor(workspace, chapter);

    const isTaskWanted = () =>
      !cancelledIds.has(task.id) && taskStillRunnable(workbench.getWorkspace(), task);
    const ensureTaskWanted = () => {
      if (!isTaskWanted()) throw new TaskNoLongerWanted();
    };
    const stopIfUnwanted = (error: unknown) => {
      if (error instanceof TaskNoLongerWanted || !isTaskWanted()) throw new TaskNoLongerWanted();
    };
    const onChunk = (delta: string) => {
      if (!isTaskWanted()) return;
      partial += delta;
      workbench.showMessage(partial.slice(-5000));
      const time = clock();
      if (lastSave === null || time - lastSave > 1000) {
        workbench.updateTask(task.id, { partialOutput: partial });
        lastSave = time;
      }
    };
    const checkLength = (result: GenerateTextResult) => {
      const minimum = minimumResultLength(action, chapter, selected?.text ?? "");
      const count = countTextChars(result.content);
      if (minimum !== null && count < minimum) throw new Error(tooShortMessage(count, minimum));
    };
    const currentNovel = () => locate(workbench.getWorkspace(), novelId, chapterId)?.novel ?? novel;
    const switchProvider = (fallback: Provider) => {
      workbench.updateTask(task.id, { providerId: fallback.id });
    };

    /** Completes an analysis task with a result made without any model. */
    const completeLocally = (fallbackTried: boolean) => {
      ensureTaskWanted();
      if (action === "sync") {
        const draft = {
          ...localIntelligenceDraft(currentNovel(), runChapter),
          sourceTaskId: task.id,
        };
        workbench.updateChapter(novelId, chapterId, { intelligenceDraft: draft });
      } else {
        workbench.updateChapter(novelId, chapterId, {
          reviewReport: localReviewReport(runChapter),
        });
      }
      workbench.showView("intel");
      workbench.showMessage(localResultMessage(label, action as "sync" | "review", fallbackTried));
      workbench.updateTask(task.id, {
        status: "completed",
        promptTokens: 0,
        completionTokens: 0,
        estimatedCost: 0,
        partialOutput: undefined,
        error: undefined,
        ...(action === "sync" ? previewDispositionPatch("pending", now()) : {}),
      });
    };

    /** The chain after a failed first attempt; null when a local result ended the run. */
    const retryChain = async (
      firstError: unknown,
    ): Promise<{ answer: GenerateTextResult; provider: Provider } | null> => {
      const analysis = action === "sync" || action === "review";
      workbench.showMessage(
        analysis ? analysisRetryMessage(label, firstError) : writingRetryMessage(label, firstError),
      );
      const retry = (on: Provider) =>
        analysis
          ? retryAnalysisCompact(on, currentNovel(), runChapter, action, task.id)
          : retryWritingMinimal(on, runChapter, action, task.id, selected?.text ?? null);
      const attempt = async (on: Provider) => {
        const answer = await retry(on);
        ensureTaskWanted();
        if (!analysis) checkLength(answer);
        return { answer, provider: on };
      };
      try {
        return await attempt(provider);
      } catch (secondError) {
        stopIfUnwanted(secondError);
        const fallback = fallbackProviderFor(workbench.getWorkspace().aiProviders, provider.id);
        if (fallback) {
          workbench.showMessage(
            analysis
              ? analysisSwitchMessage(provider, fallback)
              : writingSwitchMessage(provider, fallback),
          );
          try {
            const result = await attempt(fallback);
            switchProvider(fallback);
            return result;
          } catch (thirdError) {
            stopIfUnwanted(thirdError);
            if (!analysis) {
              throw new Error(chainFailureText(errorText(firstError), errorText(thirdError), true));
            }
          }
        } else if (!analysis) {
          throw new Error(chainFailureText(errorText(firstError), errorText(secondError), false));
        }
        completeLocally(fallback !== null);
        return null;
      }
    };

    try {
      let answer: GenerateTextResult;
      let answeredBy = provider;
      let degraded = false;
      try {
        answer = await generateChapterText({
          provider,
          novel,
          chapter: runChapter,
          action,
          taskId: task.id,
          style,
          onChunk,
          selection: selected?.text ?? null,
          resumeText: resumeText || null,
        });
        ensureTaskWanted();
        checkLength(answer);
      } catch (firstError) {
        stopIfUnwanted(firstError);
        if (action === "sync" || action === "review") degraded = true;
        const retried = await retryChain(firstError);
        if (!retried) return;
        answer = retried.answer;
        answeredBy = retried.provider;
      }
      const segments: AnswerSegment[] = [
        {
          provider: answeredBy,
          promptTokens: answer.promptTokens,
          completionTokens: answer.completionTokens,
          text: answer.content,
        },
      ];

      if (action === "draft") {
        const minimum = minimumChapterChars(chapter.targetWords);
        let passes = 0;
        let current = countTextChars(textToChapterHtml(resumeText + answer.content));
        while (needsTopUp(current, chapter.targetWords, passes)) {
          passes += 1;
          workbench.showMessage(topUpMessage(current, minimum, passes));
          const passTarget = topUpPassTarget(current, chapter.targetWords);
          let pass: GenerateTextResult;
          try {
            pass = await generateChapterText({
              provider,
              novel,
              chapter: { ...runChapter, content: textToChapterHtml(resumeText + answer.content) },
              action: "continue",
              taskId: task.id,
              style,
              onChunk,
              passTarget,
            });
            ensureTaskWanted();
          } catch (error) {
            stopIfUnwanted(error);
            break;
          }
          const clipped = clipAtSentence(pass.content, topUpClipLength(passTarget));
          if (countTextChars(textToChapterHtml(clipped)) < 40) break;
          segments.push({
            provider,
            promptTokens: pass.promptTokens,
            completionTokens: pass.completionTokens,
            text: clipped,
          });
          answer = joinTopUp(answer, pass, clipped);
          current = countTextChars(textToChapterHtml(resumeText + answer.content));
        }
      }

      const full = resumeText + answer.content;
      const content = action === "draft" ? splitChapterTitle(full).content : full;
      const length = countTextChars(textToChapterHtml(content));
      ensureTaskWanted();

      const reportedTokens =
        typeof answer.completionTokens === "number" && answer.completionTokens !== 0
          ? `，生成 ${grouped(answer.completionTokens)} tokens`
          : "";
      let message: string;
      if (action === "sync" || action === "review") {
        const fresh = currentNovel();
        if (action === "sync") {
          let draft;
          try {
            draft = parseIntelligenceDraft(answer.content);
          } catch {
            draft = localIntelligenceDraft(fresh, runChapter);
            degraded = true;
          }
          workbench.updateChapter(novelId, chapterId, {
            intelligenceDraft: { ...draft, sourceTaskId: task.id },
          });
        } else {
          let report;
          try {
            report = parseReviewReport(answer.content);
          } catch {
            report = localReviewReport(runChapter);
            degraded = true;
          }
          workbench.updateChapter(novelId, chapterId, { reviewReport: report });
        }
        workbench.showView("intel");
        message =
          (degraded ? runnerTexts.degraded : "") +
          (action === "sync" ? runnerTexts.syncDone : runnerTexts.reviewDone);
      } else {
        let preview: Preview;
        if (action === "outline") preview = buildOutlinePreview(full, chapter);
        else if (action === "draft") preview = buildDraftPreview(full, chapter);
        else if (isEditAction(action)) {
          preview = buildEditPreview(
            action,
            full,
            sourceContent,
            isSelectionAction(action) ? selected : null,
          );
        } else return;
        // A result never replaces another task's preview that waits for the author.
        const waiting = workbench.getPendingPreview();
        if (waiting && waiting.taskId !== task.id) throw new Error(runnerTexts.previewPending);
        workbench.setPendingPreview({ novelId, chapterId, taskId: task.id, preview });
        workbench.showView(action === "outline" ? "outline" : "content");
        if (action === "outline") message = runnerTexts.outlineReady;
        else if (action === "draft" && length < minimumChapterChars(chapter.targetWords)) {
          message = `正文预览已生成，但只有 ${length} 字，低于最低 ${minimumChapterChars(chapter.targetWords)} 字。可先放弃重试，或确认后再续写。`;
        } else if (action === "draft") {
          message = `正文预览已生成${reportedTokens}，共 ${grouped(length)} 字。确认前不会覆盖现有正文。`;
        } else {
          message = `${label}预览已生成${reportedTokens}，共 ${grouped(length)} 字。确认前不会修改正文，可编辑后确认或直接放弃。`;
        }
      }
      workbench.showMessage(message);
      const usage = taskUsage(answer, segments, novel, chapter);
      workbench.updateTask(task.id, {
        status: "completed",
        promptTokens: usage.promptTokens,
        completionTokens: usage.completionTokens,
        estimatedCost: usage.estimatedCost,
        partialOutput: undefined,
        error: undefined,
        ...(action === "review" ? {} : previewDispositionPatch("pending", now())),
      });
    } catch (error) {
      if (error instanceof TaskNoLongerWanted || !isTaskWanted()) return;
      const stored =
        workbench.getWorkspace().generationTasks.find((item) => item.id === task.id) ?? task;
      const decision = requeueAfterFailure(stored, label, errorText(error), partial);
      workbench.updateTask(task.id, decision.patch);
      workbench.showMessage(decision.message);
    } finally {
      // A cancelled run's flags were cleared already, and a newer run may own them now.
      if (runningTaskId === task.id) setFlags(false, null);
    }
  }

  function cancelRunningTask(): void {
    const taskId = runningTaskId;
    if (!taskId) return;
    cancelledIds.add(taskId);
    setFlags(false, null);
    cancelGenerationTask((id, patch) => workbench.updateTask(id, patch), taskId, now());
    workbench.showMessage(queueTexts.cancelledMessage);
  }

  function pendingHere() {
    const { novelId, chapterId } = workbench.chapterRef();
    const state = workbench.getPendingPreview();
    const preview = pendingPreviewFor(state, novelId, chapterId);
    return preview && state ? { state, preview, novelId, chapterId } : null;
  }

  function confirmPreview(): void {
    const pending = pendingHere();
    if (!pending) return;
    const { state, preview, novelId, chapterId } = pending;
    const time = now();
    const editor = workbench.editor();
    let restoreEditor: string | null = null;
    try {
      const found = locate(workbench.getWorkspace(), novelId, chapterId);
      if (!found) throw new Error(previewErrors.noChapter);
      const { novel } = found;
      let next: Novel;
      let message: string;
      let editorHtml: string | null = null;
      if (preview.action === "outline") {
        next = applyOutlinePreview(novel, chapterId, preview, time);
        message = runnerTexts.outlineConfirmed;
      } else if (preview.action === "draft") {
        next = applyDraftPreview(novel, chapterId, preview, makeId(), time);
        message = runnerTexts.draftConfirmed;
      } else if (preview.action === "continue" || preview.action === "polish") {
        const asEdited = withChapterContent(novel, chapterId, workbench.currentEditorHtml());
        next = applyContinueOrPolish(asEdited, chapterId, preview, makeId(), time);
        message = (preview.action === "continue" ? "续写" : "润色") + runnerTexts.editConfirmed;
      } else {
        // Everything is checked before the editor changes; should anything
        // fail after it changed, the editor gets its text back.
        const asEdited = withChapterContent(novel, chapterId, workbench.currentEditorHtml());
        const chapter = asEdited.chapters.find((item) => item.id === chapterId) as Chapter;
        const plan = planSelectionEdit(chapter, preview);
        if (!editor || !editor.isAvailable()) throw new Error(previewErrors.editorUnavailable);
        if (!editor.isValidRange(plan.from, plan.to)) throw new Error(previewErrors.selectionLost);
        const before = editor.getHtml();
        editor.replaceRange(plan.from, plan.to, plan.content);
        restoreEditor = before;
        next = applySelectionEdit(asEdited, chapterId, preview, editor.getHtml(), makeId(), time);
        const word = { rewrite: "改写", expand: "扩写", shrink: "缩写" }[
          preview.action as "rewrite"
        ];
        message = word + runnerTexts.selectionConfirmed;
      }
      if (
        preview.action === "draft" ||
        preview.action === "continue" ||
        preview.action === "polish"
      ) {
        editorHtml = next.chapters.find((item) => item.id === chapterId)?.content ?? null;
      }
      workbench.replaceNovel(next);
      restoreEditor = null;
      if (editorHtml !== null && editor?.isAvailable()) editor.setHtml(editorHtml);
      if (state.taskId)
        workbench.updateTask(state.taskId, previewDispositionPatch("accepted", time));
      workbench.setPendingPreview(null);
      workbench.showView(preview.action === "outline" ? "outline" : "content");
      workbench.showMessage(message);
    } catch (error) {
      if (restoreEditor !== null && editor?.isAvailable()) editor.setHtml(restoreEditor);
      workbench.showMessage(runnerTexts.confirmFailed + errorText(error));
    }
  }

  function discardPreview(): void {
    const pending = pendingHere();
    if (!pending) return;
    if (pending.state.taskId) {
      workbench.updateTask(pending.state.taskId, previewDispositionPatch("discarded", now()));
    }
    workbench.setPendingPreview(null);
    workbench.showMessage(discardedMessage(pending.preview));
  }

  function currentChapter(): (Located & { novelId: Id; chapterId: Id }) | null {
    const { novelId, chapterId } = workbench.chapterRef();
    const found = locate(workbench.getWorkspace(), novelId, chapterId);
    return found ? { ...found, novelId, chapterId } : null;
  }

  function applyDraft(): void {
    const found = currentChapter();
    if (!found) return;
    const applied = applyIntelligenceDraft(found.novel, found.chapterId, { now, makeId });
    if (!applied) return;
    workbench.replaceNovel(applied.novel);
    if (applied.sourceTaskId) {
      workbench.updateTask(applied.sourceTaskId, previewDispositionPatch("accepted", now()));
    }
    workbench.showMessage(appliedMessage(applied.selectedCount));
  }

  function discardDraft(): void {
    const found = currentChapter();
    const draft = found?.chapter.intelligenceDraft;
    if (!found || !draft) return;
    if (draft.sourceTaskId) {
      workbench.updateTask(draft.sourceTaskId, previewDispositionPatch("discarded", now()));
    }
    workbench.updateChapter(found.novelId, found.chapterId, { intelligenceDraft: null });
    workbench.showMessage(storyFactTexts.discarded);
  }

  function updateItem(itemId: Id, fields: Parameters<typeof updateIntelligenceItem>[2]): void {
    const found = currentChapter();
    const draft = found?.chapter.intelligenceDraft;
    if (!found || !draft) return;
    workbench.updateChapter(found.novelId, found.chapterId, {
      intelligenceDraft: updateIntelligenceItem(draft, itemId, fields),
    });
  }

  return {
    runAiAction,
    cancelRunningTask,
    confirmPreview,
    discardPreview,
    applyIntelligenceDraft: applyDraft,
    discardIntelligenceDraft: discardDraft,
    updateIntelligenceItem: updateItem,
    isGenerating: () => generating,
    runningTaskId: () => runningTaskId,
    isTaskCancelled: (taskId) => cancelledIds.has(taskId),
  };
}
