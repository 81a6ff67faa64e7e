// The extension tab's similarity search. Each query reads the start of every
// chapter's text: over a long novel that is seconds of the window's time on a
// busy machine, so a long novel is compared in slices that give the page back.
import { useMemo } from "react";
import {
  isSearchQuery,
  semanticSearchResults,
  semanticSearchSteps,
  type SimilarityHit,
} from "../../engine/similarity";
import type { Chapter } from "../../store/workspace/types";
import { useSlicedRun, valueFor } from "../common/useSlicedRun";

/** Novels of up to this many chapters are compared at once, in the page's task. */
const searchedAtOnce = 40;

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
  const searched = useSlicedRun(atOnce === null ? semanticSearchSteps : null, [
    query,
    chapters,
  ] as const);
  return atOnce ?? valueFor(searched, [query, chapters]) ?? [];
}
