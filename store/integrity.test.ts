import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { checkDatabaseIntegrity, integrityNeedsRepair } from "./integrity";
import { installFakeShell, removeFakeShell } from "./persistence/testing/fakeShell";

// What SQLite answers the self-check: a damaged file's answers cannot be made
// on demand, so the check's reading of them is tried on a stand-in here (the
// program's own bridge answers a sound and a broken file in sqliteMirror.test.ts).
class AnsweringDatabase {
  readonly calls: { query: string; values: unknown[] }[] = [];
  answer: (query: string, values: unknown[]) => Record<string, unknown>[] = () => [];
  async execute(): Promise<unknown> {
    throw new Error("the self-check changes no data");
  }
  async select<T>(query: string, values: unknown[] = []): Promise<T[]> {
    this.calls.push({ query, values });
    return this.answer(query, values) as T[];
  }
}

const bridge = vi.hoisted(() => ({ db: null as unknown, openError: null as string | null }));

vi.mock("./persistence/connection", () => ({
  openDatabase: async () => {
    if (bridge.openError) throw bridge.openError;
    return bridge.db;
  },
}));

let db: AnsweringDatabase;
let view: {
  health: string;
  status: string;
  setHealthText(text: string): void;
  setStatusLine(text: string): void;
};

function database(integrity: Record<string, unknown>[], missing: string[] = []): void {
  db.answer = (query, values) => {
    if (query === "PRAGMA integrity_check") return integrity;
    // A database without the document's pieces: they are checked on the real
    // bridge (integrityDocument.test.ts, sqliteMirror.test.ts).
    if (query.includes("pragma_table_info('workspace_state')")) return [{ count: 0 }];
    return [{ count: missing.includes(String(values[0])) ? 0 : 1 }];
  };
}

beforeEach(() => {
  db = new AnsweringDatabase();
  bridge.db = db;
  bridge.openError = null;
  installFakeShell({});
  view = {
    health: "尚未检查",
    status: "设置已保存",
    setHealthText(text) {
      this.health = text;
    },
    setStatusLine(text) {
      this.status = text;
    },
  };
});

afterEach(removeFakeShell);

describe("checkDatabaseIntegrity", () => {
  it.each([
    [
      "an intact database with all tables",
      [{ integrity_check: "ok" }],
      [],
      "数据库完整，核心表正常",
      "数据库自检通过。",
    ],
    [
      "an intact file without chapters",
      [{ integrity_check: "ok" }],
      ["chapters"],
      "需要修复：缺少核心表 chapters",
      "数据库自检异常，请先创建保护副本，再恢复最近 SQLite 快照。",
    ],
    [
      "a damaged file (first problem line only)",
      [
        { integrity_check: "*** in database main ***\nPage 4: never used" },
        { integrity_check: "row 2 missing" },
      ],
      [],
      "需要修复：数据库文件已损坏",
      "数据库自检异常，请先创建保护副本，再恢复最近 SQLite 快照。",
    ],
    [
      "no answer row",
      [],
      [],
      "需要修复：数据库文件已损坏",
      "数据库自检异常，请先创建保护副本，再恢复最近 SQLite 快照。",
    ],
  ])("%s", async (_case, integrity, missing, health, status) => {
    database(integrity, missing);
    await checkDatabaseIntegrity(view);
    expect([view.health, view.status]).toEqual([health, status]);
    expect(integrityNeedsRepair(view.health)).toBe(health.startsWith("需要修复"));
  });

  it("asks for each core table by name", async () => {
    database([{ integrity_check: "ok" }]);
    await checkDatabaseIntegrity(view);
    expect(db.calls.slice(1, 5).map((call) => [call.query, call.values])).toEqual(
      ["novels", "chapters", "ai_providers", "workspace_state"].map((name) => [
        "SELECT count(*) as count FROM sqlite_master WHERE type='table' AND name=?",
        [name],
      ]),
    );
  });

  it("reports a database that cannot be opened and keeps the status line", async () => {
    bridge.openError = "error returned from database: (code: 14) unable to open database file";
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("检查失败：无法打开数据库文件");
    expect(view.status).toBe("设置已保存");
    expect(integrityNeedsRepair(view.health)).toBe(false);
  });

  // The check of a damaged file can fail outright (integrityDamaged.test.ts
  // makes one); that file is what the repair from a snapshot is for.
  it.each([
    [
      "error returned from database: (code: 11) database disk image is malformed",
      "数据库文件已损坏",
    ],
    ["error returned from database: (code: 26) file is not a database", "数据库文件已损坏"],
  ])("offers the repair when the check fails on %s", async (failure, found) => {
    bridge.openError = failure;
    await checkDatabaseIntegrity(view);
    expect([view.health, view.status]).toEqual([
      `需要修复：${found}`,
      "数据库自检异常，请先创建保护副本，再恢复最近 SQLite 快照。",
    ]);
    expect(integrityNeedsRepair(view.health)).toBe(true);
  });

  it("does nothing in a browser", async () => {
    removeFakeShell();
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("尚未检查");
    expect(db.calls).toEqual([]);
  });
});
