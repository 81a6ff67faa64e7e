import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { novel, workspace } from "../workspace/testing/fixtures";
import type { Workspace } from "../workspace/types";
import { installFakeShell, removeFakeShell, type ShellCall } from "./testing/fakeShell";
import { RecordingDatabase } from "./testing/recordingDatabase";

const bridge = vi.hoisted(() => ({
  db: null as unknown,
  opened: [] as string[],
  closed: [] as string[],
}));

vi.mock("./connection", () => ({
  openDatabase: async (url: string) => {
    bridge.opened.push(url);
    return bridge.db;
  },
  closeDatabase: async (url: string) => {
    bridge.closed.push(url);
  },
}));

type Persistence = typeof import("./workspacePersistence");
type LoadStatus = typeof import("./loadStatus");

let persistence: Persistence;
let loadStatus: LoadStatus;
let db: RecordingDatabase;
let shell: ShellCall[];
let backupFails = false;

const titled = (title: string, changes: Partial<Workspace> = {}) =>
  workspace([novel("n1", { title })], changes);
const mirrorRuns = () => db.queries().filter((query) => query === "BEGIN IMMEDIATE").length;
const mirroredTitles = () =>
  db.calls
    .filter((call) => call.query.startsWith("INSERT INTO novels "))
    .map((call) => call.values[1]);
const commands = (name: string) =>
  shell.filter((call) => call.cmd === name).map((call) => call.args);

beforeEach(async () => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2026-03-01T10:00:00.000Z"));
  vi.resetModules();
  persistence = await import("./workspacePersistence");
  loadStatus = await import("./loadStatus");
  db = new RecordingDatabase();
  bridge.db = db;
  bridge.opened = [];
  bridge.closed = [];
  backupFails = false;
  shell = installFakeShell({
    write_auto_backup: () => {
      if (backupFails) throw "写入临时备份失败：磁盘已满";
      return { filename: "auto-1.json", size: 1, modifiedAt: 1 };
    },
    write_diagnostic_log: () => null,
  });
});

afterEach(() => {
  vi.useRealTimers();
  removeFakeShell();
  localStorage.clear();
});

describe("loadWorkspace", () => {
  it("stores the initial document in a new database and returns it", async () => {
    const initial = titled("初始");
    await expect(persistence.loadWorkspace(initial)).resolves.toBe(initial);
    expect(db.workspaceRow?.payload).toBe(JSON.stringify(initial));
    expect(db.workspaceRow?.updated_at).toBe("2026-03-01T10:00:00.000Z");
    expect(bridge.opened).toEqual(["sqlite:inkmeadow.db"]);
  });

  it("reads the document that a concurrent first load stored before it", async () => {
    const other = JSON.stringify(titled("另一个"));
    db.before = (query) => {
      if (query.startsWith("INSERT INTO workspace_state (") && !db.workspaceRow) {
        db.workspaceRow = { payload: other, updated_at: "" };
      }
    };
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels[0].title).toBe("另一个");
    expect(db.workspaceRow?.payload).toBe(other);
    expect(loadStatus.getWorkspaceLoadStatus().state).toBe("loaded");
  });

  it("returns the stored document normalised", async () => {
    db.workspaceRow = {
      payload: JSON.stringify({ novels: [novel("n1", { title: "存档" })] }),
      updated_at: "",
    };
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels[0].title).toBe("存档");
    expect(loaded.aiProviders.length).toBeGreaterThan(0);
    expect(loaded.activeNovelId).toBe("n1");
  });

  it.each([
    ["not JSON", "{broken"],
    ["no novels list", '{"novels":3}'],
    ["empty", ""],
  ])("keeps a stored row that is %s aside and refuses to save over it", async (_case, payload) => {
    db.workspaceRow = { payload, updated_at: "" };
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toMatch(
      /^数据库中的工作区数据无法读取，原始数据已另存/,
    );
    expect(db.rejectedRows.map((row) => row.payload)).toEqual([payload]);
    expect(loadStatus.getWorkspaceLoadStatus().state).toBe("failed");

    await expect(persistence.saveWorkspace(titled("初始"))).rejects.toBe(
      persistence.notLoadedWorkspaceMessage,
    );
    await vi.advanceTimersByTimeAsync(10_000);
    expect(db.workspaceRow?.payload).toBe(payload);
    expect(mirrorRuns()).toBe(0);
    expect(commands("write_auto_backup")).toEqual([]);

    // A second start finds the same row and does not copy it again.
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toBeTypeOf("string");
    expect(db.rejectedRows).toHaveLength(1);

    // The author decides to replace it.
    persistence.allowReplacingStoredWorkspace();
    await persistence.saveWorkspace(titled("新的"));
    expect(JSON.parse(db.workspaceRow!.payload).novels[0].title).toBe("新的");
  });

  it("tells listeners when loading fails, and a later successful load lets saves through", async () => {
    const seen: string[] = [];
    loadStatus.subscribeWorkspaceLoadStatus((status) => seen.push(status.state));
    db.before = (query) => {
      if (query.startsWith("SELECT payload")) throw "database sqlite:inkmeadow.db not loaded";
    };
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toBe(
      "database sqlite:inkmeadow.db not loaded",
    );
    expect(loadStatus.getWorkspaceLoadStatus()).toEqual({
      state: "failed",
      message: "database sqlite:inkmeadow.db not loaded",
    });
    await expect(persistence.saveWorkspace(titled("初始"))).rejects.toBe(
      persistence.notLoadedWorkspaceMessage,
    );
    expect(db.workspaceRow).toBeNull();

    db.before = () => undefined;
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(titled("第二次"));
    expect(seen).toEqual(["failed", "loaded"]);
    expect(JSON.parse(db.workspaceRow!.payload).novels[0].title).toBe("第二次");
  });

  it("in a browser returns the initial document and touches no database", async () => {
    removeFakeShell();
    const initial = titled("浏览器");
    await expect(persistence.loadWorkspace(initial)).resolves.toBe(initial);
    expect(bridge.opened).toEqual([]);
  });
});

describe("saveWorkspace", () => {
  beforeEach(async () => {
    await persistence.loadWorkspace(titled("初始"));
    db.calls.length = 0;
  });

  it("upserts row 1 with the compact document and the time of the save", async () => {
    const document = titled("一");
    await persistence.saveWorkspace(document);
    expect(db.calls[0]).toEqual({
      kind: "execute",
      query:
        "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, $1, $2)\n     ON CONFLICT(id) DO UPDATE SET payload = excluded.payload, updated_at = excluded.updated_at",
      values: [JSON.stringify(document), "2026-03-01T10:00:00.000Z"],
    });
    await persistence.saveWorkspace(titled("二"));
    expect(JSON.parse(db.workspaceRow!.payload).novels[0].title).toBe("二");
  });

  it("mirrors once, 3,500 ms after the last of saves less than 3,500 ms apart, the last document", async () => {
    await persistence.saveWorkspace(titled("零秒"));
    await vi.advanceTimersByTimeAsync(1000);
    await persistence.saveWorkspace(titled("一秒"));
    await vi.advanceTimersByTimeAsync(1000);
    await persistence.saveWorkspace(titled("二秒"));
    await vi.advanceTimersByTimeAsync(3499);
    expect(mirrorRuns()).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(mirrorRuns()).toBe(1);
    expect(mirroredTitles()).toEqual(["二秒"]);
    await vi.advanceTimersByTimeAsync(20_000);
    expect(mirrorRuns()).toBe(1);
    expect(db.queries().filter((query) => query === "COMMIT")).toHaveLength(1);
  });

  it("runs a mirror that falls due during another after it, never both at once", async () => {
    let active = 0;
    let most = 0;
    db.before = async (query) => {
      if (query === "BEGIN IMMEDIATE") most = Math.max(most, ++active);
      if (query === "COMMIT") active -= 1;
      if (query.startsWith("INSERT INTO novels "))
        await new Promise((resolve) => setTimeout(resolve, 5000));
    };
    await persistence.saveWorkspace(titled("甲"));
    await vi.advanceTimersByTimeAsync(3600);
    expect(mirrorRuns()).toBe(1);
    // The next save waits for the running mirror, then its own run comes due.
    const saved = persistence.saveWorkspace(titled("乙"));
    await vi.advanceTimersByTimeAsync(5000);
    await saved;
    await vi.advanceTimersByTimeAsync(3500 + 5000);
    expect(mirroredTitles()).toEqual(["甲", "乙"]);
    expect(most).toBe(1);
    // The second upsert waited until the first run had committed.
    const queries = db.queries();
    const upserts = queries.flatMap((query, index) =>
      query.startsWith("INSERT INTO workspace_state") ? [index] : [],
    );
    expect(upserts[1]).toBeGreaterThan(queries.indexOf("COMMIT"));
  });

  it("lands the newest of overlapping saves last and merges the ones that waited", async () => {
    const written: string[] = [];
    db.before = async (query, values) => {
      if (!query.startsWith("INSERT INTO workspace_state")) return;
      const title = JSON.parse(String(values[0])).novels[0].title as string;
      // The first write is slow, so the later saves all ask while it runs.
      if (title === "一") await new Promise((resolve) => setTimeout(resolve, 300));
      written.push(title);
    };
    const saves = ["一", "二", "三", "四"].map((title) => persistence.saveWorkspace(titled(title)));
    await vi.advanceTimersByTimeAsync(300);
    await Promise.all(saves);
    expect(written).toEqual(["一", "四"]);
    expect(JSON.parse(db.workspaceRow!.payload).novels[0].title).toBe("四");
  });

  it("rejects every save merged into a failed write, and mirrors nothing then", async () => {
    db.before = async (query) => {
      if (query.startsWith("INSERT INTO workspace_state")) {
        await new Promise((resolve) => setTimeout(resolve, 10));
        throw "error returned from database: (code: 5) database is locked";
      }
    };
    const first = persistence.saveWorkspace(titled("一"));
    const second = persistence.saveWorkspace(titled("二"));
    const third = persistence.saveWorkspace(titled("三"));
    const settled = Promise.allSettled([first, second, third]);
    await vi.advanceTimersByTimeAsync(100);
    expect((await settled).map((result) => result.status)).toEqual([
      "rejected",
      "rejected",
      "rejected",
    ]);
    await expect(third).rejects.toBe("error returned from database: (code: 5) database is locked");
    await vi.advanceTimersByTimeAsync(10_000);
    expect(mirrorRuns()).toBe(0);
    expect(commands("write_auto_backup")).toEqual([]);
  });

  it("in a browser writes only the storage entry", async () => {
    removeFakeShell();
    const document = titled("浏览器");
    await persistence.saveWorkspace(document);
    expect(localStorage.getItem("inkmeadow-workspace-v1")).toBe(JSON.stringify(document));
    await vi.advanceTimersByTimeAsync(10_000);
    expect(db.calls).toEqual([]);
  });
});

describe("automatic backups", () => {
  beforeEach(async () => {
    await persistence.loadWorkspace(titled("初始"));
  });

  const withBackupPreferences = (autoBackupMinutes: number, maxAutoBackups: number) =>
    titled("备份", {
      preferences: { theme: "system", autoBackupMinutes, maxAutoBackups, onboardingComplete: true },
    });

  it("writes one on the first save, then again once the interval has passed", async () => {
    const document = withBackupPreferences(5, 10);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toEqual([
      { payload: JSON.stringify(document), maxBackups: 10 },
    ]);
    await vi.advanceTimersByTimeAsync(4 * 60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(2);
  });

  it.each([
    [0, 1, 60_000, 2],
    [1, 2, 60_000, 2],
    [3, 30, 180_000, 30],
  ])(
    "autoBackupMinutes %i and maxAutoBackups %i: interval %i ms, maxBackups %i",
    async (minutes, max, interval, sent) => {
      const document = withBackupPreferences(minutes, max);
      await persistence.saveWorkspace(document);
      await vi.advanceTimersByTimeAsync(interval - 1);
      await persistence.saveWorkspace(document);
      await vi.advanceTimersByTimeAsync(1);
      await persistence.saveWorkspace(document);
      expect(commands("write_auto_backup").map((args) => args.maxBackups)).toEqual([sent, sent]);
    },
  );

  it("logs a failed backup, completes the save and tries again at the next save", async () => {
    backupFails = true;
    await expect(persistence.saveWorkspace(withBackupPreferences(5, 10))).resolves.toBeUndefined();
    expect(commands("write_diagnostic_log")).toEqual([
      { level: "ERROR", message: "Automatic workspace backup failed: 写入临时备份失败：磁盘已满" },
    ]);
    backupFails = false;
    await persistence.saveWorkspace(withBackupPreferences(5, 10));
    expect(commands("write_auto_backup")).toHaveLength(2);
  });
});

describe("mirror runs", () => {
  beforeEach(async () => {
    await persistence.loadWorkspace(titled("初始"));
  });

  it("write one transaction on a connection of their own", async () => {
    await persistence.saveWorkspace(titled("甲"));
    const upsertAt = db.calls.length;
    await vi.advanceTimersByTimeAsync(3500);
    const run = db.queries().slice(upsertAt);
    expect(run[0]).toBe("BEGIN IMMEDIATE");
    expect(run.slice(1, 22)).toEqual(
      (await import("./mirrorSql")).mirrorDeleteOrder.map((t) => `DELETE FROM ${t}`),
    );
    expect(run.at(-1)).toBe("COMMIT");
    expect(bridge.opened.at(-1)).toBe("sqlite:./inkmeadow.db");
    expect(run.some((query) => query.includes("workspace_state"))).toBe(false);
  });

  it("roll back a failed run and record it in sync_diagnostics and the diagnostic log", async () => {
    const failure = "error returned from database: (code: 787) FOREIGN KEY constraint failed";
    db.before = (query) => {
      if (query.startsWith("INSERT INTO chapters ")) throw failure;
    };
    await persistence.saveWorkspace(titled("甲"));
    await vi.advanceTimersByTimeAsync(3500);
    const queries = db.queries();
    expect(queries.slice(queries.indexOf("ROLLBACK"))).toEqual([
      "ROLLBACK",
      "CREATE TABLE IF NOT EXISTS sync_diagnostics (id INTEGER PRIMARY KEY AUTOINCREMENT, error_text TEXT NOT NULL, created_at TEXT NOT NULL)",
      "INSERT INTO sync_diagnostics (error_text, created_at) VALUES ($1,$2)",
    ]);
    expect(queries).not.toContain("COMMIT");
    expect(db.syncDiagnostics).toEqual([
      { error_text: failure, created_at: "2026-03-01T10:00:03.500Z" },
    ]);
    expect(commands("write_diagnostic_log")).toEqual([
      { level: "ERROR", message: `SQLite normalized sync failed: ${failure}` },
    ]);

    // The next save's run mirrors again.
    db.before = () => undefined;
    await persistence.saveWorkspace(titled("乙"));
    await vi.advanceTimersByTimeAsync(3500);
    expect(db.queries().at(-1)).toBe("COMMIT");
  });

  it("close their pool after a failed run, even when the rollback fails, and the next run still mirrors", async () => {
    db.before = (query) => {
      if (query.startsWith("INSERT INTO novels ") || query === "ROLLBACK")
        throw "attempted to acquire a connection on a closed pool";
      if (query.startsWith("CREATE TABLE IF NOT EXISTS sync_diagnostics")) throw "disk I/O error";
    };
    await persistence.saveWorkspace(titled("甲"));
    await vi.advanceTimersByTimeAsync(3500);
    expect(bridge.closed).toEqual(["sqlite:./inkmeadow.db"]);
    // Recording failed too; the log line still tells of the run.
    expect(commands("write_diagnostic_log")).toHaveLength(1);

    db.before = () => undefined;
    await persistence.saveWorkspace(titled("乙"));
    await vi.advanceTimersByTimeAsync(3500);
    expect(mirroredTitles().at(-1)).toBe("乙");
    expect(db.queries().at(-1)).toBe("COMMIT");
  });
});
