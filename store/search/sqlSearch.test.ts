// The database search on tables the mirror filled, through the program's real
// SQL bridge.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { forgetMirroredTables, mirrorWorkspaceTables } from "../persistence/mirror";
import { installBridgeShell, type BridgeShell } from "../persistence/testing/bridgeShell";
import { removeFakeShell } from "../persistence/testing/fakeShell";
import { DatabaseHandle } from "../database";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
import { createChapterSearch, runChapterSearch, type ChapterSearchResult } from "./chapterSearch";
import { searchNovelInMemory } from "./liveSearch";
import { mergeSearchHits } from "./mergeHits";
import { makeSnippet } from "./snippet";
import { fullTextSearchSql, likeSearchSql, searchChaptersSql } from "./sqlSearch";

const longText = (before: number, word: string, after: number) =>
  "甲".repeat(before) + word + "乙".repeat(after);

const book = novel("n1", {
  chapters: [
    chapter("c1", 1, { content: "<p>涨幅 5% 的那天，灯塔下起了雨。AB 两岸</p>" }),
    chapter("c2", 2, { content: "<p>涨幅 50 点，<strong>灯塔</strong>熄了。</p>" }),
    chapter("c3", 3, { content: "<p>无关的一章，a_b 与 axb。</p>", summary: "灯塔的旧信" }),
    chapter("c4", 4, { content: longText(2000, "潮声远", 3000) }),
    chapter("c5", 5, { content: `<p>${longText(1000, "雾港", 10)}</p>`.repeat(3) }),
  ],
});

let db: RealSqlBridge;
let recorder: BridgeShell;
const ids = async (query: string) => (await searchChaptersSql("n1", query)).map((hit) => hit.id);
const sent = () => recorder.calls.map((call) => call.query);

beforeEach(async () => {
  db = new RealSqlBridge();
  recorder = installBridgeShell(db, { write_diagnostic_log: () => null });
  // A new database: the mirror must not take it for the one it wrote before.
  forgetMirroredTables();
  await mirrorWorkspaceTables(DatabaseHandle.get("sqlite:inkmeadow.db"), workspace([book]), "t");
  recorder.calls.length = 0;
  recorder.shell.length = 0;
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

describe("searchChaptersSql", () => {
  it("answers three characters or more from the full-text index alone, hit or not", async () => {
    expect(await ids(" 灯塔下 ")).toEqual(["c1"]);
    expect(await ids("灯塔的旧信")).toEqual(["c3"]);
    expect(await ids("不存在的词")).toEqual([]);
    expect(sent()).toEqual([fullTextSearchSql, fullTextSearchSql, fullTextSearchSql]);
    expect(recorder.calls[0].values).toEqual(["n1", '"灯塔下"']);
  });

  it("reads a query with double quotes as one phrase", async () => {
    expect(await ids('"灯塔')).toEqual([]);
    expect(recorder.calls[0].values[1]).toBe('"""灯塔"');
  });

  it("matches a shorter query with LIKE: literal wildcards, ASCII in any case", async () => {
    expect(await ids("灯塔")).toEqual(["c1", "c2", "c3"]);
    expect(await ids("5%")).toEqual(["c1"]);
    expect(await ids("_b")).toEqual(["c3"]);
    expect(await ids("ab")).toEqual(["c1"]);
    expect(sent().every((query) => query === likeSearchSql)).toBe(true);
  });

  it("counts characters, not UTF-16 units, for the length test", async () => {
    await searchChaptersSql("n1", "𠀀𠀁");
    expect(sent()).toEqual([likeSearchSql]);
  });

  it("cuts snippets in the database, as the whole text would give them", async () => {
    const [viaLike] = await searchChaptersSql("n1", "雾港");
    expect(viaLike.snippet).toBe(makeSnippet(book.chapters[4].content, "雾港"));
    const [viaIndex] = await searchChaptersSql("n1", "潮声远");
    expect(viaIndex.snippet).toContain("潮声远");
    expect(viaIndex.snippet.length).toBeLessThan(200);
    // What travelled from the database for the LIKE hit was a cut-out.
    const [row] = await db.select<{ snippet: string }>(likeSearchSql, ["n1", "%雾港%", "雾港"]);
    expect(row.snippet.length).toBeLessThan(1000);
  });

  it("drops a chapter that only the markup matched", async () => {
    // The full-text rows hold no tags; LIKE reads the HTML, and the live search does not agree.
    expect(await ids("strong")).toEqual([]);
    expect(await ids("ro")).toEqual(["c2"]);
    const live = searchNovelInMemory(book, "ro");
    expect(mergeSearchHits(await searchChaptersSql("n1", "ro"), live)).toEqual([]);
  });

  it("fails with the bridge's text when the database cannot answer", async () => {
    await db.execute("DROP TABLE chapter_search");
    await expect(searchChaptersSql("n1", "灯塔下")).rejects.toBe(
      "error returned from database: (code: 1) no such table: chapter_search",
    );
  });

  it("sends nothing to the database for a query of spaces, or in a browser", async () => {
    await expect(searchChaptersSql("n1", "   ")).resolves.toEqual([]);
    removeFakeShell();
    await expect(searchChaptersSql("n1", "灯塔下")).resolves.toEqual([]);
    expect(recorder.shell.filter((call) => call.cmd.startsWith("plugin:sql"))).toEqual([]);
  });
});

describe("createChapterSearch", () => {
  it("searches 220 ms after the last change and shows only the newest query's answer", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(100);
    search.update(book, "灯塔下");
    await vi.advanceTimersByTimeAsync(219);
    expect(recorder.calls).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(
      results.map((result) => [
        result.query,
        result.hits.map((hit) => hit.searchKey),
        result.liveFallback,
      ]),
    ).toEqual([["灯塔下", ["chapter:c1"], false]]);
    search.dispose();
  });

  it("drops an answer that arrives after the query changed", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    recorder.before = (call) =>
      call.values[1] === "%灯%" ? new Promise((resolve) => setTimeout(resolve, 1000)) : undefined;
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(300);
    search.update(book, "旧信");
    await vi.advanceTimersByTimeAsync(2000);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results.map((result) => result.query)).toEqual(["旧信"]);
  });

  it("asks nothing of the database when no chapter text holds the query", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    createChapterSearch((result) => results.push(result)).update(book, "港口");
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results.map((result) => [result.hits, result.liveFallback])).toEqual([[[], false]]);
    expect(recorder.calls).toEqual([]);
  });

  it("merges the database's hits whether the query has case or not", async () => {
    // "灯塔" is looked for in the chapters and asked of the database before the
    // live search runs; "ab" (the text has "AB") is asked after it.
    for (const [query, found] of [
      ["灯塔", ["c1", "c2", "c3"]],
      ["ab", ["c1"]],
    ] as const) {
      recorder.calls.length = 0;
      const result = await runChapterSearch(book, query);
      expect(sent()).toEqual([likeSearchSql]);
      expect(result.liveFallback).toBe(false);
      expect(result.hits.map((hit) => hit.id)).toEqual(found);
    }
  });

  it("shows the live hits marked as fallback when the database search fails", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await db.execute("DROP TABLE chapters");
    const results: ChapterSearchResult[] = [];
    createChapterSearch((result) => results.push(result)).update(book, "旧信");
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results[0].liveFallback).toBe(true);
    expect(results[0].hits.map((hit) => hit.searchKey)).toEqual(["chapter:c3"]);
  });
});
