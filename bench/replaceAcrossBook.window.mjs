// Find and replace over a 1,500-chapter novel (3,000 characters a chapter, two
// versions each) in the studio console of the real window: the confirmed click
// on "预览数量并确认替换" timed to the console's message (the book replaced,
// every changed chapter given its version, the page rendered) and to the next
// frame painted, with the longest hold of the page's thread meanwhile, for a
// word in about half the chapters (灯塔) and one in every chapter (雾). Beside
// it, as the floor, the longest hold over a second of the same page left idle
// just before: what the machine's load alone costs.
// Goal: the page held under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/replaceAcrossBook.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { typeIntoField } from "../e2e/lib/workbench.mjs";
import { median } from "./largeNovel/median.mjs";
import { largeChapter, largeVersions } from "./window/largeChapter.mjs";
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

test("replacing a word over a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const chapters = Array.from({ length: 1500 }, (_, i) =>
        largeChapter(i, volumeId, {
          title: sampleText(6, i + 7),
          summary: "",
          versions: largeVersions(i),
        }),
      );
      return withFirstNovel(workspace, { chapters });
    },
    "studio",
    ".studio-tabs",
  );
  await showStudioTab(browser, "编辑工具");
  await installProbes(browser);
  const loadBefore = loadavg()[0];
  const runs = { 灯塔: [], 雾: [] };
  // Each word replaced and put back, three times: the same book each round.
  // One word's message follows the other's, so that each is a new message.
  const swaps = [];
  for (let round = 0; round < rounds; round += 1) {
    swaps.push(
      ["灯塔", "灯塔", "灯楼"],
      ["雾", "雾", "霧"],
      ["灯塔", "灯楼", "灯塔"],
      ["雾", "霧", "雾"],
    );
  }
  for (const [figure, word, replacement] of swaps) {
    await typeIntoField(browser, "查找", word);
    await typeIntoField(browser, "替换为", replacement);
    await browser.waitUntil(
      () =>
        browser.execute(
          () => !document.querySelector(".studio-count").textContent.startsWith("找到 0 "),
        ),
      { timeout: 30000 },
    );
    // The page quiet again after the count, as an author reads it before the click.
    await new Promise((done) => setTimeout(done, 3000));
    // The click, with the page's thread watched until the console says what it did.
    const { floor, before } = await browser.executeAsync(async (done) => {
      window.confirm = () => true;
      const floor = await window.__idleHold(1000);
      const before = document.querySelector(".studio-message")?.textContent ?? "";
      const button = Array.from(document.querySelectorAll("button")).find(
        (item) => item.textContent.trim() === "预览数量并确认替换",
      );
      window.__replaced = window.__holding(async () => {
        const start = performance.now();
        button.click();
        const click = performance.now() - start;
        await window.__textChanged(".studio-message", before);
        const said = performance.now() - start;
        const painted = (await window.__afterPaint()) - start;
        return { click, said, painted };
      });
      done({ floor, before });
    });
    const timing = await browser.executeAsync((done) => window.__replaced.then(done));
    timing.floor = floor;
    timing.message = await browser.execute(
      () => document.querySelector(".studio-message")?.textContent,
    );
    runs[figure].push(timing);
  }
  const lines = Object.entries(runs).map(([word, results]) => {
    const at = (key) => median(results.map((item) => item[key])).toFixed(0);
    const longest = Math.max(...results.map((item) => item.held)).toFixed(0);
    const messages = [...new Set(results.map((item) => item.message))].join(" / ");
    return (
      `${word}, medians of ${results.length}: held ${at("held")} ms (longest ${longest} ms; ` +
      `floor ${at("floor")} ms), click ${at("click")} ms, said ${at("said")} ms, ` +
      `painted ${at("painted")} ms (${messages})`
    );
  });
  lines.push(
    `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
  );
  console.log(lines.join("\n"));
});
