// The extension tab's similarity search. Each query reads the start of every
// chapter's text: over a long novel that is seconds of the window's time on a
// busy machine, so a long novel is compared in slices that give the page back.
import { isSearchQuery, semanticSearchSteps, type SimilarityHit } from "../../engine/similarity";
import type { Chapter } from "../../store/workspace/types";
import { useStepsValue } from "../common/useSlicedRun";

/** Novels of up to this many chapters are compared at once, in the page's task. */
const searchedAtOnce = 40;

/** Whether the search is worked out at once: no query to search by, or a short novel. */
const quickSearch = (query: string, chapters: readonly Chapter[]) =>
  !isSearchQuery(query) || chapters.length <= searchedAtOnce;

/**
 * The hits of the query among the chapters; none while a long novel is
 * compared, never those of another query or of older chapter records.
 */
export function useSimilaritySearch(query: string, chapters: readonly Chapter[]): SimilarityHit[] {
  return useStepsValue(semanticSearchSteps, quickSearch, [query, chapters] as const) ?? [];
}
