// The generation tasks page with 500 tasks (the batch cap) in the real window:
// how long the page takes from the click on its section to a laid-out page
// (showing its first 20 cards),
// beside a floor measured in the same run (the same click to the agent task
// centre, which shows no record). Goal: median under 50 ms. The fastest run
// is printed too: on a busy shared machine it shows the page's own cost.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/tasksPage.window.mjs
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { timedClick } from "./window/timedClick.mjs";
import { showGrown, storedSampleApp } from "./window/storedSample.mjs";

const statuses = ["completed", "failed", "cancelled"];
const runs = 30;

const program = storedSampleApp();

test("500 tasks", async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const novel = workspace.novels[0];
      // Finished tasks only: a waiting one would take the page to its chapter.
      const tasks = Array.from({ length: 500 }, (_, i) => ({
        id: `bench-${i}`,
        novelId: novel.id,
        chapterId: novel.chapters[i % novel.chapters.length].id,
        action: i % 2 === 0 ? "outline" : "review",
        status: statuses[i % statuses.length],
        providerId: "local",
        createdAt: new Date(Date.UTC(2026, 0, 1, 0, 0, i)).toISOString(),
        updatedAt: "2026-01-01T00:00:00.000Z",
        priority: i % 7 === 0 ? 1 : 0,
        promptTokens: 1200 + i,
        completionTokens: 800,
        estimatedCost: 0.0042,
        ...(i % 3 === 0 ? { previewDisposition: "accepted" } : {}),
        ...(i % 3 === 1 ? { error: "模型服务返回 500" } : {}),
      }));
      return { ...workspace, generationTasks: tasks };
    },
    "chapters",
    ".chapter-workbench",
  );

  const open = (label, selector, count) =>
    timedClick(browser, ".sidebar button", label, selector, count);
  const times = { floor: [], tasks: [] };
  for (let run = 0; run < runs; run += 1) {
    times.floor.push(await open("Agent 任务", ".empty-state", 1));
    // The page shows the first 20 of its 500 tasks and more as the author scrolls.
    times.tasks.push(await open("生成任务", ".task-card", 20));
  }
  const floor = median(times.floor);
  const tasks = median(times.tasks);
  const fastest = (values) => Math.min(...values).toFixed(1);
  console.log(
    `floor (empty agent task centre): median ${floor.toFixed(1)} ms, fastest ${fastest(times.floor)} ms`,
  );
  console.log(
    `tasks page, 500 tasks: median ${tasks.toFixed(1)} ms (${(tasks / floor).toFixed(1)} x the floor, ${runs} runs), fastest ${fastest(times.tasks)} ms`,
  );
});
