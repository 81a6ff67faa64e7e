// The print pages of a novel and their printing: the page is loaded into a
// hidden frame and the frame's print dialog opened, from which the author
// prints or saves a PDF (on Linux WebKit shows GTK's print dialog). Every text
// of the novel is escaped into the page, the font family is cleaned to what a
// CSS string holds and the numbers of the template are numbers: nothing the
// author typed is read as markup or style. The frame is sandboxed without
// scripts, so the page it shows can run none.
import { textParagraphs } from "./chapterParagraphs";
import { stripChapterTags } from "./exportText";
import {
  activeExportTemplate,
  chaptersInOrder,
  isUsableIndent,
  isUsableSize,
  templateValues,
} from "./exportTemplate";
import { buildPdfExportRequest, type PdfNovel } from "./pdfRequest";

function escapeText(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

/** Text escaped for the page, the apostrophe too. */
function escapeHtml(text: string): string {
  return escapeText(text).replace(/'/g, "&#39;");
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

/** Paragraph elements of text split at blank lines; a line feed inside one is a line break. */
function paragraphsHtml(text: string, escape: (text: string) => string): string {
  return textParagraphs(text)
    .map((piece) => `<p>${escape(piece).replace(/\n/g, "<br>")}</p>`)
    .join("");
}

interface PrintLayout {
  pageSize: "A4" | "A5";
  /** A CSS string literal. */
  family: string;
  lineHeight: number;
  fontSize: number;
  paragraphIndent: number;
}

/** The page: a title page, then every chapter from a new page. */
function printPage(title: string, author: string, layout: PrintLayout, sections: string): string {
  return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>${title}</title><style>
@page{size:${layout.pageSize};margin:22mm 19mm 20mm}
body{font-family:${layout.family},"Microsoft YaHei",serif;color:#222;line-height:${layout.lineHeight};font-size:${layout.fontSize}pt}
header{text-align:center;page-break-after:always;padding-top:28vh}
h1{font-size:28pt}
header p{color:#666}
section{page-break-before:always}
h2{text-align:center;font-size:18pt;margin:0 0 2em}
section p{text-indent:${layout.paragraphIndent}em;margin:.6em 0;orphans:2;widows:2}
</style></head><body><header><h1>${title}</h1><p>作者：${author}</p></header>${sections}</body></html>`;
}

/** The print page of the novel, from its PDF request (clamped values, plain text). */
export function buildPdfPrintHtml(novel: PdfNovel): string {
  const request = buildPdfExportRequest(novel);
  const sections = request.chapters
    .map(
      (chapter) =>
        `<section><h2>第${chapter.number}章 ${escapeHtml(chapter.title)}</h2>${paragraphsHtml(chapter.content, escapeHtml)}</section>`,
    )
    .join("");
  const layout: PrintLayout = {
    pageSize: request.pageSize,
    family: JSON.stringify(printFontFamily(templateValues(novel).fontFamily)),
    lineHeight: request.lineHeight,
    fontSize: request.fontSize,
    paragraphIndent: request.paragraphIndent,
  };
  const title = escapeHtml(request.title);
  return printPage(title, escapeHtml(request.author || "未署名"), layout, sections);
}

/**
 * The older print page of `printNovel`: the title as stored, the template's
 * values as stored (not clamped; a value that is no usable number takes the
 * default: 12 pt, line height 1.9, indent 2 em), chapters by number with their
 * stored numbers, paragraphs from the chapter's tags stripped.
 */
export function buildNovelPrintHtml(novel: PdfNovel): string {
  const template = activeExportTemplate(novel);
  const family = typeof template?.fontFamily === "string" ? template.fontFamily : "";
  const layout: PrintLayout = {
    pageSize: template?.pageSize === "A5" ? "A5" : "A4",
    family: JSON.stringify(printFontFamily(family)),
    lineHeight: isUsableSize(template?.lineHeight) ? template.lineHeight : 1.9,
    fontSize: isUsableSize(template?.fontSize) ? template.fontSize : 12,
    paragraphIndent: isUsableIndent(template?.paragraphIndent) ? template.paragraphIndent : 2,
  };
  const sections = chaptersInOrder(novel.chapters)
    .map(
      (chapter) =>
        `<section><h2>第${escapeHtml(String(chapter.number))}章 ${escapeHtml(chapter.title)}</h2>${paragraphsHtml(stripChapterTags(chapter.content), escapeText)}</section>`,
    )
    .join("");
  const author = escapeHtml(novel.author.trim() || "未署名");
  return printPage(escapeHtml(novel.title), author, layout, sections);
}

const PRINT_DELAY_MS = 120;
const FRAME_LIFETIME_MS = 1500;

/**
 * Loads `html` into a hidden frame and opens the frame's print dialog 120 ms
 * after it has loaded; the frame goes 1,500 ms after the dialog was opened
 * (the dialog holds the page while it is open). `appendFirst` puts the frame
 * into the page before its document is set. The frame may show the document
 * and let it print, nothing else: no script, form, popup or navigation.
 */
function printThroughHiddenFrame(html: string, { appendFirst }: { appendFirst: boolean }): void {
  const frame = document.createElement("iframe");
  frame.style.cssText = "position:fixed;width:1px;height:1px;opacity:0;pointer-events:none";
  frame.setAttribute("sandbox", "allow-same-origin allow-modals");
  frame.setAttribute("aria-hidden", "true");
  const load = () => {
    // A frame first shows an empty document; only the page is printed.
    if (frame.contentDocument?.URL !== "about:srcdoc") return;
    frame.removeEventListener("load", load);
    window.setTimeout(() => {
      frame.contentWindow?.focus();
      frame.contentWindow?.print();
      window.setTimeout(() => frame.remove(), FRAME_LIFETIME_MS);
    }, PRINT_DELAY_MS);
  };
  if (appendFirst) document.body.appendChild(frame);
  frame.addEventListener("load", load);
  frame.srcdoc = html;
  if (!appendFirst) document.body.appendChild(frame);
}

/** Prints the novel's print page through a hidden frame (the browser's way to a PDF). */
export function printNovelPdfSafely(novel: PdfNovel): void {
  printThroughHiddenFrame(buildPdfPrintHtml(novel), { appendFirst: false });
}

/** Prints the novel's older print page through a hidden frame. */
export function printNovel(novel: PdfNovel): void {
  printThroughHiddenFrame(buildNovelPrintHtml(novel), { appendFirst: true });
}
