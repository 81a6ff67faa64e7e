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

/** Work between two turns of the page in `runInSlices`. */
const sliceMs = 8;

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
