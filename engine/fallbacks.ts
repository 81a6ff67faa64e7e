// What the writing engine does when a model call fails: the shortened retry
// prompts, the choice of a fallback provider, the content-block detector that
// words the progress message, and the local story-fact draft and review
// report that stand in when no model answers an analysis action.
import { callModel } from "../gateway/callModel";
import type { GenerateTextResult } from "../gateway/generateText";
import type {
  Chapter,
  GenerationAction,
  IntelligenceDraft,
  IntelligenceItem,
  Novel,
  Provider,
  ReviewDimension,
  ReviewReport,
} from "../store/workspace/types";
import { randomUuid } from "./ids";
import { headText, tailText } from "../store/workspace/textCuts";
import { actionTaskTexts, taskPrefix } from "./prompts/texts";
import { localDraftTexts as D, localReviewTexts as R } from "./texts/results";
import { retryHead } from "./plainChapter";
import { htmlToPlainText } from "./storyMemory";
import { namesOccurring } from "./foreshadows";
import { sentenceMatchText } from "./sentenceMatchText";
import { normalizeMatchText } from "../store/workspace/matchText";

const refusalWords = /\b451\b|censorship|内容安全|审查拦截/i;

/** True when the failure reads like a content-safety refusal of the provider. */
export function isContentBlocked(error: unknown): boolean {
  const text = error instanceof Error ? error.message : String(error);
  if (refusalWords.test(text)) return true;
  // "content" followed somewhere later by "blocked", each looked for once: a
  // pattern tries every "content" of a provider's long message against all
  // that follows it.
  const lower = text.toLowerCase();
  const content = lower.indexOf("content");
  return content >= 0 && lower.includes("blocked", content + "content".length);
}

/** The first other provider of the list that has a model. */
export function fallbackProviderFor(
  providers: readonly Provider[],
  providerId: string,
): Provider | null {
  return (
    providers.find(
      (provider) => provider.id !== providerId && (provider.model ?? "").trim() !== "",
    ) ?? null
  );
}

// ---------------------------------------------------------------------------
// Shortened retries

const shortPacing = {
  fast: "节奏：较快，但保留关键反应与因果。",
  balanced: "节奏：均衡，只完成一个主要章节目标。",
  slow: "节奏：慢，只推进一个主要节点；充分展开动作、对话、观察、心理和环境反馈，不得把数章事件压进一章。",
} as const;

export const minimalDraftSystemPrompt =
  "你是中文小说写作工具。第一行输出【章名：标题】，随后直接写正文，不解释。";
export const minimalWritingSystemPrompt =
  "你是中文小说写作工具。直接完成写作任务，不解释、不添加标题。";
export const compactAnalysisSystemPrompt =
  "你是中文文本分析工具。仅依据给定文本返回要求的 JSON，不续写、不复述敏感内容。";

/** The most characters of the chapter a shortened retry of a whole-text edit sends. */
export const retryHeadLimit = 12000;

function shortPacingText(pacing: string | undefined): string {
  return pacing === "fast" || pacing === "balanced" ? shortPacing[pacing] : shortPacing.slow;
}

/** The prompts of the minimal retry: the task and the text it works on, nothing else. */
export function minimalWritingPrompts(
  chapter: Chapter,
  action: GenerationAction,
  selection?: string | null,
): { systemPrompt: string; userPrompt: string } {
  const workText = selection
    ? selection
    : action === "continue"
      ? tailText(htmlToPlainText(chapter.content), 5000)
      : retryHead(chapter.content, retryHeadLimit).text;
  const outline = (chapter.outline ?? "").trim() ? headText(chapter.outline, 4000) : "";
  const parts = [
    `章节：第${chapter.number}章 ${chapter.title}`,
    outline ? `章纲：${outline}` : "",
    action === "draft" || action === "continue" ? shortPacingText(chapter.pacing) : "",
    action !== "outline" && action !== "draft" && workText ? `待处理文本：${workText}` : "",
    taskPrefix + actionTaskTexts[action],
  ];
  return {
    systemPrompt: action === "draft" ? minimalDraftSystemPrompt : minimalWritingSystemPrompt,
    userPrompt: parts.filter((part) => part !== "").join("\n\n"),
  };
}

export function retryWritingMinimal(
  provider: Provider,
  chapter: Chapter,
  action: GenerationAction,
  taskId: string,
  selection?: string | null,
): Promise<GenerateTextResult> {
  const prompts = minimalWritingPrompts(chapter, action, selection);
  return callModel(
    provider,
    taskId,
    prompts.systemPrompt,
    prompts.userPrompt,
    undefined,
    provider.maxTokens,
  );
}

export function compactAnalysisPrompt(
  novel: Novel,
  chapter: Chapter,
  action: GenerationAction,
): string {
  const plain = headText(htmlToPlainText(chapter.content), 24000);
  const task = action === "review" ? actionTaskTexts.review : actionTaskTexts.sync;
  return `作品：${novel.title}\n章节：第${chapter.number}章 ${chapter.title}\n正文：${plain}\n\n${task}`;
}

export function retryAnalysisCompact(
  provider: Provider,
  novel: Novel,
  chapter: Chapter,
  action: GenerationAction,
  taskId: string,
): Promise<GenerateTextResult> {
  return callModel(
    provider,
    taskId,
    compactAnalysisSystemPrompt,
    compactAnalysisPrompt(novel, chapter, action),
    undefined,
    Math.min(provider.maxTokens, 4096),
  );
}

// ---------------------------------------------------------------------------
// Local results

function localItem(fields: Omit<IntelligenceItem, "id" | "selected">): IntelligenceItem {
  return { id: randomUuid(), selected: true, ...fields };
}

/**
 * The first record of each name. An item names its record by name, and
 * confirming it changes every character of that name, or the first plot line:
 * two records of one name are one item, or the change would be made twice
 * (two memories of the chapter each, a plot line advanced twice).
 */
function onePerName<T extends { name: string }>(records: readonly T[]): T[] {
  const names = new Set<string>();
  return records.filter((record) => {
    if (names.has(record.name)) return false;
    names.add(record.name);
    return true;
  });
}

/** A story-fact draft from what the novel already knows about the chapter. */
export function localIntelligenceDraft(novel: Novel, chapter: Chapter): IntelligenceDraft {
  const plain = htmlToPlainText(chapter.content);
  const plotIds = new Set(chapter.plotLineIds ?? []);
  const foreshadowIds = new Set(chapter.foreshadowIds ?? []);
  // A name counts where it stands for its character, not inside a longer name,
  // read as the chapter's references are matched: in its comparison form,
  // within one sentence.
  const named = namesOccurring(
    sentenceMatchText([], chapter.content),
    novel.characters.map((character) => normalizeMatchText(character.name ?? "")),
  );
  const present = onePerName(novel.characters.filter((_, index) => named[index]));
  const plots = onePerName(novel.plotLines.filter((plot) => plotIds.has(plot.id)));
  const foreshadows = novel.foreshadows.filter((foreshadow) => foreshadowIds.has(foreshadow.id));
  const items: IntelligenceItem[] = [
    ...present.map((character) =>
      localItem({
        type: "character_status",
        title: D.appeared(character.name),
        description: D.appearedDetail(character.name),
        characterName: character.name,
        status: character.status,
        appearanceStatus: "已出场",
        mustAppearNext: false,
      }),
    ),
    ...plots.map((plot) =>
      localItem({
        type: "plot",
        title: D.plotTitle(plot.name),
        description: D.plotDetail(plot.name),
        plotName: plot.name,
        progressDelta: 5,
        nextEvent: plot.nextEvent,
      }),
    ),
    ...foreshadows.map((foreshadow) =>
      localItem({
        type: "foreshadow",
        title: D.foreshadowTitle(foreshadow.title),
        description: D.foreshadowDetail(foreshadow.title),
        foreshadowStatus: foreshadow.status === "已回收" ? "已回收" : "推进中",
      }),
    ),
    localItem({
      type: "timeline",
      title: D.chapterEvent(chapter.number, chapter.title),
      description: plain ? headText(plain, 160) : D.noText,
      date: D.chapterDate(chapter.number),
      characterNames: present.map((character) => character.name),
      plotNames: plots.map((plot) => plot.name),
    }),
  ];
  return {
    id: randomUuid(),
    createdAt: new Date().toISOString(),
    summary: plain ? headText(plain, 220) : D.noSummary,
    items,
  };
}

/** A text made from a template with one name in it, as the parts before and after the name. */
function templateParts(template: (name: string) => string): [string, string] {
  const marked = template("\u0000");
  const at = marked.indexOf("\u0000");
  return [marked.slice(0, at), marked.slice(at + 1)];
}

const adviceForms = [D.appearedDetail, D.plotDetail, D.foreshadowDetail].map(templateParts);
const [foreshadowItemPrefix] = templateParts(D.foreshadowTitle);

/**
 * True for the local draft's request to check an item ("请确认…"): it says
 * nothing about the story, so it never becomes a record's status, summary or
 * description. An author who rewrote it wrote a fact.
 */
export function isLocalDraftAdvice(description: string): boolean {
  return adviceForms.some(
    ([before, after]) =>
      description.length > before.length + after.length &&
      description.startsWith(before) &&
      description.endsWith(after),
  );
}

/** The foreshadow an item's title names: 推进伏笔：玉佩来历 names 玉佩来历. */
export function foreshadowTitleOf(title: string): string {
  const named = title.startsWith(foreshadowItemPrefix)
    ? title.slice(foreshadowItemPrefix.length).trim()
    : "";
  return named || title;
}

/** Distinct sentences that occur more than once, in the order of their second occurrence, at most 3. */
function repeatedSentences(plain: string): string[] {
  const sentences = plain
    .split(/[。！？!?]/)
    .map((sentence) => sentence.trim())
    .filter((sentence) => sentence.length >= 6);
  const seen = new Set<string>();
  const repeated: string[] = [];
  for (const sentence of sentences) {
    if (!seen.has(sentence)) {
      seen.add(sentence);
    } else if (!repeated.includes(sentence) && repeated.length < 3) {
      repeated.push(sentence);
    }
  }
  return repeated;
}

/** The six-dimension check without a model: length against the target and repeated sentences. */
export function localReviewReport(chapter: Chapter): ReviewReport {
  const plain = htmlToPlainText(chapter.content);
  const repeats = repeatedSentences(plain);
  const short = plain.length < Math.max(500, chapter.targetWords * 0.45);
  const dimensions: ReviewDimension[] = [
    { name: R.setting, score: 82, issues: [], suggestions: [R.settingAdvice] },
    { name: R.characters, score: 82, issues: [], suggestions: [R.charactersAdvice] },
    {
      name: R.plot,
      score: short ? 74 : 84,
      issues: short ? [R.plotShort] : [],
      suggestions: [R.plotAdvice],
    },
    {
      name: R.pacing,
      score: short ? 72 : 83,
      issues: short ? [R.pacingShort] : [],
      suggestions: [short ? R.pacingShortAdvice : R.pacingAdvice],
    },
    { name: R.style, score: 81, issues: [], suggestions: [R.styleAdvice] },
    {
      name: R.repetition,
      score: repeats.length > 0 ? 68 : 88,
      issues: repeats.map((sentence) => R.repeated(headText(sentence, 50))),
      suggestions: [repeats.length > 0 ? R.repetitionAdvice : R.noRepetition],
    },
  ];
  const mean = dimensions.reduce((sum, dimension) => sum + dimension.score, 0) / dimensions.length;
  return {
    id: randomUuid(),
    createdAt: new Date().toISOString(),
    overallScore: Math.round(mean),
    summary: R.summary(plain.length, short),
    dimensions,
  };
}
