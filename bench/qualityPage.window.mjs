// The quality page of a 1,500-chapter novel (3,000 characters a chapter, 120
// characters) in the real window: its first opening after the page is
// loaded, when the local book rules read every chapter, then later openings:
// from the click on its sidebar entry to the page laid out and painted, with
// the longest hold of the page's thread meanwhile and in the second after.
// Goal: no opening holds the page's thread over 100 ms; beside the longest
// hold of the page left idle (the machine's own floor).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/qualityPage.window.mjs
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapters } from "./window/largeChapter.mjs";
import { clickTimed, installProbes } from "./window/pageProbes.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const program = storedSampleApp();
const laterOpenings = 9;

test("quality page, 1,500 chapters", { timeout: 1_200_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const chapters = largeChapters(workspace);
      const characters = Array.from({ length: 120 }, (_, i) => ({
        ...workspace.novels[0].characters[0],
        id: `bench-character-${i}`,
        name: `人物${i}`,
      }));
      return withFirstNovel(workspace, { chapters, characters });
    },
    "chapters",
    ".chapter-workbench",
  );
  await installProbes(browser);
  await browser.setTimeout({ script: 600_000 });
  const open = () => clickTimed(browser, ".sidebar button", "质量检查", ".quality-figures", 1000);
  const leave = () => clickTimed(browser, ".sidebar button", "章节列表", ".chapter-workbench");
  const idle = await browser.executeAsync((done) => window.__idleHold(2000).then(done));
  const first = await open();
  const later = [];
  for (let run = 0; run < laterOpenings; run += 1) {
    await leave();
    later.push(await open());
  }
  const figures = await browser.execute(
    () => document.querySelector(".page-summary")?.textContent ?? "",
  );
  const line = (timing) =>
    `laid out ${timing.laidOut.toFixed(1)} ms, painted ${timing.painted.toFixed(1)} ms, ` +
    `held ${timing.held.toFixed(1)} ms, held after ${timing.heldAfter.toFixed(1)} ms`;
  console.log(`${figures}; the page left idle for 2 s held at most ${idle.toFixed(1)} ms`);
  console.log(`first opening: ${line(first)}`);
  console.log(
    `later openings: held median ${median(later.map((t) => t.held)).toFixed(1)} ms ` +
      `[${later.map((t) => t.held.toFixed(0)).join(" ")}]`,
  );
});
