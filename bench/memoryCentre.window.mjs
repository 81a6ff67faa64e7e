// The memory and consistency centre of a 1,500-chapter novel (3,000
// characters a chapter) whose 50 stage summaries of 10 chapters are all out of
// date, in the real window: the switch to the story-bible tab until the
// centre is laid out, and one edit of a canon entry's evidence note (the
// novel changes, the counts and issues follow) until the page is laid out.
// The summaries' source fingerprints read every chapter they cover on each
// such change. Then five clicks of 重建失效摘要, each until the page is laid
// out. Goal: each under 100 ms (median).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/memoryCentre.window.mjs
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapter } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { timedClick, timedKey, timedTabOpenings } from "./window/timedClick.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const program = storedSampleApp();

test("memory and consistency centre, 1,500 chapters", async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const chapters = Array.from({ length: 1500 }, (_, i) =>
        largeChapter(i, volumeId, { title: sampleText(6, i + 7) }),
      );
      const contextSummaries = Array.from({ length: 50 }, (_, i) => ({
        id: `context-${i}`,
        fromChapter: 1491 - i * 10,
        toChapter: 1500 - i * 10,
        summary: "摘要",
        majorEvents: [],
        characterChanges: [],
        plotProgress: [],
        foreshadows: [],
        unresolvedConflicts: [],
        sourceFingerprint: `old-${i}`,
        stale: false,
        createdAt: "2026-01-01T00:00:00.000Z",
      }));
      const canonEntries = Array.from({ length: 20 }, (_, i) => ({
        id: `canon-${i}`,
        category: "允许演化",
        title: `设定${i}`,
        content: "内容",
        sourceChapterId: `bench-chapter-${i + 1}`,
        locked: false,
        updatedAt: "2026-01-01T00:00:00.000Z",
        history: [],
      }));
      return withFirstNovel(workspace, { chapters, contextSummaries, canonEntries });
    },
    "chapters",
    ".chapter-workbench",
  );
  await timedClick(browser, ".sidebar button", "创作控制台", ".studio-tabs");
  const open = await timedTabOpenings(browser, "故事圣经", ".memory-centre", 5);
  const counts = await browser.execute(() =>
    Array.from(
      document.querySelectorAll(".memory-centre .studio-metric"),
      (m) => m.textContent,
    ).join(" "),
  );
  const keys = [];
  for (let run = 0; run < 9; run += 1) {
    keys.push(await timedKey(browser, ".memory-centre textarea", "证".repeat(run + 1), "whole"));
  }
  // 重建失效摘要 plans a block of five per five written chapters (300 here).
  const rebuilds = [];
  for (let run = 0; run < 5; run += 1) {
    rebuilds.push(
      await timedClick(browser, ".memory-centre button", "重建失效摘要", ".memory-centre"),
    );
  }
  const rebuilt = await browser.execute(() =>
    Array.from(
      document.querySelectorAll(".memory-centre .studio-metric"),
      (m) => m.textContent,
    ).join(" "),
  );
  console.log(`metrics: ${counts}; after the rebuild: ${rebuilt}`);
  console.log(
    `open 故事圣经: median ${median(open).toFixed(1)} ms [${open.map((v) => v.toFixed(0)).join(" ")}]`,
  );
  console.log(
    `evidence keystroke: median ${median(keys).toFixed(1)} ms [${keys.map((v) => v.toFixed(0)).join(" ")}]`,
  );
  console.log(
    `重建失效摘要: median ${median(rebuilds).toFixed(1)} ms [${rebuilds.map((v) => v.toFixed(0)).join(" ")}]`,
  );
});
