// The extension tab's similarity search. Each query reads the start of every
// chapter's text: over a long novel that is seconds of the window's time on a
// busy machine, so a long novel is compared in slices that give the page back.
import { useEffect, useMemo, useState } from "react";
import {
  isSearchQuery,
  semanticSearchResults,
  semanticSearchSteps,
  type SimilarityHit,
} from "../../engine/similarity";
import { runInSlices } from "../../store/persistence/slices";
import type { Chapter } from "../../store/workspace/types";

/** Novels of up to this many chapters are compared at once, in the page's task. */
const searchedAtOnce = 40;

interface Searched {
  query: string;
  chapters: readonly Chapter[];
  hits: SimilarityHit[];
}

/**
 * The hits of the query among the chapters; none while a long novel is
 * compared, never those of another query or of older chapter records.
 */
export function useSimilaritySearch(query: string, chapters: readonly Chapter[]): SimilarityHit[] {
  const atOnce = useMemo(
    () =>
      !isSearchQuery(query) || chapters.length <= searchedAtOnce
        ? semanticSearchResults(query, chapters)
        : null,
    [query, chapters],
  );
  const [searched, setSearched] = useState<Searched | null>(null);
  useEffect(() => {
    if (atOnce !== null) return;
    let current = true;
    void runInSlices(semanticSearchSteps(query, chapters)).then(({ value }) => {
      if (current) setSearched({ query, chapters, hits: value });
    });
    return () => {
      current = false;
    };
  }, [atOnce, query, chapters]);
  if (atOnce !== null) return atOnce;
  return searched?.query === query && searched.chapters === chapters ? searched.hits : [];
}
