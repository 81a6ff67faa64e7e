// The root's saving: 400 ms after the last change, at once on request, never
// before a successful load, never while a "save then reload" is under way, and
// only when the document differs from the one known to be stored (the one
// just loaded is not written back). Text an open editor still holds counts as
// a change: every save takes it into the document first.
import type { Workspace } from "../../store/workspace/types";
import { errorText } from "../../store/errorText";

export const saveDelayMs = 400;

const savingPausedMessage = "保存已暂停";

export class RootSaver {
  private enabled = false;
  private held = false;
  private timer: ReturnType<typeof setTimeout> | null = null;
  private pending: Workspace | null = null;
  /** An open editor holds a change that the pending document does not have yet. */
  private editsHeld = false;
  private inFlight = new Set<Promise<void>>();
  private lastFailure: string | null = null;
  private keptOpenAtClose = false;
  /** The document of the latest save asked for. */
  private lastAsked: Workspace | null = null;
  /** The document the store holds: the one loaded, then the last one saved. */
  private stored: Workspace | null = null;
  /** The latest document scheduled while held: saved once released. */
  private scheduledWhileHeld: Workspace | null = null;

  /**
   * `report` hears the outcome of every save: the failure's text, or null once
   * a save has stored the document. `takeHeldEdits` puts the text open editors
   * hold into the document at once and answers the document with it, or null
   * when none held any. `lendHeldEdits`, for the save after the pause, answers
   * the document with the held text without waiting for the root to take it
   * in (the root catches up in a task of its own, and ends up with that very
   * document).
   */
  constructor(
    private readonly save: (workspace: Workspace) => Promise<void>,
    private readonly delayMs = saveDelayMs,
    private readonly report: (failure: string | null) => void = () => {},
    private readonly takeHeldEdits: () => Workspace | null = () => null,
    private readonly lendHeldEdits: () => Workspace | null = takeHeldEdits,
  ) {}

  /**
   * Saving starts only once the stored document has been read; `stored` is
   * that document, which needs no saving until it changes.
   */
  enable(stored: Workspace | null = null): void {
    this.enabled = true;
    this.stored = stored;
  }

  get isEnabled(): boolean {
    return this.enabled;
  }

  /** (Re)starts the debounce timer for this version of the document. */
  schedule(workspace: Workspace): void {
    if (!this.enabled) return;
    if (this.held) {
      this.scheduledWhileHeld = workspace;
      return;
    }
    // The document of the save under way (or just made) needs no second one.
    const known = workspace === this.stored || workspace === this.lastAsked;
    this.pending = known ? null : workspace;
    this.restartTimer();
  }

  /**
   * An open editor holds a change the document does not have yet: the timer
   * starts again, and takes the change in when it runs out. False while
   * saving is off (the editor then hands its text over itself).
   */
  noteHeldEdit(): boolean {
    if (!this.enabled || this.held) return false;
    this.editsHeld = true;
    this.restartTimer();
    return true;
  }

  /**
   * Saves at once unless the store holds this document; a pending timer keeps
   * running, unless held text was taken in: then the document saved now is
   * the newest, and the timer's would be an older one.
   */
  saveNow(workspace: Workspace): Promise<void> {
    const next = this.takeEdits() ?? workspace;
    if (!this.enabled || this.held || next === this.stored) return Promise.resolve();
    return this.run(next);
  }

  /**
   * `saveNow` for a page that shows the outcome: rejects with the reason when
   * the document was not stored, or when saving is paused (after a failed load,
   * while the shell holds the root).
   */
  async saveAndConfirm(workspace: Workspace): Promise<void> {
    if (!this.enabled || this.held) throw new Error(savingPausedMessage);
    const next = this.takeEdits() ?? workspace;
    if (next === this.stored) return;
    await this.run(next);
    if (this.lastFailure !== null) throw new Error(this.lastFailure);
  }

  /** Writes the pending change now and waits for every save under way. */
  async flush(): Promise<void> {
    this.takeEditsIntoPending();
    if (this.pending && this.enabled && !this.held) {
      const next = this.pending;
      this.cancelTimer();
      this.run(next);
    }
    await Promise.all([...this.inFlight]);
  }

  /**
   * Stores the pending change, or the document of a failed save once more;
   * rejects with the failure when the document is still not stored. For
   * whoever is about to replace or leave the page's document. A change made
   * while the saves run (the author types on) is stored before it resolves,
   * unless a save fails.
   */
  async storeAll(): Promise<void> {
    this.takeEditsIntoPending();
    const writesNow = this.pending !== null || this.inFlight.size > 0;
    await this.flush();
    if (!writesNow && this.lastFailure !== null && this.lastAsked && this.enabled && !this.held) {
      await this.run(this.lastAsked);
    }
    // While the saves store, so does each change made as they ran.
    while (this.lastFailure === null && this.enabled && !this.held) {
      this.takeEditsIntoPending();
      if (this.pending === null) break;
      await this.flush();
    }
    if (this.lastFailure !== null) throw this.lastFailure;
  }

  /**
   * Before the window closes: `storeAll`, and whether the window may go. While
   * saving fails it stays open once, so the author sees why; a second request
   * gives the change up.
   */
  async prepareClose(): Promise<boolean> {
    try {
      await this.storeAll();
      return true;
    } catch {
      if (this.keptOpenAtClose) return true;
      this.keptOpenAtClose = true;
      return false;
    }
  }

  /** Stops all further saves (a reload follows). */
  hold(): void {
    this.held = true;
    this.cancelTimer();
  }

  /** Saves again (the reload did not happen), beginning with a change made while held. */
  release(): void {
    this.held = false;
    const scheduled = this.scheduledWhileHeld;
    this.scheduledWhileHeld = null;
    if (scheduled) this.schedule(scheduled);
  }

  dispose(): void {
    this.cancelTimer();
  }

  private cancelTimer(): void {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    this.pending = null;
    this.editsHeld = false;
  }

  private restartTimer(): void {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    if (!this.pending && !this.editsHeld) return;
    this.timer = setTimeout(() => this.timeUp(), this.delayMs);
  }

  private timeUp(): void {
    this.timer = null;
    const next = this.lendHeldEdits() ?? this.pending;
    this.cancelTimer();
    if (next && next !== this.stored && this.enabled && !this.held) this.run(next);
  }

  /**
   * The document with the editors' held text, once it is in; null when none
   * held any. Any timer then goes: its document is this one or an older one.
   */
  private takeEdits(): Workspace | null {
    const withEdits = this.takeHeldEdits();
    if (withEdits) this.cancelTimer();
    return withEdits;
  }

  private takeEditsIntoPending(): void {
    const withEdits = this.takeEdits();
    if (withEdits && withEdits !== this.stored) this.pending = withEdits;
  }

  private run(workspace: Workspace): Promise<void> {
    this.lastAsked = workspace;
    const done = this.save(workspace).then(
      () => {
        // A later document may have been stored meanwhile; it stays the stored one.
        if (this.lastAsked === workspace) this.stored = workspace;
        this.settle(null);
      },
      (error: unknown) => {
        console.error(`Workspace save failed: ${String(error)}`);
        this.settle(errorText(error));
      },
    );
    const tracked = done.finally(() => this.inFlight.delete(tracked));
    this.inFlight.add(tracked);
    return tracked;
  }

  private settle(failure: string | null): void {
    this.lastFailure = failure;
    if (failure === null) this.keptOpenAtClose = false;
    this.report(failure);
  }
}
