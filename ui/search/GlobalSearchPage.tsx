// The search page: the whole novel searched 220 ms after the author stops
// typing, live in memory and through the database's full-text index.
import { startTransition, useCallback, useEffect, useMemo, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { Search, X } from "lucide-react";
import { createChapterSearch } from "../../store/search/chapterSearch";
import type { SearchHit } from "../../store/search/searchHit";
import type { Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { WindowedList } from "../common/WindowedList";
import { afterNextPaint } from "../common/afterNextPaint";
import { SearchResult } from "./SearchResult";
import { searchTexts } from "./texts";
import "../common/storyPages.css";
import "./search.css";

export interface GlobalSearchPageProps {
  novel: Novel;
  onOpen: (hit: SearchHit) => void;
}

/** The lowest a hit's card can be, with a snippet of one line, in pixels. */
const lowestCard = 100;

/**
 * The hits a new list shows before it is scrolled, at most: the view and the
 * screen below it, which the list renders once its first frame is out.
 */
const hitsShownFirst = (viewHeight: number) => Math.ceil((2 * viewHeight) / lowestCard);

/** What the list of results shown and the one laid out ahead share. */
const listProps = {
  className: "search-results",
  itemKey: (hit: SearchHit) => hit.searchKey,
  estimatedHeight: 150,
  gap: 10,
  arrowKeys: true,
  firstFrameInView: true,
};

/** The first hits of the answer about to be shown, laid out ahead in a list of their own. */
interface StagedList {
  key: number;
  hits: SearchHit[];
  query: string;
}

export function GlobalSearchPage({ novel, onOpen }: GlobalSearchPageProps) {
  const [query, setQuery] = useState("");
  const [results, setResults] = useState<SearchHit[]>([]);
  // Names the list of results shown: a new list paints the hits that fit in
  // one view at once, measuring them after that frame. The list shown is kept
  // when the author has scrolled it up past its first hits.
  const [listKey, setListKey] = useState(0);
  const lists = useRef(0);
  // The answer the pause's end is about to show, laid out ahead and unseen
  // while the pause runs: its list then only has to be shown.
  const [staged, setStaged] = useState<StagedList | null>(null);
  const stagedRef = useRef<StagedList | null>(null);
  const pageRef = useRef<HTMLDivElement | null>(null);
  // The query the shown results were found for: its matches are marked.
  const [resultQuery, setResultQuery] = useState("");
  const [searching, setSearching] = useState(false);
  const [liveFallback, setLiveFallback] = useState(false);
  const search = useMemo(
    () =>
      createChapterSearch(
        (result) => {
          const show = () => {
            // Snippets completing the hits shown change no place in the list.
            if (!result.completes) {
              const ready = stagedRef.current;
              stagedRef.current = null;
              setStaged(null);
              const shown = pageRef.current?.querySelector(".search-results:not([data-staged])");
              if (!shown || shown.getBoundingClientRect().top >= 0) {
                // The list laid out ahead for these very hits is the one shown.
                setListKey(ready?.hits === result.hits ? ready.key : (lists.current += 1));
              }
            }
            setResults(result.hits);
            setResultQuery(result.query);
            setLiveFallback(result.liveFallback);
            setSearching(false);
          };
          // A new answer is on the page before its task ends, for the next
          // frame to paint; passages completing it take their turn after input.
          if (result.completes) startTransition(show);
          else flushSync(show);
        },
        {
          shownFirst: () => hitsShownFirst(window.innerHeight),
          painted: () => new Promise((resolve) => afterNextPaint(resolve)),
          prepare: (result) => {
            const next = result && {
              key: (lists.current += 1),
              hits: result.hits,
              query: result.query,
            };
            stagedRef.current = next;
            startTransition(() => setStaged(next));
          },
        },
      ),
    [],
  );
  useEffect(() => () => search.dispose(), [search]);

  const blank = query.trim() === "";
  useEffect(() => {
    if (blank) {
      search.dispose();
      setResults([]);
      setSearching(false);
      setLiveFallback(false);
      return;
    }
    setSearching(true);
    setLiveFallback(false);
    search.update(novel, query);
  }, [search, novel, query, blank]);

  const renderHit = useCallback(
    (hit: SearchHit) => <SearchResult hit={hit} query={resultQuery} onOpen={onOpen} />,
    [resultQuery, onOpen],
  );
  const stagedQuery = staged?.query;
  const renderStaged = useCallback(
    (hit: SearchHit) => <SearchResult hit={hit} query={stagedQuery ?? ""} onOpen={onOpen} />,
    [stagedQuery, onOpen],
  );

  const status = searching
    ? searchTexts.searching
    : searchTexts.resultCount(results.length) + (liveFallback ? searchTexts.liveFallback : "");

  return (
    <PageFrame
      eyebrow="SQLite FTS5 + 实时对象定位"
      title="全文搜索"
      action={
        <p className="search-status" role="status">
          {status}
        </p>
      }
    >
      <div className="search-page" ref={pageRef}>
        <label className="search-controls">
          <Search size={18} />
          <input
            autoFocus
            value={query}
            placeholder={searchTexts.placeholder}
            aria-label="搜索"
            onChange={(event) => setQuery(event.target.value)}
          />
          {query !== "" && (
            <button
              type="button"
              className="search-clear"
              aria-label="清除搜索"
              onClick={() => setQuery("")}
            >
              <X size={16} />
            </button>
          )}
        </label>
        {blank ? (
          <EmptyState title={searchTexts.hintTitle} text={searchTexts.hintText} />
        ) : results.length === 0 ? (
          !searching && (
            <EmptyState title={searchTexts.noResultsTitle} text={searchTexts.noResultsText} />
          )
        ) : (
          <WindowedList key={listKey} {...listProps} items={results} renderItem={renderHit} />
        )}
        {staged && (
          <WindowedList
            key={staged.key}
            {...listProps}
            items={staged.hits}
            renderItem={renderStaged}
            staged
          />
        )}
      </div>
    </PageFrame>
  );
}
