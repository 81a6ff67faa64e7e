// The parts of a snippet with every occurrence of the query marked, matched as
// the search matches: the query trimmed, both in the locale's lower case, and
// each run of white space in the query one space, as the snippet shows it.

import { collapseWhitespace } from "../../store/search/plainText";

export interface SnippetPart {
  text: string;
  marked: boolean;
}

export function markedParts(snippet: string, query: string): SnippetPart[] {
  const needle = collapseWhitespace(query.toLocaleLowerCase());
  const lower = snippet.toLocaleLowerCase();
  // Positions found in the lower-cased text fit the snippet only where lower-casing kept its length.
  if (needle === "" || lower.length !== snippet.length) return [{ text: snippet, marked: false }];
  const parts: SnippetPart[] = [];
  let from = 0;
  for (let at = lower.indexOf(needle); at >= 0; at = lower.indexOf(needle, at + needle.length)) {
    if (at > from) parts.push({ text: snippet.slice(from, at), marked: false });
    parts.push({ text: snippet.slice(at, at + needle.length), marked: true });
    from = at + needle.length;
  }
  if (from < snippet.length) parts.push({ text: snippet.slice(from), marked: false });
  return parts;
}
