import {
  copyFileSync,
  mkdirSync,
  readFileSync,
  readdirSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { buildWorkspaceZipBlob } from "../io/packages";
import { pngDeclaring } from "../io/testing/pictures";
import { autoBackupsSettled } from "../store/persistence/autoBackup";
import { closeAllDatabases, closeDatabase, openDatabase } from "../store/persistence/connection";
import { setWorkspaceLoadStatus } from "../store/persistence/loadStatus";
import { flushMirrorSync } from "../store/persistence/mirror";
import { readStoredText } from "../store/persistence/storedDocument";
import { holdSavesForReplacement, resumeSaves } from "../store/persistence/workspacePersistence";
import { installBridgeShell } from "../store/persistence/testing/bridgeShell";
import {
  installFakeShell,
  removeFakeShell,
  type ShellCall,
} from "../store/persistence/testing/fakeShell";
import { RealSqlBridge } from "../store/testing/realSqlBridge";
import { databaseUrl } from "../store/workspace/constants";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Workspace } from "../store/workspace/types";
import {
  createAutoBackupNow,
  createDatabaseSnapshot,
  pullSyncSnapshot,
  pushSyncSnapshot,
  refreshSettingsLists,
  restoreAutoBackup,
  restoreSnapshotWithChecks,
  restoreWorkspacePackage,
  type RecoveryScreen,
} from "./recovery";

const current = workspace([novel("n1", { title: "当前作品", chapters: [chapter("c1", 1)] })], {
  preferences: {
    theme: "system",
    autoBackupMinutes: 5,
    maxAutoBackups: 7,
    onboardingComplete: true,
    syncDirectory: "/home/作者/云盘",
  },
});
const other = workspace([novel("n2", { title: "备份里的作品", chapters: [chapter("c2", 1)] })]);
/** A chapter of several megabytes: its backup is read in several slices. */
const longContent = `<p>${"潮声旧信，".repeat(200_000)}</p>`;
const longOther = workspace([
  novel("n2", { title: "备份里的作品", chapters: [chapter("c2", 1, { content: longContent })] }),
]);

function recoveryScreen(confirm = true) {
  const replaced: Workspace[] = [];
  const statuses: string[] = [];
  const page: RecoveryScreen = {
    current: () => current,
    replace: (next) => replaced.push(next),
    setStatus: (text) => statuses.push(text),
    confirm: vi.fn(() => confirm),
  };
  return { page, replaced, statuses };
}

/** The page's running document, as a snapshot restore holds it. */
function runningDocument() {
  return { hold: vi.fn(async () => {}), release: vi.fn() };
}

const names = (calls: ShellCall[]) =>
  calls.map((call) =>
    call.cmd.startsWith("plugin:sql|")
      ? `${call.cmd.slice(11)} ${String(call.args.db ?? "")} ${String(call.args.query ?? "")}`.trim()
      : call.cmd,
  );

/** A snapshot whose check answers `integrity`, in a shell that restores it. */
function snapshotShell(
  integrity: string,
  restore: () => unknown = () => ({ filename: "before-restore-1.db" }),
) {
  return installFakeShell({
    database_snapshot_url: ({ filename }) => `sqlite:/data/database-snapshots/${String(filename)}`,
    "plugin:sql|load": ({ db }) => db,
    // The core tables are there; the snapshot is older than the document's
    // pieces, and holds a workspace whole.
    "plugin:sql|select": ({ query }) => {
      const text = String(query);
      if (text.startsWith("PRAGMA integrity_check")) return [{ integrity_check: integrity }];
      if (text.startsWith("SELECT payload")) return [{ payload: JSON.stringify(other) }];
      return [{ count: text.includes("'parts'") ? 0 : 1 }];
    },
    "plugin:sql|execute": () => [0, 0],
    "plugin:sql|close": () => true,
    restore_database_snapshot: restore,
  });
}

let db: RealSqlBridge | null = null;

/**
 * A shell whose SQL bridge is the program's own on a real file, and whose
 * `write_auto_backup` backs up what is stored (or the payload it is given), as
 * the back-end does. `events` tells, in order, each backup's novel ("backup
 * 当前作品") and each document stored ("store 当前作品").
 */
function storingShell(others: Record<string, (args: Record<string, unknown>) => unknown> = {}) {
  const bridge = new RealSqlBridge();
  db = bridge;
  const events: string[] = [];
  // A store that names pieces of another page load's database shows as "?".
  const title = (text: string | undefined) => {
    try {
      return (JSON.parse(text ?? "null") as Workspace | null)?.novels[0]?.title;
    } catch {
      return "?";
    }
  };
  const recorder = installBridgeShell(bridge, {
    write_auto_backup: async (args) => {
      const text =
        args.stored === databaseUrl ? (await readStoredText(bridge))?.text : String(args.payload);
      events.push(`backup ${title(text)}`);
      return {};
    },
    write_diagnostic_log: () => null,
    ...others,
  });
  recorder.before = (call) => {
    if (call.cmd === "store_document") events.push(`store ${title(call.document)}`);
  };
  return { calls: recorder.shell, events };
}

beforeEach(() => setWorkspaceLoadStatus({ state: "loaded", message: null }));
afterEach(async () => {
  // A restore that succeeded holds saves off until the page reloads.
  resumeSaves();
  if (db) {
    await autoBackupsSettled();
    await flushMirrorSync();
    // The next test's shell opens the database afresh.
    await closeAllDatabases();
    await db.stop();
    db = null;
  }
  removeFakeShell();
});

describe("restoreSnapshotWithChecks", () => {
  it("checks the snapshot, holds the running document, checkpoints, closes, restores and reloads", async () => {
    const calls = snapshotShell("ok");
    const root = runningDocument();
    const reload = vi.fn();
    const { page, statuses } = recoveryScreen();
    await restoreSnapshotWithChecks("inkmeadow-1.db", page, root, reload);
    expect(page.confirm).toHaveBeenCalledWith(
      "恢复 SQLite 快照会替换当前数据库，并自动创建可见的恢复前保护副本。确定继续吗？",
    );
    expect(names(calls)).toEqual([
      "database_snapshot_url",
      "load sqlite:/data/database-snapshots/inkmeadow-1.db",
      "select sqlite:/data/database-snapshots/inkmeadow-1.db PRAGMA integrity_check",
      ...Array(4).fill(
        "select sqlite:/data/database-snapshots/inkmeadow-1.db SELECT count(*) as count FROM sqlite_master WHERE type='table' AND name=?",
      ),
      "select sqlite:/data/database-snapshots/inkmeadow-1.db SELECT count(*) AS count FROM pragma_table_info('workspace_state') WHERE name = 'parts'",
      "select sqlite:/data/database-snapshots/inkmeadow-1.db SELECT count(*) AS count FROM pragma_table_info('workspace_state') WHERE name IN ('parts', 'generation')",
      "select sqlite:/data/database-snapshots/inkmeadow-1.db SELECT payload FROM workspace_state WHERE id = 1",
      "close sqlite:/data/database-snapshots/inkmeadow-1.db",
      "load sqlite:inkmeadow.db",
      "execute sqlite:inkmeadow.db PRAGMA wal_checkpoint(TRUNCATE)",
      "close",
      "restore_database_snapshot",
    ]);
    expect(root.hold).toHaveBeenCalled();
    expect(root.release).not.toHaveBeenCalled();
    expect(reload).toHaveBeenCalledOnce();
    expect(statuses).toEqual(["正在校验 SQLite 快照……"]);
  });

  it("restores nothing from a snapshot that fails its check, and says why", async () => {
    const calls = snapshotShell("*** in database main ***\nPage 7 is never used");
    const root = runningDocument();
    const reload = vi.fn();
    const { page, statuses } = recoveryScreen();
    await restoreSnapshotWithChecks("inkmeadow-1.db", page, root, reload);
    expect(statuses.at(-1)).toBe("SQLite 恢复失败：快照完整性检查失败：数据库文件已损坏");
    expect(names(calls)).not.toContain("restore_database_snapshot");
    expect(names(calls).at(-1)).toBe("close sqlite:/data/database-snapshots/inkmeadow-1.db");
    expect(root.hold).not.toHaveBeenCalled();
    expect(reload).not.toHaveBeenCalled();
  });

  it("lets the running document save again when the back-end refuses the restore", async () => {
    snapshotShell("ok", () => {
      throw "保护当前数据库失败：Permission denied";
    });
    const root = runningDocument();
    const reload = vi.fn();
    const { page, statuses } = recoveryScreen();
    await restoreSnapshotWithChecks("inkmeadow-1.db", page, root, reload);
    expect(statuses.at(-1)).toBe("SQLite 恢复失败：保护当前数据库失败：没有访问权限");
    expect(root.release).toHaveBeenCalled();
    expect(reload).not.toHaveBeenCalled();
  });

  // The back-end holds the database's connections off until the swap is over,
  // then lets them in: a store asked for meanwhile would write the library
  // the snapshot replaced into the restored database, and the page would
  // reload showing it, as if the restore had not happened.
  it("stores nothing while the database is being replaced, and says so to an operation of another screen", async () => {
    const { events } = storingShell({
      database_snapshot_url: () => snapshotUrl,
      restore_database_snapshot: async () => {
        events.push("restore");
        // The author pushes to the sync folder from the studio meanwhile.
        await pushSyncSnapshot(studio.page);
        return { filename: "before-restore-1.db", size: 4096, modifiedAt: 1 };
      },
      write_sync_snapshot: () => "/home/作者/云盘/inkmeadow-sync-latest.json",
    });
    // A snapshot of the stored library, as the snapshot folder keeps one.
    const { page } = recoveryScreen();
    expect(await createAutoBackupNow(page)).toBe(true);
    const handle = await openDatabase(databaseUrl);
    await handle.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const snapshotFile = join(db!.folder, "inkmeadow-1.db");
    copyFileSync(join(db!.folder, "inkmeadow.db"), snapshotFile);
    const snapshotUrl = `sqlite:${snapshotFile}`;
    const studio = recoveryScreen();
    const reload = vi.fn();
    const root = runningDocument();

    await restoreSnapshotWithChecks("inkmeadow-1.db", page, root, reload);
    expect(reload).toHaveBeenCalledOnce();
    expect(events.slice(events.indexOf("restore"))).toEqual(["restore"]);
    expect(studio.statuses).toEqual([
      "同步失败：数据库正在从快照恢复，此时不写入数据库；页面重新载入后请再试。",
    ]);
  });

  // SQLite's own check passes a snapshot whose texts are damaged; the page,
  // reloaded onto it, could not read the library and would show none.
  it.each([
    [
      "a piece that lost its first byte",
      "UPDATE workspace_pieces SET text = substr(text, 2) WHERE id = (SELECT min(value) FROM workspace_state, json_each(workspace_state.parts) WHERE type = 'integer')",
      "工作区数据无法读取：不是有效的 JSON 格式",
    ],
    [
      "a document of an earlier version that is not a workspace",
      "ALTER TABLE workspace_state DROP COLUMN generation; UPDATE workspace_state SET parts = NULL, payload = '[]'",
      "工作区数据无法读取：不是有效的工作区备份（缺少作品列表）",
    ],
    [
      "a document of an earlier version whose text is not UTF-8",
      "ALTER TABLE workspace_state DROP COLUMN generation; UPDATE workspace_state SET parts = NULL, payload = CAST(CAST(payload AS BLOB) || x'ff' AS TEXT)",
      "工作区数据无法读取：存储的工作区数据不完整：the document is not UTF-8 text",
    ],
  ])("restores nothing from a snapshot holding %s", async (_what, damage, reason) => {
    storingShell({
      database_snapshot_url: () => snapshotUrl,
      restore_database_snapshot: () => ({ filename: "before-restore-1.db" }),
    });
    const { page, statuses } = recoveryScreen();
    expect(await createAutoBackupNow(page)).toBe(true);
    await (await openDatabase(databaseUrl)).execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const snapshotFile = join(db!.folder, "inkmeadow-1.db");
    copyFileSync(join(db!.folder, "inkmeadow.db"), snapshotFile);
    const snapshotUrl = `sqlite:${snapshotFile}`;
    const snapshot = await openDatabase(snapshotUrl);
    await snapshot.execute(damage);
    expect(await snapshot.select("PRAGMA integrity_check")).toEqual([{ integrity_check: "ok" }]);
    await closeDatabase(snapshotUrl);
    const root = runningDocument();
    const reload = vi.fn();

    await restoreSnapshotWithChecks("inkmeadow-1.db", page, root, reload);
    expect(statuses.at(-1)).toBe(`SQLite 恢复失败：快照完整性检查失败：${reason}`);
    expect(root.hold).not.toHaveBeenCalled();
    expect(reload).not.toHaveBeenCalled();
  });

  // A snapshot must stay byte for byte what it was; opened for reading and
  // writing, it had a log and an index beside it while it was checked, and
  // one deleted after it was named (by the retention of an update's
  // protection copy) was created anew as an empty database, then listed.
  it("checks a snapshot without writing to it or beside it, and never makes one that is gone", async () => {
    const bridge = new RealSqlBridge();
    db = bridge;
    const folder = join(bridge.configFolder, "database-snapshots");
    const name = "inkmeadow-1700000000000.db";
    let goneOnceNamed = false;
    const recorder = installBridgeShell(bridge, {
      database_snapshot_url: async (args) => {
        const url = await bridge.callApp<string>("database_snapshot_url", args);
        if (goneOnceNamed) rmSync(join(folder, name));
        return url;
      },
      restore_database_snapshot: () => ({ filename: "before-restore-1.db" }),
      list_database_snapshots: () => bridge.callApp("list_database_snapshots"),
      write_diagnostic_log: () => null,
    });
    await (await openDatabase(databaseUrl)).execute("PRAGMA wal_checkpoint(TRUNCATE)");
    mkdirSync(folder, { recursive: true });
    copyFileSync(join(bridge.folder, "inkmeadow.db"), join(folder, name));
    const bytes = readFileSync(join(folder, name));
    const beside = new Set<string>();
    recorder.before = () => {
      for (const file of readdirSync(folder)) beside.add(file);
    };
    const reload = vi.fn();
    const { page, statuses } = recoveryScreen();

    await restoreSnapshotWithChecks(name, page, runningDocument(), reload);
    expect(reload).toHaveBeenCalledOnce();
    expect([...beside]).toEqual([name]);
    expect(readFileSync(join(folder, name)).equals(bytes)).toBe(true);

    resumeSaves();
    goneOnceNamed = true;
    await restoreSnapshotWithChecks(name, page, runningDocument(), reload);
    expect(statuses.at(-1)).toBe("SQLite 恢复失败：无法打开数据库文件");
    expect(readdirSync(folder)).toEqual([]);
    expect(await bridge.callApp("list_database_snapshots")).toEqual([]);
  });

  // The settings page keeps its buttons busy only while it is shown: the
  // author can leave it during a restore, come back and start another, or
  // start one on another screen.
  it("refuses any other restore while a snapshot replaces the database", async () => {
    const swaps: Array<() => void> = [];
    const swapped = () => swaps.splice(0).forEach((swap) => swap());
    const calls = snapshotShell(
      "ok",
      () =>
        new Promise((resolve) => swaps.push(() => resolve({ filename: "before-restore-1.db" }))),
    );
    const count = (command: string) => names(calls).filter((name) => name === command).length;
    const reload = vi.fn();
    const settings = recoveryScreen();
    const first = restoreSnapshotWithChecks(
      "inkmeadow-1.db",
      settings.page,
      runningDocument(),
      reload,
    );
    await vi.waitFor(() => expect(count("restore_database_snapshot")).toBe(1));
    const again = recoveryScreen();
    const studio = recoveryScreen();
    const others = [
      restoreSnapshotWithChecks("inkmeadow-2.db", again.page, runningDocument(), reload),
      restoreAutoBackup("auto-1.json", again.page),
      pullSyncSnapshot(studio.page),
    ];
    await new Promise((resolve) => setTimeout(resolve, 50));
    swapped();
    await Promise.all([first, ...others]);
    const refused = "另一项恢复正在进行，请等它结束后再试。";
    expect(again.statuses).toEqual([refused, refused]);
    expect(studio.statuses).toEqual([refused]);
    expect(again.page.confirm).not.toHaveBeenCalled();
    expect(count("database_snapshot_url")).toBe(1);
    expect(count("restore_database_snapshot")).toBe(1);
    expect(reload).toHaveBeenCalledOnce();

    // Once it has ended, the next restore runs.
    const next = restoreSnapshotWithChecks("inkmeadow-2.db", again.page, runningDocument(), reload);
    await vi.waitFor(() => expect(count("restore_database_snapshot")).toBe(2));
    swapped();
    await next;
    expect(reload).toHaveBeenCalledTimes(2);
  });

  it("does nothing when the author declines", async () => {
    const calls = snapshotShell("ok");
    const { page, statuses } = recoveryScreen(false);
    await restoreSnapshotWithChecks("inkmeadow-1.db", page, runningDocument(), vi.fn());
    expect(calls).toEqual([]);
    expect(statuses).toEqual([]);
  });
});

describe("refreshSettingsLists", () => {
  // Whatever keeps one of the three from being read, the others are shown:
  // a log that cannot be read must not hide the backups to restore from.
  const brokenLogs: Array<[string, (logs: string) => void]> = [
    [
      "the log replaced by a link",
      (logs) => symlinkSync("/etc/hostname", join(logs, "inkmeadow.log")),
    ],
    ["a folder in the log's place", (logs) => mkdirSync(join(logs, "inkmeadow.log"))],
  ];
  it.each(brokenLogs)("lists the backups and snapshots with %s", async (_, breakLog) => {
    const bridge = new RealSqlBridge();
    db = bridge;
    const backup = await bridge.callApp<{ filename: string }>("write_auto_backup", {
      payload: JSON.stringify(current),
      maxBackups: 10,
    });
    const logs = join(bridge.configFolder, "logs");
    mkdirSync(logs, { recursive: true });
    breakLog(logs);
    installBridgeShell(
      bridge,
      bridge.appCommands(["list_auto_backups", "list_database_snapshots", "read_diagnostic_log"]),
    );
    await expect(bridge.callApp("read_diagnostic_log")).rejects.toContain("inkmeadow.log");
    const lists = await refreshSettingsLists();
    expect(lists?.autoBackups?.map((entry) => entry.filename)).toEqual([backup.filename]);
    expect(lists?.snapshots).toEqual([]);
    expect(lists?.log).toBeNull();
  });
});

describe("backups on demand", () => {
  it("checkpoints before the snapshot and reports failures of either command", async () => {
    const calls = installFakeShell({
      "plugin:sql|load": ({ db }) => db,
      "plugin:sql|execute": () => [0, 0],
      write_database_snapshot: () => ({ filename: "inkmeadow-1.db", size: 4096, modifiedAt: 1 }),
    });
    const { page, statuses } = recoveryScreen();
    expect(await createDatabaseSnapshot(page)).toBe(true);
    expect(names(calls)).toEqual([
      "load sqlite:inkmeadow.db",
      "execute sqlite:inkmeadow.db PRAGMA wal_checkpoint(TRUNCATE)",
      "write_database_snapshot",
    ]);
    expect(calls[2].args).toEqual({ maxBackups: 7 });

    storingShell({
      write_auto_backup: () => {
        throw "写入临时备份失败：File too large";
      },
    });
    expect(await createAutoBackupNow(page)).toBe(false);
    expect(statuses).toEqual([
      "SQLite 一致性快照已创建。",
      "自动备份失败：写入临时备份失败：文件过大",
    ]);
  });

  it("stores the workspace, then has the back-end back up what is stored", async () => {
    const { calls, events } = storingShell();
    const { page, statuses } = recoveryScreen();
    expect(await createAutoBackupNow(page)).toBe(true);
    const asked = calls.filter((call) => call.cmd === "write_auto_backup").at(-1)!;
    expect(asked.args).toEqual({ stored: databaseUrl, maxBackups: 7 });
    expect(events.filter((event) => !event.endsWith("?"))[0]).toBe("store 当前作品");
    expect(events).toContain("backup 当前作品");
    expect(statuses).toEqual(["已创建自动备份快照。"]);
  });

  it("sends the text itself while the stored library may not be replaced", async () => {
    setWorkspaceLoadStatus({ state: "failed", message: "database is locked" });
    const { calls, events } = storingShell();
    const { page } = recoveryScreen();
    expect(await createAutoBackupNow(page)).toBe(true);
    expect(names(calls)).toEqual(["write_auto_backup"]);
    expect(JSON.parse(String(calls[0].args.payload))).toEqual(current);
    expect(events).toEqual(["backup 当前作品"]);
  });
});

describe("workspace restores", () => {
  /** Whether a backup of the current workspace was written before the restored one was stored. */
  const protectedFirst = (events: string[]) => {
    const restoredStored = events.indexOf("store 备份里的作品");
    const protection = events.indexOf("backup 当前作品");
    return protection >= 0 && restoredStored > protection;
  };

  it("keeps the current workspace, writes the restored one at once, then shows it", async () => {
    const { calls, events } = storingShell({
      read_auto_backup: (args) => db!.callApp("read_auto_backup", args),
    });
    // A backup of a long chapter, read a slice at a time.
    const backups = join(db!.configFolder, "backups");
    mkdirSync(backups, { recursive: true });
    writeFileSync(join(backups, "auto-1700000000000.json"), JSON.stringify(longOther));
    const { page, statuses, replaced } = recoveryScreen();
    await restoreAutoBackup("auto-1700000000000.json", page);
    const reads = calls.filter((call) => call.cmd === "read_auto_backup");
    expect(reads.length).toBeGreaterThan(2);
    expect(reads[1].args).toEqual({
      filename: "auto-1700000000000.json",
      from: expect.any(Number),
      file: expect.any(String),
    });
    expect(protectedFirst(events)).toBe(true);
    expect(events.at(-1)).toBe("store 备份里的作品");
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
    expect(replaced[0].novels[0].chapters[0].content).toBe(longContent);
    expect(statuses).toEqual(["备份已校验、保护并立即写入 SQLite。"]);
  });

  it("restores a workspace package after asking, keeping the current workspace first", async () => {
    const { events } = storingShell();
    const { page, statuses, replaced } = recoveryScreen();
    const zip = await buildWorkspaceZipBlob(other);
    await restoreWorkspacePackage(zip, page);
    expect(page.confirm).toHaveBeenCalledWith(
      "恢复工作区总包会替换当前全部作品；系统会先创建当前工作区 JSON 保护备份。确定继续吗？",
    );
    expect(protectedFirst(events)).toBe(true);
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
    expect(statuses).toEqual(["工作区总包已校验、保护并持久化恢复。"]);

    await restoreWorkspacePackage(new Blob(["not a zip"]), page);
    expect(statuses[1]).toMatch(/^总包恢复失败：/);
    expect(replaced).toHaveLength(1);
  });

  it("names a text that is not a workspace, and replaces nothing", async () => {
    const whole = (text: string) => () => ({ text, next: null, file: "1:2" });
    installFakeShell({
      read_auto_backup: whole('{"chapters":[]}'),
      read_sync_snapshot: whole("not json"),
      write_auto_backup: () => ({}),
    });
    const { page, statuses, replaced } = recoveryScreen();
    await restoreAutoBackup("auto-1.json", page);
    await pullSyncSnapshot(page);
    expect(statuses[0]).toBe("恢复失败：不是有效的工作区备份（缺少作品列表）");
    expect(statuses[1]).toBe("读取同步快照失败：不是有效的 JSON 格式");
    expect(replaced).toEqual([]);
  });

  it("says in plain words why a damaged backup file was not restored, and logs the parser's", async () => {
    const bridge = new RealSqlBridge();
    db = bridge;
    const backups = join(bridge.configFolder, "backups");
    mkdirSync(backups, { recursive: true });
    // A backup cut off in the middle of its text.
    writeFileSync(join(backups, "auto-1700000000000.json"), '{"novels": [\n');
    installBridgeShell(
      bridge,
      bridge.appCommands(["read_auto_backup", "write_diagnostic_log", "read_diagnostic_log"]),
    );
    const { page, statuses, replaced } = recoveryScreen();
    await restoreAutoBackup("auto-1700000000000.json", page);
    expect(statuses).toEqual(["恢复失败：备份 JSON 格式错误：内容不完整，文件可能已损坏"]);
    expect(replaced).toEqual([]);
    await vi.waitFor(async () =>
      expect(await bridge.callApp<string>("read_diagnostic_log")).toContain(
        "[ERROR] Shown to the author in plain words: 备份 JSON 格式错误：[json.exception.parse_error.101] parse error at line 2, column 1",
      ),
    );
  });

  it("pulls the sync folder's latest push after keeping a protection backup", async () => {
    const order: string[] = [];
    const { calls } = storingShell({
      read_sync_snapshot: () => {
        order.push("read");
        return { text: JSON.stringify(other), next: null, file: "1:2" };
      },
      write_auto_backup: () => {
        order.push("protect");
        return {};
      },
    });
    const { page, statuses, replaced } = recoveryScreen();
    page.replace = (next) => {
      order.push("replace");
      replaced.push(next);
    };
    await pullSyncSnapshot(page);
    expect(page.confirm).toHaveBeenCalledWith("从同步文件夹恢复会替换当前工作区，继续吗？");
    expect(calls[0].args).toEqual({ directory: "/home/作者/云盘", from: 0 });
    // The protection comes between (with any automatic backup the save starts).
    expect(order[0]).toBe("read");
    expect(order.at(-1)).toBe("replace");
    expect(order).toContain("protect");
    expect(statuses).toEqual(["同步快照已校验并恢复。"]);
  });

  it("keeps in its protection backup a change the author made while the pushed snapshot was read", async () => {
    const edited = workspace([novel("n1", { title: "读取时改过的作品", chapters: [] })], {
      preferences: current.preferences,
    });
    const { page, replaced } = recoveryScreen();
    const { events } = storingShell({
      read_sync_snapshot: () => {
        // The author goes on writing while the file is read.
        page.current = () => edited;
        return { text: JSON.stringify(other), next: null, file: "1:2" };
      },
    });
    await pullSyncSnapshot(page);
    expect(events.filter((event) => event.startsWith("backup"))).toEqual([
      "backup 读取时改过的作品",
    ]);
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
  });

  it("pushes what is stored and pulls it back a slice at a time", async () => {
    const { calls } = storingShell({
      write_sync_snapshot: (args) => db!.callApp("write_sync_snapshot", args),
      read_sync_snapshot: (args) => db!.callApp("read_sync_snapshot", args),
    });
    const preferences = { ...current.preferences, syncDirectory: join(db!.configFolder, "云盘") };
    const pushed = { ...longOther, preferences };
    const { page, statuses, replaced } = recoveryScreen();
    page.current = () => pushed;
    await pushSyncSnapshot(page);
    expect(calls.find((call) => call.cmd === "write_sync_snapshot")!.args).toEqual({
      directory: preferences.syncDirectory,
      stored: databaseUrl,
    });
    const withFolder = { ...current, preferences };
    page.current = () => withFolder;
    await pullSyncSnapshot(page);
    expect(statuses).toEqual([
      `同步快照已原子写入：${preferences.syncDirectory}/inkmeadow-sync-latest.json`,
      "同步快照已校验并恢复。",
    ]);
    expect(calls.filter((call) => call.cmd === "read_sync_snapshot").length).toBeGreaterThan(2);
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
    expect(replaced[0].novels[0].chapters[0].content).toBe(longContent);
  });

  it("keeps this machine's sync folder when it pulls a push made on another machine", async () => {
    storingShell({
      write_sync_snapshot: (args) => db!.callApp("write_sync_snapshot", args),
      read_sync_snapshot: (args) => db!.callApp("read_sync_snapshot", args),
    });
    const folder = join(db!.configFolder, "云盘");
    const elsewhere = {
      ...other,
      preferences: { ...other.preferences, syncDirectory: "D:\\坚果云\\墨甸" },
    };
    await db!.callApp("write_sync_snapshot", {
      directory: folder,
      payload: JSON.stringify(elsewhere),
    });
    const here = { ...current, preferences: { ...current.preferences, syncDirectory: folder } };
    const { page, statuses, replaced } = recoveryScreen();
    page.current = () => here;
    await pullSyncSnapshot(page);
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
    expect(replaced[0].preferences.syncDirectory).toBe(folder);
    // The next push goes where the author pulled from.
    page.current = () => replaced[0];
    await pushSyncSnapshot(page);
    expect(statuses).toEqual([
      "同步快照已校验并恢复。",
      `同步快照已原子写入：${folder}/inkmeadow-sync-latest.json`,
    ]);
  });

  // A few bytes that declare 23,000 x 23,000 pixels: gigabytes once decoded.
  const hugePicture = () =>
    `data:image/png;base64,${Buffer.from(pngDeclaring(23_000, 23_000)).toString("base64")}`;
  it.each([
    [
      "nested too deep for any save to write again",
      () =>
        JSON.stringify(other).replace(
          /}$/,
          `,"notes":${"[".repeat(100_000)}${"]".repeat(100_000)}}`,
        ),
      "数据嵌套层级过深",
    ],
    [
      "holding a picture too large to show",
      () =>
        JSON.stringify({
          ...other,
          novels: [
            {
              ...other.novels[0],
              chapters: [chapter("c1", 1, { content: `<p><img src="${hugePicture()}"></p>` })],
            },
          ],
        }),
      "备份中有超过 1 亿像素的图片，无法恢复。",
    ],
  ])("refuses a pushed snapshot %s, and keeps the workspace", async (_what, text, reason) => {
    storingShell({ read_sync_snapshot: (args) => db!.callApp("read_sync_snapshot", args) });
    const folder = join(db!.configFolder, "云盘");
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, "inkmeadow-sync-latest.json"), text());
    const { page, statuses, replaced } = recoveryScreen();
    page.current = () => ({
      ...current,
      preferences: { ...current.preferences, syncDirectory: folder },
    });
    await pullSyncSnapshot(page);
    expect(statuses).toEqual([`读取同步快照失败：${reason}`]);
    expect(replaced).toEqual([]);
  });

  it("pulls nothing while saving is refused, where the pulled library would never be stored", async () => {
    const { calls } = storingShell({
      read_sync_snapshot: () => ({ text: JSON.stringify(other), next: null, file: "1:2" }),
    });
    const { page, statuses, replaced } = recoveryScreen();
    for (const [refuse, reason] of [
      [
        () => setWorkspaceLoadStatus({ state: "failed", message: "database is locked" }),
        "数据库中的工作区尚未成功读取，为保护已保存的数据，暂不保存。",
      ],
      [
        () => holdSavesForReplacement(),
        "数据库正在从快照恢复，此时不写入数据库；页面重新载入后请再试。",
      ],
    ] as const) {
      await refuse();
      await pullSyncSnapshot(page);
      expect(statuses.at(-1)).toBe(`恢复失败：${reason}`);
    }
    resumeSaves();
    expect(replaced).toEqual([]);
    expect(calls.filter((call) => call.cmd === "write_auto_backup")).toEqual([]);
  });

  it("sends the workspace's text to the preferred folder while saving is refused, and reports the back-end's text", async () => {
    setWorkspaceLoadStatus({ state: "failed", message: "database is locked" });
    const calls = installFakeShell({
      write_sync_snapshot: ({ directory }) => {
        if (directory === "") throw "同步目录不能为空";
        return `${String(directory)}/inkmeadow-sync-latest.json`;
      },
    });
    const { page, statuses } = recoveryScreen();
    await pushSyncSnapshot(page);
    expect(JSON.parse(String(calls[0].args.payload))).toEqual(current);
    page.current = () => ({
      ...current,
      preferences: { ...current.preferences, syncDirectory: undefined },
    });
    await pushSyncSnapshot(page);
    expect(statuses).toEqual([
      "同步快照已原子写入：/home/作者/云盘/inkmeadow-sync-latest.json",
      "同步失败：同步目录不能为空",
    ]);
    removeFakeShell();
    await pushSyncSnapshot(page);
    expect(statuses.at(-1)).toBe("同步文件夹功能仅在桌面应用中可用。");
  });
});
