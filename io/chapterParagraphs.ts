// The text paragraphs of a chapter for the exports that write one paragraph
// element per paragraph (DOCX, EPUB, the print page).
import { chapterHtmlToText } from "./exportText";

/**
 * Plain text split at blank lines (CR LF and CR count as line feeds), empty
 * pieces dropped; a single line feed stays inside its paragraph.
 */
export function textParagraphs(text: string): string[] {
  return text
    .replace(/\r\n?/g, "\n")
    .split(/\n{2,}/)
    .filter((piece) => piece.trim().length > 0);
}

export function chapterParagraphs(html: string): string[] {
  return textParagraphs(chapterHtmlToText(html));
}
