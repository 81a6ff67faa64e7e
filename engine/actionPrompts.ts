// The prompts of the chapter writer for the nine writing actions: system
// prompt, the sections of the user prompt in their fixed order, the length
// rules of drafts and continuations and the clipping of top-up passes.
import type {
  Chapter,
  GenerationAction,
  Novel,
  Provider,
  WritingStyle,
} from "../store/workspace/types";
import { isDesktopShell } from "../frame/desktop";
import { assertAiCallAllowed } from "../gateway/aiGate";
import { callModel, desktopOnlyMessage } from "../gateway/callModel";
import type { GenerateTextResult } from "../gateway/generateText";
import { countTextChars } from "../store/textCount";
import { headText, tailText } from "../store/workspace/textCuts";
import { chapterContextText } from "./contextBuilder";
import {
  actionTaskTexts,
  briefLines,
  chapterWriterSystemPrompt,
  continuePassLengthRule,
  continueSceneLengthRule,
  continueTopUpLengthRule,
  currentTextHeading,
  draftLengthRule,
  noCurrentText,
  pacingText,
  providerSuffixHeading,
  resumeHeading,
  sectionSeparator,
  selectionHeading,
  styleCardLines,
  taskPrefix,
} from "./prompts/texts";
import { anyTag, decodeTextEntities } from "../store/htmlTags";

/**
 * The most of a saved output a resumed call is shown: its end, where the new
 * answer goes on. A task requeued after long runs may have saved megabytes,
 * far beyond any model's context; the whole of it still opens the result.
 */
export const resumeTextLimit = 16000;

/** Top-up passes a draft may get after its first answer. */
export const MAX_TOP_UP_PASSES = 3;

/** The minimum length of a chapter text: max(500, target rounded). */
export function minimumChapterChars(targetWords: number): number {
  const target = Number.isFinite(targetWords) ? targetWords : 0;
  return Math.max(500, Math.round(Math.max(0, target)));
}

export function needsTopUp(
  currentLength: number,
  targetWords: number,
  passesDone: number,
): boolean {
  return currentLength < minimumChapterChars(targetWords) && passesDone < MAX_TOP_UP_PASSES;
}

/** Characters a top-up pass asks for: what is missing, at least 100. */
export function topUpPassTarget(currentLength: number, targetWords: number): number {
  return Math.max(100, minimumChapterChars(targetWords) - currentLength);
}

/** Where a top-up answer is clipped: max(p + 250, ceil(p × 1.25)) characters. */
export function topUpClipLength(passTarget: number): number {
  return Math.max(passTarget + 250, Math.ceil(passTarget * 1.25));
}

const SENTENCE_ENDS = new Set(["。", "！", "？", "!", "?"]);
const WHITESPACE = /\s/;

/**
 * The text cut to about n non-whitespace characters, ending at a sentence end
 * found after 72% of them when there is one.
 */
export function clipAtSentence(text: string, n: number): string {
  const limit = Math.max(1, Math.floor(n));
  if (text.replace(/\s/g, "").length <= limit) return text.trim();
  const threshold = Math.round(limit * 0.72);
  let count = 0;
  let sentenceEnd = -1;
  let hardEnd = text.length;
  for (let i = 0; i < text.length; i += 1) {
    const char = text[i];
    if (!WHITESPACE.test(char)) count += 1;
    if (count >= threshold && SENTENCE_ENDS.has(char)) sentenceEnd = i + 1;
    if (count >= limit) {
      hardEnd = i + 1;
      break;
    }
  }
  return headText(text, sentenceEnd >= 0 ? sentenceEnd : hardEnd).trim();
}

export interface ChapterPromptRequest {
  provider: Pick<Provider, "maxTokens" | "systemPromptSuffix">;
  novel: Novel;
  /** Carries the editor's current HTML as its content. */
  chapter: Chapter;
  action: GenerationAction;
  style?: WritingStyle | null;
  selection?: string | null;
  resumeText?: string | null;
  /** Characters one top-up pass of a draft should add. */
  passTarget?: number | null;
  /** The long-form context; built from the novel when absent. */
  contextText?: string;
}

export interface ChapterPrompts {
  systemPrompt: string;
  userPrompt: string;
  maxTokens: number;
}

export function chapterSystemPrompt(provider: Pick<Provider, "systemPromptSuffix">): string {
  const suffix = provider.systemPromptSuffix ?? "";
  return suffix.trim()
    ? `${chapterWriterSystemPrompt}\n\n${providerSuffixHeading}${suffix}`
    : chapterWriterSystemPrompt;
}

function styleCard(style: WritingStyle): string {
  return [
    styleCardLines.name + style.name,
    styleCardLines.description + style.description,
    styleCardLines.tropes + style.tropes,
    styleCardLines.vocabulary + style.vocabulary,
    styleCardLines.bannedWords + style.bannedWords,
    styleCardLines.dialogueRequirements + style.dialogueRequirements,
    styleCardLines.descriptionPreferences + style.descriptionPreferences,
  ].join("\n");
}

function namesOrUnassigned(names: string[]): string {
  return names.length > 0 ? names.join("、") : briefLines.unassigned;
}

function chapterBrief(novel: Novel, chapter: Chapter): string {
  const characterIds = new Set(chapter.characterIds ?? []);
  const plotIds = new Set(chapter.plotLineIds ?? []);
  const foreshadowIds = new Set(chapter.foreshadowIds ?? []);
  const people = novel.characters
    .filter((character) => characterIds.has(character.id) || character.mustAppearNext === true)
    .map((character) => character.name);
  const plots = novel.plotLines.filter((plot) => plotIds.has(plot.id)).map((plot) => plot.name);
  const foreshadows = novel.foreshadows
    .filter((foreshadow) => foreshadowIds.has(foreshadow.id))
    .map((foreshadow) => foreshadow.title);
  const orNone = (value: string | undefined) => (value ? value : briefLines.none);
  return [
    `${briefLines.chapter}第${chapter.number}章 ${chapter.title}`,
    briefLines.targetWords + chapter.targetWords,
    briefLines.goal + orNone(chapter.goal),
    briefLines.conflict + orNone(chapter.conflict),
    briefLines.turningPoint + orNone(chapter.turningPoint),
    briefLines.characters + namesOrUnassigned(people),
    briefLines.plotLines + namesOrUnassigned(plots),
    briefLines.foreshadows + namesOrUnassigned(foreshadows),
    briefLines.outline + orNone(chapter.outline),
  ].join("\n");
}

function lengthRule(request: ChapterPromptRequest, currentText: string): string {
  const { action, chapter, passTarget } = request;
  const minimum = minimumChapterChars(chapter.targetWords);
  if (action === "draft") return draftLengthRule(minimum, chapter.targetWords);
  if (action !== "continue") return "";
  if (passTarget) return continuePassLengthRule(passTarget);
  if (currentText.length < minimum) {
    return continueTopUpLengthRule(countTextChars(currentText), minimum);
  }
  return continueSceneLengthRule;
}

/** The system prompt, user prompt and output limit of one chapter-writer call. */
export function buildChapterPrompts(request: ChapterPromptRequest): ChapterPrompts {
  const { provider, novel, chapter, action, style, selection, resumeText, passTarget } = request;
  // The text as the author reads it: a model shown "&amp;" hands it back.
  const currentText = decodeTextEntities(chapter.content.replace(anyTag, "")).trim();
  const sections = [
    request.contextText ?? chapterContextText(novel, chapter),
    style ? styleCard(style) : "",
    chapterBrief(novel, chapter),
    action === "draft" || action === "continue" ? pacingText(chapter.pacing) : "",
    action !== "draft" && action !== "outline"
      ? `${currentTextHeading}\n${currentText || noCurrentText}`
      : "",
    selection ? `${selectionHeading}\n${selection}` : "",
    resumeText ? `${resumeHeading}\n${tailText(resumeText, resumeTextLimit)}` : "",
    lengthRule(request, currentText),
    taskPrefix + actionTaskTexts[action],
  ];
  // p × 22 / 10 keeps whole-number targets exact (600 × 2.2 is 1320.0000000000002).
  const maxTokens = passTarget
    ? Math.min(provider.maxTokens, Math.max(900, Math.ceil((passTarget * 22) / 10)))
    : provider.maxTokens;
  return {
    systemPrompt: chapterSystemPrompt(provider),
    userPrompt: sections.filter((section) => section.trim() !== "").join(sectionSeparator),
    maxTokens,
  };
}

export interface GenerateChapterTextRequest extends Omit<
  ChapterPromptRequest,
  "provider" | "contextText"
> {
  provider: Provider;
  taskId: string;
  /** Receives every streamed text delta, in order. */
  onChunk?: (delta: string) => void;
}

/**
 * Builds the prompts of one action and runs them through `generate_text`.
 * The call gate and the desktop check refuse before anything is sent; a
 * rejected command becomes an Error carrying the command's own text.
 */
export async function generateChapterText(
  request: GenerateChapterTextRequest,
): Promise<GenerateTextResult> {
  // Refuse before the (possibly large) context is built.
  assertAiCallAllowed();
  if (!isDesktopShell()) throw new Error(desktopOnlyMessage);
  const { systemPrompt, userPrompt, maxTokens } = buildChapterPrompts(request);
  try {
    return await callModel(
      request.provider,
      request.taskId,
      systemPrompt,
      userPrompt,
      request.onChunk,
      maxTokens,
    );
  } catch (reason) {
    throw reason instanceof Error ? reason : new Error(String(reason));
  }
}
