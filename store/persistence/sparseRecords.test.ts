// A restored or imported document whose records lack fields, or hold values
// of another type, is mirrored whole through the real SQL bridge: no run fails
// and every record reaches its table.

import { describe, expect, it } from "vitest";
import { readWorkspaceValue } from "../workspace/backup";
import { novel, workspace } from "../workspace/testing/fixtures";
import { realStorePage, saveAndMirror } from "./testing/storePage";

const page = realStorePage();

type Loose = Record<string, unknown>;

/** A sound novel "n1" (chapters n1-c1 and n1-c2) with `changes` laid over it as stored JSON. */
function storedNovel(changes: Loose): Loose {
  return { ...JSON.parse(JSON.stringify(novel("n1"))), ...changes };
}

/** Each case: the stored document and the table where its one record must arrive. */
const sparse: Array<[string, Loose, string]> = [
  ["a novel of an id alone", { novels: [{ id: "n1" }] }, "novels"],
  ["a volume", { novels: [storedNovel({ volumes: [{ id: "v9" }] })] }, "volumes"],
  ["a chapter", { novels: [storedNovel({ chapters: [{ id: "c9" }] })] }, "chapters"],
  [
    "a character of an id and a name",
    { novels: [storedNovel({ characters: [{ id: "x1", name: "甲" }] })] },
    "characters",
  ],
  [
    "a character's memory",
    { novels: [storedNovel({ characters: [{ id: "x1", memories: [{ id: "m1" }] }] })] },
    "character_memories",
  ],
  [
    "a relationship and its change",
    {
      novels: [
        storedNovel({
          characters: [{ id: "x1" }, { id: "x2" }],
          relationships: [
            { id: "r1", sourceCharacterId: "x1", targetCharacterId: "x2", history: [{ id: "h1" }] },
          ],
        }),
      ],
    },
    "relationship_history",
  ],
  ["a plot line", { novels: [storedNovel({ plotLines: [{ id: "p1" }] })] }, "plot_lines"],
  ["a timeline event", { novels: [storedNovel({ timeline: [{ id: "t1" }] })] }, "timeline_events"],
  ["a foreshadow", { novels: [storedNovel({ foreshadows: [{ id: "f1" }] })] }, "foreshadows"],
  ["a canon entry", { novels: [storedNovel({ canonEntries: [{ id: "k1" }] })] }, "canon_entries"],
  [
    "a context summary",
    { novels: [storedNovel({ contextSummaries: [{ id: "s1" }] })] },
    "context_summaries",
  ],
  [
    "an issue resolution",
    { novels: [storedNovel({ memoryIssueResolutions: [{ issueKey: "knowledge-source:k1" }] })] },
    "memory_issue_resolutions",
  ],
  ["a provider", { novels: [], aiProviders: [{ id: "pv1" }] }, "ai_providers"],
  ["a writing style", { novels: [], writingStyles: [{ id: "w1" }] }, "writing_styles"],
  ["a generation task", { novels: [], generationTasks: [{ id: "g1" }] }, "generation_tasks"],
  [
    "an agent run with a step and a tool call",
    {
      novels: [storedNovel({})],
      agentSessions: [
        {
          id: "a1",
          novelId: "n1",
          chapterId: "n1-c1",
          steps: [{ id: "a1-s1" }],
          toolCalls: [{ id: "a1-t1" }],
        },
      ],
    },
    "agent_tool_calls",
  ],
];

/** Values of another type than the record's fields hold (and the rows of the table, when not 1). */
const mistyped: Array<[string, Loose, string, number?]> = [
  [
    "a character with numbers for texts",
    { novels: [storedNovel({ characters: [{ id: "x1", name: 7, age: 29, bio: ["a"] }] })] },
    "characters",
  ],
  [
    "a plot line with a text for its clues and a text for its progress",
    {
      novels: [
        storedNovel({ plotLines: [{ id: "p1", name: "主线", clues: "灯塔", progress: "很多" }] }),
      ],
    },
    "plot_lines",
  ],
  [
    "a chapter with a text for its number and an object for its title",
    { novels: [storedNovel({ chapters: [{ id: "c9", number: "三", title: { a: 1 } }] })] },
    "chapters",
  ],
  [
    "two chapters of one number too large to count on from",
    {
      novels: [
        storedNovel({
          chapters: [
            { id: "c8", number: 1e300 },
            { id: "c9", number: 1e300 },
          ],
        }),
      ],
    },
    "chapters",
    2,
  ],
  [
    "a summary with texts for its lists",
    {
      novels: [
        storedNovel({ contextSummaries: [{ id: "s1", majorEvents: "火灾", stale: "yes" }] }),
      ],
    },
    "context_summaries",
  ],
];

describe("a restored document with sparse or mistyped records", () => {
  it.each([...sparse, ...mistyped])(
    "mirrors %s",
    async (_name, stored, table, rows = 1) => {
      const restored = readWorkspaceValue(stored);
      await page.store.persistence.loadWorkspace(workspace([]));
      await saveAndMirror(page.store, restored);
      const recorded = await page.db.select(
        "SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'",
      );
      const failures = recorded.length
        ? await page.db.select("SELECT error_text FROM sync_diagnostics")
        : [];
      expect(failures).toEqual([]);
      expect(await page.db.select(`SELECT count(*) AS n FROM ${table}`)).toEqual([{ n: rows }]);
    },
    20_000,
  );
});
