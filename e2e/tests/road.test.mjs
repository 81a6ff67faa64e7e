// The main road through the real window: model settings, API keys in the
// system keyring, a continuation streamed from a model server on this machine
// into the preview, its confirmation with a version of the text before it,
// and cancelling and refusing runs.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import {
  activeChapterOf,
  assistantMessage,
  clickButton,
  continueShortcut,
  editorText,
  openChapter,
  pressShortcut,
  previewText,
  rewriteStoredWorkspace,
  selectProvider,
  settingsStatus,
  storedWorkspace,
  typeIntoField,
  useLocalProvider,
  versionLabels,
  waitForStored,
  openNovel,
  openSection,
  startAtModelSettings,
  typeInto,
  waitForText,
} from "../lib/workbench.mjs";

const model = "inkmeadow-e2e-writer";
const continuation =
  "潮声忽然停了。沈砚握着那只铁皮盒，沿潮汐街一路走到旧灯塔下，塔门半掩，门槛上落着一层新鲜的细沙，像是刚有人从海里走上来。他推开门，螺旋楼梯的每一级台阶上都摆着一枚贝壳，贝壳里塞着折成小方块的纸条，纸上写着同一行字：阿砚，别往上走。他数到第七枚时，头顶传来了脚步声，缓慢而熟悉，正是母亲当年下楼时的节奏。";
const firstSentence = "潮声忽然停了。";

/** Streams the continuation, and the short answer to a connection test. */
const answer = (body) => {
  const user = body.messages?.at(-1)?.content ?? "";
  return user.includes("只回复四个字：连接成功") ? "连接成功" : continuation;
};

const textOf = (html) => html.replace(/<[^>]*>/g, "");

describe("the road of one request", () => {
  let server;
  let app;
  let oldText;
  let oldStoredContent;

  before(async () => {
    server = await startModelServer({ answer, chunkDelayMs: 120 });
    app = await openApp();
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  it("tests the connection: a missing model name first, then the model's answer", async () => {
    const { browser } = app;
    await startAtModelSettings(browser);
    await selectProvider(browser, "本地 OpenAI 兼容模型");
    await typeIntoField(browser, "API 基础地址", server.baseUrl);
    await typeIntoField(browser, "模型名称", "   ");
    await clickButton(browser, "测试连接");
    await waitForText(browser, () => settingsStatus(browser), "连接测试失败：请先填写模型名称");
    assert.equal(server.requests.length, 0, "nothing is sent without a model name");

    await typeIntoField(browser, "模型名称", model);
    await clickButton(browser, "测试连接");
    await waitForText(browser, () => settingsStatus(browser), "连接测试成功：连接成功");
    assert.equal(server.requests.length, 1);
    const [test] = server.requests;
    assert.equal(test.url, "/v1/chat/completions");
    assert.equal(test.body.model, model);
    assert.deepEqual(
      test.body.messages.map((message) => message.role),
      ["system", "user"],
    );
    assert.equal(test.body.messages[0].content, "你是连接测试助手。");
  });

  it("makes the local provider the one that writes chapters", async () => {
    const { browser } = app;
    await clickButton(browser, "设为当前模型");
    await waitForText(
      browser,
      () => settingsStatus(browser),
      "已将 本地 OpenAI 兼容模型 设为章节生成模型。",
    );
    const stored = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.activeProviderId === "local" &&
        workspace.aiProviders.find(
          (provider) => provider.id === "local" && provider.model === model,
        ),
      "the active provider was not saved",
    );
    assert.equal(stored.baseUrl, server.baseUrl);
  });

  it("streams a continuation into the preview, which holds back every other model call", async () => {
    const { browser } = app;
    await openChapter(browser, 1);
    oldText = await editorText(browser);
    oldStoredContent = activeChapterOf(storedWorkspace(app.profile)).content;
    assert.ok(oldText.includes("潮汐街十七号"), oldText);
    const requestsBefore = server.requests.length;

    await pressShortcut(browser, continueShortcut);
    // The text arrives piece by piece: a part of it shows while the run goes on.
    const partial = await waitForText(
      browser,
      () => assistantMessage(browser),
      (message) =>
        message?.streaming &&
        message.text.length > 0 &&
        continuation.startsWith(message.text) &&
        message.text.length < continuation.length,
    );
    assert.ok(partial.text.startsWith("潮声"), partial.text);

    await waitForText(
      browser,
      () => previewText(browser),
      (text) => text !== null && textOf(text) === continuation,
    );
    // The run ends with the preview: the panel stops streaming.
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (message) => !message.streaming,
    );
    const heading = await browser.execute(
      () => document.querySelector(".preview-card h3").textContent,
    );
    assert.match(heading, /续写/);
    await saveScreenshot(browser, "workbench-preview.png");

    const request = server.requests.at(-1);
    assert.equal(server.requests.length, requestsBefore + 1);
    assert.equal(request.url, "/v1/chat/completions");
    assert.equal(request.body.model, model);
    assert.equal(request.body.stream, true);
    assert.equal(request.body.messages[0].role, "system");
    assert.equal(request.body.messages.at(-1).role, "user");
    assert.ok(
      request.body.messages.at(-1).content.includes("潮汐街十七号"),
      "the chapter's text is sent with the request",
    );
    assert.equal(request.headers.authorization, undefined, "a local provider is sent no key");

    // While the preview waits, the shortcut is refused and starts nothing.
    const tasksBefore = (
      await waitForStored(
        browser,
        app.profile,
        (workspace) => workspace.generationTasks.length === 1 && workspace.generationTasks,
        "the task was not saved",
      )
    ).map((task) => task.id);
    await pressShortcut(browser, continueShortcut);
    await waitForText(
      browser,
      async () => (await assistantMessage(browser)).text,
      "请先确认或放弃当前 AI 预览，再开始下一次生成。",
    );
    await new Promise((done) => setTimeout(done, 1000));
    assert.deepEqual(
      storedWorkspace(app.profile).generationTasks.map((task) => task.id),
      tasksBefore,
      "no new task",
    );
    assert.equal(server.requests.length, requestsBefore + 1, "no new request");
    assert.notEqual(await previewText(browser), null, "the preview is still there");

    // The pending preview holds back every other model call, the connection test too,
    // and waits for the author on the chapter meanwhile.
    await openSection(browser, "模型设置");
    await selectProvider(browser, "本地 OpenAI 兼容模型");
    await clickButton(browser, "测试连接");
    await waitForText(
      browser,
      () => settingsStatus(browser),
      "请先确认或放弃当前 AI 预览，再发起其他 AI 生成。",
    );
    assert.equal(server.requests.length, requestsBefore + 1, "the test sent nothing");
    await openChapter(browser, 1);
    assert.equal(textOf(await previewText(browser)), continuation);
  });

  it("appends the confirmed text and keeps the text before it as a version", async () => {
    const { browser } = app;
    await clickButton(browser, "确认写入");
    const text = await waitForText(
      browser,
      () => editorText(browser),
      (value) => value?.includes(firstSentence),
    );
    assert.equal(text, oldText + continuation);
    assert.equal(await previewText(browser), null, "the preview card is gone");
    const versions = await versionLabels(browser);
    assert.equal(versions[0].label, "AI 续写前");

    const chapter = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const found = activeChapterOf(workspace);
        return found.content.includes(firstSentence) && found.versions?.length && found;
      },
      "the confirmed text was not saved",
    );
    assert.equal(chapter.versions[0].label, "AI 续写前");
    assert.equal(chapter.versions[0].content, oldStoredContent);
  });

  it("still has the text and the version after a restart", async () => {
    await app.close();
    app = await openApp({ profile: app.profile });
    const { browser } = app;
    await openNovel(browser, "雾港来信");
    await openChapter(browser, 1);
    assert.equal(await editorText(browser), oldText + continuation);
    const versions = await versionLabels(browser);
    assert.equal(versions[0].label, "AI 续写前");
    // The version holds the old text: its count is the count of the text before.
    const oldCount = oldText.replace(/\s/g, "").length.toLocaleString("zh-CN");
    assert.ok(versions[0].detail.startsWith(`${oldCount} 字`), versions[0].detail);
  });
});

/** Every file below `folder`, with its path. */
function filesBelow(folder) {
  const found = [];
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) found.push(...filesBelow(path));
    else found.push(path);
  }
  return found;
}

const lookupKey = (providerId) =>
  spawnSync(
    "secret-tool",
    ["lookup", "service", "com.inkmeadow.studio.ai", "account", providerId],
    {
      encoding: "utf8",
    },
  );

describe("API keys in the system keyring", () => {
  let app;
  const key = `sk-e2e-${process.pid}-${Date.now()}-墨`;

  before(async () => {
    app = await openApp();
  });
  after(async () => {
    spawnSync("secret-tool", [
      "clear",
      "service",
      "com.inkmeadow.studio.ai",
      "account",
      "deepseek",
    ]);
    await app?.close();
  });

  it("saves a key where the keyring finds it and nowhere in the profile", async () => {
    const { browser } = app;
    await startAtModelSettings(browser);
    await selectProvider(browser, "DeepSeek");
    const badge = () =>
      browser.execute(() => document.querySelector(".credential-state").textContent);
    await waitForText(browser, badge, "密钥未配置");
    const field = await browser.$('.api-key-field input[type="password"]');
    await typeInto(browser, field, key);
    await clickButton(browser, "安全保存");
    await waitForText(browser, () => settingsStatus(browser), "API 密钥已安全保存。");
    await waitForText(browser, badge, "密钥已配置");
    assert.equal(await field.getValue(), "", "the field is emptied");
    assert.equal(await field.getAttribute("placeholder"), "已保存；输入新密钥可覆盖");

    const found = lookupKey("deepseek");
    assert.equal(found.status, 0, found.stderr);
    assert.equal(found.stdout, key);

    // Let any save the page had pending reach the disk before looking.
    await new Promise((done) => setTimeout(done, 1000));
    const needle = Buffer.from(key, "utf8");
    const files = filesBelow(app.profile.run).filter(
      (path) =>
        /inkmeadow\.db/.test(path) || path.includes(`${join(app.profile.dataRoot, "logs")}`),
    );
    assert.ok(
      files.some((path) => path.endsWith("inkmeadow.db")),
      files.join("\n"),
    );
    for (const path of files) {
      assert.equal(readFileSync(path).includes(needle), false, `the key is in ${path}`);
    }
    const grep = spawnSync("grep", ["-r", "-c", "-F", key, app.profile.run], { encoding: "utf8" });
    const hits = grep.stdout.split("\n").filter((line) => line && !line.endsWith(":0"));
    assert.deepEqual(hits, [], "no file of the profile holds the key");
  });

  it("deletes the key from the keyring", async () => {
    const { browser } = app;
    await clickButton(browser, "删除", '//div[contains(@class,"api-key-field")]');
    await waitForText(browser, () => settingsStatus(browser), "已从系统密钥环删除密钥。");
    const found = lookupKey("deepseek");
    assert.notEqual(found.status, 0);
    assert.equal(found.stdout, "");
  });
});

describe("cancelling and refusing runs", () => {
  let server;
  let app;

  before(async () => {
    server = await startModelServer({ answer, chunkDelayMs: 1500 });
    app = await openApp();
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  it("cancels the running continuation on Escape", async () => {
    const { browser } = app;
    await startAtModelSettings(browser);
    await useLocalProvider(browser, { baseUrl: server.baseUrl, model });
    await openChapter(browser, 1);
    const before = await editorText(browser);
    await pressShortcut(browser, continueShortcut);
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (message) => message?.streaming && message.text.startsWith("潮声"),
    );
    await browser.keys(["Escape"]);
    await waitForText(
      browser,
      async () => (await assistantMessage(browser)).text,
      "生成任务已取消；后续晚到结果将被忽略。",
    );
    const task = await waitForStored(
      browser,
      app.profile,
      (workspace) => workspace.generationTasks.find((item) => item.status === "cancelled"),
      "the task was not stored as cancelled",
    );
    assert.equal(task.action, "continue");
    assert.equal(task.error, "用户已取消");
    // Late chunks are ignored: no preview appears and the text stays.
    await new Promise((done) => setTimeout(done, 2000));
    assert.equal(await previewText(browser), null);
    assert.equal((await assistantMessage(browser)).text, "生成任务已取消；后续晚到结果将被忽略。");
    assert.equal(await editorText(browser), before);
  });

  it("stops a continuation left going from its chapter once the author is back on it", async () => {
    const { browser } = app;
    await clickButton(browser, "续写");
    const streamed = await waitForText(
      browser,
      () => assistantMessage(browser),
      (message) => message?.streaming && message.text.startsWith("潮声"),
    );
    const request = server.requests.at(-1);
    await openChapter(browser, 2);
    await openChapter(browser, 1);
    // The run goes on, and its chapter's workbench shows it streaming on and offers to stop it.
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (message) =>
        message.streaming &&
        message.text.startsWith(streamed.text) &&
        message.text.length > streamed.text.length,
    );
    await saveScreenshot(browser, "workbench-run-left-going.png");
    await clickButton(browser, "停止生成（Esc）");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser)).text,
      "生成任务已取消；后续晚到结果将被忽略。",
    );
    const stored = await waitForStored(
      browser,
      app.profile,
      (workspace) => workspace.generationTasks[0].status === "cancelled" && workspace,
      "the task was not stored as cancelled",
    );
    assert.equal(stored.generationTasks[0].action, "continue");
    // The back-end stopped the call: the server saw the connection end long
    // before its answer, 1.5 s a piece, would have.
    await browser.waitUntil(() => request.finishedAt !== undefined, {
      timeout: 10000,
      timeoutMsg: "the model call went on",
    });
    assert.equal(await previewText(browser), null);
    assert.equal((await assistantMessage(browser)).streaming, false);
  });

  it("refuses one-click layout and a continuation on a locked chapter", async () => {
    await app.close();
    rewriteStoredWorkspace(app.profile, (workspace) => {
      const chapter = activeChapterOf(workspace);
      chapter.locked = true;
      return workspace;
    });
    app = await openApp({ profile: app.profile });
    const { browser } = app;
    await openNovel(browser, "雾港来信");
    await openChapter(browser, 1);
    const before = await editorText(browser);
    await clickButton(browser, "一键排版");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser)).text,
      "本章已锁定，正文、章纲和元数据均未被修改。",
    );
    const requestsBefore = server.requests.length;
    await pressShortcut(browser, continueShortcut);
    await waitForText(
      browser,
      async () => (await assistantMessage(browser)).text,
      "本章已锁定。请在创作控制台解除锁定后再修改正文或章纲。",
    );
    assert.equal(await editorText(browser), before);
    assert.equal(server.requests.length, requestsBefore);
    assert.equal(
      await browser.execute(
        () => document.querySelector(".chapter-editor .ProseMirror").contentEditable,
      ),
      "false",
    );
  });
});
