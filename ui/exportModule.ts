// The export module (io/pdfExport.ts: the PDF request, the direct export and
// the two print routines) is loaded on first use, whole: the title bar's 导出
// and the novel settings page's PDF reach it here.
import type { PdfNovel } from "../io/pdfExport";

export type ExportModule = typeof import("../io/pdfExport");

export function loadExportModule(): Promise<ExportModule> {
  return import("../io/pdfExport");
}

/** `exportPdfDirect` of the export module, loading it first. */
export async function exportPdfDirect(novel: PdfNovel): Promise<string | null> {
  return (await loadExportModule()).exportPdfDirect(novel);
}
