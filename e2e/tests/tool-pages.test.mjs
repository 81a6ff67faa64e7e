// The quality, style, agent task, skill and generation task pages and the
// workbench's safe agent tab in the real window, against a model server on
// this machine: a running task cancelled from the task page, batches pressed
// twice, an agent proposal confirmed in part and undone, the whole-book audit
// and the health score, and screenshots at both sizes and themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { pageFrame, screenshotSections, screenshotViews, showSection } from "../lib/pages.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import {
  assistantMessage,
  clickButton,
  editorText,
  openChapter,
  rewriteStoredWorkspace,
  startWithLocalModel,
  storedWorkspace,
  planWithAgent,
  versionLabels,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const page = (query = "") => `app://localhost/index.html${query}`;
const slowContinuation = "雾气沿着石阶一级级爬上来，把灯塔的影子泡得发胀。".repeat(10);
const auditAnswer = JSON.stringify({
  summary: "主线推进清楚，人物档案需要整理。",
  issues: [
    {
      category: "人物一致性",
      severity: "error",
      title: "同名人物档案重复",
      detail: "六张人物卡同名。",
      chapterNumbers: [1],
      evidence: "人物列表",
      suggestion: "合并重复档案。",
    },
    { category: "时间线", severity: "warning", title: "无对应章节", chapterNumbers: [40] },
  ],
});

const agentText = "沈砚没有等到天亮。他把铁皮盒塞进外套，独自沿着退潮后露出的石路走向灯塔。";
const proposalAnswer = JSON.stringify({
  summary: "改写第一章结尾并新增一章夜访灯塔",
  changes: [
    {
      operation: "update",
      chapterNumber: 1,
      outline: "沈砚收到来信，连夜前往灯塔。",
      content: agentText,
    },
    {
      operation: "create",
      title: "夜访灯塔",
      outline: "沈砚在灯塔里找到母亲留下的值班记录。",
      characterNames: ["沈砚"],
    },
  ],
  characterChanges: [{ operation: "update", name: "沈砚", status: "决定独自上塔" }],
  foreshadowChanges: [
    { operation: "update", title: "退潮后出现的路", status: "推进中", description: "石路通向灯塔" },
  ],
});

const answer = (body) => {
  const system = body.messages?.[0]?.content ?? "";
  if (system.startsWith("你是长篇小说连续性编辑")) return auditAnswer;
  if (system.startsWith("你是安全 Agent 的只读资料规划器")) {
    return JSON.stringify({ chapterNumbers: [2, 2, 99], reason: "核对第二章的伏笔" });
  }
  if (system.startsWith("你是墨甸 AI 小说工作台的安全创作 Agent")) return proposalAnswer;
  return { text: slowContinuation, chunkDelayMs: 300 };
};

const sections = [
  ["quality", "质量检查", "本地规则 + AI 全书审稿", "质量检查"],
  ["style", "文风库", "写作偏好", "文风库"],
  ["agent-tasks", "Agent 任务", "受控工具与变更记录", "Agent 任务中心"],
  ["skills", "Agent 技能", "可配置创作能力", "Agent 技能库"],
  ["tasks", "生成任务", "本地持久化队列", "生成任务"],
];

describe("quality, style, agent and task pages", () => {
  let server;
  let app;
  let browser;

  before(async () => {
    server = await startModelServer({ answer });
    app = await openApp();
    ({ browser } = app);
    await startWithLocalModel(app, server);
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  /** Loads the page again on `query` and waits for the stored library and the section's page. */
  const reload = async (query, title) => {
    await browser.url(page(query));
    const shown = () =>
      browser.execute(() => ({
        busy: document.querySelector(".desktop-frame")?.getAttribute("aria-busy"),
        novel: document.querySelector(".desktop-topbar .top-home strong")?.textContent ?? null,
        heading: document.querySelector(".page-frame > header h1")?.textContent ?? null,
        search: window.location.search,
      }));
    try {
      await browser.waitUntil(
        async () => {
          const state = await shown();
          return state.busy === "false" && state.heading === title;
        },
        { timeout: 30000 },
      );
    } catch {
      await saveScreenshot(browser, "tool-pages-reload-failure.png");
      throw new Error(`the page did not show ${title}: ${JSON.stringify(await shown())}`);
    }
  };
  /**
   * Rewrites the stored library with the program closed, as the helper asks:
   * a save the page still has pending would otherwise land after the rewrite
   * and put back what it replaced. Opens the program again on it.
   */
  const rewriteWhileClosed = async (change) => {
    await app.close();
    rewriteStoredWorkspace(app.profile, change);
    app = await openApp({ profile: app.profile });
    ({ browser } = app);
  };
  const statusOfTask = (id) =>
    browser.execute(
      (id) => document.querySelector(`[data-task-id="${id}"] .task-status`)?.textContent ?? null,
      id,
    );

  it("cancels a running task from the task page at once, ignores its late text, and queues a batch once", async () => {
    await openChapter(browser, 1);
    const before = storedWorkspace(app.profile);
    const sample = before.novels.find((novel) => novel.id === before.activeNovelId);
    const oldContent = sample.chapters.find((chapter) => chapter.number === 1).content;
    await clickButton(browser, "续写");
    await waitForText(
      browser,
      () => assistantMessage(browser),
      (line) => line?.streaming && line.text.startsWith("雾气"),
    );
    await showSection(browser, "生成任务", "生成任务");
    const running = {
      id: await browser.execute(() =>
        document.querySelector(".task-card.status-running")?.getAttribute("data-task-id"),
      ),
    };
    assert.ok(running.id, "the continuation runs");
    assert.equal(await statusOfTask(running.id), "生成中");

    // Twice in a row: the second press finds both chapters queued already.
    await clickButton(browser, "批量补齐章纲");
    await clickButton(browser, "批量补齐章纲");
    const queued = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const outlines = workspace.generationTasks.filter((task) => task.action === "outline");
        return outlines.length > 0 && outlines;
      },
      "the batch was not stored",
    );
    const blank = sample.chapters.filter((chapter) => chapter.outline.trim() === "");
    assert.deepEqual(
      queued.map((task) => task.chapterId).sort(),
      blank.map((chapter) => chapter.id).sort(),
    );
    assert.ok(queued.every((task) => task.status === "queued"));
    // The second press found nothing left to add, and says so beside the buttons.
    assert.equal(
      await browser.execute(() => document.querySelector(".page-status")?.textContent),
      "没有需要补齐章纲的章节：每一章都已有章纲，或已在队列中等待生成。",
    );
    assert.match(
      await browser.execute(() => document.querySelector(".page-summary").textContent),
      /^3 个进行中 · [\d,]+ tokens · ¥\d+\.\d{4}$/,
    );
    for (const task of queued) {
      await clickButton(browser, "取消", `//*[@data-task-id="${task.id}"]`);
    }

    // The label changes with the click itself, before any answer of the back-end.
    const shown = await browser.execute((id) => {
      const card = document.querySelector(`[data-task-id="${id}"]`);
      Array.from(card.querySelectorAll("button"))
        .find((button) => button.textContent === "取消")
        .click();
      return card.querySelector(".task-status").textContent;
    }, running.id);
    assert.equal(shown, "已取消");
    await saveScreenshot(browser, "tool-tasks-cancelled.png");
    const requests = server.requests.length;
    // Well past the stream's own end: nothing it sent may land anywhere.
    await new Promise((done) => setTimeout(done, 2500));
    const after = storedWorkspace(app.profile);
    const task = after.generationTasks.find((item) => item.id === running.id);
    assert.equal(task.status, "cancelled");
    assert.equal(task.partialOutput, undefined);
    const chapter = after.novels
      .find((novel) => novel.id === after.activeNovelId)
      .chapters.find((item) => item.number === 1);
    assert.equal(chapter.content, oldContent);
    assert.equal(await statusOfTask(running.id), "已取消");
    assert.equal(server.requests.length, requests, "no task started after the cancellations");
    await openChapter(browser, 1);
    assert.equal(await browser.$(".preview-card").isExisting(), false, "no preview waits");
  });

  it("proposes in the agent tab, applies only the ticked items with a version, and undoes", async () => {
    const sampleOf = (workspace) =>
      workspace.novels.find((novel) => novel.id === workspace.activeNovelId);
    const before = sampleOf(storedWorkspace(app.profile));
    const first = before.chapters.find((chapter) => chapter.number === 1);
    await openChapter(browser, 1);
    await planWithAgent(browser, "改写第一章结尾，再规划一章夜访灯塔");
    const [plan, proposal] = server.requests.slice(-2).map((item) => item.body);
    assert.equal(plan.max_tokens, 800);
    assert.ok(proposal.messages.at(-1).content.includes("补充读取第2章《退潮后的路》"));
    assert.equal(await browser.execute(() => document.querySelectorAll(".agent-change").length), 4);

    await screenshotViews(browser, [
      [
        "agent-tab",
        // The proposal, as the author scrolls the panel down to it.
        () =>
          browser.execute(() =>
            document.querySelector(".agent-task-card").scrollIntoView({ block: "start" }),
          ),
      ],
    ]);

    // The author leaves the character as it is.
    await browser.execute(() =>
      Array.from(document.querySelectorAll(".agent-memory-change"))
        .find((item) => item.textContent.includes("更新人物：沈砚"))
        .querySelector("input")
        .click(),
    );
    await clickButton(browser, "确认应用");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser))?.text,
      "已确认并应用 3 项 Agent 变化，可在任务卡中撤销。",
    );
    const applied = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = sampleOf(workspace);
        return novel.chapters.length === before.chapters.length + 1 && novel;
      },
      "the apply was not saved",
    );
    assert.equal(await editorText(browser), agentText, "the editor shows the new text");
    const chapterOne = applied.chapters.find((chapter) => chapter.id === first.id);
    assert.equal(chapterOne.content, `<p>${agentText}</p>`);
    assert.equal(chapterOne.versions[0].label, "Agent 修改前");
    assert.equal(chapterOne.versions[0].content, first.content);
    assert.deepEqual(
      applied.characters.map((character) => character.status),
      before.characters.map((character) => character.status),
    );
    const road = (novel) => novel.foreshadows.find((item) => item.title === "退潮后出现的路");
    assert.equal(road(before).status, "待推进");
    assert.equal(road(applied).status, "推进中");
    assert.equal((await versionLabels(browser))[0].label, "Agent 修改前");

    await clickButton(browser, "撤销本次修改");
    const undone = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const novel = sampleOf(workspace);
        return novel.chapters.length === before.chapters.length && novel;
      },
      "the undo was not saved",
    );
    assert.equal(undone.chapters.find((chapter) => chapter.id === first.id).content, first.content);
    assert.deepEqual(road(undone), road(before));
    assert.equal(
      await browser.$("//button[normalize-space(.)='撤销本次修改']").isExisting(),
      false,
    );
    assert.equal(
      await browser.execute(
        () => document.querySelector(".agent-task-card .agent-status")?.textContent,
      ),
      "已撤销",
    );
  });

  it("shows the five sections, the health score and the audit, and keeps screenshots", async () => {
    // A novel whose local checks find exactly five errors and five warnings,
    // and tasks with their costs.
    const base = storedWorkspace(app.profile);
    const sample = base.novels.find((novel) => novel.id === base.activeNovelId);
    await rewriteWhileClosed((workspace) => {
      const checked = structuredClone(sample);
      checked.id = "quality-novel";
      checked.title = "质检样本";
      checked.chapters = [
        {
          ...sample.chapters[0],
          id: "quality-chapter",
          title: "终章",
          content: "",
          outline: "",
          characterIds: [],
        },
      ];
      checked.characters = Array.from({ length: 6 }, (_, index) => ({
        ...sample.characters[0],
        id: `twin-${index}`,
        name: "双生人",
        mustAppearNext: index > 0,
      }));
      checked.relationships = [];
      checked.timeline = [];
      checked.foreshadows = [];
      checked.bookAuditReport = null;
      const costed = (id, action, status, prompt, completion, cost, extra = {}) => ({
        id,
        novelId: sample.id,
        chapterId: sample.chapters[0].id,
        action,
        status,
        providerId: "local",
        createdAt: "2026-01-05T08:00:00.000Z",
        updatedAt: "2026-01-05T08:00:00.000Z",
        promptTokens: prompt,
        completionTokens: completion,
        estimatedCost: cost,
        ...extra,
      });
      return {
        ...workspace,
        novels: [...workspace.novels, checked],
        activeNovelId: checked.id,
        activeChapterId: "quality-chapter",
        generationTasks: [
          costed("seed-draft", "draft", "completed", 1200, 2300, 0.01234, {
            previewDisposition: "accepted",
          }),
          costed("seed-review", "review", "failed", 900, 0, 0.0009, { error: "模型服务返回 500" }),
          // Only finished work: a waiting task would take the page to its chapter.
          ...workspace.generationTasks.filter(
            (task) => task.status !== "queued" && task.status !== "running",
          ),
        ],
      };
    });
    await reload("?screen=workspace&section=quality", "质量检查");
    const figures = () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".quality-card"), (card) =>
          card.textContent.replace(/\s+/g, ""),
        ),
      );
    await waitForText(
      browser,
      async () => (await figures()).join(" "),
      "严重问题5 需要确认5 优化建议0 基础健康度0",
    );

    await clickButton(browser, "AI 全书审稿");
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelector(".audit-message")?.textContent),
      "全书审稿完成，发现 2 项需要检查。",
      30000,
    );
    const arrows = await browser.execute(() =>
      Array.from(document.querySelectorAll(".audit-report .finding"), (item) =>
        Boolean(item.querySelector(".finding-arrow")),
      ),
    );
    assert.deepEqual(arrows, [true, false]);
    const stored = await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.novels.find((novel) => novel.id === "quality-novel")?.bookAuditReport,
      "the audit report was not stored",
    );
    assert.equal(stored.issues.length, 2);

    for (const [, label, eyebrow, title] of sections) {
      await showSection(browser, label, title);
      assert.deepEqual(await pageFrame(browser), { eyebrow, title });
    }
    assert.match(
      await browser.execute(() => document.querySelector(".page-summary").textContent),
      /^0 个进行中 · [\d,]+ tokens · ¥0\.\d{4}$/,
    );

    // The quality page of this novel, then the other pages on the sample novel,
    // whose agent task records the test above left.
    const screenshots = async (shown) =>
      assert.deepEqual(
        await screenshotSections(
          browser,
          shown.map(([id, label, , title]) => [label, title, `tool-${id}`]),
        ),
        [],
        "pages cut off at the side",
      );
    await screenshots(sections.slice(0, 1));
    await rewriteWhileClosed((workspace) => ({
      ...workspace,
      activeNovelId: sample.id,
      activeChapterId: sample.chapters[0].id,
    }));
    await reload("?screen=workspace&section=agent-tasks", "Agent 任务中心");
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelectorAll(".agent-session-card").length),
      1,
    );
    await screenshots(sections.slice(1));
  });

  it("opens a finding of the last audit on its chapter after an earlier chapter was deleted", async () => {
    const base = storedWorkspace(app.profile);
    const sample = base.novels.find((novel) => novel.id === base.activeNovelId);
    const [, second, third] = [...sample.chapters].sort((a, b) => a.number - b.number);
    await rewriteWhileClosed((workspace) => ({
      ...workspace,
      novels: workspace.novels.map((novel) =>
        novel.id === sample.id
          ? {
              ...novel,
              bookAuditReport: {
                id: "audit-before-delete",
                createdAt: "2026-01-05T08:00:00.000Z",
                summary: "删除章节前的审稿",
                issues: [
                  {
                    category: "时间线",
                    severity: "warning",
                    title: `第3章《${third.title}》时间不清`,
                    detail: "",
                    chapterNumbers: [3],
                    evidence: "",
                    suggestion: "",
                  },
                ],
              },
            }
          : novel,
      ),
      activeNovelId: sample.id,
      activeChapterId: second.id,
    }));
    await reload("?screen=workspace&section=quality", "质量检查");
    await openChapter(browser, 2);
    await (await browser.$('button[title="删除当前章节"]')).click();
    await browser.acceptAlert();
    await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.novels
          .find((novel) => novel.id === sample.id)
          ?.chapters.every((chapter) => chapter.id !== second.id),
      "the chapter was not deleted",
    );

    await showSection(browser, "质量检查", "质量检查");
    await (await browser.$(".audit-report .finding")).click();
    // The chapter the finding is about, numbered 2 now; not the one after it.
    await browser
      .$(`//span[@class="chapter-number"][normalize-space(.)="第2章"]`)
      .waitForExist({ timeout: 10000 });
    await waitForStored(
      browser,
      app.profile,
      (workspace) => workspace.activeChapterId === third.id,
      "the finding opened another chapter",
    );
  });
});
