// A generation under way when the program is killed or the page reloads, in
// the real window against a model server on this machine: on the next start
// the task goes back into the queue with what it had streamed, runs once more
// from there, and leaves one preview that holds the saved text and the new
// text; the call of the page that reloaded does not go on beside it.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp } from "../lib/session.mjs";
import {
  clickButton,
  openChapter,
  previewText,
  startWithLocalModel,
  storedWorkspace,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const firstPart =
  "林照推开灯塔的铁门，潮气扑面而来。楼梯盘旋向上，每一级台阶都积着薄薄的盐霜，她扶着冰冷的栏杆一步步往上走。".repeat(
    6,
  );
const secondPart =
  "塔顶的灯室里，值班记录摊在桌上，最后一页的墨迹还没有干透，落款处写着一个她再熟悉不过的名字。".repeat(
    3,
  );

let phase = "first";
const answer = () => {
  if (phase === "first") return { text: firstPart, chunkDelayMs: 400 };
  // A stream that outlasts the test by far.
  if (phase === "endless") return { text: firstPart.repeat(40), chunkDelayMs: 400 };
  return secondPart;
};

describe("a generation killed with the program", () => {
  let server;
  let app;
  before(async () => {
    server = await startModelServer({ answer });
    app = await openApp();
    await startWithLocalModel(app, server);
  });
  after(async () => {
    await app?.close().catch(() => undefined);
    await server?.close();
  });

  it("is requeued with its streamed text and resumed once after the next start", async () => {
    await openChapter(app.browser, 1);
    await clickButton(app.browser, "续写");
    const running = await waitForStored(
      app.browser,
      app.profile,
      (workspace) =>
        workspace.generationTasks.find(
          (task) => task.status === "running" && (task.partialOutput ?? "").length > 24,
        ),
      "the streamed text was not saved",
    );
    app.kill();
    const saved = storedWorkspace(app.profile).generationTasks.find(
      (task) => task.id === running.id,
    );
    assert.equal(saved.status, "running");
    assert.ok(firstPart.startsWith(saved.partialOutput));

    phase = "second";
    const before = server.requests.length;
    app = await openApp({ profile: app.profile });
    const preview = await waitForText(
      app.browser,
      () => previewText(app.browser),
      (text) => Boolean(text?.includes(secondPart.slice(0, 20))),
      30000,
    );
    assert.ok(preview.includes(saved.partialOutput.slice(0, 20)), preview);
    const done = await waitForStored(
      app.browser,
      app.profile,
      (workspace) => {
        const task = workspace.generationTasks.find((item) => item.id === running.id);
        return task?.status === "completed" && task;
      },
      "the resumed task was not completed",
    );
    assert.equal(done.recoveryAttempts, 1);
    assert.equal(done.previewDisposition, "pending");
    assert.equal(done.partialOutput, undefined);
    assert.equal(
      storedWorkspace(app.profile).generationTasks.filter((task) => task.status !== "completed")
        .length,
      0,
    );
    // One call after the start: nothing ran twice.
    assert.equal(server.requests.length - before, 1);
  });

  it("stops the call of a page that reloads, whose queue takes the task back", async () => {
    const { browser } = app;
    phase = "endless";
    await openChapter(browser, 1);
    // The preview of the run before waits for the author.
    await clickButton(browser, "放弃", '//*[contains(@class,"preview-card")]');
    const first = server.requests.length;
    await clickButton(browser, "续写");
    const running = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.generationTasks.find(
          (task) => task.status === "running" && (task.partialOutput ?? "").length > 24,
        ),
      "the streamed text was not saved",
    );
    const call = server.requests[first];
    phase = "second";
    // A new novel is stored and the page reloads on its settings.
    await browser.execute(() => document.querySelector(".top-home").click());
    await clickButton(browser, "创建新作品");
    await (await browser.$(".create-dialog input")).setValue("另一部");
    await clickButton(browser, "创建空白作品");
    await browser.waitUntil(async () => call.finishedAt !== undefined, {
      timeout: 20000,
      interval: 200,
      timeoutMsg: "the call of the reloaded page went on",
    });
    // The page after the reload has the task back in its queue.
    const requeued = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const task = workspace.generationTasks.find((item) => item.id === running.id);
        return task?.recoveryAttempts === 1 && task.status !== "running" && task;
      },
      "the task was not requeued after the reload",
    );
    assert.notEqual(requeued.status, "failed");
    // Nor did the stopped run try again with a shortened request.
    const retries = server.requests
      .slice(first)
      .filter((request) => request.body.messages?.[0]?.content?.startsWith("你是中文小说写作工具"));
    assert.equal(retries.length, 0);
  });
});
