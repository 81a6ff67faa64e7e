// Links a chapter to the records its text mentions and condenses what a
// chapter changed in the story memory. When two foreshadow titles mean the
// same foreshadow is the store's rule (store/workspace/foreshadowMerge.ts).

import type { Chapter, Foreshadow, Novel } from "../store/workspace/types";
import { titleText } from "../store/workspace/foreshadowMerge";
import { normalizeMatchText } from "../store/workspace/matchText";
import { digestTexts } from "./texts/memory";
import { htmlToPlainText } from "./storyMemory";
import { sentenceMatchText } from "./sentenceMatchText";

export interface ChapterReferences {
  characterIds: string[];
  plotLineIds: string[];
  foreshadowIds: string[];
}

/**
 * The chapter's fields and its text as the author reads it, one field a line:
 * tags become spaces and entities their characters, so that "&quot;" neither
 * hides a quoted name nor makes "quot" a word of the text. A plot line's clue
 * or a foreshadow's title may hold a sentence end, so sentences stay joined.
 */
function fieldMatchText(fields: ReadonlyArray<string | undefined>, html: string): string {
  return [...fields, htmlToPlainText(html ?? "")]
    .filter((part): part is string => typeof part === "string" && part !== "")
    .map(normalizeMatchText)
    .join("\n");
}

/**
 * The characters, plot lines and foreshadows whose names occur in the
 * chapter, in the novel's order; a character's name counts only where it is
 * not part of another character's longer name, and within one sentence.
 */
export function matchChapterReferences(novel: Novel, chapter: Chapter): ChapterReferences {
  const fields = [
    chapter.title,
    chapter.goal,
    chapter.conflict,
    chapter.turningPoint,
    chapter.outline,
    chapter.summary,
  ];
  const haystack = fieldMatchText(fields, chapter.content);
  const mentioned = (...candidates: Array<string | undefined>) =>
    candidates.some((candidate) => {
      const needle = normalizeMatchText(candidate ?? "");
      return needle.length >= 2 && haystack.includes(needle);
    });
  const names = novel.characters.map((character) => normalizeMatchText(character.name ?? ""));
  const named = namesOccurring(sentenceMatchText(fields, chapter.content), names);
  return {
    characterIds: novel.characters
      .filter((_, index) => names[index].length >= 2 && named[index])
      .map((character) => character.id),
    plotLineIds: novel.plotLines
      .filter((plotLine) => mentioned(plotLine.name, plotLine.nextEvent, ...(plotLine.clues ?? [])))
      .map((plotLine) => plotLine.id),
    foreshadowIds: novel.foreshadows
      .filter(
        (foreshadow) =>
          !resolvedBefore(novel, foreshadow, chapter) &&
          mentioned(titleText(foreshadow.title), foreshadow.plannedResolution),
      )
      .map((foreshadow) => foreshadow.id),
  };
}

/**
 * For each name of the list, whether it occurs in the text other than as a
 * part of a longer name of the list: a chapter about 李明月 does not name
 * 李明. An empty name never occurs.
 */
export function namesOccurring(text: string, names: readonly string[]): boolean[] {
  return names.map((name) => name !== "" && namedOutside(text, name, names));
}

function namedOutside(text: string, name: string, names: readonly string[]): boolean {
  if (!text.includes(name)) return false;
  const longer = names.filter((other) => other.length > name.length && other.includes(name));
  const withinLonger = (at: number) =>
    longer.some((other) => {
      for (
        let offset = other.indexOf(name);
        offset >= 0;
        offset = other.indexOf(name, offset + 1)
      ) {
        if (at >= offset && text.startsWith(other, at - offset)) return true;
      }
      return false;
    });
  for (let at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
    if (!withinLonger(at)) return true;
  }
  return false;
}

/**
 * A foreshadow resolved in an earlier chapter: a later chapter that names it
 * looks back at it, and a link would have the consistency check report it
 * as still advanced after its resolution.
 */
function resolvedBefore(novel: Novel, foreshadow: Foreshadow, chapter: Chapter): boolean {
  if (foreshadow.status !== "已回收" || !foreshadow.latestChapterId) return false;
  const latest = novel.chapters.find((item) => item.id === foreshadow.latestChapterId);
  return latest !== undefined && chapter.number > latest.number;
}

export interface ChapterMemoryDigest {
  characters: string[];
  relationships: string[];
  foreshadows: string[];
  plots: string[];
  timeline: string[];
}

const digestLimit = 3;
const ideographicSpace = "\u3000";

function firstDistinct(lines: string[]): string[] {
  const kept: string[] = [];
  for (const line of lines) {
    const text = line.trim();
    if (text === "" || kept.includes(text)) continue;
    kept.push(text);
    if (kept.length === digestLimit) break;
  }
  return kept;
}

/** What the chapter changed in the story memory, at most three lines per kind, for the workbench's memory card. */
export function chapterMemoryDigest(novel: Novel, chapter: Chapter): ChapterMemoryDigest {
  const items = (chapter.intelligenceDraft?.items ?? []).filter((item) => item.selected);
  const ofType = (...types: string[]) => items.filter((item) => types.includes(item.type));
  const nameOf = (id: string) =>
    novel.characters.find((character) => character.id === id)?.name ?? digestTexts.unknownCharacter;

  const characters = [
    ...ofType("character_status", "new_character").map(
      (item) => `${item.characterName || item.title}：${item.status || item.description}`,
    ),
    ...novel.characters.flatMap((character) =>
      (character.memories ?? [])
        .filter((memory) => memory.chapterId === chapter.id)
        .map((memory) => `${character.name}：${memory.text}`),
    ),
  ];
  const relationships = [
    ...ofType("relationship").map(
      (item) =>
        `${item.sourceName || digestTexts.someone} ↔ ${item.targetName || digestTexts.someone}：${item.label || item.description}`,
    ),
    ...novel.relationships.flatMap((relationship) =>
      (relationship.history ?? [])
        .filter((change) => change.chapterId === chapter.id)
        .map(
          (change) =>
            `${nameOf(relationship.sourceCharacterId)} ↔ ${nameOf(relationship.targetCharacterId)}：${change.text}`,
        ),
    ),
  ];
  const foreshadows = [
    ...ofType("foreshadow").map((item) => item.title || item.description),
    ...novel.foreshadows
      .filter(
        (foreshadow) =>
          foreshadow.introducedChapterId === chapter.id ||
          foreshadow.latestChapterId === chapter.id,
      )
      .map((foreshadow) => titleText(foreshadow.title)),
  ];
  const plots = [
    ...ofType("plot").map(
      (item) =>
        `${item.plotName || item.title}：${item.description || item.nextEvent || digestTexts.advanced}`,
    ),
    ...(chapter.plotLineIds ?? []).flatMap((id) => {
      const plotLine = novel.plotLines.find((candidate) => candidate.id === id);
      return plotLine ? [`${plotLine.type}：${plotLine.name}`] : [];
    }),
  ];
  const timeline = [
    ...ofType("timeline").map(
      (item) => `${item.date || `第${chapter.number}章`}${ideographicSpace}${item.title}`,
    ),
    ...novel.timeline
      .filter((event) => event.chapterId === chapter.id)
      .map((event) => `${event.date}${ideographicSpace}${event.title}`),
  ];
  return {
    characters: firstDistinct(characters),
    relationships: firstDistinct(relationships),
    foreshadows: firstDistinct(foreshadows),
    plots: firstDistinct(plots),
    timeline: firstDistinct(timeline),
  };
}
