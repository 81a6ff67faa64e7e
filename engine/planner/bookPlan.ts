// The draft of a whole-book plan and the numbers that shape a planning run.
import type { Character, PlotLineType } from "../../store/workspace/types";

export interface PlannedVolume {
  title: string;
  outline: string;
}

export type PlannedCharacter = Pick<
  Character,
  "name" | "role" | "age" | "identity" | "personality" | "bio" | "status"
>;

export interface PlannedPlotLine {
  name: string;
  type: PlotLineType;
  summary: string;
  nextEvent: string;
  clues: string[];
}

export interface PlannedChapter {
  title: string;
  volumeTitle: string;
  goal: string;
  conflict: string;
  turningPoint: string;
  outline: string;
}

/** A draft held by the outline page only; the novel changes when the author applies it. */
export interface BookPlan {
  premise: string;
  worldview: string;
  outline: string;
  volumes: PlannedVolume[];
  characters: PlannedCharacter[];
  plotLines: PlannedPlotLine[];
  chapters: PlannedChapter[];
}

/** Chapters asked for in one catalogue call. */
export const plannerBatchSize = 30;

/** Planned length of one chapter in characters, from which the chapter count follows. */
const wordsPerPlannedChapter = 3500;
const fewestPlannedChapters = 12;
const mostPlannedChapters = 300;

/** The chapter count of a book of `targetWords`: rounded, halves up, within 12..300. */
export function plannedChapterCount(targetWords: number): number {
  const rounded = Math.floor(targetWords / wordsPerPlannedChapter + 0.5);
  if (!Number.isFinite(rounded)) return fewestPlannedChapters;
  return Math.min(mostPlannedChapters, Math.max(fewestPlannedChapters, rounded));
}

/** The chapters each catalogue call covers, 1-based and inclusive. */
export function catalogueBatches(count: number): Array<{ from: number; to: number }> {
  const batches: Array<{ from: number; to: number }> = [];
  for (let from = 1; from <= count; from += plannerBatchSize) {
    batches.push({ from, to: Math.min(count, from + plannerBatchSize - 1) });
  }
  return batches;
}

/**
 * Entries of each list of a skeleton (volumes, characters, plot lines, the
 * clues of one plot line) that a plan keeps: no book of at most 300 chapters
 * needs more, and an answer listing hundreds of thousands held the page for
 * many seconds and filled the novel with them.
 */
export const plannedListLimit = 300;

/**
 * The longest name or title a plan keeps (of a volume, character, plot line
 * or chapter, and a chapter's volume title), and the longest of its other
 * texts, in UTF-16 code units: more than any plan needs, so that a model that
 * ran on cannot put millions of characters into the fields of the outline
 * page and into every later prompt.
 */
export const plannedNameLimit = 120;
export const plannedTextLimit = 20_000;

/** How many chapters already received a catalogue call sees for continuity. */
export const continuityTailLength = 4;

/** Every call of a run may answer at length, whatever the provider's own limit. */
export function plannerMaxTokens(providerMaxTokens: number): number {
  return Math.max(providerMaxTokens || 0, 8192);
}

/** Colours of planned characters, by their position in the plan. */
export const plannedCharacterColors = [
  "#C9684C",
  "#476A76",
  "#7A6557",
  "#755B8D",
  "#467B66",
  "#9A694D",
  "#59698C",
];
