// The main path of the studio console's tabs as the author drives them: the
// dashboard's fields, the board's batch move, the story bible, the extension
// tab and the delivery tab, and the answers the sync folder and publishing
// cards give where their buttons are.
import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { GenerationTask } from "../../store/workspace/types";
import { defaultExportTemplates } from "../../store/workspace/defaults";
import { normalizeNovel } from "../../store/workspace/normalize";
import { installFakeShell, removeFakeShell } from "../../store/persistence/testing/fakeShell";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import { testProvider } from "../workbench/testing/workspaceFixture";
import { field, message, mount, pickChapter, showTab } from "./testing/studioHarness";

afterEach(() => {
  cleanup();
  removeFakeShell();
  vi.useRealTimers();
});

const figure = (label: string) =>
  screen.getByText(label, { selector: ".studio-metric small" }).nextElementSibling?.textContent;

/** The card whose heading starts with `heading`. */
const card = (heading: string) =>
  screen
    .getAllByRole("heading")
    .find((title) => title.textContent?.startsWith(heading))!
    .closest("section") as HTMLElement;

const answerIn = (section: HTMLElement) => {
  const line = section.querySelector(".card-answer");
  return line && { text: line.textContent, failed: line.classList.contains("failed") };
};

describe("dashboard", () => {
  it("counts the book and today, and stores the daily goal and the month's budget as typed", () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-10T09:00:00.000Z"));
    const today = "2026-03-10T08:00:00.000Z";
    const task = (id: string, fields: Partial<GenerationTask>): GenerationTask => ({
      id,
      novelId: "novel-1",
      chapterId: "chapter-1",
      action: "draft",
      status: "completed",
      providerId: testProvider.id,
      createdAt: "2026-03-02T00:00:00.000Z",
      updatedAt: "2026-03-02T00:00:00.000Z",
      estimatedCost: 0.6,
      ...fields,
    });
    const { novel, workspace } = mount(
      makeNovel({
        dailyWordGoal: 2000,
        chapters: [
          makeChapter(1, { content: "<p>一二三四五</p>", status: "done", updatedAt: today }),
          makeChapter(2, { content: "<p>六七八</p>", workflowStatus: "review", locked: true }),
          makeChapter(3, { content: "" }),
        ],
      }),
      {
        workspace: {
          generationTasks: [
            task("a", {}),
            // Last month's and another novel's spend are not this month's.
            task("b", { createdAt: "2026-02-28T00:00:00.000Z" }),
            task("c", { novelId: "other" }),
          ],
        },
      },
    );
    expect(figure("全书字数")).toBe("8");
    expect(figure("完成章节")).toBe("1/3");
    expect(figure("今日涉及字数")).toBe("5");
    expect(figure("待审 / 已锁")).toBe("1 / 1");

    fireEvent.change(field("每日写作目标"), { target: { value: "10" } });
    expect(novel().dailyWordGoal).toBe(10);
    expect(screen.getByText("50%")).toBeTruthy();
    // A negative goal is stored as 0, and the bar then divides by 1.
    fireEvent.change(field("每日写作目标"), { target: { value: "-5" } });
    expect(novel().dailyWordGoal).toBe(0);
    expect(screen.getByText("500%")).toBeTruthy();

    const budget = card("月度预算");
    expect(within(budget).getByText("本月 ¥0.600")).toBeTruthy();
    expect(within(budget).getByText("预算正常")).toBeTruthy();
    fireEvent.change(field("月度预算 ¥"), { target: { value: "0.5" } });
    expect(workspace().preferences.monthlyBudget).toBe(0.5);
    expect(within(budget).getByText("已超预算")).toBeTruthy();
  });
});

describe("board", () => {
  it("moves the selected chapters to a volume, skipping a locked one, and clears the selection", () => {
    const second = { id: "volume-2", title: "第二卷", outline: "", order: 2 };
    const { novel } = mount(
      makeNovel({
        volumes: [{ id: "volume-1", title: "第一卷", outline: "", order: 1 }, second],
        chapters: [
          makeChapter(1, { volumeId: "volume-1" }),
          makeChapter(2, { volumeId: "volume-1", locked: true }),
          makeChapter(3, { volumeId: "volume-1" }),
        ],
      }),
    );
    showTab("大纲看板");
    const move = screen.getByRole("button", { name: "移到 第二卷" });
    expect(move).toHaveProperty("disabled", true);
    for (const number of [1, 2]) fireEvent.click(screen.getByLabelText(`选择第${number}章`));
    expect(screen.getByText("已选 2 章")).toBeTruthy();
    fireEvent.click(move);
    expect(novel().chapters.map((chapter) => chapter.volumeId)).toEqual([
      "volume-2",
      "volume-1",
      "volume-1",
    ]);
    expect(screen.getByText("已选 0 章")).toBeTruthy();
    expect(screen.getByLabelText("选择第1章")).toHaveProperty("checked", false);
    expect(move).toHaveProperty("disabled", true);
  });

  it("counts and moves only the selected chapters a sync pull left in the novel", () => {
    const second = { id: "volume-2", title: "第二卷", outline: "", order: 2 };
    const { novel, changeNovel } = mount(
      makeNovel({
        volumes: [{ id: "volume-1", title: "第一卷", outline: "", order: 1 }, second],
        chapters: [1, 2, 3].map((number) => makeChapter(number, { volumeId: "volume-1" })),
      }),
    );
    showTab("大纲看板");
    for (const number of [1, 3]) fireEvent.click(screen.getByLabelText(`选择第${number}章`));
    expect(screen.getByText("已选 2 章")).toBeTruthy();
    // The pulled document no longer holds chapter 3.
    changeNovel((current) => ({ ...current, chapters: current.chapters.slice(0, 2) }));
    expect(screen.getByText("已选 1 章")).toBeTruthy();
    changeNovel((current) => ({ ...current, chapters: current.chapters.slice(1) }));
    expect(screen.getByText("已选 0 章")).toBeTruthy();
    const move = screen.getByRole("button", { name: "移到 第二卷" });
    expect(move).toHaveProperty("disabled", true);
    fireEvent.click(move);
    expect(novel().chapters.map((chapter) => chapter.volumeId)).toEqual(["volume-1"]);
  });
});

describe("story bible", () => {
  it("adds entries locked by their category, versions and restores one, and deletes", () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-10T09:00:00.000Z"));
    const { novel } = mount(makeNovel({ chapters: [makeChapter(1), makeChapter(2)] }));
    showTab("故事圣经");
    const add = screen.getByRole("button", { name: "加入故事圣经" });
    // Without a title nothing is added.
    fireEvent.change(field("内容"), { target: { value: "潮水一日两次" } });
    fireEvent.click(add);
    expect(novel().canonEntries).toEqual([]);

    fireEvent.change(field("标题"), { target: { value: "潮汐" } });
    pickChapter("来源章节", 2);
    fireEvent.click(add);
    fireEvent.change(field("类型"), { target: { value: "允许演化" } });
    fireEvent.change(field("标题"), { target: { value: "灯塔" } });
    fireEvent.change(field("内容"), { target: { value: "塔灯不灭" } });
    fireEvent.click(add);
    const [lamp, tide] = novel().canonEntries!;
    expect([lamp, tide].map((entry) => [entry.title, entry.category, entry.locked])).toEqual([
      ["灯塔", "允许演化", false],
      ["潮汐", "不可更改", true],
    ]);
    expect(tide.sourceChapterId).toBe(novel().chapters[1].id);
    // The form starts over as "不可更改".
    expect(field("标题").value).toBe("");
    expect(field("类型").value).toBe("不可更改");
    expect(screen.getByText("2 条")).toBeTruthy();
    expect(screen.getByLabelText("潮汐 内容")).toHaveProperty("disabled", true);

    const entry = (title: string) =>
      screen.getByLabelText(`${title} 内容`).closest("article") as HTMLElement;
    fireEvent.click(within(entry("灯塔")).getByRole("button", { name: "建立设定版本" }));
    fireEvent.change(screen.getByLabelText("灯塔 内容"), { target: { value: "塔灯熄了" } });
    expect(novel().canonEntries![0].content).toBe("塔灯熄了");
    fireEvent.click(within(entry("灯塔")).getByRole("button", { name: "锁定" }));
    expect(novel().canonEntries![0].locked).toBe(true);
    // A locked entry is restored all the same.
    expect(within(entry("灯塔")).getByText("历史版本（1）")).toBeTruthy();
    fireEvent.click(within(entry("灯塔")).getByRole("button", { name: /^恢复 / }));
    expect(novel().canonEntries![0].content).toBe("塔灯不灭");

    fireEvent.click(within(entry("潮汐")).getByRole("button", { name: "删除" }));
    expect(novel().canonEntries!.map((item) => item.title)).toEqual(["灯塔"]);
  });
});

describe("a long story bible", () => {
  it("shows its entries a page at a time in both lists; an entry further down is reached and edited", () => {
    const canonEntries = Array.from({ length: 120 }, (_, i) => ({
      id: `entry-${i}`,
      category: "允许演化" as const,
      title: `设定${i}`,
      content: `内容${i}`,
      sourceChapterId: null,
      locked: false,
      updatedAt: "2026-01-01T00:00:00.000Z",
      history: [],
    }));
    // The first and the last share a title with different contents: one conflict.
    canonEntries[119].title = "设定0";
    const { novel } = mount(makeNovel({ chapters: [makeChapter(1)], canonEntries }));
    showTab("故事圣经");
    const evidenceCards = () => document.querySelectorAll("[data-canon-id]");
    const listed = () => document.querySelectorAll("[data-canon-entry]");
    expect([evidenceCards().length, listed().length]).toEqual([50, 50]);
    expect(screen.getByText("120 条")).toBeTruthy();
    expect(screen.getByText("⛔ 权威知识冲突：设定0")).toBeTruthy();

    const list = card("权威设定");
    fireEvent.click(within(list).getByRole("button", { name: "显示更多（还有 70 项）" }));
    fireEvent.click(within(list).getByRole("button", { name: "显示更多（还有 20 项）" }));
    expect([evidenceCards().length, listed().length]).toEqual([50, 120]);
    fireEvent.change(screen.getByLabelText("设定110 内容"), { target: { value: "改过" } });
    expect(novel().canonEntries![110].content).toBe("改过");
  });
});

describe("extension tab", () => {
  it("finds a chapter by meaning, adds the local model once, and keeps the access settings", () => {
    const speak = vi.fn();
    const { novel, workspace, openChapter } = mount(
      makeNovel({
        chapters: [
          makeChapter(1, { content: "<p>码头的雾气里，沈砚第一次怀疑老管家说了谎。</p>" }),
          makeChapter(2, { content: "<p>林晚汐在灯塔顶层修好了那盏旧灯。</p>" }),
        ],
      }),
    );
    showTab("扩展能力");
    vi.useFakeTimers();
    fireEvent.change(screen.getByLabelText("本地长篇语义检索"), {
      target: { value: "怀疑老管家" },
    });
    act(() => vi.advanceTimersByTime(300));
    vi.useRealTimers();
    const hits = document.querySelectorAll(".studio-finding");
    expect(hits[0]?.textContent).toContain("第1章");
    fireEvent.click(hits[0]);
    expect(openChapter).toHaveBeenCalledWith(novel().chapters[0].id);

    fireEvent.click(screen.getByRole("button", { name: "一键添加 Ollama / Qwen3" }));
    const added = workspace().aiProviders.filter((item) => item.name === "Ollama 本地模型");
    expect(added).toHaveLength(1);
    const said = message();
    fireEvent.click(screen.getByRole("button", { name: "一键添加 Ollama / Qwen3" }));
    expect(workspace().aiProviders.filter((item) => item.name === "Ollama 本地模型")).toHaveLength(
      1,
    );
    expect(message()).not.toBe(said);

    fireEvent.change(field("界面缩放"), { target: { value: "1.2" } });
    fireEvent.click(screen.getByLabelText("专注写作模式（Ctrl+Shift+F）"));
    fireEvent.change(field("断更提醒天数"), { target: { value: "0" } });
    expect(workspace().preferences).toMatchObject({
      uiScale: 1.2,
      focusMode: true,
      writingReminderDays: 1,
    });

    // Read-aloud speaks the chosen chapter's text with the platform's voice.
    const original = window.speechSynthesis;
    Object.defineProperty(window, "speechSynthesis", {
      configurable: true,
      value: { speak, cancel: vi.fn() },
    });
    class Utterance {
      constructor(readonly text: string) {}
    }
    vi.stubGlobal("SpeechSynthesisUtterance", Utterance);
    try {
      pickChapter("朗读章节", 2);
      fireEvent.click(screen.getByRole("button", { name: "开始朗读" }));
      expect(speak.mock.calls[0][0].text).toContain("林晚汐在灯塔顶层修好了那盏旧灯。");
    } finally {
      Object.defineProperty(window, "speechSynthesis", { configurable: true, value: original });
      vi.unstubAllGlobals();
    }
  });

  it("shows a hit without a summary by the start of its text, never half a character", () => {
    // The 100th unit of the text is the first half of a character outside the BMP.
    const text = `${"雾".repeat(99)}𠀋灯塔`;
    mount(makeNovel({ chapters: [makeChapter(1, { summary: "", content: `<p>${text}</p>` })] }));
    showTab("扩展能力");
    vi.useFakeTimers();
    fireEvent.change(screen.getByLabelText("本地长篇语义检索"), { target: { value: "雾雾" } });
    act(() => vi.advanceTimersByTime(300));
    vi.useRealTimers();
    const snippet = document.querySelector(".studio-finding span")?.textContent;
    expect(snippet).toBe("雾".repeat(99));
  });

  it("makes a cover of the novel and says so under its button", () => {
    const { novel } = mount(makeNovel({ title: "雾港来信", chapters: [makeChapter(1)] }));
    showTab("扩展能力");
    fireEvent.click(screen.getByRole("button", { name: "生成原创排版封面" }));
    expect(novel().coverDataUrl).toMatch(/^data:image\/svg\+xml;base64,/);
    const said = "已生成本地原创排版封面，可在作品设定中查看或替换。";
    expect(answerIn(card("封面、手机阅读与出版文案"))).toEqual({ text: said, failed: false });
    expect(message()).toBe(said);
  });
});

describe("a novel stored with unusable values", () => {
  // A hand-edited backup or a package of another program, read as the root reads it.
  const stored = () =>
    normalizeNovel({
      ...makeNovel({ chapters: [makeChapter(1, { content: "<p>一二三</p>" })] }),
      dailyWordGoal: "很多",
      exportTemplates: [null, "A5", { id: "t1", name: { text: "坏名" }, pageSize: "A5" }],
      activeExportTemplateId: "t1",
    });

  it("shows the daily goal's share as a number and opens its templates", () => {
    const { novel } = mount(stored());
    expect(screen.getByText("目标 2000")).toBeTruthy();
    expect(document.querySelector(".studio-percent")?.textContent).toBe("0%");
    showTab("交付与备份");
    expect(field("纸张").value).toBe("A5");
    fireEvent.change(field("名称"), { target: { value: "精装" } });
    expect(novel().exportTemplates).toEqual([expect.objectContaining({ id: "t1", name: "精装" })]);
  });
});

describe("delivery tab", () => {
  it("switches the active template and edits its own fields only", () => {
    const { novel } = mount(
      makeNovel({
        chapters: [makeChapter(1)],
        exportTemplates: defaultExportTemplates(),
        activeExportTemplateId: "web-default",
      }),
    );
    showTab("交付与备份");
    expect(field("名称").value).toBe("网文发布");
    fireEvent.change(field("当前模板"), { target: { value: "print-a5" } });
    expect(novel().activeExportTemplateId).toBe("print-a5");
    expect(field("名称").value).toBe("实体书 A5");
    fireEvent.change(field("名称"), { target: { value: "精装 A5" } });
    fireEvent.change(field("纸张"), { target: { value: "A4" } });
    fireEvent.change(field("字体"), { target: { value: "思源宋体" } });
    const templates = novel().exportTemplates!;
    expect(templates.find((item) => item.id === "print-a5")).toMatchObject({
      name: "精装 A5",
      pageSize: "A4",
      fontFamily: "思源宋体",
    });
    expect(templates.find((item) => item.id === "web-default")?.name).toBe("网文发布");
    // The encrypted backup waits for a passphrase of eight characters.
    const exportButton = screen.getByRole("button", { name: "导出加密备份" });
    fireEvent.change(field("备份密码"), { target: { value: "1234567" } });
    expect(exportButton).toHaveProperty("disabled", true);
    fireEvent.change(field("备份密码"), { target: { value: "12345678" } });
    expect(exportButton).toHaveProperty("disabled", false);
  });
});

describe("sync folder card", () => {
  it("says why a push failed in the card itself, and where a pushed file went", async () => {
    let folderError: string | null = "同步目录不能为空";
    installFakeShell({
      write_sync_snapshot: () => {
        if (folderError) throw folderError;
        return "/home/作者/云盘/inkmeadow-sync-latest.json";
      },
    });
    const { workspace } = mount(makeNovel({ chapters: [makeChapter(1)] }));
    showTab("质量与场景");
    const sync = card("云盘 / 多设备同步文件夹");
    fireEvent.click(within(sync).getByRole("button", { name: "推送当前工作区" }));
    await waitFor(() =>
      expect(answerIn(sync)).toEqual({ text: "同步失败：同步目录不能为空", failed: true }),
    );
    expect(message()).toBe("同步失败：同步目录不能为空");

    folderError = null;
    fireEvent.change(within(sync).getByLabelText("同步目录"), {
      target: { value: "/home/作者/云盘" },
    });
    expect(workspace().preferences.syncDirectory).toBe("/home/作者/云盘");
    fireEvent.click(within(sync).getByRole("button", { name: "推送当前工作区" }));
    await waitFor(() =>
      expect(answerIn(sync)).toEqual({
        text: "同步快照已原子写入：/home/作者/云盘/inkmeadow-sync-latest.json",
        failed: false,
      }),
    );
  });
});
