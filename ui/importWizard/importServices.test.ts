import { beforeEach, describe, expect, it, vi } from "vitest";
import { createInitialWorkspace } from "../../store/workspace";
import { workspaceStorageKey } from "../../store/workspace/constants";
import { sliceMs } from "../../store/persistence/slices";
import { saveWorkspace } from "../../store/persistence/workspacePersistence";
import type { Workspace } from "../../store/workspace/types";
import { RootSaver } from "../root/saver";
import { buildImportDraft } from "../../io/importDraft";
import { writeImportToStore } from "../../io/importServices";
import { buildDraftNovel } from "../../io/importDraft";

const stored = () => JSON.parse(localStorage.getItem(workspaceStorageKey)!) as Workspace;

function wizardState(chapters = 1) {
  const novel = buildDraftNovel(
    "导入的书",
    "",
    Array.from({ length: chapters }, (_, index) => ({
      title: `第${index + 1}章`,
      volumeTitle: "",
      html: "<p>正文</p>",
    })),
  );
  const draft = buildImportDraft("书.txt", "txt", "UTF-8", novel, []);
  return {
    draft,
    mappings: [],
    relationships: [],
    step: 4,
    mode: "direct" as const,
    busy: false,
    status: "",
  };
}

/** The application root's saver, held and released as the page's session does it. */
function rootSaver() {
  const saver = new RootSaver((workspace) => saveWorkspace(workspace), 60_000);
  saver.enable();
  const running = {
    hold: async () => {
      await saver.storeAll();
      saver.hold();
    },
    release: () => saver.release(),
  };
  return { saver, running };
}

beforeEach(() => localStorage.clear());

describe("writing an import around the root", () => {
  it("stores the root's waiting change first and holds the root's later saves", async () => {
    const { saver, running } = rootSaver();
    const initial = createInitialWorkspace();
    const edited = { ...initial, novels: [{ ...initial.novels[0], title: "根里改过的书名" }] };
    saver.schedule(edited); // waits for its timer

    expect(await writeImportToStore(wizardState(), running)).toBe(1);
    const afterImport = stored();
    expect(afterImport.novels.map((novel) => novel.title)).toEqual(["根里改过的书名", "导入的书"]);
    expect(afterImport.novels.length).toBe(edited.novels.length + 1);

    // A change the root makes before the reload no longer reaches the store.
    await saver.saveNow({ ...edited, novels: [] });
    expect(stored().novels.length).toBe(afterImport.novels.length);
    saver.dispose();
  });

  it("builds the novels with the page given turns between the chapters, before holding the root", async () => {
    const chapters = 30;
    // Every step of the build is a slice used up: the page gets a turn after each.
    let clock = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (clock += sliceMs));
    const turnsBeforeHold: number[] = [];
    let turns = 0;
    const post = window.postMessage.bind(window);
    vi.spyOn(window, "postMessage").mockImplementation((...args: Parameters<typeof post>) => {
      turns += 1;
      post(...args);
    });
    const running = {
      hold: async () => void turnsBeforeHold.push(turns),
      release: vi.fn(),
    };
    expect(await writeImportToStore(wizardState(chapters), running)).toBe(1);
    expect(turnsBeforeHold).toHaveLength(1);
    expect(turnsBeforeHold[0]).toBeGreaterThan(chapters);
    expect(stored().novels.at(-1)!.chapters).toHaveLength(chapters);
  });

  it("refuses a draft with issues before holding the root or storing anything", async () => {
    const state = wizardState();
    state.draft.title = " ";
    const running = { hold: vi.fn(async () => {}), release: vi.fn() };
    await expect(writeImportToStore(state, running)).rejects.toThrow("作品名称不能为空。");
    expect(running.hold).not.toHaveBeenCalled();
    expect(localStorage.getItem(workspaceStorageKey)).toBeNull();
  });

  it("lets the root save again when the import could not be written", async () => {
    const { saver, running } = rootSaver();
    vi.spyOn(localStorage, "setItem").mockImplementationOnce(() => {
      throw new DOMException("存储空间已满", "QuotaExceededError");
    });
    await expect(writeImportToStore(wizardState(), running)).rejects.toThrow("存储空间已满");
    expect(localStorage.getItem(workspaceStorageKey)).toBeNull();
    await saver.saveNow(createInitialWorkspace());
    expect(localStorage.getItem(workspaceStorageKey)).not.toBeNull();
    saver.dispose();
  });
});
