// One whole-book planning run: the skeleton call, then one catalogue call per
// batch of 30 chapters. All calls share one task id so that Stop can cancel
// whichever is running; a stop between two calls is remembered, so no further
// paid call starts after it.
import { callModel } from "../../gateway/callModel";
import type { Provider } from "../../gateway/providers";
import { invoke } from "../../frame/ipc";
import type { Novel } from "../../store/workspace/types";
import {
  catalogueBatches,
  continuityTailLength,
  plannedChapterCount,
  plannerMaxTokens,
  type BookPlan,
  type PlannedChapter,
} from "./bookPlan";
import { parseBookPlan, parseChapterCatalogue } from "./parseBookPlan";
import {
  catalogueSystemPrompt,
  cataloguePrompt,
  continuityTail,
  skeletonPrompt,
  skeletonSystemPrompt,
} from "./plannerPrompts";
import { plannerTexts } from "./texts";

export interface BookPlanningOptions {
  novel: Novel;
  provider: Provider;
  idea: string;
  taskId: string;
  /** Progress for the status line. */
  onStatus: (status: string) => void;
}

export class BookPlanningRun {
  private stopped = false;

  constructor(private readonly options: BookPlanningOptions) {}

  get taskId(): string {
    return this.options.taskId;
  }

  /** Cancels the call under way and keeps every later call from starting. */
  stop(): void {
    this.stopped = true;
    invoke("cancel_generation", { taskId: this.options.taskId }).catch(() => undefined);
  }

  /** Throws the back-end's stop text when Stop was pressed before this call. */
  private checkStopped(): void {
    // A string, like the back-end's rejection of a cancelled call.
    if (this.stopped) throw plannerTexts.stopped;
  }

  /** The draft plan; rejects with the failure (an Error, or a back-end text). */
  async run(): Promise<BookPlan> {
    const { novel, provider, idea, taskId, onStatus } = this.options;
    const maxTokens = plannerMaxTokens(provider.maxTokens);
    const count = plannedChapterCount(novel.targetWords);
    let received = 0;
    this.checkStopped();
    const skeletonAnswer = await callModel(
      provider,
      taskId,
      skeletonSystemPrompt,
      skeletonPrompt(novel, count, idea),
      (delta) => {
        received += delta.length;
        onStatus(plannerTexts.receiving(received));
      },
      maxTokens,
    );
    const skeleton = parseBookPlan(skeletonAnswer.content);
    const batches = catalogueBatches(count);
    const chapters: PlannedChapter[] = [];
    for (const [index, range] of batches.entries()) {
      this.checkStopped();
      onStatus(plannerTexts.batch(index + 1, batches.length, range.from, range.to));
      const tail = continuityTail(chapters, range.from, continuityTailLength);
      const answer = await callModel(
        provider,
        taskId,
        catalogueSystemPrompt,
        cataloguePrompt(skeleton, range, count, tail),
        undefined,
        maxTokens,
      );
      const batch = parseChapterCatalogue(answer.content);
      const expected = range.to - range.from + 1;
      if (batch.length !== expected) {
        throw new Error(plannerTexts.wrongBatchSize(index + 1, expected, batch.length));
      }
      chapters.push(...batch);
    }
    this.checkStopped();
    return { ...skeleton, chapters };
  }
}
