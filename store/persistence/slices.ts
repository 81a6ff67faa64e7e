// Giving the page back between slices of long work, so that no one task holds
// the page's thread for long.

import type { Steps } from "../workspace/steps";

/** Runs `next` after a message to the page itself: unlike a timer, never held back to 4 ms nor stopped by a test's fake clock. */
export function afterMessage(next: () => void): void {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    channel.port1.close();
    next();
  };
  channel.port2.postMessage(null);
}

/** Work between two turns of the page, so that it keeps painting and taking keys. */
export const sliceMs = 8;

/**
 * Gives the page back until its next frame is painted, so that the next slice
 * starts right after a frame and ends before the one after: a slice begun
 * anywhere else runs into a frame's time and holds that frame back. A hidden
 * page paints no frames: it only lets other work through.
 */
export const afterPaintedFrame = (): Promise<void> =>
  new Promise<void>((resume) => {
    if (
      typeof requestAnimationFrame !== "function" ||
      typeof document === "undefined" ||
      document.visibilityState === "hidden"
    ) {
      afterMessage(resume);
      return;
    }
    let resumed = false;
    const once = () => {
      if (resumed) return;
      resumed = true;
      document.removeEventListener("visibilitychange", once);
      resume();
    };
    // Hidden meanwhile, the page would wait for a frame that never comes.
    document.addEventListener("visibilitychange", once);
    // The frame's callbacks run before it is painted: resume after it.
    requestAnimationFrame(() => afterMessage(once));
  });

export interface SlicedResult<T> {
  value: T;
  /** The longest slice, in milliseconds. */
  longestSliceMs: number;
}

/**
 * Runs `steps` to their end, giving the page a turn (a message to itself)
 * whenever a slice has run `sliceMs`. Meant for work on objects nothing else
 * holds yet: whatever runs in the turns between the slices may change
 * anything the page holds.
 */
export async function runInSlices<T>(steps: Steps<T>): Promise<SlicedResult<T>> {
  let longestSliceMs = 0;
  let sliceStart = performance.now();
  for (;;) {
    const step = steps.next();
    const elapsed = performance.now() - sliceStart;
    if (step.done) {
      return { value: step.value, longestSliceMs: Math.max(longestSliceMs, elapsed) };
    }
    if (elapsed >= sliceMs) {
      longestSliceMs = Math.max(longestSliceMs, elapsed);
      await new Promise<void>((resume) => afterMessage(resume));
      sliceStart = performance.now();
    }
  }
}
