// Runs that outlive the page they were started on, in the real window against
// a model server on this machine: the writing lab's revision loop started in
// one novel lands its branch there while the author works in another, and its
// buttons stay disabled wherever the author goes until it ends; a scene card
// being edited when read-aloud picks another chapter; the agent's undo that
// leaves a locked chapter alone and says so. Screenshots of the busy lab, the
// scene card editor and the undo message at both sizes and themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { screenshotViews, showSection } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import {
  assistantMessage,
  chooseChapter,
  clickButton,
  openChapter,
  openNovel,
  rewriteStoredWorkspace,
  startWithLocalModel,
  storedWorkspace,
  planWithAgent,
  typeIntoField,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";
import { sampleTitle } from "../lib/workspace.mjs";

const otherTitle = "潮声";
const revised = "灯塔在雾里亮了一夜，沈砚终于看清了信上的落款。";

/** The first review's answer, and the audit's, wait until the test lets them go. */
let releaseReview = () => {};
const reviewHeld = new Promise((resolve) => (releaseReview = resolve));
let releaseAudit = () => {};
const auditHeld = new Promise((resolve) => (releaseAudit = resolve));
const auditAnswer = JSON.stringify({ summary: "潮声的审稿", issues: [] });

const proposalAnswer = JSON.stringify({
  summary: "调整第一章章纲并新增一章",
  changes: [
    { operation: "update", chapterNumber: 1, outline: "沈砚收到来信，当夜动身。" },
    { operation: "create", title: "夜访灯塔", outline: "沈砚在灯塔里找到值班记录。" },
  ],
});

const answer = (body) => {
  const system = body.messages?.[0]?.content ?? "";
  if (system === "你是严谨的中文小说编辑。")
    return { text: "初审 62 分：节奏偏慢。", after: reviewHeld };
  if (system.startsWith("你是专业中文小说修稿编辑")) return revised;
  if (system === "你是严谨的中文小说复审编辑。") return "复审 84 分：节奏改善。";
  if (system.startsWith("你是长篇小说连续性编辑")) return { text: auditAnswer, after: auditHeld };
  if (system.startsWith("你是安全 Agent 的只读资料规划器")) {
    return JSON.stringify({ chapterNumbers: [], reason: "无需补充" });
  }
  if (system.startsWith("你是墨甸 AI 小说工作台的安全创作 Agent")) return proposalAnswer;
  return undefined;
};

/** A second novel of one chapter, beside the sample; the page completes its other fields. */
function otherNovel() {
  const time = "2026-01-01T00:00:00.000Z";
  return {
    id: "late-results-novel",
    title: otherTitle,
    author: "",
    genre: "悬疑",
    premise: "",
    worldview: "",
    targetWords: 200000,
    outline: "",
    createdAt: time,
    updatedAt: time,
    volumes: [{ id: "late-results-volume", title: "第一卷", outline: "", order: 1 }],
    chapters: [
      {
        id: "late-results-chapter",
        number: 1,
        title: "潮起",
        status: "draft",
        targetWords: 2200,
        outline: "",
        content: "<p>潮水退去，码头上只剩一盏灯。</p>",
        summary: "",
        updatedAt: time,
        volumeId: "late-results-volume",
        versions: [],
      },
    ],
    characters: [],
    relationships: [],
    plotLines: [],
    foreshadows: [],
    timeline: [],
  };
}

const novelTitled = (workspace, title) => workspace.novels.find((novel) => novel.title === title);

describe("runs that outlive their page", () => {
  let server;
  let app;
  let browser;

  before(async () => {
    server = await startModelServer({ answer });
    const first = await openApp();
    await startWithLocalModel(first, server);
    await first.close();
    rewriteStoredWorkspace(first.profile, (stored) => ({
      ...stored,
      novels: [...stored.novels, otherNovel()],
    }));
    app = await openApp({ profile: first.profile });
    ({ browser } = app);
  });
  after(async () => {
    releaseReview();
    releaseAudit();
    await app?.close();
    await server?.close();
  });

  const home = () => browser.$(".desktop-topbar .top-home").click();
  const showTab = (label) => clickButton(browser, label, '//nav[contains(@class,"studio-tabs")]');
  const loopButton = () =>
    browser.execute(() => {
      const card = Array.from(document.querySelectorAll(".studio-card")).find(
        (item) => item.querySelector("h2")?.textContent === "自动修稿闭环",
      );
      // The card's action, not its chapter choice (a button that opens a list).
      const button = card?.querySelector('button:not([role="combobox"])');
      card?.scrollIntoView({ block: "center" });
      return button ? { text: button.textContent, disabled: button.disabled } : null;
    });
  const showLab = async () => {
    await showSection(browser, "创作控制台", "创作控制台");
    await showTab("AI 实验室");
    await waitForText(browser, loopButton, (button) => button !== null);
  };

  it("lands the revision loop's branch in the novel it ran on, the lab busy wherever the author goes", async () => {
    await home();
    await openNovel(browser, sampleTitle);
    await showLab();
    await clickButton(browser, "运行修稿闭环");
    await waitForText(
      browser,
      loopButton,
      (button) => button?.text === "执行中……" && button.disabled,
    );
    await browser.waitUntil(
      () =>
        server.requests.some(
          (request) => request.body.messages?.[0]?.content === "你是严谨的中文小说编辑。",
        ),
      { timeout: 15000, timeoutMsg: "the review was not asked for" },
    );
    const overflowing = await screenshotViews(browser, [["late-lab-busy", showLab]]);

    // The author leaves the studio, opens the other novel and its lab.
    await home();
    await openNovel(browser, otherTitle);
    await showLab();
    assert.deepEqual(await loopButton(), { text: "执行中……", disabled: true });
    const elsewhere = await browser.execute(
      () => document.querySelector(".studio-lab-elsewhere")?.textContent ?? null,
    );
    assert.equal(elsewhere, `《${sampleTitle}》的 AI 实验仍在进行，结束后才能开始新的实验。`);
    overflowing.push(...(await screenshotViews(browser, [["late-lab-busy-elsewhere", showLab]])));
    assert.deepEqual(overflowing, []);

    releaseReview();
    const stored = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        (novelTitled(workspace, sampleTitle).storyBranches?.length ?? 0) > 0 && workspace,
      "the branch was not stored",
    );
    const [branch] = novelTitled(stored, sampleTitle).storyBranches;
    const firstChapter = novelTitled(stored, sampleTitle).chapters.find((c) => c.number === 1);
    assert.equal(branch.name, "第1章自动修稿候选");
    assert.equal(branch.targetChapterId, firstChapter.id);
    assert.equal(branch.content, `<p>${revised}</p>`);
    assert.deepEqual(novelTitled(stored, otherTitle).storyBranches ?? [], []);
    await waitForText(
      browser,
      loopButton,
      (button) => button?.text === "运行修稿闭环" && !button.disabled,
    );
  });

  it("ends a scene card's edit when read-aloud picks another chapter, and keeps the draft", async () => {
    await home();
    await openNovel(browser, sampleTitle);
    await showSection(browser, "创作控制台", "创作控制台");
    await showTab("质量与场景");
    await typeIntoField(browser, "场景名", "雾夜码头");
    await typeIntoField(browser, "地点", "旧码头");
    await clickButton(browser, "添加场景卡");
    const withCard = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = novelTitled(workspace, sampleTitle);
        return novel.chapters.some((chapter) => chapter.sceneCards?.length) && novel;
      },
      "the scene card was not stored",
    );
    const showEditor = async () => {
      await showTab("质量与场景");
      await browser.execute(() => {
        const card = document.querySelector(".studio-scene");
        card?.closest(".studio-card")?.scrollIntoView({ block: "start" });
      });
    };
    await clickButton(browser, "编辑", '//article[contains(@class,"studio-scene")]');
    await typeIntoField(browser, "场景名", "雾夜码头（改）");
    assert.deepEqual(await screenshotViews(browser, [["late-scene-editor", showEditor]]), []);

    await showTab("扩展能力");
    await chooseChapter(browser, "朗读章节", 1);
    await showTab("质量与场景");
    await clickButton(browser, "添加场景卡");
    const after = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = novelTitled(workspace, sampleTitle);
        return novel.chapters.find((chapter) => chapter.number === 2)?.sceneCards?.length && novel;
      },
      "the draft was not stored as a card of chapter 2",
    );
    const first = (novel) => novel.chapters.find((chapter) => chapter.number === 1);
    assert.deepEqual(first(after), first(withCard), "the card being edited stays as it was");
    const [card] = after.chapters.find((chapter) => chapter.number === 2).sceneCards;
    assert.deepEqual([card.title, card.location], ["雾夜码头（改）", "旧码头"]);
  });

  it("leaves a locked chapter alone on undo and says what it put back and what not", async () => {
    await home();
    await openNovel(browser, sampleTitle);
    const before = novelTitled(storedWorkspace(app.profile), sampleTitle);
    await openChapter(browser, 1);
    await planWithAgent(browser, "调整第一章并新增一章");
    await clickButton(browser, "确认应用");
    const applied = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = novelTitled(workspace, sampleTitle);
        return novel.chapters.length === before.chapters.length + 1 && novel;
      },
      "the apply was not stored",
    );
    const chapterOne = applied.chapters.find((chapter) => chapter.number === 1);
    assert.equal(chapterOne.outline, "沈砚收到来信，当夜动身。");

    // The author locks chapter 1 on the board, then undoes the apply.
    await showSection(browser, "创作控制台", "创作控制台");
    await showTab("大纲看板");
    await clickButton(browser, "🔓 锁定", `//div[@data-chapter-id="${chapterOne.id}"]`);
    await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        novelTitled(workspace, sampleTitle).chapters.find((c) => c.id === chapterOne.id).locked,
      "the lock was not stored",
    );
    await openChapter(browser, 1);
    await clickButton(browser, "安全 Agent", '//*[contains(@class,"assistant-tabs")]');
    await clickButton(browser, "撤销本次修改");
    const created = before.chapters.length + 1;
    const message = `已撤销该 Agent 任务写入的章节变化。已还原：第${created}章。未还原：第1章（章节已锁定）。`;
    await waitForText(browser, async () => (await assistantMessage(browser))?.text, message);
    const shown = await browser.execute(() => {
      const box = document.querySelector(".assistant-message").getBoundingClientRect();
      const panel = document.querySelector(".ai-panel").getBoundingClientRect();
      return box.top >= panel.top && box.bottom <= panel.bottom;
    });
    assert.ok(shown, "the undo's message is in view after the click");
    const undone = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = novelTitled(workspace, sampleTitle);
        return novel.chapters.length === before.chapters.length && novel;
      },
      "the undo was not stored",
    );
    const lockedOne = undone.chapters.find((chapter) => chapter.id === chapterOne.id);
    assert.equal(
      lockedOne.outline,
      "沈砚收到来信，当夜动身。",
      "the locked chapter keeps its outline",
    );
    assert.deepEqual(
      // As the panel stands after the click: the message is in view.
      await screenshotViews(browser, [["late-agent-undo", async () => {}]]),
      [],
    );
  });
  it("says in the window that an audit's report was dropped when its novel was deleted meanwhile", async () => {
    await home();
    await openNovel(browser, otherTitle);
    await showSection(browser, "质量检查", "质量检查");
    await clickButton(browser, "AI 全书审稿");
    await browser.waitUntil(
      () =>
        server.requests.some((request) =>
          request.body.messages?.[0]?.content?.startsWith("你是长篇小说连续性编辑"),
        ),
      { timeout: 15000, timeoutMsg: "the audit was not asked for" },
    );
    await home();
    const card = await browser.$(
      `//div[contains(@class,"book-card-wrap")][.//h3[normalize-space(.)="${otherTitle}"]]`,
    );
    await card.moveTo();
    await clickButton(
      browser,
      "删除",
      `//div[contains(@class,"book-card-wrap")][.//h3[normalize-space(.)="${otherTitle}"]]`,
    );
    await browser.acceptAlert();
    await waitForStored(
      browser,
      app.profile,
      (workspace) => !novelTitled(workspace, otherTitle),
      "the novel was not deleted",
    );
    releaseAudit();
    const notice = () =>
      browser.execute(() => document.querySelector(".result-notice p")?.textContent ?? null);
    await waitForText(browser, notice, `《${otherTitle}》已被删除，全书审稿结果没有保存。`);
    assert.deepEqual(await screenshotViews(browser, [["late-dropped-notice", async () => {}]]), []);
    await clickButton(browser, "×", '//div[contains(@class,"result-notice")]');
    assert.equal(await notice(), null);
  });
});
