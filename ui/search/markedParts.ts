// The parts of a snippet with every occurrence of the query marked, matched as
// the search matches: the query trimmed, both in the locale's lower case, and
// each run of white space in the query one space, as the snippet shows it.

import { collapseWhitespace } from "../../store/search/plainText";
import { placeBeforeLowering } from "../../store/search/snippet";

export interface SnippetPart {
  text: string;
  marked: boolean;
}

export function markedParts(snippet: string, query: string): SnippetPart[] {
  const needle = collapseWhitespace(query.toLocaleLowerCase());
  const lower = snippet.toLocaleLowerCase();
  if (needle === "") return [{ text: snippet, marked: false }];
  const parts: SnippetPart[] = [];
  let from = 0;
  for (let at = lower.indexOf(needle); at >= 0; at = lower.indexOf(needle, at + needle.length)) {
    // Lower-casing lengthens a few characters (İ): places in the snippet as written.
    const start = placeBeforeLowering(snippet, lower, at);
    const end = placeBeforeLowering(snippet, lower, at + needle.length);
    // A match inside one character's lower-cased form marks nothing of it.
    if (end <= start) continue;
    if (start > from) parts.push({ text: snippet.slice(from, start), marked: false });
    parts.push({ text: snippet.slice(start, end), marked: true });
    from = end;
  }
  if (from < snippet.length) parts.push({ text: snippet.slice(from), marked: false });
  return parts;
}
