// Token counts and cost of a finished generation task.
import type { GenerateTextResult } from "../gateway/generateText";
import type { Chapter, Novel, Provider } from "../store/workspace/types";
import { anyTag } from "../store/htmlTags";

/** One model call whose text went into the answer, with the provider that answered it. */
export interface AnswerSegment {
  provider: Pick<Provider, "id" | "inputPricePerMillion" | "outputPricePerMillion">;
  promptTokens: number | null;
  completionTokens: number | null;
  text: string;
}

export interface TaskUsage {
  promptTokens: number;
  completionTokens: number;
  estimatedCost: number;
}

const reported = (value: number | null | undefined): value is number =>
  typeof value === "number" && Number.isFinite(value);

/** The prompt estimate when the model reports none: the stored chapter and the novel's setting texts. */
export function estimatedPromptTokens(novel: Novel, chapter: Chapter): number {
  const length =
    (chapter.content ?? "").replace(anyTag, "").length +
    (novel.premise ?? "").length +
    (novel.worldview ?? "").length +
    (novel.outline ?? "").length +
    (chapter.outline ?? "").length;
  return Math.ceil(length / 2);
}

function price(segment: AnswerSegment, promptTokens: number, completionTokens: number): number {
  return (
    (promptTokens / 1_000_000) * (segment.provider.inputPricePerMillion ?? 0) +
    (completionTokens / 1_000_000) * (segment.provider.outputPricePerMillion ?? 0)
  );
}

/**
 * Counts and cost of an answer (its text without the resume text). Counts are
 * the model's when reported, else estimates. Each call is priced by the
 * provider that answered it, so a fallback provider's answer costs what that
 * provider charges.
 */
export function taskUsage(
  answer: GenerateTextResult,
  segments: readonly AnswerSegment[],
  novel: Novel,
  chapter: Chapter,
): TaskUsage {
  const promptTokens = reported(answer.promptTokens)
    ? answer.promptTokens
    : estimatedPromptTokens(novel, chapter);
  const completionTokens = reported(answer.completionTokens)
    ? answer.completionTokens
    : Math.ceil(answer.content.length / 2);
  if (segments.length === 0) return { promptTokens, completionTokens, estimatedCost: 0 };
  const first = segments[0];
  if (segments.every((segment) => segment.provider.id === first.provider.id)) {
    return {
      promptTokens,
      completionTokens,
      estimatedCost: price(first, promptTokens, completionTokens),
    };
  }
  // Calls on different providers: each priced with its own counts; an estimate
  // that covers the whole answer goes to the call it describes.
  const anyPrompt = segments.some((segment) => reported(segment.promptTokens));
  const anyCompletion = segments.some((segment) => reported(segment.completionTokens));
  const estimatedCost = segments.reduce(
    (sum, segment, index) =>
      sum +
      price(
        segment,
        anyPrompt ? (segment.promptTokens ?? 0) : index === 0 ? promptTokens : 0,
        anyCompletion ? (segment.completionTokens ?? 0) : Math.ceil(segment.text.length / 2),
      ),
    0,
  );
  return { promptTokens, completionTokens, estimatedCost };
}

/** A top-up pass joined to the answer: texts by an empty line, counts summed (missing only when both are). */
export function joinTopUp(
  answer: GenerateTextResult,
  pass: GenerateTextResult,
  clipped: string,
): GenerateTextResult {
  const sum = (left: number | null, right: number | null) =>
    reported(left) || reported(right) ? (left ?? 0) + (right ?? 0) : null;
  return {
    content: `${answer.content}\n\n${clipped}`,
    promptTokens: sum(answer.promptTokens, pass.promptTokens),
    completionTokens: sum(answer.completionTokens, pass.completionTokens),
  };
}
