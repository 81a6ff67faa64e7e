// Documents that once made a save or a mirror run fail are stored, mirrored
// and read back like any other: texts the engine cut to a length, and a
// restored backup whose novels share record ids.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { localIntelligenceDraft } from "../../engine/fallbacks";
import { applyIntelligenceDraft } from "../../engine/storyFactDraft";
import { parseWorkspaceBackup } from "../workspace/backup";
import { chapter, character, novel, workspace } from "../workspace/testing/fixtures";
import { mirrorRunsSettled } from "./mirror";
import { installFakeShell, removeFakeShell } from "./testing/fakeShell";
import { SqliteBridge } from "./testing/sqliteBridge";
import { loadWorkspace, saveWorkspace } from "./workspacePersistence";

const bridge = vi.hoisted(() => ({ db: null as unknown }));

vi.mock("./connection", () => ({
  openDatabase: async () => bridge.db,
  closeDatabase: async () => undefined,
}));

let folder: string;
let db: SqliteBridge;

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  folder = mkdtempSync(join(tmpdir(), "inkmeadow-cuts-"));
  db = await SqliteBridge.migrated(join(folder, "inkmeadow.db"), false);
  bridge.db = db;
  installFakeShell({ write_auto_backup: () => ({}), write_diagnostic_log: () => null });
});

afterEach(() => {
  vi.useRealTimers();
  removeFakeShell();
  db.close();
  rmSync(folder, { recursive: true, force: true });
});

const count = async (table: string) =>
  (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`))[0].n;

describe("documents stored whole", () => {
  it("saves and reloads a chapter whose summary cut falls inside an emoji", async () => {
    // 219 characters, then an emoji across units 219 and 220: the 220-unit
    // summary of the local story-fact draft ends right inside it.
    const text = `${"雾".repeat(219)}😀潮`;
    const source = novel("n1", { chapters: [chapter("c1", 1, { content: `<p>${text}</p>` })] });
    const draft = localIntelligenceDraft(source, source.chapters[0]);
    const withDraft = {
      ...source,
      chapters: [{ ...source.chapters[0], intelligenceDraft: draft }],
    };
    const applied = applyIntelligenceDraft(withDraft, "c1", {
      now: () => "2026-03-03T03:03:03.000Z",
      makeId: () => "new-record",
    });
    const document = workspace([applied!.novel]);

    await loadWorkspace(document);
    await expect(saveWorkspace(document)).resolves.toBeUndefined();
    await mirrorRunsSettled();
    const reloaded = await loadWorkspace(workspace([]));
    expect(reloaded.novels[0].chapters[0].summary).toBe("雾".repeat(219));
  });

  it("mirrors a restored backup whose two novels share chapter and character ids", async () => {
    const first = novel("n1", {
      characters: [character("p1", "林岚")],
      chapters: [chapter("c1", 1, { characterIds: ["p1"] }), chapter("c2", 2)],
    });
    const second = { ...structuredClone(first), id: "n2", title: "抄本" };
    const restored = parseWorkspaceBackup(JSON.stringify(workspace([first, second])));

    await loadWorkspace(restored);
    await saveWorkspace(restored);
    await vi.advanceTimersByTimeAsync(3500);
    await mirrorRunsSettled();
    expect(
      await db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'"),
    ).toEqual([]);
    expect([await count("chapters"), await count("characters")]).toEqual([4, 2]);
    const [own] = await db.select<{ ids: string }>(
      "SELECT character_ids_json AS ids FROM chapters WHERE novel_id = 'n2' AND chapter_number = 1",
    );
    const [secondCharacter] = await db.select<{ id: string }>(
      "SELECT id FROM characters WHERE novel_id = 'n2'",
    );
    expect(JSON.parse(own.ids)).toEqual([secondCharacter.id]);
  });
});
