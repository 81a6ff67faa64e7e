// The version compare window of a 60,000-character chapter (400 paragraphs,
// against a version of as many) in a 1,500-chapter novel, in the real window:
// the click on "对比" in the version window timed to the compare window laid
// out and to the next frame painted, with the longest hold of the page's
// thread meanwhile; beside it, as the floor, the version window opened by its
// button. Goal: the hold under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/versionCompare.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { chapterHtml, largeChapter, largeVersions } from "./window/largeChapter.mjs";
import { clickTimed, installProbes } from "./window/pageProbes.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const runs = 7;

const program = storedSampleApp();

test("comparing a version of a 60,000-character chapter", { timeout: 900_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const chapters = Array.from({ length: 1500 }, (_, i) => {
        const length = i === 0 ? 60_000 : 3000;
        return largeChapter(i, volumeId, {
          title: sampleText(6, i + 7),
          content: chapterHtml(length, i + 17),
          summary: "",
          versions: largeVersions(i, length),
        });
      });
      return withFirstNovel(workspace, { chapters });
    },
    "chapters",
    ".chapter-workbench .ProseMirror",
  );
  await installProbes(browser);

  const loadBefore = loadavg()[0];
  // The floor: the version window of the same chapter, opened by its button.
  const opened = [];
  const compared = [];
  for (let run = 0; run < runs; run += 1) {
    opened.push(
      await clickTimed(
        browser,
        '.editor-header-tools button[title="版本历史"]',
        null,
        ".version-modal",
      ),
    );
    compared.push(
      await clickTimed(
        browser,
        ".version-modal button[title='与当前草稿对比']",
        null,
        ".compare-modal",
      ),
    );
    await browser.execute(() =>
      document.querySelector('.compare-modal button[aria-label="关闭"]').click(),
    );
  }
  const figures = (results) => {
    const at = (key) => median(results.map((item) => item[key])).toFixed(0);
    const longest = Math.max(...results.map((item) => item.held)).toFixed(0);
    return `laid out ${at("laidOut")} ms, painted ${at("painted")} ms, held ${at("held")} ms (longest ${longest} ms)`;
  };
  console.log(
    [
      `compare window, medians: ${figures(compared)}`,
      `version window (floor), medians: ${figures(opened)}`,
      `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
    ].join("\n"),
  );
});
