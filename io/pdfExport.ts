// PDF output of a whole novel. In the desktop program the back-end typesets
// the book (export_novel_pdf) into the export folder; in a plain browser the
// book is printed from a hidden frame, where the print dialog saves a PDF.
import { isDesktopShell } from "../frame/desktop";
import { invoke } from "../frame/ipc";
import type { Chapter, Novel } from "../store/workspace/types";
import { textParagraphs } from "./chapterParagraphs";
import { chapterHtmlToText } from "./exportText";
import { chaptersInOrder, templateValues } from "./exportTemplate";
import { pdfSavedMessage } from "./exportMessages";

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

/** The back-end's answer: where the file went, and which characters show as boxes. */
interface PdfExportAnswer {
  path: string;
  missingCharacters: string | null;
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

/**
 * Exports the novel as PDF: through the back-end in the desktop program
 * (alerting where the file went, and which characters no installed font has,
 * and answering its path), by printing in a
 * browser (answering null). A back-end error rejects with its text.
 */
export async function exportPdfDirect(novel: PdfNovel): Promise<string | null> {
  if (!isDesktopShell()) {
    printNovelPdfSafely(novel);
    return null;
  }
  const { path, missingCharacters } = await invoke<PdfExportAnswer>("export_novel_pdf", {
    request: buildPdfExportRequest(novel),
  });
  window.alert(pdfSavedMessage(path, missingCharacters));
  return path;
}

function escapeHtml(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

/** A font family safe inside a CSS string: letters, digits, spaces, "_" and "-" only. */
export function printFontFamily(family: string): string {
  const cleaned = family
    .trim()
    .normalize("NFKC")
    .replace(/[^\p{L}\p{N}\s_-]/gu, " ")
    .replace(/\s+/g, " ")
    .trim();
  return cleaned || "Noto Serif SC";
}

function paragraphsHtml(text: string): string {
  return textParagraphs(text)
    .map((piece) => {
      return `<p>${escapeHtml(piece).replace(/\n/g, "<br>")}</p>`;
    })
    .join("");
}

/** The print page of the novel: a title page, then every chapter from a new page. */
export function buildPdfPrintHtml(novel: PdfNovel): string {
  const request = buildPdfExportRequest(novel);
  const family = JSON.stringify(printFontFamily(templateValues(novel).fontFamily));
  const sections = request.chapters
    .map(
      (chapter) =>
        `<section><h2>第${chapter.number}章 ${escapeHtml(chapter.title)}</h2>${paragraphsHtml(chapter.content)}</section>`,
    )
    .join("");
  const title = escapeHtml(request.title);
  return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>${title}</title><style>
@page{size:${request.pageSize};margin:22mm 19mm 20mm}
body{font-family:${family},"Microsoft YaHei",serif;color:#222;line-height:${request.lineHeight};font-size:${request.fontSize}pt}
header{text-align:center;page-break-after:always;padding-top:28vh}
h1{font-size:28pt}
header p{color:#666}
section{page-break-before:always}
h2{text-align:center;font-size:18pt;margin:0 0 2em}
section p{text-indent:${request.paragraphIndent}em;margin:.6em 0;orphans:2;widows:2}
</style></head><body><header><h1>${title}</h1><p>作者：${escapeHtml(request.author || "未署名")}</p></header>${sections}</body></html>`;
}

const PRINT_DELAY_MS = 120;
const FRAME_LIFETIME_MS = 1500;

function printThroughHiddenFrame(html: string): void {
  const frame = document.createElement("iframe");
  frame.style.cssText = "position:fixed;width:1px;height:1px;opacity:0;pointer-events:none";
  frame.onload = () => {
    window.setTimeout(() => {
      frame.contentWindow?.focus();
      frame.contentWindow?.print();
      window.setTimeout(() => frame.remove(), FRAME_LIFETIME_MS);
    }, PRINT_DELAY_MS);
  };
  frame.srcdoc = html;
  document.body.appendChild(frame);
}

/** Prints the novel's print page through a hidden frame (the browser's way to a PDF). */
export function printNovelPdfSafely(novel: PdfNovel): void {
  printThroughHiddenFrame(buildPdfPrintHtml(novel));
}
