// The generation tasks page in the real window: a double click on a card's
// button acts once. The card's buttons change with the task's status: the
// second click of a double click on "取消" lands on "打开章节", which took its
// place; that of "重试" lands in the workbench the first one opened. So on
// the agent task centre: "打开章节" takes the place of "放弃方案".
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { pageFrame, showSection } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import {
  assistantMessage,
  clickButton,
  openChapter,
  startWithLocalModel,
  storedWorkspace,
  planWithAgent,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const proposal = JSON.stringify({
  summary: "为第一章补一句结尾",
  changes: [{ operation: "update", chapterNumber: 1, outline: "沈砚连夜前往灯塔。" }],
});
const slowContinuation = "雾气沿着石阶一级级爬上来，把灯塔的影子泡得发胀。".repeat(10);

describe("task pages, double clicks", () => {
  let refuse = false;
  let server;
  let app;
  let browser;

  before(async () => {
    server = await startModelServer({
      answer: (body) => {
        const system = body.messages?.[0]?.content ?? "";
        if (system.startsWith("你是安全 Agent 的只读资料规划器")) {
          return JSON.stringify({ chapterNumbers: [], reason: "只看本章" });
        }
        if (system.startsWith("你是墨甸 AI 小说工作台的安全创作 Agent")) return proposal;
        if (refuse) return { status: 401, body: { error: { message: "无效的密钥" } } };
        return { text: slowContinuation, chunkDelayMs: 300 };
      },
    });
    app = await openApp();
    ({ browser } = app);
    await startWithLocalModel(app, server);
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  const storedTasks = async () => {
    await new Promise((done) => setTimeout(done, 1000));
    return storedWorkspace(app.profile).generationTasks;
  };

  it("cancels a running task with a double click on 取消 and stays on the page", async () => {
    await openChapter(browser, 1);
    await clickButton(browser, "续写");
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (line) => line?.streaming && line.text.startsWith("雾气"),
    );
    await showSection(browser, "生成任务", "生成任务");
    const id = await browser.execute(() =>
      document.querySelector(".task-card.status-running")?.getAttribute("data-task-id"),
    );
    assert.ok(id, "the continuation runs");
    const cancel = await browser.$(`//*[@data-task-id="${id}"]//button[normalize-space(.)="取消"]`);
    await cancel.doubleClick();
    await new Promise((done) => setTimeout(done, 500));
    assert.equal((await pageFrame(browser)).title, "生成任务");
    assert.equal(
      await browser.execute(
        (id) => document.querySelector(`[data-task-id="${id}"] .task-status`)?.textContent,
        id,
      ),
      "已取消",
    );
  });

  it("retries a failed task once on a double click of 重试", async () => {
    refuse = true;
    await openChapter(browser, 2);
    await clickButton(browser, "续写");
    const failed = await waitForStored(
      browser,
      app.profile,
      (workspace) => workspace.generationTasks.find((task) => task.status === "failed"),
      "the refused continuation did not fail",
    );
    refuse = false;
    await showSection(browser, "生成任务", "生成任务");
    const sent = server.requests.length;
    const tasks = (await storedTasks()).length;
    const retry = await browser.$(
      `//*[@data-task-id="${failed.id}"]//button[normalize-space(.)="重试"]`,
    );
    await retry.doubleClick();
    await new Promise((done) => setTimeout(done, 3000));
    assert.equal(server.requests.length - sent, 1, "one model call");
    assert.equal((await storedTasks()).length - tasks, 1, "one new task");
    // Its preview would hold back the next case's model calls.
    await (
      await browser.$('//section[@class="preview-card"]//button[.="放弃"]')
    ).waitForExist({
      timeout: 30000,
    });
    await clickButton(browser, "放弃", '//section[@class="preview-card"]');
  });

  it("discards an agent proposal with a double click on 放弃方案 and stays on the page", async () => {
    await openChapter(browser, 1);
    await planWithAgent(browser, "给第一章补一句结尾");
    await showSection(browser, "Agent 任务", "Agent 任务中心");
    const discard = await browser.$(
      "//*[contains(@class,'agent-session-card')]//button[normalize-space(.)='放弃方案']",
    );
    await discard.doubleClick();
    await new Promise((done) => setTimeout(done, 500));
    assert.equal((await pageFrame(browser)).title, "Agent 任务中心");
    assert.equal(
      await browser.execute(
        () => document.querySelector(".agent-session-card .task-status")?.textContent,
      ),
      "已放弃",
    );
  });
});
