// The Agent 任务中心 of a library restored with 5,000 agent runs, in the real
// window: it opens with its newest runs and draws more as the author scrolls
// to the end, so every run and its 撤销修改 stay reachable. Screenshots at both
// sizes in both themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { everyLook, showSection } from "../lib/pages.mjs";
import { openApp, settled } from "../lib/session.mjs";
import { openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { poll, sampleTitle } from "../lib/workspace.mjs";

const runs = 5000;

/** The sample novel with `runs` agent runs on its first chapter, newest first. */
function withRuns(workspace) {
  const book = workspace.novels.find((novel) => novel.title === sampleTitle);
  const chapterId = book.chapters[0].id;
  workspace.agentSessions = Array.from({ length: runs }, (_, i) => {
    const number = runs - i;
    const time = new Date(Date.UTC(2026, 0, 1) + number * 60_000).toISOString();
    return {
      id: `run-${number}`,
      novelId: book.id,
      chapterId,
      providerId: workspace.activeProviderId ?? "",
      request: `第${number}次：检查本章人物状态并给出修改方案`,
      status: "completed",
      createdAt: time,
      updatedAt: time,
      steps: ["读取设定", "读取章节", "生成提案"].map((label, s) => ({
        id: `run-${number}-s${s}`,
        label,
        status: "completed",
      })),
      toolCalls: [
        {
          id: `run-${number}-t1`,
          name: "read_chapter",
          status: "completed",
          summary: "读了第 1 章",
          createdAt: time,
        },
      ],
    };
  });
  return workspace;
}

const cards = (browser) =>
  browser.execute(() =>
    Array.from(document.querySelectorAll(".agent-session-card .agent-request"), (item) =>
      item.textContent.slice(0, item.textContent.indexOf("：")),
    ),
  );

describe("the agent task centre of 5,000 restored runs", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp({ profile: await profileWithStoredChange(withRuns) });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });

  after(async () => app?.close());

  it("opens with the newest runs and draws the others as the author scrolls to the end", async () => {
    await showSection(browser, "Agent 任务", "Agent 任务中心");
    await settled(browser);
    const first = await cards(browser);
    assert.ok(first.length > 0 && first.length <= 100, `${first.length} runs drawn`);
    assert.deepEqual(first.slice(0, 2), [`第${runs}次`, `第${runs - 1}次`]);
    await everyLook(browser, "agent-task-list");

    await poll(
      async () => {
        await browser.execute(() => {
          const frame = document.querySelector(".page-frame");
          frame.scrollTop = frame.scrollHeight;
        });
        await settled(browser);
        return (await cards(browser)).length > first.length;
      },
      { timeout: 15000, message: "more runs drawn at the end of the list" },
    );
    await everyLook(browser, "agent-task-list-end");
  });
});
