// Long exports give the page back between pieces of work, so that typing,
// scrolling and painting never wait long for them.

const SLICE_MS = 25;

/** A clock for one long job: `pause()` yields once the current slice is used up. */
export function workSlices(): { pause(): Promise<void> } {
  let sliceStart = performance.now();
  return {
    async pause() {
      if (performance.now() - sliceStart < SLICE_MS) return;
      await new Promise<void>((resolve) => setTimeout(resolve, 0));
      sliceStart = performance.now();
    },
  };
}
