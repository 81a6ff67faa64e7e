// Long work run a slice at a time: the page gets turns between the slices,
// and the work's result and failure are what running it at once gives.

import { afterEach, describe, expect, it, vi } from "vitest";
import type { Steps } from "../workspace/steps";
import { afterMessage, afterPaintedFrame, runInSlices } from "./slices";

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

describe("afterMessage", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("runs each waiter once, in the order asked, also under a test's fake clock", async () => {
    vi.useFakeTimers();
    const order: string[] = [];
    await new Promise<void>((done) => {
      afterMessage(() => order.push("first"));
      afterMessage(() => {
        order.push("second");
        afterMessage(() => {
          order.push("asked during a turn");
          done();
        });
      });
      afterMessage(() => order.push("third"));
    });
    expect(order).toEqual(["first", "second", "third", "asked during a turn"]);
  });

  it("leaves the page's other messages to their listeners and is not resumed by them", async () => {
    const heard: unknown[] = [];
    const listener = (event: MessageEvent) => heard.push(event.data);
    window.addEventListener("message", listener);
    let resumed = false;
    const turn = new Promise<void>((done) =>
      afterMessage(() => {
        resumed = true;
        done();
      }),
    );
    window.dispatchEvent(new MessageEvent("message", { data: "page's own" }));
    expect(resumed).toBe(false);
    await turn;
    window.removeEventListener("message", listener);
    expect(heard).toContain("page's own");
  });
});

describe("afterPaintedFrame", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it("resumes one waiter a painted frame, in the order they asked", async () => {
    const frameCallbacks: FrameRequestCallback[] = [];
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => {
      frameCallbacks.push(callback);
      return frameCallbacks.length;
    });
    const paintFrame = async () => {
      for (const callback of frameCallbacks.splice(0)) callback(performance.now());
      // Past the message that follows the frame.
      await new Promise<void>((done) => afterMessage(done));
      await Promise.resolve();
    };
    const resumed: string[] = [];
    void afterPaintedFrame().then(() => resumed.push("save's slice"));
    void afterPaintedFrame().then(() => resumed.push("root's catching up"));
    void afterPaintedFrame().then(() => resumed.push("footer"));
    await paintFrame();
    expect(resumed).toEqual(["save's slice"]);
    await paintFrame();
    expect(resumed).toEqual(["save's slice", "root's catching up"]);
    await paintFrame();
    expect(resumed).toEqual(["save's slice", "root's catching up", "footer"]);
  });

  it("does not wait for frames on a page that is hidden", async () => {
    vi.stubGlobal("requestAnimationFrame", () => 0);
    const hidden = vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
    await afterPaintedFrame();
    await afterPaintedFrame();
    hidden.mockRestore();
  });
});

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
