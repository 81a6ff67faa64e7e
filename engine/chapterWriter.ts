// The chapter writer: one model call of a writing action, with the prompts of
// the action and the text deltas streamed to the caller.
import { assertAiCallAllowed } from "../gateway/aiGate";
import { callModel } from "../gateway/callModel";
import type { GenerateTextResult } from "../gateway/generateText";
import type {
  Chapter,
  GenerationAction,
  Novel,
  Provider,
  WritingStyle,
} from "../store/workspace/types";
import { buildChapterPrompts } from "./actionPrompts";

export interface ChapterTextRequest {
  provider: Provider;
  novel: Novel;
  /** Carries the editor's current HTML as its content. */
  chapter: Chapter;
  action: GenerationAction;
  taskId: string;
  style?: WritingStyle | null;
  onChunk?: (delta: string) => void;
  selection?: string | null;
  resumeText?: string | null;
  passTarget?: number | null;
}

/**
 * Builds the action's prompts and calls `generate_text` under the task id.
 * The call gate is consulted before the prompts are built; a refusal of the
 * back-end rejects with its error text.
 */
export async function generateChapterText(
  request: ChapterTextRequest,
): Promise<GenerateTextResult> {
  assertAiCallAllowed();
  const prompts = buildChapterPrompts({
    provider: request.provider,
    novel: request.novel,
    chapter: request.chapter,
    action: request.action,
    style: request.style,
    selection: request.selection,
    resumeText: request.resumeText,
    passTarget: request.passTarget,
  });
  return callModel(
    request.provider,
    request.taskId,
    prompts.systemPrompt,
    prompts.userPrompt,
    request.onChunk,
    prompts.maxTokens,
  );
}
