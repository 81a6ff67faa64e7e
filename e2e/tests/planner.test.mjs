// The whole-book planner in the real window against a model server on this
// machine: a novel created for AI planning opens the planner, which plans 57
// chapters in three requests; a batch of the wrong size and a Stop change
// nothing and send no further request.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import { pageFrame } from "../lib/pages.mjs";
import {
  clickButton,
  startAtModelSettings,
  storedWorkspace,
  useLocalProvider,
  waitForText,
} from "../lib/workbench.mjs";
import { poll, waitForElement } from "../lib/workspace.mjs";

const title = "雾港夜航";

function skeleton() {
  return JSON.stringify({
    premise: "失忆的法医在雾港追查自己丢失的记忆",
    worldview: "记忆可以被交易的港城",
    outline: "开端、升级、高潮、结局",
    volumes: [{ title: "雾起" }, { title: "潮涌" }, { title: "灯灭" }],
    characters: [
      { name: "林照", role: "主角" },
      { name: "周沉", role: "反派" },
    ],
    plotLines: [{ name: "记忆交易", type: "主线", nextEvent: "第一具尸体" }],
    chapters: [],
  });
}

function catalogue(from, count) {
  return JSON.stringify({
    chapters: Array.from({ length: count }, (_, i) => ({
      title: `第${from + i}章·雾`,
      volumeTitle: from + i <= 20 ? "雾起" : "潮涌",
      goal: "查清线索",
      conflict: "冲突",
      turningPoint: "转折",
      outline: "林照循线追查",
    })),
  });
}

/** The batch a catalogue request asks for, from its prompt; null for the skeleton. */
function batchOf(body) {
  const prompt = body.messages?.find((message) => message.role === "user")?.content ?? "";
  const found = /生成第 (\d+) 至 (\d+) 章/.exec(prompt);
  return found ? { from: Number(found[1]), to: Number(found[2]) } : null;
}

describe("whole-book planner in the real window", () => {
  let app;
  let browser;
  let profile;
  let server;
  // How the server answers the first catalogue batch: "exact", "short" or "hang".
  let firstBatch = "exact";

  before(async () => {
    server = await startModelServer({
      answer: (body) => {
        const batch = batchOf(body);
        if (!batch) return skeleton();
        const size = batch.to - batch.from + 1;
        if (batch.from === 1 && firstBatch === "short") return catalogue(1, size - 1);
        if (batch.from === 1 && firstBatch === "hang") return { hang: true };
        return catalogue(batch.from, size);
      },
    });
    app = await openApp();
    ({ browser, profile } = app);
    await startAtModelSettings(browser);
    await useLocalProvider(browser, { baseUrl: server.baseUrl, model: "planner-model" });
  });

  after(async () => {
    await app?.close();
    await server?.close();
  });

  const status = () =>
    browser.execute(() => document.querySelector(".blueprint-dialog .planner-status")?.textContent);
  const storedNovel = () => storedWorkspace(profile).novels.find((novel) => novel.title === title);

  it("creates a novel for AI planning and plans 57 chapters of 200,000 words in 3 requests", async () => {
    await (await browser.$(".desktop-topbar .top-home")).click();
    await clickButton(browser, "创建新作品");
    const field = async (label, value) => {
      const input = await browser.$(
        `//div[contains(@class,'ai-first-dialog')]//label[contains(normalize-space(.),'${label}')]//*[self::input or self::textarea]`,
      );
      await input.setValue(value);
    };
    await field("小说名称", title);
    await field("题材", "悬疑");
    await field("预计总字数", "200000");
    await field("你的小说想法", "失忆的法医发现每个死者都拥有自己丢失的一段记忆");
    await clickButton(browser, "创建并进入 AI 策划");
    await waitForElement(browser, ".blueprint-dialog", 20000);
    assert.equal((await pageFrame(browser)).title, "全书大纲");
    assert.equal(
      await browser.execute(() => new URLSearchParams(location.search).get("planner")),
      null,
    );
    await clickButton(browser, "生成策划", "//div[contains(@class,'blueprint-dialog')]");
    await waitForText(
      browser,
      status,
      "草案已生成：3 卷、2 个人物、1 条剧情线、57 个章节。确认前不会修改作品。",
      30000,
    );
    assert.deepEqual(
      server.requests.map((request) => batchOf(request.body)),
      [null, { from: 1, to: 30 }, { from: 31, to: 57 }],
    );
    assert.ok(server.requests.every((request) => request.body.max_tokens === 8192));
    const skeletonPrompt = server.requests[0].body.messages.at(-1).content;
    assert.match(
      skeletonPrompt,
      /\n目标字数：200000\n预计章节：57\n用户创意：失忆的法医发现每个死者/,
    );
    await saveScreenshot(browser, "planner-draft-1280x760-light.png");
    await clickButton(browser, "确认写入作品");
    const novel = await poll(() => storedNovel()?.chapters.length === 57 && storedNovel(), {
      message: "the plan is stored",
    });
    assert.deepEqual(
      novel.volumes.map((volume) => volume.title),
      ["雾起", "潮涌", "灯灭"],
    );
    assert.equal(novel.chapters[56].title, "第57章·雾");
  });

  it("fails a first batch of 29 chapters with its text and changes nothing", async () => {
    firstBatch = "short";
    const before = JSON.stringify(storedNovel());
    const sent = server.requests.length;
    await clickButton(browser, "AI 辅助构思");
    await clickButton(browser, "生成策划", "//div[contains(@class,'blueprint-dialog')]");
    await waitForText(
      browser,
      status,
      "生成失败：第 1 批应生成 30 章，实际返回 29 章，请重新生成",
      30000,
    );
    assert.equal(server.requests.length, sent + 2);
    assert.equal(
      await browser.execute(() => document.querySelector(".plan-preview") === null),
      true,
    );
    assert.equal(JSON.stringify(storedNovel()), before);
  });

  it("sends no further request after Stop", async () => {
    firstBatch = "hang";
    const sent = server.requests.length;
    await clickButton(browser, "生成策划", "//div[contains(@class,'blueprint-dialog')]");
    await poll(() => server.requests.length === sent + 2, { message: "the first batch was asked" });
    await saveScreenshot(browser, "planner-running-1280x760-light.png");
    await clickButton(browser, "停止生成");
    await waitForText(browser, status, "生成失败：生成任务已取消");
    assert.equal(server.requests.length, sent + 2);
    await clickButton(browser, "取消");
  });

  it("plans on a double click of 生成策划: the second click does not stop it", async () => {
    firstBatch = "exact";
    await clickButton(browser, "AI 辅助构思");
    const sent = server.requests.length;
    // 停止生成 takes the place of 生成策划 as soon as the run starts.
    await (
      await browser.$(
        "//div[contains(@class,'blueprint-dialog')]//button[normalize-space(.)='生成策划']",
      )
    ).doubleClick();
    await waitForText(
      browser,
      status,
      "草案已生成：3 卷、2 个人物、1 条剧情线、57 个章节。确认前不会修改作品。",
      30000,
    );
    assert.equal(server.requests.length, sent + 3);
  });
});
