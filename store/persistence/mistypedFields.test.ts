// The table mirror of a restored document whose novel or workspace fields, or
// the parts of a chapter, hold values of other types, on a real SQLite file
// through the program's own SQL bridge: every run succeeds.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { workspace } from "../workspace/testing/fixtures";
import { installBridgeShell } from "./testing/bridgeShell";
import { removeFakeShell } from "./testing/fakeShell";
import { mistypedCases, restoredWith } from "./testing/mistypedFields";
import { freshStoreModules, saveAndMirror, type StoreModules } from "./testing/storePage";

let store: StoreModules;
let db: RealSqlBridge;

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  store = await freshStoreModules();
  db = new RealSqlBridge();
  installBridgeShell(db, { write_auto_backup: () => ({}), write_diagnostic_log: () => null });
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

describe("the mirror of a restored document whose fields are of another type", () => {
  it.each(mistypedCases)(
    "%s given %s",
    async (_name, _value, path, value) => {
      const document = restoredWith(path, value);
      await store.persistence.loadWorkspace(workspace([]));
      await saveAndMirror(store, document);
      // A failed run leaves the tables as they were and records its error.
      const failed = await db.select(
        "SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'",
      );
      expect(
        failed.length > 0 ? await db.select("SELECT error_text FROM sync_diagnostics") : [],
      ).toEqual([]);
      const novels = await db.select<{ id: unknown; title: unknown }>(
        "SELECT id, title FROM novels",
      );
      expect(novels).toEqual([{ id: document.novels[0].id, title: document.novels[0].title }]);
      expect(await db.select("SELECT count(*) AS n FROM chapters")).toEqual([{ n: 2 }]);
    },
    20_000,
  );
});
