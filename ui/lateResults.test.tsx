// Results that arrive after a wait, in the whole application: the author
// starts something on one novel, opens another through the library while it
// runs, and the result lands in the novel it was started for, or nowhere with
// a message once that novel is gone.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { GenerationAction, GenerationTask, Novel, Workspace } from "../store/workspace/types";
import { makeChapter, makeNovel } from "../engine/testing/novelFixture";
import { gate, installFakeModel, removeFakeModel } from "../engine/testing/fakeModel";
import { catalogueAnswer, skeletonAnswer } from "../engine/planner/testing/planAnswers";
import { buildMarkdownMirrorBlob } from "../io/markdownMirror";
import { testProvider } from "./workbench/testing/workspaceFixture";

const fakes = vi.hoisted(() => ({
  load: vi.fn<(fallback: Workspace) => Promise<Workspace>>(),
  save: vi.fn<(workspace: Workspace) => Promise<void>>(),
  cover: vi.fn<(file: Blob) => Promise<string>>(),
  protect: vi.fn(async (_workspace: Workspace) => {}),
}));

vi.mock("./root/services", async () => ({
  ...(await vi.importActual<typeof import("./root/services")>("./root/services")),
  loadWorkspace: fakes.load,
  saveWorkspace: fakes.save,
  writeProtectionBackup: fakes.protect,
}));

vi.mock("../store/persistence/workspacePersistence", async () => ({
  ...(await vi.importActual<typeof import("../store/persistence/workspacePersistence")>(
    "../store/persistence/workspacePersistence",
  )),
  loadWorkspace: fakes.load,
}));

// The page here has no image decoder: the cover's drawing stands in, held until the test says.
vi.mock("./novelSettings/cover", async () => ({
  ...(await vi.importActual<typeof import("./novelSettings/cover")>("./novelSettings/cover")),
  coverFromFile: fakes.cover,
}));

const { App } = await import("./App");
const { abandonReload, prepareForReload, resetSessionForTests } = await import("./root/session");
const { loadSectionPages } = await import("./root/sectionPagesLoader");
const { createInitialWorkspace } = await import("../store/workspace");

const novelA = () =>
  makeNovel({
    id: "novel-a",
    title: "甲书",
    targetWords: 30000,
    chapters: [makeChapter(1, { id: "a-1", title: "甲一", content: "<p>甲的正文</p>" })],
  });
const novelB = () =>
  makeNovel({
    id: "novel-b",
    title: "乙书",
    targetWords: 30000,
    chapters: [makeChapter(1, { id: "b-1", title: "乙一", content: "<p>乙的正文</p>" })],
  });

function stored(): Workspace {
  const base = createInitialWorkspace();
  return {
    ...base,
    novels: [novelA(), novelB()],
    activeNovelId: "novel-a",
    activeChapterId: "a-1",
    aiProviders: [testProvider],
    activeProviderId: testProvider.id,
    preferences: { ...base.preferences, onboardingComplete: true },
  };
}

/** The workspace as last stored by the root. */
function saved(): Workspace {
  const calls = fakes.save.mock.calls;
  return calls[calls.length - 1][0];
}
const savedNovel = (id: string): Novel | undefined => saved().novels.find((n) => n.id === id);

async function mount(section: string) {
  window.history.replaceState(null, "", `/index.html?screen=workspace&section=${section}`);
  fakes.load.mockResolvedValue(stored());
  render(<App />);
  await screen.findByRole("heading", { level: 1 });
}

function showSection(label: string) {
  const sidebar = document.querySelector(".sidebar") as HTMLElement;
  fireEvent.click(within(sidebar).getByText(label));
}

/** Goes to the library and opens the novel, as the author does. */
async function openNovel(title: string) {
  fireEvent.click(document.querySelector(".top-home") as HTMLElement);
  const card = await screen.findByRole("heading", { level: 3, name: title });
  fireEvent.click(card.closest(".book-card") as HTMLElement);
  await waitFor(() => expect(document.querySelector(".sidebar")).not.toBeNull());
}

/** Deletes the novel from the library, as the author does. */
async function deleteNovel(title: string) {
  fireEvent.click(document.querySelector(".top-home") as HTMLElement);
  const card = (await screen.findByRole("heading", { level: 3, name: title })).closest(
    ".book-card-wrap",
  ) as HTMLElement;
  window.confirm = vi.fn(() => true);
  fireEvent.click(within(card).getByRole("button", { name: /删除/ }));
}

// The section pages are one large module: under load its first load takes a while.
beforeAll(async () => {
  await loadSectionPages();
}, 120_000);

beforeEach(() => {
  resetSessionForTests();
  fakes.load.mockReset();
  fakes.save.mockReset().mockResolvedValue(undefined);
  fakes.cover.mockReset();
  window.alert = vi.fn();
});

afterEach(() => {
  cleanup();
  removeFakeModel();
});

describe("a result that arrives after the author opened another novel", () => {
  it("stores the whole-book audit on the novel it audited", async () => {
    const held = gate();
    const model = installFakeModel([
      {
        hold: held.promise,
        content: JSON.stringify({ summary: "甲的审稿", issues: [{ title: "时间矛盾" }] }),
      },
    ]);
    await mount("quality");
    fireEvent.click(screen.getByRole("button", { name: "AI 全书审稿" }));
    await act(() => model.callsReached(1));
    await openNovel("乙书");
    showSection("质量检查");
    await act(async () => held.open());

    await waitFor(() => expect(savedNovel("novel-a")?.bookAuditReport?.summary).toBe("甲的审稿"));
    expect(savedNovel("novel-b")?.bookAuditReport ?? null).toBeNull();
    expect(document.querySelector(".audit-report")).toBeNull();
  });

  it("puts the uploaded cover on the novel it was chosen for", async () => {
    const drawn = gate();
    fakes.cover.mockImplementation(async () => {
      await drawn.promise;
      return "data:image/jpeg;base64,AAAA";
    });
    await mount("settings");
    const input = document.querySelector('.cover-manager input[type="file"]') as HTMLInputElement;
    fireEvent.change(input, {
      target: { files: [new File([new Uint8Array(8)], "cover.png", { type: "image/png" })] },
    });
    await openNovel("乙书");
    showSection("作品设定");
    await act(async () => drawn.open());

    await waitFor(() =>
      expect(savedNovel("novel-a")?.coverDataUrl).toBe("data:image/jpeg;base64,AAAA"),
    );
    expect(savedNovel("novel-b")?.coverDataUrl).toBeUndefined();
    expect(window.alert).not.toHaveBeenCalled();
  });

  it("says the cover was not stored when its novel was deleted meanwhile", async () => {
    const drawn = gate();
    fakes.cover.mockImplementation(async () => {
      await drawn.promise;
      return "data:image/jpeg;base64,AAAA";
    });
    await mount("settings");
    const input = document.querySelector('.cover-manager input[type="file"]') as HTMLInputElement;
    fireEvent.change(input, {
      target: { files: [new File([new Uint8Array(8)], "cover.png", { type: "image/png" })] },
    });
    await deleteNovel("甲书");
    await act(async () => drawn.open());
    const notice = await screen.findByRole("alert");
    expect(notice.querySelector("p")?.textContent).toBe("《甲书》已被删除，这次的更改没有保存。");
    await waitFor(() =>
      expect(saved().novels.map((novel) => novel.coverDataUrl)).toEqual([undefined]),
    );
  });

  it("merges a Markdown mirror into the novel it was chosen for", async () => {
    const changed = novelA();
    changed.chapters = [{ ...changed.chapters[0], content: "<p>镜像里改过的正文</p>" }];
    const zip = await buildMarkdownMirrorBlob(changed);
    const read = gate();
    const file = new File([zip], "甲书.zip", { type: "application/zip" });
    // The file is read only when the test says: the author opens the other novel meanwhile.
    Object.defineProperty(file, "arrayBuffer", {
      value: () => read.promise.then(() => zip.arrayBuffer()),
    });
    window.confirm = vi.fn(() => true);
    await mount("settings");
    const mirrorInput = document.querySelector(
      'input[type="file"][accept=".zip,application/zip"]',
    ) as HTMLInputElement;
    fireEvent.change(mirrorInput, { target: { files: [file] } });
    await openNovel("乙书");
    showSection("作品设定");
    await act(async () => read.open());

    await waitFor(() =>
      expect(savedNovel("novel-a")?.chapters[0].content).toBe("<p>镜像里改过的正文</p>"),
    );
    expect(savedNovel("novel-b")?.chapters).toEqual(novelB().chapters);
  });

  it("drops the book plan of a novel left while it was planned, changing neither novel", async () => {
    const held = gate();
    const model = installFakeModel([
      { hold: held.promise, content: skeletonAnswer() },
      { content: catalogueAnswer(1, 12) },
    ]);
    await mount("outline");
    fireEvent.click(screen.getByRole("button", { name: /AI 辅助构思/ }));
    fireEvent.click(screen.getByRole("button", { name: "生成策划" }));
    await act(() => model.callsReached(1));
    await openNovel("乙书");
    showSection("全书大纲");
    await act(async () => held.open());
    await act(() => model.callsReached(2));
    await act(async () => {});

    fireEvent.click(screen.getByRole("button", { name: /AI 辅助构思/ }));
    expect(screen.queryByRole("button", { name: "确认写入作品" })).toBeNull();
    await waitFor(() => expect(fakes.save).toHaveBeenCalled());
    expect(savedNovel("novel-a")?.chapters).toEqual(novelA().chapters);
    expect(savedNovel("novel-b")?.chapters).toEqual(novelB().chapters);
  });

  it("keeps the report of the audit started last when an earlier one, left running, ends after it", async () => {
    const earlier = gate();
    const later = gate();
    const report = (summary: string) => JSON.stringify({ summary, issues: [] });
    const model = installFakeModel([
      { hold: earlier.promise, content: report("先开始的审稿") },
      { hold: later.promise, content: report("后开始的审稿") },
    ]);
    await mount("quality");
    fireEvent.click(screen.getByRole("button", { name: "AI 全书审稿" }));
    await act(() => model.callsReached(1));
    showSection("全书大纲");
    showSection("质量检查");
    fireEvent.click(await screen.findByRole("button", { name: "AI 全书审稿" }));
    await act(() => model.callsReached(2));
    await act(async () => later.open());
    await waitFor(() =>
      expect(savedNovel("novel-a")?.bookAuditReport?.summary).toBe("后开始的审稿"),
    );
    await act(async () => earlier.open());
    await act(async () => {});

    await waitFor(() => expect(fakes.save.mock.calls.length).toBeGreaterThan(0));
    expect(savedNovel("novel-a")?.bookAuditReport?.summary).toBe("后开始的审稿");
    expect(document.querySelector(".audit-report")?.textContent).toContain("后开始的审稿");
  });

  it("says the audit's report was not stored when its novel was deleted meanwhile", async () => {
    const held = gate();
    const model = installFakeModel([
      { hold: held.promise, content: JSON.stringify({ summary: "甲的审稿", issues: [] }) },
    ]);
    await mount("quality");
    fireEvent.click(screen.getByRole("button", { name: "AI 全书审稿" }));
    await act(() => model.callsReached(1));
    await deleteNovel("甲书");
    await act(async () => held.open());
    const notice = await screen.findByRole("alert");
    expect(notice.querySelector("p")?.textContent).toBe("《甲书》已被删除，全书审稿结果没有保存。");
    await waitFor(() => expect(saved().novels.map((novel) => novel.id)).toEqual(["novel-b"]));
    fireEvent.click(within(notice).getByRole("button", { name: "关闭提示" }));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("a generation task whose run ends after the author left its workbench", () => {
  const continueKeys = () =>
    fireEvent.keyDown(window, { key: "Enter", ctrlKey: true, shiftKey: true });
  const savedTask = () => saved().generationTasks[0];
  async function openWorkbench(library: Workspace = stored()) {
    window.history.replaceState(null, "", "/index.html?screen=workspace&section=chapters");
    fakes.load.mockResolvedValue(library);
    render(<App />);
    await waitFor(() => expect(document.querySelector(".assistant-message")).not.toBeNull());
  }

  it("brings the task requeued after a failure back to its chapter, where it runs again", async () => {
    const held = gate();
    const answer = "雨".repeat(120);
    // The first attempt and the shortened retry fail: the task goes back to the queue.
    const model = installFakeModel([
      { hold: held.promise, err: "连接超时" },
      { err: "连接超时" },
      { content: answer },
    ]);
    await openWorkbench();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    showSection("全书大纲");
    await act(async () => held.open());

    await act(() => model.callsReached(3));
    expect(model.calls[2].taskId).toBe(model.calls[0].taskId);
    await waitFor(() =>
      expect(savedTask()).toMatchObject({ status: "completed", recoveryAttempts: 1 }),
    );
    expect(savedTask().id).toBe(model.calls[0].taskId);
  });

  it("leaves the result of a run to the library restored meanwhile, which runs its own copy of the task", async () => {
    const oldRun = gate();
    const restoredRun = gate();
    const oldAnswer = "旧".repeat(120);
    const restoredAnswer = "新".repeat(120);
    const model = installFakeModel([
      { hold: oldRun.promise, content: oldAnswer },
      { hold: restoredRun.promise, content: restoredAnswer },
    ]);
    await openWorkbench();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    const taskId = model.calls[0].taskId;
    // A backup written while the task ran: its chapter text is older, its task "running".
    const backup = stored();
    backup.novels[0].chapters[0].content = "<p>备份里的正文</p>";
    backup.generationTasks = [
      {
        id: taskId,
        novelId: "novel-a",
        chapterId: "a-1",
        action: "continue",
        status: "running",
        providerId: testProvider.id,
        createdAt: "2026-01-01T00:00:00.000Z",
        updatedAt: "2026-01-01T00:00:00.000Z",
        priority: 0,
      },
    ];
    fireEvent.click(document.querySelector(".top-home") as HTMLElement);
    window.confirm = vi.fn(() => true);
    const input = screen.getByText("恢复备份").querySelector("input") as HTMLInputElement;
    fireEvent.change(input, {
      target: { files: [new File([JSON.stringify(backup)], "backup.json")] },
    });

    // The restored library requeued its task and runs it on its own text.
    await waitFor(() => expect(model.calls).toHaveLength(2));
    expect(model.calls[1].taskId).toBe(taskId);
    expect(model.calls[1].request.userPrompt).toContain("备份里的正文");
    // The replaced library's generation was stopped when its document went.
    expect(model.cancels).toEqual([taskId]);
    await act(async () => oldRun.open());
    await act(async () => restoredRun.open());

    await waitFor(() => expect(screen.getByText(/待确认续写/)).toBeTruthy());
    expect((screen.getByLabelText("结果预览") as HTMLTextAreaElement).value).toBe(restoredAnswer);
    await waitFor(() => expect(savedTask()).toMatchObject({ id: taskId, status: "completed" }));
  });

  it("runs a task again, resumed, when the reload that stopped its call does not come", async () => {
    const held = gate();
    const answer = "新".repeat(120);
    const model = installFakeModel([
      { hold: held.promise, content: "旧".repeat(120) },
      { content: answer },
    ]);
    await openWorkbench();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    const taskId = model.calls[0].taskId;
    // As creating a novel does before its reload, and undoes when its save fails.
    await act(async () => prepareForReload());
    expect(model.cancels).toEqual([taskId]);
    await act(async () => abandonReload());
    await act(async () => held.open());

    await act(() => model.callsReached(2));
    expect(model.calls[1].taskId).toBe(taskId);
    await waitFor(() => expect(screen.getByText(/待确认续写/)).toBeTruthy());
    expect((screen.getByLabelText("结果预览") as HTMLTextAreaElement).value).toBe(answer);
    await waitFor(() =>
      expect(savedTask()).toMatchObject({ id: taskId, status: "completed", recoveryAttempts: 1 }),
    );
  });

  // Nothing of such a run reaches the library any more: its provider is not
  // kept writing (and charging) an answer no one reads beside the next task.
  it.each([
    [
      "a generation task",
      async () => {
        await act(async () => continueKeys());
      },
    ],
    [
      "an agent run",
      async () => {
        fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
        fireEvent.change(screen.getByLabelText("Agent 任务"), { target: { value: "规划下一章" } });
        fireEvent.click(screen.getByRole("button", { name: "制定执行方案" }));
      },
    ],
  ])(
    "stops the generation of %s whose novel the author deleted while it ran",
    async (_kind, start) => {
      const held = gate();
      const model = installFakeModel([{ hold: held.promise, content: "雨".repeat(120) }]);
      await openWorkbench();
      await start();
      await act(() => model.callsReached(1));
      expect(model.cancels).toEqual([]);
      await deleteNovel("甲书");

      await waitFor(() => expect(model.cancels).toEqual([model.calls[0].taskId]));
      await act(async () => held.open());
      expect(model.calls).toHaveLength(1);
    },
  );

  it("goes with the empty first chapter that a book plan replaces, holding no later action back", async () => {
    const outlineRun = gate();
    const model = installFakeModel([
      { hold: outlineRun.promise, content: "雨夜查旧信。".repeat(30) },
      { content: skeletonAnswer() },
      { content: catalogueAnswer(1, 12) },
      { content: "续".repeat(120) },
    ]);
    const library = stored();
    library.novels[0].chapters = [
      makeChapter(1, { id: "a-1", title: "第一章", content: "", outline: "" }),
    ];
    await openWorkbench(library);
    fireEvent.click(screen.getByRole("button", { name: "生成章纲" }));
    await act(() => model.callsReached(1));
    showSection("全书大纲");
    fireEvent.click(screen.getByRole("button", { name: /AI 辅助构思/ }));
    fireEvent.click(screen.getByRole("button", { name: "生成策划" }));
    fireEvent.click(await screen.findByRole("button", { name: "确认写入作品" }));
    await act(async () => outlineRun.open());

    await waitFor(() => expect(savedNovel("novel-a")?.chapters).toHaveLength(12));
    expect(saved().generationTasks).toEqual([]);
    // The plan's first chapter runs its action at once, not behind the replaced chapter's task.
    showSection("章节列表");
    await waitFor(() => expect(document.querySelector(".assistant-message")).not.toBeNull());
    await act(async () => continueKeys());
    await waitFor(() => expect(model.calls).toHaveLength(4));
  });
});

describe("a stored queue that holds a task this library cannot run", () => {
  const queued = (changes: Partial<GenerationTask>): GenerationTask => ({
    id: "t-odd",
    novelId: "novel-a",
    chapterId: "a-1",
    action: "outline",
    status: "queued",
    providerId: testProvider.id,
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    priority: 0,
    ...changes,
  });

  it.each([
    ["of a chapter the library no longer has", { chapterId: "gone" }],
    ["of an action this version does not know", { action: "summarise" as GenerationAction }],
    [
      "of a novel the library no longer has, naming the next task's chapter",
      { novelId: "gone", chapterId: "b-1" },
    ],
  ])("runs the next task past a task %s", async (_, odd) => {
    const model = installFakeModel([{ content: "审稿意见" }]);
    const library = stored();
    library.generationTasks = [
      queued(odd),
      queued({
        id: "t-b",
        novelId: "novel-b",
        chapterId: "b-1",
        action: "review",
        createdAt: "2026-01-02T00:00:00.000Z",
      }),
    ];
    window.history.replaceState(null, "", "/index.html?screen=workspace&section=settings");
    fakes.load.mockResolvedValue(library);
    render(<App />);

    await waitFor(() => expect(model.calls.map((call) => call.taskId)).toEqual(["t-b"]));
    await waitFor(() =>
      expect(saved().generationTasks.find((task) => task.id === "t-b")?.status).toBe("completed"),
    );
  });
});
