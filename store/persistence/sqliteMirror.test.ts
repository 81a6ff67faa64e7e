// The persistence, the mirror and the search against a real SQLite file with
// the application's migrations applied.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { checkDatabaseIntegrity } from "../integrity";
import { searchNovelInMemory } from "../search/liveSearch";
import { mergeSearchHits } from "../search/mergeHits";
import { searchChaptersSql } from "../search/sqlSearch";
import { deleteChapter } from "../workspace/library";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
import type { Workspace } from "../workspace/types";
import { mirrorRunsSettled } from "./mirror";
import { installFakeShell, removeFakeShell } from "./testing/fakeShell";
import { richWorkspace } from "./testing/richWorkspace";
import { SqliteBridge } from "./testing/sqliteBridge";
import { loadWorkspace, saveWorkspace } from "./workspacePersistence";

const bridge = vi.hoisted(() => ({ db: null as unknown }));

vi.mock("./connection", () => ({
  openDatabase: async () => bridge.db,
  closeDatabase: async () => undefined,
}));

let folder: string;
let db: SqliteBridge;

const count = async (sql: string) =>
  (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${sql}`))[0].n;

async function saveAndMirror(document: Workspace): Promise<void> {
  await saveWorkspace(document);
  await vi.advanceTimersByTimeAsync(3500);
  await mirrorRunsSettled();
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  folder = mkdtempSync(join(tmpdir(), "inkmeadow-store-"));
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

describe("on a real database", () => {
  it("keeps exactly one workspace row across loads and saves", async () => {
    const initial = richWorkspace();
    await loadWorkspace(initial);
    for (const title of ["一", "二", "三"])
      await saveWorkspace({ ...initial, activeChapterId: title });
    await loadWorkspace(initial);
    expect(await count("workspace_state")).toBe(1);
    const [row] = await db.select<{ payload: string }>("SELECT payload FROM workspace_state");
    expect(JSON.parse(row.payload).activeChapterId).toBe("三");
  }, 20_000);

  it("mirrors every table, and mirrors again after a chapter that sessions and canon name is deleted", async () => {
    const document = richWorkspace();
    await loadWorkspace(document);
    await saveAndMirror(document);
    expect(
      await db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'"),
    ).toEqual([]);
    expect([
      await count("chapters"),
      await count("chapter_search"),
      await count("agent_sessions"),
    ]).toEqual([2, 2, 1]);
    expect(await db.select("SELECT content FROM chapter_search WHERE chapter_id = 'c1'")).toEqual([
      { content: " 雨 夜  " },
    ]);

    const afterDeletion = { ...document, novels: [deleteChapter(document.novels[0], "c1")] };
    await saveAndMirror(afterDeletion);
    expect(
      await db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'"),
    ).toEqual([]);
    expect(await db.select("SELECT id, chapter_number AS n FROM chapters")).toEqual([
      { id: "c2", n: 1 },
    ]);
    expect(await count("agent_sessions")).toBe(0);
    expect(
      await db.select(
        "SELECT source_chapter_id AS s, source_chapter_ids_json AS j FROM canon_entries",
      ),
    ).toEqual([{ s: null, j: '["c1"]' }]);
  }, 20_000);

  it("leaves the previous mirror whole when a run fails, and records the failure", async () => {
    const document = richWorkspace();
    await loadWorkspace(document);
    await saveAndMirror(document);
    const base = document.novels[0];
    // Two chapters with the same number break the UNIQUE rule of `chapters`.
    const broken = {
      ...document,
      novels: [{ ...base, chapters: [...base.chapters, chapter("c3", 2)] }],
    };
    await saveAndMirror(broken);
    const [diagnostic] = await db.select<{ error_text: string }>(
      "SELECT error_text FROM sync_diagnostics",
    );
    expect(diagnostic.error_text).toMatch(
      /^error returned from database: \(code: 2067\) UNIQUE constraint failed/,
    );
    expect(await db.select("SELECT id FROM chapters ORDER BY id")).toEqual([
      { id: "c1" },
      { id: "c2" },
    ]);
    expect([
      await count("novels"),
      await count("chapter_search"),
      await count("chapter_versions"),
    ]).toEqual([1, 2, 2]);
  }, 20_000);
});

describe("chapter search on a real database", () => {
  const book = novel("n1", {
    chapters: [
      chapter("c1", 1, { content: "<p>涨幅 5% 的那天，灯塔下起了雨。</p>" }),
      chapter("c2", 2, { content: "<p>涨幅 50 点，<strong>灯塔</strong>熄了。</p>" }),
      chapter("c3", 3, { content: "<p>无关的一章，a_b 与 axb。</p>" }),
    ],
  });

  beforeEach(async () => {
    const document = workspace([book]);
    await loadWorkspace(document);
    await saveAndMirror(document);
  }, 20_000);

  const ids = async (query: string) => (await searchChaptersSql("n1", query)).map((hit) => hit.id);

  it("finds a three-character phrase through the full-text index", async () => {
    expect(await ids("灯塔下")).toEqual(["c1"]);
    expect(db.queries.at(-1)).toContain("chapter_search MATCH $2");
  });

  it("finds a two-character word through LIKE", async () => {
    expect(await ids("灯塔")).toEqual(["c1", "c2"]);
    expect(db.queries.at(-1)).toContain("LIKE $2 ESCAPE");
  });

  it("matches only a literal 5% and a literal underscore", async () => {
    expect(await ids("5%")).toEqual(["c1"]);
    expect(await ids("_b")).toEqual(["c3"]);
  });

  it("drops a chapter that only the markup matched", async () => {
    // The full-text rows hold no tags, so LIKE on the HTML answers; the live search does not agree.
    expect(await ids("strong")).toEqual(["c2"]);
    const live = searchNovelInMemory(book, "strong");
    expect(mergeSearchHits(await searchChaptersSql("n1", "strong"), live)).toEqual([]);
  });

  it("passes the self-check, and reports a missing core table", async () => {
    const view = {
      health: "尚未检查",
      status: "",
      setHealthText: (t: string) => (view.health = t),
      setStatusLine: (t: string) => (view.status = t),
    };
    await checkDatabaseIntegrity(view);
    expect([view.health, view.status]).toEqual(["数据库完整，核心表正常", "数据库自检通过。"]);
    await db.execute("DROP TABLE ai_providers");
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("需要修复：ok");
  });
});
