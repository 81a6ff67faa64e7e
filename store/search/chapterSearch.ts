// What the search page runs 220 ms after the query or the novel last changed
// (the database's part asked for at once, to be ready when the pause ends).
// In the desktop program the database searches the chapters' and versions'
// texts that its tables hold as the document has them; the page searches
// itself only what the database cannot answer for: the chapters edited since
// the mirror's last run (all of them while the page cannot trust the tables),
// and every chapter's annotations and scene cards, which live only in the
// document. An answer that a newer query has overtaken is dropped.

import { isDesktopShell } from "../../frame/desktop";
import { novelChaptersHeld, type NovelChaptersHeld } from "../persistence/mirror";
import type { Novel } from "../workspace/types";
import { chapterHitsInMemory, searchNeedle, searchNovelInMemory } from "./liveSearch";
import { mergeSearchHits, uncutSnippet, type MemoryHits } from "./mergeHits";
import type { SearchHit } from "./searchHit";
import {
  cutTexts,
  searchChaptersSql,
  searchPath,
  type IndexAnswer,
  type IndexHit,
} from "./sqlSearch";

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
  /**
   * True when these hits complete the ones handed over just before for the
   * same search (`SearchOptions.onFirst`): the same hits in the same order,
   * each now with its snippet.
   */
  completes: boolean;
}

export interface SearchOptions {
  /**
   * How many hits a page shows first. The database then cuts the passages of
   * only about that many in its answer, which travels the faster for it, and
   * the others in a second call; meanwhile, when the first `shownFirst` hits
   * have their snippets, `onFirst` is handed the hits, those of the others
   * still empty (`uncutSnippet`).
   */
  shownFirst?: number;
  onFirst?: (result: ChapterSearchResult) => void;
  /**
   * Resolves once the page has painted what `onFirst` handed it: the other
   * passages are merged and handed over only then, so that they hold up none
   * of that frame.
   */
  painted?: () => Promise<void>;
}

/**
 * The database asked about a novel, for the novel, the query and what the
 * tables held when it was asked, with what the page made of its answer so
 * far. A call made while the pause after typing runs is taken by the pause's
 * end while the novel and what the tables hold are the same.
 */
export interface IndexCall {
  novel: Novel;
  needle: string;
  held: NovelChaptersHeld;
  shownFirst: number | null;
  answer: Promise<IndexAnswer>;
  /** What the page finds itself beside the answer, once searched. */
  memory?: MemoryHits;
  /** The answer merged with `memory`, once merged. */
  merged?: { answer: IndexAnswer; hits: SearchHit[] };
}

/**
 * Asks the database about every chapter of `novel` that the tables hold (all
 * of them without naming them, unless some are left to the page).
 */
function askIndex(
  novel: Novel,
  needle: string,
  held: NovelChaptersHeld,
  shownFirst: number | null,
): IndexCall {
  const answer = searchChaptersSql(
    novel.id,
    needle,
    held.everyHeld ? "all" : [...held.held],
    undefined,
    shownFirst,
  );
  answer.catch(() => {});
  return { novel, needle, held, shownFirst, answer };
}

/**
 * What the page finds itself beside the call: the whole of the chapters the
 * tables do not hold, the others' notes.
 */
function memoryOf(call: IndexCall): MemoryHits {
  if (!call.memory) {
    const { novel, needle, held } = call;
    const hits: SearchHit[] = [];
    for (const chapter of novel.chapters) {
      hits.push(...chapterHitsInMemory(chapter, needle, held.unheld.has(chapter.id)));
    }
    call.memory = { searched: held.unheld, hits };
  }
  return call.memory;
}

/** The hits of the call's answer merged with the page's own, merged once. */
function mergedHits(call: IndexCall, answer: IndexAnswer): SearchHit[] {
  if (call.merged?.answer !== answer) {
    const ranked = searchPath(call.needle) === "phrase";
    const hits = mergeSearchHits(call.novel, call.needle, answer, memoryOf(call), ranked);
    call.merged = { answer, hits };
  }
  return call.merged.hits;
}

/** Whether an answer's hits can be shown as a new list: the first `shownFirst` have their passages. */
const firstShowable = (answer: IndexAnswer, hits: SearchHit[], shownFirst: number | null) =>
  [...answer.chapters, ...answer.versions].every((hit) => hit.cut !== null) ||
  hits.slice(0, shownFirst ?? undefined).every((hit) => hit.snippet !== uncutSnippet);

/** The database's answer with the texts of `cut` in place of the same texts not cut. */
function withCuts(answer: IndexAnswer, cut: IndexHit[]): IndexAnswer {
  const byText = new Map(cut.map((hit) => [hit.textId, hit]));
  const complete = (hits: IndexHit[]) => hits.map((hit) => byText.get(hit.textId) ?? hit);
  return { chapters: complete(answer.chapters), versions: complete(answer.versions) };
}

/**
 * Searches a novel once and answers its hits, each with its snippet. Off the
 * desktop program, and when the database search fails, the whole novel is
 * searched in memory.
 */
export async function runChapterSearch(
  novel: Novel,
  query: string,
  { shownFirst, onFirst, painted }: SearchOptions = {},
  early: IndexCall | null = null,
): Promise<ChapterSearchResult> {
  const needle = searchNeedle(query);
  const result = (hits: SearchHit[], completes = false) => ({
    query,
    hits,
    liveFallback: false,
    completes,
  });
  if (needle === "") return result([]);
  if (!isDesktopShell()) return result(searchNovelInMemory(novel, query).results);
  const live = () => ({ ...result(searchNovelInMemory(novel, query).results), liveFallback: true });
  const held = novelChaptersHeld(novel);
  // A call made early stands while the novel and what the tables hold are the
  // same objects (novelChaptersHeld answers the same object only then).
  const call =
    early?.novel === novel &&
    early.needle === needle &&
    early.held === held &&
    early.shownFirst === (shownFirst ?? null)
      ? early
      : askIndex(novel, needle, held, shownFirst ?? null);
  // Searched while the database answers.
  memoryOf(call);
  let answer: IndexAnswer;
  try {
    answer = await call.answer;
  } catch {
    return live();
  }
  const uncut = [...answer.chapters, ...answer.versions].filter((hit) => hit.cut === null);
  const hits = mergedHits(call, answer);
  if (uncut.length === 0) return result(hits);
  // The other passages are on their way while the page shows the first hits.
  const cutting = cutTexts(needle, uncut);
  cutting.catch(() => {});
  const first = onFirst !== undefined && firstShowable(answer, hits, shownFirst ?? null);
  if (first) onFirst(result(hits));
  try {
    const [cut] = await Promise.all([cutting, first ? painted?.() : undefined]);
    return result(mergedHits(call, withCuts(answer, cut)), first);
  } catch {
    return live();
  }
}

export interface ChapterSearch {
  /** The query or the novel changed: search again once they rest for 220 ms. */
  update(novel: Novel, query: string): void;
  /** Stops a pending search and drops answers still on their way. */
  dispose(): void;
}

/** How a page shows a new list of hits (`SearchOptions`). */
export interface SearchPage {
  /** How many hits it shows first, asked at each search. */
  shownFirst: () => number;
  /** Resolves once the page has painted its next frame. */
  painted: () => Promise<void>;
  /**
   * Given the first hits of the answer the pause's end is about to show, as
   * soon as they are known (after the frame of the change that asked for
   * them), the page may lay them out ahead, unseen; the pause's end then
   * hands over the same `hits` array. Null drops them: the query changed.
   */
  prepare?: (result: ChapterSearchResult | null) => void;
}

/**
 * Searches as the query or the novel changes, handing each answer shown to
 * `onResult`; given `page`, a new list's first hits come first and the others'
 * passages follow (`SearchOptions`), else every answer comes whole.
 */
export function createChapterSearch(
  onResult: (result: ChapterSearchResult) => void,
  page?: SearchPage,
): ChapterSearch {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let generation = 0;
  // The database is asked during the pause, so that its answer is ready when
  // the pause ends; one such call at a time, so that fast typing does not
  // queue calls for queries already overtaken.
  let earlyUnderWay = false;
  const askEarly = (novel: Novel, query: string): IndexCall | null => {
    const needle = searchNeedle(query);
    if (earlyUnderWay || needle === "" || !isDesktopShell()) return null;
    const call = askIndex(novel, needle, novelChaptersHeld(novel), page?.shownFirst() ?? null);
    earlyUnderWay = true;
    const settled = () => {
      earlyUnderWay = false;
    };
    call.answer.then(settled, settled);
    return call;
  };
  // Whether the page holds hits laid out ahead (`SearchPage.prepare`).
  let prepared = false;
  const prepare = async (call: IndexCall, query: string, current: number) => {
    if (!page?.prepare) return;
    let answer: IndexAnswer;
    try {
      answer = await call.answer;
      await page.painted();
    } catch {
      return;
    }
    if (current !== generation) return;
    const hits = mergedHits(call, answer);
    if (hits.length === 0 || !firstShowable(answer, hits, call.shownFirst)) return;
    prepared = true;
    page.prepare({ query, hits, liveFallback: false, completes: false });
  };
  const cancel = () => {
    generation += 1;
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (prepared) page?.prepare?.(null);
    prepared = false;
  };
  return {
    update(novel, query) {
      cancel();
      const current = generation;
      const early = askEarly(novel, query);
      if (early) void prepare(early, query, current);
      timer = setTimeout(() => {
        timer = null;
        const started = performance.now();
        const show = (result: ChapterSearchResult) => {
          if (current !== generation) return;
          if (!result.completes) {
            performance.measure(chapterSearchMeasureName, { start: started, detail: { query } });
          }
          onResult(result);
        };
        void runChapterSearch(
          novel,
          query,
          { shownFirst: page?.shownFirst(), onFirst: show, painted: page?.painted },
          early,
        ).then(show);
      }, searchDebounceMs);
    },
    dispose: cancel,
  };
}
