// What the search page runs 220 ms after the query or the novel last changed:
// the live search, then in the desktop build the database search merged with
// it. An answer that a newer query has overtaken is dropped.

import { isDesktopShell } from "../../frame/desktop";
import type { Novel } from "../workspace/types";
import { searchNovelInMemory } from "./liveSearch";
import { mergeSearchHits } from "./mergeHits";
import type { SearchHit } from "./searchHit";
import { searchChaptersSql } from "./sqlSearch";

export const searchDebounceMs = 220;

/** Shown beside live results when the database search failed. */
export const liveFallbackLabel = "实时回退";

export interface ChapterSearchResult {
  query: string;
  hits: SearchHit[];
  /** True when the database search failed and the hits are the live ones alone. */
  liveFallback: boolean;
}

/** Searches a novel once: live, then merged with the database in the desktop build. */
export async function runChapterSearch(novel: Novel, query: string): Promise<ChapterSearchResult> {
  const live = searchNovelInMemory(novel, query);
  // The merge keeps only database hits of chapters the live search found: with
  // none, the database would scan every chapter for nothing.
  if (!isDesktopShell() || live.matchingIds.size === 0)
    return { query, hits: live.results, liveFallback: false };
  try {
    const databaseHits = await searchChaptersSql(novel.id, query);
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
