import { Fragment, memo } from "react";
import type { SearchHit } from "../../store/search/searchHit";
import { formatDate } from "../textHelpers";
import { markedParts } from "./markedParts";

/**
 * One hit: where it was found, the chapter, the passage with the query marked,
 * length and date. The same props render nothing again (a list laid out ahead
 * renders its cards anew once shown).
 */
export const SearchResult = memo(function SearchResult({
  hit,
  query,
  onOpen,
}: {
  hit: SearchHit;
  query: string;
  onOpen: (hit: SearchHit) => void;
}) {
  return (
    <button type="button" className="search-result" onClick={() => onOpen(hit)}>
      <span className="search-result-source">
        第 {hit.number} 章 · {hit.hitLabel || "章节正文"}
      </span>
      <strong>{hit.title}</strong>
      <span className="search-result-snippet">
        {markedParts(hit.snippet, query).map((part, index) =>
          part.marked ? (
            <mark key={index}>{part.text}</mark>
          ) : (
            <Fragment key={index}>{part.text}</Fragment>
          ),
        )}
      </span>
      <span className="muted-line">
        {hit.words !== undefined ? `${hit.words} 字 · ` : ""}
        {formatDate(hit.updatedAt) || hit.updatedAt}
      </span>
    </button>
  );
});
