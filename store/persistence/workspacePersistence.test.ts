// Loading and saving the workspace document, its automatic backups and the
// timing of the mirror, through the program's real SQL bridge.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { readWorkspaceValue } from "../workspace/backup";
import { databaseUrl } from "../workspace/constants";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
import type { Workspace } from "../workspace/types";
import { insertRebuildRowsSql, mirrorDeleteOrder, selectMirrorDigestsSql } from "./mirrorSql";
import { readStoredText } from "./storedDocument";
import { installBridgeShell, type BridgeShell } from "./testing/bridgeShell";
import { removeFakeShell } from "./testing/fakeShell";

type Persistence = typeof import("./workspacePersistence");
type LoadStatus = typeof import("./loadStatus");

let persistence: Persistence;
let loadStatus: LoadStatus;
let db: RealSqlBridge;
let recorder: BridgeShell;
let backupFails = false;
/** What a failing backup answers. */
let backupError = "";
/** While set, a backup answers only once it resolves. */
let backupHeld: Promise<void> | null = null;

const titled = (title: string, changes: Partial<Workspace> = {}) =>
  workspace([novel("n1", { title })], changes);
const isMirrorRun = (query: string) => query.startsWith("BEGIN IMMEDIATE");
const mirrorRuns = () => recorder.queries().filter(isMirrorRun).length;
const mirroredTitles = async () =>
  (await db.select<{ title: string }>("SELECT title FROM novels")).map((row) => row.title);
const storedRow = async () =>
  (
    await db.select<{ payload: string; updated_at: string }>(
      "SELECT payload, updated_at FROM workspace_state",
    )
  )[0];
/** The stored document's text, read as the load reads it. */
const storedText = async () => (await readStoredText(db))?.text;
const storedTitle = async () => JSON.parse((await storedText()) ?? "null").novels[0].title;
const isStore = (call: { cmd: string }) => call.cmd === "store_document";
const storeRow = (payload: string) =>
  db.execute("INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, $1, $2)", [
    payload,
    "2026-01-01T00:00:00.000Z",
  ]);
const commands = (name: string) =>
  recorder.shell.filter((call) => call.cmd === name).map((call) => call.args);
/** Waits for the automatic backup a save started, which the save does not wait for. */
const backupsSettled = async () => (await import("./autoBackup")).autoBackupsSettled();
/**
 * Saves `loaded` (two novels) with the first novel's chapter text changed:
 * only that chapter is sent, and the stored document is the edited one.
 */
async function expectOnlyTheChangedChapterSent(loaded: Workspace): Promise<void> {
  const [first, second] = loaded.novels;
  const edited = {
    ...loaded,
    novels: [{ ...first, chapters: [{ ...first.chapters[0], content: "改" }] }, second],
  };
  await persistence.saveWorkspace(edited);
  expect(recorder.staged.flat().map(([, text]) => JSON.parse(text).content)).toEqual(["改"]);
  expect(await storedText()).toBe(JSON.stringify(edited));
}
/** A new page load: the page's persistence module afresh, as a reload gives it. */
async function reloadPage(): Promise<void> {
  vi.resetModules();
  persistence = await import("./workspacePersistence");
}

/** The stored documents a load kept aside. */
const rejectedRows = () =>
  db.select<{ payload: string }>("SELECT payload FROM workspace_state_rejected");

/** Lets fake time pass, then waits for the mirror runs and backups that came due meanwhile. */
async function pass(ms: number): Promise<void> {
  await vi.advanceTimersByTimeAsync(ms);
  await (await import("./mirror")).mirrorRunsSettled();
  await backupsSettled();
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  vi.setSystemTime(new Date("2026-03-01T10:00:00.000Z"));
  await reloadPage();
  loadStatus = await import("./loadStatus");
  db = new RealSqlBridge();
  backupFails = false;
  backupError = "写入临时备份失败：磁盘已满";
  backupHeld = null;
  recorder = installShell();
});

function installShell(): BridgeShell {
  return installBridgeShell(db, {
    write_auto_backup: async () => {
      await backupHeld;
      if (backupFails) throw backupError;
      return { filename: "auto-1.json", size: 1, modifiedAt: 1 };
    },
    write_diagnostic_log: () => null,
  });
}

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  localStorage.clear();
  await db.stop();
});

describe("loadWorkspace", () => {
  it.each([
    ["given as it is", (document: Workspace) => document],
    ["made by a function", (document: Workspace) => () => document],
  ])("stores the initial document in a new database and returns it (%s)", async (_, given) => {
    const initial = titled("初始");
    await expect(persistence.loadWorkspace(given(initial))).resolves.toBe(initial);
    expect(await storedRow()).toEqual({
      payload: JSON.stringify(initial),
      updated_at: "2026-03-01T10:00:00.000Z",
    });
  });

  it("makes no initial document when a document is stored", async () => {
    await storeRow(JSON.stringify(titled("存档")));
    const make = vi.fn(() => titled("初始"));
    expect((await persistence.loadWorkspace(make)).novels[0].title).toBe("存档");
    expect(make).not.toHaveBeenCalled();
  });

  it("reads the document that a concurrent first load stored before it", async () => {
    const other = JSON.stringify(titled("另一个"));
    recorder.before = async (call) => {
      if (call.query.startsWith("INSERT INTO workspace_state (") && call.values[0] !== other) {
        recorder.before = () => undefined;
        await storeRow(other);
      }
    };
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels[0].title).toBe("另一个");
    expect((await storedRow()).payload).toBe(other);
    expect(loadStatus.getWorkspaceLoadStatus().state).toBe("loaded");
  });

  it("reads the stored document alongside its own load of the database, not after it", async () => {
    await storeRow(JSON.stringify(titled("存档")));
    const reads = () =>
      recorder.calls.filter((call) => call.query.includes("FROM workspace_state")).length;
    let readsBeforeLoadAnswered = -1;
    recorder.before = async (call) => {
      if (call.cmd !== "load") return;
      await new Promise((next) => setImmediate(next));
      readsBeforeLoadAnswered = reads();
    };
    expect((await persistence.loadWorkspace(titled("初始"))).novels[0].title).toBe("存档");
    expect(readsBeforeLoadAnswered).toBeGreaterThan(0);
  });

  it("reads again after its own load when the pool opened at start-up was closed since", async () => {
    await storeRow(JSON.stringify(titled("存档")));
    await db.call("close", { db: databaseUrl });
    expect((await persistence.loadWorkspace(titled("初始"))).novels[0].title).toBe("存档");
    expect(loadStatus.getWorkspaceLoadStatus().state).toBe("loaded");
  });

  it("has the next mirror run write only what changed, by what it knows of the tables", async () => {
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(titled("甲"));
    await pass(3500);
    /** A new page load, then a save: how its mirror run found what to write. */
    const nextRun = async (title: string) => {
      vi.resetModules();
      const page: Persistence = await import("./workspacePersistence");
      await page.loadWorkspace(titled("初始"));
      await page.saveWorkspace(titled(title));
      const from = recorder.calls.length;
      await pass(3500);
      const run = recorder.queries().slice(from);
      expect(run.at(-1)).toMatch(/^BEGIN IMMEDIATE;/);
      expect(await mirroredTitles()).toEqual([title]);
      if (run.includes(insertRebuildRowsSql)) return "rebuild";
      return run.includes(selectMirrorDigestsSql) ? "by digests" : "by the rows read";
    };
    /** Whether every table has a digest for each of its rows. */
    const digestsMatchRows = async () => {
      for (const table of mirrorDeleteOrder.filter((name) => name !== "chapter_search_texts")) {
        const [{ rows, digests }] = await db.select<{ rows: number; digests: number }>(
          `SELECT (SELECT count(*) FROM ${table}) AS rows, (SELECT count(*) FROM mirror_digests WHERE table_name = '${table}') AS digests`,
        );
        if (rows !== digests) return false;
      }
      return true;
    };
    // The tables hold the save that was read.
    expect(await nextRun("乙")).toBe("by the rows read");
    // They hold an earlier save (its run never came).
    await db.execute("UPDATE mirror_position SET generation = generation - 1");
    expect(await nextRun("丙")).toBe("by digests");
    // A version before the digests wrote them, for the save that was read:
    // the run writes every row's digest.
    const [{ document_saved_at: savedAt }] = await db.select<{ document_saved_at: string }>(
      "SELECT document_saved_at FROM mirror_position",
    );
    await db.execute("DROP TABLE mirror_position");
    await db.execute("DROP TABLE mirror_digests");
    await db.execute(
      "CREATE TABLE mirror_state (id INTEGER PRIMARY KEY CHECK (id = 1), document_saved_at TEXT NOT NULL)",
    );
    await db.execute("INSERT INTO mirror_state VALUES (1, $1)", [savedAt]);
    expect(await nextRun("丁")).toBe("by the rows read");
    expect(await digestsMatchRows()).toBe(true);
    // Tables whose digests do not add up cannot be trusted.
    await db.execute("DELETE FROM mirror_digests WHERE table_name = 'novels'");
    expect(await nextRun("戊")).toBe("rebuild");
    expect(await digestsMatchRows()).toBe(true);
  });

  it("returns the stored document normalised", async () => {
    await storeRow(JSON.stringify({ novels: [novel("n1", { title: "存档" })] }));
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
    await storeRow(payload);
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toMatch(
      /^数据库中的工作区数据无法读取，原始数据已另存/,
    );
    expect(await rejectedRows()).toEqual([{ payload }]);
    expect(loadStatus.getWorkspaceLoadStatus().state).toBe("failed");

    await expect(persistence.saveWorkspace(titled("初始"))).rejects.toBe(
      persistence.notLoadedWorkspaceMessage,
    );
    await pass(10_000);
    expect(await storedText()).toBe(payload);
    expect(mirrorRuns()).toBe(0);
    expect(commands("write_auto_backup")).toEqual([]);

    // A second start finds the same row and does not copy it again.
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toBeTypeOf("string");
    expect(await rejectedRows()).toHaveLength(1);

    // The author decides to replace it.
    persistence.allowReplacingStoredWorkspace();
    await persistence.saveWorkspace(titled("新的"));
    expect(await storedTitle()).toBe("新的");
  });

  it.each([
    [
      "names a piece that is gone",
      "DELETE FROM workspace_pieces WHERE id = (SELECT max(id) FROM workspace_pieces)",
    ],
    [
      "lists its parts in text that is not JSON",
      "UPDATE workspace_state SET parts = '[1,' WHERE id = 1",
    ],
    ["lists a part that is a list", "UPDATE workspace_state SET parts = '[[1]]' WHERE id = 1"],
  ])(
    "keeps a document in pieces that %s aside, pieces and all, before a save may replace it",
    async (_case, damage) => {
      await persistence.loadWorkspace(titled("初始"));
      await persistence.saveWorkspace(
        workspace([novel("n1", { title: "第一部" }), novel("n2", { title: "第二部" })]),
      );
      await db.execute(damage);
      const pieces = await db.select<{ text: string }>("SELECT text FROM workspace_pieces");
      const [{ parts }] = await db.select<{ parts: string }>("SELECT parts FROM workspace_state");

      await reloadPage();
      await expect(persistence.loadWorkspace(titled("初始"))).rejects.toMatch(
        /^数据库中的工作区数据无法读取，原始数据已另存，自动保存已暂停：存储的工作区数据不完整：/,
      );
      const [kept] = await rejectedRows();
      const keptDocument = JSON.parse(kept.payload);
      expect(keptDocument.parts).toBe(parts);
      expect(Object.values(keptDocument.pieces).sort()).toEqual(
        pieces.map((piece) => piece.text).sort(),
      );

      // A second start keeps nothing twice; the author's restore replaces the
      // stored document, and what was kept aside stays.
      await expect(persistence.loadWorkspace(titled("初始"))).rejects.toBeTypeOf("string");
      expect(await rejectedRows()).toHaveLength(1);
      persistence.allowReplacingStoredWorkspace();
      await persistence.saveWorkspace(titled("备份"));
      expect(await storedTitle()).toBe("备份");
      expect(await rejectedRows()).toEqual([kept]);
    },
  );

  it("keeps a document in pieces whose table of pieces is gone aside as its parts, in the words of other unreadable documents, and stores the one the author restores", async () => {
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(titled("第一部"));
    const [{ parts }] = await db.select<{ parts: string }>("SELECT parts FROM workspace_state");
    await db.execute("DROP TABLE workspace_pieces");

    await reloadPage();
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toMatch(
      /^数据库中的工作区数据无法读取，原始数据已另存，自动保存已暂停：存储的工作区数据不完整：/,
    );
    expect((await rejectedRows()).map((row) => JSON.parse(row.payload))).toEqual([{ parts }]);
    await expect(persistence.saveWorkspace(titled("初始"))).rejects.toBe(
      persistence.notLoadedWorkspaceMessage,
    );
    expect(await db.select("SELECT parts FROM workspace_state")).toEqual([{ parts }]);

    // A second start keeps nothing twice; the author's restore is stored.
    await expect(persistence.loadWorkspace(titled("初始"))).rejects.toBeTypeOf("string");
    expect(await rejectedRows()).toHaveLength(1);
    persistence.allowReplacingStoredWorkspace();
    await persistence.saveWorkspace(titled("备份"));
    expect(await storedTitle()).toBe("备份");
  });

  // Another tool may store text that is not UTF-8, which the bridge reads as
  // null: the load must not take it for a missing value.
  it.each([
    [
      "stored whole",
      "UPDATE workspace_state SET payload = CAST(CAST(payload AS BLOB) || x'ff' AS TEXT), parts = NULL",
      "SELECT r.payload = s.payload AS kept FROM workspace_state_rejected r, workspace_state s",
    ],
    [
      "listing its parts",
      "UPDATE workspace_state SET parts = CAST(CAST(parts AS BLOB) || x'ff' AS TEXT)",
      "SELECT json_extract(r.payload, '$.parts') = s.parts AS kept FROM workspace_state_rejected r, workspace_state s",
    ],
    [
      "in a piece",
      "UPDATE workspace_pieces SET text = CAST(CAST(text AS BLOB) || x'ff' AS TEXT) WHERE id = (SELECT max(id) FROM workspace_pieces)",
      "SELECT json_extract(r.payload, '$.pieces.' || p.id) = p.text AS kept FROM workspace_state_rejected r, workspace_pieces p WHERE p.id = (SELECT max(id) FROM workspace_pieces)",
    ],
  ])(
    "keeps a document with bytes that are not UTF-8 %s aside as they are, saying so, before a save may replace it",
    async (_case, damage, keptAsItWas) => {
      await persistence.loadWorkspace(titled("初始"));
      await persistence.saveWorkspace(
        workspace([novel("n1", { title: "第一部" }), novel("n2", { title: "第二部" })]),
      );
      if (damage.includes("parts = NULL")) {
        // As an earlier version stored it: the whole document in `payload`.
        await db.execute("UPDATE workspace_state SET payload = $1", [(await storedText()) ?? ""]);
      }
      await db.execute(damage);

      await reloadPage();
      await expect(persistence.loadWorkspace(titled("初始"))).rejects.toMatch(
        /^数据库中的工作区数据无法读取，原始数据已另存，自动保存已暂停：存储的工作区数据不完整：.*not UTF-8/,
      );
      expect(await db.select(keptAsItWas)).toEqual([{ kept: 1 }]);

      persistence.allowReplacingStoredWorkspace();
      await persistence.saveWorkspace(titled("备份"));
      expect(await storedTitle()).toBe("备份");
      expect(await db.select("SELECT count(*) AS n FROM workspace_state_rejected")).toEqual([
        { n: 1 },
      ]);
    },
  );

  it("tells listeners when loading fails, and a later successful load lets saves through", async () => {
    const seen: string[] = [];
    loadStatus.subscribeWorkspaceLoadStatus((status) => seen.push(status.state));
    recorder.before = (call) => {
      if (call.query.startsWith("SELECT parts")) throw "database sqlite:inkmeadow.db not loaded";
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
    expect(await storedRow()).toBeUndefined();

    recorder.before = () => undefined;
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(titled("第二次"));
    expect(seen).toEqual(["failed", "loaded"]);
    expect(await storedTitle()).toBe("第二次");
  });

  it("reads a document stored in pieces, and the next save sends only what changed", async () => {
    // As the page keeps it: normalised as a load leaves it.
    const saved = readWorkspaceValue(workspace([novel("n1", { title: "长篇" }), novel("n2")]));
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(saved);

    // A new page load.
    await reloadPage();
    recorder.staged.length = 0;
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels.map((item) => item.title)).toEqual(["长篇", "n2"]);
    await expectOnlyTheChangedChapterSent(loaded);
  });

  describe("a novel's own long texts and objects", () => {
    const long = {
      coverDataUrl: `data:image/png;base64,${"QUJD".repeat(2000)}`,
      outline: `全书大纲\n${"雾港".repeat(600)}`,
      bookAuditReport: {
        id: "audit-1",
        createdAt: "2026-02-01T00:00:00.000Z",
        summary: "节奏偏慢",
        issues: [],
      },
    };
    const fields = Object.keys(long);
    /** A new page load of the stored document. */
    async function reload() {
      await reloadPage();
      recorder.staged.length = 0;
      return persistence.loadWorkspace(titled("初始"));
    }
    const withChapterText = (document: Workspace, content: string) => {
      const [first] = document.novels;
      return {
        ...document,
        novels: [{ ...first, chapters: [{ ...first.chapters[0], content }, first.chapters[1]] }],
      };
    };
    const stagedValues = () => recorder.staged.flat().map(([, text]) => JSON.parse(text));

    it("keep the pieces the load read them from: the next save sends only the chapter", async () => {
      const saved = readWorkspaceValue(workspace([novel("n1", { title: "长篇", ...long })]));
      await persistence.loadWorkspace(titled("初始"));
      await persistence.saveWorkspace(saved);
      const stored = stagedValues();
      for (const value of Object.values(long)) expect(stored).toContainEqual(value);

      const loaded = await reload();
      expect(loaded.novels[0]).toMatchObject(long);
      const edited = withChapterText(loaded, "改");
      await persistence.saveWorkspace(edited);
      expect(stagedValues().map((value) => value.content)).toEqual(["改"]);
      expect(await storedText()).toBe(JSON.stringify(edited));
    });

    it("stored in the parts, as earlier versions stored them, still read, and go into pieces at the first save", async () => {
      const saved = readWorkspaceValue(workspace([novel("n1", { title: "长篇", ...long })]));
      await persistence.loadWorkspace(titled("初始"));
      await persistence.saveWorkspace(saved);
      // Each field's piece written into the parts instead, and dropped.
      const [{ parts }] = await db.select<{ parts: string }>("SELECT parts FROM workspace_state");
      const texts = new Map(
        (
          await db.select<{ id: number; text: string }>("SELECT id, text FROM workspace_pieces")
        ).map((row) => [row.id, row.text]),
      );
      const list = JSON.parse(parts) as Array<number | string>;
      const inlined = list.map((part, index) => {
        const before = list[index - 1];
        const isField =
          typeof part === "number" &&
          typeof before === "string" &&
          fields.some((field) => before.endsWith(`"${field}":`));
        return isField ? (texts.get(part) as string) : part;
      });
      expect(inlined.filter((part, index) => part !== list[index])).toHaveLength(fields.length);
      await db.execute("UPDATE workspace_state SET parts = $1 WHERE id = 1", [
        JSON.stringify(inlined),
      ]);
      const gone = list.filter((part, index) => part !== inlined[index]);
      await db.execute(`DELETE FROM workspace_pieces WHERE id IN (${gone.join(",")})`);

      const loaded = await reload();
      expect(loaded.novels[0]).toMatchObject(long);
      const edited = withChapterText(loaded, "改");
      await persistence.saveWorkspace(edited);
      const firstSave = stagedValues();
      expect(firstSave).toHaveLength(fields.length + 1);
      for (const value of Object.values(long)) expect(firstSave).toContainEqual(value);
      expect(await storedText()).toBe(JSON.stringify(edited));

      recorder.staged.length = 0;
      const again = withChapterText(edited, "再改");
      await persistence.saveWorkspace(again);
      expect(stagedValues().map((value) => value.content)).toEqual(["再改"]);
      expect(await storedText()).toBe(JSON.stringify(again));
    });
  });

  it("reads a document an earlier version stored whole in the pieces the back-end split it into as it opened: the first save sends only the changed chapter", async () => {
    const saved = readWorkspaceValue(
      workspace([
        novel("n1", {
          title: "长篇",
          outline: `全书大纲\n${"雾港".repeat(600)}`,
          // 1,024 UTF-16 units each, as the page counts a text's length.
          summary: "\u{1D11E}".repeat(512),
          premise: "\n".repeat(1024),
          bookAuditReport: {
            id: "audit-1",
            createdAt: "2026-02-01T00:00:00.000Z",
            summary: "节奏偏慢",
            issues: [],
          },
        }),
        novel("n2"),
      ]),
    );
    await storeRow(JSON.stringify(saved));
    db = await db.restart();
    recorder = installShell();
    expect(
      await db.select("SELECT payload, parts IS NOT NULL AS split FROM workspace_state"),
    ).toEqual([{ payload: "", split: 1 }]);

    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(JSON.stringify(loaded)).toBe(JSON.stringify(saved));
    await expectOnlyTheChangedChapterSent(loaded);
  });

  it("hands a large document out only once it is matched to its pieces: a change in place right after the load is saved", async () => {
    // Enough chapters that normalising and matching them take several slices.
    const chapters = Array.from({ length: 3000 }, (_, index) =>
      chapter(`c${index}`, index + 1, {
        content: `<p>${"字".repeat(100)}</p>`,
        reviewReport: {
          id: `r${index}`,
          createdAt: "2026-01-01T00:00:00.000Z",
          overallScore: 80,
          summary: "",
          dimensions: [],
        },
      }),
    );
    await persistence.loadWorkspace(titled("初始"));
    await persistence.saveWorkspace(
      readWorkspaceValue(workspace([novel("n1", { title: "长篇", chapters })])),
    );

    // A new page load; the report objects are shared with what it read.
    await reloadPage();
    const loaded = await persistence.loadWorkspace(titled("初始"));
    const book = loaded.novels[0];
    (book.chapters[0].reviewReport as { overallScore: number }).overallScore = 10;
    (book.chapters[2999].reviewReport as { summary: string }).summary = "改";
    recorder.staged.length = 0;
    await persistence.saveWorkspace(loaded);
    expect(
      recorder.staged
        .flat()
        .map(([, text]) => JSON.parse(text).id)
        .sort(),
    ).toEqual(["c0", "c2999"]);
    expect(await storedText()).toBe(JSON.stringify(loaded));
  });

  it("reads a large document stored whole a slice at a time", async () => {
    const large = titled("大", { generationTasks: [] });
    large.novels[0].outline = "纲".repeat(2_500_000);
    await storeRow(JSON.stringify(large));
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels[0].outline).toBe(large.novels[0].outline);
    expect(recorder.queries().filter((query) => query.includes("substr(payload"))).toHaveLength(3);
  });

  it("reads again when a save stores another document while it reads the pieces", async () => {
    await persistence.loadWorkspace(titled("初始"));
    // More pieces than the row's statement reads along: the rest take calls of their own.
    const chapters = Array.from({ length: 100 }, (_, index) => chapter(`c${index}`, index + 1));
    await persistence.saveWorkspace(
      titled("旧", { novels: [novel("n1", { title: "旧", chapters })] }),
    );
    await reloadPage();
    const other = JSON.stringify(titled("新"));
    recorder.before = async (call) => {
      if (
        !call.query.includes("FROM workspace_pieces WHERE id IN (SELECT value FROM json_each($1))")
      ) {
        return;
      }
      recorder.before = () => undefined;
      await db.call("stage", { session: "other", pieces: [[99, other]] });
      await db.call("store_document", {
        db: "sqlite:inkmeadow.db",
        session: "other",
        parts: [99],
        basis: null,
        savedAt: "2026-03-02T00:00:00.000Z",
      });
    };
    const loaded = await persistence.loadWorkspace(titled("初始"));
    expect(loaded.novels[0].title).toBe("新");
  });

  it("in a browser returns the initial document and touches no database", async () => {
    removeFakeShell();
    const initial = titled("浏览器");
    await expect(persistence.loadWorkspace(initial)).resolves.toBe(initial);
    expect(recorder.shell).toEqual([]);
  });
});

describe("saveWorkspace", () => {
  beforeEach(async () => {
    await persistence.loadWorkspace(titled("初始"));
    recorder.calls.length = 0;
  });

  it("stores the compact document in pieces, in one call, with the time of the save", async () => {
    const document = titled("一");
    await persistence.saveWorkspace(document);
    expect(recorder.calls.filter(isStore)).toEqual([
      { cmd: "store_document", query: "", values: [], document: JSON.stringify(document) },
    ]);
    expect(await storedRow()).toEqual({ payload: "", updated_at: "2026-03-01T10:00:00.000Z" });
    await persistence.saveWorkspace(titled("二"));
    expect(await storedText()).toBe(JSON.stringify(titled("二")));
    expect(await db.select("SELECT count(*) AS n FROM workspace_state")).toEqual([{ n: 1 }]);
    // Only the pieces the document names are kept.
    const [{ parts }] = await db.select<{ parts: string }>("SELECT parts FROM workspace_state");
    const named = (JSON.parse(parts) as unknown[]).filter((part) => typeof part === "number");
    const kept = await db.select<{ id: number }>("SELECT id FROM workspace_pieces ORDER BY id");
    expect(kept.map((row) => row.id)).toEqual([...new Set(named)].sort((a, b) => a - b));
  });

  it("sends only the records that changed", async () => {
    const first = workspace([novel("n1", { title: "长篇" }), novel("n2")]);
    await persistence.saveWorkspace(first);
    const firstPieces = recorder.staged.flat().length;
    expect(firstPieces).toBeGreaterThan(2);

    const [changed, kept] = first.novels;
    const second = { ...first, novels: [{ ...changed, title: "改名" }, kept] };
    recorder.staged.length = 0;
    await persistence.saveWorkspace(second);
    // A novel's short texts are no piece: nothing was staged for a new title.
    expect(recorder.staged.flat()).toEqual([]);
    expect(await storedText()).toBe(JSON.stringify(second));
  });

  it("sends of a document parsed anew, as a restore makes it, only the records that differ from the stored ones", async () => {
    // As the page holds it: normalised.
    const first = readWorkspaceValue(workspace([novel("n1", { title: "长篇" }), novel("n2")]));
    await persistence.saveWorkspace(first);
    const restored = readWorkspaceValue(JSON.parse(JSON.stringify(first)));
    const [, second] = restored.novels;
    second.chapters = [second.chapters[1], { ...second.chapters[0], content: "恢复的" }];
    recorder.staged.length = 0;
    await persistence.saveWorkspace(restored);
    expect(recorder.staged.flat().map(([, text]) => JSON.parse(text).content)).toEqual(["恢复的"]);
    expect(await storedText()).toBe(JSON.stringify(restored));
  });

  describe("when the back-end lacks pieces the page counted on", () => {
    const first = workspace([novel("n1", { title: "长篇" }), novel("n2")]);
    const [changedNovel, keptNovel] = first.novels;
    /** The first chapter's content edited: one piece changes. */
    const second = {
      ...first,
      novels: [
        {
          ...changedNovel,
          chapters: [{ ...changedNovel.chapters[0], content: "再改" }, changedNovel.chapters[1]],
        },
        keptNovel,
      ],
    };
    const stagedIds = () => recorder.staged.flat().map(([, text]) => JSON.parse(text).id);
    const storedParts = async () => {
      const [{ parts }] = await db.select<{ parts: string }>("SELECT parts FROM workspace_state");
      return JSON.parse(parts) as Array<number | string>;
    };

    beforeEach(async () => {
      await persistence.saveWorkspace(first);
      recorder.staged.length = 0;
    });

    it("sends every piece again when another save stored a document of the same numbers, even in the same millisecond", async () => {
      // Another page load stores other texts under this page's numbers, at
      // the same time of day to the millisecond (the clock is fixed).
      const parts = await storedParts();
      const numbers = parts.filter((part): part is number => typeof part === "number");
      await db.call("stage", {
        session: "another-page",
        pieces: numbers.map((number) => [number, JSON.stringify({ id: `其他${number}` })]),
      });
      await db.call("store_document", {
        db: "sqlite:inkmeadow.db",
        session: "another-page",
        parts,
        basis: null,
        savedAt: (await storedRow()).updated_at,
      });
      recorder.staged.length = 0;

      await persistence.saveWorkspace(second);
      expect(await storedText()).toBe(JSON.stringify(second));
      // The first try sent the changed chapter; the second, every piece.
      expect(stagedIds().length).toBe(1 + new Set(numbers).size);
    });

    it("sends only the changed piece again when another page load's pieces replaced the staged ones", async () => {
      recorder.before = async (call) => {
        if (!isStore(call)) return;
        recorder.before = () => undefined;
        await db.call("stage", { session: "another-page", pieces: [[1, "{}"]] });
      };
      await persistence.saveWorkspace(second);
      expect(await storedText()).toBe(JSON.stringify(second));
      expect(stagedIds()).toEqual(["n1-c1", "n1-c1"]);
    });

    it("sends every piece when a stored piece went missing", async () => {
      await db.execute(
        "DELETE FROM workspace_pieces WHERE id = (SELECT max(id) FROM workspace_pieces)",
      );
      await persistence.saveWorkspace(second);
      expect(await storedText()).toBe(JSON.stringify(second));
      const ids = stagedIds();
      // The changed chapter alone, still short of the lost piece; then all.
      expect(ids.slice(0, 2)).toEqual(["n1-c1", "n1-c1"]);
      expect(ids.length).toBeGreaterThan(4);
    });

    it("is no lack when only the time of the stored document changed", async () => {
      await db.execute("UPDATE workspace_state SET updated_at = 'x'");
      await persistence.saveWorkspace(second);
      expect(await storedText()).toBe(JSON.stringify(second));
      expect(stagedIds()).toEqual(["n1-c1"]);
    });
  });

  it("mirrors once, 3,500 ms after the last of saves less than 3,500 ms apart, the last document", async () => {
    await persistence.saveWorkspace(titled("零秒"));
    await pass(1000);
    await persistence.saveWorkspace(titled("一秒"));
    await pass(1000);
    await persistence.saveWorkspace(titled("二秒"));
    await pass(3499);
    expect(mirrorRuns()).toBe(0);
    await pass(1);
    expect(mirrorRuns()).toBe(1);
    expect(await mirroredTitles()).toEqual(["二秒"]);
    await pass(20_000);
    expect(mirrorRuns()).toBe(1);
  });

  it("runs a mirror that falls due during another after it, never both at once", async () => {
    let active = 0;
    let most = 0;
    const order: string[] = [];
    recorder.before = async (call) => {
      if (isStore(call)) order.push("save");
      if (!isMirrorRun(call.query)) return;
      most = Math.max(most, ++active);
      order.push("mirror");
      await new Promise((resolve) => setTimeout(resolve, 5000));
      active -= 1;
    };
    await persistence.saveWorkspace(titled("甲"));
    await vi.advanceTimersByTimeAsync(3600);
    // The first run is a rebuild: its rows go over in pieces before its call.
    await vi.waitFor(() => expect(mirrorRuns()).toBe(1));
    // The next save waits for the running mirror, then its own run comes due.
    const saved = persistence.saveWorkspace(titled("乙"));
    await vi.advanceTimersByTimeAsync(5000);
    await saved;
    await pass(3500 + 5000);
    expect(await mirroredTitles()).toEqual(["乙"]);
    expect(most).toBe(1);
    expect(order).toEqual(["save", "mirror", "save", "mirror"]);
  });

  it("lands the newest of overlapping saves last and merges the ones that waited", async () => {
    const written: string[] = [];
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    recorder.before = async (call) => {
      if (!isStore(call)) return;
      const title = JSON.parse(String(call.document)).novels[0].title as string;
      // The first write is held, so the later saves all ask while it runs.
      if (title === "一") await held;
      written.push(title);
    };
    const saves = ["一", "二", "三", "四"].map((title) => persistence.saveWorkspace(titled(title)));
    release();
    await Promise.all(saves);
    expect(written).toEqual(["一", "四"]);
    expect(await storedTitle()).toBe("四");
  });

  it("rejects every save merged into a failed write, and mirrors nothing then", async () => {
    recorder.before = (call) => {
      if (isStore(call)) throw "error returned from database: (code: 5) database is locked";
    };
    const first = persistence.saveWorkspace(titled("一"));
    const second = persistence.saveWorkspace(titled("二"));
    const third = persistence.saveWorkspace(titled("三"));
    const settled = Promise.allSettled([first, second, third]);
    expect((await settled).map((result) => result.status)).toEqual([
      "rejected",
      "rejected",
      "rejected",
    ]);
    await expect(third).rejects.toBe("error returned from database: (code: 5) database is locked");
    await pass(10_000);
    expect(mirrorRuns()).toBe(0);
    expect(commands("write_auto_backup")).toEqual([]);
  });

  it("in a browser writes only the storage entry", async () => {
    removeFakeShell();
    const document = titled("浏览器");
    await persistence.saveWorkspace(document);
    expect(localStorage.getItem("inkmeadow-workspace-v1")).toBe(JSON.stringify(document));
    await pass(10_000);
    expect(recorder.calls).toEqual([]);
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
    const [backup] = commands("write_auto_backup");
    expect(backup.maxBackups).toBe(10);
    // The back-end reads the document it has just stored.
    expect(backup.stored).toBe("sqlite:inkmeadow.db");
    await pass(4 * 60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(1);
    await pass(60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(2);
  });

  it("writes one at the first save after the clock was set back, then waits out the interval", async () => {
    const document = withBackupPreferences(5, 10);
    await persistence.saveWorkspace(document);
    await backupsSettled();
    // The clock corrected by a month while the program runs: the last backup
    // looked a month away, and none was written until the clock reached it.
    vi.setSystemTime(new Date("2026-02-01T10:00:00.000Z"));
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(2);
    await pass(4 * 60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(2);
    await pass(60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(3);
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
      await pass(interval - 1);
      await persistence.saveWorkspace(document);
      await pass(1);
      await persistence.saveWorkspace(document);
      expect(commands("write_auto_backup").map((args) => args.maxBackups)).toEqual([sent, sent]);
    },
  );

  it("completes the save without waiting for its backup, and starts no second one meanwhile", async () => {
    let finish = () => {};
    backupHeld = new Promise<void>((resolve) => (finish = resolve));
    await persistence.saveWorkspace(withBackupPreferences(5, 10));
    await persistence.saveWorkspace(
      titled("再存", { preferences: withBackupPreferences(5, 10).preferences }),
    );
    expect(await storedTitle()).toBe("再存");
    expect(commands("write_auto_backup")).toHaveLength(1);
    finish();
    await backupsSettled();
  });

  it("logs a failed backup, completes the save and tries again at the next save", async () => {
    backupFails = true;
    await expect(persistence.saveWorkspace(withBackupPreferences(5, 10))).resolves.toBeUndefined();
    await backupsSettled();
    expect(commands("write_diagnostic_log")).toEqual([
      { level: "ERROR", message: "Automatic workspace backup failed: 写入临时备份失败：磁盘已满" },
    ]);
    backupFails = false;
    await persistence.saveWorkspace(withBackupPreferences(5, 10));
    expect(commands("write_auto_backup")).toHaveLength(2);
  });

  it("counts a backup written whose older ones could not all be deleted: the next waits out the interval", async () => {
    backupFails = true;
    backupError = "清理旧备份失败：Operation not permitted";
    const document = withBackupPreferences(5, 10);
    await persistence.saveWorkspace(document);
    await backupsSettled();
    expect(commands("write_diagnostic_log")).toEqual([
      {
        level: "ERROR",
        message: "Automatic workspace backup failed: 清理旧备份失败：Operation not permitted",
      },
    ]);
    // Each save would otherwise add one more whole backup that nothing deletes.
    await pass(60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(1);
    await pass(4 * 60_000);
    await persistence.saveWorkspace(document);
    expect(commands("write_auto_backup")).toHaveLength(2);
  });
});

describe("mirror runs", () => {
  beforeEach(async () => {
    await persistence.loadWorkspace(titled("初始"));
  });

  it("write in one call, after a rebuild's pieces of rows, and never touch the workspace row", async () => {
    await persistence.saveWorkspace(titled("甲"));
    const upsertAt = recorder.calls.length;
    await pass(3500);
    const run = recorder.calls
      .slice(upsertAt)
      .filter((call) => call.cmd === "execute")
      .map((call) => call.query);
    expect(run.slice(0, -1).every((query) => query === insertRebuildRowsSql)).toBe(true);
    expect(run.at(-1)).toMatch(/^BEGIN IMMEDIATE;[^]*COMMIT;$/);
    expect(run.join()).not.toContain("workspace_state");
    expect(await mirroredTitles()).toEqual(["甲"]);
  });

  it("record a failed run in sync_diagnostics and the diagnostic log, and the next save's run mirrors", async () => {
    const base = titled("甲");
    const broken = {
      ...base,
      novels: [{ ...base.novels[0], relationships: [relationship("ghost", "nobody")] }],
    };
    await persistence.saveWorkspace(broken);
    await pass(3500);
    const failure = "error returned from database: (code: 787) FOREIGN KEY constraint failed";
    expect(await db.select("SELECT error_text, created_at FROM sync_diagnostics")).toEqual([
      { error_text: failure, created_at: "2026-03-01T10:00:03.500Z" },
    ]);
    expect(commands("write_diagnostic_log")).toEqual([
      { level: "ERROR", message: `SQLite normalized sync failed: ${failure}` },
    ]);
    expect(await mirroredTitles()).toEqual([]);

    await persistence.saveWorkspace(titled("乙"));
    await pass(3500);
    expect(await mirroredTitles()).toEqual(["乙"]);
    expect(await db.select("SELECT count(*) AS n FROM sync_diagnostics")).toEqual([{ n: 1 }]);
  });

  it("write only a log line when recording the failure fails too", async () => {
    recorder.before = (call) => {
      if (isMirrorRun(call.query)) throw "attempted to acquire a connection on a closed pool";
      if (call.query.startsWith("CREATE TABLE IF NOT EXISTS sync_diagnostics"))
        throw "disk I/O error";
    };
    await persistence.saveWorkspace(titled("甲"));
    await pass(3500);
    expect(commands("write_diagnostic_log")).toEqual([
      {
        level: "ERROR",
        message:
          "SQLite normalized sync failed: attempted to acquire a connection on a closed pool",
      },
    ]);
  });
});

function relationship(id: string, target: string) {
  return {
    id,
    sourceCharacterId: target,
    targetCharacterId: target,
    label: "",
    closeness: 50,
    note: "",
    updatedAt: "2026-01-01T00:00:00.000Z",
    history: [],
  };
}
