import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { chapter, novel } from "../workspace/testing/fixtures";
import { installFakeShell, removeFakeShell } from "../persistence/testing/fakeShell";
import { RecordingDatabase } from "../persistence/testing/recordingDatabase";
import { createChapterSearch, type ChapterSearchResult } from "./chapterSearch";
import { fullTextSearchSql, likeSearchSql, searchChaptersSql } from "./sqlSearch";

const bridge = vi.hoisted(() => ({
  db: null as unknown,
  opened: [] as string[],
  openError: null as string | null,
}));

vi.mock("../persistence/connection", () => ({
  openDatabase: async (url: string) => {
    bridge.opened.push(url);
    if (bridge.openError) throw bridge.openError;
    return bridge.db;
  },
}));

let db: RecordingDatabase;
const row = (id: string, snippet: string) => ({
  id,
  number: 1,
  title: "潮声",
  snippet,
  updatedAt: "t",
});

beforeEach(() => {
  db = new RecordingDatabase();
  bridge.db = db;
  bridge.opened = [];
  bridge.openError = null;
  installFakeShell({});
});

afterEach(() => {
  removeFakeShell();
  vi.useRealTimers();
});

describe("searchChaptersSql", () => {
  it("sends a query of three characters to the full-text index as one quoted phrase", async () => {
    db.answer = (query) => (query === fullTextSearchSql ? [row("c1", "…【灯塔下】的旧信")] : []);
    const hits = await searchChaptersSql("n1", ' 灯"塔下 ');
    expect(db.calls).toEqual([
      { kind: "select", query: fullTextSearchSql, values: ["n1", '"灯""塔下"'] },
    ]);
    expect(hits).toEqual([row("c1", "…【灯塔下】的旧信")]);
    expect(bridge.opened).toEqual(["sqlite:inkmeadow.db"]);
  });

  it("searches a two-character word with LIKE only", async () => {
    db.answer = () => [row("c1", "摘要 章纲 <p>灯塔下</p>")];
    const hits = await searchChaptersSql("n1", "灯塔");
    expect(db.calls).toEqual([{ kind: "select", query: likeSearchSql, values: ["n1", "%灯塔%"] }]);
    expect(hits[0].snippet).toBe("摘要 章纲 灯塔下");
  });

  it("escapes the LIKE wildcards of the query", async () => {
    await searchChaptersSql("n1", "5%");
    await searchChaptersSql("n1", "a_");
    expect(db.calls.map((call) => call.values[1])).toEqual(["%5\\%%", "%a\\_%"]);
    expect(likeSearchSql).toContain("title LIKE $2 ESCAPE '\\' OR");
  });

  it("counts characters, not UTF-16 units, for the length test", async () => {
    await searchChaptersSql("n1", "𠀀𠀁");
    expect(db.calls[0].query).toBe(likeSearchSql);
  });

  it.each([
    ["finds nothing", () => []],
    [
      "fails",
      () => {
        throw "error returned from database: (code: 1) fts5: syntax error";
      },
    ],
  ])("falls back to LIKE when the full-text search %s", async (_case, fullText) => {
    db.answer = (query) => (query === fullTextSearchSql ? fullText() : [row("c2", "灯塔下")]);
    const hits = await searchChaptersSql("n1", "灯塔下");
    expect(db.calls.map((call) => call.query)).toEqual([fullTextSearchSql, likeSearchSql]);
    expect(hits.map((hit) => hit.id)).toEqual(["c2"]);
  });

  it("fails with the bridge's text when the LIKE search fails", async () => {
    db.answer = () => {
      throw "database sqlite:inkmeadow.db not loaded";
    };
    await expect(searchChaptersSql("n1", "灯塔")).rejects.toBe(
      "database sqlite:inkmeadow.db not loaded",
    );
  });

  it("sends nothing to the database for a query of spaces, or in a browser", async () => {
    await expect(searchChaptersSql("n1", "   ")).resolves.toEqual([]);
    removeFakeShell();
    await expect(searchChaptersSql("n1", "灯塔下")).resolves.toEqual([]);
    expect(bridge.opened).toEqual([]);
    expect(db.calls).toEqual([]);
  });
});

describe("createChapterSearch", () => {
  const book = novel("n1", { chapters: [chapter("c1", 1, { content: "<p>灯塔下的旧信</p>" })] });

  it("searches 220 ms after the last change and shows only the newest query's answer", async () => {
    vi.useFakeTimers();
    const results: ChapterSearchResult[] = [];
    db.answer = () => [row("c1", "灯塔下的旧信")];
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(100);
    search.update(book, "灯塔");
    await vi.advanceTimersByTimeAsync(219);
    expect(db.calls).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(
      results.map((result) => [
        result.query,
        result.hits.map((hit) => hit.searchKey),
        result.liveFallback,
      ]),
    ).toEqual([["灯塔", ["chapter:c1"], false]]);
    search.dispose();
  });

  it("drops an answer that arrives after the query changed", async () => {
    vi.useFakeTimers();
    const results: ChapterSearchResult[] = [];
    db.before = (_query, values) =>
      values[1] === "%灯%" ? new Promise((resolve) => setTimeout(resolve, 1000)) : undefined;
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(300);
    search.update(book, "旧信");
    await vi.advanceTimersByTimeAsync(2000);
    expect(results.map((result) => result.query)).toEqual(["旧信"]);
  });

  it("shows the live hits marked as fallback when the database search fails", async () => {
    vi.useFakeTimers();
    bridge.openError = "database sqlite:inkmeadow.db not loaded";
    const results: ChapterSearchResult[] = [];
    createChapterSearch((result) => results.push(result)).update(book, "旧信");
    await vi.advanceTimersByTimeAsync(220);
    expect(results[0].liveFallback).toBe(true);
    expect(results[0].hits.map((hit) => hit.searchKey)).toEqual(["chapter:c1"]);
  });
});
