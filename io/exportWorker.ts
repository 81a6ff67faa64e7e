// The worker thread that writes EPUB and DOCX files, so that building the
// archive of a long novel never holds the page (see exportWorkerJob.ts).
import { exportWorkerJob, type ExportAnswer, type ExportRequest } from "./exportWorkerJob";

const scope = globalThis as unknown as {
  onmessage: ((event: MessageEvent<ExportRequest>) => void) | null;
  postMessage(answer: ExportAnswer, transfer: ArrayBuffer[]): void;
};

const handle = exportWorkerJob((answer, transfer) => scope.postMessage(answer, transfer));
scope.onmessage = (event) => handle(event.data);
