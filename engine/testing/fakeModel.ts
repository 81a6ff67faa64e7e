// A stand-in for the desktop shell with a model provider behind
// `generate_text`: each call takes the next scripted reply, streams its chunks
// on the call's channel and answers like the back-end, and `cancel_generation`
// ends a held call with the back-end's cancellation error.
import type { DesktopIpc } from "../../frame/desktop";
import type { GenerateTextRequest } from "../../gateway/generateText";

export interface ModelReply {
  /** Streamed before the answer; the answer's content is their join unless `content` is given. */
  chunks?: string[];
  content?: string;
  promptTokens?: number | null;
  completionTokens?: number | null;
  /** The back-end's error text instead of an answer. */
  err?: string;
  /** Holds the answer until it settles or the task is cancelled. */
  hold?: Promise<void>;
  /** Deltas that were already on their way when the hold ended. */
  lateChunks?: string[];
}

export interface ModelCall {
  taskId: string;
  request: GenerateTextRequest;
}

export interface FakeModel {
  calls: ModelCall[];
  cancels: string[];
  /** Resolves once `count` calls have arrived. */
  callsReached(count: number): Promise<void>;
}

export const backendCancelledError = "生成任务已取消";

export function installFakeModel(
  replies: Array<ModelReply | ((call: ModelCall) => ModelReply)>,
): FakeModel {
  const calls: ModelCall[] = [];
  const cancels: string[] = [];
  const channels = new Map<string, (data: unknown) => void>();
  const cancelHooks = new Map<string, () => void>();
  let waiters: Array<{ count: number; resolve: () => void }> = [];

  async function generate(args: Record<string, unknown>) {
    const call: ModelCall = {
      taskId: String(args.taskId),
      request: args.request as GenerateTextRequest,
    };
    calls.push(call);
    waiters = waiters.filter((waiter) => {
      if (calls.length < waiter.count) return true;
      waiter.resolve();
      return false;
    });
    const scripted = replies[calls.length - 1];
    const reply: ModelReply =
      typeof scripted === "function"
        ? scripted(call)
        : (scripted ?? { err: `no scripted reply for call ${calls.length}` });
    const channelId = String(args.onChunk ?? "").replace("__CHANNEL__:", "");
    let sent = 0;
    const deliver = (chunk: string) => {
      sent += 1;
      channels.get(channelId)?.(chunk);
    };
    for (const chunk of reply.chunks ?? []) deliver(chunk);
    let cancelled = false;
    if (reply.hold) {
      await new Promise<void>((resolve) => {
        cancelHooks.set(call.taskId, () => {
          cancelled = true;
          resolve();
        });
        reply.hold?.then(() => resolve());
      });
      cancelHooks.delete(call.taskId);
      for (const chunk of reply.lateChunks ?? []) deliver(chunk);
    }
    const counts = { [channelId]: sent };
    if (cancelled) return { err: backendCancelledError, sent: counts };
    if (reply.err !== undefined) return { err: reply.err, sent: counts };
    return {
      ok: {
        content: reply.content ?? (reply.chunks ?? []).join(""),
        promptTokens: reply.promptTokens ?? null,
        completionTokens: reply.completionTokens ?? null,
      },
      sent: counts,
    };
  }

  const ipc: DesktopIpc = {
    async invoke(cmd, argsJson) {
      const record = JSON.parse(argsJson) as Record<string, unknown>;
      if (cmd === "cancel_generation") {
        cancels.push(String(record.taskId));
        cancelHooks.get(String(record.taskId))?.();
        return { ok: null };
      }
      if (cmd === "generate_text") return generate(record);
      return { err: `unknown command ${cmd}` };
    },
    registerChannel(id, deliver) {
      channels.set(id, deliver);
    },
    unregisterChannel(id) {
      channels.delete(id);
    },
  };
  window.__INKMEADOW_IPC__ = ipc;
  return {
    calls,
    cancels,
    callsReached(count) {
      if (calls.length >= count) return Promise.resolve();
      return new Promise((resolve) => waiters.push({ count, resolve }));
    },
  };
}

export function removeFakeModel(): void {
  delete window.__INKMEADOW_IPC__;
}

/** A promise with its resolver, for holding a reply. */
export function gate(): { promise: Promise<void>; open: () => void } {
  let open = () => {};
  const promise = new Promise<void>((resolve) => {
    open = resolve;
  });
  return { promise, open };
}
