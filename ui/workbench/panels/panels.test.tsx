import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  makeChapter,
  makeForeshadow,
  makeNovel,
  prose,
} from "../../../engine/testing/novelFixture";
import { installFakeModel, removeFakeModel } from "../../../engine/testing/fakeModel";
import { newTask } from "../../../engine/taskQueue";
import { queueTexts } from "../../../engine/texts/tasks";
import type { Chapter, GenerationTask, Workspace } from "../../../store/workspace/types";
import { WorkbenchHarness, type HarnessHandle } from "../testing/WorkbenchHarness";
import { workspaceWith } from "../testing/workspaceFixture";
import { ContextDrawer } from "./ContextDrawer";
import { MemoryCard } from "./MemoryCard";
import { agentNotBuiltMessage } from "./AgentTaskPanel";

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
    fireEvent.change(screen.getByPlaceholderText("这一章必须完成什么？"), {
      target: { value: "新目标" },
    });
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
  it("shows the empty memory state and says plainly that the agent is not built", () => {
    mount();
    fireEvent.click(screen.getByRole("tab", { name: "记忆" }));
    expect(screen.getByText("本章还没有记忆更新")).toBeTruthy();
    expect(screen.getByText("尚未建立阶段摘要")).toBeTruthy();
    fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
    expect(screen.getByRole("note").textContent).toBe(agentNotBuiltMessage);
    fireEvent.click(screen.getByRole("button", { name: "制定执行方案" }));
    expect(screen.getByRole("status").textContent).toContain(agentNotBuiltMessage);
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

  it("applies a story-fact draft from the 情报 tab after editing an item", async () => {
    const draft = {
      id: "d1",
      createdAt: "2026-01-01T00:00:00.000Z",
      summary: "本章摘要",
      items: [
        { id: "i1", type: "plot" as const, title: "推进", description: "线索浮现", selected: true },
      ],
    };
    const handle = mount({ intelligenceDraft: draft });
    fireEvent.click(screen.getByRole("tab", { name: "情报" }));
    expect(screen.getByText("1 / 1 项将写入")).toBeTruthy();
    fireEvent.click(
      within(document.querySelector(".intelligence-item") as HTMLElement).getByRole("checkbox"),
    );
    expect(screen.getByText("0 / 1 项将写入")).toBeTruthy();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "放弃结果" })));
    expect(handle.current.chapter().intelligenceDraft).toBeNull();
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
