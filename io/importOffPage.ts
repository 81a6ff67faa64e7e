// Reading a file for the import wizard on a worker thread: the page only does
// the steps that need its HTML parser and sanitiser, and takes the draft in,
// a piece at a time, so it never holds for long however long the book. Giving
// the read up (closing the wizard) ends the worker at once.
import type { ImportRead } from "./importDraft";
import { importWorkerMessages } from "./importMessages";
import type { ImportFileMessage, ImportReadHead, ImportReadPiece } from "./importWorkerJob";
import type { EpubPage, PictureSource } from "./pageWork";
import { pageWorkInPage } from "./pageWorkInPage";
import { WorkerChannel, type ChannelMessage } from "./workerChannel";
import { workSlices } from "./yieldToPage";

/** The end of a message port the page talks to the reader through. */
export interface ReaderPort {
  postMessage(message: ChannelMessage): void;
  onmessage: ((event: MessageEvent<ChannelMessage>) => void) | null;
  onerror?: ((event: ErrorEvent) => void) | null;
  /** Ends the reader. */
  terminate(): void;
}

function importWorker(): ReaderPort {
  return new Worker(new URL("./importWorker.ts", import.meta.url), {
    type: "module",
    name: "import",
  });
}

function aborted(signal: AbortSignal): Error {
  return signal.reason instanceof Error ? signal.reason : new DOMException("aborted", "AbortError");
}

/** The read's answer, its chapters taken in a piece at a time with the page given back in between. */
async function receive(
  channel: WorkerChannel,
  message: ImportFileMessage,
  signal: AbortSignal,
): Promise<ImportRead> {
  const { read, pieces } = await channel.call<ImportReadHead>("read", message);
  const slices = workSlices();
  for (let index = 0; index < pieces; index += 1) {
    await slices.pause();
    if (signal.aborted) throw aborted(signal);
    const piece = await channel.call<ImportReadPiece>("piece", index);
    read.draft.chapters.push(...piece.rows);
    read.draft.sourceNovel.chapters.push(...piece.sources);
  }
  return read;
}

/** Reads `file` for the wizard; `signal` gives it up. */
export function readImportOffPage(
  file: File,
  signal: AbortSignal,
  port: ReaderPort = importWorker(),
): Promise<ImportRead> {
  const channel = new WorkerChannel((message) => port.postMessage(message));
  const work = pageWorkInPage(signal);
  channel.handle("sanitize", (htmls: string[]) => work.sanitize(htmls));
  channel.handle("epubChapters", (pages: EpubPage[], first: number) =>
    work.epubChapters(
      pages,
      first,
      (paths) => channel.call("pictures", paths) as ReturnType<PictureSource>,
    ),
  );
  port.onmessage = (event) => channel.receive(event.data);
  return new Promise<ImportRead>((resolve, reject) => {
    const end = () => {
      signal.removeEventListener("abort", giveUp);
      port.onmessage = null;
      port.terminate();
    };
    const fail = (error: Error) => {
      channel.close(error);
      end();
      reject(error);
    };
    const giveUp = () => fail(aborted(signal));
    if (signal.aborted) return giveUp();
    signal.addEventListener("abort", giveUp, { once: true });
    port.onerror = (event) => {
      event.preventDefault?.();
      fail(new Error(importWorkerMessages.failed(event.message)));
    };
    const message: ImportFileMessage = { name: file.name, data: file };
    receive(channel, message, signal).then(
      (read) => {
        end();
        resolve(read);
      },
      (error: Error) => {
        end();
        reject(error);
      },
    );
  });
}
