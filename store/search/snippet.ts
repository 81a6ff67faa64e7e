// The passage of a text around the first match of a query.

import { collapseWhitespace, searchPlainText } from "./plainText";
import { sliceText } from "../workspace/textCuts";

const before = 55;
const after = 110;

/** The passage of chapter HTML (or Markdown-ish text) around the first match of `query`. */
export function makeSnippet(text: string, query: string): string {
  return snippetOf(searchPlainText(text), query.trim().toLocaleLowerCase());
}

/**
 * The passage of a search text (searchTexts.ts), or a piece the database cut
 * from one, around the first match of `query` (the query as the search
 * matches it: trimmed and lower-cased). The text is what the search matched,
 * plain already: a "<" or "&lt;" in it is the author's own, and is shown as
 * it was found. The passage shows every run of white space as one space, and
 * the query is looked for so.
 */
export function snippetOf(text: string, query: string): string {
  const plain = collapseWhitespace(text);
  const needle = collapseWhitespace(query);
  const lowered = plain.toLocaleLowerCase();
  const foundLowered = needle === "" ? -1 : lowered.indexOf(needle);
  const found = foundLowered < 0 ? -1 : placeBeforeLowering(plain, lowered, foundLowered);
  const matchEnd =
    found < 0 ? 0 : placeBeforeLowering(plain, lowered, foundLowered + needle.length);
  const start = found < 0 ? 0 : Math.max(0, found - before);
  const end = Math.min(plain.length, found < 0 ? after : matchEnd + after);
  return (start > 0 ? "…" : "") + sliceText(plain, start, end) + (end < plain.length ? "…" : "");
}

/**
 * The place in `text` of the place `index` in its lower-cased form `lowered`.
 * Lower-casing lengthens a few characters (İ becomes i and a combining dot),
 * and every one of them before a match would move its passage.
 */
export function placeBeforeLowering(text: string, lowered: string, index: number): number {
  if (lowered.length === text.length) return index;
  let loweredAt = 0;
  let at = 0;
  for (const char of text) {
    if (loweredAt >= index) break;
    loweredAt += char.toLocaleLowerCase().length;
    at += char.length;
  }
  return at;
}
