import { beforeEach, describe, expect, it, vi } from "vitest";
import { createInitialWorkspace } from "../../store/workspace";
import { workspaceStorageKey } from "../../store/workspace/constants";
import { saveWorkspace } from "../../store/persistence/workspacePersistence";
import type { Workspace } from "../../store/workspace/types";
import { RootSaver } from "../root/saver";
import { buildImportDraft } from "../../io/importDraft";
import { writeImportToStore } from "../../io/importServices";
import { buildDraftNovel } from "../../io/importDraft";

const stored = () => JSON.parse(localStorage.getItem(workspaceStorageKey)!) as Workspace;

function wizardState() {
  const novel = buildDraftNovel("导入的书", "", [
    { title: "一", volumeTitle: "", html: "<p>正文</p>" },
  ]);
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
