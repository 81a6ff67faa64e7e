// The worker thread that reads an imported file, so that no file, however
// long or hostile, holds the page (see importWorkerJob.ts).
import { serveImport } from "./importWorkerJob";
import { WorkerChannel, type ChannelMessage } from "./workerChannel";

const scope = globalThis as unknown as {
  onmessage: ((event: MessageEvent<ChannelMessage>) => void) | null;
  postMessage(message: ChannelMessage): void;
};

const channel = new WorkerChannel((message) => scope.postMessage(message));
scope.onmessage = (event) => channel.receive(event.data);
serveImport(channel);
