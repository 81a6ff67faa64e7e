import { describe, expect, it } from "vitest";
import { deleteChapter } from "../workspace/library";
import type { Workspace } from "../workspace/types";
import { buildMirrorRows, type RecordTable } from "./mirrorRows";
import { mirrorColumns } from "./mirrorSql";
import { richWorkspace } from "./testing/richWorkspace";

function inserts(workspace: Workspace, table: RecordTable): (string | number | null)[][] {
  return buildMirrorRows(workspace).tables[table].list;
}

describe("buildMirrorRows", () => {
  it("gives every table a row per record in document order, one value per column", () => {
    const rows = buildMirrorRows(richWorkspace());
    const keys = Object.fromEntries(
      Object.entries(rows.tables).map(([table, { list }]) => [table, list.map((row) => row[0])]),
    );
    expect(keys).toEqual({
      agent_tool_calls: ["a1-t1"],
      agent_steps: ["a1-s1", "a1-s2", "a1-s3"],
      agent_sessions: ["a1"],
      memory_issue_resolutions: ["n1"],
      canon_entries: ["k1"],
      context_summaries: ["cs1"],
      relationship_history: ["h1"],
      character_memories: ["m1"],
      chapter_versions: ["v1", "v2"],
      character_relationships: ["r1"],
      timeline_events: ["e1"],
      foreshadows: ["f1"],
      plot_lines: ["pl1"],
      chapters: ["c1", "c2"],
      characters: ["ch1", "ch2"],
      volumes: ["n1-v1"],
      novels: ["n1"],
      ai_providers: ["p1", "p2", "p3"],
      writing_styles: ["s1", "s2"],
      generation_tasks: ["g1"],
    });
    expect(rows.consistent).toBe(true);
    for (const [table, { list }] of Object.entries(rows.tables)) {
      const width = mirrorColumns[table as RecordTable].split(",").length;
      for (const row of list) expect(row).toHaveLength(width);
    }
  });

  it("writes each column as the document holds it, with the defaults of absent fields", () => {
    const workspace = richWorkspace();
    const t = "2026-01-01T00:00:00.000Z";
    const report = JSON.stringify(workspace.novels[0].chapters[1].reviewReport);
    expect(inserts(workspace, "novels")).toEqual([
      ["n1", "n1", "", "", "", "", 0, "", t, t, null, 1, null, null],
    ]);
    expect(inserts(workspace, "chapters")).toEqual([
      [
        "c1",
        "n1",
        1,
        "第1章",
        "draft",
        2200,
        "",
        "<p>雨<strong>夜</strong></p>",
        "",
        t,
        null,
        "",
        "",
        "",
        "[]",
        "[]",
        "[]",
        null,
        null,
        null,
      ],
      [
        "c2",
        "n1",
        2,
        "第2章",
        "draft",
        2200,
        "",
        "",
        "",
        t,
        "n1-v1",
        "找到灯塔",
        "",
        "",
        '["ch1"]',
        "[]",
        "[]",
        "s2",
        null,
        report,
      ],
    ]);
    expect(inserts(workspace, "characters")[1].slice(10)).toEqual(["未出场", 0]);
    expect(
      inserts(workspace, "ai_providers").map((row) => [
        row[0],
        row[6],
        row[7],
        row[8],
        row[10],
        row[11],
        row[12],
      ]),
    ).toEqual([
      ["p1", 1, 0, 0, "openai", null, "[]"],
      ["p2", 0, 1, 2, "gemini", null, "[]"],
      ["p3", 1, 0, 0, "openai", null, "[]"],
    ]);
    expect(
      inserts(workspace, "writing_styles").map((row) => [
        row[0],
        JSON.parse(String(row[2])).name,
        row[3],
      ]),
    ).toEqual([
      ["s1", "克制", 0],
      ["s2", "快节奏", 1],
    ]);
    expect(inserts(workspace, "agent_steps").map((row) => [row[0], row[4], row[5]])).toEqual([
      ["a1-s1", null, 0],
      ["a1-s2", "第 1 章", 1],
      ["a1-s3", null, 2],
    ]);
    expect(inserts(workspace, "canon_entries")).toEqual([
      [
        "k1",
        "n1",
        "fact",
        "不可更改",
        "灯塔",
        "灯塔在北岸",
        "c1",
        '["c1"]',
        "",
        1,
        "2026-02-01T08:00:00.000Z",
        "[]",
      ],
    ]);
    expect(inserts(workspace, "context_summaries")[0].slice(11)).toEqual([null, 1]);
    expect(inserts(workspace, "plot_lines")[0].slice(8)).toEqual([
      '["邮戳"]',
      "[]",
      "[]",
      "[]",
      "",
      "[]",
    ]);
    expect(inserts(workspace, "generation_tasks")[0].slice(6)).toEqual([
      null,
      "2026-02-01T08:00:00.000Z",
      "2026-02-01T08:00:00.000Z",
      120,
      null,
      null,
      0,
      null,
      0,
      null,
      null,
      null,
    ]);
  });

  it("after a chapter is deleted, writes no row that names it", () => {
    const before = richWorkspace();
    // Deleting a chapter leaves agent sessions as they were, and story-bible
    // entries of a stored document may still name it.
    const deleted = deleteChapter(before.novels[0], "c1");
    const stale = { ...deleted, canonEntries: before.novels[0].canonEntries };
    const workspace = { ...before, novels: [stale] };
    expect(workspace.agentSessions[0].chapterId).toBe("c1");
    expect(workspace.novels[0].canonEntries?.[0].sourceChapterId).toBe("c1");

    expect(inserts(workspace, "agent_sessions")).toEqual([]);
    expect(inserts(workspace, "agent_steps")).toEqual([]);
    expect(inserts(workspace, "agent_tool_calls")).toEqual([]);
    const canon = inserts(workspace, "canon_entries")[0];
    expect(canon[6]).toBeNull();
    // The list column has no foreign key and keeps the document's ids.
    expect(canon[7]).toBe('["c1"]');
    const mirroredChapters = new Set(inserts(workspace, "chapters").map((row) => row[0]));
    expect(mirroredChapters).toEqual(new Set(["c2"]));
  });

  it("nulls a nullable chapter reference to a deleted chapter and keeps one to a live chapter", () => {
    const before = richWorkspace();
    const base = deleteChapter(before.novels[0], "c1");
    // Records made before the deletion still name c1, as a stored document may.
    const stale = {
      ...base,
      characters: [
        {
          ...base.characters[0],
          memories: [{ id: "m9", chapterId: "c1", text: "", createdAt: "" }],
        },
      ],
      timeline: [{ ...base.timeline[0], chapterId: "c1" }],
      foreshadows: [{ ...base.foreshadows[0], introducedChapterId: "c2", latestChapterId: "c1" }],
      canonEntries: [{ ...base.canonEntries![0], sourceChapterId: "c1" }],
    };
    const next = { ...before, novels: [stale] };
    expect(inserts(next, "character_memories")[0][2]).toBeNull();
    expect(inserts(next, "timeline_events")[0][4]).toBeNull();
    expect(inserts(next, "foreshadows")[0].slice(5, 7)).toEqual(["c2", null]);
    expect(inserts(next, "canon_entries")[0][6]).toBeNull();
    expect(inserts(next, "relationship_history")[0][2]).toBe("c2");
  });

  it("marks rows the tables cannot take side by side", () => {
    const document = richWorkspace();
    const base = document.novels[0];
    const cases: [string, Workspace][] = [
      [
        "two chapters with one id",
        { ...document, novels: [{ ...base, chapters: [base.chapters[0], base.chapters[0]] }] },
      ],
      [
        "a relationship with a character the document lacks",
        { ...document, novels: [{ ...base, characters: base.characters.slice(0, 1) }] },
      ],
      [
        "two providers with one id",
        { ...document, aiProviders: [document.aiProviders[0], document.aiProviders[0]] },
      ],
    ];
    for (const [name, workspace] of cases) {
      expect(buildMirrorRows(workspace).consistent, name).toBe(false);
    }
  });
});
