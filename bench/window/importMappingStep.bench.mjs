// The import wizard's chapter and mapping steps for a 10 MB GB18030 text
// (about 5 M characters in 3,000 chapters, encoded by iconv) in the real
// window: the chapter step's table shown and scrolled to its end; from
// "下一步" on the chapter step to the mapping step on screen and to its hit
// counts filled in (30 names offered, each counted over the whole book), and
// the same for ticking one name; for each the longest hold of the page's
// thread (goal: under 100 ms), beside the idle page's over two seconds of the
// same run. Asserts nothing.
// Run with: e2e/run.sh bench/window/importMappingStep.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { openApp } from "../../e2e/lib/session.mjs";
import { passWelcome, waitForElement } from "../../e2e/lib/workspace.mjs";
import { chapters, writeNovelFile } from "./importNovel.mjs";
import { installProbes } from "./pageProbes.mjs";

const stepTitle = (browser) =>
  browser.execute(
    () => document.querySelector(".qv1ia-steps .qv1ia-active strong")?.textContent ?? "",
  );

/**
 * In the page: runs `act` ("next" clicks 下一步, "tick" ticks the first name)
 * and answers the time to the step laid out, the time until every hit cell
 * holds its count, and the longest hold of the page's thread meanwhile.
 */
const timedCounts = (browser, act) =>
  browser.executeAsync(async (act, done) => {
    const dialog = () => document.querySelector(".qv1ia-dialog");
    const counted = () => {
      const cells = Array.from(dialog().querySelectorAll(".qv1ia-mappings .qv1ia-hits"));
      return cells.length > 0 && cells.every((cell) => /^\d+ 处$/.test(cell.textContent));
    };
    const timing = await window.__holding(async () => {
      const start = performance.now();
      if (act === "next")
        Array.from(dialog().querySelectorAll("button"))
          .find((button) => button.textContent.trim() === "下一步")
          .click();
      else dialog().querySelector(".qv1ia-mappings input[type=checkbox]").click();
      dialog().getBoundingClientRect();
      const shown = performance.now() - start;
      while (!counted()) await new Promise((next) => setTimeout(next, 20));
      return { shown, counted: performance.now() - start };
    });
    done(timing);
  }, act);

it("the wizard's mapping step for a 10 MB GB18030 text", { timeout: 900_000 }, async () => {
  const app = await openApp();
  const { browser, profile } = app;
  try {
    await browser.setTimeout({ script: 300_000 });
    await passWelcome(browser);
    await installProbes(browser);
    const { file, size } = writeNovelFile(profile.run);
    console.log(`file: ${(size / 1e6).toFixed(1)} MB GB18030, ${chapters} chapters`);
    const input = await waitForElement(browser, "[data-qv1ia-file-input]");
    await input.addValue(file);
    await browser.waitUntil(async () => (await stepTitle(browser)).startsWith("1."), {
      timeout: 300_000,
    });
    const ms = (value) => `${value.toFixed(0)} ms`;
    // The chapter step: its table shown, then scrolled to its end after four
    // seconds, and four seconds more; the longest hold over those eight.
    const chapterStep = await browser.executeAsync(async (done) => {
      const dialog = () => document.querySelector(".qv1ia-dialog");
      const timing = await window.__holding(async () => {
        const start = performance.now();
        Array.from(dialog().querySelectorAll("button"))
          .find((button) => button.textContent.trim() === "下一步")
          .click();
        dialog().getBoundingClientRect();
        const shown = performance.now() - start;
        await new Promise((next) => setTimeout(next, 4000));
        const body = dialog().querySelector(".qv1ia-body");
        body.scrollTop = body.scrollHeight;
        await new Promise((next) => setTimeout(next, 4000));
        return { shown };
      });
      done(timing);
    });
    const chapterIdle = await browser.executeAsync(async (done) =>
      done(await window.__idleHold(2000)),
    );
    console.log(
      `下一步 to the chapter step: shown after ${ms(chapterStep.shown)}; page's thread held at most ${ms(chapterStep.held)} over eight seconds, scrolled to the end after four (idle page: ${ms(chapterIdle)}; goal: under 100 ms); load average ${loadavg()
        .map((value) => value.toFixed(1))
        .join(" ")}`,
    );
    for (const act of ["next", "tick"]) {
      const timing = await timedCounts(browser, act);
      const idle = await browser.executeAsync(async (done) => done(await window.__idleHold(2000)));
      console.log(
        `${act === "next" ? "下一步 to the mapping step" : "ticking one name"}: shown after ${ms(timing.shown)}, counts after ${ms(timing.counted)}; page's thread held at most ${ms(timing.held)} (idle page: ${ms(idle)}; goal: under 100 ms); load average ${loadavg()
          .map((value) => value.toFixed(1))
          .join(" ")}`,
      );
    }
  } finally {
    await app.close();
  }
});
