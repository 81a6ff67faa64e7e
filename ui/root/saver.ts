// The root's saving: 400 ms after the last change, at once on request, never
// before a successful load, and never while a "save then reload" is under way.
import type { Workspace } from "../../store/workspace/types";

export const saveDelayMs = 400;

export class RootSaver {
  private enabled = false;
  private held = false;
  private timer: ReturnType<typeof setTimeout> | null = null;
  private pending: Workspace | null = null;
  private inFlight = new Set<Promise<void>>();

  constructor(
    private readonly save: (workspace: Workspace) => Promise<void>,
    private readonly delayMs = saveDelayMs,
  ) {}

  /** Saving starts only once the stored document has been read. */
  enable(): void {
    this.enabled = true;
  }

  get isEnabled(): boolean {
    return this.enabled;
  }

  /** (Re)starts the debounce timer for this version of the document. */
  schedule(workspace: Workspace): void {
    if (!this.enabled || this.held) return;
    this.cancelTimer();
    this.pending = workspace;
    this.timer = setTimeout(() => {
      this.timer = null;
      const next = this.pending;
      this.pending = null;
      if (next) this.run(next);
    }, this.delayMs);
  }

  /** Saves at once; a pending timer keeps running. */
  saveNow(workspace: Workspace): Promise<void> {
    if (!this.enabled || this.held) return Promise.resolve();
    return this.run(workspace);
  }

  /** Writes the pending change now and waits for every save under way. */
  async flush(): Promise<void> {
    if (this.timer && this.pending && this.enabled && !this.held) {
      const next = this.pending;
      this.cancelTimer();
      this.run(next);
    }
    await Promise.all([...this.inFlight]);
  }

  /** Stops all further saves (a reload follows). */
  hold(): void {
    this.held = true;
    this.cancelTimer();
  }

  release(): void {
    this.held = false;
  }

  dispose(): void {
    this.cancelTimer();
  }

  private cancelTimer(): void {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    this.pending = null;
  }

  private run(workspace: Workspace): Promise<void> {
    const done = this.save(workspace).catch((error: unknown) => {
      // The save reports its own failures to the diagnostic log.
      console.error(`Workspace save failed: ${String(error)}`);
    });
    const tracked = done.finally(() => this.inFlight.delete(tracked));
    this.inFlight.add(tracked);
    return tracked;
  }
}
