import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useState, type ReactElement } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type {
  GenerationTask,
  Id,
  Novel,
  Workspace,
  WritingStyle,
} from "../../store/workspace/types";
import { normalizeWorkspace } from "../../store/workspace/normalize";
import { onboardedWorkspace } from "../../store/workspace/testing/fixtures";
import { defaultAgentSkills, defaultWritingStyles } from "../../store/workspace/builtinSkills";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import {
  makeChapter,
  makeCharacter,
  makeGenerationTask,
  makeNovel,
} from "../../engine/testing/novelFixture";
import { testProvider } from "../workbench/testing/workspaceFixture";
import { AgentSkillsPage } from "./AgentSkillsPage";
import { agentSession } from "../../store/persistence/testing/richWorkspace";
import { AgentTaskCenterPage } from "./AgentTaskCenterPage";
import { GenerationTasksPage, taskTotals } from "./GenerationTasksPage";
import { ProgressiveList } from "./ProgressiveList";
import { QualityPage } from "./QualityPage";
import { localBookIssues } from "../../engine/bookRules";
import { listPageSize } from "./ProgressiveList";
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

  // A model that ignores its token limit can answer thousands of issues; all
  // of them rendered at once held the page for seconds each time it opened.
  it("opens a long audit report with its first issues and the rest as the author goes on", () => {
    const issues = Array.from({ length: 120 }, (_, index) => ({
      category: "时间线",
      severity: "warning" as const,
      title: `问题${index + 1}`,
      detail: "",
      chapterNumbers: [1],
      evidence: "",
      suggestion: "",
    }));
    mount({
      ...makeNovel({ chapters: [makeChapter(1)] }),
      bookAuditReport: { id: "r", createdAt: "2026-01-01T00:00:00.000Z", summary: "", issues },
    });
    const report = document.querySelector(".audit-report") as HTMLElement;
    const shown = () => report.querySelectorAll(".finding").length;
    expect(text(report.querySelector("header"))).toContain("120 项");
    expect(shown()).toBe(50);
    fireEvent.click(within(report).getByRole("button", { name: "显示更多（还有 70 项）" }));
    fireEvent.click(within(report).getByRole("button", { name: "显示更多（还有 20 项）" }));
    expect(shown()).toBe(120);
    expect(text(report.querySelectorAll(".finding")[119])).toContain("问题120");
  });

  it("shows the empty state without findings", () => {
    mount(makeNovel());
    expect(screen.getByText("没有发现明显问题")).toBeTruthy();
    expect(text(document.querySelector(".figure-score"))).toBe("基础健康度 100");
  });

  // The first opening after a load reads every chapter's text: a long novel
  // read at once held the window for half a second. Until the rules have
  // read it, the page claims no figure, no finding and no clean bill.
  describe("a long novel opened for the first time", () => {
    /** Chapters never read before, every third done without a summary. */
    const unread = (count: number, from = 1) =>
      Array.from({ length: count }, (_, index) =>
        makeChapter(from + index, {
          content: `<p>第${from + index}章的正文里有林照。</p>`,
          outline: "章纲",
          status: index % 3 === 0 ? "done" : "draft",
          summary: index % 3 === 0 ? "" : "摘要",
          targetWords: 10,
        }),
      );
    const cast = [makeCharacter("c1", { name: "林照" })];
    const shownFindings = () =>
      Array.from(document.querySelectorAll(".finding"), (item) => text(item));
    const shownState = () => [
      text(document.querySelector(".page-summary")),
      document.querySelectorAll(".quality-card").length,
      shownFindings().length,
      screen.queryByText("没有发现明显问题"),
    ];
    const expectShown = (novel: Novel) => {
      const expected = localBookIssues(novel);
      expect(text(document.querySelector(".page-summary"))).toBe(`本地检查 ${expected.length} 项`);
      const labels = { error: "严重", warning: "警告", info: "建议" };
      expect(expected.length).toBeGreaterThan(listPageSize);
      expect(shownFindings()).toEqual(
        expected
          .slice(0, listPageSize)
          .map((issue) => `${labels[issue.level]} ${issue.title} ${issue.detail}`),
      );
    };

    it("reads it after giving the page back, then shows what the rules find", async () => {
      const novel = makeNovel({ chapters: unread(120), characters: cast });
      mount(novel);
      expect(shownState()).toEqual(["", 0, 0, null]);
      await waitFor(() => expect(document.querySelector(".page-summary")).not.toBeNull());
      expectShown(novel);
    });

    it("shows the newest record's findings when the novel changes while it is read", async () => {
      const novel = makeNovel({ chapters: unread(120), characters: cast });
      const page = (shown: Novel) => (
        <QualityPage
          novel={shown}
          providers={[testProvider]}
          activeProviderId="main"
          updateNovel={() => true}
          onOpen={vi.fn()}
        />
      );
      const view = render(page(novel));
      const changed = { ...novel, chapters: [...unread(80, 121), ...novel.chapters] };
      view.rerender(page(changed));
      expect(shownState()).toEqual(["", 0, 0, null]);
      await waitFor(() => expect(document.querySelector(".page-summary")).not.toBeNull());
      expectShown(changed);
    });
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
      "确定删除文风“\u2068新文风\u2069”吗？使用它的章节将改用“\u2068克制电影感\u2069”。",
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
    // Each tool by its name for the author, none by its identifier.
    expect(text(document.querySelector(".tool-choices"))).toBe(
      "允许调用的工具 读取作品设定 读取章节 读取人物 读取剧情线 读取伏笔 提出章节修改",
    );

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

  it("edits apart two skills stored under one id, and the tools of one stored as text", () => {
    // A hand-edited backup: the second skill copied from the first, its id kept.
    const skill = (name: string, allowedTools: unknown) => ({
      id: "mine",
      name,
      description: "",
      instructions: "",
      allowedTools,
      requireConfirmation: true,
      builtin: false,
    });
    const stored = normalizeWorkspace({
      novels: [makeNovel()],
      agentSkills: [skill("甲", "read_chapter"), skill("乙", ["read_chapter"])],
      activeAgentSkillId: "mine",
    });
    const read = workspaceHarness(stored, (workspace, update) => (
      <AgentSkillsPage
        skills={workspace.agentSkills}
        activeSkillId={workspace.activeAgentSkillId}
        updateData={update}
      />
    ));
    fireEvent.change(screen.getByLabelText("技能名称"), { target: { value: "丙" } });
    fireEvent.click(screen.getByRole("checkbox", { name: /读取人物/ }));
    const [first, second] = read().agentSkills;
    expect(first).toMatchObject({ name: "丙", allowedTools: ["read_characters"] });
    expect(second).toMatchObject({ name: "乙", allowedTools: ["read_chapter"] });
    expect(second.id).not.toBe(first.id);
  });
});

describe("agent task centre", () => {
  it("names each tool call's tool and words a stored raw failure plainly", () => {
    const failed = {
      ...agentSession("a1", "chapter-1"),
      status: "failed" as const,
      error: "连接模型接口失败：Couldn't connect to server",
      toolCalls: [
        ...agentSession("a1", "chapter-1").toolCalls,
        {
          id: "t2",
          name: "propose_memory_change",
          status: "completed" as const,
          summary: "提出 2 项结构化变化，尚未写入数据库",
          createdAt: "2026-01-01T00:00:00.000Z",
        },
      ],
    };
    render(
      <AgentTaskCenterPage
        sessions={[failed]}
        novel={makeNovel()}
        onOpen={() => {}}
        onUpdate={() => {}}
        onUndo={() => null}
      />,
    );
    expect(
      Array.from(document.querySelectorAll(".agent-tool-calls li"), (item) => item.textContent),
    ).toEqual(["读取章节：读了第 1 章", "提出记忆修改：提出 2 项结构化变化，尚未写入数据库"]);
    expect(document.querySelector(".task-error")!.textContent).toBe(
      "连接模型接口失败：无法连接到服务器",
    );
  });

  // A restored library keeps every run it holds; thousands of cards drawn at
  // once held the window for seconds each time the page opened.
  it("opens thousands of runs with the newest first and the rest as the author goes on", () => {
    const onUndo = vi.fn(() => "已撤销");
    const sessions = Array.from({ length: 5000 }, (_, index) => ({
      ...agentSession(`a${index}`, "chapter-1"),
      request: `任务${index}`,
      createdAt: new Date(Date.UTC(2026, 0, 1) + index * 60_000).toISOString(),
      undoSnapshot: index === 4940 ? { previousChapters: [], createdChapterIds: [] } : undefined,
    }));
    render(
      <AgentTaskCenterPage
        sessions={sessions}
        novel={makeNovel({ chapters: [makeChapter(1)] })}
        onOpen={() => {}}
        onUpdate={() => {}}
        onUndo={onUndo}
      />,
    );
    const requests = () =>
      Array.from(document.querySelectorAll(".agent-request"), (item) => item.textContent);
    expect(requests()).toHaveLength(listPageSize);
    expect(requests().slice(0, 2)).toEqual(["任务4999", "任务4998"]);
    fireEvent.click(screen.getByRole("button", { name: "显示更多（还有 4950 项）" }));
    expect(requests()).toHaveLength(2 * listPageSize);
    fireEvent.click(screen.getByRole("button", { name: "撤销修改" }));
    expect(onUndo).toHaveBeenCalledWith(sessions[4940]);
  });

  it("opens the chapter of a record, and none for a record whose chapter was deleted", () => {
    const onOpen = vi.fn();
    const kept = { ...agentSession("a1", "chapter-1"), createdAt: "2026-01-02T00:00:00.000Z" };
    const orphan = { ...agentSession("a2", "chapter-gone"), createdAt: "2026-01-01T00:00:00.000Z" };
    render(
      <AgentTaskCenterPage
        sessions={[kept, orphan]}
        novel={makeNovel({ chapters: [makeChapter(1)] })}
        onOpen={onOpen}
        onUpdate={() => {}}
        onUndo={() => null}
      />,
    );
    const cards = Array.from(document.querySelectorAll(".agent-session-card"));
    expect(cards.map((card) => card.querySelector(".task-meta")?.textContent)).toEqual([
      "第1章 标题1",
      "章节已不存在",
    ]);
    for (const card of cards) fireEvent.click(within(card as HTMLElement).getByText("打开章节"));
    expect(onOpen.mock.calls).toEqual([[kept]]);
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
  const task = makeGenerationTask;

  it("names each task's provider, and one the workspace no longer has as unknown", () => {
    const provider = {
      ...testProvider,
      id: "5d0c3b1e-8f1e-4c39-9a53-0f0d2b6f6f11",
      name: "通义千问",
    };
    render(
      <GenerationTasksPage
        tasks={[
          task("a", { providerId: provider.id, createdAt: "2026-01-02T00:00:00.000Z" }),
          task("b", {
            providerId: "1b7e0a53-0000-4000-8000-000000000000",
            status: "failed",
            error: "error returned from database: (code: 13) database or disk is full",
          }),
        ]}
        novels={[]}
        providers={[provider]}
        onOpen={() => {}}
        onRetry={() => {}}
        onUpdate={() => {}}
        onBatch={() => null}
      />,
    );
    const meta = Array.from(document.querySelectorAll(".task-meta"), (line) => text(line));
    expect(meta[0]).toMatch(/ · 通义千问$/);
    expect(meta[1]).toMatch(/ · 未知模型$/);
    expect(document.body.textContent).not.toMatch(/[0-9a-f]{8}-[0-9a-f]{4}-/);
    expect(document.querySelector(".task-error")!.textContent).toBe("磁盘空间不足");
  });

  it("shows the figures of a task stored as text (a hand-edited backup) as numbers", () => {
    const stored = normalizeWorkspace({
      novels: [makeNovel({ chapters: [makeChapter(1)] })],
      generationTasks: [
        {
          ...task("a", { status: "queued" }),
          promptTokens: "1200",
          completionTokens: "300",
          estimatedCost: "0.0123",
          priority: "2",
          recoveryAttempts: {},
          previewDisposition: "later",
        },
      ],
    });
    const updates: Array<Partial<GenerationTask>> = [];
    render(
      <GenerationTasksPage
        tasks={stored.generationTasks}
        novels={stored.novels}
        providers={[testProvider]}
        onOpen={() => {}}
        onRetry={() => {}}
        onUpdate={(_, patch) => updates.push(patch)}
        onBatch={() => null}
      />,
    );
    expect(text(document.querySelector(".page-summary")!)).toBe(
      "1 个进行中 · 1,500 tokens · ¥0.0123",
    );
    // A disposition this version does not know has no label: none is shown.
    expect(text(document.querySelector(".task-meta")!)).toMatch(
      / · 输入 1200 \/ 输出 300 tokens · ¥0\.0123$/,
    );
    fireEvent.click(screen.getByRole("button", { name: "提高优先级" }));
    expect(updates).toEqual([{ priority: 3 }]);
    expect(stored.generationTasks[0].recoveryAttempts).toBeUndefined();
  });

  // A hand-edited backup, or another version's word: without a status of its
  // own the card offered no button, and the list's cap never let it go.
  it.each(["paused", "done", ""])(
    "lists a restored task of the status %j as failed, to be retried",
    (status) => {
      const stored = normalizeWorkspace({
        novels: [makeNovel({ chapters: [makeChapter(1)] })],
        generationTasks: [{ ...task("a"), status, error: "模型超时" }],
      });
      const retried: GenerationTask[] = [];
      render(
        <GenerationTasksPage
          tasks={stored.generationTasks}
          novels={stored.novels}
          providers={[testProvider]}
          onOpen={() => {}}
          onRetry={(item) => retried.push(item)}
          onUpdate={() => {}}
          onBatch={() => null}
        />,
      );
      expect(text(document.querySelector(".task-status"))).toBe("失败");
      fireEvent.click(screen.getByRole("button", { name: "重试" }));
      expect(retried.map((item) => item.id)).toEqual(["a"]);
    },
  );

  // A restored backup can hold tasks of a chapter or novel that is no longer
  // there: opening one led to the library with no novel to show, retrying one
  // opened nothing and said nothing.
  it.each([
    ["打开章节", "completed", "novel-gone", "chapter-1"],
    ["打开章节", "cancelled", "novel-1", "chapter-9"],
    ["重试", "failed", "novel-1", "chapter-9"],
    ["雾港 · 未知章节", "failed", "novel-1", "chapter-9"],
  ] as const)(
    "says so on %j of a %s task whose target is gone (%s/%s)",
    (button, status, novelId, chapterId) => {
      const calls: string[] = [];
      render(
        <GenerationTasksPage
          tasks={[task("a", { status, novelId, chapterId })]}
          novels={[makeNovel({ chapters: [makeChapter(1)] })]}
          providers={[testProvider]}
          onOpen={() => calls.push("open")}
          onRetry={() => calls.push("retry")}
          onUpdate={() => {}}
          onBatch={() => null}
        />,
      );
      fireEvent.click(screen.getByRole("button", { name: button }));
      expect(calls).toEqual([]);
      expect(screen.getByRole("status").textContent).toBe("生成目标已删除或任务已失效");
    },
  );

  it("opens and retries a task whose chapter is there", () => {
    const calls: string[] = [];
    render(
      <GenerationTasksPage
        tasks={[task("a", { status: "failed" }), task("b", { status: "completed" })]}
        novels={[makeNovel({ chapters: [makeChapter(1)] })]}
        providers={[testProvider]}
        onOpen={(item) => calls.push(`open ${item.id}`)}
        onRetry={(item) => calls.push(`retry ${item.id}`)}
        onUpdate={() => {}}
        onBatch={() => null}
      />,
    );
    fireEvent.click(screen.getByRole("button", { name: "重试" }));
    fireEvent.click(screen.getByRole("button", { name: "打开章节" }));
    expect(calls).toEqual(["retry a", "open b"]);
    expect(screen.queryByRole("status")).toBeNull();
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
});
