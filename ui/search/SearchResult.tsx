import type { SearchHit } from "../../store/search/searchHit";
import { localeDate } from "../common/chapterChoices";

/** One hit: where it was found, the chapter, the passage, length and date. */
export function SearchResult({
  hit,
  onOpen,
}: {
  hit: SearchHit;
  onOpen: (hit: SearchHit) => void;
}) {
  return (
    <button type="button" className="search-result" onClick={() => onOpen(hit)}>
      <span className="search-result-source">
        第 {hit.number} 章 · {hit.hitLabel || "章节正文"}
      </span>
      <strong>{hit.title}</strong>
      <span className="search-result-snippet">{hit.snippet}</span>
      <span className="muted-line">
        {hit.words !== undefined ? `${hit.words} 字 · ` : ""}
        {localeDate(hit.updatedAt)}
      </span>
    </button>
  );
}
