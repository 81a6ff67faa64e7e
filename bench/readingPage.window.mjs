// The phone-reading page of a 1,500-chapter novel (3,000 characters a
// chapter) in the real window: the click on "导出手机阅读版" in the studio
// console's 扩展能力 tab timed to the console's message that the file is
// saved, with the longest hold of the page's thread meanwhile; beside it, as
// the floor, the longest hold over one second of the same page left idle just
// before: what the machine's load alone costs.
// Goal: the page held under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/readingPage.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapters } from "./window/largeChapter.mjs";
import { installProbes } from "./window/pageProbes.mjs";
import {
  showGrown,
  storedSampleApp,
  withFirstNovel,
  showStudioTab,
} from "./window/storedSample.mjs";

const runs = 3;

const program = storedSampleApp();

test("the phone-reading page of a 1,500-chapter novel", { timeout: 900_000 }, async () => {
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
  await showStudioTab(browser, "扩展能力");
  await installProbes(browser);
  const loadBefore = loadavg()[0];
  const results = [];
  for (let run = 0; run < runs; run += 1) {
    // The page quiet again after the last export, as an author would find it.
    await new Promise((done) => setTimeout(done, 3000));
    results.push(
      await browser.executeAsync(async (done) => {
        const floor = await window.__idleHold(1000);
        const message = () => document.querySelector(".studio-message")?.textContent ?? "";
        const before = message();
        const button = Array.from(document.querySelectorAll("button")).find(
          (item) => item.textContent.trim() === "导出手机阅读版",
        );
        const timing = await window.__holding(async () => {
          const start = performance.now();
          button.click();
          await window.__textChanged(".studio-message", before);
          return { said: performance.now() - start };
        });
        done({ ...timing, floor, message: message() });
      }),
    );
  }
  const at = (key) => median(results.map((item) => item[key])).toFixed(0);
  const longest = Math.max(...results.map((item) => item.held)).toFixed(0);
  const messages = [...new Set(results.map((item) => item.message.split("：")[0]))].join(" / ");
  console.log(
    `medians of ${results.length}: held ${at("held")} ms (longest ${longest} ms; floor ` +
      `${at("floor")} ms), saved ${at("said")} ms (${messages})`,
  );
  console.log(
    `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
  );
});
