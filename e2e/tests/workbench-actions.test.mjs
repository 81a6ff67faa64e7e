// The writing actions of the chapter workbench beyond the continuation of the
// main road, against a model server on this machine: a selection rewrite, the
// story-fact draft and the review report, the version history, a run left
// going while the author opens another chapter, and providers that fail.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import {
  activeChapterOf,
  assistantMessage,
  clickButton,
  editorText,
  openChapter,
  openVersionWindow,
  previewText,
  selectEditorText,
  startAtModelSettings,
  storedWorkspace,
  useLocalProvider,
  versionLabels,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const firstSentence = "雾港的夜潮来得比预报早了整整一个钟头。";
const rewritten = "夜潮比任何预报都来得更急，足足提前了一个钟头，漫上了码头的石阶。";
const polished = "潮水退去以后，雾港安静得像一张被揉皱又抚平的旧信纸。".repeat(12);
const storyFacts = {
  summary: "沈砚回到雾港，在旧宅找到铁皮盒。",
  items: [
    {
      type: "character_status",
      title: "沈砚开始调查",
      description: "沈砚决定查清来信",
      characterName: "沈砚",
      status: "调查母亲失踪",
    },
    {
      type: "new_character",
      title: "雾中人",
      description: "雾里喊出乳名的人",
      characterName: "雾中人",
    },
  ],
};
const review = {
  overallScore: 86,
  summary: "悬念清楚，节奏紧凑。",
  dimensions: ["设定一致性", "人物行为", "剧情逻辑", "叙事节奏", "文风表现", "重复表达"].map(
    (name) => ({ name, score: 86, issues: [`${name}待查`], suggestions: [`${name}可加强`] }),
  ),
};

/** What the server answers next; each test sets it for the action it runs. */
let reply = () => polished;
const answer = (body) => {
  const user = body.messages?.at(-1)?.content ?? "";
  if (user.includes("改写用户选中的正文")) return rewritten;
  if (user.includes("分析当前章节并只输出一个合法 JSON")) return JSON.stringify(storyFacts);
  if (user.includes("审阅当前章节")) return JSON.stringify(review);
  return reply(body);
};

const message = async (browser) => (await assistantMessage(browser))?.text;

/**
 * Polishes chapter 1 until the preview shows the polished text; answers the
 * assistant's messages meanwhile that showed the model's thoughts.
 */
async function polishShowingThoughts(browser) {
  await openChapter(browser, 1);
  await clickButton(browser, "润色");
  const lines = [];
  await waitForText(
    browser,
    async () => {
      lines.push((await message(browser)) ?? "");
      return previewText(browser);
    },
    polished,
    30000,
  );
  return lines.filter((line) => line.includes("think") || line.includes("理一理"));
}
const storedChapter = (profile, number) => {
  const workspace = storedWorkspace(profile);
  const novel = workspace.novels.find((item) => item.id === workspace.activeNovelId);
  return novel.chapters.find((item) => item.number === number);
};

describe("the chapter workbench's writing actions", () => {
  let server;
  let app;

  before(async () => {
    server = await startModelServer({ answer, chunkDelayMs: 10 });
    app = await openApp();
    await startAtModelSettings(app.browser);
    await useLocalProvider(app.browser, { baseUrl: server.baseUrl, model: "inkmeadow-e2e" });
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  it("rewrites the selected sentence in place and keeps the text before it", async () => {
    const { browser } = app;
    await openChapter(browser, 1);
    const oldText = await editorText(browser);
    assert.equal(await selectEditorText(browser, 0, 0, firstSentence.length), firstSentence);
    await clickButton(browser, "改写选中");
    await waitForText(browser, () => previewText(browser), rewritten);
    const request = server.requests.at(-1).body.messages.at(-1).content;
    assert.ok(request.includes(firstSentence), "the selection is sent");
    await clickButton(browser, "确认写入");
    await waitForText(
      browser,
      () => message(browser),
      "改写结果已确认写入原选区，并保存了写入前完整正文版本。",
    );
    assert.equal(await editorText(browser), oldText.replace(firstSentence, rewritten));
    const chapter = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const found = activeChapterOf(workspace);
        return found.content.includes(rewritten) && found;
      },
      "the rewrite was not saved",
    );
    assert.equal(chapter.versions[0].label, "AI 改写前");
    assert.ok(chapter.versions[0].content.includes(firstSentence));
  });

  it("leaves a story-fact draft to review and a review report, and writes only the ticked facts", async () => {
    const { browser } = app;
    await clickButton(browser, "同步进展");
    await waitForText(
      browser,
      () => message(browser),
      "情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
    );
    const ticks = await browser.$$(".intelligence-item input[type=checkbox]");
    assert.equal(ticks.length, 2);
    await ticks[1].click();
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelector(".intelligence-count").textContent),
      "1 / 2 项将写入",
    );
    await clickButton(browser, "AI 审稿");
    await waitForText(
      browser,
      () => message(browser),
      (text) => text?.includes("六维审稿完成"),
    );
    await saveScreenshot(browser, "workbench-story-facts.png");
    assert.ok(await browser.$("//*[normalize-space(.)='问题：叙事节奏待查']").isExisting());

    await clickButton(browser, "确认并写入长期记忆");
    await waitForText(browser, () => message(browser), "已确认 1 项变化并写入长期记忆。");
    const novel = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const found = workspace.novels.find((item) => item.id === workspace.activeNovelId);
        return !activeChapterOf(workspace).intelligenceDraft && found;
      },
      "the applied draft was not saved",
    );
    assert.equal(novel.characters.find((item) => item.name === "沈砚").status, "调查母亲失踪");
    assert.equal(
      novel.characters.some((item) => item.name === "雾中人"),
      false,
    );
    const chapter = activeChapterOf(storedWorkspace(app.profile));
    assert.equal(chapter.summary, storyFacts.summary);
    assert.equal(chapter.reviewReport.overallScore, 86);
    const actions = storedWorkspace(app.profile).generationTasks.map(
      (task) => `${task.action}:${task.status}`,
    );
    assert.deepEqual(actions.slice(0, 2), ["review:completed", "sync:completed"]);
  });

  it("keeps versions with Ctrl+S, compares them, restores one paragraph and a whole version, and deletes one", async () => {
    const { browser } = app;
    await clickButton(browser, "正文", '//*[contains(@class,"editor-tabs")]');
    const saved = await editorText(browser);
    await (await browser.$(".chapter-editor .ProseMirror")).click();
    await browser.keys(["Control", "s"]);
    await browser.keys(["Control", "End"]);
    await browser.keys("新的一句。");
    await browser.keys(["Control", "s"]);
    const labels = (await versionLabels(browser)).map((row) => row.label);
    assert.deepEqual(labels.slice(0, 2), ["手动版本 3", "手动版本 2"]);

    // The first paragraph differs from the one of the version before the rewrite.
    await openVersionWindow(browser);
    const rows = await browser.$$(".version-modal .version-row[data-version-id]");
    await (await rows[rows.length - 1].$("button[title='与当前草稿对比']")).click();
    const figures = await browser.execute(
      () => document.querySelector(".compare-figures").textContent,
    );
    assert.match(figures, /新增 2 段 · 删除 2 段/);
    await (
      await browser.$$(
        "//div[contains(@class,'compare-modal')]//button[normalize-space(.)='恢复此段']",
      )
    )[0].click();
    await waitForText(
      browser,
      () => editorText(browser),
      (text) => text.startsWith(firstSentence),
    );
    assert.ok((await editorText(browser)).endsWith("新的一句。"), "the other paragraphs stay");

    // A whole restore brings the text of 手动版本 2 back, with a protection version.
    await openVersionWindow(browser);
    await browser.execute(() =>
      Array.from(document.querySelectorAll(".version-modal .version-restore"))
        .find((row) => row.querySelector("strong").textContent === "手动版本 2")
        .click(),
    );
    await waitForText(browser, () => editorText(browser), saved);
    const afterRestore = (await versionLabels(browser)).map((row) => row.label);
    assert.deepEqual(afterRestore.slice(0, 2), ["恢复前保护 · 手动版本 2", "单段恢复前"]);

    await openVersionWindow(browser);
    await (await browser.$$(".version-modal button[title='删除历史版本']"))[0].click();
    assert.equal(await browser.getAlertText(), "确定删除这个历史版本吗？当前正文不会改变。");
    await browser.acceptAlert();
    await (await browser.$('.version-modal button[aria-label="关闭"]')).click();
    const chapter = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const found = activeChapterOf(workspace);
        return found.versions.length === afterRestore.length - 1 && found;
      },
      "the deletion was not saved",
    );
    assert.equal(chapter.versions[0].label, "单段恢复前");
    assert.equal(await editorText(browser), saved);
  });

  it("goes on with a run while the author opens another chapter, and runs what was queued there after it", async () => {
    const { browser } = app;
    reply = () => ({ text: polished, chunkDelayMs: 150 });
    await clickButton(browser, "润色");
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (line) => line?.streaming && line.text.startsWith("潮水退去"),
    );
    await openChapter(browser, 2);
    reply = () => polished;
    await clickButton(browser, "续写");
    await waitForText(
      browser,
      () => message(browser),
      "续写已加入队列，将在当前任务结束后自动执行。",
    );
    // The page still answers while the continuation waits.
    await openChapter(browser, 1);
    await waitForText(browser, () => previewText(browser), polished, 30000);
    assert.equal(storedChapter(app.profile, 2).content, "", "nothing ran on chapter 2 yet");
    await clickButton(browser, "放弃");
    // With the preview gone, the queued continuation takes the author to chapter 2.
    await browser
      .$(`//span[@class="chapter-number"][normalize-space(.)="第2章"]`)
      .waitForExist({ timeout: 15000 });
    await waitForText(browser, () => previewText(browser), polished, 30000);
    const tasks = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.generationTasks[0].status === "completed" && workspace.generationTasks,
      "the continuation was not saved",
    );
    assert.deepEqual(
      tasks.slice(0, 2).map((task) => `${task.action}:${task.status}:${task.previewDisposition}`),
      ["continue:completed:pending", "polish:completed:discarded"],
    );
    await clickButton(browser, "放弃");
  });

  it("leaves a thinking model's thoughts out of what streams and of the preview", async () => {
    const { browser } = app;
    const thoughts = "嗯，作者要润色这一章，我先理一理人物关系和场景顺序。".repeat(3);
    reply = () => ({ text: `<think>${thoughts}</think>\n\n${polished}`, chunkDelayMs: 60 });
    const shown = await polishShowingThoughts(browser);
    reply = () => polished;
    assert.deepEqual(shown, [], "the thoughts were shown while the answer streamed");
    await clickButton(browser, "放弃");
  });

  it("takes thoughts cut off before they close for no answer and retries, never previewing them", async () => {
    const { browser } = app;
    const thoughts = "嗯，作者要润色这一章，我先理一理人物关系和场景顺序。".repeat(6);
    let calls = 0;
    reply = () => ((calls += 1) === 1 ? `<think>${thoughts}` : polished);
    const shown = await polishShowingThoughts(browser);
    reply = () => polished;
    assert.equal(calls, 2);
    assert.deepEqual(shown, [], "the thoughts were shown");
    await clickButton(browser, "放弃");
  });

  it("keeps the chapter title readable in a window of the least size", async () => {
    const { browser } = app;
    const heading = () =>
      browser.execute(() => {
        const input = document.querySelector(".chapter-title-input");
        const buttons = document.querySelectorAll(".chapter-heading button");
        return {
          value: input.value,
          shown: input.clientWidth,
          needed: input.scrollWidth,
          oneLine:
            buttons[buttons.length - 1].getBoundingClientRect().top <
            input.getBoundingClientRect().bottom,
        };
      });
    await openChapter(browser, 1);
    assert.equal((await heading()).oneLine, true, "one line in the window as it opens");
    const { width, height } = await browser.getWindowSize();
    await browser.setWindowSize(1100, 650);
    try {
      const title = await heading();
      assert.equal(title.value, "潮声里的旧信");
      assert.ok(
        title.shown >= title.needed,
        `the title needs ${title.needed}px, has ${title.shown}px`,
      );
      await saveScreenshot(browser, "workbench-least-size.png");
    } finally {
      await browser.setWindowSize(width, height);
    }
  });

  const failures = [
    [
      "401",
      { status: 401, body: { error: { message: "invalid api key" } } },
      "模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。invalid api key",
    ],
    [
      "429",
      { status: 429, body: { error: { message: "quota" } } },
      "模型请求过于频繁或额度不足（429），请稍后重试并检查账户额度。quota",
    ],
    [
      "500",
      { status: 500, body: "upstream down" },
      "模型服务暂时不可用（500 Internal Server Error），作品数据未受影响，请稍后重试。upstream down",
    ],
    ["a broken stream", { text: polished, breakAfter: 3 }, "读取流式响应失败：网络连接中断"],
  ];
  for (const [name, failure, expected] of failures) {
    it(`fails a continuation on ${name} with the provider's message and changes nothing`, async () => {
      const { browser } = app;
      await openChapter(browser, 1);
      reply = () => failure;
      const before = await editorText(browser);
      const contentBefore = storedChapter(app.profile, 1).content;
      await clickButton(browser, "续写");
      // Two requeued rounds after the first, each with its shortened retry and the
      // fallback provider (DeepSeek, without a key), then the task fails.
      const final = await waitForText(
        browser,
        () => message(browser),
        (text) => text?.startsWith("续写失败："),
        30000,
      );
      assert.equal(
        final,
        `续写失败：${expected}；精简重试和备用模型均失败：尚未保存该供应商的 API 密钥`,
      );
      const task = await waitForStored(
        browser,
        app.profile,
        (workspace) =>
          workspace.generationTasks[0].status === "failed" && workspace.generationTasks[0],
        "the failed task was not saved",
      );
      assert.equal(task.action, "continue");
      assert.equal(task.recoveryAttempts, 2);
      assert.equal(await previewText(browser), null);
      assert.equal(await editorText(browser), before);
      assert.equal(storedChapter(app.profile, 1).content, contentBefore);
    });
  }
});
