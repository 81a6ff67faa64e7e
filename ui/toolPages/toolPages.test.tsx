import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState, type ReactElement } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type {
  AgentSession,
  GenerationTask,
  Id,
  Novel,
  Workspace,
  WritingStyle,
} from "../../store/workspace/types";
import { onboardedWorkspace } from "../../store/workspace/testing/fixtures";
import { defaultAgentSkills, defaultWritingStyles } from "../../store/workspace/builtinSkills";
import { applyAgentProposal } from "../../engine/agentApply";
import { undoSessionIn } from "../../engine/agentSessionUndo";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { makeChapter, makeCharacter, makeNovel } from "../../engine/testing/novelFixture";
import { patchTaskList } from "../../engine/taskQueue";
import { testProvider } from "../workbench/testing/workspaceFixture";
import { AgentSkillsPage } from "./AgentSkillsPage";
import { AgentTaskCenterPage } from "./AgentTaskCenterPage";
import { GenerationTasksPage, taskTotals } from "./GenerationTasksPage";
import { ProgressiveList } from "./ProgressiveList";
import { QualityPage } from "./QualityPage";
import { deleteWritingStyle, StyleLibraryPage } from "./StyleLibraryPage";

afterEach(() => {
  cleanup();
  removeFakeModel();
});

/** The element's texts, one space between the texts of separate nodes. */
function text(element: Element | null): string {
  if (!element) return "";
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  const parts: string[] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    parts.push(node.textContent ?? "");
  return parts.join(" ").replace(/\s+/g, " ").trim();
}

describe("quality page", () => {
  function mount(novel: Novel, onOpen = vi.fn()) {
    let current = novel;
    const updates: Array<Id | undefined> = [];
    function Harness() {
      const [shown, setShown] = useState(novel);
      return (
        <QualityPage
          novel={shown}
          providers={[testProvider]}
          activeProviderId="main"
          updateNovel={(update, novelId) => {
            updates.push(novelId);
            current = update(current);
            setShown(current);
            return true;
          }}
          onOpen={onOpen}
        />
      );
    }
    render(<Harness />);
    return { onOpen, updates, current: () => current };
  }

  it("scores 5 errors and 5 warnings 0, and opens a finding's chapter", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { title: "终章" })],
      characters: Array.from({ length: 6 }, (_, index) =>
        makeCharacter(`c${index}`, { name: "林照", mustAppearNext: index > 0 }),
      ),
    });
    const { onOpen } = mount(novel);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("质量检查");
    expect(text(document.querySelector(".page-frame header span"))).toBe("本地规则 + AI 全书审稿");
    expect(text(document.querySelector(".page-summary"))).toBe("本地检查 10 项");
    const figures = Array.from(document.querySelectorAll(".quality-card"), (card) => text(card));
    expect(figures).toEqual(["严重问题 5", "需要确认 5", "优化建议 0", "基础健康度 0"]);
    const warnings = Array.from(document.querySelectorAll(".finding.severity-warning"));
    expect(text(warnings[0])).toContain("警告 下章必现人物未加入章纲：林照");
    fireEvent.click(warnings[0]);
    expect(onOpen).toHaveBeenCalledWith("chapter-1");
    // An error without a chapter shows no arrow and opens nothing.
    const error = document.querySelector(".finding.severity-error") as HTMLElement;
    expect(error.querySelector(".finding-arrow")).toBeNull();
    fireEvent.click(error);
    expect(onOpen).toHaveBeenCalledTimes(1);
  });

  it("shows the empty state without findings", () => {
    mount(makeNovel());
    expect(screen.getByText("没有发现明显问题")).toBeTruthy();
    expect(text(document.querySelector(".figure-score"))).toBe("基础健康度 100");
  });

  it("runs the audit once at a time and stores the report on the audited novel", async () => {
    const held = gate();
    const model = installFakeModel([
      {
        hold: held.promise,
        content: JSON.stringify({
          summary: "",
          issues: [
            { title: "第二章时间矛盾", severity: "error", chapterNumbers: [2], evidence: "证据甲" },
            { title: "不存在的章", chapterNumbers: [42] },
          ],
        }),
      },
    ]);
    const novel = makeNovel({ chapters: [makeChapter(1), makeChapter(2)] });
    const { onOpen, updates, current } = mount(novel);
    fireEvent.click(screen.getByRole("button", { name: "AI 全书审稿" }));
    await act(() => model.callsReached(1));
    const busy = screen.getByRole("button", { name: "全书审查中…" }) as HTMLButtonElement;
    expect(busy.disabled).toBe(true);
    expect(text(document.querySelector(".audit-message"))).toBe("正在分批审查第 1 / 1 组章节…");
    await act(async () => held.open());
    await screen.findByText("全书审稿完成，发现 2 项需要检查。");
    expect(updates).toEqual(["novel-1"]);
    expect(current().bookAuditReport?.issues).toHaveLength(2);
    const report = document.querySelector(".audit-report") as HTMLElement;
    expect(text(report.querySelector("header"))).toContain("最近一次 AI 全书审稿 审稿完成");
    expect(text(report.querySelector("header"))).toContain("2 项");
    const [known, unknown] = Array.from(report.querySelectorAll(".finding"));
    expect(text(known)).toContain("证据：证据甲");
    expect(known.querySelector(".finding-arrow")).not.toBeNull();
    expect(unknown.querySelector(".finding-arrow")).toBeNull();
    fireEvent.click(unknown);
    expect(onOpen).not.toHaveBeenCalled();
    fireEvent.click(known);
    expect(onOpen).toHaveBeenCalledWith("chapter-2");
  });
});

function workspaceHarness(
  initial: Workspace,
  renderPage: (
    workspace: Workspace,
    update: (change: (w: Workspace) => Workspace) => void,
  ) => ReactElement,
) {
  let latest = initial;
  function Harness() {
    const [workspace, setWorkspace] = useState(initial);
    latest = workspace;
    return renderPage(workspace, (change) => setWorkspace(change));
  }
  render(<Harness />);
  return () => latest;
}

describe("style library page", () => {
  const three = (): WritingStyle[] => [
    ...defaultWritingStyles(),
    { ...defaultWritingStyles()[0], id: "third", name: "第三种" },
  ];

  it("moves the default and the chapters of a deleted style to the first other style", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { styleId: "cinematic" }), makeChapter(2, { styleId: "third" })],
    });
    const workspace = onboardedWorkspace([novel], {
      writingStyles: three(),
      activeStyleId: "cinematic",
    });
    const next = deleteWritingStyle(workspace, "cinematic", "web-fiction");
    expect(next.writingStyles.map((style) => style.id)).toEqual(["web-fiction", "third"]);
    expect(next.activeStyleId).toBe("web-fiction");
    expect(next.novels[0].chapters.map((chapter) => chapter.styleId)).toEqual([
      "web-fiction",
      "third",
    ]);
    const alone = { ...workspace, writingStyles: [defaultWritingStyles()[0]] };
    expect(deleteWritingStyle(alone, "cinematic", "x")).toBe(alone);
  });

  it("creates, edits, makes default and deletes after confirmation", () => {
    const confirm = vi.fn(() => true);
    window.confirm = confirm;
    const read = workspaceHarness(
      onboardedWorkspace([makeNovel()], {
        writingStyles: defaultWritingStyles(),
        activeStyleId: "cinematic",
      }),
      (workspace, update) => (
        <StyleLibraryPage
          styles={workspace.writingStyles}
          activeStyleId={workspace.activeStyleId}
          updateData={update}
        />
      ),
    );
    expect(text(document.querySelector(".skill-button.selected"))).toContain("默认 克制电影感");
    fireEvent.click(screen.getByRole("button", { name: "新建文风" }));
    expect(text(document.querySelector(".skill-button.selected"))).toBe("新文风 尚未填写说明");
    fireEvent.change(screen.getByLabelText("禁用词语 / 表达"), { target: { value: "突然、仿佛" } });
    expect(read().writingStyles[2].bannedWords).toBe("突然、仿佛");
    fireEvent.click(screen.getByRole("button", { name: "设为默认" }));
    expect(read().activeStyleId).toBe(read().writingStyles[2].id);
    fireEvent.click(screen.getByRole("button", { name: "删除" }));
    expect(confirm).toHaveBeenCalledWith(
      "确定删除文风“新文风”吗？使用它的章节将改用“克制电影感”。",
    );
    expect(read().writingStyles).toHaveLength(2);
    expect(read().activeStyleId).toBe("cinematic");
  });
});

describe("agent skills page", () => {
  it("creates and copies skills as the default, and edits the tools of the selected one", () => {
    const read = workspaceHarness(
      onboardedWorkspace([makeNovel()], {
        agentSkills: defaultAgentSkills(),
        activeAgentSkillId: "agent-longform-planner",
      }),
      (workspace, update) => (
        <AgentSkillsPage
          skills={workspace.agentSkills}
          activeSkillId={workspace.activeAgentSkillId}
          updateData={update}
        />
      ),
    );
    expect(screen.getByRole("button", { name: "当前默认" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "新建技能" }));
    const created = read().agentSkills[5];
    expect(created).toMatchObject({
      name: "新 Agent 技能",
      allowedTools: ["read_chapter", "propose_chapter_change"],
      requireConfirmation: true,
      builtin: false,
    });
    expect(read().activeAgentSkillId).toBe(created.id);
    fireEvent.click(screen.getByRole("checkbox", { name: /读取人物/ }));
    fireEvent.click(screen.getByRole("checkbox", { name: /读取章节/ }));
    expect(read().agentSkills[5].allowedTools).toEqual([
      "propose_chapter_change",
      "read_characters",
    ]);
    expect(screen.queryByText("propose_memory_change")).toBeNull();

    fireEvent.click(screen.getByText("伏笔规划师"));
    fireEvent.click(screen.getByRole("button", { name: "复制技能" }));
    const copy = read().agentSkills[6];
    expect(copy).toMatchObject({ name: "伏笔规划师 副本", builtin: false });
    expect(copy.id).not.toBe("agent-foreshadow-planner");
    expect(text(document.querySelector(".skill-button.selected"))).toBe(
      "自定义 伏笔规划师 副本 安排伏笔新增、推进和回收，避免长期遗忘。",
    );
    fireEvent.click(screen.getByText("人物一致性检查"));
    fireEvent.click(screen.getByRole("button", { name: "设为默认" }));
    expect(read().activeAgentSkillId).toBe("agent-continuity-reviewer");
  });
});

describe("agent task centre", () => {
  const novel = makeNovel({ chapters: [makeChapter(1, { title: "雨夜", outline: "旧纲" })] });
  const session = (fields: Partial<AgentSession>): AgentSession => ({
    id: "s",
    novelId: "novel-1",
    chapterId: "chapter-1",
    providerId: "main",
    request: "规划",
    status: "awaiting_confirmation",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    steps: [
      { id: "1", label: "读取受控上下文", status: "completed" },
      { id: "2", label: "等待作者确认", status: "running" },
    ],
    toolCalls: [
      { id: "t", name: "read_chapter", status: "completed", summary: "读取第1章", createdAt: "" },
    ],
    ...fields,
  });

  function mount(sessions: AgentSession[]) {
    return workspaceHarness(
      onboardedWorkspace([novel], { agentSessions: sessions }),
      (workspace, update) => (
        <AgentTaskCenterPage
          sessions={workspace.agentSessions}
          novel={workspace.novels[0]}
          onOpen={vi.fn()}
          onUpdate={(id, change) =>
            update((current) => ({
              ...current,
              agentSessions: current.agentSessions.map((item) =>
                item.id === id ? change(item) : item,
              ),
            }))
          }
          onUndo={(record) => {
            const undone = undoSessionIn(workspace, record.id, "2026-02-02T00:00:00.000Z");
            if (undone) update(() => undone.workspace);
            return undone?.message ?? null;
          }}
        />
      ),
    );
  }

  it("lists the records newest first with steps, tool calls and the proposal, and discards", () => {
    const proposal = {
      summary: "两章规划",
      changes: [
        {
          id: "a",
          selected: true,
          operation: "create" as const,
          title: "",
          goal: "",
          conflict: "",
          turningPoint: "",
          outline: "纲",
          characterNames: [],
          plotLineNames: [],
          foreshadowTitles: [],
        },
        {
          id: "b",
          selected: false,
          operation: "create" as const,
          title: "",
          goal: "",
          conflict: "",
          turningPoint: "",
          outline: "纲",
          characterNames: [],
          plotLineNames: [],
          foreshadowTitles: [],
        },
      ],
    };
    const read = mount([
      session({
        id: "old",
        request: "旧任务",
        status: "failed",
        error: "超时",
        chapterId: "gone",
        createdAt: "2026-01-01T00:00:00.000Z",
      }),
      session({ id: "new", request: "新任务", proposal, createdAt: "2026-01-02T00:00:00.000Z" }),
    ]);
    expect(text(document.querySelector(".page-summary"))).toBe("0 个执行中 · 1 个待确认");
    const cards = Array.from(document.querySelectorAll(".agent-session-card"));
    expect(text(cards[0])).toContain(
      "新任务 待确认 第1章 雨夜 ✓ 读取受控上下文 • 等待作者确认 查看工具调用记录（1） read_chapter：读取第1章 两章规划 · 共 2 项，已选 1 项",
    );
    expect(text(cards[1])).toContain("旧任务 失败 章节已不存在");
    expect(text(cards[1])).toContain("超时");
    fireEvent.click(within(cards[0] as HTMLElement).getByRole("button", { name: "放弃方案" }));
    expect(read().agentSessions.find((item) => item.id === "new")?.status).toBe("cancelled");
    expect(screen.queryByRole("button", { name: "放弃方案" })).toBeNull();
  });

  it("undoes an applied record once and says so", () => {
    const applied = applyAgentProposal(
      novel,
      {
        summary: "",
        changes: [
          {
            id: "a",
            selected: true,
            operation: "update",
            chapterNumber: 1,
            title: "",
            goal: "",
            conflict: "",
            turningPoint: "",
            outline: "新纲",
            characterNames: [],
            plotLineNames: [],
            foreshadowTitles: [],
          },
        ],
      },
      { now: "2026-01-05T00:00:00.000Z" },
    );
    const read = workspaceHarness(
      onboardedWorkspace([applied.novel], {
        agentSessions: [session({ status: "completed", undoSnapshot: applied.snapshot })],
      }),
      (workspace, update) => (
        <AgentTaskCenterPage
          sessions={workspace.agentSessions}
          novel={workspace.novels[0]}
          onOpen={vi.fn()}
          onUpdate={vi.fn()}
          onUndo={(record) => {
            const undone = undoSessionIn(workspace, record.id, "2026-02-02T00:00:00.000Z");
            if (undone) update(() => undone.workspace);
            return undone?.message ?? null;
          }}
        />
      ),
    );
    fireEvent.click(screen.getByRole("button", { name: "撤销修改" }));
    expect(read().novels[0].chapters[0].outline).toBe("旧纲");
    expect(screen.getByRole("status").textContent).toBe(
      "已撤销该 Agent 任务写入的章节变化。已还原：第1章。",
    );
    expect(screen.queryByRole("button", { name: "撤销修改" })).toBeNull();
  });

  it("says so when there is no record", () => {
    mount([]);
    expect(screen.getByText("还没有 Agent 任务")).toBeTruthy();
  });
});

describe("progressive list", () => {
  it("shows a page of items, more by the button and more when its end comes into view", () => {
    let reachEnd = () => {};
    const original = window.IntersectionObserver;
    window.IntersectionObserver = class {
      constructor(callback: IntersectionObserverCallback) {
        reachEnd = () =>
          act(() =>
            callback([{ isIntersecting: true } as IntersectionObserverEntry], this as never),
          );
      }
      observe() {}
      disconnect() {}
    } as unknown as typeof IntersectionObserver;
    try {
      render(
        <ProgressiveList
          className="list"
          items={["甲", "乙", "丙", "丁", "戊"]}
          pageSize={2}
          renderItem={(item) => <p key={item}>{item}</p>}
        />,
      );
      const shown = () =>
        Array.from(document.querySelectorAll(".list p"), (item) => item.textContent);
      expect(shown()).toEqual(["甲", "乙"]);
      fireEvent.click(screen.getByRole("button", { name: "显示更多（还有 3 项）" }));
      expect(shown()).toEqual(["甲", "乙", "丙", "丁"]);
      reachEnd();
      expect(shown()).toHaveLength(5);
      expect(screen.queryByRole("button")).toBeNull();
    } finally {
      window.IntersectionObserver = original;
    }
  });
});

describe("generation tasks page", () => {
  const task = (id: string, fields: Partial<GenerationTask>): GenerationTask => ({
    id,
    novelId: "novel-1",
    chapterId: "chapter-1",
    action: "draft",
    status: "queued",
    providerId: "main",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    ...fields,
  });

  it("sums running work, tokens and cost with four decimals", () => {
    expect(
      taskTotals([
        task("a", {
          status: "running",
          promptTokens: 1200,
          completionTokens: 300,
          estimatedCost: 0.0123,
        }),
        task("b", { status: "completed", promptTokens: 10, estimatedCost: 0.00004 }),
        task("c", { status: "queued" }),
      ]),
    ).toBe("2 个进行中 · 1,510 tokens · ¥0.0123");
  });

  function mount(
    tasks: GenerationTask[],
    handlers: { onRetry?: (task: GenerationTask) => void; onBatch?: (action: string) => void } = {},
  ) {
    const novel = makeNovel({ title: "雾港", chapters: [makeChapter(1, { title: "雨夜" })] });
    return workspaceHarness(
      onboardedWorkspace([novel], { generationTasks: tasks }),
      (workspace, update) => (
        <GenerationTasksPage
          tasks={workspace.generationTasks}
          novels={workspace.novels}
          onOpen={vi.fn()}
          onRetry={handlers.onRetry ?? vi.fn()}
          onUpdate={(id, patch) =>
            update((current) => ({
              ...current,
              generationTasks: patchTaskList(
                current.generationTasks,
                id,
                patch,
                "2026-03-03T00:00:00.000Z",
              ),
            }))
          }
          onBatch={handlers.onBatch ?? vi.fn()}
        />
      ),
    );
  }

  const order = () =>
    Array.from(document.querySelectorAll(".task-card"), (card) =>
      card.getAttribute("data-task-id"),
    );

  it("raises a queued task above others and shows each card's line", () => {
    mount([
      task("q", { priority: 0 }),
      task("p1", { priority: 1 }),
      task("lost", {
        status: "failed",
        chapterId: "gone",
        error: "模型超时",
        createdAt: "2026-01-03T00:00:00.000Z",
      }),
      task("done", {
        status: "completed",
        promptTokens: 100,
        completionTokens: 50,
        estimatedCost: 0.5,
        previewDisposition: "accepted",
        createdAt: "2026-01-02T00:00:00.000Z",
      }),
    ]);
    expect(order()).toEqual(["p1", "lost", "done", "q"]);
    const queued = () => document.querySelector('[data-task-id="q"]') as HTMLElement;
    fireEvent.click(within(queued()).getByTitle("提高优先级"));
    fireEvent.click(within(queued()).getByTitle("提高优先级"));
    expect(order()[0]).toBe("q");
    const done = document.querySelector('[data-task-id="done"]') as HTMLElement;
    expect(text(done)).toContain("生成正文 已完成 雾港 · 第1章 雨夜");
    expect(text(done.querySelector(".task-meta"))).toMatch(
      / · main · 输入 100 \/ 输出 50 tokens · ¥0\.5000 · 结果已确认$/,
    );
    const lost = document.querySelector('[data-task-id="lost"]') as HTMLElement;
    expect(text(lost)).toContain("雾港 · 未知章节");
    expect(text(lost)).toContain("模型超时");
    expect(within(lost).getByRole("button", { name: "重试" })).toBeTruthy();
  });

  it("cancels a running task at once and asks the back-end to stop it", async () => {
    const model = installFakeModel([]);
    const read = mount([task("run", { status: "running", partialOutput: "半截" })]);
    fireEvent.click(screen.getByRole("button", { name: "取消" }));
    expect(read().generationTasks[0]).toMatchObject({ status: "cancelled", error: "用户已取消" });
    expect(read().generationTasks[0].partialOutput).toBeUndefined();
    expect(text(document.querySelector(".task-status"))).toBe("已取消");
    await vi.waitFor(() => expect(model.cancels).toEqual(["run"]));
  });

  it("offers the batches and says so when there is no task", () => {
    const onBatch = vi.fn();
    mount([], { onBatch });
    expect(screen.getByText("还没有生成任务")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "批量补齐章纲" }));
    fireEvent.click(screen.getByRole("button", { name: "批量审稿已完成章节" }));
    expect(onBatch.mock.calls).toEqual([["outline"], ["review"]]);
  });
});
