// Rich documents (DOCX and EPUB) read into a title, an author and chapters of
// editor HTML. The readers pass every chapter's HTML through the allowlist
// sanitiser; nothing is ever parsed into the live page.
import { readDocx } from "./docxReader";
import { readEpub } from "./epubReader";
import { importHtmlToText } from "./importText";
import { richDocumentMessages } from "./importMessages";
import { defaultReadLimits, ReadBudget, type ReadLimits } from "./readBudget";
import { ZipArchive } from "./zipArchive";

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

/** "第" + a numeral + 章, 节, 回 or 卷 at the start of a text. */
export const chapterPattern = /^第[零〇一二三四五六七八九十百千万两0-9]+[章节回卷]/;

/** The title a heading text gives its chapter: the text without its "第…章" and the space after it. */
export function chapterTitleOf(text: string, position: number): string {
  return text.replace(chapterPattern, "").trim() || `第${position}章`;
}

export function emptyChapter(): RichChapter {
  return { title: richDocumentMessages.defaultChapter, html: "<p></p>" };
}

/** Text without markup, white space runs as one space. */
export function flatText(html: string): string {
  return importHtmlToText(html).replace(/\s+/g, " ").trim();
}

function titleFromFileName(name: string): string {
  return name.replace(/\.(docx|epub)$/i, "");
}

export async function extractRichDocument(
  file: File,
  limits: ReadLimits = defaultReadLimits,
): Promise<RichDocument> {
  const zip = await ZipArchive.open(file);
  const fallbackTitle = titleFromFileName(file.name);
  const budget = new ReadBudget(limits);
  const document = /\.docx$/i.test(file.name)
    ? readDocx(zip, fallbackTitle, budget)
    : readEpub(zip, fallbackTitle, budget);
  return {
    ...document,
    chapters: document.chapters.length > 0 ? document.chapters : [emptyChapter()],
  };
}

/** The whole document as plain text: each chapter's title, a blank line and its text. */
export async function extractRichDocumentText(file: File): Promise<string> {
  const document = await extractRichDocument(file);
  return document.chapters
    .map((chapter) => `${chapter.title}\n\n${flatText(chapter.html)}`)
    .join("\n\n");
}
