import { describe, expect, it } from "vitest";
import { deleteChapter } from "../workspace/library";
import type { Workspace } from "../workspace/types";
import { buildMirrorStatements, type SqlStatement } from "./mirrorRows";
import { mirrorDeleteOrder, mirrorInsertSql } from "./mirrorSql";
import { richWorkspace } from "./testing/richWorkspace";

const tableOf = (statement: SqlStatement) =>
  /^(?:INSERT INTO|DELETE FROM) (\w+)/.exec(statement.query)?.[1];

function inserts(workspace: Workspace, table: string): (string | number | null)[][] {
  return buildMirrorStatements(workspace)
    .filter((statement) => statement.query.startsWith(`INSERT INTO ${table} `))
    .map((statement) => statement.values);
}

describe("buildMirrorStatements", () => {
  it("empties the 21 tables, then writes every record in document order", () => {
    const statements = buildMirrorStatements(richWorkspace());
    expect(statements.slice(0, 21).map((s) => s.query)).toEqual(
      mirrorDeleteOrder.map((t) => `DELETE FROM ${t}`),
    );
    expect(statements.slice(21).map((s) => `${tableOf(s)}:${s.values[0]}`)).toEqual([
      "novels:n1",
      "volumes:n1-v1",
      "characters:ch1",
      "characters:ch2",
      "chapters:c1",
      "chapter_search:c1",
      "chapter_versions:v1",
      "chapter_versions:v2",
      "chapters:c2",
      "chapter_search:c2",
      "character_memories:m1",
      "character_relationships:r1",
      "relationship_history:h1",
      "plot_lines:pl1",
      "timeline_events:e1",
      "foreshadows:f1",
      "context_summaries:cs1",
      "canon_entries:k1",
      "memory_issue_resolutions:n1",
      "ai_providers:p1",
      "ai_providers:p2",
      "ai_providers:p3",
      "writing_styles:s1",
      "writing_styles:s2",
      "generation_tasks:g1",
      "agent_sessions:a1",
      "agent_steps:a1-s1",
      "agent_steps:a1-s2",
      "agent_steps:a1-s3",
      "agent_tool_calls:a1-t1",
    ]);
    for (const statement of statements.slice(21)) {
      const table = tableOf(statement) as keyof typeof mirrorInsertSql;
      expect(statement.query).toBe(mirrorInsertSql[table]);
      // Every parameter of the statement gets exactly one value.
      expect(statement.values).toHaveLength(statement.query.match(/\$\d+/g)?.length ?? 0);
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
    // Tags become single spaces in the search row only.
    expect(inserts(workspace, "chapter_search")[0]).toEqual(["c1", "第1章", "", " 雨 夜  ", ""]);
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
    const workspace = { ...before, novels: [deleteChapter(before.novels[0], "c1")] };
    // Deleting a chapter leaves agent sessions and canon entries as they were.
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

  it("nulls a nullable chapter reference that names no chapter of the document", () => {
    const workspace = richWorkspace();
    const base = workspace.novels[0];
    const stale = {
      ...base,
      characters: [
        {
          ...base.characters[0],
          memories: [{ id: "m9", chapterId: "gone", text: "", createdAt: "" }],
        },
      ],
      timeline: [{ ...base.timeline[0], chapterId: "gone" }],
      foreshadows: [{ ...base.foreshadows[0], introducedChapterId: "gone", latestChapterId: "c2" }],
    };
    const next = { ...workspace, novels: [stale] };
    expect(inserts(next, "character_memories")[0][2]).toBeNull();
    expect(inserts(next, "timeline_events")[0][4]).toBeNull();
    expect(inserts(next, "foreshadows")[0].slice(5, 7)).toEqual([null, "c2"]);
    expect(inserts(next, "relationship_history")[0][2]).toBe("c2");
  });
});
