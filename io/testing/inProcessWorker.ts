// The export's worker thread run in the test's own thread.
import type { ExportWorker } from "../bookFileExports";
import { exportWorkerJob, type ExportAnswer, type ExportRequest } from "../exportWorkerJob";

/**
 * A worker run in-process: each message is copied as postMessage copies it and
 * delivered on a later turn, each way.
 */
export function inProcessWorker(): ExportWorker & {
  requests: ExportRequest[];
  terminated: boolean;
} {
  const worker = {
    requests: [] as ExportRequest[],
    terminated: false,
    onmessage: null as ((event: { data: ExportAnswer }) => void) | null,
    onerror: null as ((event: { message?: string }) => void) | null,
    postMessage(request: ExportRequest) {
      const copy = structuredClone(request);
      worker.requests.push(copy);
      setTimeout(() => handle(copy), 0);
    },
    terminate() {
      worker.terminated = true;
    },
  };
  const handle = exportWorkerJob((answer) =>
    setTimeout(() => worker.onmessage?.({ data: answer }), 0),
  );
  return worker;
}
