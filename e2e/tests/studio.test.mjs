// The studio console in the real window, against a model server on this
// machine: every tab, a story branch created, edited and merged, find and
// replace over the book that leaves a locked chapter alone, and the
// side-by-side test whose two requests reach the server at the same time;
// screenshots of every tab at both sizes and themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import { screenshotViews, showSection } from "../lib/pages.mjs";
import {
  chooseChapter,
  clickButton,
  selectProvider,
  startWithLocalModel,
  storedWorkspace,
  typeInto,
  typeIntoField,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const testSystem = "你是中文长篇小说创作测试器。只输出正文。";
const sceneText =
  "雾港的灯塔在午夜忽然亮起，沈砚顺着潮水退去的石阶一路追到塔下，听见铁门后传来母亲的咳嗽声。";

// [label, a heading the tab shows, file name]
const tabs = [
  ["统计与预算", "每日写作目标", "dashboard"],
  ["大纲看板", "章节看板与批量分卷", "board"],
  ["故事圣经", "长篇记忆与一致性中心", "canon"],
  ["分支沙盘", "创建剧情分支", "branches"],
  ["编辑工具", "全书查找替换", "editing"],
  ["AI 实验室", "提示词与模型并排测试", "lab"],
  ["质量与场景", "文字、逻辑与待办检查", "quality"],
  ["扩展能力", "本地长篇语义检索", "extensions"],
  ["交付与备份", "导出排版模板", "delivery"],
];

const novelOf = (workspace) =>
  workspace.novels.find((novel) => novel.id === workspace.activeNovelId);
const occurrences = (text, find) => text.split(find).length - 1;

describe("studio console", () => {
  let server;
  let app;
  let browser;

  before(async () => {
    server = await startModelServer({
      answer: (body) =>
        body.messages?.[0]?.content === testSystem
          ? { text: sceneText, chunkDelayMs: 150 }
          : undefined,
    });
    app = await openApp();
    ({ browser } = app);
    await startWithLocalModel(app, server);
    await showSection(browser, "创作控制台", "创作控制台");
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  const headings = () =>
    browser.execute(() =>
      Array.from(document.querySelectorAll(".studio-tab h2"), (h2) => h2.textContent),
    );
  const showTab = async (label, heading) => {
    await clickButton(browser, label, '//nav[contains(@class,"studio-tabs")]');
    if (heading)
      await waitForText(browser, headings, (list) => list.some((text) => text.startsWith(heading)));
  };
  const message = () =>
    browser.execute(() => document.querySelector(".studio-message")?.textContent ?? "");
  /** Picks the choice at `index` of the chapter choice labelled `label`. */
  it("shows every tab, in both sizes and themes", async () => {
    for (const [label, heading] of tabs) await showTab(label, heading);
    const overflowing = await screenshotViews(
      browser,
      tabs.map(([label, heading, name]) => [`studio-${name}`, () => showTab(label, heading)]),
    );
    assert.deepEqual(overflowing, []);
  });

  it("creates a branch, edits it and merges it after a version of the old text", async () => {
    await showTab("分支沙盘", "创建剧情分支");
    await typeIntoField(browser, "分支名称", "雾夜试写");
    await chooseChapter(browser, "起点章节", 1);
    await clickButton(browser, "复制当前章开始试写");
    const editor = await browser.$('//textarea[@aria-label="雾夜试写 正文"]');
    await editor.waitForExist({ timeout: 10000 });
    // The branch is edited as text paragraphs: what is typed is text, never markup.
    await typeInto(browser, editor, "沈砚在灯塔下守夜。");
    await clickButton(browser, "合并到正式稿");
    assert.equal(
      await browser.getAlertText(),
      "把分支“\u2068雾夜试写\u2069”合并到第2章？合并前会建立版本。",
    );
    await browser.acceptAlert();
    const merged = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const chapter = novelOf(workspace).chapters.find((item) => item.number === 2);
        return chapter.content === "<p>沈砚在灯塔下守夜。</p>" ? { workspace, chapter } : null;
      },
      "the branch was not merged",
    );
    assert.equal(merged.chapter.versions[0].label, "合并分支前：雾夜试写");
    assert.equal(novelOf(merged.workspace).storyBranches[0].status, "已采用");
    await browser.execute(() =>
      document.querySelectorAll(".studio-branch details").forEach((fold) => (fold.open = true)),
    );
    await saveScreenshot(browser, "studio-branches-merged-1280x760-light.png");
  });

  it("replaces over the book in unlocked chapters only, the replacement as typed", async () => {
    const chapterOne = novelOf(storedWorkspace(app.profile)).chapters.find((c) => c.number === 1);
    await showTab("大纲看板", "章节看板与批量分卷");
    await clickButton(browser, "🔓 锁定", `//div[@data-chapter-id="${chapterOne.id}"]`);
    const before = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        novelOf(workspace).chapters.find((c) => c.id === chapterOne.id).locked && workspace,
      "the lock was not stored",
    );
    const expected = novelOf(before).chapters.reduce(
      (sum, chapter) =>
        sum +
        occurrences(chapter.title, "沈砚") +
        occurrences(chapter.outline, "沈砚") +
        occurrences(chapter.content.replace(/<[^>]*>/g, ""), "沈砚"),
      0,
    );
    assert.ok(occurrences(chapterOne.content, "沈砚") > 0, "the locked chapter holds the word");

    await showTab("编辑工具", "全书查找替换");
    await typeIntoField(browser, "查找", "沈砚");
    await typeIntoField(browser, "替换为", "$&");
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelector(".studio-count")?.textContent),
      `找到 ${expected} 处；锁定章节会自动跳过。`,
    );
    await clickButton(browser, "预览数量并确认替换");
    await browser.acceptAlert();
    const after = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        novelOf(workspace)
          .chapters.find((c) => c.number === 2)
          .content.includes("$&amp;") && workspace,
      "the replacement was not stored",
    );
    for (const chapter of novelOf(after).chapters) {
      const old = novelOf(before).chapters.find((item) => item.id === chapter.id);
      const held = `${old.title}${old.outline}${old.content}`.includes("沈砚");
      if (chapter.locked || !held) {
        assert.deepEqual(chapter, old, `chapter ${chapter.number} stays as it was`);
      } else {
        assert.ok(!`${chapter.title}${chapter.outline}${chapter.content}`.includes("沈砚"));
        assert.equal(chapter.versions.length, old.versions.length + 1);
        assert.equal(chapter.versions[0].label, "批量替换前：沈砚");
      }
    }
  });

  it("sends the side-by-side test's requests at the same time", async () => {
    await showTab("扩展能力", "本地长篇语义检索");
    await clickButton(browser, "一键添加 Ollama / Qwen3");
    await waitForText(browser, message, (text) => text.startsWith("已添加 Ollama"));
    await showSection(browser, "模型设置", "模型设置");
    await selectProvider(browser, "Ollama 本地模型");
    await typeIntoField(browser, "API 基础地址", server.baseUrl);
    await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.aiProviders.some((p) => p.baseUrl === server.baseUrl && p.id !== "local"),
      "the second provider was not stored",
    );

    await showSection(browser, "创作控制台", "创作控制台");
    await showTab("AI 实验室", "提示词与模型并排测试");
    const local = await browser.$(
      '//div[contains(@class,"studio-checklist")]//label[contains(., "本地 OpenAI 兼容模型")]/input',
    );
    await local.click();
    await clickButton(browser, "同时生成并比较");
    const lines = await waitForText(
      browser,
      () =>
        browser.execute(() =>
          Array.from(document.querySelectorAll(".studio-result"), (card) => card.textContent),
        ),
      (cards) => cards.length === 2 && cards.every((text) => text.includes(sceneText)),
      30000,
    );
    assert.equal(lines.length, 2);
    await saveScreenshot(browser, "studio-lab-results-1280x760-light.png");
    const tests = server.requests.filter(
      (request) => request.body.messages?.[0]?.content === testSystem,
    );
    assert.equal(tests.length, 2);
    const [a, b] = tests;
    assert.ok(
      a.receivedAt < b.finishedAt && b.receivedAt < a.finishedAt,
      `the two requests overlap (${a.receivedAt}-${a.finishedAt}, ${b.receivedAt}-${b.finishedAt})`,
    );
  });
});
