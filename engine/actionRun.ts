// One run of a generation task, from the first model call to the result that
// waits for the author: streams the answer while saving the partial output,
// checks its length, walks the retry and fallback chain, tops up a short
// draft, and leaves a preview, a story-fact draft or a review report; on
// failure it requeues or fails the task.
import type { GenerateTextResult } from "../gateway/generateText";
import type {
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Provider,
  WritingStyle,
} from "../store/workspace/types";
import { errorText } from "../store/errorText";
import { countTextChars } from "../store/textCount";
import type { StartableAction } from "./actionGuards";
import {
  clipAtSentence,
  generateChapterText,
  minimumChapterChars,
  needsTopUp,
  topUpClipLength,
  topUpPassTarget,
} from "./actionPrompts";
import {
  fallbackProviderFor,
  isContentBlocked,
  localIntelligenceDraft,
  localReviewReport,
  retryAnalysisCompact,
  retryHeadLimit,
  retryWritingMinimal,
} from "./fallbacks";
import { retryHead } from "./plainChapter";
import {
  parseIntelligenceDraft,
  parseReviewReport,
  splitChapterTitle,
  textToChapterHtml,
} from "./outputParsers";
import {
  buildDraftPreview,
  buildEditPreview,
  buildOutlinePreview,
  isEditAction,
  isSelectionAction,
  type Preview,
} from "./preview";
import {
  keepsPartialOutput,
  previewDispositionPatch,
  requeueAfterFailure,
  taskStillRunnable,
} from "./taskQueue";
import { joinTopUp, taskUsage, type AnswerSegment } from "./taskUsage";
import {
  analysisRetryMessage,
  analysisSwitchMessage,
  chainFailureText,
  draftReadyMessage,
  editReadyMessage,
  localResultMessage,
  runnerTexts,
  shortDraftReadyMessage,
  tooShortMessage,
  topUpMessage,
  writingRetryMessage,
  writingSwitchMessage,
} from "./texts/tasks";
import { locateChapter, type ChapterWorkbench } from "./workbench";
import { workspaceReplacements } from "./replacedWorkspace";
import { leadingThinkFilter } from "../gateway/thinkBlock";
import { tailText } from "../store/workspace/textCuts";

/**
 * The least length of a writing action's answer, in characters without tags
 * and whitespace; null for the analysis actions.
 */
export function minimumResultLength(
  action: GenerationAction,
  chapter: Pick<Chapter, "targetWords" | "content">,
  selectionText = "",
): number | null {
  // A share is a whole product divided by 10 or 100, which is exact at the
  // halves: 330 × 0.35 gives 115.49999999999999 and would round down.
  const nearest = (value: number) => Math.floor(value + 0.5);
  switch (action) {
    case "outline":
      return 120;
    case "draft":
      return Math.min(800, Math.max(180, nearest((chapter.targetWords * 15) / 100)));
    case "continue":
      return 80;
    case "polish":
      return Math.min(500, Math.max(80, nearest((countTextChars(chapter.content) * 35) / 100)));
    case "expand":
      return Math.max(40, nearest((selectionText.length * 8) / 10));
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

export interface RunDeps {
  /** Milliseconds of the save throttle's clock. */
  clock: () => number;
  now: () => string;
  /** True once the author cancelled the task in this workbench. */
  isCancelled: (taskId: Id) => boolean;
}

interface Answered {
  answer: GenerateTextResult;
  provider: Provider;
}

export class ActionRun {
  private readonly action: GenerationAction;
  private readonly analysis: boolean;
  /** The saved output the answer continues; empty once a shortened retry answered afresh. */
  private resumeText: string;
  private readonly runChapter: Chapter;
  private readonly style: WritingStyle | null;
  private partial: string;
  /** The chapter HTML a shortened 润色 left out, which its result keeps after it. */
  private keptAfter = "";
  private lastSave: number | null = null;
  /** A message of the stream waits for the end of the current delivery. */
  private streamMessageQueued = false;
  /** The run belongs to the document it started in. */
  private readonly replacementsAtStart = workspaceReplacements();

  constructor(
    private readonly workbench: ChapterWorkbench,
    private readonly start: StartableAction,
    private readonly task: GenerationTask,
    private readonly deps: RunDeps,
  ) {
    this.action = start.action;
    this.analysis = start.action === "sync" || start.action === "review";
    this.resumeText = keepsPartialOutput(start.action) ? (task.partialOutput ?? "") : "";
    this.partial = this.resumeText;
    this.runChapter = { ...start.chapter, content: start.sourceContent };
    this.style = styleFor(start);
  }

  /** Runs the task to its end; never throws. */
  async run(): Promise<void> {
    try {
      const first = await this.firstAnswer();
      if (!first) return;
      let { answer } = first;
      const segments: AnswerSegment[] = [
        {
          provider: first.provider,
          promptTokens: answer.promptTokens,
          completionTokens: answer.completionTokens,
          text: answer.content,
        },
      ];
      if (this.action === "draft") answer = await this.topUpDraft(answer, segments);
      this.ensureTaskWanted();
      const message = this.analysis
        ? this.storeAnalysis(answer, first.degraded)
        : this.leavePreview(answer);
      if (message === null) return;
      this.show(message);
      const usage = taskUsage(answer, segments, this.start.novel, this.start.chapter);
      this.workbench.updateTask(this.task.id, {
        status: "completed",
        promptTokens: usage.promptTokens,
        completionTokens: usage.completionTokens,
        estimatedCost: usage.estimatedCost,
        partialOutput: undefined,
        error: undefined,
        ...(this.action === "review" ? {} : previewDispositionPatch("pending", this.deps.now())),
      });
    } catch (error) {
      this.fail(error);
    }
  }

  // ---------------------------------------------------------------------------
  // Whether the run still matters

  private isTaskWanted(): boolean {
    return (
      workspaceReplacements() === this.replacementsAtStart &&
      !this.deps.isCancelled(this.task.id) &&
      taskStillRunnable(this.workbench.getWorkspace(), this.task)
    );
  }

  private ensureTaskWanted(): void {
    if (!this.isTaskWanted()) throw new TaskNoLongerWanted();
  }

  private stopIfUnwanted(error: unknown): void {
    if (error instanceof TaskNoLongerWanted || !this.isTaskWanted()) throw new TaskNoLongerWanted();
  }

  // ---------------------------------------------------------------------------
  // Model calls

  /** A delta handler for one model call, which leaves out a think block at its start. */
  private streamHandler(): (delta: string) => void {
    const filter = leadingThinkFilter();
    return (delta) => this.onChunk(filter(delta));
  }

  private onChunk(delta: string): void {
    if (!delta || !this.isTaskWanted()) return;
    this.partial += delta;
    this.queueStreamMessage();
    const time = this.deps.clock();
    if (this.lastSave === null || time - this.lastSave > 1000) {
      this.workbench.updateTask(this.task.id, { partialOutput: this.partial });
      this.lastSave = time;
    }
  }

  /**
   * Shows the output's last 5,000 characters once the deltas delivered
   * together are all in. The shell hands the page every chunk of a frame in
   * one call, and cutting the tail afresh for each delta copies the whole
   * output each time: 50,000 tiny pieces held the window for many seconds.
   */
  private queueStreamMessage(): void {
    if (this.streamMessageQueued) return;
    this.streamMessageQueued = true;
    queueMicrotask(() => {
      if (!this.streamMessageQueued) return;
      this.streamMessageQueued = false;
      if (this.isTaskWanted()) this.workbench.showMessage(tailText(this.partial, 5000));
    });
  }

  /** A message of the run itself, which a stream message still queued does not overwrite. */
  private show(text: string): void {
    this.streamMessageQueued = false;
    this.workbench.showMessage(text);
  }

  /** A streamed call of the chapter writer, its answer without a leading think block. */
  private async generate(
    request: Parameters<typeof generateChapterText>[0],
  ): Promise<GenerateTextResult> {
    return generateChapterText(request);
  }

  private checkLength(result: GenerateTextResult): void {
    const minimum = minimumResultLength(
      this.action,
      this.start.chapter,
      this.start.selected?.text ?? "",
    );
    const count = countTextChars(result.content);
    if (minimum !== null && count < minimum) throw new Error(tooShortMessage(count, minimum));
  }

  private currentNovel(): Novel {
    const { novelId, chapterId } = this.start;
    return (
      locateChapter(this.workbench.getWorkspace(), novelId, chapterId)?.novel ?? this.start.novel
    );
  }

  /** The first answer that passed, through the retry chain when needed; null when a local result ended the run. */
  private async firstAnswer(): Promise<(Answered & { degraded: boolean }) | null> {
    const { provider, novel, selected } = this.start;
    try {
      const answer = await this.generate({
        provider,
        novel,
        chapter: this.runChapter,
        action: this.action,
        taskId: this.task.id,
        style: this.style,
        onChunk: this.streamHandler(),
        selection: selected?.text ?? null,
        resumeText: this.resumeText || null,
      });
      this.ensureTaskWanted();
      this.checkLength(answer);
      return { answer, provider, degraded: false };
    } catch (firstError) {
      this.stopIfUnwanted(firstError);
      const retried = await this.retryChain(firstError);
      // The shortened retries are never shown the saved output, so their
      // answer is a whole text of its own and nothing is put before it.
      this.resumeText = "";
      return retried ? { ...retried, degraded: this.analysis } : null;
    }
  }

  /** The chain after a failed first attempt; null when a local result ended the run. */
  private async retryChain(firstError: unknown): Promise<Answered | null> {
    const { label, provider, selected } = this.start;
    const analysis = this.analysis;
    const blocked = isContentBlocked(firstError);
    this.show(
      analysis ? analysisRetryMessage(label, blocked) : writingRetryMessage(label, blocked),
    );
    const retry = (on: Provider) =>
      analysis
        ? retryAnalysisCompact(
            on,
            this.currentNovel(),
            this.runChapter,
            this.action as "sync" | "review",
            this.task.id,
          )
        : retryWritingMinimal(
            on,
            this.runChapter,
            this.action,
            this.task.id,
            // Only a selection action works on the selection: the shortened
            // prompt holds no other text, and a 润色 or 续写 of it alone would
            // stand for the whole chapter.
            isSelectionAction(this.action) ? (selected?.text ?? null) : null,
          );
    const attempt = async (on: Provider): Promise<Answered> => {
      const answer = await retry(on);
      this.ensureTaskWanted();
      if (!analysis) this.checkLength(answer);
      if (this.action === "polish") {
        this.keptAfter = retryHead(this.runChapter.content, retryHeadLimit).rest;
      }
      return { answer, provider: on };
    };
    try {
      return await attempt(provider);
    } catch (secondError) {
      this.stopIfUnwanted(secondError);
      const fallback = fallbackProviderFor(this.workbench.getWorkspace().aiProviders, provider.id);
      if (fallback) {
        this.show(
          analysis
            ? analysisSwitchMessage(provider, fallback)
            : writingSwitchMessage(provider, fallback),
        );
        try {
          const result = await attempt(fallback);
          this.workbench.updateTask(this.task.id, { providerId: fallback.id });
          return result;
        } catch (thirdError) {
          this.stopIfUnwanted(thirdError);
          if (!analysis) {
            throw new Error(chainFailureText(errorText(firstError), errorText(thirdError), true));
          }
        }
      } else if (!analysis) {
        throw new Error(chainFailureText(errorText(firstError), errorText(secondError), false));
      }
      this.completeLocally(fallback !== null);
      return null;
    }
  }

  /** Completes an analysis task with a result made without any model. */
  private completeLocally(fallbackTried: boolean): void {
    this.ensureTaskWanted();
    const { novelId, chapterId, label } = this.start;
    if (this.action === "sync") {
      const draft = {
        ...localIntelligenceDraft(this.currentNovel(), this.runChapter),
        sourceTaskId: this.task.id,
      };
      this.workbench.updateChapter(novelId, chapterId, { intelligenceDraft: draft });
    } else {
      this.workbench.updateChapter(novelId, chapterId, {
        reviewReport: localReviewReport(this.runChapter),
      });
    }
    this.workbench.showView("intel");
    this.show(localResultMessage(label, this.action as "sync" | "review", fallbackTried));
    this.workbench.updateTask(this.task.id, {
      status: "completed",
      promptTokens: 0,
      completionTokens: 0,
      estimatedCost: 0,
      partialOutput: undefined,
      error: undefined,
      ...(this.action === "sync" ? previewDispositionPatch("pending", this.deps.now()) : {}),
    });
  }

  /** Continues a draft that is still short of the chapter's least length, at most three passes. */
  private async topUpDraft(
    first: GenerateTextResult,
    segments: AnswerSegment[],
  ): Promise<GenerateTextResult> {
    const { chapter, provider, novel } = this.start;
    const minimum = minimumChapterChars(chapter.targetWords);
    const lengthOf = (answer: GenerateTextResult) =>
      countTextChars(textToChapterHtml(this.resumeText + answer.content));
    let answer = first;
    let passes = 0;
    let current = lengthOf(answer);
    while (needsTopUp(current, chapter.targetWords, passes)) {
      passes += 1;
      this.show(topUpMessage(current, minimum, passes));
      const passTarget = topUpPassTarget(current, chapter.targetWords);
      // The pass streams after the draft so far, which a shortened retry wrote
      // without streaming it: a resume after a restart goes on from both.
      this.partial = `${this.resumeText}${answer.content}\n\n`;
      let pass: GenerateTextResult;
      try {
        pass = await this.generate({
          provider,
          novel,
          chapter: {
            ...this.runChapter,
            content: textToChapterHtml(this.resumeText + answer.content),
          },
          action: "continue",
          taskId: this.task.id,
          style: this.style,
          onChunk: this.streamHandler(),
          passTarget,
        });
        this.ensureTaskWanted();
      } catch (error) {
        this.stopIfUnwanted(error);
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
      current = lengthOf(answer);
    }
    return answer;
  }

  // ---------------------------------------------------------------------------
  // Results

  /** Stores a story-fact draft or a review report on the chapter; answers the message. */
  private storeAnalysis(answer: GenerateTextResult, degradedBefore: boolean): string {
    const { novelId, chapterId } = this.start;
    let degraded = degradedBefore;
    if (this.action === "sync") {
      let draft;
      try {
        draft = parseIntelligenceDraft(answer.content);
      } catch {
        draft = localIntelligenceDraft(this.currentNovel(), this.runChapter);
        degraded = true;
      }
      this.workbench.updateChapter(novelId, chapterId, {
        intelligenceDraft: { ...draft, sourceTaskId: this.task.id },
      });
    } else {
      let report;
      try {
        report = parseReviewReport(answer.content);
      } catch {
        report = localReviewReport(this.runChapter);
        degraded = true;
      }
      this.workbench.updateChapter(novelId, chapterId, { reviewReport: report });
    }
    this.workbench.showView("intel");
    return (
      (degraded ? runnerTexts.degraded : "") +
      (this.action === "sync" ? runnerTexts.syncDone : runnerTexts.reviewDone)
    );
  }

  /** Makes the answer the workspace's pending preview; answers the message. */
  private leavePreview(answer: GenerateTextResult): string | null {
    const { action } = this;
    const { chapter, novelId, chapterId, sourceContent, selected, label } = this.start;
    const full = this.resumeText + answer.content;
    // What the answer leaves unsaid keeps the chapter as it is now, with what
    // the author changed while it streamed.
    const current =
      locateChapter(this.workbench.getWorkspace(), novelId, chapterId)?.chapter ?? chapter;
    let preview: Preview;
    if (action === "outline") preview = buildOutlinePreview(full, current);
    else if (action === "draft") preview = buildDraftPreview(full, current);
    else if (isEditAction(action)) {
      preview = buildEditPreview(
        action,
        full,
        sourceContent,
        isSelectionAction(action) ? selected : null,
      );
      if (this.keptAfter) preview = { ...preview, keptAfter: this.keptAfter };
    } else return null;
    // A result never replaces another task's preview that waits for the author.
    const waiting = this.workbench.getPendingPreview();
    if (waiting && waiting.taskId !== this.task.id) throw new Error(runnerTexts.previewPending);
    this.workbench.setPendingPreview({ novelId, chapterId, taskId: this.task.id, preview });
    this.workbench.showView(action === "outline" ? "outline" : "content");
    if (action === "outline") return runnerTexts.outlineReady;
    const content = action === "draft" ? splitChapterTitle(full).content : full;
    const length = countTextChars(textToChapterHtml(content));
    if (action === "draft") {
      const minimum = minimumChapterChars(chapter.targetWords);
      return length < minimum
        ? shortDraftReadyMessage(length, minimum)
        : draftReadyMessage(length, answer.completionTokens);
    }
    return editReadyMessage(label, length, answer.completionTokens);
  }

  /** A failed run of a task that is still wanted goes back to the queue or fails. */
  private fail(error: unknown): void {
    if (error instanceof TaskNoLongerWanted || !this.isTaskWanted()) return;
    const stored =
      this.workbench.getWorkspace().generationTasks.find((item) => item.id === this.task.id) ??
      this.task;
    const decision = requeueAfterFailure(stored, this.start.label, errorText(error), this.partial);
    this.workbench.updateTask(this.task.id, decision.patch);
    this.show(decision.message);
  }
}

function styleFor(start: StartableAction): WritingStyle | null {
  const styles = start.workspace.writingStyles ?? [];
  return (
    styles.find((style) => style.id === start.chapter.styleId) ??
    styles.find((style) => style.id === start.workspace.activeStyleId) ??
    null
  );
}
