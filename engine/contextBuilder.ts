// The unified long-form context of one chapter: labelled sections of the
// novel's story memory, chosen greedily by priority within a token budget.
// Only fresh stage summaries are used, as the marker line tells the model.
import type { Chapter, Character, Foreshadow, Novel, PlotLine } from "../store/workspace/types";
import {
  canonKindLabels,
  contextLabels,
  contextReasons,
  contextTexts as T,
  memoryTexts,
  sectionSeparator,
  usageCategories,
  usageExcludedReason,
} from "./prompts/texts";
import {
  buildVolumeSummaries,
  canonKindOf,
  chapterSummaryText,
  estimateContextTokens,
  htmlToPlainText,
  isSummaryFresh,
} from "./storyMemory";
import { sentenceMatchText } from "./sentenceMatchText";
import { namesOccurring } from "./foreshadows";
import { agentTools } from "../store/workspace/builtinSkills";
import { normalizeMatchText } from "../store/workspace/matchText";
import { headText } from "../store/workspace/textCuts";
import { anyTag } from "../store/htmlTags";

export type ContextSectionKey = keyof typeof contextLabels;

export interface LongformContextSection {
  key: ContextSectionKey;
  label: string;
  text: string;
  estimatedTokens: number;
  priority: number;
  included: boolean;
  reason: string;
}

export interface LongformContext {
  text: string;
  budgetTokens: number;
  estimatedTokens: number;
  sections: LongformContextSection[];
}

export interface LongformContextOptions {
  budgetTokens?: number;
  /** Agent tool names; absent builds every section. */
  allowedTools?: readonly string[];
}

export const WRITING_CONTEXT_BUDGET = 36000;
export const AGENT_CONTEXT_BUDGET = 40000;
const MIN_BUDGET = 4000;
const CHAPTER_TEXT_LIMIT = 16000;
/** Sections at or above this priority are compressed rather than left out. */
const CORE_PRIORITY = 110;

/** Build order (which is also the join order), priority and the tool that allows each section. */
const SECTION_TABLE: ReadonlyArray<{ key: ContextSectionKey; priority: number; tool?: string }> = [
  { key: "marker", priority: 120 },
  { key: "setting", priority: 115, tool: "read_novel_setting" },
  { key: "knowledge", priority: 112, tool: "read_novel_setting" },
  { key: "chapter", priority: 118, tool: "read_chapter" },
  { key: "hierarchy", priority: 105, tool: "read_chapter" },
  { key: "stages", priority: 101, tool: "read_chapter" },
  { key: "recent", priority: 100, tool: "read_chapter" },
  { key: "characters", priority: 108, tool: "read_characters" },
  { key: "relationships", priority: 96, tool: "read_characters" },
  { key: "plots", priority: 104, tool: "read_plot_lines" },
  { key: "timeline", priority: 94, tool: "read_plot_lines" },
  { key: "foreshadows", priority: 103, tool: "read_foreshadows" },
];

function or(value: string | undefined | null, fallback: string): string {
  return value ? value : fallback;
}

/** Heading line, then the item lines, or the fallback line when there are none. */
function listSection(heading: string, lines: string[], empty: string = T.none): string {
  return [heading, ...(lines.length > 0 ? lines : [empty])].join("\n");
}

/** The chapter's title, goal, conflict, turning point, outline and text, sentence by sentence. */
function chapterMatchText(chapter: Chapter): string {
  return sentenceMatchText(
    [chapter.title, chapter.goal, chapter.conflict, chapter.turningPoint, chapter.outline],
    chapter.content,
  );
}

/**
 * Characters linked by the chapter, named in its text (not only as a part of
 * a longer name of the cast, as the chapter's references are matched), or
 * marked to appear next. A name of no letters counts as named everywhere.
 */
export function relevantCharacters(novel: Novel, chapter: Chapter): Character[] {
  const names = novel.characters.map((character) => normalizeMatchText(character.name));
  const named = namesOccurring(chapterMatchText(chapter), names);
  const linked = new Set(chapter.characterIds ?? []);
  return novel.characters.filter(
    (character, index) =>
      linked.has(character.id) ||
      character.mustAppearNext === true ||
      names[index] === "" ||
      named[index],
  );
}

/** Plot lines linked by the chapter or still in progress. */
export function relevantPlotLines(novel: Novel, chapter: Chapter): PlotLine[] {
  const linked = new Set(chapter.plotLineIds ?? []);
  return novel.plotLines.filter((plot) => linked.has(plot.id) || plot.status === "进行中");
}

/** Foreshadows linked by the chapter or not yet paid off. */
export function relevantForeshadows(novel: Novel, chapter: Chapter): Foreshadow[] {
  const linked = new Set(chapter.foreshadowIds ?? []);
  return novel.foreshadows.filter(
    (foreshadow) => linked.has(foreshadow.id) || foreshadow.status !== "已回收",
  );
}

function settingText(novel: Novel): string {
  return [
    T.work + novel.title,
    T.genre + novel.genre,
    T.premise + or(novel.premise, T.none),
    T.worldview + or(novel.worldview, T.none),
    T.bookOutline + or(novel.outline, T.none),
  ].join("\n");
}

function knowledgeText(novel: Novel): string {
  const lines = (novel.canonEntries ?? []).map((entry) => {
    const label = canonKindLabels[canonKindOf(entry.kind)];
    const evidence = entry.evidence ? T.evidence + entry.evidence : "";
    return `- [${label}｜${entry.category}] ${entry.title}：${entry.content}${evidence}`;
  });
  return listSection(T.knowledgeHeading, lines);
}

function chapterText(chapter: Chapter): string {
  const body = headText(htmlToPlainText(chapter.content), CHAPTER_TEXT_LIMIT);
  return [
    `${T.chapter}第${chapter.number}章 ${chapter.title}`,
    T.goal + or(chapter.goal, T.none),
    T.conflict + or(chapter.conflict, T.none),
    T.turningPoint + or(chapter.turningPoint, T.none),
    T.chapterOutline + or(chapter.outline, T.none),
    T.content + or(body, T.none),
  ].join("\n");
}

function hierarchyText(novel: Novel, chapter: Chapter): string {
  const { volumes, bookSummary } = buildVolumeSummaries(novel);
  const volume = volumes.find((item) => item.id === chapter.volumeId);
  return [
    T.volume + or(volume?.title, T.noVolume),
    T.volumeSummary + or(volume?.summary || volume?.outline, T.none),
    T.bookSummary + or(bookSummary, T.none),
  ].join("\n");
}

function stagesText(novel: Novel, chapter: Chapter): string {
  // Newest first; freshness is only computed until three usable ones are found.
  const candidates = (novel.contextSummaries ?? [])
    .filter((summary) => summary.toChapter <= chapter.number)
    .sort((a, b) => b.toChapter - a.toChapter);
  const chosen = [];
  for (const summary of candidates) {
    if (chosen.length === 3) break;
    if (isSummaryFresh(novel, summary)) chosen.push(summary);
  }
  const lines = chosen
    .reverse()
    .map((summary) => `- 第${summary.fromChapter}-${summary.toChapter}章：${summary.summary}`);
  return listSection(T.stagesHeading, lines, T.noStages);
}

function recentText(novel: Novel, chapter: Chapter): string {
  const lines = novel.chapters
    .filter((item) => item.number < chapter.number)
    .sort((a, b) => b.number - a.number)
    .slice(0, 6)
    .reverse()
    .map((item) => `- 第${item.number}章 ${item.title}：${chapterSummaryText(item)}`);
  return listSection(T.recentHeading, lines);
}

function charactersText(characters: readonly Character[]): string {
  const lines = characters.map((character) => {
    const memories = (character.memories ?? []).slice(0, 5).map((memory) => memory.text);
    const memoryText = memories.length > 0 ? T.memories + memories.join("；") : "";
    return `- ${character.name}｜${character.role}｜${character.identity}｜${or(character.status, memoryTexts.noCharacterStatus)}${memoryText}`;
  });
  return listSection(T.charactersHeading, lines);
}

function relationshipsText(novel: Novel, characterIds: Set<string>): string {
  const names = new Map(novel.characters.map((character) => [character.id, character.name]));
  const lines = novel.relationships
    .filter(
      (relation) =>
        characterIds.has(relation.sourceCharacterId) ||
        characterIds.has(relation.targetCharacterId),
    )
    .map((relation) => {
      const source = or(names.get(relation.sourceCharacterId), T.unknownCharacter);
      const target = or(names.get(relation.targetCharacterId), T.unknownCharacter);
      const latest = relation.history?.[0];
      const change = latest ? T.latestChange + latest.text : "";
      return `- ${source} ↔ ${target}：${relation.label}${T.closeness}${relation.closeness}${change}`;
    });
  return listSection(T.relationshipsHeading, lines);
}

function plotsText(plots: readonly PlotLine[]): string {
  const lines = plots.map(
    (plot) =>
      `- ${plot.type}「${plot.name}」｜${plot.status}｜${plot.progress}%${T.nextEvent}${or(plot.nextEvent, T.none)}`,
  );
  return listSection(T.plotsHeading, lines);
}

function timelineText(
  novel: Novel,
  chapter: Chapter,
  characterIds: Set<string>,
  plotIds: Set<string>,
): string {
  const lines = novel.timeline
    .filter(
      (event) =>
        event.chapterId === chapter.id ||
        (event.characterIds ?? []).some((id) => characterIds.has(id)) ||
        (event.plotLineIds ?? []).some((id) => plotIds.has(id)),
    )
    .slice(-20)
    .map((event) => `- ${event.date}｜${event.title}：${event.description}`);
  return listSection(T.timelineHeading, lines);
}

function foreshadowsText(foreshadows: readonly Foreshadow[]): string {
  const lines = foreshadows.map(
    (foreshadow) =>
      `- ${foreshadow.title}｜${foreshadow.status}｜${foreshadow.description}${T.plannedResolution}${or(foreshadow.plannedResolution, T.none)}`,
  );
  return listSection(T.foreshadowsHeading, lines);
}

function sectionText(
  key: ContextSectionKey,
  novel: Novel,
  chapter: Chapter,
  sets: RecordSets,
): string {
  switch (key) {
    case "marker":
      return T.marker;
    case "setting":
      return settingText(novel);
    case "knowledge":
      return knowledgeText(novel);
    case "chapter":
      return chapterText(chapter);
    case "hierarchy":
      return hierarchyText(novel, chapter);
    case "stages":
      return stagesText(novel, chapter);
    case "recent":
      return recentText(novel, chapter);
    case "characters":
      return charactersText(sets.characters());
    case "relationships":
      return relationshipsText(novel, new Set(sets.characters().map((item) => item.id)));
    case "plots":
      return plotsText(sets.plots());
    case "timeline":
      return timelineText(
        novel,
        chapter,
        new Set(sets.characters().map((item) => item.id)),
        new Set(sets.plots().map((item) => item.id)),
      );
    case "foreshadows":
      return foreshadowsText(sets.foreshadows());
  }
}

interface RecordSets {
  characters: () => Character[];
  plots: () => PlotLine[];
  foreshadows: () => Foreshadow[];
}

function once<T>(compute: () => T): () => T {
  let value: T | undefined;
  let done = false;
  return () => {
    if (!done) {
      value = compute();
      done = true;
    }
    return value as T;
  };
}

/** The record sets a context reads: everything the agent may read, else the relevant subsets. */
function recordSets(
  novel: Novel,
  chapter: Chapter,
  tools: readonly string[] | undefined,
): RecordSets {
  const may = (tool: string) => tools !== undefined && tools.includes(tool);
  return {
    characters: once(() =>
      may("read_characters") ? novel.characters : relevantCharacters(novel, chapter),
    ),
    plots: once(() =>
      may("read_plot_lines") ? novel.plotLines : relevantPlotLines(novel, chapter),
    ),
    foreshadows: once(() =>
      may("read_foreshadows") ? novel.foreshadows : relevantForeshadows(novel, chapter),
    ),
  };
}

/** The long-form context of one chapter within a token budget. */
export function buildLongformContext(
  novel: Novel,
  chapter: Chapter,
  options: LongformContextOptions = {},
): LongformContext {
  const budgetTokens = Math.max(MIN_BUDGET, options.budgetTokens ?? WRITING_CONTEXT_BUDGET);
  const tools = options.allowedTools;
  const sets = recordSets(novel, chapter, tools);
  const sections: LongformContextSection[] = [];
  for (const row of SECTION_TABLE) {
    if (row.tool && tools !== undefined && !tools.includes(row.tool)) continue;
    const text = sectionText(row.key, novel, chapter, sets);
    if (text.trim() === "") continue;
    sections.push({
      key: row.key,
      label: contextLabels[row.key],
      text,
      estimatedTokens: estimateContextTokens(text),
      priority: row.priority,
      included: false,
      reason: contextReasons.waiting,
    });
  }

  let remaining = budgetTokens;
  const byPriority = [...sections].sort((a, b) => b.priority - a.priority);
  for (const section of byPriority) {
    if (section.estimatedTokens <= remaining) {
      section.included = true;
      section.reason = contextReasons.included;
      remaining -= section.estimatedTokens;
    } else if (section.priority >= CORE_PRIORITY && remaining > 300) {
      const keep = Math.max(240, Math.floor(remaining * 1.7));
      section.text = `${headText(section.text, keep)}\n${T.compressed}`;
      section.estimatedTokens = estimateContextTokens(section.text);
      section.included = true;
      section.reason = contextReasons.compressed;
      remaining = Math.max(0, remaining - section.estimatedTokens);
    } else {
      section.reason = contextReasons.excluded;
    }
  }

  const included = sections.filter((section) => section.included);
  return {
    text: included.map((section) => section.text).join(sectionSeparator),
    budgetTokens,
    estimatedTokens: included.reduce((sum, section) => sum + section.estimatedTokens, 0),
    sections,
  };
}

/** The context text of the writing actions. */
export function chapterContextText(novel: Novel, chapter: Chapter): string {
  return buildLongformContext(novel, chapter, { budgetTokens: WRITING_CONTEXT_BUDGET }).text;
}

/** The context text of the agent, limited to what its skill may read. */
export function agentContextText(
  novel: Novel,
  chapter: Chapter,
  allowedTools?: readonly string[],
): string {
  return buildLongformContext(novel, chapter, {
    budgetTokens: AGENT_CONTEXT_BUDGET,
    allowedTools: allowedTools ?? agentTools,
  }).text;
}

export interface ContextUsageCategory {
  label: string;
  estimatedTokens: number;
  included: boolean;
  reason: string;
}

export interface ContextUsage {
  budgetTokens: number;
  estimatedTokens: number;
  percent: number;
  totalAvailableTokens: number;
  categories: ContextUsageCategory[];
}

/** The preview's own estimate: tags read as one blank, no collapsing, no minimum. */
function usageTokens(text: string): number {
  return Math.ceil(text.replace(anyTag, " ").length / 1.7);
}

/** Five-category preview of how much context a chapter would take. */
export function estimateContextUsage(
  novel: Novel,
  chapter: Chapter,
  budgetTokens = 128000,
): ContextUsage {
  const characterText = novel.characters
    .map(
      (character) =>
        character.name +
        character.identity +
        character.status +
        (character.memories ?? [])
          .slice(0, 3)
          .map((memory) => memory.text)
          .join(""),
    )
    .join("");
  const plotText =
    novel.plotLines.map((plot) => plot.name + plot.summary + plot.nextEvent).join("") +
    novel.foreshadows
      .map((foreshadow) => foreshadow.title + foreshadow.description + foreshadow.plannedResolution)
      .join("");
  const summaryText = novel.chapters
    .slice(Math.max(0, chapter.number - 6), Math.max(0, chapter.number))
    .map((item) => item.summary)
    .join("");
  const rows = [
    {
      ...usageCategories.setting,
      weight: 5,
      text: novel.premise + novel.worldview + novel.outline,
    },
    {
      ...usageCategories.chapter,
      weight: 5,
      text:
        (chapter.goal ?? "") +
        (chapter.conflict ?? "") +
        (chapter.turningPoint ?? "") +
        chapter.outline +
        chapter.content,
    },
    { ...usageCategories.characters, weight: 4, text: characterText },
    { ...usageCategories.plots, weight: 3, text: plotText },
    { ...usageCategories.summaries, weight: 2, text: summaryText },
  ];
  let remaining = budgetTokens;
  let estimatedTokens = 0;
  let totalAvailableTokens = 0;
  const categories = rows.map((row) => {
    const tokens = usageTokens(row.text);
    totalAvailableTokens += tokens;
    const included = tokens <= remaining || row.weight >= 4;
    if (included) {
      remaining = Math.max(0, remaining - tokens);
      estimatedTokens += tokens;
    }
    return {
      label: row.label,
      estimatedTokens: tokens,
      included,
      reason: included ? row.reason : usageExcludedReason,
    };
  });
  // Multiplied first: 18,560 / 128,000 × 100 gives 14.499999999999998, not 14.5.
  const percent =
    budgetTokens > 0
      ? Math.min(100, Math.round((estimatedTokens * 100) / budgetTokens))
      : estimatedTokens > 0
        ? 100
        : 0;
  return { budgetTokens, estimatedTokens, percent, totalAvailableTokens, categories };
}
