// The book as the back-end's PDF renderer takes it (export_novel_pdf): the
// chapters in order as plain text, each title on one line, the template's
// values clamped to what its pages hold.
import type { Chapter, Novel } from "../store/workspace/types";
import { finish, mapSteps, type Steps } from "../store/workspace/steps";
import { chapterHtmlToText, titleLine } from "./exportText";
import { chaptersInOrder, templateValues } from "./exportTemplate";

export interface PdfChapter {
  number: number;
  title: string;
  content: string;
}

export interface PdfExportRequest {
  title: string;
  author: string;
  pageSize: "A4" | "A5";
  fontSize: number;
  lineHeight: number;
  paragraphIndent: number;
  chapters: PdfChapter[];
}

export type PdfNovel = Pick<
  Novel,
  "title" | "author" | "exportTemplates" | "activeExportTemplateId"
> & { chapters: ReadonlyArray<Pick<Chapter, "number" | "title" | "content">> };

const MAX_CHAPTER_NUMBER = 4294967295;

function requestNumber(stored: number, position: number): number {
  if (typeof stored === "number" && Number.isFinite(stored) && stored > 0) {
    return Math.round(Math.min(MAX_CHAPTER_NUMBER, Math.max(1, stored)));
  }
  return Math.min(position, MAX_CHAPTER_NUMBER);
}

/** The request, yielding after each chapter (each is parsed as HTML). */
function* pdfExportRequestSteps(novel: PdfNovel): Steps<PdfExportRequest> {
  const values = templateValues(novel);
  const chapters = yield* mapSteps(chaptersInOrder(novel.chapters), (chapter, index) => {
    const number = requestNumber(chapter.number, index + 1);
    return {
      number,
      title: titleLine(chapter.title).trim() || `第${number}章`,
      content: chapterHtmlToText(chapter.content),
    };
  });
  return {
    title: titleLine(novel.title).trim() || "未命名小说",
    author: novel.author.trim(),
    pageSize: values.pageSize,
    fontSize: values.fontSize,
    lineHeight: values.lineHeight,
    paragraphIndent: values.paragraphIndent,
    chapters,
  };
}

/** The book as the back-end's PDF renderer takes it. */
export function buildPdfExportRequest(novel: PdfNovel): PdfExportRequest {
  return finish(pdfExportRequestSteps(novel));
}

/**
 * The JSON text of export_novel_pdf's arguments, `{ request }`, made a
 * chapter at a time: a long book's text is tens of megabytes.
 */
export function* pdfExportArgsSteps(novel: PdfNovel): Steps<string> {
  const { chapters, ...book } = yield* pdfExportRequestSteps(novel);
  const parts = [`{"request":${JSON.stringify(book).slice(0, -1)},"chapters":[`];
  for (let index = 0; index < chapters.length; index += 1) {
    parts.push((index > 0 ? "," : "") + JSON.stringify(chapters[index]));
    yield;
  }
  parts.push("]}}");
  return parts.join("");
}
