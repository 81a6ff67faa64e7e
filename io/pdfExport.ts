// PDF output of a whole novel. In the desktop program the back-end typesets
// the book (export_novel_pdf) into the export folder; in a plain browser the
// book is printed from a hidden frame, where the print dialog saves a PDF
// (printPages.ts). This is the export module: its interface is
// buildPdfExportRequest, exportPdfDirect, buildPdfPrintHtml,
// printNovelPdfSafely and printNovel.
import { isDesktopShell } from "../frame/desktop";
import { invokeJson } from "../frame/ipc";
import { afterTurn, runInSlices, sliceMs } from "../store/persistence/slices";
import { pdfExportArgsSteps, type PdfNovel } from "./pdfRequest";
import { printNovelPdfSafely } from "./printPages";
import { pdfSavedMessage } from "./exportMessages";
import { exportOnce } from "./exportOnce";

/** The back-end's answer: where the file went, and which characters show as boxes. */
interface PdfExportAnswer {
  path: string;
  missingCharacters: string | null;
}

/**
 * Exports the novel as PDF: through the back-end in the desktop program
 * (alerting where the file went, and which characters no installed font has,
 * and answering its path), by printing in a
 * browser (answering null). A back-end error rejects with its text. A second
 * click while the same novel is being typeset (a double click) joins that
 * export rather than writing a second file.
 */
export async function exportPdfDirect(novel: PdfNovel): Promise<string | null> {
  if (!isDesktopShell()) {
    printNovelPdfSafely(novel);
    return null;
  }
  const { chapters, title, author, exportTemplates, activeExportTemplateId } = novel;
  const inputs = [chapters, title, author, exportTemplates, activeExportTemplateId];
  return await exportOnce("pdf", inputs, () => typesetPdf(novel));
}

/**
 * The request of a long book is made a chapter at a time, with the page
 * given back between slices: parsing 1,500 chapters at once held it for
 * seconds.
 */
async function typesetPdf(novel: PdfNovel): Promise<string> {
  const started = performance.now();
  const { value: argsJson } = await runInSlices(pdfExportArgsSteps(novel));
  // Handing a long text to the window takes a while of its own.
  if (performance.now() - started >= sliceMs) await afterTurn();
  const { path, missingCharacters } = await invokeJson<PdfExportAnswer>(
    "export_novel_pdf",
    argsJson,
  );
  window.alert(pdfSavedMessage(path, missingCharacters));
  return path;
}

export {
  buildPdfExportRequest,
  type PdfChapter,
  type PdfExportRequest,
  type PdfNovel,
} from "./pdfRequest";
export { buildPdfPrintHtml, printNovel, printNovelPdfSafely } from "./printPages";
