// The persistence and the table mirror against the program's own SQL bridge
// on a real SQLite file with the application's migrations applied.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { checkDatabaseIntegrity } from "../integrity";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { deleteChapter } from "../workspace/library";
import { deleteCharacter } from "../workspace/storyRecords";
import { readWorkspaceValue } from "../workspace/backup";
import { chapter, character, novel, workspace } from "../workspace/testing/fixtures";
import type { Novel, Workspace } from "../workspace/types";
import { buildMirrorRows } from "./mirrorRows";
import { mirrorColumns, mirrorDeleteOrder } from "./mirrorSql";
import { readStoredText } from "./storedDocument";
import { installBridgeShell, type BridgeShell } from "./testing/bridgeShell";
import { removeFakeShell } from "./testing/fakeShell";
import {
  freshStoreModules,
  saveAndMirror as saveAndMirrorIn,
  type StoreModules,
} from "./testing/storePage";
import { agentSession, richWorkspace } from "./testing/richWorkspace";

let persistence: StoreModules["persistence"];
let mirror: StoreModules["mirror"];
let db: RealSqlBridge;
let recorder: BridgeShell;

const count = async (table: string) =>
  (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`))[0].n;
const noDiagnostics = async () =>
  expect(await db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'")).toEqual(
    [],
  );
/** The statement of each mirror run so far. */
const mirrorCalls = () => recorder.queries().filter((query) => query.startsWith("BEGIN IMMEDIATE"));
const isRebuild = (query: string | undefined) =>
  !!query?.includes("DROP TABLE IF EXISTS chapter_search");

async function freshPage(): Promise<void> {
  ({ persistence, mirror } = await freshStoreModules());
}

const saveAndMirror = (document: Workspace) => saveAndMirrorIn({ persistence, mirror }, document);

/** Every row of the 21 tables, each table in key order. */
async function tables(bridge: RealSqlBridge): Promise<Record<string, unknown[]>> {
  const dump: Record<string, unknown[]> = {};
  for (const table of mirrorDeleteOrder) {
    const columns = mirrorColumns[table];
    const key =
      table === "memory_issue_resolutions"
        ? "novel_id, issue_key"
        : table === "chapter_search_texts"
          ? "chapter_id, version_id"
          : columns.split(",")[0];
    dump[table] = await bridge.select(`SELECT ${columns} FROM ${table} ORDER BY ${key}`);
  }
  // The full-text index holds what its rows say.
  await bridge.execute("INSERT INTO chapter_search (chapter_search) VALUES ('integrity-check')");
  return dump;
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  await freshPage();
  db = new RealSqlBridge();
  recorder = installBridgeShell(db, {
    write_auto_backup: () => ({}),
    write_diagnostic_log: () => null,
  });
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

describe("on a real database", () => {
  it("keeps exactly one workspace row across loads and saves", async () => {
    const initial = richWorkspace();
    await persistence.loadWorkspace(initial);
    for (const title of ["一", "二", "三"])
      await persistence.saveWorkspace({ ...initial, activeChapterId: title });
    await persistence.loadWorkspace(initial);
    expect(await count("workspace_state")).toBe(1);
    const stored = await readStoredText(db);
    expect(JSON.parse(stored?.text ?? "null").activeChapterId).toBe("三");
  }, 60_000);

  it("mirrors every table, and mirrors again after a chapter that sessions and canon name is deleted", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    await noDiagnostics();
    expect([
      await count("chapters"),
      await count("chapter_search_texts"),
      await count("agent_sessions"),
    ]).toEqual([2, 4, 1]);
    // The chapter's text as the search reads it: a bold word joins the words
    // beside it, as the author sees them.
    expect(
      await db.select(
        "SELECT version_id AS v, text, original FROM chapter_search_texts WHERE chapter_id = 'c1' ORDER BY version_id",
      ),
    ).toEqual([
      { v: "", text: "第1章\n雨夜\n\n", original: null },
      { v: "v1", text: "ai 续写前\n旧稿\n\n", original: "AI 续写前\n旧稿" },
      { v: "v2", text: "手动快照\n更旧\n\n", original: null },
    ]);

    // Story-bible entries of a stored document may still name the deleted chapter.
    const deleted = deleteChapter(document.novels[0], "c1");
    const stale = { ...deleted, canonEntries: document.novels[0].canonEntries };
    const afterDeletion = { ...document, novels: [stale] };
    await saveAndMirror(afterDeletion);
    await noDiagnostics();
    expect(await db.select("SELECT id, chapter_number AS n FROM chapters")).toEqual([
      { id: "c2", n: 1 },
    ]);
    expect(await count("agent_sessions")).toBe(0);
    expect(
      await db.select(
        "SELECT source_chapter_id AS s, source_chapter_ids_json AS j FROM canon_entries",
      ),
    ).toEqual([{ s: null, j: '["c1"]' }]);
  }, 60_000);

  it("leaves the previous mirror whole when a run fails, and records the failure", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    const base = document.novels[0];
    // Two chapters with the same number break the UNIQUE rule of `chapters`.
    const broken = {
      ...document,
      novels: [{ ...base, chapters: [...base.chapters, chapter("c3", 2, { content: "新" })] }],
    };
    await saveAndMirror(broken);
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    const [diagnostic] = await db.select<{ error_text: string }>(
      "SELECT error_text FROM sync_diagnostics",
    );
    expect(diagnostic.error_text).toMatch(
      /^error returned from database: \(code: 2067\) UNIQUE constraint failed: chapters/,
    );
    expect(await db.select("SELECT id FROM chapters ORDER BY id")).toEqual([
      { id: "c1" },
      { id: "c2" },
    ]);
    expect([
      await count("novels"),
      await count("chapter_search_texts"),
      await count("chapter_versions"),
    ]).toEqual([1, 4, 2]);
  }, 60_000);

  it("passes the self-check, and reports a missing core table", async () => {
    const view = {
      health: "尚未检查",
      status: "",
      setHealthText: (t: string) => (view.health = t),
      setStatusLine: (t: string) => (view.status = t),
    };
    await checkDatabaseIntegrity(view);
    expect([view.health, view.status]).toEqual(["数据库完整，核心表正常", "数据库自检通过。"]);
    // The stored document in pieces, sound and then with a piece gone.
    await persistence.loadWorkspace(richWorkspace());
    await persistence.saveWorkspace({ ...richWorkspace(), activeChapterId: "改" });
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("数据库完整，核心表正常");
    await db.execute(
      "DELETE FROM workspace_pieces WHERE id = (SELECT max(id) FROM workspace_pieces)",
    );
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("需要修复：工作区数据缺少 1 个片段");
    await db.execute("DROP TABLE ai_providers");
    await checkDatabaseIntegrity(view);
    expect(view.health).toBe("需要修复：缺少核心表 ai_providers");
  });

  it("mirrors a restored backup whose lists repeat record ids, issue keys or chapter numbers, with every record", async () => {
    const rich = richWorkspace();
    const [base] = rich.novels;
    const [c1, c2] = base.chapters;
    // A record with the id of the one it was copied from.
    const again = <T extends object>(record: T, changes: Partial<T>): T => ({
      ...record,
      ...changes,
    });
    const document: Workspace = {
      ...rich,
      novels: [
        {
          ...base,
          volumes: [...base.volumes, again(base.volumes[0], { title: "第二卷", order: 2 })],
          chapters: [
            c1,
            { ...c2, versions: [c1.versions[0]] },
            again(c1, { number: 3, title: "抄来的章" }),
            { ...c2, id: "c9", number: 2, title: "同号的章", versions: [] },
          ],
          characters: [
            ...base.characters,
            again(base.characters[1], { name: "又一个", memories: base.characters[0].memories }),
          ],
          relationships: [
            ...base.relationships,
            again(base.relationships[0], { sourceCharacterId: "ch2", targetCharacterId: "ch1" }),
          ],
          plotLines: [...base.plotLines, again(base.plotLines[0], { name: "另一条线" })],
          timeline: [...base.timeline, again(base.timeline[0], { title: "再收信" })],
          foreshadows: [...base.foreshadows, again(base.foreshadows[0], { title: "灯影" })],
          contextSummaries: [
            ...base.contextSummaries!,
            again(base.contextSummaries![0], { fromChapter: 3, toChapter: 3 }),
          ],
          canonEntries: [...base.canonEntries!, again(base.canonEntries![0], { title: "北岸" })],
          // Of one issue's decisions, the first (the list is newest first) is in effect.
          memoryIssueResolutions: [
            again(base.memoryIssueResolutions![0], { note: "后来的判断" }),
            ...base.memoryIssueResolutions!,
          ],
        },
      ],
      aiProviders: [...rich.aiProviders, again(rich.aiProviders[0], { name: "甲二" })],
      writingStyles: [...rich.writingStyles, again(rich.writingStyles[0], { name: "克制二" })],
      generationTasks: [
        ...rich.generationTasks,
        again(rich.generationTasks[0], { action: "polish" }),
      ],
      // The same run id, and the same step and tool call ids.
      agentSessions: [
        ...rich.agentSessions,
        again(agentSession("a1", "c2"), { request: "再规划" }),
      ],
    };
    const restored = readWorkspaceValue(JSON.parse(JSON.stringify(document)));

    await persistence.loadWorkspace(workspace([]));
    await saveAndMirror(restored);
    await noDiagnostics();
    const counts: Record<string, number> = {};
    for (const table of [
      "volumes",
      "chapters",
      "chapter_versions",
      "characters",
      "character_memories",
      "character_relationships",
      "relationship_history",
      "plot_lines",
      "timeline_events",
      "foreshadows",
      "context_summaries",
      "canon_entries",
      "ai_providers",
      "writing_styles",
      "generation_tasks",
      "agent_sessions",
      "agent_steps",
      "agent_tool_calls",
      "memory_issue_resolutions",
    ]) {
      counts[table] = await count(table);
    }
    expect(counts).toEqual({
      volumes: 2,
      chapters: 4,
      chapter_versions: 5,
      characters: 3,
      character_memories: 2,
      character_relationships: 2,
      relationship_history: 2,
      plot_lines: 2,
      timeline_events: 2,
      foreshadows: 2,
      context_summaries: 2,
      canon_entries: 2,
      ai_providers: 4,
      writing_styles: 3,
      generation_tasks: 2,
      agent_sessions: 2,
      agent_steps: 6,
      agent_tool_calls: 2,
      memory_issue_resolutions: 1,
    });
    const [decision] = await db.select<{ note: string }>(
      "SELECT note FROM memory_issue_resolutions",
    );
    expect(decision.note).toBe("后来的判断");
    // The first of each keeps its id, and the active provider stays the one it was.
    const [first] = await db.select<{ title: string }>(
      "SELECT title FROM chapters WHERE id = 'c1'",
    );
    expect(first.title).toBe(c1.title);
    expect(restored.activeProviderId).toBe("p2");
  }, 60_000);

  it("mirrors a restored backup whose two novels share chapter and character ids", async () => {
    const first = novel("n1", {
      characters: [character("p1", "林岚")],
      chapters: [chapter("c1", 1, { characterIds: ["p1"] }), chapter("c2", 2)],
    });
    const second = { ...structuredClone(first), id: "n2", title: "抄本" };
    const restored = readWorkspaceValue(JSON.parse(JSON.stringify(workspace([first, second]))));

    await persistence.loadWorkspace(workspace([]));
    await saveAndMirror(restored);
    await noDiagnostics();
    expect([await count("chapters"), await count("characters")]).toEqual([4, 2]);
    const [own] = await db.select<{ ids: string }>(
      "SELECT character_ids_json AS ids FROM chapters WHERE novel_id = 'n2' AND chapter_number = 1",
    );
    const [secondCharacter] = await db.select<{ id: string }>(
      "SELECT id FROM characters WHERE novel_id = 'n2'",
    );
    expect(JSON.parse(own.ids)).toEqual([secondCharacter.id]);
  }, 60_000);
});

/** The rich workspace after a day of work: edits, moves, additions and deletions. */
function edited(document: Workspace): Workspace {
  const base = document.novels[0];
  const [first, second] = base.chapters;
  const novel: Novel = {
    ...base,
    title: "新书名",
    chapters: [
      // c1 and c2 swap numbers; c2's text changes and it leaves its volume; c1 loses a version.
      {
        ...second,
        number: 1,
        content: "<p>潮声<em>远</em></p>",
        summary: "重写",
        volumeId: undefined,
      },
      { ...first, number: 2, versions: first.versions.slice(1) },
      // Long enough that a rebuild hands its rows over in several pieces.
      chapter("c4", 3, { content: `<p>新的一章</p><p>${"长".repeat(3_000)}</p>`, versions: [] }),
    ],
    characters: [base.characters[0], character("ch3", "新人")],
    relationships: [],
    plotLines: [{ ...base.plotLines[0], progress: 45 }],
    foreshadows: [{ ...base.foreshadows[0], latestChapterId: "c4", status: "推进中" }],
    // The first gets a new key; the second keeps its key and changes its note.
    memoryIssueResolutions: base.memoryIssueResolutions!.map(
      (resolution, index) =>
        [
          { ...resolution, issueKey: "knowledge-source:k9" },
          { ...resolution, note: "改判" },
        ][index] ?? resolution,
    ),
  };
  return {
    ...document,
    novels: [novel],
    aiProviders: document.aiProviders.slice(1),
    activeProviderId: "p3",
    agentSessions: [agentSession("a2", "c4")],
  };
}

describe("a mirror update", () => {
  it("leaves the tables exactly as a full rebuild of the same document does", async () => {
    // A third chapter, which the edits delete, and whose number c4 takes, and
    // two more resolutions of the same novel: the edits change the note of
    // the first and leave the other as it is.
    const rich = richWorkspace();
    const [book] = rich.novels;
    const doomed = chapter("c3", 3, { content: "<p>将删去的一章</p>", summary: "删" });
    const [resolution] = book.memoryIssueResolutions!;
    const resolutions = ["k2", "k3"].map((key) => ({
      ...resolution,
      issueKey: `knowledge-source:${key}`,
    }));
    const before = {
      ...rich,
      novels: [
        {
          ...book,
          chapters: [...book.chapters, doomed],
          memoryIssueResolutions: [resolution, ...resolutions],
        },
      ],
    };
    const after = edited(before);
    await persistence.loadWorkspace(before);
    await saveAndMirror(before);
    const ownText =
      "SELECT id FROM chapter_search_texts WHERE chapter_id = 'c1' AND version_id = ''";
    const untouched = await db.select(ownText);
    await saveAndMirror(after);
    await noDiagnostics();
    const [first, second] = mirrorCalls();
    expect([isRebuild(first), isRebuild(second)]).toEqual([true, false]);
    const updated = await tables(db);

    // The same document rebuilt whole on a database of its own.
    const other = new RealSqlBridge();
    try {
      removeFakeShell();
      installBridgeShell(other, { write_diagnostic_log: () => null });
      await freshPage();
      mirror.forgetMirroredTables();
      await mirror.mirrorWorkspaceTables(
        (await import("../database")).DatabaseHandle.get("sqlite:inkmeadow.db"),
        after,
        "t",
      );
      expect(updated).toEqual(await tables(other));
    } finally {
      await other.stop();
    }
    expect(updated.chapters.map((row) => (row as { id: string }).id)).toEqual(["c1", "c2", "c4"]);
    expect(
      updated.chapters.map((row) => (row as { chapter_number: number }).chapter_number),
    ).toEqual([2, 1, 3]);
    expect(updated.character_relationships).toEqual([]);
    // The full-text row of a chapter text that did not change stays as it was.
    expect(await db.select(ownText)).toEqual(untouched);
  }, 120_000);

  it("fails a rebuild whose pieces of rows are not all there, leaving the tables; the next one clears what a broken run left", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    const before = await tables(db);
    // Pieces of a run that never came to its end.
    await db.execute(
      "INSERT INTO mirror_rebuild_rows (run, table_name, rows) VALUES ('gone', 'novels', '[]')",
    );

    // Tables whose digests are gone cannot be trusted: they are rebuilt.
    await db.execute("DROP TABLE mirror_digests");
    await freshPage();
    await persistence.loadWorkspace(document);
    recorder.before = async (call) => {
      if (isRebuild(call.query))
        await db.execute(
          "DELETE FROM mirror_rebuild_rows WHERE id = (SELECT max(id) FROM mirror_rebuild_rows)",
        );
    };
    await saveAndMirror(edited(document));
    expect(isRebuild(mirrorCalls().at(-1))).toBe(true);
    const [failure] = await db.select<{ error_text: string }>(
      "SELECT error_text FROM sync_diagnostics",
    );
    expect(failure.error_text).toMatch(/malformed JSON/);
    expect(await tables(db)).toEqual(before);

    recorder.before = () => undefined;
    await saveAndMirror(edited(document));
    expect(await count("chapters")).toBe(3);
    expect(await count("mirror_rebuild_rows")).toBe(0);
  }, 120_000);

  // A rebuild holds the write lock for tens of seconds on a long novel; a
  // closing window, or a restore about to replace the document, stops it so
  // that the save waiting behind it is stored at once.
  const handingOver = (query: string) => query.includes("INSERT INTO mirror_rebuild_rows");
  it.each([
    [
      "while it makes its plan",
      (query: string) => query.includes("AS sound"),
      () => {
        void mirror.stopMirrorRun();
        return null;
      },
    ],
    [
      "while its rows are handed over",
      handingOver,
      () => {
        void mirror.stopMirrorRun();
        return null;
      },
    ],
    [
      "as its call is sent, a save waiting behind it",
      isRebuild,
      (next: Workspace) => {
        const saved = persistence.saveWorkspace(next);
        void mirror.stopMirrorRun();
        return saved;
      },
    ],
    [
      "as its call is sent, by a restore's protection backup",
      isRebuild,
      async (next: Workspace) => (await import("./backupNow")).writeProtectionBackup(next),
    ],
  ])(
    "stops a long run %s: the tables stay, nothing is recorded as failed, and a later run mirrors",
    async (_when, stopAt, act) => {
      const document = richWorkspace();
      await persistence.loadWorkspace(document);
      await saveAndMirror(document);
      const before = await tables(db);
      await db.execute("DROP TABLE mirror_digests");
      await freshPage();
      await persistence.loadWorkspace(document);
      const next = edited(document);
      const saved = { ...next, activeProviderId: "p2" };
      const stops: Promise<unknown>[] = [];
      const call = db.call.bind(db);
      vi.spyOn(db, "call").mockImplementation((cmd, args) => {
        const answer = call(cmd, args);
        if (cmd === "stop") stops.push(answer);
        return answer;
      });
      let waitingSave: Promise<unknown> | null = null;
      recorder.before = async (call) => {
        if (!stopAt(call.query ?? "")) return;
        recorder.before = () => undefined;
        waitingSave = act(saved);
        // The stop reaches the bridge before the call it stops goes on.
        await vi.waitFor(() => expect(stops).toHaveLength(1));
        await stops[0];
      };
      await saveAndMirror(next);

      expect(await tables(db)).toEqual(before);
      await noDiagnostics();
      expect(await count("mirror_rebuild_rows")).toBe(0);
      if (waitingSave) {
        await waitingSave;
        expect(JSON.parse((await readStoredText(db))!.text).activeProviderId).toBe("p2");
      }

      await saveAndMirror(next);
      expect(isRebuild(mirrorCalls().at(-1))).toBe(true);
      expect(await count("chapters")).toBe(3);
    },
    120_000,
  );

  it("makes its rows and its call a record at a time, the page's turns between, from the one document it was given", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    const later = edited(document);
    const meanwhile = { ...later, novels: [{ ...later.novels[0], title: "又改的书名" }] };
    await persistence.saveWorkspace(later);
    let now = performance.now();
    // Every slice outlasts its time: each step of the run is a slice of its own.
    vi.spyOn(performance, "now").mockImplementation(() => (now += 100));
    const post = window.postMessage.bind(window);
    let turns = 0;
    let savedMeanwhile: Promise<void> | null = null;
    vi.spyOn(window, "postMessage").mockImplementation((...message: Parameters<typeof post>) => {
      turns += 1;
      // The author goes on writing while the run is under way.
      if (turns === 3) savedMeanwhile = persistence.saveWorkspace(meanwhile);
      post(...message);
    });
    let turnsBeforeCall: number | null = null;
    recorder.before = (call) => {
      if (call.query.startsWith("BEGIN IMMEDIATE")) turnsBeforeCall ??= turns;
    };
    await vi.advanceTimersByTimeAsync(3500);
    await mirror.mirrorRunsSettled();
    await savedMeanwhile;
    const [run] = recorder.calls
      .filter((call) => call.query.startsWith("BEGIN IMMEDIATE"))
      .slice(-1);
    const records = Object.values(buildMirrorRows(later).tables).reduce(
      (sum, table) => sum + table.list.length,
      0,
    );
    expect(turnsBeforeCall).toBeGreaterThanOrEqual(records);
    expect(run.values.some((value) => String(value).includes("新书名"))).toBe(true);
    expect(run.values.some((value) => String(value).includes("又改的书名"))).toBe(false);

    // The save made meanwhile has its own run, after this one.
    await vi.advanceTimersByTimeAsync(3500);
    await mirror.mirrorRunsSettled();
    await noDiagnostics();
    expect(await tables(db)).toEqual(await rebuiltElsewhere(meanwhile));
  }, 120_000);

  /** `edited(document)` with a chapter long enough that the update is too large for one short call. */
  const editedAtLength = (document: Workspace): Workspace => {
    const after = edited(document);
    const [book] = after.novels;
    const long = chapter("c5", 4, { content: `<p>${"长".repeat(1_200_000)}</p>`, versions: [] });
    return { ...after, novels: [{ ...book, chapters: [...book.chapters, long] }] };
  };
  const isPiece = (query: string) => query.includes("INSERT INTO mirror_rebuild_rows");

  it.each([
    ["an update", false],
    ["a catch-up at the next page load", true],
  ])(
    "hands the rows of %s too large for one short call over in pieces first, and its call reads and deletes them",
    async (_, afterLoad) => {
      // Documents as the page saves them: normalised, as a load normalises them.
      const document = readWorkspaceValue(JSON.parse(JSON.stringify(richWorkspace())));
      const later = readWorkspaceValue(JSON.parse(JSON.stringify(editedAtLength(document))));
      await persistence.loadWorkspace(document);
      await saveAndMirror(document);
      let from = recorder.calls.length;
      if (afterLoad) {
        // The program ends before the run of this save.
        await persistence.saveWorkspace(later);
        await freshPage();
        await persistence.loadWorkspace(document);
        from = recorder.calls.length;
        await vi.advanceTimersByTimeAsync(3500);
        await mirror.mirrorRunsSettled();
      } else {
        await saveAndMirror(later);
      }
      await noDiagnostics();
      const run = recorder.calls.slice(from).filter((call) => call.cmd === "execute");
      const call = run.at(-1)!;
      expect(call.query).toMatch(/^BEGIN IMMEDIATE;/);
      expect(isRebuild(call.query)).toBe(false);
      // Several pieces, then the call, which carries no rows of its own.
      expect(run.slice(0, -1).every((piece) => isPiece(piece.query))).toBe(true);
      expect(run.length).toBeGreaterThan(3);
      expect(call.values.every((value) => String(value).length < 100)).toBe(true);
      expect(await count("mirror_rebuild_rows")).toBe(0);
      expect(await tables(db)).toEqual(await rebuiltElsewhere(later));
    },
    120_000,
  );

  it("fails a large update whose pieces are not all there, leaving the tables and none of its pieces", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    const before = await tables(db);
    recorder.before = async (call) => {
      if (call.query.startsWith("BEGIN IMMEDIATE"))
        await db.execute(
          "DELETE FROM mirror_rebuild_rows WHERE id = (SELECT max(id) FROM mirror_rebuild_rows)",
        );
    };
    const from = recorder.calls.length;
    await saveAndMirror(editedAtLength(document));
    expect(recorder.queries().slice(from).some(isPiece)).toBe(true);
    const [failure] = await db.select<{ error_text: string }>(
      "SELECT error_text FROM sync_diagnostics",
    );
    expect(failure.error_text).toMatch(/malformed JSON/);
    expect(await tables(db)).toEqual(before);
    expect(await count("mirror_rebuild_rows")).toBe(0);

    // The next run writes the document whole.
    recorder.before = () => undefined;
    await saveAndMirror(editedAtLength(document));
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    expect(await tables(db)).toEqual(await rebuiltElsewhere(editedAtLength(document)));
  }, 120_000);

  it("writes nothing when the document did not change", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    await saveAndMirror({ ...document });
    const run = recorder.calls.filter((call) => call.query.startsWith("BEGIN IMMEDIATE")).at(-1)!;
    const [{ generation }] = await db.select<{ generation: number }>(
      "SELECT generation FROM workspace_state",
    );
    // No rows, no deletions, no digests: only the parking bound and the save's generation and time.
    expect(run.values.filter((value) => value !== "[]")).toEqual([
      0,
      generation,
      run.values.at(-1),
    ]);
  }, 60_000);

  it("sends a row that is there as its key and the values that changed", async () => {
    const document = richWorkspace();
    const book = { ...document.novels[0], summary: "长".repeat(20_000) };
    await persistence.loadWorkspace(document);
    await saveAndMirror({ ...document, novels: [book] });
    const updatedAt = "2026-03-04T05:06:07.000Z";
    await saveAndMirror({ ...document, novels: [{ ...book, updatedAt }] });
    const run = recorder.calls.filter((call) => call.query.startsWith("BEGIN IMMEDIATE")).at(-1)!;
    expect(run.values).toContain(JSON.stringify([["n1", updatedAt]]));
    // The row's digest goes along; the long summary beside the change does not.
    expect(run.values).toContainEqual(
      expect.stringMatching(/^\[\["novels","n1","[0-9a-f]{16}"\]\]$/),
    );
    expect(run.values.every((value) => String(value).length < 1_000)).toBe(true);
    const [row] = await db.select<{ updated_at: string; n: number }>(
      "SELECT updated_at, length(summary) AS n FROM novels",
    );
    expect(row).toEqual({ updated_at: updatedAt, n: 20_000 });
  }, 60_000);

  /**
   * A relationship with its history between 甲 and 丙, and the document after
   * the author turned its 人物 A to 乙 and deleted 甲 (within one run's wait).
   */
  function turnedRelationship() {
    const time = "2026-01-01T00:00:00.000Z";
    const relationship = {
      id: "r1",
      sourceCharacterId: "a",
      targetCharacterId: "c",
      label: "旧识",
      closeness: 50,
      note: "",
      updatedAt: time,
      history: [
        {
          id: "h1",
          chapterId: null,
          text: "初识",
          closenessBefore: 40,
          closenessAfter: 50,
          createdAt: time,
        },
      ],
    };
    const cast = [character("a", "甲"), character("b", "乙"), character("c", "丙")];
    const before = readWorkspaceValue(
      workspace([novel("n1", { characters: cast, relationships: [relationship] })]),
    );
    const [book] = before.novels;
    const turned = {
      ...book,
      relationships: [{ ...book.relationships[0], sourceCharacterId: "b" }],
    };
    return { before, after: { ...before, novels: [deleteCharacter(turned, "a")] } };
  }

  async function expectTurnedRelationship(after: Workspace): Promise<void> {
    await noDiagnostics();
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    const updated = await tables(db);
    expect(updated.character_relationships).toMatchObject([
      { id: "r1", source_character_id: "b", target_character_id: "c" },
    ]);
    expect(updated.relationship_history).toMatchObject([{ id: "h1", relationship_id: "r1" }]);
    expect(updated).toEqual(await rebuiltElsewhere(after));
  }

  it("keeps a relationship turned away from a character that the same run deletes, with its history", async () => {
    const { before, after } = turnedRelationship();
    await persistence.loadWorkspace(before);
    await saveAndMirror(before);
    await saveAndMirror(after);
    await expectTurnedRelationship(after);
  }, 120_000);

  /** Stores `before`, then `after`: the tables are updated in place to what a rebuild makes. */
  async function expectUpdatedInPlace(before: Workspace, after: Workspace): Promise<void> {
    await persistence.loadWorkspace(before);
    await saveAndMirror(before);
    await saveAndMirror(after);
    await noDiagnostics();
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    expect(await tables(db)).toEqual(await rebuiltElsewhere(after));
  }

  it("keeps the rows and search texts of a chapter that leaves a deleted novel for another", async () => {
    const kept = chapter("c9", 1, {
      content: "<p>雾港的灯塔</p>",
      versions: [{ id: "v9", label: "旧稿", content: "<p>潮声旧信</p>", createdAt: "t" }],
    });
    const before = readWorkspaceValue(workspace([novel("n1", { chapters: [kept] }), novel("n2")]));
    const [, second] = before.novels;
    const after = {
      ...before,
      novels: [
        {
          ...second,
          chapters: [...second.chapters, { ...before.novels[0].chapters[0], number: 3 }],
        },
      ],
    };
    await expectUpdatedInPlace(before, after);
  }, 120_000);

  it("moves chapters between novels under numbers the other keeps until the same run", async () => {
    const before = readWorkspaceValue(
      workspace([
        novel("n1", { chapters: [chapter("c1", 1, { content: "<p>北岸</p>" })] }),
        novel("n2", { chapters: [chapter("c2", 1, { content: "<p>南岸</p>" })] }),
      ]),
    );
    const [first, second] = before.novels;
    const after = {
      ...before,
      novels: [
        { ...first, chapters: second.chapters },
        { ...second, chapters: first.chapters },
      ],
    };
    await expectUpdatedInPlace(before, after);
  }, 120_000);

  it("keeps such a relationship with its history when the next page load catches the tables up", async () => {
    const { before, after } = turnedRelationship();
    await persistence.loadWorkspace(before);
    await saveAndMirror(before);
    // The program ends before the run of this save.
    await persistence.saveWorkspace(after);
    await freshPage();
    const later = await persistence.loadWorkspace(before);
    await vi.advanceTimersByTimeAsync(3500);
    await mirror.mirrorRunsSettled();
    await expectTurnedRelationship(later);
  }, 120_000);

  it("after a new page load, updates tables that mirror the stored document", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    await freshPage();
    await persistence.loadWorkspace(document);
    await saveAndMirror(edited(document));
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    expect(await tables(db)).toEqual(await rebuiltElsewhere(edited(document)));
  }, 120_000);

  it("after a save whose run never came, the next page load catches the tables up by writing only the rows that differ", async () => {
    // Documents as the page saves them: normalised, as a load normalises them.
    const normalised = (document: Workspace) =>
      readWorkspaceValue(JSON.parse(JSON.stringify(document)));
    const document = normalised(richWorkspace());
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    // The program ends before the run of this save.
    await persistence.saveWorkspace(normalised(edited(document)));
    await freshPage();
    const written = await watchChapterWrites();

    const later = await persistence.loadWorkspace(document);
    const runs = mirrorCalls().length;
    // Soon after loading, without a save.
    await vi.advanceTimersByTimeAsync(3500);
    await mirror.mirrorRunsSettled();
    expect(mirrorCalls()).toHaveLength(runs + 1);
    expect(isRebuild(mirrorCalls().at(-1))).toBe(false);
    await noDiagnostics();
    // c1 lost a version and moved, c2 changed, c3 is new: each row written
    // once; nothing else was touched.
    expect(await written()).toEqual(["insert c4", "update c1", "update c2"]);
    expect(await tables(db)).toEqual(await rebuiltElsewhere(later));
    const [position] = await db.select("SELECT generation, document_saved_at FROM mirror_position");
    const [row] = await db.select("SELECT generation, updated_at FROM workspace_state");
    expect(Object.values(position)).toEqual(Object.values(row));
  }, 120_000);

  it("rebuilds tables whose rows were changed by anything but a run", async () => {
    const document = richWorkspace();
    await persistence.loadWorkspace(document);
    await saveAndMirror(document);
    await db.execute("DELETE FROM chapter_versions");
    await freshPage();
    await persistence.loadWorkspace(document);
    await saveAndMirror(edited(document));
    expect(isRebuild(mirrorCalls().at(-1))).toBe(true);
    expect(await tables(db)).toEqual(await rebuiltElsewhere(edited(document)));
  }, 120_000);
});

/**
 * Notes every row the mirror writes into `chapters` from now on; answers a
 * function that reads the notes, sorted ("insert c4", "update c1", ...).
 */
async function watchChapterWrites(): Promise<() => Promise<string[]>> {
  await db.execute("CREATE TABLE chapter_writes (what TEXT NOT NULL)");
  for (const event of ["INSERT", "UPDATE", "DELETE"]) {
    const row = event === "DELETE" ? "OLD" : "NEW";
    await db.execute(
      `CREATE TRIGGER note_${event.toLowerCase()} AFTER ${event} ON chapters BEGIN INSERT INTO chapter_writes VALUES ('${event.toLowerCase()} ' || ${row}.id); END`,
    );
  }
  return async () =>
    (
      await db.select<{ what: string }>("SELECT DISTINCT what FROM chapter_writes ORDER BY what")
    ).map((row) => row.what);
}

/**
 * The tables of `document` rebuilt whole on a database of its own, by a page
 * load of its own: the page load before it is over.
 */
async function rebuiltElsewhere(document: Workspace): Promise<Record<string, unknown[]>> {
  const other = new RealSqlBridge();
  try {
    removeFakeShell();
    installBridgeShell(other, { write_diagnostic_log: () => null });
    await freshPage();
    await mirror.mirrorWorkspaceTables(
      (await import("../database")).DatabaseHandle.get("sqlite:inkmeadow.db"),
      document,
      "t",
    );
    return await tables(other);
  } finally {
    await other.stop();
    removeFakeShell();
    recorder = installBridgeShell(db, { write_diagnostic_log: () => null });
  }
}
