// Failures and records in words the author reads, in the real window: a
// damaged backup restored from the settings page names its cause in Chinese
// while the diagnostic log keeps the parser's own words; the task cards name
// providers (and one that is gone) instead of their identifiers and show a
// stored raw failure in plain words; the agent's records and the skills page
// name tools in Chinese; the dashboard names a provider without a model as
// such; the agent tab tells how much of a proposal has come while it streams,
// not the model's JSON. Screenshots of each at both sizes and themes.
import assert from "node:assert/strict";
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { localProviderRecord, startModelServer } from "../lib/model-server.mjs";
import { openAppSettings, screenshotViews, showSection } from "../lib/pages.mjs";
import { invokeInPage, openApp } from "../lib/session.mjs";
import {
  clickButton,
  openChapter,
  openNovel,
  profileWithStoredChange,
  typeInto,
  waitForText,
} from "../lib/workbench.mjs";
import { logErrors, poll, sampleTitle } from "../lib/workspace.mjs";

const goneProvider = "5d0c3b1e-8f1e-4c39-9a53-0f0d2b6f6f11";
const damagedBackup = "auto-1700000000000.json";
const time = "2026-01-02T08:00:00.000Z";

/** A proposal long enough to stream for minutes, a piece every 1.5 s. */
const slowProposal = JSON.stringify({
  summary: "改写第一章结尾并新增一章夜访灯塔",
  changes: Array.from({ length: 6 }, (_, index) => ({
    operation: "create",
    title: `夜访灯塔之${index + 1}`,
    outline: "沈砚在灯塔里找到母亲留下的值班记录，潮水在石阶下一遍遍退去。",
  })),
});
const answer = (body) => {
  const system = body.messages?.[0]?.content ?? "";
  if (system.startsWith("你是安全 Agent 的只读资料规划器")) {
    return JSON.stringify({ chapterNumbers: [], reason: "设定已足够" });
  }
  return { text: slowProposal, chunkDelayMs: 1500 };
};

describe("failures and records in plain words in the real window", () => {
  let server;
  let app;
  let browser;
  let profile;

  before(async () => {
    server = await startModelServer({ answer });
    profile = await profileWithStoredChange((workspace) => {
      const [book] = workspace.novels;
      const chapter = book.chapters[0];
      const task = (id, providerId, fields) => ({
        id,
        novelId: book.id,
        chapterId: chapter.id,
        action: "continue",
        status: "completed",
        providerId,
        createdAt: time,
        updatedAt: time,
        promptTokens: 1200,
        completionTokens: 800,
        ...fields,
      });
      workspace.generationTasks = [
        task("done-locally", "local"),
        task("failed-gone", goneProvider, {
          status: "failed",
          error: "error returned from database: (code: 13) database or disk is full",
        }),
      ];
      workspace.agentSessions = [
        {
          id: "agent-failed",
          novelId: book.id,
          chapterId: chapter.id,
          providerId: "local",
          request: "规划下一章",
          status: "failed",
          createdAt: time,
          updatedAt: time,
          steps: [{ id: "s1", label: "读取设定", status: "completed" }],
          toolCalls: [
            {
              id: "t1",
              name: "read_novel_setting",
              status: "completed",
              summary: "读取作品设定",
              createdAt: time,
            },
            {
              id: "t2",
              name: "propose_memory_change",
              status: "failed",
              summary: "未能生成提案",
              createdAt: time,
            },
          ],
          error:
            "连接模型接口失败：Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server",
        },
      ];
      // A model on this machine, the one the agent calls.
      workspace.aiProviders.push(
        localProviderRecord(server, { id: "e2e-model", model: "inkmeadow-e2e" }),
      );
      workspace.activeProviderId = "e2e-model";
      return workspace;
    });
    // An automatic backup cut off in the middle of its text.
    mkdirSync(join(profile.dataRoot, "backups"), { recursive: true });
    const damaged = join(profile.dataRoot, "backups", damagedBackup);
    writeFileSync(damaged, '{"novels": [\n');
    utimesSync(damaged, new Date(time), new Date(time));
    app = await openApp({ profile });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });
  after(async () => {
    await app?.close();
    await server?.close();
  });

  const texts = (selector) =>
    browser.execute(
      (selector) => Array.from(document.querySelectorAll(selector), (node) => node.textContent),
      selector,
    );
  const settingsStatus = () =>
    browser.execute(() => document.querySelector(".app-settings-message")?.textContent ?? null);
  /** Brings the part of the page that changed into view for a screenshot. */
  const scrollTo = (selector) =>
    browser.execute((selector) => document.querySelector(selector)?.scrollIntoView(), selector);
  const showTasks = () => showSection(browser, "生成任务", "生成任务");
  const showAgentTasks = () => showSection(browser, "Agent 任务", "Agent 任务中心");
  const showSkills = () => showSection(browser, "Agent 技能", "Agent 技能库");
  const showDashboard = async () => {
    await showSection(browser, "创作控制台", "创作控制台");
    await clickButton(browser, "统计与预算", '//nav[contains(@class,"studio-tabs")]');
    await browser.$(".studio-tab tbody tr").waitForExist({ timeout: 10000 });
  };

  it("names each task's provider and words a stored database failure plainly", async () => {
    await showTasks();
    const meta = await texts(".task-meta");
    assert.equal(meta.length, 2);
    assert.ok(
      meta.some((line) => line.includes("· 本地 OpenAI 兼容模型")),
      meta.join(" | "),
    );
    assert.ok(
      meta.some((line) => line.includes("· 未知模型")),
      meta.join(" | "),
    );
    assert.deepEqual(await texts(".task-error"), ["磁盘空间不足"]);
    const page = await browser.execute(() => document.querySelector(".page-frame").textContent);
    assert.doesNotMatch(page, /[0-9a-f]{8}-[0-9a-f]{4}-|code: 13|disk is full/);
  });

  it("names the agent's tools in Chinese on its record and on the skills page", async () => {
    await showAgentTasks();
    await browser.$(".agent-tool-calls summary").click();
    assert.deepEqual(await texts(".agent-tool-calls li"), [
      "读取作品设定：读取作品设定",
      "提出记忆修改：未能生成提案",
    ]);
    assert.deepEqual(await texts(".task-error"), ["连接模型接口失败：无法连接到服务器"]);
    await showSkills();
    const tools = await browser.execute(
      () => document.querySelector(".tool-choices")?.textContent ?? "",
    );
    assert.match(tools, /读取作品设定/);
    assert.doesNotMatch(tools, /[a-z]_[a-z]/);
  });

  it("names a provider without a model as such in the dashboard's ranking", async () => {
    await showDashboard();
    const rows = await texts(".studio-tab tbody tr td:first-child");
    assert.ok(rows.includes("本地 OpenAI 兼容模型 · 未设置模型"), rows.join(" | "));
  });

  it("says why a damaged backup was not restored, and logs the parser's words", async () => {
    await openAppSettings(browser);
    // The page lists what the back-end lists, in its order; both are read
    // again until they agree, so that a backup written meanwhile (a save's)
    // cannot shift the rows.
    const { rows, listed } = await poll(
      async () => {
        const listed = (await invokeInPage(browser, "list_auto_backups")).ok.map(
          (entry) => entry.filename,
        );
        const rows = await browser.$$(".auto-backup-list li button");
        return rows.length === listed.length && { rows, listed };
      },
      { message: "the list of automatic backups" },
    );
    await rows[listed.indexOf(damagedBackup)].click();
    await browser.acceptAlert();
    await waitForText(
      browser,
      settingsStatus,
      "恢复失败：备份 JSON 格式错误：内容不完整，文件可能已损坏",
    );
    const logged = await poll(
      () => logErrors(profile).find((line) => line.includes("Shown to the author in plain words")),
      { message: "the raw text in the diagnostic log" },
    );
    assert.match(logged, /备份 JSON 格式错误：\[json\.exception\.parse_error\.101\] parse error/);
    // The settings page as the restore left it, its status line in the header.
    assert.deepEqual(
      await screenshotViews(browser, [["plain-failures-settings", async () => {}]]),
      [],
    );
  });

  it("tells how much of the agent's proposal has come while it streams, not its JSON", async () => {
    await openChapter(browser, 1);
    await clickButton(browser, "安全 Agent", '//*[contains(@class,"assistant-tabs")]');
    await typeInto(
      browser,
      await browser.$(".agent-panel textarea"),
      "改写第一章结尾，再规划一章夜访灯塔",
    );
    await clickButton(browser, "制定执行方案");
    const progress = () =>
      browser.execute(() => document.querySelector(".agent-stream")?.textContent ?? null);
    await waitForText(browser, progress, (text) => /已列出 1 项变化$/.test(text ?? ""), 60000);
    assert.match(await progress(), /^正在接收模型方案…已接收 \d+ 字符，已列出 1 项变化$/);
    const panel = await browser.execute(() => document.querySelector(".agent-panel").textContent);
    assert.doesNotMatch(panel, /"operation"|"summary"|[{}]/);
    const overflowing = await screenshotViews(browser, [
      [
        "plain-failures-agent-stream",
        () =>
          browser.execute(() =>
            document.querySelector(".agent-stream").scrollIntoView({ block: "center" }),
          ),
      ],
    ]);
    assert.deepEqual(overflowing, []);
    assert.notEqual(await progress(), null, "the proposal ended before the screenshots");
    await clickButton(browser, "停止");
    await browser.waitUntil(async () => (await progress()) === null, {
      timeout: 15000,
      timeoutMsg: "the stream's progress stays after the stop",
    });
  });

  it("shows these screens whole at both sizes and in both themes", async () => {
    const overflowing = await screenshotViews(browser, [
      ["plain-failures-tasks", showTasks],
      [
        "plain-failures-agent-tasks",
        async () => {
          await showAgentTasks();
          const summary = await browser.$("details.agent-tool-calls:not([open]) summary");
          if (await summary.isExisting()) await summary.click();
        },
      ],
      [
        "plain-failures-skills",
        async () => {
          await showSkills();
          await scrollTo(".tool-choices");
        },
      ],
      [
        "plain-failures-dashboard",
        async () => {
          await showDashboard();
          await scrollTo(".studio-tab tbody");
        },
      ],
    ]);
    assert.deepEqual(overflowing, []);
  });
});
