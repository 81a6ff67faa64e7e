// The live search over the workspace document in memory: chapters, their
// saved versions, annotations and scene cards. In the desktop program the
// database answers for the chapters' and versions' texts that its tables hold
// as the document has them; the page matches only the rest here.

import type { Chapter, Novel } from "../workspace/types";
import { searchResultLimit, type SearchHit } from "./searchHit";
import {
  chapterSearchText,
  chapterWords,
  searchText,
  versionSearchText,
  type SearchText,
} from "./searchTexts";
import { collapseWhitespace } from "./plainText";
import { snippetOf } from "./snippet";

/** What a hit of one source says about where it was found. */
export type SourceFields = Pick<
  SearchHit,
  "searchKey" | "hitType" | "hitId" | "hitLabel" | "targetSection" | "targetStudioTab"
>;

/** One searchable text of a chapter with the fields of its hits. */
export type SearchSource = SourceFields & SearchText;

export const chapterSourceFields = (chapter: Chapter): SourceFields => ({
  searchKey: `chapter:${chapter.id}`,
  hitType: "chapter",
  hitLabel: "章节正文",
  targetSection: "chapters",
});

export const versionSourceFields = (
  chapter: Chapter,
  version: Chapter["versions"][number],
): SourceFields => ({
  searchKey: `version:${chapter.id}:${version.id}`,
  hitType: "version",
  hitId: version.id,
  hitLabel: `历史版本 · ${version.label}`,
  targetSection: "versions",
});

const plainSource = (fields: SourceFields, parts: string[]): SearchSource => ({
  ...fields,
  ...searchText(parts),
});

/** The chapter's annotations and scene cards, which live only in the document. */
function noteSources(chapter: Chapter): SearchSource[] {
  const sources: SearchSource[] = [];
  for (const annotation of chapter.annotations ?? []) {
    sources.push(
      plainSource(
        {
          searchKey: `annotation:${chapter.id}:${annotation.id}`,
          hitType: "annotation",
          hitId: annotation.id,
          hitLabel: annotation.resolved ? "批注 · 已完成" : "批注 · 待处理",
          targetSection: "studio",
          targetStudioTab: "editing",
        },
        [annotation.text, annotation.quote, annotation.resolved ? "已完成批注" : "待处理批注"],
      ),
    );
  }
  for (const card of chapter.sceneCards ?? []) {
    sources.push(
      plainSource(
        {
          searchKey: `scene:${chapter.id}:${card.id}`,
          hitType: "scene",
          hitId: card.id,
          hitLabel: `场景卡 · ${card.title}`,
          targetSection: "studio",
          targetStudioTab: "quality",
        },
        [
          card.title,
          card.location,
          card.time,
          card.viewpoint,
          card.goal,
          card.conflict,
          card.outcome,
        ],
      ),
    );
  }
  return sources;
}

/** The search sources of a chapter: the chapter, then its versions, annotations and scene cards. */
export function chapterSearchSources(chapter: Chapter): SearchSource[] {
  return [
    { ...chapterSourceFields(chapter), ...chapterSearchText(chapter) },
    ...chapter.versions.map((version) => ({
      ...versionSourceFields(chapter, version),
      ...versionSearchText(version),
    })),
    ...noteSources(chapter),
  ];
}

/** A hit of `chapter` in a source; `words` is the chapter's length where it is known already. */
export function chapterHit(
  chapter: Chapter,
  fields: SourceFields,
  snippet: string,
  words = chapterWords(chapter),
): SearchHit {
  return {
    id: chapter.id,
    number: chapter.number,
    title: chapter.title,
    updatedAt: chapter.updatedAt,
    snippet,
    words,
    ...fields,
  };
}

/** The query as the search matches it; "" for a query of spaces. */
export const searchNeedle = (query: string): string => query.trim().toLocaleLowerCase();

/**
 * Whether a lower-cased search text holds `needle` (`searchNeedle`): as typed,
 * or with each run of white space in it read as one space. A chapter's text
 * is searched with its paragraph breaks and indents made one space each, so a
 * passage copied from it matches so; a title or an outline keeps its own.
 */
export function holdsNeedle(lowerText: string, needle: string): boolean {
  if (lowerText.includes(needle)) return true;
  const spaced = spacedNeedle(needle);
  return spaced !== null && lowerText.includes(spaced);
}

/**
 * The needle with its runs of white space made one space, or null when that
 * is the needle itself; made once per needle: a search asks for it at every
 * text, and a pasted query is long.
 */
let lastSpaced: { needle: string; spaced: string | null } = { needle: "", spaced: null };
export function spacedNeedle(needle: string): string | null {
  if (lastSpaced.needle !== needle) {
    const spaced = collapseWhitespace(needle);
    lastSpaced = { needle, spaced: spaced === needle ? null : spaced };
  }
  return lastSpaced.spaced;
}

/**
 * The hits of one chapter in the order of its sources, for `needle` (a query
 * as `searchNeedle` gives it). Without `texts` only its annotations and scene
 * cards are searched: the database answers for the chapter's own text and its
 * versions.
 */
export function chapterHitsInMemory(chapter: Chapter, needle: string, texts: boolean): SearchHit[] {
  if (needle === "") return [];
  if (!texts && !chapter.annotations?.length && !chapter.sceneCards?.length) return [];
  const sources = texts ? chapterSearchSources(chapter) : noteSources(chapter);
  const hits: SearchHit[] = [];
  for (const { text, lowerText, ...fields } of sources) {
    if (holdsNeedle(lowerText, needle)) {
      hits.push(chapterHit(chapter, fields, snippetOf(text, needle)));
    }
  }
  return hits;
}

export interface LiveSearchResult {
  results: SearchHit[];
  /** Chapters with a hit of type "chapter", also beyond the first 100 hits. */
  matchingIds: Set<string>;
}

/** The whole novel searched in memory: what a browser shows, and the fallback of the desktop. */
export function searchNovelInMemory(novel: Novel, query: string): LiveSearchResult {
  const needle = searchNeedle(query);
  const hits: SearchHit[] = [];
  const matchingIds = new Set<string>();
  if (needle === "") return { results: hits, matchingIds };
  for (const chapter of novel.chapters) {
    for (const { text, lowerText, ...fields } of chapterSearchSources(chapter)) {
      if (!holdsNeedle(lowerText, needle)) continue;
      if (fields.hitType === "chapter") matchingIds.add(chapter.id);
      // Hits past the limit only count for matchingIds.
      if (hits.length >= searchResultLimit) continue;
      hits.push(chapterHit(chapter, fields, snippetOf(text, needle)));
    }
  }
  return { results: hits, matchingIds };
}
