// A snapshot restore asked for while the table mirror rebuilds the tables (on
// a long novel, after an import or a restore, tens of seconds in one
// transaction) stops that run: its rows would go into the database the
// restore replaces, and the restore waited for it behind 正在校验 SQLite
// 快照…… Against the program's own SQL bridge on a real SQLite file.
import { copyFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { installBridgeShell, type BridgeShell } from "../store/persistence/testing/bridgeShell";
import { removeFakeShell } from "../store/persistence/testing/fakeShell";
import { richWorkspace } from "../store/persistence/testing/richWorkspace";
import {
  freshStoreModules,
  saveAndMirror,
  type StoreModules,
} from "../store/persistence/testing/storePage";
import { RealSqlBridge } from "../store/testing/realSqlBridge";

let store: StoreModules;
let db: RealSqlBridge;
let recorder: BridgeShell;
const snapshotFile = () => join(db.folder, "inkmeadow-1.db");

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  store = await freshStoreModules();
  db = new RealSqlBridge();
  recorder = installBridgeShell(db, {
    write_auto_backup: () => ({}),
    write_diagnostic_log: () => null,
    database_snapshot_url: () => `sqlite:${snapshotFile()}`,
    restore_database_snapshot: () => ({ filename: "before-restore-1.db", size: 1, modifiedAt: 1 }),
  });
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

it("stops a rebuild of the tables under way instead of waiting for it", async () => {
  const document = richWorkspace();
  await store.persistence.loadWorkspace(document);
  await saveAndMirror(store, document);
  await db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
  copyFileSync(join(db.folder, "inkmeadow.db"), snapshotFile());
  // Without their digests the tables are rebuilt whole by the next run.
  await db.execute("DROP TABLE mirror_digests");
  store = await freshStoreModules();
  await store.persistence.loadWorkspace(document);
  const { restoreSnapshotWithChecks } = await import("./recovery");

  const stops: string[] = [];
  const call = db.call.bind(db);
  vi.spyOn(db, "call").mockImplementation((cmd, args) => {
    if (cmd === "stop") stops.push(String(args.name));
    return call(cmd, args);
  });
  const reload = vi.fn();
  const statuses: string[] = [];
  const screen = {
    current: () => document,
    replace: () => undefined,
    setStatus: (text: string) => statuses.push(text),
    confirm: () => true,
  };
  let restoring: Promise<void> | null = null;
  recorder.before = async (bridgeCall) => {
    if (!bridgeCall.query.includes("DROP TABLE IF EXISTS chapter_search")) return;
    recorder.before = () => undefined;
    // The author restores a snapshot as the rebuild's call goes out; the call
    // goes on once the restore has stopped it.
    restoring = restoreSnapshotWithChecks(
      "inkmeadow-1.db",
      screen,
      { hold: async () => undefined, release: () => undefined },
      reload,
    );
    await vi.waitFor(() => expect(stops).toHaveLength(1), { timeout: 10_000 });
  };
  const renamed = { ...document.novels[0], title: "改过的书名" };
  await saveAndMirror(store, { ...document, novels: [renamed] });
  await restoring;

  expect(stops).toHaveLength(1);
  expect(statuses).toEqual(["正在校验 SQLite 快照……"]);
  expect(reload).toHaveBeenCalledOnce();
}, 120_000);
