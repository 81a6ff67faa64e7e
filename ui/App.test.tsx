import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { Shelf } from "../store/persistence/shelf";
import type { GenerationTask, Workspace } from "../store/workspace/types";
import type { SectionContext } from "./root/sectionPages";

const fakes = vi.hoisted(() => ({
  exportPdf: vi.fn<(novel: unknown) => Promise<string | null>>(),
  load: vi.fn<(fallback: Workspace) => Promise<Workspace>>(),
  save: vi.fn<(workspace: Workspace) => Promise<void>>(),
  invoke: vi.fn<(cmd: string, args?: Record<string, unknown>) => Promise<unknown>>(),
  writeProtection: vi.fn<(workspace: Workspace) => Promise<void>>(),
  shelf: vi.fn<() => Promise<Shelf | null>>(),
  reload: vi.fn<(section: string, extra?: Record<string, string>) => void>(),
  allowReplacing: vi.fn(),
  importFile: vi.fn<(file: File) => Promise<unknown>>(),
  downloadText: vi.fn<(name: string, text: string, type?: string) => Promise<string>>(),
  stopMirror: vi.fn(async () => {}),
  context: null as SectionContext | null,
  /** A section whose page throws as it renders. */
  failingSection: null as string | null,
}));

// The real section pages, with the root's patch operations kept for the tests.
vi.mock("./root/sectionPages", async () => {
  const actual = await vi.importActual<typeof import("./root/sectionPages")>("./root/sectionPages");
  return {
    ...actual,
    SectionPage: (props: { context: SectionContext }) => {
      fakes.context = props.context;
      if (props.context.section === fakes.failingSection) {
        throw new TypeError("cost.toFixed is not a function");
      }
      return actual.SectionPage(props);
    },
  };
});

vi.mock("./root/services", async () => {
  const store = await vi.importActual<typeof import("../store/workspace")>("../store/workspace");
  const gate = await vi.importActual<typeof import("../gateway/aiGate")>("../gateway/aiGate");
  const queue = await vi.importActual<typeof import("../engine/taskQueue")>("../engine/taskQueue");
  return {
    createInitialWorkspace: store.createInitialWorkspace,
    createNovel: store.createNovel,
    deleteChapter: store.deleteChapter,
    deleteNovel: store.deleteNovel,
    newId: store.newId,
    normalizeNovel: store.normalizeNovel,
    parseRestoredBackup: store.parseWorkspaceBackup,
    nowIso: () => new Date().toISOString(),
    loadWorkspace: fakes.load,
    allowReplacingStoredWorkspace: fakes.allowReplacing,
    saveWorkspace: fakes.save,
    registerAiCallBlocker: gate.registerAiCallBlocker,
    pendingPreviewBlockMessage: gate.pendingPreviewBlockMessage,
    addTaskToList: queue.addTaskToList,
    dropChapterTasks: queue.dropChapterTasks,
    dropPendingPreviewFor: queue.dropPendingPreviewFor,
    chapterBatchTargets: queue.chapterBatchTargets,
    enqueueChapterBatch: queue.enqueueChapterBatch,
    nextDispatchableTask: queue.nextDispatchableTask,
    patchTaskList: queue.patchTaskList,
    tasksAwaitingAuthor: queue.tasksAwaitingAuthor,
    downloadText: fakes.downloadText,
    invoke: fakes.invoke,
    writeProtectionBackup: fakes.writeProtection,
    isDesktopShell: () => true,
    exportPdfDirect: fakes.exportPdf,
    pdfFailedMessage: (
      await vi.importActual<typeof import("../io/exportMessages")>("../io/exportMessages")
    ).pdfFailedMessage,
    importFileToLibrary: fakes.importFile,
    stopMirrorRun: fakes.stopMirror,
  };
});

// The start-up load begins before the root renders (ui/root/startupLoad.ts),
// straight through the store.
vi.mock("../store/persistence/workspacePersistence", async () => ({
  ...(await vi.importActual<typeof import("../store/persistence/workspacePersistence")>(
    "../store/persistence/workspacePersistence",
  )),
  loadWorkspace: fakes.load,
}));

// The shelf the start-up read finds, as the test gives it.
vi.mock("./root/startupLoad", async () => {
  const actual = await vi.importActual<typeof import("./root/startupLoad")>("./root/startupLoad");
  const session = await vi.importActual<typeof import("./root/session")>("./root/session");
  return { ...actual, beginShelfRead: () => session.shelfAtStart(() => fakes.shelf()) };
});

vi.mock("./navigation", async () => {
  const actual = await vi.importActual<typeof import("./navigation")>("./navigation");
  return { ...actual, reloadToSection: fakes.reload };
});

const { App } = await import("./App");
const { AiFirstShell } = await import("./AiFirstShell");
const { resetSessionForTests } = await import("./root/session");
const { loadSectionPages } = await import("./root/sectionPagesLoader");
const { startLoadBeforeFirstRender } = await import("./root/startupLoad");
const { installAiFirstNavRouter } = await import("./navigation");
const { createInitialWorkspace } = await import("../store/workspace");
const { assertAiCallAllowed } = await import("../gateway/aiGate");
const { rememberAppearance, rememberedAppearance } = await import("./root/appearance");

function stored(change: (workspace: Workspace) => Workspace = (w) => w): Workspace {
  const base = createInitialWorkspace();
  return change({ ...base, preferences: { ...base.preferences, onboardingComplete: true } });
}

async function mount(search: string, document: Workspace | Error = stored()) {
  window.history.replaceState(null, "", `/index.html${search}`);
  if (document instanceof Error) fakes.load.mockRejectedValue(document);
  else fakes.load.mockResolvedValue(document);
  render(
    <AiFirstShell>
      <App />
    </AiFirstShell>,
  );
  await act(async () => {
    await vi.advanceTimersByTimeAsync(0);
  });
}

/** Leaves an AI preview of the novel's first chapter waiting, as a finished run does. */
function holdPreviewOn(novel: Workspace["novels"][number]) {
  act(() =>
    fakes.context!.setPendingPreviewState({
      novelId: novel.id,
      chapterId: novel.chapters[0].id,
      taskId: "t1",
      preview: {} as never,
    }),
  );
}

function press(key: string, options: { shift?: boolean; repeat?: boolean } = {}) {
  fireEvent.keyDown(window, {
    key,
    ctrlKey: true,
    shiftKey: options.shift ?? false,
    repeat: options.repeat ?? false,
  });
}

async function wait(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

// The section pages load apart from the library (sectionPagesLoader.test.tsx);
// here they are in from the start, as they are once the library has painted.
beforeAll(async () => {
  await loadSectionPages();
});

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  resetSessionForTests();
  fakes.load.mockReset();
  fakes.save.mockReset().mockResolvedValue(undefined);
  fakes.invoke.mockReset().mockResolvedValue(null);
  fakes.writeProtection.mockReset().mockResolvedValue(undefined);
  fakes.shelf.mockReset().mockResolvedValue(null);
  fakes.reload.mockReset();
  fakes.allowReplacing.mockReset();
  fakes.importFile.mockReset();
  fakes.downloadText.mockReset().mockResolvedValue("");
  fakes.exportPdf.mockReset().mockResolvedValue(null);
  document.documentElement.removeAttribute("data-theme");
  document.documentElement.removeAttribute("data-focus");
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("start and sections", () => {
  it("opens the section named in the query, and the shell follows it", async () => {
    await mount("?screen=workspace&section=quality");
    expect(screen.getByRole("heading", { level: 1, name: "质量检查" })).toBeTruthy();
    expect(screen.getByText(/^本地检查 \d+ 项$/)).toBeTruthy();
    const nav = document.querySelector(".ai-first-nav")!;
    expect(nav.querySelector("button.active")?.textContent).toContain("更多工具");
    expect(nav.textContent).toContain("这些能力继续保留");
  });

  it("opens chapters for an unknown section and the library for any other screen", async () => {
    await mount("?screen=workspace&section=nowhere");
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
    cleanup();
    resetSessionForTests();
    await mount("?screen=elsewhere&section=quality");
    expect(document.querySelector(".library-page")).not.toBeNull();
    expect(document.querySelector(".ai-first-nav")).toBeNull();
  });

  it("shows the library for a workspace address when no novel is left, so the author is not stuck", async () => {
    const empty = stored((w) => ({ ...w, novels: [], activeNovelId: null, activeChapterId: null }));
    await mount("?screen=workspace&section=ai-settings", empty);
    expect(document.querySelector(".library-page")).not.toBeNull();
    expect(screen.getByText("0 部作品")).toBeTruthy();
    expect(document.querySelector(".ai-first-nav")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    expect(screen.getByRole("dialog", { name: "把你想到的直接说出来" })).toBeTruthy();
  });

  it("loads the stored workspace once for the shell and the root, and never writes it back as it is", async () => {
    const document = stored((w) => ({ ...w, novels: [{ ...w.novels[0], title: "已保存的书" }] }));
    await mount("", document);
    expect(fakes.load).toHaveBeenCalledTimes(1);
    expect(screen.getAllByText("已保存的书").length).toBeGreaterThan(0);
    press("s");
    await wait(2000);
    expect(fakes.save).not.toHaveBeenCalled();
    // Nor when the chapter workbench opens on it.
    cleanup();
    resetSessionForTests();
    await mount("?screen=workspace&section=chapters", document);
    await wait(2000);
    expect(fakes.save).not.toHaveBeenCalled();
  });
  it("shows a library read before the first render at once, busy for no frame, and keeps it unwritten", async () => {
    const document = stored((w) => ({ ...w, novels: [{ ...w.novels[0], title: "先读到的书" }] }));
    fakes.load.mockResolvedValue(document);
    await act(() => startLoadBeforeFirstRender());
    window.history.replaceState(null, "", "/index.html");
    render(
      <AiFirstShell>
        <App />
      </AiFirstShell>,
    );
    // The first render, before any effect has run.
    expect(window.document.querySelector(".desktop-frame")!.getAttribute("aria-busy")).toBe(
      "false",
    );
    expect(screen.getAllByText("先读到的书").length).toBeGreaterThan(0);
    await wait(2000);
    expect(fakes.load).toHaveBeenCalledTimes(1);
    expect(fakes.save).not.toHaveBeenCalled();
    // Saving works from there on.
    press("s");
    await wait(0);
    expect(fakes.save).not.toHaveBeenCalled();
    fireEvent.click(screen.getAllByText("先读到的书")[0]);
    await wait(1000);
    expect(fakes.save).toHaveBeenCalledTimes(1);
  });
  it("marks the frame busy until the load has answered, whether it succeeds or fails", async () => {
    for (const answer of [stored(), new Error("磁盘读取失败")]) {
      let settle: (value: Workspace) => void = () => {};
      let refuse: (error: Error) => void = () => {};
      fakes.load.mockReset().mockReturnValue(
        new Promise<Workspace>((resolve, reject) => {
          settle = resolve;
          refuse = reject;
        }),
      );
      window.history.replaceState(null, "", "/index.html");
      render(<App />);
      const frame = document.querySelector(".desktop-frame")!;
      expect(frame.getAttribute("aria-busy")).toBe("true");
      await act(async () => {
        if (answer instanceof Error) refuse(answer);
        else settle(answer);
        await vi.advanceTimersByTimeAsync(0);
      });
      expect(frame.getAttribute("aria-busy")).toBe("false");
      cleanup();
      resetSessionForTests();
    }
  });
});

describe("while the stored library is read", () => {
  const sampleTitle = createInitialWorkspace().novels[0].title;
  /** The load answers only when the test says so, long after the first render's wait. */
  function slowLoad() {
    const answer = { settle: (_: Workspace) => {}, refuse: (_: Error) => {} };
    fakes.load.mockReturnValue(
      new Promise<Workspace>((resolve, reject) => {
        answer.settle = resolve;
        answer.refuse = reject;
      }),
    );
    return answer;
  }
  async function renderAfterTheWait(search: string) {
    window.history.replaceState(null, "", `/index.html${search}`);
    await act(() => vi.advanceTimersByTimeAsync(0).then(() => {}));
    const waited = startLoadBeforeFirstRender();
    await act(() => vi.advanceTimersByTimeAsync(1000));
    await waited;
    render(
      <AiFirstShell>
        <App />
      </AiFirstShell>,
    );
  }
  const shows = (text: string) => document.body.textContent!.includes(text);

  it.each([
    ["the library", ""],
    ["a workspace address", "?screen=workspace&section=chapters"],
  ])(
    "shows no sample novel and nothing to act on in %s, then the author's novel",
    async (_, search) => {
      const answer = slowLoad();
      await renderAfterTheWait(search);
      await wait(2000);
      expect(shows(sampleTitle)).toBe(false);
      expect(document.querySelector(".book-card, .chapter-workbench")).toBeNull();
      expect(screen.queryByRole("button", { name: "创建新作品" })).toBeNull();
      expect(document.querySelector(".startup-loading")?.textContent).toMatch(/^正在读取作品/);
      // The title bar neither claims a save nor offers what needs the library.
      const bar = document.querySelector(".desktop-topbar")!;
      expect(bar.querySelector(".topbar-saved, .top-settings, .top-export")).toBeNull();
      expect(bar.querySelector<HTMLButtonElement>(".top-home")!.disabled).toBe(true);
      await act(async () => {
        answer.settle(stored((w) => ({ ...w, novels: [{ ...w.novels[0], title: "作者的长篇" }] })));
        await vi.advanceTimersByTimeAsync(0);
      });
      expect(shows("作者的长篇")).toBe(true);
      expect(shows(sampleTitle)).toBe(false);
      expect(document.querySelector(".startup-loading")).toBeNull();
      const shownBar = document.querySelector(".desktop-topbar")!;
      expect(shownBar.querySelector(".topbar-saved")?.textContent).toBe(" 已保存到本地");
      expect(shownBar.querySelector(".top-export")).not.toBeNull();
      expect(fakes.save).not.toHaveBeenCalled();
    },
  );

  it("shows the sample novel on a first start, when the store hands back the new document", async () => {
    const answer = slowLoad();
    await renderAfterTheWait("");
    expect(shows(sampleTitle)).toBe(false);
    await act(async () => {
      answer.settle(stored(() => createInitialWorkspace()));
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(shows(sampleTitle)).toBe(true);
  });

  it("keeps the shelf empty when the library cannot be read", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const answer = slowLoad();
    await renderAfterTheWait("?screen=workspace&section=chapters");
    await act(async () => {
      answer.refuse(new Error("database is locked"));
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(screen.getByRole("alert").textContent).toContain("读取本地作品库失败");
    expect(shows(sampleTitle)).toBe(false);
    expect(document.querySelector(".library-page .book-card-wrap")).toBeNull();
  });
});

/** Opens the navigation's 更多工具 and clicks its entry `label`; answers the entry. */
async function openMoreToolsEntry(label: string): Promise<Element> {
  fireEvent.click(screen.getByRole("button", { name: /更多工具/ }));
  const entry = Array.from(document.querySelectorAll(".ai-first-nav .more-tools button")).find(
    (button) => button.textContent === label,
  )!;
  fireEvent.click(entry);
  await wait(0);
  return entry;
}

describe("side navigation", () => {
  it("switches to the quality page in place through the router and records the address", async () => {
    const remove = installAiFirstNavRouter();
    try {
      await mount("?screen=workspace&section=settings");
      const entry = await openMoreToolsEntry("质量检查");
      expect(fakes.reload).not.toHaveBeenCalled();
      expect(screen.getByRole("heading", { level: 1, name: "质量检查" })).toBeTruthy();
      expect(window.location.search).toBe("?screen=workspace&section=quality");
      expect(entry.classList.contains("active")).toBe(true);
    } finally {
      remove();
    }
  });
});

// A page's click opens a chapter in the workbench (a search hit, a volume's
// chapter, a task's 打开章节 or 重试, a timeline event's chapter); the second
// click of a double click landed on what the workbench shows under the
// pointer, such as 续写.
describe("a double click that opens a chapter", () => {
  const opens: Array<[string, (context: SectionContext, chapterId: string) => void]> = [
    ["a page's chapter", (context, chapterId) => context.openChapter(chapterId)],
    [
      "a search hit",
      (context, chapterId) =>
        context.openSearchHit({
          id: chapterId,
          searchKey: `chapter:${chapterId}`,
          hitType: "chapter",
          targetSection: "chapters",
        }),
    ],
    [
      "a generation task",
      (context, chapterId) =>
        context.openTask(
          {
            id: "t1",
            novelId: context.novel.id,
            chapterId,
            action: "continue",
            status: "failed",
            providerId: "p",
            createdAt: "2026-01-01T00:00:00.000Z",
            updatedAt: "2026-01-01T00:00:00.000Z",
          },
          false,
        ),
    ],
  ];
  it.each(opens)(
    "from %s leaves the second click out of the workbench shown in its place",
    async (_name, open) => {
      await mount("?screen=workspace&section=search");
      const chapterId = fakes.context!.novel.chapters[1].id;
      act(() => open(fakes.context!, chapterId));
      await wait(0);
      expect(fakes.context!.section).toBe("chapters");
      expect(fakes.context!.chapter?.id).toBe(chapterId);
      const onPageClick = vi.fn();
      // A button of the page where the pointer is.
      const { getByRole } = render(<button onClick={onPageClick}>指针下的按钮</button>);
      fireEvent.click(getByRole("button", { name: "指针下的按钮" }), { detail: 2 });
      expect(onPageClick).not.toHaveBeenCalled();
      // A click of its own is the author's.
      fireEvent.click(getByRole("button", { name: "指针下的按钮" }), { detail: 1 });
      expect(onPageClick).toHaveBeenCalledOnce();
    },
  );
});

describe("a page that fails to render", () => {
  it("shows the failure in its place, keeps the shell and the saving, and shows the next page", async () => {
    const remove = installAiFirstNavRouter();
    const quiet = vi.spyOn(console, "error").mockImplementation(() => {});
    fakes.failingSection = "quality";
    try {
      await mount("?screen=workspace&section=quality");
      expect(screen.getByRole("alert").textContent).toContain("此页面无法显示：");
      fakes.save.mockClear();
      press("F", { shift: true });
      await wait(400);
      expect(fakes.save).toHaveBeenCalledTimes(1);
      await openMoreToolsEntry("剧情线");
      expect(screen.getByRole("heading", { level: 1, name: "剧情线" })).toBeTruthy();
      expect(screen.queryByText("此页面无法显示：")).toBeNull();
    } finally {
      fakes.failingSection = null;
      quiet.mockRestore();
      remove();
    }
  });
});

describe("restoring from the application settings page", () => {
  // The page's status line says how a restore ended, also when the restored
  // library opens another novel than the one shown before it.
  it("says the workspace package was restored when the restored library opens another novel", async () => {
    const { buildWorkspaceZipBlob } = await import("../io/packages");
    const { createNovel } = await import("../store/workspace");
    await mount("?screen=workspace&section=preferences");
    const other = createNovel("雾港来信");
    const restored = stored((w) => ({
      ...w,
      novels: [other],
      activeNovelId: other.id,
      activeChapterId: other.chapters[0].id,
    }));
    const file = new File([await buildWorkspaceZipBlob(restored)], "workspace.zip", {
      type: "application/zip",
    });
    window.confirm = vi.fn(() => true);
    const input = document.querySelector<HTMLInputElement>(
      '.app-settings-grid input[type="file"]',
    )!;
    fireEvent.change(input, { target: { files: [file] } });
    for (let turn = 0; turn < 50 && !screen.queryByText("雾港来信"); turn += 1) await wait(50);
    expect(document.querySelector(".desktop-topbar")?.textContent).toContain("雾港来信");
    const status = () => document.querySelector(".app-settings-message")?.textContent;
    for (let turn = 0; turn < 50 && status() === "设置自动保存"; turn += 1) await wait(50);
    expect(status()).toBe("工作区总包已校验、保护并持久化恢复。");
  });
});

describe("restoring from the studio console", () => {
  // The console's encrypted backup and sync folder restore the whole library:
  // one that opens another novel keeps the console's tab and says how it ended.
  it("keeps the open tab and says the encrypted backup was restored when it opens another novel", async () => {
    const { encryptWorkspaceBackup } = await import("../backup/encryptedBackup");
    const { createNovel } = await import("../store/workspace");
    const other = createNovel("潮汐档案");
    const restored = stored((w) => ({
      ...w,
      novels: [other],
      activeNovelId: other.id,
      activeChapterId: other.chapters[0].id,
    }));
    const file = new File(
      [await (await encryptWorkspaceBackup(restored, "潮声里的一封旧信")).text()],
      "墨甸加密备份-2026-01-01.inkmeadow",
    );
    await mount("?screen=workspace&section=studio");
    fireEvent.click(screen.getByRole("tab", { name: "编辑工具" }));
    const findField = () =>
      screen.getByText("查找", { selector: ".form-field > span" })
        .nextElementSibling as HTMLInputElement;
    fireEvent.change(findField(), { target: { value: "旧信" } });
    fireEvent.click(screen.getByRole("tab", { name: "交付与备份" }));
    fireEvent.change(screen.getByLabelText("备份密码"), { target: { value: "潮声里的一封旧信" } });
    window.confirm = vi.fn(() => true);
    const input = document.querySelector<HTMLInputElement>(
      ".encrypted-backup-card input[type=file]",
    )!;
    fireEvent.change(input, { target: { files: [file] } });
    // The passphrase's key takes real time to derive.
    await vi.waitFor(
      () => expect(document.querySelector(".desktop-topbar")?.textContent).toContain("潮汐档案"),
      { timeout: 20_000, interval: 50 },
    );
    await wait(0);
    expect(screen.getByRole("tab", { name: "交付与备份" }).getAttribute("aria-selected")).toBe(
      "true",
    );
    expect(document.querySelector(".studio-message")?.textContent).toBe(
      "加密备份认证通过并已恢复。",
    );
    expect(document.querySelector(".encrypted-backup-card .card-answer")?.textContent).toBe(
      "加密备份认证通过并已恢复。",
    );
    // What was typed for the novel shown before is not offered for the restored one.
    fireEvent.click(screen.getByRole("tab", { name: "编辑工具" }));
    expect(findField().value).toBe("");
  }, 30_000);
});

describe("model settings inside the shell", () => {
  it("marks the advanced provider rows and shows them only on request", async () => {
    await mount("?screen=workspace&section=ai-settings");
    expect(screen.getByRole("heading", { level: 1, name: "模型设置" })).toBeTruthy();
    await wait(0);
    const marked = document.querySelectorAll('.provider-form [data-ai-advanced="true"]');
    expect(marked.length).toBeGreaterThan(3);
    const shell = document.querySelector(".ai-first-shell")!;
    expect(shell.classList.contains("model-advanced-open")).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "显示高级模型设置" }));
    expect(shell.classList.contains("model-advanced-open")).toBe(true);
    expect(screen.getByRole("button", { name: "隐藏高级模型设置" })).toBeTruthy();
  });

  it("shows the model made current in the navigation at once, the whole name as its tooltip", async () => {
    const model = "inkmeadow-a-very-long-model-name-that-does-not-fit-the-navigation";
    const doc = stored((w) => ({
      ...w,
      aiProviders: [...w.aiProviders, { ...w.aiProviders[0], id: "mine", name: "本地", model }],
    }));
    await mount("?screen=workspace&section=ai-settings", doc);
    const shown = () => document.querySelector(".nav-model")!;
    const first = doc.aiProviders[0];
    expect(shown().textContent).toBe(`${first.name} · ${first.model}`);
    act(() => fakes.context!.updateData((w) => ({ ...w, activeProviderId: "mine" })));
    expect(shown().textContent).toBe(`本地 · ${model}`);
    expect(shown().getAttribute("title")).toBe(`本地 · ${model}`);
    // The model's name has a line of its own, so no provider name hides it.
    expect(Array.from(shown().children, (line) => line.textContent)).toEqual(["本地 ·", model]);
  });
});

describe("saving and keys", () => {
  it("saves three changes within 400 ms once, 400 ms after the third", async () => {
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    fakes.save.mockClear();
    press("F", { shift: true });
    await wait(100);
    press("f", { shift: true });
    await wait(100);
    press("F", { shift: true });
    expect(document.documentElement.getAttribute("data-focus")).toBe("true");
    await wait(399);
    expect(fakes.save).not.toHaveBeenCalled();
    await wait(1);
    expect(fakes.save).toHaveBeenCalledTimes(1);
    expect(fakes.save.mock.calls[0][0].preferences.focusMode).toBe(true);
  });

  it("toggles focus mode once and saves once for keys held down", async () => {
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    fakes.save.mockClear();
    press("F", { shift: true });
    for (let i = 0; i < 3; i += 1) press("F", { shift: true, repeat: true });
    expect(document.documentElement.getAttribute("data-focus")).toBe("true");
    await wait(400);
    expect(fakes.save).toHaveBeenCalledTimes(1);
    press("s");
    for (let i = 0; i < 3; i += 1) press("s", { repeat: true });
    await wait(0);
    expect(fakes.save).toHaveBeenCalledTimes(2);
  });

  it("saves at once on Ctrl+S, and the pending timer still fires", async () => {
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    fakes.save.mockClear();
    press("f", { shift: true });
    press("s");
    expect(fakes.save).toHaveBeenCalledTimes(1);
    press("S", { shift: true });
    expect(fakes.save).toHaveBeenCalledTimes(2);
    await wait(400);
    expect(fakes.save).toHaveBeenCalledTimes(3);
  });

  it("toggles focus mode with Ctrl+Shift+F", async () => {
    await mount("?screen=workspace&section=chapters");
    expect(document.documentElement.getAttribute("data-focus")).toBe("false");
    press("F", { shift: true });
    expect(document.documentElement.getAttribute("data-focus")).toBe("true");
    press("f", { shift: true });
    expect(document.documentElement.getAttribute("data-focus")).toBe("false");
  });

  it("never saves after a failed load, not even on Ctrl+S, and says so", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("?screen=workspace&section=chapters", new Error("database is locked"));
    press("f", { shift: true });
    press("s");
    await wait(2000);
    expect(fakes.save).not.toHaveBeenCalled();
    expect(screen.getByRole("alert").textContent).toContain("读取本地作品库失败");
    expect(screen.getByRole("alert").textContent).toContain("数据库正忙，请稍后重试");
    // Nothing is stored: the title bar does not claim it is.
    expect(document.querySelector(".topbar-saved")).toBeNull();
  });
});

describe("a failing save", () => {
  it("tells the author until a later save stores the document", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    expect(screen.queryByRole("alert")).toBeNull();
    fakes.save.mockRejectedValue("attempt to write a readonly database");
    press("f", { shift: true });
    await wait(400);
    const alert = screen.getByRole("alert");
    expect(alert.textContent).toContain("保存失败");
    expect(alert.textContent).toContain("磁盘或文件只读，无法写入");
    expect(document.querySelector(".topbar-saved")).toBeNull();
    // Nor does the editor's label.
    expect(document.querySelector(".save-label")?.textContent).toBe("");

    // Leaving for the library keeps the warning in sight.
    fireEvent.click(document.querySelector(".top-home")!);
    await wait(0);
    expect(screen.getByRole("alert").textContent).toContain("保存失败");

    fakes.save.mockResolvedValue(undefined);
    press("s");
    await wait(0);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(document.querySelector(".topbar-saved")?.textContent).toBe(" 已保存到本地");
  });
});

describe("closing the window", () => {
  let prepare: (() => Promise<boolean>) | null = null;
  beforeEach(() => {
    prepare = null;
    window.__INKMEADOW_IPC__ = {
      invoke: vi.fn(),
      registerChannel: vi.fn(),
      unregisterChannel: vi.fn(),
      setClosePreparation: (next) => (prepare = next),
    };
  });
  afterEach(() => {
    delete window.__INKMEADOW_IPC__;
  });

  it("stores a change made inside the 400 ms pause before the window goes", async () => {
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    fakes.save.mockClear();
    press("f", { shift: true });
    let close: boolean | undefined;
    await act(async () => {
      close = await prepare!();
    });
    expect(close).toBe(true);
    expect(fakes.save).toHaveBeenCalledTimes(1);
    expect(fakes.save.mock.calls[0][0].preferences.focusMode).toBe(true);
    // A long mirror run would hold that save back: it is stopped first.
    expect(fakes.stopMirror.mock.invocationCallOrder[0]).toBeLessThan(
      fakes.save.mock.invocationCallOrder[0],
    );
  });

  it("stores what a field holds until it is left, when the window goes while it has the focus", async () => {
    await mount("?screen=workspace&section=preferences");
    await wait(400);
    fakes.save.mockClear();
    const kept = screen.getByLabelText("保留备份数量");
    act(() => kept.focus());
    fireEvent.change(kept, { target: { value: "15" } });
    await act(async () => {
      expect(await prepare!()).toBe(true);
    });
    expect(fakes.save).toHaveBeenCalledTimes(1);
    expect(fakes.save.mock.calls[0][0].preferences.maxAutoBackups).toBe(15);
  });

  it("stays open once when the change cannot be stored, and says what a second close does", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("?screen=workspace&section=chapters");
    await wait(400);
    fakes.save.mockRejectedValue("database is locked");
    press("f", { shift: true });
    let close: boolean | undefined;
    await act(async () => {
      close = await prepare!();
    });
    expect(close).toBe(false);
    expect(screen.getByRole("alert").textContent).toContain("数据库正忙，请稍后重试");
    expect(screen.getByRole("alert").textContent).toContain("再次关闭将放弃这些更改");
    await act(async () => {
      close = await prepare!();
    });
    expect(close).toBe(true);
  });
});

describe("the library's workspace backup", () => {
  it("saves one file for a double click, and a new one for a later click", async () => {
    await mount("");
    let saved!: (name: string) => void;
    fakes.downloadText.mockImplementation(() => new Promise((resolve) => (saved = resolve)));
    const backup = () => fireEvent.click(screen.getByRole("button", { name: "备份工作区" }));
    backup();
    backup();
    expect(fakes.downloadText).toHaveBeenCalledOnce();
    await act(async () => saved("墨甸工作区备份.json"));
    backup();
    expect(fakes.downloadText).toHaveBeenCalledTimes(2);
  });
});

describe("after a failed load", () => {
  it("writes no backup of the empty library shown in place of the unread one", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("", new Error("database is locked"));
    fireEvent.click(screen.getByRole("button", { name: "备份工作区" }));
    await wait(50);
    expect(fakes.downloadText).not.toHaveBeenCalled();
  });

  it("saves again only once the author restores a backup", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("", new Error("database is locked"));
    window.confirm = vi.fn(() => true);
    const backup = stored((w) => ({ ...w, novels: [{ ...w.novels[0], title: "备份里的书" }] }));
    const input = screen.getByText("恢复备份").querySelector("input")!;
    fireEvent.change(input, { target: { files: [new File([JSON.stringify(backup)], "b.json")] } });
    await wait(50);
    expect(fakes.allowReplacing).toHaveBeenCalledOnce();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("button", { name: "备份工作区" }).hasAttribute("disabled")).toBe(false);
    await wait(400);
    expect(fakes.save).toHaveBeenCalledTimes(1);
    expect(fakes.save.mock.calls[0][0].novels[0].title).toBe("备份里的书");
  });
});

describe("theme", () => {
  const root = document.documentElement;
  const look = () => [root.getAttribute("data-theme"), root.style.getPropertyValue("zoom")];
  // A window with room for the scales used here.
  const room = { innerWidth: window.innerWidth, innerHeight: window.innerHeight };
  beforeEach(() => Object.assign(window, { innerWidth: 1920, innerHeight: 1080 }));
  afterEach(() => Object.assign(window, room));

  it("starts in the look remembered from the last start, then applies and remembers the stored one", async () => {
    rememberAppearance({ theme: "dark", uiScale: 1.25, focusMode: false });
    // What the entry script does before anything renders.
    await import("../frame/boot/rememberedLook");
    expect(look()).toEqual(["dark", "1.25"]);
    let settle: (value: Workspace) => void = () => {};
    fakes.load.mockReturnValue(new Promise<Workspace>((resolve) => (settle = resolve)));
    render(<App />);
    await wait(2000);
    // The initial document's theme ("system", light here) is not the author's.
    expect(look()).toEqual(["dark", "1.25"]);
    await act(async () => {
      settle(stored((w) => ({ ...w, preferences: { ...w.preferences, theme: "light" } })));
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(look()).toEqual(["light", "1"]);
    expect(rememberedAppearance()).toEqual({ theme: "light", uiScale: 1, focusMode: false });
  });

  it("keeps the remembered look when the library cannot be read", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    rememberAppearance({ theme: "dark", uiScale: 1.1, focusMode: false });
    await mount("", new Error("database is locked"));
    expect(look()).toEqual(["dark", "1.1"]);
    expect(rememberedAppearance()).toEqual({ theme: "dark", uiScale: 1.1, focusMode: false });
  });

  it.each([
    ["dark", false, "dark"],
    ["light", true, "light"],
    ["system", true, "dark"],
    ["system", false, "light"],
  ] as const)(
    "theme %s (system dark: %s) sets data-theme=%s",
    async (theme, systemDark, expected) => {
      vi.spyOn(window, "matchMedia").mockReturnValue({ matches: systemDark } as MediaQueryList);
      await mount(
        "",
        stored((w) => ({ ...w, preferences: { ...w.preferences, theme, uiScale: 1.1 } })),
      );
      expect(document.documentElement.getAttribute("data-theme")).toBe(expected);
      expect(document.documentElement.style.getPropertyValue("zoom")).toBe("1.1");
    },
  );
  it("tells the window the theme it shows when the library is read and when the author changes it", async () => {
    const sent: unknown[] = [];
    window.__INKMEADOW_IPC__ = {
      invoke: async (cmd, argsJson) => {
        if (cmd === "plugin:window|set_theme") sent.push(JSON.parse(argsJson));
        // The settings page lists the backups and snapshots.
        return { ok: cmd.startsWith("list_") ? [] : null };
      },
      registerChannel: () => {},
      unregisterChannel: () => {},
    };
    try {
      // "system" is sent as the theme it shows: the window has no media query.
      vi.spyOn(window, "matchMedia").mockReturnValue({ matches: true } as MediaQueryList);
      await mount("?screen=workspace&section=preferences");
      await wait(0);
      expect(sent).toEqual([{ label: "main", value: "dark" }]);
      fireEvent.click(screen.getByRole("radio", { name: "浅色" }));
      await wait(0);
      expect(sent).toEqual([
        { label: "main", value: "dark" },
        { label: "main", value: "light" },
      ]);
    } finally {
      delete window.__INKMEADOW_IPC__;
    }
  });
});

describe("queued tasks", () => {
  function withQueuedTaskInSecondNovel(w: Workspace): { document: Workspace; chapterId: string } {
    const [first] = w.novels;
    const second = {
      ...first,
      id: "second",
      title: "第二本书",
      chapters: first.chapters.map((c) => ({ ...c, id: `s-${c.id}` })),
    };
    const chapterId = second.chapters[1].id;
    const task: GenerationTask = {
      id: "queued-1",
      novelId: "second",
      chapterId,
      action: "outline",
      status: "queued",
      providerId: w.activeProviderId!,
      createdAt: "2026-01-01T00:00:00.000Z",
      updatedAt: "2026-01-01T00:00:00.000Z",
    };
    return { document: { ...w, novels: [first, second], generationTasks: [task] }, chapterId };
  }

  it("moves the view to the queued task's chapter once, not on every later section change", async () => {
    const { document: doc } = withQueuedTaskInSecondNovel(stored());
    await mount("?screen=workspace&section=quality", doc);
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
    expect(document.querySelector(".top-home")?.textContent).toContain("第二本书");

    const sidebarButton = Array.from(document.querySelectorAll(".sidebar nav button")).find(
      (button) => button.textContent === "人物角色",
    )!;
    fireEvent.click(sidebarButton);
    await wait(0);
    expect(screen.getByRole("heading", { level: 1, name: "人物档案" })).toBeTruthy();
  });

  it("keeps the pending preview's task when a new task pushes the list past its cap", async () => {
    const finished = (index: number): GenerationTask => ({
      id: `t${index}`,
      novelId: "x",
      chapterId: "x",
      action: "continue",
      status: "completed",
      providerId: "p",
      createdAt: "2026-01-01T00:00:00.000Z",
      updatedAt: "2026-01-01T00:00:00.000Z",
      previewDisposition: "pending",
    });
    // Newest first: the preview's task t1 is the oldest of 100.
    const tasks = [...Array.from({ length: 99 }, (_, index) => finished(index + 2)), finished(1)];
    const doc = stored((w) => ({ ...w, generationTasks: tasks }));
    await mount("?screen=workspace&section=settings", doc);
    holdPreviewOn(doc.novels[0]);
    act(() => fakes.context!.createTask({ ...finished(0), id: "new", status: "queued" }));
    await wait(400);
    const saved = fakes.save.mock.calls.at(-1)![0].generationTasks.map((item) => item.id);
    expect(saved).toHaveLength(100);
    expect(saved.slice(0, 1).concat(saved.slice(-2))).toEqual(["new", "t99", "t1"]);
  });

  it("does not move while a task is running", async () => {
    const { document: doc } = withQueuedTaskInSecondNovel(stored());
    const running = { ...doc.generationTasks[0], id: "running-1", status: "running" as const };
    await mount("?screen=workspace&section=quality", {
      ...doc,
      generationTasks: [running, ...doc.generationTasks],
    });
    expect(screen.getByRole("heading", { level: 1, name: "质量检查" })).toBeTruthy();
  });

  // A novel created for the AI planner reloads the page on its outline: the
  // planner opens there first, and a task waiting in the queue then.
  it("opens the AI planner of a novel created for it before moving to a queued task", async () => {
    const remove = installAiFirstNavRouter();
    try {
      const { document: doc, chapterId } = withQueuedTaskInSecondNovel(stored());
      await mount("?screen=workspace&section=outline&planner=1", doc);
      await wait(0);
      expect(document.querySelector(".blueprint-dialog")).not.toBeNull();
      expect(document.querySelector(".top-home")?.textContent).toContain(doc.novels[0].title);
      expect(window.location.search).toBe("?screen=workspace&section=outline");

      fireEvent.click(screen.getByRole("button", { name: "取消" }));
      await wait(0);
      expect(fakes.context!.chapter?.id).toBe(chapterId);
      // The planner was the created novel's: another novel's outline opens without it.
      act(() => fakes.context!.setSection("outline"));
      await wait(0);
      expect(document.querySelector(".top-home")?.textContent).toContain("第二本书");
      expect(document.querySelector(".blueprint-dialog")).toBeNull();
    } finally {
      remove();
    }
  });

  it("waits while a dialog is open, so the idea typed in it stays, and moves once it closes", async () => {
    const { document: doc, chapterId } = withQueuedTaskInSecondNovel(stored());
    const running = { ...doc.generationTasks[0], id: "running-1", status: "running" as const };
    await mount("?screen=workspace&section=outline", {
      ...doc,
      generationTasks: [running, ...doc.generationTasks],
    });
    fireEvent.click(screen.getByRole("button", { name: "AI 辅助构思" }));
    const idea = () => document.querySelector<HTMLTextAreaElement>(".blueprint-dialog textarea");
    fireEvent.change(idea()!, { target: { value: "失忆法医的连环案" } });

    // The running task ends while the planner is open: the next one waits.
    act(() => fakes.context!.updateTask("running-1", { status: "completed" }));
    await wait(0);
    expect(idea()?.value).toBe("失忆法医的连环案");
    expect(screen.getByRole("heading", { level: 1, name: "全书大纲" })).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "取消" }));
    await wait(0);
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
    expect(fakes.context!.chapter?.id).toBe(chapterId);
  });
});

describe("the versions section", () => {
  it("opens the versions window once: another chapter picked after closing it opens without it", async () => {
    const doc = stored();
    await mount("?screen=workspace&section=versions", doc);
    expect(document.querySelector(".version-modal")).not.toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    await wait(0);
    expect(document.querySelector(".version-modal")).toBeNull();

    const other = doc.novels[0].chapters[1];
    act(() => fakes.context!.selectChapter(other.id));
    await wait(0);
    expect(fakes.context!.chapter?.id).toBe(other.id);
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
    expect(document.querySelector(".version-modal")).toBeNull();
  });

  it("opens the versions window again when 版本历史 is asked for after closing it", async () => {
    const remove = installAiFirstNavRouter();
    try {
      await mount("?screen=workspace&section=versions");
      fireEvent.keyDown(window, { key: "Escape" });
      await wait(0);
      expect(document.querySelector(".version-modal")).toBeNull();

      await openMoreToolsEntry("版本历史");
      expect(document.querySelector(".version-modal")).not.toBeNull();
    } finally {
      remove();
    }
  });
});

describe("the versions section and the address", () => {
  const oldDraft = {
    id: "v1",
    label: "旧稿",
    content: "<p>旧的开头</p>",
    createdAt: "2026-01-01T00:00:00.000Z",
  };
  const withVersion = () =>
    stored((workspace) => ({
      ...workspace,
      novels: workspace.novels.map((novel) => ({
        ...novel,
        chapters: novel.chapters.map((chapter) => ({ ...chapter, versions: [oldDraft] })),
      })),
    }));

  // The window loads the page again when its web process dies: a versions
  // window the author closed stays closed then.
  it.each<[string, () => void, string | null]>([
    ["Escape", () => fireEvent.keyDown(window, { key: "Escape" }), null],
    ["its close button", () => fireEvent.click(screen.getByRole("button", { name: "关闭" })), null],
    ["对比", () => fireEvent.click(screen.getByRole("button", { name: "对比" })), ".compare-modal"],
    ["a restore", () => fireEvent.click(document.querySelector(".version-restore")!), null],
  ])(
    "names the chapter alone once the window is closed by %s, and a reload opens no window",
    async (_, close, shownAfter) => {
      await mount("?screen=workspace&section=versions", withVersion());
      const workbench = document.querySelector(".chapter-workbench");
      expect(document.querySelector(".version-modal")).not.toBeNull();
      act(close);
      await wait(0);
      expect(document.querySelector(".version-modal")).toBeNull();
      if (shownAfter) expect(document.querySelector(shownAfter)).not.toBeNull();
      // The workbench stays as it was: nothing the author had open in it is dropped.
      expect(document.querySelector(".chapter-workbench")).toBe(workbench);
      expect(window.location.search).toBe("?screen=workspace&section=chapters");

      const address = window.location.search;
      cleanup();
      resetSessionForTests();
      await mount(address, withVersion());
      expect(document.querySelector(".chapter-workbench")).not.toBeNull();
      expect(document.querySelector(".version-modal")).toBeNull();
    },
  );

  it("opens a version found by the search again after its window was closed", async () => {
    await mount("?screen=workspace&section=chapters", withVersion());
    const chapter = fakes.context!.chapter!;
    const hit = {
      id: chapter.id,
      searchKey: `version:${chapter.id}:v1`,
      hitType: "version" as const,
      hitId: "v1",
      targetSection: "versions" as const,
    };
    for (let visit = 0; visit < 2; visit += 1) {
      act(() => fakes.context!.openSearchHit({ ...hit }));
      await wait(0);
      expect(document.querySelector(".version-modal")).not.toBeNull();
      // The hit's version is compared over the versions window: Escape closes one, then the other.
      fireEvent.keyDown(window, { key: "Escape" });
      fireEvent.keyDown(window, { key: "Escape" });
      await wait(0);
      expect(document.querySelector("[data-modal]")).toBeNull();
    }
  });
});

describe("library shown from its shelf", () => {
  it("shows the cards before the document is read, and opens a novel clicked meanwhile once it is", async () => {
    const library = stored();
    const [book] = library.novels;
    const { novelCard } = await import("../store/persistence/shelf");
    fakes.shelf.mockResolvedValue({ novels: [novelCard(book)], onboardingComplete: true });
    let settle: (value: Workspace) => void = () => {};
    fakes.load.mockReturnValue(new Promise<Workspace>((resolve) => (settle = resolve)));
    window.history.replaceState(null, "", "/index.html");
    render(
      <AiFirstShell>
        <App />
      </AiFirstShell>,
    );
    await wait(0);
    expect(screen.getByRole("heading", { level: 3, name: book.title })).toBeTruthy();
    expect(screen.getByRole("button", { name: /创建新作品/ })).toHaveProperty("disabled", true);
    expect(document.querySelector(".desktop-frame")?.getAttribute("aria-busy")).toBe("true");
    fireEvent.click(screen.getByRole("heading", { level: 3, name: book.title }));
    expect(screen.getByText("正在打开…")).toBeTruthy();
    await wait(2000);
    expect(fakes.save).not.toHaveBeenCalled();

    await act(async () => {
      settle(library);
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
  });

  it("waits for the document without a shelf, as for a library stored whole", async () => {
    let settle: (value: Workspace) => void = () => {};
    fakes.load.mockReturnValue(new Promise<Workspace>((resolve) => (settle = resolve)));
    window.history.replaceState(null, "", "/index.html");
    render(<App />);
    await wait(0);
    expect(document.querySelector(".book-card-wrap")).toBeNull();
    expect(screen.getByRole("status").textContent).toBe("正在读取作品库…");
    await act(async () => {
      settle(stored());
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(document.querySelector(".book-card-wrap")).not.toBeNull();
  });
});

describe("library", () => {
  it("duplicates a novel at the end of the list, with the source staying active", async () => {
    await mount("");
    const before = stored();
    const source = before.novels[0];
    fireEvent.click(screen.getByRole("button", { name: /复制/ }));
    await wait(400);
    const saved = fakes.save.mock.calls.at(-1)![0];
    expect(saved.novels.map((novel) => novel.title)).toEqual([
      source.title,
      `${source.title}（副本）`,
    ]);
    expect(saved.novels[1].id).not.toBe(saved.novels[0].id);
    expect(saved.activeNovelId).toBe(saved.novels[0].id);
    expect(screen.getByText("2 部作品")).toBeTruthy();
  });

  it("imports a novel with ids of its own, even when the file repeats a stored novel", async () => {
    const doc = stored();
    await mount("", doc);
    fakes.importFile.mockResolvedValue(structuredClone(doc.novels[0]));
    const input = screen.getByText("导入作品").querySelector("input")!;
    fireEvent.change(input, { target: { files: [new File(["{}"], "book.zip")] } });
    await wait(50);
    await wait(400);
    const [original, imported] = fakes.save.mock.calls.at(-1)![0].novels;
    expect(imported.title).toBe(original.title);
    expect(imported.id).not.toBe(original.id);
    const originalIds = new Set(original.chapters.map((chapter) => chapter.id));
    expect(imported.chapters.some((chapter) => originalIds.has(chapter.id))).toBe(false);
    expect(fakes.save.mock.calls.at(-1)![0].activeNovelId).toBe(original.id);
  });

  it("leaves no workspace screen in the address after going home", async () => {
    await mount("?screen=workspace&section=settings");
    fireEvent.click(document.querySelector(".top-home")!);
    expect(screen.getByRole("heading", { level: 1, name: "作品库" })).toBeTruthy();
    expect(window.location.search).toBe("");
  });

  // The window loads the page again when its web process dies: the address
  // is all it has to open what the author was looking at.
  it("keeps the screen shown in the address however it was reached, so a reload opens it", async () => {
    await mount("");
    fireEvent.click(screen.getByRole("heading", { level: 3, name: "雾港来信" }));
    expect(document.querySelector(".chapter-workbench")).not.toBeNull();
    expect(window.location.search).toBe("?screen=workspace&section=chapters");
    fireEvent.click(document.querySelector(".top-settings")!);
    expect(screen.getByRole("heading", { level: 1, name: "应用设置" })).toBeTruthy();
    expect(window.location.search).toBe("?screen=workspace&section=preferences");
    const address = window.location.search;
    cleanup();
    resetSessionForTests();
    await mount(address);
    expect(screen.getByRole("heading", { level: 1, name: "应用设置" })).toBeTruthy();
  });

  it("reports a failed PDF export with the error's message alone", async () => {
    await mount("?screen=workspace&section=settings");
    const alert = vi.fn();
    window.alert = alert;
    fakes.exportPdf.mockRejectedValueOnce(new Error("字体缺失"));
    fireEvent.click(document.querySelector(".top-export")!);
    await wait(0);
    expect(alert).toHaveBeenCalledWith("PDF 导出失败：字体缺失");
  });

  it("reports a failed import and keeps the library", async () => {
    await mount("");
    const alert = vi.fn();
    window.alert = alert;
    fakes.importFile.mockRejectedValue(new Error("不支持的文件"));
    const input = screen.getByText("导入作品").querySelector("input")!;
    fireEvent.change(input, { target: { files: [new File(["x"], "a.pdf")] } });
    await wait(0);
    expect(alert).toHaveBeenCalledWith("导入失败：不支持的文件");
    expect(screen.getByText("1 部作品")).toBeTruthy();
  });

  it("asks before restoring a backup and writes a protection backup first", async () => {
    await mount("");
    await wait(400);
    const confirm = vi.fn(() => true);
    window.confirm = confirm;
    const backup = stored((w) => ({ ...w, novels: [{ ...w.novels[0], title: "备份里的书" }] }));
    const input = screen.getByText("恢复备份").querySelector("input")!;
    const file = new File([JSON.stringify(backup)], "old.json", { type: "application/json" });
    fireEvent.change(input, { target: { files: [file] } });
    await wait(50);
    expect(confirm).toHaveBeenCalledOnce();
    expect(fakes.writeProtection).toHaveBeenCalledOnce();
    const protectedDoc = fakes.writeProtection.mock.calls[0][0];
    expect(protectedDoc.novels[0].title).not.toBe("备份里的书");
    await wait(400);
    expect(fakes.save.mock.calls.at(-1)![0].novels[0].title).toBe("备份里的书");
  });

  it("drops a pending AI preview when a backup replaces the workspace, so model calls are allowed again", async () => {
    const doc = stored();
    await mount("?screen=workspace&section=settings", doc);
    const owner = doc.novels[0];
    holdPreviewOn(owner);
    fireEvent.click(document.querySelector(".top-home")!);
    window.confirm = vi.fn(() => true);
    const backup = stored((w) => ({
      ...w,
      novels: [{ ...w.novels[0], id: "restored", title: "备份里的书" }],
    }));
    const input = screen.getByText("恢复备份").querySelector("input")!;
    fireEvent.change(input, {
      target: { files: [new File([JSON.stringify(backup)], "old.json")] },
    });
    await wait(50);
    expect(screen.getByRole("heading", { level: 3, name: "备份里的书" })).toBeTruthy();
    expect(() => assertAiCallAllowed()).not.toThrow();
  });

  it("opens the create dialog from both create buttons without adding a novel", async () => {
    await mount("");
    fireEvent.click(screen.getByText("开始一个新故事"));
    expect(screen.getByRole("dialog", { name: "把你想到的直接说出来" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "关闭" }));
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    expect(screen.getByRole("dialog")).toBeTruthy();
    // The input method's Escape (its pinyin typed into the idea) keeps the dialog.
    for (const imeKey of [{ isComposing: true }, { keyCode: 229 }])
      fireEvent.keyDown(window, { key: "Escape", ...imeKey });
    expect(screen.getByRole("dialog")).toBeTruthy();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    await wait(400);
    // Nothing changed, so nothing was saved.
    expect(fakes.save).not.toHaveBeenCalled();
  });

  it("opens a novel whose card begins with the new-story words instead of the create dialog", async () => {
    const doc = stored((w) => ({
      ...w,
      novels: [
        { ...w.novels[0], title: "开始一个新故事", coverDataUrl: "data:image/png;base64,AAAA" },
      ],
    }));
    await mount("", doc);
    fireEvent.click(screen.getByRole("heading", { level: 3, name: "开始一个新故事" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.querySelector(".library-page")).toBeNull();
  });
});

describe("deleting a novel", () => {
  it("asks the longer question for the novel of the pending preview and opens the AI gate again", async () => {
    const doc = stored((w) => ({
      ...w,
      novels: [w.novels[0], { ...w.novels[0], id: "other", title: "另一本" }],
    }));
    await mount("?screen=workspace&section=settings", doc);
    const owner = doc.novels[0];
    holdPreviewOn(owner);
    expect(() => assertAiCallAllowed()).toThrow("请先确认或放弃当前 AI 预览，再发起其他 AI 生成。");
    fireEvent.click(document.querySelector(".top-home")!);
    const confirm = vi.fn(() => false);
    window.confirm = confirm;
    fireEvent.click(screen.getAllByRole("button", { name: /删除/ })[1]);
    expect(confirm).toHaveBeenLastCalledWith("确定删除《\u2068另一本\u2069》吗？此操作不可撤销。");
    fireEvent.click(screen.getAllByRole("button", { name: /删除/ })[0]);
    expect(confirm).toHaveBeenLastCalledWith(
      `确定删除《\u2068${owner.title}\u2069》吗？此操作会同时放弃该作品尚未确认的 AI 预览，且不可撤销。`,
    );
    expect(screen.getByText("2 部作品")).toBeTruthy();
    expect(() => assertAiCallAllowed()).toThrow();

    confirm.mockReturnValue(true);
    fireEvent.click(screen.getAllByRole("button", { name: /删除/ })[0]);
    await wait(0);
    expect(screen.getByText("1 部作品")).toBeTruthy();
    expect(() => assertAiCallAllowed()).not.toThrow();
  });
});

describe("create dialog and welcome", () => {
  it("flushes the root's pending change, saves the new novel, and holds the root until the reload", async () => {
    await mount("");
    await wait(400);
    fakes.save.mockClear();
    press("f", { shift: true }); // a root edit still waiting for its timer
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    fakes.load.mockImplementation(async () => fakes.save.mock.calls.at(-1)![0]);
    fireEvent.click(screen.getByRole("button", { name: "创建空白作品" }));
    await wait(0);

    expect(fakes.save).toHaveBeenCalledTimes(2);
    expect(fakes.save.mock.calls[0][0].preferences.focusMode).toBe(true);
    const written = fakes.save.mock.calls[1][0];
    expect(written.preferences.focusMode).toBe(true);
    expect(written.novels.at(-1)).toMatchObject({
      title: "未命名作品",
      genre: "",
      targetWords: 1000000,
    });
    expect(fakes.reload).toHaveBeenCalledWith("settings");

    press("f", { shift: true });
    press("s");
    await wait(1000);
    expect(fakes.save).toHaveBeenCalledTimes(2);
  });

  it("refuses to create while the root's change cannot be stored, so the reload cannot drop it", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await mount("");
    await wait(400);
    fakes.save.mockRejectedValue("database or disk is full");
    press("f", { shift: true });
    await wait(400);
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    fakes.load.mockResolvedValue(stored());
    fakes.save.mockClear();
    fireEvent.click(screen.getByRole("button", { name: "创建空白作品" }));
    await wait(0);
    expect(screen.getByText("创建失败：磁盘空间不足")).toBeTruthy();
    // The failed document was tried once more, and nothing else was written.
    expect(fakes.save).toHaveBeenCalledTimes(1);
    expect(fakes.save.mock.calls[0][0].preferences.focusMode).toBe(true);
    expect(fakes.reload).not.toHaveBeenCalled();

    // Once the store works again, the same click keeps the change and creates.
    fakes.save.mockResolvedValue(undefined);
    fakes.save.mockClear();
    fakes.load.mockImplementation(async () => fakes.save.mock.calls.at(-1)![0]);
    fireEvent.click(screen.getByRole("button", { name: "创建空白作品" }));
    await wait(0);
    expect(fakes.save).toHaveBeenCalledTimes(2);
    expect(fakes.save.mock.calls[1][0].preferences.focusMode).toBe(true);
    expect(fakes.reload).toHaveBeenCalledWith("settings");
  });

  it("asks for an idea before an AI creation", async () => {
    await mount("");
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    fireEvent.click(screen.getByRole("button", { name: "创建并进入 AI 策划" }));
    expect(screen.getByText("请先写下题材、主角、核心冲突或你已有的故事想法。")).toBeTruthy();
    await wait(0);
    expect(fakes.reload).not.toHaveBeenCalled();
  });

  it("reports a failed creation and lets the root save again", async () => {
    await mount("");
    await wait(400);
    fireEvent.click(screen.getByRole("button", { name: "创建新作品" }));
    fakes.load.mockRejectedValue("database is locked");
    fireEvent.click(screen.getByRole("button", { name: "创建空白作品" }));
    await wait(0);
    expect(screen.getByText("创建失败：数据库正忙，请稍后重试")).toBeTruthy();
    fakes.save.mockClear();
    fireEvent.click(screen.getByRole("button", { name: "关闭" }));
    press("f", { shift: true });
    await wait(400);
    expect(fakes.save).toHaveBeenCalledTimes(1);
  });

  it("shows the welcome on a first start; 先配置模型 stores the choice and reloads on the model settings", async () => {
    const first = createInitialWorkspace();
    await mount("", first);
    expect(screen.getByText("先说想法，不必先学会所有功能")).toBeTruthy();
    fakes.load.mockImplementation(async () => fakes.save.mock.calls.at(-1)?.[0] ?? first);
    fireEvent.click(screen.getByRole("button", { name: "先配置模型" }));
    await wait(0);
    expect(fakes.save.mock.calls.at(-1)![0].preferences.onboardingComplete).toBe(true);
    expect(fakes.reload).toHaveBeenCalledWith("ai-settings");
    expect(screen.queryByText("先说想法，不必先学会所有功能")).toBeNull();
    const saves = fakes.save.mock.calls.length;
    await wait(1000);
    expect(fakes.save.mock.calls.length).toBe(saves);
  });

  it("开始创建小说 ends the welcome in the root's copy too and opens the create dialog", async () => {
    await mount("", createInitialWorkspace());
    fakes.load.mockImplementation(
      async () => fakes.save.mock.calls.at(-1)?.[0] ?? createInitialWorkspace(),
    );
    fireEvent.click(screen.getByRole("button", { name: "开始创建小说" }));
    await wait(0);
    expect(screen.getByRole("dialog", { name: "把你想到的直接说出来" })).toBeTruthy();
    press("f", { shift: true });
    await wait(400);
    expect(fakes.save.mock.calls.at(-1)![0].preferences).toMatchObject({
      onboardingComplete: true,
      focusMode: true,
    });
  });
});
