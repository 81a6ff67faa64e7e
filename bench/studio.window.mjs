// The studio console with a 1,500-chapter novel (3,000 characters a chapter)
// in the real window: the click on its section to the laid-out dashboard, each
// tab's switch to its laid-out page, and a word typed into the find field
// until the book's count shows; screenshots of the dashboard and the board.
// No goal of its own: it shows what the author waits for in the real window
// (the page benchmark, bench/studio.bench.tsx, holds the goals).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/studio.window.mjs
import { test } from "node:test";
import { saveScreenshot } from "../e2e/lib/session.mjs";
import { median } from "./largeNovel/median.mjs";
import { largeChapter } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { timedClick } from "./window/timedClick.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const runs = 9;

const program = storedSampleApp();

test("studio console, 1,500 chapters", async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const day = Date.now() - 6 * 86_400_000;
      const chapters = Array.from({ length: 1500 }, (_, i) =>
        largeChapter(i, volumeId, {
          title: sampleText(6, i + 7),
          status: i % 3 === 0 ? "done" : "draft",
          workflowStatus: ["planned", "drafting", "review", "done"][i % 4],
          updatedAt: new Date(day + (i % 7) * 86_400_000).toISOString(),
          locked: i % 10 === 0,
        }),
      );
      return withFirstNovel(workspace, { chapters });
    },
    "chapters",
    ".chapter-workbench",
  );

  const click = (selector, label, check) => timedClick(browser, selector, label, check);
  const tabs = [
    ["大纲看板", ".studio-board-card"],
    ["故事圣经", ".memory-centre"],
    ["编辑工具", ".studio-count"],
    ["质量与场景", ".studio-finding"],
    ["统计与预算", ".studio-trend"],
  ];
  const times = { section: [], ...Object.fromEntries(tabs.map(([label]) => [label, []])) };
  for (let run = 0; run < runs; run += 1) {
    await click(".sidebar button", "生成任务", ".page-frame");
    times.section.push(await click(".sidebar button", "创作控制台", ".studio-trend"));
    for (const [label, check] of tabs)
      times[label].push(await click(".studio-tabs button", label, check));
  }
  for (const [name, values] of Object.entries(times))
    console.log(`${name}: median ${median(values).toFixed(1)} ms (${runs} runs)`);
  await saveScreenshot(browser, "studio-1500-dashboard-1280x760-light.png");
  await click(".studio-tabs button", "大纲看板", ".studio-board-card");
  await saveScreenshot(browser, "studio-1500-board-1280x760-light.png");

  await click(".studio-tabs button", "编辑工具", ".studio-count");
  const input = await browser.$(
    '//label[contains(@class,"form-field")][span[text()="查找"]]//input',
  );
  const started = Date.now();
  await input.addValue("灯塔");
  const typed = Date.now() - started;
  await browser.waitUntil(
    () =>
      browser.execute(
        () => !document.querySelector(".studio-count").textContent.startsWith("找到 0 "),
      ),
    { timeout: 10000 },
  );
  const shown = Date.now() - started;
  const count = await browser.execute(() => document.querySelector(".studio-count").textContent);
  console.log(`typing 灯塔: keys ${typed} ms, count shown after ${shown} ms: ${count}`);
});
