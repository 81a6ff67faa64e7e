// The hits the search page shows, from the database's answer and the page's
// own hits of what the database did not answer for. The chapters' own hits
// come first, in the database's order (its rank from three characters, else
// chapter order); then, while there are fewer than 100, the other hits among
// the first 100 of the novel in its order (chapter by chapter: the chapter,
// its versions, annotations and scene cards in list order).

import type { Chapter, Novel } from "../workspace/types";
import { chapterHit, chapterSourceFields, versionSourceFields } from "./liveSearch";
import { searchResultLimit, type SearchHit } from "./searchHit";
import { snippetOf } from "./snippet";
import type { IndexAnswer, IndexHit } from "./sqlSearch";

/** The snippet of a hit whose passage the database has not cut yet (`cutTexts`). */
export const uncutSnippet = "";

/**
 * The snippet of a hit from the passage the database cut around it: an end
 * where the text went on is marked "…" like any cut.
 */
export function snippetOfCut(hit: IndexHit, needle: string): string {
  if (hit.cut === null) return uncutSnippet;
  let snippet = snippetOf(hit.cut, needle);
  if (hit.cutBefore && !snippet.startsWith("…")) snippet = `…${snippet}`;
  if (hit.cutAfter && !snippet.endsWith("…")) snippet = `${snippet}…`;
  return snippet;
}

export interface MemoryHits {
  /** The chapters searched in memory whole, by id. */
  searched: ReadonlySet<string>;
  /** Their hits, and the annotation and scene card hits of every chapter, in the novel's order. */
  hits: SearchHit[];
}

const groups: Record<NonNullable<SearchHit["hitType"]>, number> = {
  chapter: 0,
  version: 1,
  annotation: 2,
  scene: 3,
};

interface ChapterPlaces {
  position: Map<string, number>;
  byId: Map<string, Chapter>;
}

/** Each chapter's place in the novel, and the chapter by id: made once per list of chapters. */
const places = new WeakMap<readonly Chapter[], ChapterPlaces>();

function chapterPlaces(chapters: readonly Chapter[]): ChapterPlaces {
  let known = places.get(chapters);
  if (!known) {
    known = { position: new Map(), byId: new Map() };
    for (const [index, chapter] of chapters.entries()) {
      known.position.set(chapter.id, index);
      known.byId.set(chapter.id, chapter);
    }
    places.set(chapters, known);
  }
  return known;
}

export function mergeSearchHits(
  novel: Novel,
  needle: string,
  answer: IndexAnswer,
  memory: MemoryHits,
  rankedByIndex: boolean,
): SearchHit[] {
  const { position, byId } = chapterPlaces(novel.chapters);
  const versionIndex = (chapter: Chapter, id: string | undefined) =>
    chapter.versions.findIndex((version) => version.id === id);
  // The novel's order: chapter, then its own text, versions in list order,
  // annotations, scene cards. The sort is stable: memory hits arrive in order.
  const order = (hit: SearchHit): number[] => {
    const chapter = byId.get(hit.id);
    const group = groups[hit.hitType ?? "chapter"];
    return [
      position.get(hit.id) ?? 0,
      group,
      group === 1 && chapter ? versionIndex(chapter, hit.hitId) : 0,
    ];
  };
  const inOrder = (hits: SearchHit[]) =>
    hits
      .map((hit) => ({ hit, key: order(hit) }))
      .sort((a, b) => a.key[0] - b.key[0] || a.key[1] - b.key[1] || a.key[2] - b.key[2])
      .map(({ hit }) => hit);

  // Chapters searched in memory are answered from there alone.
  const answered = (hit: IndexHit) => {
    const chapter = byId.get(hit.chapterId);
    return chapter && !memory.searched.has(chapter.id) ? chapter : null;
  };
  const indexChapters: SearchHit[] = [];
  for (const hit of answer.chapters) {
    const chapter = answered(hit);
    if (chapter) {
      indexChapters.push(
        chapterHit(chapter, chapterSourceFields(chapter), snippetOfCut(hit, needle), hit.words),
      );
    }
  }
  const memoryChapters = memory.hits.filter((hit) => hit.hitType === "chapter");
  // Below three characters the database ranks by chapter order, which the
  // chapters searched in memory join; the index's rank they cannot join, so
  // they follow its hits in the novel's order.
  const chapters = rankedByIndex
    ? [...indexChapters, ...memoryChapters]
    : inOrder([...indexChapters, ...memoryChapters]);
  if (chapters.length >= searchResultLimit) return chapters.slice(0, searchResultLimit);

  const all = [...chapters, ...memory.hits.filter((hit) => hit.hitType !== "chapter")];
  for (const hit of answer.versions) {
    const chapter = answered(hit);
    const index = chapter ? versionIndex(chapter, hit.versionId ?? undefined) : -1;
    if (chapter && index >= 0) {
      const version = chapter.versions[index];
      // The chapter's length as its own row says: the tables hold its text as it is.
      all.push(
        chapterHit(
          chapter,
          versionSourceFields(chapter, version),
          snippetOfCut(hit, needle),
          hit.words,
        ),
      );
    }
  }
  const first = inOrder(all).slice(0, searchResultLimit);
  return [...chapters, ...first.filter((hit) => hit.hitType !== "chapter")].slice(
    0,
    searchResultLimit,
  );
}
