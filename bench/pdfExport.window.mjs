// The PDF export of a 1,500-chapter novel (3,000 characters a chapter) in the
// real window: the click on the title bar's 导出 timed to the message that
// says where the file went (the blocking alert, replaced by a recorder), with
// the longest hold of the page's thread meanwhile; beside it, as the floor,
// the longest hold over one second of the same page left idle just before.
// Goal: the page held under 100 ms (see the README for what holds it).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/pdfExport.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapters } from "./window/largeChapter.mjs";
import { installProbes } from "./window/pageProbes.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const runs = 3;

const program = storedSampleApp();

test("the PDF export of a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const chapters = largeChapters(workspace);
      return withFirstNovel(workspace, { chapters });
    },
    "studio",
    ".studio-tabs",
  );
  await installProbes(browser);
  const loadBefore = loadavg()[0];
  const results = [];
  for (let run = 0; run < runs; run += 1) {
    await new Promise((done) => setTimeout(done, 3000));
    results.push(
      await browser.executeAsync(async (done) => {
        const floor = await window.__idleHold(1000);
        let message = null;
        window.alert = (text) => {
          message = String(text);
        };
        const timing = await window.__holding(async () => {
          const start = performance.now();
          document.querySelector("button.top-export").click();
          while (message === null) await new Promise((next) => setTimeout(next, 20));
          return { said: performance.now() - start };
        });
        done({ ...timing, floor, message });
      }),
    );
  }
  const at = (key) => median(results.map((item) => item[key])).toFixed(0);
  const longest = Math.max(...results.map((item) => item.held)).toFixed(0);
  const messages = [...new Set(results.map((item) => item.message.split("：")[0]))].join(" / ");
  console.log(
    `medians of ${results.length}: held ${at("held")} ms (longest ${longest} ms; floor ` +
      `${at("floor")} ms), said where ${at("said")} ms (${messages})`,
  );
  console.log(
    `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
  );
});
