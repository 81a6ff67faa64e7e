// The passage of a text around the first match of a query.

import { searchPlainText } from "./plainText";
import { sliceText } from "../workspace/textCuts";

const before = 55;
const after = 110;

export function makeSnippet(text: string, query: string): string {
  const plain = searchPlainText(text);
  const needle = query.trim().toLocaleLowerCase();
  const found = needle === "" ? -1 : plain.toLocaleLowerCase().indexOf(needle);
  const start = found < 0 ? 0 : Math.max(0, found - before);
  const end = Math.min(plain.length, found < 0 ? after : found + needle.length + after);
  return (start > 0 ? "…" : "") + sliceText(plain, start, end) + (end < plain.length ? "…" : "");
}
