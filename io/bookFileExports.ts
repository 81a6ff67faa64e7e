// The EPUB and DOCX downloads. The page prepares the chapters' text (which
// needs its HTML parser) a slice at a time and sends them to a worker thread,
// which writes the file; the page stays free to paint and take keys.
import { frontMatter, prepareChapters, type ExportNovel } from "./exportBook";
import { emptyEpubMessage, exportWorkerFailedMessage } from "./exportMessages";
import { exportOnce } from "./exportOnce";
import { exportFileName, saveBlob } from "./exportText";
import { blobInPieces } from "./yieldToPage";
import type { BookFileFormat, ExportAnswer, ExportRequest } from "./exportWorkerJob";

/** The part of a Worker the export uses. */
export interface ExportWorker {
  postMessage(request: ExportRequest): void;
  onmessage: ((event: { data: ExportAnswer }) => void) | null;
  onerror: ((event: { message?: string }) => void) | null;
  terminate(): void;
}

function startExportWorker(): ExportWorker {
  return new Worker(new URL("./exportWorker.ts", import.meta.url), {
    type: "module",
  }) as unknown as ExportWorker;
}

/** The file of the novel in `format`, written by a worker thread. */
export async function buildBookFile(
  format: BookFileFormat,
  novel: ExportNovel,
  now = new Date(),
  start: () => ExportWorker = startExportWorker,
): Promise<Blob> {
  // An e-book needs a chapter; this is known before any thread is started.
  if (format === "epub" && novel.chapters.length === 0) throw new Error(emptyEpubMessage);
  const worker = start();
  try {
    const answer = new Promise<Blob>((resolve, reject) => {
      worker.onmessage = ({ data }) => {
        if (data.type === "done") resolve(blobInPieces([data.bytes], data.mediaType));
        else reject(new Error(data.message));
      };
      worker.onerror = (event) => reject(new Error(exportWorkerFailedMessage(event.message)));
    });
    // A worker that fails while the chapters are still being sent is reported below.
    answer.catch(() => undefined);
    worker.postMessage({ type: "start", format, front: frontMatter(novel), now: now.getTime() });
    await prepareChapters(novel, (chapters) => worker.postMessage({ type: "chapters", chapters }));
    worker.postMessage({ type: "end" });
    return await answer;
  } finally {
    worker.terminate();
  }
}

function download(format: BookFileFormat, novel: ExportNovel): Promise<string> {
  return exportOnce(format, [novel.chapters, ...Object.values(frontMatter(novel))], async () => {
    const blob = await buildBookFile(format, novel);
    return saveBlob(exportFileName(novel.title, format, "Inkmeadow-作品"), blob);
  });
}

/** Downloads the novel's EPUB and answers the name of the file saved. */
export function exportEpub(novel: ExportNovel): Promise<string> {
  return download("epub", novel);
}

/** Downloads the novel's DOCX and answers the name of the file saved. */
export function exportDocx(novel: ExportNovel): Promise<string> {
  return download("docx", novel);
}
