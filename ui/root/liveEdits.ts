// Text an open editor holds ahead of the root's document. The chapter editor
// keeps what is typed to itself, so that a key press re-renders nothing but
// the editor, and hands the text to the root in one change once the author
// pauses. Whatever reads or stores the root's document takes the held text in
// first (`flushLiveEdits`); the root's saving hears of every held change
// (`noteLiveEdit`). The save after the pause stores the document with the held
// text put in without rendering it (`lendLiveEdits`), and the root takes the
// text in in a task of its own after the next painted frame, so that its
// render never holds up the task that starts the save.
import { afterPaintedFrame } from "../../store/persistence/slices";
import type { Workspace } from "../../store/workspace/types";

export interface LiveEditHolder {
  /** Hands the held text to the root at once, rendered; true when some was held. */
  handOver(): boolean;
  /**
   * `workspace` with the held text put in, the text still held; null when
   * none is held (or it cannot go in). The same object again for the same
   * workspace and text, and the one the root gets at the hand-over while it
   * still holds `workspace`.
   */
  withHeldText(workspace: Workspace): Workspace | null;
}

const holders = new Set<LiveEditHolder>();
let watcher: (() => boolean) | null = null;

export function holdLiveEdits(holder: LiveEditHolder): () => void {
  holders.add(holder);
  return () => {
    holders.delete(holder);
  };
}

/** Every held text into the root's document now; true when one was held. */
export function flushLiveEdits(): boolean {
  let any = false;
  for (const holder of [...holders]) any = holder.handOver() || any;
  return any;
}

/**
 * `workspace` with every held text put in, or null when none is held. The
 * root takes the texts in after the next painted frame: its render, and the
 * frame that paints what the render changed, then meet neither the task that
 * started the save nor a slice of the save's own work (one a frame).
 */
export function lendLiveEdits(workspace: Workspace): Workspace | null {
  let next: Workspace | null = null;
  for (const holder of [...holders]) next = holder.withHeldText(next ?? workspace) ?? next;
  // Also when nothing went in: a text the lock refuses is answered by the hand-over.
  if (holders.size > 0) void afterPaintedFrame().then(flushLiveEdits);
  return next;
}

/**
 * The root's saving (`watch` answers whether it will take the held text in
 * after its pause; false while saving is off).
 */
export function watchLiveEdits(watch: () => boolean): () => void {
  watcher = watch;
  return () => {
    if (watcher === watch) watcher = null;
  };
}

/**
 * A holder's text changed. True when the root's saving takes it in after its
 * pause; false when nobody will, and the holder hands it over itself.
 */
export function noteLiveEdit(): boolean {
  return watcher?.() ?? false;
}
