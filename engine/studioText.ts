// Text helpers of the studio's local analyses and exports: chapter HTML to
// plain lines and back, and the length the studio counts.
import { anyTag, decodeTextEntities } from "../store/htmlTags";

/**
 * Plain text with line breaks: every `<br>` and `</p>` becomes a line feed,
 * other tags are removed, and the entities the editor and a text import
 * write into text are decoded (`decodeTextEntities`: a typed "&lt;" stays as
 * typed). The lines are what the author reads: what the
 * checks look at, what read-aloud speaks and what the revision loop shows the
 * model, whose copy `linesToParagraphHtml` escapes again.
 */
export function htmlToLines(html: string): string {
  return decodeTextEntities(
    html
      .replace(/<br\s*\/?\s*>/gi, "\n")
      .replace(/<\/p>/gi, "\n")
      .replace(anyTag, ""),
  );
}

const escapeHtml = (text: string) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** Chapter HTML of plain text: one paragraph per non-empty line. */
export function linesToParagraphHtml(text: string): string {
  return text
    .replace(/\r/g, "")
    .split(/\n+/)
    .map((line) => line.trim())
    .filter((line) => line !== "")
    .map((line) => `<p>${escapeHtml(line)}</p>`)
    .join("");
}

function occurrences(text: string, piece: string): number {
  let count = 0;
  for (let at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + piece.length))
    count += 1;
  return count;
}

/**
 * The studio's length of chapter HTML: `htmlToLines` without any whitespace.
 * Counted without building the lines: after the tags are gone, each "&nbsp;"
 * is one space (not counted) and each "&lt;", "&gt;" and "&amp;" one
 * character. The dashboard counts every chapter of the book on each change,
 * so this stays cheap.
 */
export function studioTextLength(html: string): number {
  const text = html.replace(anyTag, "");
  const whitespace = text.length - text.replace(/\s+/g, "").length;
  return (
    text.length -
    whitespace -
    6 * occurrences(text, "&nbsp;") -
    3 * (occurrences(text, "&lt;") + occurrences(text, "&gt;")) -
    4 * occurrences(text, "&amp;")
  );
}

/**
 * A copy of a short piece of a long text. A plain slice may keep the whole
 * text alive as long as the piece lives: findings over a whole book would
 * hold every chapter's text in memory.
 */
export function detachedText(piece: string): string {
  return piece.split("").join("");
}
