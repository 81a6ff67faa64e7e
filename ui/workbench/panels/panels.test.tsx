import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  makeChapter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  prose,
} from "../../../engine/testing/novelFixture";
import { buildRangeSummary } from "../../../engine/storyMemory";
import { installFakeModel, removeFakeModel } from "../../../engine/testing/fakeModel";
import { newTask } from "../../../engine/taskQueue";
import { queueTexts } from "../../../engine/texts/tasks";
import type { Chapter, GenerationTask, Workspace } from "../../../store/workspace/types";
import { WorkbenchHarness, type HarnessHandle } from "../testing/WorkbenchHarness";
import { lockTexts } from "../chapterOps";
import { workspaceWith } from "../testing/workspaceFixture";
import { ContextDrawer } from "./ContextDrawer";
import { MemoryCard } from "./MemoryCard";
import { defaultAgentSkills } from "../../../store/workspace/builtinSkills";
import { gate } from "../../../engine/testing/fakeModel";

function mount(
  chapter: Partial<Chapter> = {},
  options: {
    tasks?: GenerationTask[];
    edit?: (workspace: Workspace) => Workspace;
    openPlotLines?: () => void;
  } = {},
) {
  const handle: { current: HarnessHandle | null } = { current: null };
  let workspace = workspaceWith([makeChapter(1, { content: `<p>${prose(100)}</p>`, ...chapter })]);
  workspace = { ...workspace, generationTasks: options.tasks ?? [] };
  if (options.edit) workspace = options.edit(workspace);
  render(
    <WorkbenchHarness initial={workspace} handle={handle} openPlotLines={options.openPlotLines} />,
  );
  return handle as { current: HarnessHandle };
}

afterEach(() => {
  cleanup();
  removeFakeModel();
});

/** The finished 同步进展 task whose story-fact draft waits in the 情报 tab. */
const extraction = (fields: Partial<GenerationTask> = {}): GenerationTask => ({
  ...newTask({
    id: "sync-1",
    novelId: "novel-1",
    chapterId: "chapter-1",
    action: "sync",
    providerId: "main",
    createdAt: "2026-01-01T00:00:00.000Z",
  }),
  status: "completed",
  previewDisposition: "pending",
  ...fields,
});

describe("queue dispatch", () => {
  it("fails a queued selection task of this chapter instead of running it", async () => {
    const model = installFakeModel([]);
    const task = newTask({
      id: "t1",
      novelId: "novel-1",
      chapterId: "chapter-1",
      action: "expand",
      providerId: "main",
      createdAt: "2026-01-01T00:00:00.000Z",
    });
    const handle = mount({}, { tasks: [task] });
    await waitFor(() =>
      expect(handle.current.workspace().generationTasks[0].status).toBe("failed"),
    );
    expect(handle.current.workspace().generationTasks[0].error).toBe(
      queueTexts.selectionQueuedError,
    );
    expect(model.calls).toHaveLength(0);
  });

  it("runs a queued task of this chapter when the workbench opens", async () => {
    const model = installFakeModel([{ chunks: [prose(120, 5)] }]);
    const task = newTask({
      id: "t2",
      novelId: "novel-1",
      chapterId: "chapter-1",
      action: "continue",
      providerId: "main",
      createdAt: "2026-01-01T00:00:00.000Z",
    });
    const handle = mount({}, { tasks: [task] });
    await waitFor(() => expect(handle.current.pending()?.taskId).toBe("t2"));
    expect(model.calls[0].taskId).toBe("t2");
    expect(handle.current.workspace().generationTasks[0]).toMatchObject({
      status: "completed",
      previewDisposition: "pending",
    });
  });
});

describe("chapter plan editor", () => {
  it("offers to create plot lines when there are none and skips resolved foreshadows", () => {
    const openPlotLines = vi.fn();
    mount(
      {},
      {
        openPlotLines,
        edit: (workspace) => ({
          ...workspace,
          novels: [
            {
              ...workspace.novels[0],
              foreshadows: [
                makeForeshadow("f1", { title: "旧怀表", status: "已回收" }),
                makeForeshadow("f2", { title: "船票", status: "待推进" }),
              ],
            },
          ],
        }),
      },
    );
    expect(screen.getByText("当前作品还没有剧情线")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "去创建剧情线" }));
    expect(openPlotLines).toHaveBeenCalledOnce();
    expect(screen.queryByText("旧怀表")).toBeNull();
    expect(screen.getByText("船票")).toBeTruthy();
  });

  it("stores target words of at least 300 and refuses plan edits on a locked chapter", () => {
    const handle = mount();
    fireEvent.change(screen.getByLabelText("目标字数"), { target: { value: "abc" } });
    expect(handle.current.chapter().targetWords).toBe(300);
    fireEvent.change(screen.getByLabelText("目标字数"), { target: { value: "3000" } });
    expect(handle.current.chapter().targetWords).toBe(3000);
    cleanup();
    const locked = mount({ locked: true, goal: "原目标" });
    // Shown read-only, and a change that still reaches the plan is refused.
    const goal = screen.getByPlaceholderText("这一章必须完成什么？") as HTMLInputElement;
    // (jsdom does not pass a fieldset's state on to :disabled; the window does.)
    expect(goal.closest("fieldset")?.disabled).toBe(true);
    expect(screen.getByText(lockTexts.planNote)).toBeTruthy();
    fireEvent.change(goal, { target: { value: "新目标" } });
    expect(locked.current.chapter().goal).toBe("原目标");
  });

  it("keeps the digits being typed in 目标字数 while storing at least 300, and shows the stored value after", () => {
    const handle = mount();
    const field = () => screen.getByLabelText("目标字数") as HTMLInputElement;
    for (const [typed, stored] of [
      ["2", 300],
      ["25", 300],
      ["250", 300],
      ["2500", 2500],
    ] as const) {
      fireEvent.change(field(), { target: { value: typed } });
      expect(field().value).toBe(typed);
      expect(handle.current.chapter().targetWords).toBe(stored);
    }
    fireEvent.change(field(), { target: { value: "250" } });
    fireEvent.blur(field());
    expect(field().value).toBe("300");
    cleanup();
    const locked = mount({ locked: true, targetWords: 2200 });
    fireEvent.change(screen.getByLabelText("目标字数"), { target: { value: "5000" } });
    expect((screen.getByLabelText("目标字数") as HTMLInputElement).value).toBe("2200");
    expect(locked.current.chapter().targetWords).toBe(2200);
  });
});

describe("context drawer", () => {
  it("fills the whole track of a category larger than the included total and closes on 确认", () => {
    const onClose = vi.fn();
    const chapter = makeChapter(1, { outline: "" });
    render(
      <ContextDrawer
        novel={makeNovel({ chapters: [chapter], premise: "设定" })}
        chapter={chapter}
        onClose={onClose}
      />,
    );
    expect(screen.getByText("上下文仅预览，不会在此处调用模型")).toBeTruthy();
    expect(screen.getByText("尚未填写本章章纲")).toBeTruthy();
    const fills = Array.from(document.querySelectorAll<HTMLElement>(".context-fill")).map(
      (fill) => fill.style.width,
    );
    expect(fills[0]).toBe("100%");
    expect(fills.slice(1).every((width) => width === "2%")).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "确认" }));
    expect(onClose).toHaveBeenCalledOnce();
  });
});

describe("assistant tabs", () => {
  it("shows the empty memory state", () => {
    mount();
    fireEvent.click(screen.getByRole("tab", { name: "记忆" }));
    expect(screen.getByText("本章还没有记忆更新")).toBeTruthy();
    expect(screen.getByText("尚未建立阶段摘要")).toBeTruthy();
  });

  it.each([
    ["a summary whose source is unchanged", 10, "最近：第1—1章"],
    [
      "a summary whose linked plot line moved on since, though never marked stale",
      40,
      "需重算 · 第1—1章",
    ],
  ])("names the state of %s", (_name, progress, shown) => {
    mount(
      { plotLineIds: ["plot-1"] },
      {
        edit: (workspace) => {
          const [novel] = workspace.novels;
          const built = { ...novel, plotLines: [makePlotLine("plot-1", { progress: 10 })] };
          const summary = buildRangeSummary(built, 1);
          const plotLines = [makePlotLine("plot-1", { progress })];
          return { ...workspace, novels: [{ ...built, plotLines, contextSummaries: [summary] }] };
        },
      },
    );
    fireEvent.click(screen.getByRole("tab", { name: "记忆" }));
    expect(screen.getByText(shown)).toBeTruthy();
  });

  it("collapses a memory card to its first line", () => {
    render(
      <MemoryCard icon="◉" color="#c76d51" title="人物状态更新 (3)" lines={["甲", "乙", "丙"]} />,
    );
    expect(screen.getByText("还有 2 条，点击展开查看")).toBeTruthy();
    fireEvent.click(screen.getByRole("button"));
    expect(screen.getByText("• 丙")).toBeTruthy();
    expect(screen.getByText("收起")).toBeTruthy();
  });

  it("disables the extract button of a chapter without content", () => {
    mount({ content: "" });
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    expect(
      (screen.getByRole("button", { name: "提取章节情报" }) as HTMLButtonElement).disabled,
    ).toBe(true);
    expect(screen.getByText("请先完成本章正文")).toBeTruthy();
  });

  // A model may answer thousands of items where twenty were asked for: the
  // real window took seconds for each tick while every card was drawn.
  it("draws a long story-fact draft a page of cards at a time, and writes every ticked item", async () => {
    const count = 2000;
    const draft = {
      id: "d-long",
      createdAt: "2026-01-01T00:00:00.000Z",
      summary: "本章摘要",
      items: Array.from({ length: count }, (_, index) => ({
        id: `i${index}`,
        type: "timeline" as const,
        title: `事件${index}`,
        description: "",
        selected: true,
      })),
    };
    const handle = mount({ intelligenceDraft: draft });
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    const cards = () => document.querySelectorAll<HTMLElement>(".intelligence-item");
    expect(cards()).toHaveLength(50);
    fireEvent.click(within(cards()[0]).getByRole("checkbox"));
    expect(screen.getByText(`${count - 1} / ${count} 项将写入`)).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: `显示更多（还有 ${count - 50} 项）` }));
    expect(cards()).toHaveLength(100);
    await act(async () =>
      fireEvent.click(screen.getByRole("button", { name: "确认并写入长期记忆" })),
    );
    const { timeline } = handle.current.workspace().novels[0];
    expect(timeline).toHaveLength(count - 1);
    expect(timeline.at(-1)?.title).toBe(`事件${count - 1}`);
  });

  it("applies a story-fact draft from the 情报 tab after editing an item", async () => {
    const draft = {
      id: "d1",
      createdAt: "2026-01-01T00:00:00.000Z",
      summary: "本章摘要",
      sourceTaskId: "sync-1",
      items: [
        {
          id: "i1",
          type: "foreshadow" as const,
          title: "怀表",
          description: "停在三点",
          selected: true,
        },
        {
          id: "i2",
          type: "plot" as const,
          title: "推进",
          description: "线索浮现",
          plotName: "寻表",
          selected: true,
        },
      ],
    };
    const handle = mount({ intelligenceDraft: draft }, { tasks: [extraction()] });
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    expect(screen.getByText("2 / 2 项将写入")).toBeTruthy();
    const [foreshadow, plot] = Array.from(
      document.querySelectorAll<HTMLElement>(".intelligence-item"),
    );
    fireEvent.change(within(foreshadow).getByLabelText("情报标题"), {
      target: { value: "旧怀表" },
    });
    fireEvent.change(within(foreshadow).getByLabelText("情报说明"), {
      target: { value: "指针停在三点十分" },
    });
    fireEvent.click(within(plot).getByRole("checkbox"));
    expect(screen.getByText("1 / 2 项将写入")).toBeTruthy();
    await act(async () =>
      fireEvent.click(screen.getByRole("button", { name: "确认并写入长期记忆" })),
    );
    // The edited item is written as edited; the unticked one is not written.
    const novel = handle.current.workspace().novels[0];
    expect(novel.foreshadows.map(({ title, description }) => ({ title, description }))).toEqual([
      { title: "旧怀表", description: "指针停在三点十分" },
    ]);
    expect(novel.plotLines.map((plotLine) => plotLine.name)).not.toContain("寻表");
    expect(handle.current.chapter()).toMatchObject({
      intelligenceDraft: null,
      summary: "本章摘要",
      foreshadowIds: [novel.foreshadows[0].id],
    });
    // The tab says the facts were written, and offers to extract them again.
    expect(handle.current.workspace().generationTasks[0].previewDisposition).toBe("accepted");
    expect(screen.getByText("本章情报已写入长期记忆")).toBeTruthy();
    expect(screen.queryByText("本章情报尚未提取")).toBeNull();
    expect(screen.getByRole("button", { name: "重新提取情报" })).toBeTruthy();
  });

  it("discards a story-fact draft from the 情报 tab without writing anything", async () => {
    const draft = {
      id: "d1",
      createdAt: "2026-01-01T00:00:00.000Z",
      summary: "本章摘要",
      sourceTaskId: "sync-2",
      items: [
        { id: "i1", type: "plot" as const, title: "推进", description: "线索浮现", selected: true },
      ],
    };
    // An earlier draft was applied; the latest one is discarded.
    const applied = extraction({
      id: "sync-1",
      previewDisposition: "accepted",
      previewResolvedAt: "2026-01-01T00:00:00.000Z",
    });
    const handle = mount(
      { intelligenceDraft: draft },
      { tasks: [applied, extraction({ id: "sync-2" })] },
    );
    const before = handle.current.workspace().novels[0];
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "放弃结果" })));
    expect(handle.current.chapter().intelligenceDraft).toBeNull();
    expect(handle.current.workspace().novels[0].plotLines).toEqual(before.plotLines);
    expect(screen.getByText("本章情报尚未提取")).toBeTruthy();
  });
});

describe("chapter list", () => {
  it("disables deleting the only chapter", () => {
    mount();
    expect((screen.getByTitle("删除当前章节") as HTMLButtonElement).disabled).toBe(true);
  });

  it("shows collapsed volumes expanded while searching and restores the collapse after", () => {
    mount(
      {},
      {
        edit: (workspace) => {
          const novel = workspace.novels[0];
          return {
            ...workspace,
            novels: [
              {
                ...novel,
                volumes: [
                  ...novel.volumes,
                  { id: "volume-2", title: "第二卷", outline: "", order: 2 },
                ],
                chapters: [
                  ...novel.chapters,
                  makeChapter(2, { title: "钟楼", volumeId: "volume-2" }),
                ],
              },
            ],
          };
        },
      },
    );
    fireEvent.click(screen.getByRole("button", { name: "第一卷 (1)" }));
    expect(screen.queryByText(/标题1/)).toBeNull();
    fireEvent.change(screen.getByPlaceholderText("搜索章节"), { target: { value: "标题" } });
    expect(screen.getByText(/标题1/)).toBeTruthy();
    expect(screen.queryByRole("button", { name: "第二卷 (0)" })).toBeNull();
    fireEvent.change(screen.getByPlaceholderText("搜索章节"), { target: { value: "" } });
    expect(screen.queryByText(/标题1/)).toBeNull();
    expect(screen.getByRole("button", { name: "第二卷 (1)" })).toBeTruthy();
  });
});

describe("safe agent tab", () => {
  const plan = { content: JSON.stringify({ chapterNumbers: [], reason: "无需补充" }) };
  const proposal = {
    summary: "补一章并推进伏笔",
    changes: [
      {
        operation: "update",
        chapterNumber: 1,
        title: "雨夜来信",
        outline: "新的第一章章纲",
        content: "新的正文。",
      },
      { operation: "create", title: "灯塔", outline: "第二章章纲" },
    ],
    foreshadowChanges: [
      { operation: "update", title: "炎虎符", status: "推进中", description: "再现" },
    ],
    settingChange: { worldview: "雾港有宵禁。" },
  };
  const answer = (value: unknown) => ({ chunks: [JSON.stringify(value)] });

  function mountAgent(chapter: Partial<Chapter> = {}) {
    return mount(
      { outline: "旧的第一章章纲", ...chapter },
      {
        edit: (workspace) => ({
          ...workspace,
          agentSkills: defaultAgentSkills(),
          activeAgentSkillId: "agent-longform-planner",
          novels: workspace.novels.map((novel) => ({
            ...novel,
            foreshadows: [makeForeshadow("f1", { title: "炎虎符" })],
          })),
        }),
      },
    );
  }

  async function propose(handle: { current: HarnessHandle }) {
    fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
    fireEvent.change(screen.getByLabelText("Agent 任务"), { target: { value: "规划下一章" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "制定执行方案" })));
    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0]?.status).toBe("awaiting_confirmation"),
    );
  }

  it("applies only the ticked items, keeps a version, and undoes the created chapter", async () => {
    installFakeModel([plan, answer(proposal)]);
    const handle = mountAgent({ content: "<p>原来的正文</p>" });
    await propose(handle);
    expect(screen.getByText("待确认")).toBeTruthy();
    expect(screen.getByText("修改第1章")).toBeTruthy();
    expect(screen.getByText("新增章节")).toBeTruthy();
    expect(screen.getByText("更新伏笔：炎虎符")).toBeTruthy();
    expect(screen.getByText("世界观")).toBeTruthy();
    expect(screen.getByText("将写入新正文（5 字），原正文保存为版本“Agent 修改前”")).toBeTruthy();

    // The author unticks the setting change and edits the new chapter's title.
    const settingTick = within(
      screen.getByText("更新作品设定").closest("label") as HTMLElement,
    ).getByRole("checkbox");
    fireEvent.click(settingTick);
    const titles = screen
      .getAllByLabelText("章节标题")
      .filter((input) => input.closest(".agent-change"));
    fireEvent.change(titles[1], { target: { value: "灯塔下" } });
    fireEvent.click(screen.getByRole("button", { name: "确认应用" }));

    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0].status).toBe("completed"),
    );
    expect(screen.getByRole("status").textContent).toBe(
      "已确认并应用 3 项 Agent 变化，可在任务卡中撤销。",
    );
    const novel = handle.current.novel();
    expect(
      novel.chapters.map((chapter) => [chapter.number, chapter.title, chapter.outline]),
    ).toEqual([
      [1, "雨夜来信", "新的第一章章纲"],
      [2, "灯塔下", "第二章章纲"],
    ]);
    expect(novel.chapters[0].content).toBe("<p>新的正文。</p>");
    expect(novel.chapters[0].versions[0]).toMatchObject({
      label: "Agent 修改前",
      content: "<p>原来的正文</p>",
    });
    // The open editor shows the new text, so the next key stores on top of it.
    expect(document.querySelector(".ProseMirror")?.textContent).toBe("新的正文。");
    expect(novel.worldview).toBe("");
    expect(novel.foreshadows[0]).toMatchObject({ status: "推进中", description: "再现" });

    fireEvent.click(screen.getByRole("button", { name: "撤销本次修改" }));
    await waitFor(() => expect(handle.current.novel().chapters).toHaveLength(1));
    expect(handle.current.novel().chapters[0]).toMatchObject({
      outline: "旧的第一章章纲",
      content: "<p>原来的正文</p>",
    });
    expect(document.querySelector(".ProseMirror")?.textContent).toBe("原来的正文");
    expect(handle.current.novel().foreshadows[0].status).toBe("待推进");
    expect(screen.queryByRole("button", { name: "撤销本次修改" })).toBeNull();
  });

  it("shows an update that leaves the outline alone keeping it, as the apply does", async () => {
    // A rewrite of the text alone.
    installFakeModel([
      plan,
      answer({ changes: [{ operation: "update", chapterNumber: 1, content: "改写的正文。" }] }),
    ]);
    const handle = mountAgent();
    await propose(handle);
    const diff = () => document.querySelector(".agent-diff") as HTMLElement;
    const after = () => within(diff()).getByText("修改后：").parentElement as HTMLElement;
    expect(after().textContent).toBe("修改后：旧的第一章章纲");
    fireEvent.click(screen.getByRole("button", { name: "确认应用" }));
    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0].status).toBe("completed"),
    );
    expect(handle.current.novel().chapters[0].outline).toBe("旧的第一章章纲");
  });

  it("keeps confirm disabled while no item is ticked, and discards", async () => {
    installFakeModel([
      plan,
      answer({ changes: [proposal.changes[1]], settingChange: { premise: "新" } }),
    ]);
    const handle = mountAgent();
    await propose(handle);
    const ticks = Array.from(
      document.querySelectorAll<HTMLInputElement>(".agent-change input[type=checkbox]"),
    );
    ticks.forEach((tick) => fireEvent.click(tick));
    const confirm = screen.getByRole("button", { name: "确认应用" }) as HTMLButtonElement;
    expect(confirm.disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "放弃方案" }));
    expect(handle.current.workspace().agentSessions[0].status).toBe("cancelled");
    expect(screen.getByText("已放弃")).toBeTruthy();
    expect(handle.current.novel().chapters).toHaveLength(1);
  });

  it("says before confirming that an update of a locked chapter is skipped, and skips it", async () => {
    installFakeModel([plan, answer({ changes: proposal.changes })]);
    const handle = mountAgent({ content: "<p>锁定的正文</p>", locked: true });
    const before = structuredClone(handle.current.novel().chapters[0]);
    await propose(handle);
    expect(screen.getByText("章节已锁定，确认时将跳过")).toBeTruthy();
    // A title left empty keeps the chapter's own, as its placeholder says.
    const titles = screen
      .getAllByLabelText("章节标题")
      .filter((input) => input.closest(".agent-change")) as HTMLInputElement[];
    fireEvent.change(titles[0], { target: { value: "" } });
    expect(titles[0].placeholder).toBe(`${before.title}（不改标题）`);
    fireEvent.click(screen.getByRole("button", { name: "确认应用" }));
    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0].status).toBe("completed"),
    );
    const chapters = handle.current.novel().chapters;
    expect(chapters).toHaveLength(2);
    expect(chapters[0]).toEqual(before);
    expect(screen.getByText("已应用 1 项，跳过 1 项")).toBeTruthy();
  });

  it("shows the streaming proposal with a stop button, and a stop ends the run as cancelled", async () => {
    const held = gate();
    const model = installFakeModel([
      plan,
      {
        chunks: ['{"summary":"续写三章","changes":[{"operation":"create","title":"'],
        hold: held.promise,
      },
    ]);
    const handle = mountAgent();
    fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
    fireEvent.change(screen.getByLabelText("Agent 任务"), { target: { value: "规划" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "制定执行方案" })));
    await act(() => model.callsReached(2));
    // Words, not the model's JSON, until the proposal is parsed.
    await screen.findByText("正在接收模型方案…已接收 60 字符，已列出 1 项变化");
    expect(document.querySelector(".agent-panel")!.textContent).not.toContain('"operation"');
    expect((screen.getByLabelText("Agent 任务") as HTMLTextAreaElement).disabled).toBe(true);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "停止" })));
    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0].status).toBe("cancelled"),
    );
    expect(screen.queryByRole("button", { name: "停止" })).toBeNull();
    expect(screen.getByRole("status").textContent).toBe("Agent 任务失败：生成任务已取消");
  });

  it("turns the review report into a request from the 情报 tab and runs it", async () => {
    const model = installFakeModel([plan, answer(proposal)]);
    const handle = mountAgent({
      reviewReport: {
        id: "r",
        createdAt: "",
        overallScore: 70,
        summary: "节奏偏慢",
        dimensions: [{ name: "叙事节奏", score: 70, issues: ["开头拖沓"], suggestions: [] }],
      },
    });
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    await act(async () =>
      fireEvent.click(screen.getByRole("button", { name: "生成逐项修改提案" })),
    );
    await waitFor(() =>
      expect(handle.current.workspace().agentSessions[0]?.status).toBe("awaiting_confirmation"),
    );
    expect((screen.getByLabelText("Agent 任务") as HTMLTextAreaElement).value).toContain(
      "叙事节奏问题：开头拖沓",
    );
    expect(model.calls[0].request.userPrompt).toContain("叙事节奏问题：开头拖沓");
  });
});
