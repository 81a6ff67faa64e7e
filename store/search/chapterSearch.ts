// What the search page runs 220 ms after the query or the novel last changed.
// In the desktop program the database searches the chapters' and versions'
// texts that its tables hold as the document has them; the page searches
// itself only what the database cannot answer for: the chapters edited since
// the mirror's last run (all of them while the page cannot trust the tables),
// and every chapter's annotations and scene cards, which live only in the
// document. An answer that a newer query has overtaken is dropped.

import { isDesktopShell } from "../../frame/desktop";
import { novelChaptersHeld } from "../persistence/mirror";
import type { Novel } from "../workspace/types";
import { chapterHitsInMemory, searchNeedle, searchNovelInMemory } from "./liveSearch";
import { mergeSearchHits, type MemoryHits } from "./mergeHits";
import type { SearchHit } from "./searchHit";
import { searchChaptersSql, searchPath } from "./sqlSearch";

export const searchDebounceMs = 220;

/**
 * The User Timing entry of each search whose answer is shown, for profiling:
 * from the end of the pause after typing to the answer handed to the page.
 */
export const chapterSearchMeasureName = "chapter search";

export interface ChapterSearchResult {
  query: string;
  hits: SearchHit[];
  /** True when the database search failed and the hits are the live ones alone. */
  liveFallback: boolean;
}

/** What the page finds itself: the whole of the chapters in `searched`, the rest's notes. */
function searchInMemory(novel: Novel, needle: string, searched: ReadonlySet<string>): MemoryHits {
  const hits: SearchHit[] = [];
  for (const chapter of novel.chapters) {
    hits.push(...chapterHitsInMemory(chapter, needle, searched.has(chapter.id)));
  }
  return { searched, hits };
}

/**
 * Searches a novel once. Off the desktop program, and when the database
 * search fails, the whole novel is searched in memory.
 */
export async function runChapterSearch(novel: Novel, query: string): Promise<ChapterSearchResult> {
  const needle = searchNeedle(query);
  if (needle === "") return { query, hits: [], liveFallback: false };
  if (!isDesktopShell()) {
    return { query, hits: searchNovelInMemory(novel, query).results, liveFallback: false };
  }
  const { held, unheld, everyHeld } = novelChaptersHeld(novel);
  // On its way while the page searches the rest. Every chapter of the novel
  // that the tables hold is asked about without naming them all, unless some
  // are to be left to the page.
  const asked = searchChaptersSql(novel.id, needle, everyHeld ? "all" : [...held]);
  asked.catch(() => {});
  const memory = searchInMemory(novel, needle, unheld);
  try {
    const answer = await asked;
    const ranked = searchPath(needle) === "phrase";
    return {
      query,
      hits: mergeSearchHits(novel, needle, answer, memory, ranked),
      liveFallback: false,
    };
  } catch {
    return { query, hits: searchNovelInMemory(novel, query).results, liveFallback: true };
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
        const started = performance.now();
        void runChapterSearch(novel, query).then((result) => {
          if (current !== generation) return;
          performance.measure(chapterSearchMeasureName, { start: started, detail: { query } });
          onResult(result);
        });
      }, searchDebounceMs);
    },
    dispose: cancel,
  };
}
