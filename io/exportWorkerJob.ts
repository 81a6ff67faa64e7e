// What the export worker does with the messages it is sent: it gathers a
// prepared book (the front matter, then the chapters a batch at a time) and
// writes the EPUB or DOCX file from it. Kept apart from the worker's entry so
// that the page's tests can run it in-process.
import { DOCX_MEDIA_TYPE, writeDocx } from "./docxExport";
import { EPUB_MEDIA_TYPE, writeEpub } from "./epubExport";
import type { ExportBook, ExportChapter, ExportFrontMatter } from "./exportBook";

export type BookFileFormat = "epub" | "docx";

export type ExportRequest =
  | { type: "start"; format: BookFileFormat; front: ExportFrontMatter; now: number }
  | { type: "chapters"; chapters: ExportChapter[] }
  | { type: "end" };

/**
 * The file comes back as bytes whose buffer is handed over, not copied: a
 * Blob made off the page would be registered by the page's thread, which
 * waits for it while the file's megabytes are copied.
 */
export type ExportAnswer =
  { type: "done"; bytes: Uint8Array; mediaType: string } | { type: "failed"; message: string };

/**
 * Answers a handler for the requests of one export; its one answer goes to
 * `post`, with the buffers to hand over.
 */
export function exportWorkerJob(
  post: (answer: ExportAnswer, transfer: ArrayBuffer[]) => void,
): (request: ExportRequest) => void {
  let book: ExportBook | null = null;
  let format: BookFileFormat = "epub";
  let now = new Date();
  const fail = (error: unknown) =>
    post({ type: "failed", message: error instanceof Error ? error.message : String(error) }, []);
  return (request) => {
    if (request.type === "start") {
      book = { ...request.front, chapters: [] };
      format = request.format;
      now = new Date(request.now);
      return;
    }
    if (!book) {
      fail(new Error(`export request "${request.type}" before its start`));
      return;
    }
    if (request.type === "chapters") {
      for (const chapter of request.chapters) book.chapters.push(chapter);
      return;
    }
    const mediaType = format === "epub" ? EPUB_MEDIA_TYPE : DOCX_MEDIA_TYPE;
    const written = format === "epub" ? writeEpub(book, now) : writeDocx(book);
    book = null;
    written.then(
      (bytes) => post({ type: "done", bytes, mediaType }, [bytes.buffer as ArrayBuffer]),
      fail,
    );
  };
}
