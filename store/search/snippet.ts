// The passage of a text around the first match of a query.

import { searchPlainText } from "./plainText";
import { sliceText } from "../workspace/textCuts";

const before = 55;
const after = 110;

export function makeSnippet(text: string, query: string): string {
  return snippetOf(text, query.trim().toLocaleLowerCase());
}

/** `makeSnippet` for the query as the search matches it (trimmed and lower-cased). */
export function snippetOf(text: string, needle: string): string {
  const plain = searchPlainText(text);
  const found = needle === "" ? -1 : plain.toLocaleLowerCase().indexOf(needle);
  const start = found < 0 ? 0 : Math.max(0, found - before);
  const end = Math.min(plain.length, found < 0 ? after : found + needle.length + after);
  return (start > 0 ? "…" : "") + sliceText(plain, start, end) + (end < plain.length ? "…" : "");
}
