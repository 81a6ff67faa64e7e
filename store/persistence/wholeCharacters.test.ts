// Texts the engine cuts to a length end on whole characters, so the document
// that holds them is stored and read back like any other.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { localIntelligenceDraft } from "../../engine/fallbacks";
import { applyIntelligenceDraft } from "../../engine/storyFactDraft";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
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
  folder = mkdtempSync(join(tmpdir(), "inkmeadow-cuts-"));
  db = await SqliteBridge.migrated(join(folder, "inkmeadow.db"), false);
  bridge.db = db;
  installFakeShell({ write_auto_backup: () => ({}), write_diagnostic_log: () => null });
});

afterEach(() => {
  removeFakeShell();
  db.close();
  rmSync(folder, { recursive: true, force: true });
});

describe("cut texts in a stored document", () => {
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
});
