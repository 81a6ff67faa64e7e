// The search page's search in the desktop program: the database's hits of the
// texts its tables hold, the page's own hits of everything else, merged as
// the whole novel searched in memory would list them; through the program's
// real SQL bridge on tables the real mirror filled.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { forgetMirroredTables, mirrorWorkspaceTables } from "../persistence/mirror";
import { installBridgeShell, type BridgeShell } from "../persistence/testing/bridgeShell";
import { removeFakeShell } from "../persistence/testing/fakeShell";
import { DatabaseHandle } from "../database";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { chapter, novel, sceneCard, workspace } from "../workspace/testing/fixtures";
import type { Chapter, Novel } from "../workspace/types";
import {
  chapterSearchMeasureName,
  createChapterSearch,
  runChapterSearch,
  type ChapterSearchResult,
} from "./chapterSearch";
import { searchNovelInMemory } from "./liveSearch";
import { lighthouseChapter, searchTime } from "./testing/searchFixture";
import type { SearchHit } from "./searchHit";
import { cutsStatement } from "./sqlSearch";

const time = searchTime;

const book = novel("n1", {
  chapters: [
    lighthouseChapter(),
    chapter("c2", 2, {
      title: "雾",
      content: "<p>没有信的一章</p>",
      outline: "灯塔亮了",
      versions: [{ id: "v3", label: "手动快照", content: "<p>旧信三</p>", createdAt: time }],
    }),
    chapter("c3", 3, {
      title: "Lighthouse",
      content: "<p>灯塔与旧信，一个在北。</p>",
      sceneCards: [sceneCard("s2", { title: "旧信" })],
    }),
  ],
});

/**
 * The hits of the whole novel searched in memory, as the search page lists
 * them: the chapters' own first (in `chapterOrder` where the index ranks
 * them), then the other hits among the first 100 in the novel's order.
 */
function expectedHits(of: Novel, query: string, chapterOrder?: string[]): SearchHit[] {
  const { results } = searchNovelInMemory(of, query);
  const chapters = results.filter((hit) => hit.hitType === "chapter");
  if (chapterOrder)
    chapters.sort((a, b) => chapterOrder.indexOf(a.id) - chapterOrder.indexOf(b.id));
  return [...chapters, ...results.filter((hit) => hit.hitType !== "chapter")];
}

let db: RealSqlBridge;
let recorder: BridgeShell;
const handle = () => DatabaseHandle.get("sqlite:inkmeadow.db");
/**
 * The chapter ids that the page asked the database about, per search: those it
 * named, or (none named) every chapter of the novel that the tables hold now.
 */
async function asked(): Promise<string[][]> {
  const lists: string[][] = [];
  for (const call of recorder.calls.filter((item) => item.cmd === "select")) {
    const named = call.values[1];
    if (named !== null) {
      lists.push(JSON.parse(String(named)) as string[]);
      continue;
    }
    const rows = await db.select<{ id: string }>(
      "SELECT id FROM chapters WHERE novel_id = $1 ORDER BY chapter_number",
      [String(call.values[0])],
    );
    lists.push(rows.map((row) => row.id));
  }
  return lists;
}

async function mirror(of: Novel) {
  await mirrorWorkspaceTables(handle(), workspace([of]), "t");
  recorder.calls.length = 0;
}

beforeEach(async () => {
  db = new RealSqlBridge();
  recorder = installBridgeShell(db, { write_diagnostic_log: () => null });
  forgetMirroredTables();
  await mirror(book);
});

afterEach(async () => {
  vi.useRealTimers();
  removeFakeShell();
  await db.stop();
});

/** Waits in real time, whatever timers a test fakes. */
const realSetTimeout = globalThis.setTimeout;
const realDelay = (ms: number) => new Promise((resolve) => realSetTimeout(resolve, ms));

const queries = ["旧信", "灯塔", "旧信一", "待处理", "北岸", "信", "LIGHTHOUSE", "鲸琴"];

describe("runChapterSearch", () => {
  it("lists what the whole novel searched in memory finds, every kind of hit with its fields", async () => {
    for (const query of queries) {
      const result = await runChapterSearch(book, query);
      expect(result.liveFallback, query).toBe(false);
      expect(result.hits, query).toEqual(expectedHits(book, query));
    }
    expect(expectedHits(book, "旧信").map((hit) => hit.searchKey)).toEqual([
      "chapter:c1",
      "chapter:c3",
      "version:c1:v1",
      "version:c1:v2",
      "annotation:c1:a1",
      "version:c2:v3",
      "scene:c3:s2",
    ]);
    // Every chapter's text was the database's to search, without a list of them.
    expect((await asked()).every((ids) => ids.join() === "c1,c2,c3")).toBe(true);
    expect(recorder.calls.map((call) => call.values[1])).toEqual(queries.map(() => null));
  });

  const edits: Array<[string, (chapters: Chapter[]) => Chapter[], string[]]> = [
    [
      "a chapter's text edited",
      ([first, ...rest]) => [{ ...first, content: "<p>新写的一段，没有灯塔</p>" }, ...rest],
      ["c2", "c3"],
    ],
    [
      "a version added",
      ([first, second, third]) => [
        first,
        {
          ...second,
          versions: [
            { id: "v4", label: "AI 润色前", content: "<p>旧信四</p>", createdAt: time },
            ...second.versions,
          ],
        },
        third,
      ],
      ["c1", "c3"],
    ],
    [
      "a chapter deleted and the others renumbered",
      ([, second, third]) => [
        { ...second, number: 1 },
        { ...third, number: 2 },
      ],
      [],
    ],
    ["a chapter deleted", ([first, second]) => [first, second], ["c1", "c2"]],
    [
      "a chapter added",
      (chapters) => [...chapters, chapter("c9", 4, { content: "<p>灯塔旧信北岸</p>" })],
      ["c1", "c2", "c3"],
    ],
    [
      "two chapters moved",
      ([first, second, third]) => [{ ...second, number: 1 }, { ...first, number: 2 }, third],
      ["c3"],
    ],
  ];

  it.each(edits)(
    "reads a chapter the mirror has not written yet as it is now: %s",
    async (_edit, change, held) => {
      const edited = { ...book, chapters: change(book.chapters) };
      for (const query of queries) {
        expect((await runChapterSearch(edited, query)).hits, query).toEqual(
          expectedHits(edited, query),
        );
      }
      // The database is asked only about chapters its tables hold as they are.
      for (const ids of await asked()) expect(ids).toEqual(held);
    },
  );

  it("keeps the index's rank and puts chapters it cannot rank after them", async () => {
    const ranked = novel("n1", {
      chapters: [
        chapter("r1", 1, { content: "<p>潮声远。</p><p>" + "甲".repeat(400) + "</p>" }),
        chapter("r2", 2, { content: "<p>潮声远，潮声远，潮声远。</p>" }),
        chapter("r3", 3, { content: "<p>无</p>" }),
      ],
    });
    forgetMirroredTables();
    await mirror(ranked);
    expect((await runChapterSearch(ranked, "潮声远")).hits).toEqual(
      expectedHits(ranked, "潮声远", ["r2", "r1"]),
    );
    const later = {
      ...ranked,
      chapters: [
        ...ranked.chapters.slice(0, 2),
        { ...ranked.chapters[2], content: "<p>潮声远</p>" },
      ],
    };
    expect((await runChapterSearch(later, "潮声远")).hits).toEqual(
      expectedHits(later, "潮声远", ["r2", "r1", "r3"]),
    );
  });

  it("does not take a chapter that the run under way rewrites as held", async () => {
    const next = {
      ...book,
      chapters: [{ ...book.chapters[0], title: "海雾" }, ...book.chapters.slice(1)],
    };
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    recorder.before = (call) => (call.query.startsWith("BEGIN IMMEDIATE") ? held : undefined);
    const running = mirrorWorkspaceTables(handle(), workspace([next]), "t2");
    await vi.waitFor(() =>
      expect(recorder.calls.some((call) => call.query.startsWith("BEGIN"))).toBe(true),
    );
    recorder.calls.length = 0;
    expect((await runChapterSearch(book, "潮声")).hits).toEqual(expectedHits(book, "潮声"));
    expect(await asked()).toEqual([["c2", "c3"]]);
    release();
    await running;
    recorder.calls.length = 0;
    expect((await runChapterSearch(next, "海雾")).hits).toEqual(expectedHits(next, "海雾"));
    expect(await asked()).toEqual([["c1", "c2", "c3"]]);
  });

  it("after a new page load, holds the chapters of the stored document the tables mirror", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    const page = async () => {
      vi.resetModules();
      return {
        persistence: await import("../persistence/workspacePersistence"),
        mirror: await import("../persistence/mirror"),
        search: await import("./chapterSearch"),
      };
    };
    const document = workspace([book]);
    const first = await page();
    await first.persistence.loadWorkspace(document);
    await first.persistence.saveWorkspace(document);
    await vi.advanceTimersByTimeAsync(3500);
    await first.mirror.mirrorRunsSettled();

    const second = await page();
    const [loaded] = (await second.persistence.loadWorkspace(document)).novels;
    recorder.calls.length = 0;
    expect((await second.search.runChapterSearch(loaded, "旧信")).hits).toEqual(
      expectedHits(loaded, "旧信"),
    );
    expect(await asked()).toEqual([["c1", "c2", "c3"]]);
  });

  it("follows what the tables hold from one search of the same novel to the next", async () => {
    const search = async () => {
      recorder.calls.length = 0;
      expect((await runChapterSearch(book, "旧信")).hits).toEqual(expectedHits(book, "旧信"));
      return asked();
    };
    expect(await search()).toEqual([["c1", "c2", "c3"]]);
    forgetMirroredTables();
    expect(await search()).toEqual([]);
    await mirror(book);
    expect(await search()).toEqual([["c1", "c2", "c3"]]);
    // The tables now hold another text of the first chapter than this novel has.
    await mirror({
      ...book,
      chapters: [{ ...book.chapters[0], title: "海雾" }, ...book.chapters.slice(1)],
    });
    expect(await search()).toEqual([["c2", "c3"]]);
  });

  it("searches in memory alone while the page cannot trust the tables", async () => {
    forgetMirroredTables();
    for (const query of queries) {
      expect((await runChapterSearch(book, query)).hits, query).toEqual(expectedHits(book, query));
    }
    expect(await asked()).toEqual([]);
  });

  it("lists the first 100 chapters alone when more hold the query", async () => {
    const many = novel("n1", {
      chapters: Array.from({ length: 120 }, (_, i) =>
        chapter(`k${i}`, i + 1, {
          content: "<p>同一句话</p>",
          versions: [{ id: `k${i}-v`, label: "快照", content: "<p>同一句话</p>", createdAt: time }],
        }),
      ),
    });
    forgetMirroredTables();
    await mirror(many);
    const { hits } = await runChapterSearch(many, "同一");
    expect(hits.map((hit) => hit.searchKey)).toEqual(
      many.chapters.slice(0, 100).map((item) => `chapter:${item.id}`),
    );
  });

  describe("with the first hits shown before the others are cut", () => {
    const many = novel("n1", {
      chapters: Array.from({ length: 30 }, (_, i) =>
        chapter(`k${i}`, i + 1, {
          content: `<p>${"雨".repeat(i * 7)}灯塔下的旧信${"风".repeat(200)}</p>`,
          // Only the versions hold 旧稿.
          versions: ["a", "b"].map((v) => ({
            id: `k${i}-${v}`,
            label: "旧稿",
            content: `<p>${"潮".repeat(i + 3)}灯塔</p>`,
            createdAt: time,
          })),
          annotations:
            i === 2
              ? [{ id: "a1", text: "旧稿要改", quote: "", resolved: false, createdAt: time }]
              : [],
        }),
      ),
    });

    // The same versions listed the other way round: the tables still hold
    // them, in the order they were written.
    const reordered = {
      ...many,
      chapters: many.chapters.map((item) => ({ ...item, versions: [...item.versions].reverse() })),
    };

    const cases: Array<[string, Novel, string, number, boolean]> = [
      ["the chapters' own hits", many, "灯塔", 4, true],
      ["ranked by the index", many, "灯塔下", 7, true],
      ["versions and a note", many, "旧稿", 2, true],
      ["versions listed otherwise than written", reordered, "旧稿", 2, true],
      // The first version the document lists is the second the database cut.
      ["a hit shown first not cut yet", reordered, "旧稿", 1, false],
      ["every hit cut at once", many, "灯塔", 100, false],
    ];
    it.each(cases)(
      "hands over the first hits with their snippets, then the list one answer gives: %s",
      async (_case, searched, query, shownFirst, handedFirst) => {
        forgetMirroredTables();
        await mirror(many);
        const firsts: ChapterSearchResult[] = [];
        const result = await runChapterSearch(searched, query, {
          shownFirst,
          onFirst: (first) => firsts.push(first),
        });
        const whole = await runChapterSearch(searched, query);
        expect(whole.hits).toEqual(
          expectedHits(
            searched,
            query,
            whole.hits.map((hit) => hit.id),
          ),
        );
        expect(result).toEqual({ ...whole, completes: handedFirst });
        expect(firsts).toHaveLength(handedFirst ? 1 : 0);
        for (const first of firsts) {
          expect(first.completes).toBe(false);
          expect(first.hits.map((hit) => ({ ...hit, snippet: "" }))).toEqual(
            whole.hits.map((hit) => ({ ...hit, snippet: "" })),
          );
          const cut = first.hits.map((hit, index) => hit.snippet === whole.hits[index].snippet);
          expect(cut.slice(0, shownFirst)).not.toContain(false);
          expect(cut).toContain(false);
          expect(first.hits.filter((_, index) => !cut[index]).map((hit) => hit.snippet)).toEqual(
            cut.filter((same) => !same).map(() => ""),
          );
        }
      },
    );

    it("shows the whole novel searched in memory, marked, when the others cannot be cut", async () => {
      forgetMirroredTables();
      await mirror(many);
      recorder.before = (call) => {
        if (call.query === cutsStatement) throw "database is locked";
      };
      const firsts: ChapterSearchResult[] = [];
      const result = await runChapterSearch(many, "灯塔", {
        shownFirst: 3,
        onFirst: (first) => firsts.push(first),
      });
      expect(firsts).toHaveLength(1);
      expect(result).toEqual({
        query: "灯塔",
        hits: searchNovelInMemory(many, "灯塔").results,
        liveFallback: true,
        completes: false,
      });
    });
  });

  it("shows the words found in the snippet of a text that holds angle brackets, marks or entities", async () => {
    // What the author typed, as the editor stores it: the signs are text, not markup.
    const filler = "前文".repeat(100);
    const signs = novel("n1", {
      chapters: [
        chapter("g1", 1, {
          title: "#1 重逢",
          outline: "好啊~~走吧",
          content: `<p>${filler}&lt;叮！获得技能：火球术&gt;</p><p>a &lt; b，c &gt; d</p>`,
          versions: [
            {
              id: "gv",
              label: "旧稿",
              content: `<p>${filler}他读过&lt;&lt;三体&gt;&gt;这本书，写着 &amp;lt;注&amp;gt;</p>`,
              createdAt: time,
            },
          ],
          annotations: [
            { id: "ga", text: "把 <火球术> 改名", quote: "", resolved: false, createdAt: time },
          ],
        }),
      ],
    });
    forgetMirroredTables();
    await mirror(signs);
    const cases: Array<[string, string[]]> = [
      ["火球术", ["chapter:g1", "annotation:g1:ga"]],
      ["三体", ["version:g1:gv"]],
      ["< b，c >", ["chapter:g1"]],
      ["<注>", ["version:g1:gv"]],
      ["#1", ["chapter:g1"]],
      ["好啊~~", ["chapter:g1"]],
    ];
    for (const [query, keys] of cases) {
      for (const hits of [
        searchNovelInMemory(signs, query).results,
        (await runChapterSearch(signs, query)).hits,
      ]) {
        expect(
          hits.map((hit) => hit.searchKey),
          query,
        ).toEqual(keys);
        for (const hit of hits) expect(hit.snippet, query).toContain(query);
      }
    }
  });

  it("finds a query copied with paragraph breaks, indents or runs of white space as the author reads the text", async () => {
    const spaced = novel("n1", {
      chapters: [
        chapter("w1", 1, {
          title: "第一章　开端",
          outline: "开端\n\n夜雨",
          content: "<p>　　他推开门。</p>\n<p>　　雨停了，  街上没有人。</p>",
          versions: [
            {
              id: "wv",
              label: "旧稿",
              content: "<p>　　他推开门。</p><p>　　雨还在下。</p>",
              createdAt: time,
            },
          ],
        }),
        chapter("w2", 2, { content: "<p>门外的雨停了。</p>" }),
      ],
    });
    forgetMirroredTables();
    await mirror(spaced);
    const cases: Array<[string, string[]]> = [
      // Copied across two paragraphs, with the second one's indent.
      ["他推开门。　　雨停了", ["chapter:w1"]],
      ["他推开门。\n　　雨", ["chapter:w1", "version:w1:wv"]],
      ["推开门。\r\n\r\n雨还在下", ["version:w1:wv"]],
      ["雨停了，\t街上", ["chapter:w1"]],
      ["雨停了， 街上", ["chapter:w1"]],
      // Titles and outlines keep their white space: as typed, they are found.
      ["第一章　开端", ["chapter:w1"]],
      ["开端\n\n夜雨", ["chapter:w1"]],
      ["雨停了，  街上有人", []],
    ];
    for (const [query, keys] of cases) {
      // Cut in the answer, and cut by a call of their own.
      const desktop = [
        await runChapterSearch(spaced, query),
        await runChapterSearch(spaced, query, { shownFirst: 0 }),
      ];
      expect(
        desktop.map((result) => result.liveFallback),
        query,
      ).toEqual([false, false]);
      for (const hits of [
        searchNovelInMemory(spaced, query).results,
        ...desktop.map((result) => result.hits),
      ]) {
        expect(
          hits.map((hit) => hit.searchKey),
          query,
        ).toEqual(keys);
        // The snippet shows every run of white space as one space.
        for (const hit of hits) {
          expect(hit.snippet, query).toContain(query.trim().replace(/\s+/g, " "));
        }
      }
    }
  });

  it("shows the whole novel searched in memory, marked, when the database search fails", async () => {
    await db.execute("DROP TABLE chapter_search_texts");
    const result = await runChapterSearch(book, "旧信");
    expect(result.liveFallback).toBe(true);
    expect(result.hits).toEqual(searchNovelInMemory(book, "旧信").results);
  });
});

describe("createChapterSearch", () => {
  /** The queries the database was asked to search, in turn. */
  const askedNeedles = () =>
    recorder.calls
      .filter((call) => call.cmd === "select" && typeof call.values[2] === "string")
      .map((call) => call.values[2]);

  it("shows only the newest query's answer, 220 ms after the last change", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(100);
    search.update(book, "灯塔下");
    await vi.advanceTimersByTimeAsync(219);
    expect(results).toEqual([]);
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

  it("asks the database during the pause, one call at a time, and again once the tables changed", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    let release = () => {};
    recorder.before = (call) =>
      call.values[2] === "灯" ? new Promise<void>((resolve) => (release = resolve)) : undefined;
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.waitFor(() => expect(askedNeedles()).toEqual(["灯"]));
    // Typing on while that call is on its way asks nothing more.
    search.update(book, "灯塔");
    await realDelay(30);
    expect(askedNeedles()).toEqual(["灯"]);
    release();
    await realDelay(30);
    search.update(book, "旧信");
    await vi.waitFor(() => expect(askedNeedles()).toEqual(["灯", "旧信"]));
    await realDelay(30);
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results[0].query).toBe("旧信");
    expect(results[0].hits).toEqual(expectedHits(book, "旧信"));
    // The pause's end took the answer asked for during it.
    expect(askedNeedles()).toEqual(["灯", "旧信"]);

    // Tables the mirror wrote during the pause: the answer asked for before is not taken.
    const edited = {
      ...book,
      chapters: [...book.chapters, chapter("c4", 4, { title: "灯", content: "<p>灯塔亮着</p>" })],
    };
    search.update(edited, "灯塔");
    await vi.waitFor(() => expect(askedNeedles()).toContain("灯塔"));
    await realDelay(30);
    await mirrorWorkspaceTables(handle(), workspace([edited]), "t2");
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(2));
    expect(results[1].hits).toEqual(expectedHits(edited, "灯塔"));
    expect(askedNeedles().filter((needle) => needle === "灯塔")).toHaveLength(2);
    search.dispose();
  });

  it("hands the first hits over, then the same list completed, timed once", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    const timed = () => performance.getEntriesByName(chapterSearchMeasureName).length;
    const before = timed();
    let paint = () => {};
    const painted = new Promise<void>((resolve) => (paint = resolve));
    const search = createChapterSearch((result) => results.push(result), {
      shownFirst: () => 1,
      painted: () => painted,
    });
    search.update(book, "旧信");
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    // The other passages are cut meanwhile, and handed over once the first hits are painted.
    await vi.waitFor(() => expect(recorder.queries()).toContain(cutsStatement));
    vi.useRealTimers();
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(results).toHaveLength(1);
    paint();
    await vi.waitFor(() => expect(results).toHaveLength(2));
    expect(results.map((result) => result.completes)).toEqual([false, true]);
    expect(results[1].hits).toEqual(expectedHits(book, "旧信"));
    expect(results[0].hits.map((hit) => hit.searchKey)).toEqual(
      results[1].hits.map((hit) => hit.searchKey),
    );
    expect(timed()).toBe(before + 1);
    search.dispose();
  });

  it("lays out ahead the newest query's first hits, after a frame, and the pause's end hands over those very hits while the tables stay", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    const prepared: Array<ChapterSearchResult | null> = [];
    // The frames the search waits for, painted once it waits for one.
    const frames: Array<() => void> = [];
    const paint = async () => {
      await vi.waitFor(() => expect(frames.length).toBeGreaterThan(0));
      for (const painted of frames.splice(0)) painted();
    };
    const search = createChapterSearch((result) => results.push(result), {
      shownFirst: () => 10,
      painted: () => new Promise<void>((resolve) => frames.push(resolve)),
      prepare: (result) => prepared.push(result),
    });
    search.update(book, "旧信");
    await vi.waitFor(() => expect(frames).toHaveLength(1));
    await realDelay(30);
    expect(prepared).toEqual([]);
    await paint();
    await vi.waitFor(() => expect(prepared).toHaveLength(1));
    const [ahead] = prepared;
    expect(ahead).toMatchObject({ query: "旧信", liveFallback: false, completes: false });
    expect(ahead!.hits).toEqual(expectedHits(book, "旧信"));
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results[0].hits).toBe(ahead!.hits);

    // Typing on while the database answers an overtaken query lays nothing out.
    let release = () => {};
    recorder.before = (call) =>
      call.values[2] === "灯" ? new Promise<void>((resolve) => (release = resolve)) : undefined;
    search.update(book, "灯");
    await vi.waitFor(() => expect(askedNeedles()).toContain("灯"));
    search.update(book, "灯塔");
    release();
    await paint();
    await realDelay(30);
    expect(prepared).toEqual([ahead, null]);

    // Tables the mirror wrote during the pause: the hits laid out ahead are not handed over.
    const edited = {
      ...book,
      chapters: [...book.chapters, chapter("c4", 4, { title: "灯", content: "<p>灯塔亮着</p>" })],
    };
    search.update(edited, "灯塔");
    await paint();
    await vi.waitFor(() => expect(prepared).toHaveLength(3));
    await mirrorWorkspaceTables(handle(), workspace([edited]), "t2");
    await vi.advanceTimersByTimeAsync(220);
    await vi.waitFor(() => expect(results).toHaveLength(2));
    expect(results[1].hits).toEqual(expectedHits(edited, "灯塔"));
    expect(results[1].hits).not.toBe(prepared[2]!.hits);
    search.dispose();
    expect(prepared.slice(-1)).toEqual([null]);
  });

  it("drops an answer that arrives after the query changed", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const results: ChapterSearchResult[] = [];
    recorder.before = (call) =>
      call.values[2] === "灯" ? new Promise((resolve) => setTimeout(resolve, 1000)) : undefined;
    const search = createChapterSearch((result) => results.push(result));
    search.update(book, "灯");
    await vi.advanceTimersByTimeAsync(300);
    search.update(book, "旧信");
    await vi.advanceTimersByTimeAsync(2000);
    await vi.waitFor(() => expect(results).toHaveLength(1));
    expect(results.map((result) => result.query)).toEqual(["旧信"]);
  });
});
