// Giving the page back between slices of long work, so that no one task holds
// the page's thread for long.

import type { Steps } from "../workspace/steps";

/**
 * A message the window posts to itself: the cheapest turn of the page. A
 * MessageChannel's message crosses to another of WebKit's processes and back
 * in this window (0.25-0.6 ms a turn, against some microseconds). Only
 * messages of the page's own origin with this tag, which changes at every
 * load, count; every other message is left to whoever listens for it.
 */
const turnTag = `inkmeadow-turn-${Math.random().toString(36).slice(2)}`;
const waitingForTurn: Array<() => void> = [];

function onTurn(event: MessageEvent): void {
  if (event.data !== turnTag || event.origin !== window.location.origin) return;
  event.stopImmediatePropagation();
  // Messages arrive in the order they were posted: one turn, one waiter.
  waitingForTurn.shift()?.();
}

/** `*` only where the page's origin is opaque: the message goes to this window alone. */
const ownOrigin = (): string => {
  const origin = window.location.origin;
  return origin && origin !== "null" ? origin : "*";
};

/** Runs `next` after a message to the page itself: unlike a timer, never held back to 4 ms nor stopped by a test's fake clock. */
export function afterMessage(next: () => void): void {
  if (waitingForTurn.length === 0) window.addEventListener("message", onTurn);
  waitingForTurn.push(() => {
    if (waitingForTurn.length === 0) window.removeEventListener("message", onTurn);
    next();
  });
  window.postMessage(turnTag, ownOrigin());
}

/** The next turn of the page (afterMessage) as a promise. */
export const afterTurn = (): Promise<void> => new Promise<void>((resume) => afterMessage(resume));

/** Work between two turns of the page, so that it keeps painting and taking keys. */
export const sliceMs = 8;

/** Those waiting for a painted frame, in the order they asked; each frame resumes one. */
const frameWaiters: Array<() => void> = [];
let frameAsked = false;

function askForFrame(): void {
  if (frameAsked || frameWaiters.length === 0) return;
  frameAsked = true;
  if (
    typeof requestAnimationFrame !== "function" ||
    typeof document === "undefined" ||
    document.visibilityState === "hidden"
  ) {
    afterMessage(resumeOne);
    return;
  }
  let resumed = false;
  const once = () => {
    if (resumed) return;
    resumed = true;
    document.removeEventListener("visibilitychange", once);
    resumeOne();
  };
  // Hidden meanwhile, the page would wait for a frame that never comes.
  document.addEventListener("visibilitychange", once);
  // The frame's callbacks run before it is painted: resume after it.
  requestAnimationFrame(() => afterMessage(once));
}

function resumeOne(): void {
  frameAsked = false;
  const next = frameWaiters.shift();
  askForFrame();
  next?.();
}

/**
 * Gives the page back until its next frame is painted, so that the next slice
 * starts right after a frame and ends before the one after: a slice begun
 * anywhere else runs into a frame's time and holds that frame back. Each
 * frame resumes one waiter, the others wait for the frames after it: two
 * slices of different work run back to back would hold the page as long as
 * both. A hidden page paints no frames: it only lets other work through, one
 * waiter a turn.
 */
export const afterPaintedFrame = (): Promise<void> =>
  new Promise<void>((resume) => {
    frameWaiters.push(resume);
    askForFrame();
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
      await afterTurn();
      sliceStart = performance.now();
    }
  }
}
