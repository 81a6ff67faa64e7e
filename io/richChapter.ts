// What the DOCX and EPUB readers make: a title, an author and chapters of
// editor HTML, and the chapter-title rules they share.
import { importHtmlToText } from "./importText";

export interface RichChapter {
  title: string;
  html: string;
}

export interface RichDocument {
  title: string;
  author: string;
  /** Never empty. */
  chapters: RichChapter[];
}

/**
 * "第" + a numeral + 章, 节, 回 or 卷 at the start of a text; 节 and 回 end
 * there or before white space or a separator, as 第二节课 and 第三回合 begin
 * lines of prose.
 */
export const chapterPattern =
  /^第[零〇一二三四五六七八九十百千万两0-9]+(?:[章卷]|[节回](?=$|[\s：:、.．\-—]))/;

/**
 * A text as the one line a page shows it: each run of ASCII white space
 * (line breaks and indents of the source among them) as one space, trimmed.
 * An ideographic space stays.
 */
export function shownLine(text: string): string {
  return text.replace(/[\t\n\f\r ]+/g, " ").trim();
}

/** The title a heading text gives its chapter: the text without its "第…章" and the space after it. */
export function chapterTitleOf(text: string, position: number): string {
  return shownLine(text).replace(chapterPattern, "").trim() || `第${position}章`;
}

/** Text without markup, white space runs as one space. */
export function flatText(html: string): string {
  return importHtmlToText(html).replace(/\s+/g, " ").trim();
}
