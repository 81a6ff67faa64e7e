// The search page's search of a 1,500-chapter novel (4.5 M characters of text,
// 9 M more in two saved versions per chapter) as the page runs it: the
// database search of the mirror's full-text table through the program's own
// SQL bridge on a real SQLite file, the page's own search of the annotations
// and scene cards, and their merge; beside it the page's own processor time
// (the bridge is a process of its own). Goal: under 30 ms for 2-, 3- and
// 4-character queries, found and found nowhere; under 100 ms for a passage of
// 2,000 characters pasted from a chapter and for 10,000 characters of one
// character (a query that long holds a database connection while it runs, and
// a few of them hold the saves that wait for one). The reference floor is one
// round trip of a trivial statement through the same bridge in the same run.
// The figures quoted are the window's (bench/window/storyPages.bench.mjs);
// this is an aid for the store alone.
// Run with: npx vitest bench --run bench/globalSearch.bench.ts
import { afterAll, beforeAll, bench, describe } from "vitest";
import { DatabaseHandle } from "../store/database";
import { forgetMirroredTables, mirrorWorkspaceTables } from "../store/persistence/mirror";
import { installFakeShell, removeFakeShell } from "../store/persistence/testing/fakeShell";
import { runChapterSearch } from "../store/search/chapterSearch";
import { RealSqlBridge } from "../store/testing/realSqlBridge";
import { databaseUrl } from "../store/workspace/constants";
import { largeWorkspace } from "./largeNovel";
import { anyTag } from "../store/htmlTags";
import { searchPlainText } from "../store/search/plainText";

const workspace = largeWorkspace();
const book = workspace.novels[0];
let bridge: RealSqlBridge;

// Four characters taken from the text of chapter 700, so the query is found;
// and four that occur nowhere.
const foundFour = book.chapters[699].content.replace(anyTag, "").slice(1200, 1204);
const queries: Array<[string, string]> = [
  ["2 characters", "灯塔"],
  ["2 characters, found nowhere", "鲸琴"],
  ["3 characters", "灯塔潮"],
  ["3 characters, found nowhere", "鲸琴港"],
  ["4 characters, found", foundFour],
  ["4 characters, found nowhere", "港口旧梦"],
  // Pasted from chapter 700, its paragraphs one space apart as the search reads them.
  [
    "a passage of 2,000 characters, found",
    searchPlainText(book.chapters[699].content).slice(0, 2000),
  ],
  // The novel holds this character three times in a row here and there.
  ["10,000 characters of one character", "这".repeat(10000)],
];

const samples: Record<string, number[]> = {};
async function timed(name: string, work: () => Promise<unknown>) {
  const start = performance.now();
  await work();
  (samples[name] ??= []).push(performance.now() - start);
}

beforeAll(async () => {
  bridge = new RealSqlBridge();
  // The page reaches the bridge as in the desktop program.
  installFakeShell({ ...bridge.shellCommands(), write_diagnostic_log: () => null });
  forgetMirroredTables();
  await mirrorWorkspaceTables(DatabaseHandle.get(databaseUrl), workspace, "t");
  await timed("first search after the mirror run (3 characters)", () =>
    runChapterSearch(book, "灯塔潮"),
  );
}, 600_000);

afterAll(async () => {
  for (const [name, values] of Object.entries(samples)) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (p: number) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
    console.log(
      `${name}: median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms (${values.length} runs)`,
    );
  }
  removeFakeShell();
  await bridge.stop();
});

describe("search of a 1,500-chapter novel, live and on SQLite", () => {
  bench("reference floor: one trivial statement to the database", async () => {
    await timed("floor: SELECT 1", () => DatabaseHandle.get(databaseUrl).select("SELECT 1"));
  });

  for (const [label, query] of queries) {
    bench(`global search, ${label} (${query.slice(0, 8)})`, async () => {
      const cpu = process.cpuUsage();
      await timed(`global search, ${label}`, async () => {
        const result = await runChapterSearch(book, query);
        if (result.liveFallback) throw new Error("the database search failed");
        if (label.endsWith(", found") && result.hits.length === 0) {
          throw new Error(`nothing found for ${label}`);
        }
      });
      const used = process.cpuUsage(cpu);
      const name = `of which the page's own processor time, ${label}`;
      (samples[name] ??= []).push((used.user + used.system) / 1000);
    });
  }
});
