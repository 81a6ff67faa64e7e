// A story-fact draft applied, saved, mirrored and loaded again through the
// program's own SQL bridge on a real SQLite file.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installBridgeShell } from "../store/persistence/testing/bridgeShell";
import { removeFakeShell } from "../store/persistence/testing/fakeShell";
import { RealSqlBridge } from "../store/testing/realSqlBridge";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Workspace } from "../store/workspace/types";
import { localIntelligenceDraft } from "./fallbacks";
import { applyIntelligenceDraft } from "./storyFactDraft";

type Persistence = typeof import("../store/persistence/workspacePersistence");
type Mirror = typeof import("../store/persistence/mirror");

let persistence: Persistence;
let mirror: Mirror;
let db: RealSqlBridge;

/** Starts a page load afresh: the store's modules forget what they knew. */
async function freshPage(): Promise<void> {
  vi.clearAllTimers();
  vi.resetModules();
  persistence = await import("../store/persistence/workspacePersistence");
  mirror = await import("../store/persistence/mirror");
}

async function saveAndMirror(document: Workspace): Promise<void> {
  await persistence.saveWorkspace(document);
  await vi.advanceTimersByTimeAsync(3500);
  await mirror.mirrorRunsSettled();
}

const noDiagnostics = async () =>
  expect(await db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'")).toEqual(
    [],
  );

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  await freshPage();
  db = new RealSqlBridge();
  installBridgeShell(db, { write_auto_backup: () => ({}), write_diagnostic_log: () => null });
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

describe("a story-fact draft on a real database", () => {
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

    await persistence.loadWorkspace(workspace([]));
    await saveAndMirror(workspace([applied!.novel]));
    await noDiagnostics();
    await freshPage();
    const reloaded = await persistence.loadWorkspace(workspace([]));
    expect(reloaded.novels[0].chapters[0].summary).toBe("雾".repeat(219));
  }, 20_000);
});
