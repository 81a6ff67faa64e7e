// Typing a word into the find field of the studio console over a 1,500-chapter
// novel (3,000 characters a chapter) in the real window: the keys typed at an
// author's pace, the count of the book shown, with the longest hold of the
// page's thread from the first key to the frame after the count. Beside it,
// as the floor, the longest hold over a second of the same page left idle.
// Goal: the page held under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/findTyping.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapter } from "./window/largeChapter.mjs";
import { installProbes } from "./window/pageProbes.mjs";
import { sampleText } from "./window/sampleText.mjs";
import {
  showGrown,
  storedSampleApp,
  withFirstNovel,
  showStudioTab,
} from "./window/storedSample.mjs";

const rounds = 3;

const program = storedSampleApp();

test(
  "typing a word into the find field over a 1,500-chapter novel",
  { timeout: 900_000 },
  async () => {
    const { browser } = program.app;
    await showGrown(
      program.app,
      (workspace) => {
        const volumeId = workspace.novels[0].volumes[0].id;
        const chapters = Array.from({ length: 1500 }, (_, i) =>
          largeChapter(i, volumeId, { title: sampleText(6, i + 7) }),
        );
        return withFirstNovel(workspace, { chapters });
      },
      "studio",
      ".studio-tabs",
    );
    await showStudioTab(browser, "编辑工具");
    await installProbes(browser);
    const loadBefore = loadavg()[0];
    // A word in about half the chapters, one in every chapter, one in none.
    const words = ["灯塔", "雾", "琥珀钟楼"];
    const runs = Object.fromEntries(words.map((word) => [word, []]));
    for (let round = 0; round < rounds; round += 1) {
      for (const word of words) {
        const timing = await browser.executeAsync(async (word, done) => {
          const input = Array.from(document.querySelectorAll("label.form-field"))
            .find((label) => label.querySelector("span")?.textContent === "查找")
            .querySelector("input");
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
          const type = (value) => {
            setValue.call(input, value);
            input.dispatchEvent(new Event("input", { bubbles: true }));
          };
          type("");
          await new Promise((next) => setTimeout(next, 600));
          const floor = await window.__idleHold(1000);
          const before = document.querySelector(".studio-count").textContent;
          const result = await window.__holding(async () => {
            const origin = performance.now();
            for (let end = 1; end <= word.length; end += 1) {
              type(word.slice(0, end));
              await new Promise((next) => setTimeout(next, 120));
            }
            // The count of an absent word reads as the empty field's.
            await Promise.race([
              window.__textChanged(".studio-count", before),
              new Promise((next) => setTimeout(next, 2000)),
            ]);
            const counted = performance.now() - origin;
            await window.__afterPaint();
            await new Promise((next) => setTimeout(next, 300));
            return { counted };
          });
          done({
            ...result,
            floor,
            count: document.querySelector(".studio-count").textContent,
          });
        }, word);
        runs[word].push(timing);
      }
    }
    for (const [word, results] of Object.entries(runs)) {
      const at = (key) => median(results.map((item) => item[key])).toFixed(0);
      const longest = Math.max(...results.map((item) => item.held)).toFixed(0);
      console.log(
        `${word}: held ${at("held")} ms (longest ${longest} ms; floor ${at("floor")} ms), ` +
          `counted after ${at("counted")} ms (${results[0].count})`,
      );
    }
    console.log(
      `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
    );
  },
);
