// What the search page runs 220 ms after the query or the novel last changed:
// the live search and, in the desktop build, the database search at the same
// time, their hits merged. An answer that a newer query has overtaken is
// dropped.

import { isDesktopShell } from "../../frame/desktop";
import { openDatabase } from "../persistence/connection";
import { databaseUrl } from "../workspace/constants";
import type { Novel } from "../workspace/types";
import { searchNovelInMemory } from "./liveSearch";
import { mergeSearchHits } from "./mergeHits";
import type { DatabaseChapterHit, SearchHit } from "./searchHit";
import { fullTextMinimumLength, searchChaptersSql } from "./sqlSearch";

export const searchDebounceMs = 220;

/** Shown beside live results when the database search failed. */
export const liveFallbackLabel = "实时回退";

export interface ChapterSearchResult {
  query: string;
  hits: SearchHit[];
  /** True when the database search failed and the hits are the live ones alone. */
  liveFallback: boolean;
}

/**
 * Whether a chapter's text holds the query as it is. Only a query without
 * case is looked for so (the database ignores the case of ASCII letters): for
 * any other the answer is that it may.
 */
function chaptersMayHold(novel: Novel, query: string): boolean {
  const q = query.trim();
  if (q.toLowerCase() !== q.toUpperCase()) return true;
  return novel.chapters.some((chapter) =>
    [chapter.title, chapter.outline, chapter.content, chapter.summary].some((text) =>
      text?.includes(q),
    ),
  );
}

const likeSearched = (query: string) => [...query.trim()].length < fullTextMinimumLength;

/** The database search, on its way; a database that fails to open fails it. */
async function sendDatabaseSearch(
  novelId: string,
  query: string,
): Promise<{ hits: Promise<DatabaseChapterHit[]> }> {
  let hits: Promise<DatabaseChapterHit[]>;
  try {
    hits = searchChaptersSql(novelId, query, await openDatabase(databaseUrl));
  } catch (error) {
    hits = Promise.reject(error);
  }
  // Waited for only when the live search finds something.
  hits.catch(() => {});
  return { hits };
}

/**
 * Searches a novel once: live, and in the desktop build the database too,
 * their hits merged. A query shorter than the full-text index can take is
 * answered by the database's slower LIKE search: when a chapter's text holds
 * it, the database is asked before the live search runs and answers
 * meanwhile. When the live search finds nothing, the database is not waited
 * for (nor asked, but for such an early question).
 */
export async function runChapterSearch(novel: Novel, query: string): Promise<ChapterSearchResult> {
  const early =
    isDesktopShell() && likeSearched(query) && chaptersMayHold(novel, query)
      ? await sendDatabaseSearch(novel.id, query)
      : null;
  const live = searchNovelInMemory(novel, query);
  // The merge keeps only database hits of chapters the live search found.
  if (!isDesktopShell() || live.matchingIds.size === 0)
    return { query, hits: live.results, liveFallback: false };
  try {
    const database = early ?? (await sendDatabaseSearch(novel.id, query));
    const databaseHits = await database.hits;
    return { query, hits: mergeSearchHits(databaseHits, live), liveFallback: false };
  } catch {
    return { query, hits: live.results, liveFallback: true };
  }
}

export interface ChapterSearch {
  /** The query or the novel changed: search again once they rest for 220 ms. */
  update(novel: Novel, query: string): void;
  /** Stops a pending search and drops answers still on their way. */
  dispose(): void;
}

export function createChapterSearch(
  onResult: (result: ChapterSearchResult) => void,
): ChapterSearch {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let generation = 0;
  const cancel = () => {
    generation += 1;
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  return {
    update(novel, query) {
      cancel();
      const current = generation;
      timer = setTimeout(() => {
        timer = null;
        void runChapterSearch(novel, query).then((result) => {
          if (current === generation) onResult(result);
        });
      }, searchDebounceMs);
    },
    dispose: cancel,
  };
}
