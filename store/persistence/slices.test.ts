// Long work run a slice at a time: the page gets turns between the slices,
// and the work's result and failure are what running it at once gives.

import { describe, expect, it } from "vitest";
import type { Steps } from "../workspace/steps";
import { afterMessage, runInSlices } from "./slices";

/** `count` steps of `stepMs` each, recording whether the page had a turn before each. */
function* busySteps(
  count: number,
  stepMs: number,
  turns: () => number,
  seen: number[],
): Steps<number> {
  for (let step = 0; step < count; step += 1) {
    seen.push(turns());
    const until = performance.now() + stepMs;
    while (performance.now() < until) {
      // busy, as normalising a record is
    }
    yield;
  }
  return count;
}

describe("runInSlices", () => {
  it("gives the page turns between slices and answers the work's result", async () => {
    let turns = 0;
    let ticking = true;
    const tick = () => {
      turns += 1;
      if (ticking) afterMessage(tick);
    };
    afterMessage(tick);
    const seen: number[] = [];
    const result = await runInSlices(busySteps(12, 3, () => turns, seen));
    ticking = false;
    expect(result.value).toBe(12);
    // Every slice of 8 ms or more ended with a turn of the page: the 36 ms of
    // work saw the page take several.
    expect(new Set(seen).size).toBeGreaterThan(2);
  });

  it("rejects with the work's failure", async () => {
    function* failing(): Steps<void> {
      yield;
      throw new TypeError("novel.chapters is not a list");
    }
    await expect(runInSlices(failing())).rejects.toThrow("novel.chapters is not a list");
  });
});
