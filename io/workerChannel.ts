// Calls between the page and a worker thread, both ways, over one message
// port: each side answers the methods it handles and awaits the answers to
// the calls it makes. Arguments and answers are copied by the platform's
// structured clone.

export type ChannelMessage =
  | { kind: "call"; id: number; method: string; args: unknown[] }
  | { kind: "answer"; id: number; value: unknown }
  | { kind: "failure"; id: number; message: string };

type Handler = (...args: never[]) => unknown;

export class WorkerChannel {
  private nextId = 1;
  private readonly pending = new Map<
    number,
    { resolve: (value: unknown) => void; reject: (error: Error) => void }
  >();
  private readonly handlers = new Map<string, Handler>();
  private closed: Error | null = null;

  constructor(private readonly post: (message: ChannelMessage) => void) {}

  /** Answers calls of `method` with `handler` until the returned function is called. */
  handle<A extends unknown[], R>(method: string, handler: (...args: A) => R): () => void {
    this.handlers.set(method, handler as unknown as Handler);
    return () => {
      if (this.handlers.get(method) === (handler as unknown as Handler))
        this.handlers.delete(method);
    };
  }

  call<R>(method: string, ...args: unknown[]): Promise<R> {
    if (this.closed) return Promise.reject(this.closed);
    const id = this.nextId++;
    return new Promise<R>((resolve, reject) => {
      this.pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
      this.post({ kind: "call", id, method, args });
    });
  }

  /** Takes one message from the other side. */
  receive(message: ChannelMessage): void {
    if (message.kind === "call") {
      void this.answer(message);
      return;
    }
    const waiting = this.pending.get(message.id);
    if (!waiting) return;
    this.pending.delete(message.id);
    if (message.kind === "answer") waiting.resolve(message.value);
    else waiting.reject(new Error(message.message));
  }

  /** Fails every call still waiting, and every later one, with `reason`. */
  close(reason: Error): void {
    this.closed = reason;
    for (const waiting of this.pending.values()) waiting.reject(reason);
    this.pending.clear();
  }

  private async answer(call: Extract<ChannelMessage, { kind: "call" }>): Promise<void> {
    const handler = this.handlers.get(call.method);
    try {
      if (!handler) throw new Error(`no handler for "${call.method}"`);
      const value = await (handler as (...args: unknown[]) => unknown)(...call.args);
      if (!this.closed) this.post({ kind: "answer", id: call.id, value });
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      if (!this.closed) this.post({ kind: "failure", id: call.id, message });
    }
  }
}
