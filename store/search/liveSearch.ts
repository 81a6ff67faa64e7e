// The live search over the workspace document in memory: chapters, their
// saved versions, annotations and scene cards.

import type { Chapter, Novel } from "../workspace/types";
import { searchPlainText } from "./plainText";
import { searchResultLimit, type SearchHit } from "./searchHit";
import { makeSnippet } from "./snippet";

/** One searchable text of a chapter with the fields of its hits. */
export type SearchSource = Pick<
  SearchHit,
  "searchKey" | "hitType" | "hitId" | "hitLabel" | "targetSection" | "targetStudioTab"
> & {
  text: string;
  lowerText: string;
};

const joinParts = (parts: string[]): string => parts.filter((part) => part !== "").join("\n");

/** A source's text with its lower-cased form for matching. */
function sourceText(parts: string[]): { text: string; lowerText: string } {
  const text = joinParts(parts);
  const lower = text.toLocaleLowerCase();
  // Most Chinese text has no case: share the one string then.
  return { text, lowerText: lower === text ? text : lower };
}

interface ChapterSearchEntry {
  sources: SearchSource[];
  /** The chapter text's non-whitespace characters, the hit's `words`. */
  words: number;
}

/**
 * Sources by chapter record. Records are never changed in place (every edit
 * makes a new one), so a chapter's sources are built once per record and a
 * search of a long novel does not strip the HTML of every text on each key.
 */
const entriesByChapter = new WeakMap<Chapter, ChapterSearchEntry>();

function chapterEntry(chapter: Chapter): ChapterSearchEntry {
  let entry = entriesByChapter.get(chapter);
  if (!entry) {
    const content = searchPlainText(chapter.content);
    entry = { sources: buildSources(chapter, content), words: content.replace(/\s/g, "").length };
    entriesByChapter.set(chapter, entry);
  }
  return entry;
}

/** The search sources of a chapter: the chapter, then its versions, annotations and scene cards. */
export function chapterSearchSources(chapter: Chapter): SearchSource[] {
  return chapterEntry(chapter).sources;
}

function buildSources(chapter: Chapter, content: string): SearchSource[] {
  const sources: SearchSource[] = [
    {
      searchKey: `chapter:${chapter.id}`,
      hitType: "chapter",
      hitLabel: "章节正文",
      targetSection: "chapters",
      ...sourceText([chapter.title, chapter.outline, chapter.summary, content]),
    },
  ];
  for (const version of chapter.versions) {
    sources.push({
      searchKey: `version:${chapter.id}:${version.id}`,
      hitType: "version",
      hitId: version.id,
      hitLabel: `历史版本 · ${version.label}`,
      targetSection: "versions",
      ...sourceText([version.label, searchPlainText(version.content)]),
    });
  }
  for (const annotation of chapter.annotations ?? []) {
    sources.push({
      searchKey: `annotation:${chapter.id}:${annotation.id}`,
      hitType: "annotation",
      hitId: annotation.id,
      hitLabel: annotation.resolved ? "批注 · 已完成" : "批注 · 待处理",
      targetSection: "studio",
      targetStudioTab: "editing",
      ...sourceText([
        annotation.text,
        annotation.quote,
        annotation.resolved ? "已完成批注" : "待处理批注",
      ]),
    });
  }
  for (const card of chapter.sceneCards ?? []) {
    sources.push({
      searchKey: `scene:${chapter.id}:${card.id}`,
      hitType: "scene",
      hitId: card.id,
      hitLabel: `场景卡 · ${card.title}`,
      targetSection: "studio",
      targetStudioTab: "quality",
      ...sourceText([
        card.title,
        card.location,
        card.time,
        card.viewpoint,
        card.goal,
        card.conflict,
        card.outcome,
      ]),
    });
  }
  return sources;
}

export interface LiveSearchResult {
  results: SearchHit[];
  /** Chapters with a hit of type "chapter", also beyond the first 100 hits. */
  matchingIds: Set<string>;
}

export function searchNovelInMemory(novel: Novel, query: string): LiveSearchResult {
  const needle = query.trim().toLocaleLowerCase();
  const hits: SearchHit[] = [];
  const matchingIds = new Set<string>();
  if (needle === "") return { results: hits, matchingIds };
  for (const chapter of novel.chapters) {
    const { sources, words } = chapterEntry(chapter);
    for (const { text, lowerText, ...source } of sources) {
      if (!lowerText.includes(needle)) continue;
      if (source.hitType === "chapter") matchingIds.add(chapter.id);
      // Hits past the limit only count for matchingIds.
      if (hits.length >= searchResultLimit) continue;
      hits.push({
        id: chapter.id,
        number: chapter.number,
        title: chapter.title,
        updatedAt: chapter.updatedAt,
        snippet: makeSnippet(text, query),
        words,
        ...source,
      });
    }
  }
  return { results: hits, matchingIds };
}
