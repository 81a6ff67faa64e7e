// The story bible of a 1,500-chapter novel (3,000 characters a chapter) that
// holds 10,000 canon entries, in the real window: among them titles used
// twice with different contents (knowledge conflicts), entries naming deleted
// chapters and one entry of 1 MB. Timed: the switch to the 故事圣经 tab until
// it is laid out, a key typed into the new entry's 标题 (the tab's form), and
// a key typed into the first listed entry's content (the novel changes, the
// memory centre checks it again), each until the page is laid out.
// Goal: each under 100 ms (median).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/storyBible.window.mjs
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { largeChapter } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { timedClick, timedKey, timedTabOpenings } from "./window/timedClick.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const entryCount = 10_000;
const program = storedSampleApp();

test("story bible of 10,000 entries, 1,500 chapters", { timeout: 900_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const chapters = Array.from({ length: 1500 }, (_, i) =>
        largeChapter(i, volumeId, { title: sampleText(6, i + 7) }),
      );
      const canonEntries = Array.from({ length: entryCount }, (_, i) => ({
        id: `canon-${i}`,
        category: "允许演化",
        // Every 50th title is used again further down with another content.
        title: i % 50 === 49 ? `设定${i - 49}` : `设定${i}`,
        content: i === 1 ? sampleText(1_000_000, 3) : sampleText(40, i),
        // Every 100th names a chapter the novel no longer holds.
        sourceChapterId: i % 100 === 7 ? `deleted-${i}` : `bench-chapter-${(i % 1500) + 1}`,
        locked: false,
        updatedAt: "2026-01-01T00:00:00.000Z",
        history: [],
      }));
      return withFirstNovel(workspace, { chapters, canonEntries });
    },
    "chapters",
    ".chapter-workbench",
  );
  await timedClick(browser, ".sidebar button", "创作控制台", ".studio-tabs");
  const open = await timedTabOpenings(browser, "故事圣经", ".memory-centre", 3);
  const formKeys = [];
  const entryKeys = [];
  for (let run = 0; run < 7; run += 1) {
    formKeys.push(await timedKey(browser, ".studio-tab-canon .form-field input", `${run % 10}`));
    entryKeys.push(await timedKey(browser, "[data-canon-entry] textarea", `${run % 10}`));
  }
  const shown = await browser.execute(() => ({
    metrics: Array.from(
      document.querySelectorAll(".memory-centre .studio-metric"),
      (m) => m.textContent,
    ).join(" "),
    entries: document.querySelectorAll("[data-canon-entry]").length,
  }));
  const line = (label, values) =>
    console.log(
      `${label}: median ${median(values).toFixed(1)} ms [${values.map((v) => v.toFixed(0)).join(" ")}]`,
    );
  console.log(`metrics: ${shown.metrics}; entries on the page: ${shown.entries}`);
  line("open 故事圣经", open);
  line("a key in 标题", formKeys);
  line("a key in an entry's content", entryKeys);
});
