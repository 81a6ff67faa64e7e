// Find and replace over a 1,500-chapter novel (3,000 characters a chapter, two
// versions each) in the studio console of the real window: the confirmed click
// on "预览数量并确认替换" timed to the end of its work on the page's thread
// (the book replaced, the page rendered) and to the next frame painted, for a
// word in about half the chapters (灯塔) and one in every chapter (雾).
// Goal: the page held under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/replaceAcrossBook.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { typeIntoField } from "../e2e/lib/workbench.mjs";
import { largeChapter, largeVersions } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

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
  await browser.execute(() =>
    Array.from(document.querySelectorAll(".studio-tabs button"))
      .find((button) => button.textContent.trim() === "编辑工具")
      .click(),
  );
  const loadBefore = loadavg()[0];
  const lines = [];
  for (const [word, replacement] of [
    ["灯塔", "灯楼"],
    ["雾", "霧"],
  ]) {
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
    const timing = await browser.executeAsync((done) => {
      window.confirm = () => true;
      const button = Array.from(document.querySelectorAll("button")).find(
        (item) => item.textContent.trim() === "预览数量并确认替换",
      );
      const start = performance.now();
      button.click();
      const held = performance.now() - start;
      requestAnimationFrame(() =>
        setTimeout(() => done({ held, painted: performance.now() - start }), 0),
      );
    });
    const message = await browser.execute(
      () => document.querySelector(".studio-message")?.textContent,
    );
    lines.push(
      `${word}: held ${timing.held.toFixed(0)} ms, painted ${timing.painted.toFixed(0)} ms (${message})`,
    );
  }
  lines.push(
    `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
  );
  console.log(lines.join("\n"));
});
