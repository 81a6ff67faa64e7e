// Plain text of chapter HTML for matching and snippets.
import { anyTag } from "../htmlTags";

const blockTag = /<\/?(?:p|div|li|h[1-6])(?:\s[^<>]*)?>|<br\s*\/?>/gi;
const headingMarks = /(^|\s)#{1,6}\s*/g;
const emphasisMarks = /\*\*|__|~~/g;

/** A text with every run of whitespace made one space, trimmed. */
export function collapseWhitespace(text: string): string {
  return text.replace(/\s+/g, " ").trim();
}

/** The text of chapter HTML (or Markdown-ish text) as the search reads it. */
export function searchPlainText(html: string): string {
  const plain = html
    .replace(blockTag, " ")
    .replace(anyTag, "")
    .replace(/&nbsp;/gi, " ")
    .replace(/&amp;/gi, "&")
    .replace(/&lt;/gi, "<")
    .replace(/&gt;/gi, ">")
    .replace(headingMarks, " ")
    .replace(emphasisMarks, "");
  return collapseWhitespace(plain);
}
