// The import wizard reading a 10 MB GB18030 text (about 5 M characters in
// 3,000 chapters, encoded by iconv) in the real window: from the file chosen
// to the wizard's first step on screen, the longest hold of the page's thread
// (how late a 5 ms timer fires; goal: never more than 100 ms) and the longest
// gap between two painted frames, beside the same two figures of the idle page
// over the same span in the same run (on a busy machine the idle page is held
// too). Asserts nothing.
// Run with: e2e/run.sh bench/window/import.bench.mjs
import { it } from "node:test";
import { loadavg } from "node:os";
import { openApp } from "../../e2e/lib/session.mjs";
import { passWelcome, waitForElement } from "../../e2e/lib/workspace.mjs";
import { chapters, writeNovelFile } from "./importNovel.mjs";

/**
 * In the page, from now until `finished()` holds (or for `idleMs`): the
 * longest gap between two painted frames, the longest hold of the page's
 * thread and the time taken. Kept on `window` and read by `measured`.
 */
function startMeasuring(browser, idleMs) {
  return browser.execute((idleMs) => {
    const start = performance.now();
    const step = () => document.querySelector(".qv1ia-steps .qv1ia-active strong");
    const finished =
      idleMs === null ? () => step() !== null : () => performance.now() - start >= idleMs;
    // `holds`: each hold over 40 ms, as [ms from the start, length].
    const result = { frameGap: 0, held: 0, total: 0, done: false, holds: [] };
    let lastFrame = start;
    let lastTick = start;
    const timer = setInterval(() => {
      const now = performance.now();
      result.held = Math.max(result.held, now - lastTick);
      if (now - lastTick > 40)
        result.holds.push([Math.round(lastTick - start), Math.round(now - lastTick)]);
      lastTick = now;
    }, 5);
    const frame = (now) => {
      result.frameGap = Math.max(result.frameGap, now - lastFrame);
      lastFrame = now;
      if (!finished()) {
        requestAnimationFrame(frame);
        return;
      }
      clearInterval(timer);
      // A hold that ends with the frame that finishes the span is seen by no
      // later tick of the timer: it counts up to this frame.
      const end = performance.now();
      result.held = Math.max(result.held, end - lastTick);
      if (end - lastTick > 40)
        result.holds.push([Math.round(lastTick - start), Math.round(end - lastTick)]);
      result.total = end - start;
      result.done = true;
    };
    requestAnimationFrame(frame);
    window.importMeasure = result;
  }, idleMs);
}

async function measured(browser) {
  await browser.waitUntil(() => browser.execute(() => window.importMeasure.done), {
    timeout: 300_000,
    interval: 200,
    timeoutMsg: "the measured span did not end",
  });
  return browser.execute(() => window.importMeasure);
}

it("the wizard reading a 10 MB GB18030 text", { timeout: 900_000 }, async () => {
  const app = await openApp();
  const { browser, profile } = app;
  try {
    await passWelcome(browser);
    const { file, size } = writeNovelFile(profile.run);
    console.log(`file: ${(size / 1e6).toFixed(1)} MB GB18030, ${chapters} chapters`);
    const ms = (value) => `${value.toFixed(0)} ms`;
    for (let run = 0; run < 3; run += 1) {
      const input = await waitForElement(browser, "[data-qv1ia-file-input]");
      await startMeasuring(browser, null);
      await input.addValue(file);
      const read = await measured(browser);
      await browser.execute(() => document.querySelector(".qv1ia-close").click());
      await startMeasuring(browser, read.total);
      const idle = await measured(browser);
      console.log(
        `run ${run + 1}: step 1 after ${ms(read.total)}; page's thread held at most ${ms(read.held)}, longest frame gap ${ms(read.frameGap)}` +
          ` (idle page over the same span: ${ms(idle.held)} and ${ms(idle.frameGap)}; goal: under 100 ms); load average ${loadavg()
            .map((value) => value.toFixed(1))
            .join(" ")}`,
      );
      console.log(
        `  holds over 40 ms while reading: ${JSON.stringify(read.holds)}; idle: ${JSON.stringify(idle.holds)}`,
      );
    }
  } finally {
    await app.close();
  }
});
