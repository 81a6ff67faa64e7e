// The tool pages as the application root wires them: the agent task centre's
// discard and undo, and the generation tasks page's priority, cancel and
// batches, each checked in the workspace the root stores.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { AgentSession, Workspace } from "../../store/workspace/types";
import { applyAgentProposal } from "../../engine/agentApply";
import type { AgentProposal } from "../../store/workspace/types";
import { installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { makeChapter, makeGenerationTask, makeNovel } from "../../engine/testing/novelFixture";
import { testProvider } from "../workbench/testing/workspaceFixture";

const fakes = vi.hoisted(() => ({
  load: vi.fn<(fallback: Workspace) => Promise<Workspace>>(),
  save: vi.fn<(workspace: Workspace) => Promise<void>>(),
}));

vi.mock("./services", async () => ({
  ...(await vi.importActual<typeof import("./services")>("./services")),
  loadWorkspace: fakes.load,
  saveWorkspace: fakes.save,
}));

vi.mock("../../store/persistence/workspacePersistence", async () => ({
  ...(await vi.importActual<typeof import("../../store/persistence/workspacePersistence")>(
    "../../store/persistence/workspacePersistence",
  )),
  loadWorkspace: fakes.load,
}));

const { App } = await import("../App");
const { resetSessionForTests } = await import("./session");
const { loadSectionPages } = await import("./sectionPagesLoader");
const { createInitialWorkspace } = await import("../../store/workspace");

/** The element's texts, one space between the texts of separate nodes. */
function text(element: Element | null): string {
  if (!element) return "";
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  const parts: string[] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    parts.push(node.textContent ?? "");
  return parts.join(" ").replace(/\s+/g, " ").trim();
}

function stored(change: Partial<Workspace> = {}, novel = makeNovel()): Workspace {
  const base = createInitialWorkspace();
  return {
    ...base,
    novels: [novel],
    activeNovelId: novel.id,
    activeChapterId: novel.chapters[0]?.id ?? null,
    aiProviders: [testProvider],
    activeProviderId: testProvider.id,
    preferences: { ...base.preferences, onboardingComplete: true },
    ...change,
  };
}

/** The workspace as last stored by the root. */
function saved(): Workspace {
  const calls = fakes.save.mock.calls;
  if (calls.length === 0) throw new Error("nothing was saved");
  return calls[calls.length - 1][0];
}

/** Waits for a save the root makes 400 ms after a change; a loaded machine takes longer. */
const afterSave = (check: () => void) => waitFor(check, { timeout: 10_000 });

async function mount(section: string, workspace: Workspace) {
  window.history.replaceState(null, "", `/index.html?screen=workspace&section=${section}`);
  fakes.load.mockResolvedValue(workspace);
  render(<App />);
  await screen.findByRole("heading", { level: 1 });
}

// The section pages are one large module: under load its first load takes a while.
beforeAll(async () => {
  await loadSectionPages();
}, 120_000);

beforeEach(() => {
  resetSessionForTests();
  fakes.load.mockReset();
  fakes.save.mockReset().mockResolvedValue(undefined);
});

afterEach(() => {
  cleanup();
  removeFakeModel();
});

describe("agent task centre through the root", () => {
  const novel = makeNovel({ chapters: [makeChapter(1, { title: "雨夜", outline: "旧纲" })] });
  const session = (fields: Partial<AgentSession>): AgentSession => ({
    id: "s",
    novelId: novel.id,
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
  const change = (id: string, selected: boolean) => ({
    id,
    selected,
    operation: "create" as const,
    title: "",
    goal: "",
    conflict: "",
    turningPoint: "",
    outline: "纲",
    characterNames: [],
    plotLineNames: [],
    foreshadowTitles: [],
  });

  it("lists the novel's records newest first with steps, tool calls and the proposal, and discards", async () => {
    const proposal: AgentProposal = {
      summary: "两章规划",
      changes: [change("a", true), change("b", false)],
    };
    await mount(
      "agent-tasks",
      stored(
        {
          agentSessions: [
            session({
              id: "old",
              request: "旧任务",
              status: "failed",
              error: "超时",
              chapterId: "gone",
              createdAt: "2026-01-01T00:00:00.000Z",
            }),
            session({
              id: "new",
              request: "新任务",
              proposal,
              createdAt: "2026-01-02T00:00:00.000Z",
            }),
            // Another novel's record is not this page's.
            session({ id: "elsewhere", novelId: "other", request: "别的书" }),
          ],
        },
        novel,
      ),
    );
    expect(text(document.querySelector(".page-summary"))).toBe("0 个执行中 · 1 个待确认");
    const cards = Array.from(document.querySelectorAll(".agent-session-card"));
    expect(cards).toHaveLength(2);
    expect(text(cards[0])).toContain(
      "新任务 待确认 第1章 雨夜 ✓ 读取受控上下文 • 等待作者确认 查看工具调用记录（1） 读取章节：读取第1章 两章规划 · 共 2 项，已选 1 项",
    );
    expect(text(cards[1])).toContain("旧任务 失败 章节已不存在");
    expect(text(cards[1])).toContain("超时");
    fireEvent.click(within(cards[0] as HTMLElement).getByRole("button", { name: "放弃方案" }));
    expect(screen.queryByRole("button", { name: "放弃方案" })).toBeNull();
    await afterSave(() =>
      expect(saved().agentSessions.find((item) => item.id === "new")?.status).toBe("cancelled"),
    );
    expect(saved().agentSessions.find((item) => item.id === "elsewhere")?.status).toBe(
      "awaiting_confirmation",
    );
  });

  it("undoes an applied record once, stores the old outline and says so", async () => {
    const applied = applyAgentProposal(
      novel,
      {
        summary: "",
        changes: [{ ...change("a", true), operation: "update", chapterNumber: 1, outline: "新纲" }],
      },
      { now: "2026-01-05T00:00:00.000Z" },
    );
    await mount(
      "agent-tasks",
      stored(
        { agentSessions: [session({ status: "completed", undoSnapshot: applied.snapshot })] },
        applied.novel,
      ),
    );
    fireEvent.click(screen.getByRole("button", { name: "撤销修改" }));
    expect(screen.getByRole("status").textContent).toBe(
      "已撤销该 Agent 任务写入的章节变化。已还原：第1章。",
    );
    expect(screen.queryByRole("button", { name: "撤销修改" })).toBeNull();
    await afterSave(() => expect(saved().novels[0].chapters[0].outline).toBe("旧纲"));
    expect(saved().agentSessions[0].undoSnapshot).toBeUndefined();
  });

  it("says so when there is no record", async () => {
    await mount("agent-tasks", stored({}, novel));
    expect(screen.getByText("还没有 Agent 任务")).toBeTruthy();
  });
});

describe("generation tasks page through the root", () => {
  const task = makeGenerationTask;
  const novel = () =>
    makeNovel({
      title: "雾港",
      chapters: [makeChapter(1, { title: "雨夜", outline: "已有章纲" })],
    });
  const order = () =>
    Array.from(document.querySelectorAll(".task-card"), (card) =>
      card.getAttribute("data-task-id"),
    );

  it("raises a queued task above others, stored with its new priority, and shows each card's line", async () => {
    // Queued tasks of a novel that is gone: the root does not move to them.
    const orphan = { novelId: "gone" };
    await mount(
      "tasks",
      stored(
        {
          generationTasks: [
            task("q", { priority: 0, ...orphan }),
            task("p1", { priority: 1, ...orphan }),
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
          ],
        },
        novel(),
      ),
    );
    expect(order()).toEqual(["p1", "lost", "done", "q"]);
    const queued = () => document.querySelector('[data-task-id="q"]') as HTMLElement;
    fireEvent.click(within(queued()).getByTitle("提高优先级"));
    fireEvent.click(within(queued()).getByTitle("提高优先级"));
    expect(order()[0]).toBe("q");
    await afterSave(() =>
      expect(saved().generationTasks.find((item) => item.id === "q")?.priority).toBe(2),
    );
    const done = document.querySelector('[data-task-id="done"]') as HTMLElement;
    expect(text(done)).toContain("生成正文 已完成 雾港 · 第1章 雨夜");
    expect(text(done.querySelector(".task-meta"))).toMatch(
      / · 输入 100 \/ 输出 50 tokens · ¥0\.5000 · 结果已确认$/,
    );
    const lost = document.querySelector('[data-task-id="lost"]') as HTMLElement;
    expect(text(lost)).toContain("雾港 · 未知章节");
    expect(text(lost)).toContain("模型超时");
    expect(within(lost).getByRole("button", { name: "重试" })).toBeTruthy();
  });

  it("cancels a running task at once, stores it cancelled and asks the back-end to stop it", async () => {
    const model = installFakeModel([]);
    await mount(
      "tasks",
      stored(
        { generationTasks: [task("run", { status: "running", partialOutput: "半截" })] },
        novel(),
      ),
    );
    fireEvent.click(screen.getByRole("button", { name: "取消" }));
    expect(text(document.querySelector(".task-status"))).toBe("已取消");
    await afterSave(() =>
      expect(saved().generationTasks[0]).toMatchObject({
        status: "cancelled",
        error: "用户已取消",
      }),
    );
    expect(saved().generationTasks[0].partialOutput).toBeUndefined();
    await waitFor(() => expect(model.cancels).toEqual(["run"]));
  });

  it("says that a batch with nothing to do added nothing", async () => {
    const book = makeNovel({
      chapters: [
        makeChapter(1, { outline: "已有章纲", status: "done", content: "" }),
        makeChapter(2, { outline: "已有章纲", status: "draft", content: "<p>正文</p>" }),
      ],
    });
    await mount("tasks", stored({}, book));
    const status = () => screen.getByRole("status").textContent;
    fireEvent.click(screen.getByRole("button", { name: "批量补齐章纲" }));
    expect(status()).toBe("没有需要补齐章纲的章节：每一章都已有章纲，或已在队列中等待生成。");
    fireEvent.click(screen.getByRole("button", { name: "批量审稿已完成章节" }));
    expect(status()).toBe(
      "没有可以审稿的章节：需要状态为“已完成”且有正文的章节，已在队列中的不会重复加入。",
    );
    await act(async () => {});
    expect(
      fakes.save.mock.calls.every(([workspace]) => workspace.generationTasks.length === 0),
    ).toBe(true);
  });

  it("queues the chapters a batch finds and brings the author to the first one", async () => {
    const model = installFakeModel([{ hold: new Promise(() => {}) }]);
    const book = makeNovel({
      chapters: [makeChapter(1, { outline: "已有章纲" }), makeChapter(2, { outline: "  " })],
    });
    await mount("tasks", stored({}, book));
    fireEvent.click(screen.getByRole("button", { name: "批量补齐章纲" }));
    await afterSave(() =>
      expect(saved().generationTasks.map((item) => [item.action, item.chapterId])).toEqual([
        ["outline", "chapter-2"],
      ]),
    );
    await afterSave(() => expect(document.querySelector(".chapter-workbench")).not.toBeNull());
    await act(() => model.callsReached(1));
  });

  it("asks for a model when a batch has none to run with", async () => {
    await mount("tasks", stored({ activeProviderId: null }, novel()));
    fireEvent.click(screen.getByRole("button", { name: "批量补齐章纲" }));
    expect(screen.getByRole("status").textContent).toBe(
      "请先在“模型设置”中选择当前模型，再批量加入任务。",
    );
  });
});
