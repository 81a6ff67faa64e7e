// The book as the back-end's PDF renderer takes it (export_novel_pdf): the
// chapters in order as plain text, the template's values clamped to what its
// pages hold.
import type { Chapter, Novel } from "../store/workspace/types";
import { chapterHtmlToText } from "./exportText";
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

/** The book as the back-end's PDF renderer takes it. */
export function buildPdfExportRequest(novel: PdfNovel): PdfExportRequest {
  const values = templateValues(novel);
  return {
    title: novel.title.trim() || "未命名小说",
    author: novel.author.trim(),
    pageSize: values.pageSize,
    fontSize: values.fontSize,
    lineHeight: values.lineHeight,
    paragraphIndent: values.paragraphIndent,
    chapters: chaptersInOrder(novel.chapters).map((chapter, index) => {
      const number = requestNumber(chapter.number, index + 1);
      return {
        number,
        title: chapter.title.trim() || `第${number}章`,
        content: chapterHtmlToText(chapter.content),
      };
    }),
  };
}
