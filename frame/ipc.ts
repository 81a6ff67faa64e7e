import { desktopIpc, type DesktopIpc } from "./desktop";

/** Marker under which a channel travels inside a command's JSON arguments. */
const CHANNEL_PREFIX = "__CHANNEL__:";

interface Envelope {
  ok?: unknown;
  err?: string;
  /** Number of chunks the back-end sent on each channel before answering. */
  sent?: Record<string, number>;
}

/** A stream of values from the back-end to the page while one command runs. */
export class Channel<T = unknown> {
  readonly id: string;
  onmessage: (value: T) => void;
  private received = 0;
  private waiters: Array<{ count: number; resolve: () => void }> = [];

  constructor(onmessage: (value: T) => void = () => {}) {
    this.id = `${Date.now().toString(36)}${Math.random().toString(36).slice(2, 10)}`;
    this.onmessage = onmessage;
  }

  toJSON(): string {
    return CHANNEL_PREFIX + this.id;
  }

  /**
   * Called by the transport for every chunk, in order. A chunk counts as
   * delivered even when `onmessage` throws, so the call still settles.
   */
  deliver(value: T): void {
    this.received += 1;
    try {
      this.onmessage(value);
    } finally {
      this.waiters = this.waiters.filter((waiter) => {
        if (this.received < waiter.count) return true;
        waiter.resolve();
        return false;
      });
    }
  }

  /** Resolves once `count` chunks have been delivered. */
  drained(count: number): Promise<void> {
    if (this.received >= count) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push({ count, resolve }));
  }
}

function channelsIn(args: unknown): Channel[] {
  if (!args || typeof args !== "object") return [];
  return Object.values(args as Record<string, unknown>).filter(
    (value): value is Channel => value instanceof Channel,
  );
}

/**
 * Calls a back-end command. Resolves with its JSON answer or rejects with its
 * error text (a plain string). The answer never overtakes the last chunk of a
 * channel passed in the arguments. A long `rawText` goes beside the arguments
 * as it is, or as a list of texts that joined are it (DesktopIpc.invoke): the
 * command finds it under that key.
 */
export async function invoke<T = unknown>(
  cmd: string,
  args: Record<string, unknown> = {},
  rawText?: string | string[],
): Promise<T> {
  const ipc = shell();
  const channels = channelsIn(args);
  for (const channel of channels) ipc.registerChannel(channel.id, (data) => channel.deliver(data));
  try {
    // One serialisation, which also turns channels into their references.
    const envelope = (await ipc.invoke(cmd, JSON.stringify(args), rawText)) as Envelope;
    for (const channel of channels) await channel.drained(envelope.sent?.[channel.id] ?? 0);
    return answerOf<T>(envelope);
  } finally {
    for (const channel of channels) ipc.unregisterChannel(channel.id);
  }
}

/**
 * Calls a back-end command whose arguments are already JSON text (made by the
 * caller, a piece at a time where they are long); no channel, no raw text.
 */
export async function invokeJson<T = unknown>(cmd: string, argsJson: string): Promise<T> {
  return answerOf<T>((await shell().invoke(cmd, argsJson)) as Envelope);
}

function shell(): DesktopIpc {
  const ipc = desktopIpc();
  if (!ipc) throw "desktop shell is not available";
  return ipc;
}

/** A command's answer, or its error text thrown. */
function answerOf<T>(envelope: Envelope): T {
  if (typeof envelope.err === "string") throw envelope.err;
  return envelope.ok as T;
}
