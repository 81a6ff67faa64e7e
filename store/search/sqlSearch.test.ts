// The database search on tables the mirror filled, through the program's real
// SQL bridge.

import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { forgetMirroredTables, mirrorWorkspaceTables } from "../persistence/mirror";
import { installBridgeShell, type BridgeShell } from "../persistence/testing/bridgeShell";
import { removeFakeShell } from "../persistence/testing/fakeShell";
import { DatabaseHandle } from "../database";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
import type { Novel } from "../workspace/types";
import { snippetOfCut } from "./mergeHits";
import { chapterSearchText } from "./searchTexts";
import { snippetOf } from "./snippet";
import {
  cutTexts,
  phraseMaximumLength,
  searchChaptersSql,
  searchPath,
  searchStatements,
  walkFrom,
  type IndexHit,
  type SearchPath,
} from "./sqlSearch";

const time = "2026-01-01T00:00:00.000Z";
const longText = (before: number, word: string, after: number) =>
  "甲".repeat(before) + word + "乙".repeat(after);

const book = novel("n1", {
  chapters: [
    chapter("c1", 1, {
      content: "<p>涨幅 5% 的那天，灯塔下起了雨。AB 两岸</p>",
      versions: [{ id: "v1", label: "AI 续写前", content: "<p>灯塔旧稿</p>", createdAt: time }],
    }),
    // The bold word splits the word in the markup, not in the text the author reads.
    chapter("c2", 2, { content: "<p>涨幅 50 点，<strong>灯</strong>塔熄了。</p>" }),
    chapter("c3", 3, { content: "<p>无关的一章，a_b 与 axb。</p>", summary: "灯塔的旧信" }),
    chapter("c4", 4, { content: longText(2000, "潮声远", 3000) }),
    chapter("c5", 5, { title: "Ärger", content: `<p>${longText(1000, "雾港", 10)}</p>` }),
    // Three times the phrase in a shorter text: ranked above c4.
    chapter("c6", 6, { content: "<p>潮声远，潮声远，潮声远。远方是港口</p>" }),
  ],
});

let db: RealSqlBridge;
let recorder: BridgeShell;
const allIds = (of: Novel = book) => of.chapters.map((item) => item.id);

async function mirror(of: Novel) {
  forgetMirroredTables();
  await mirrorWorkspaceTables(DatabaseHandle.get("sqlite:inkmeadow.db"), workspace([of]), "t");
  recorder.calls.length = 0;
  recorder.shell.length = 0;
}

const search = (
  needle: string,
  ids: string[] | "all" = allIds(),
  novelId = "n1",
  cutFirst: number | null = null,
) => searchChaptersSql(novelId, needle, ids, undefined, cutFirst);

beforeEach(async () => {
  db = new RealSqlBridge();
  recorder = installBridgeShell(db, { write_diagnostic_log: () => null });
  await mirror(book);
});

afterEach(async () => {
  removeFakeShell();
  await db.stop();
});

describe("searchChaptersSql", () => {
  it("finds the chapters whose text as the author reads it holds the query, by each path", async () => {
    const cases: Array<[string, SearchPath, string[]]> = [
      ["灯塔下", "phrase", ["c1"]],
      ["灯塔熄", "phrase", ["c2"]],
      ["灯塔的旧信", "phrase", ["c3"]],
      ['"灯塔', "phrase", []],
      ["strong", "phrase", []],
      ["ärger", "phrase", ["c5"]],
      ["灯塔", "pair", ["c1", "c2", "c3"]],
      ["5%", "pair", ["c1"]],
      ["_b", "pair", ["c3"]],
      ["ab", "pair", ["c1"]],
      ["är", "pair", ["c5"]],
      // At the very end of a text.
      ["港口", "pair", ["c6"]],
      ["鲸琴", "pair", []],
      ["雾", "single", ["c5"]],
      ["鲸", "single", []],
    ];
    for (const [needle, path, ids] of cases) {
      expect(searchPath(needle), needle).toBe(path);
      const answer = await search(needle);
      expect(
        answer.chapters.map((hit) => hit.chapterId),
        needle,
      ).toEqual(ids);
      expect(recorder.calls.at(-1)?.query).toBe(searchStatements[path]);
    }
  });

  it("finds a query longer than the index is asked for only where the whole of it is", async () => {
    const passage =
      "潮水退去以后，码头上只剩下一盏还亮着的灯，林澜站在灯下读那封旧信，读到第三遍才看懂";
    expect([...passage].length).toBeGreaterThan(phraseMaximumLength);
    const long = novel("n6", {
      chapters: [
        chapter("l1", 1, { content: `<p>前文。</p><p>${passage}。</p>` }),
        // The same first characters, another ending.
        chapter("l2", 2, {
          content: `<p>${passage.slice(0, 36)}，另一个结尾。</p>`,
          versions: [{ id: "lv", label: "旧稿", content: `<p>${passage}</p>`, createdAt: time }],
        }),
        chapter("l3", 3, { content: `<p>${passage.slice(0, 20)}</p><p>${passage.slice(20)}</p>` }),
      ],
    });
    await mirror(long);
    const cases: Array<[string, string[], string[]]> = [
      [passage, ["l1"], ["l2:lv"]],
      [`${passage.slice(0, 36)}，另一个结尾`, ["l2"], []],
      [`${passage.slice(0, 20)}\n　　${passage.slice(20)}`, ["l3"], []],
      [`${passage}。`.repeat(3), [], []],
      ["这".repeat(10000), [], []],
    ];
    for (const [needle, chapters, versions] of cases) {
      expect(searchPath(needle)).toBe("phrase");
      const answer = await searchChaptersSql("n6", needle, "all");
      expect(
        answer.chapters.map((hit) => hit.chapterId),
        needle,
      ).toEqual(chapters);
      expect(
        answer.versions.map((hit) => `${hit.chapterId}:${hit.versionId}`),
        needle,
      ).toEqual(versions);
      for (const hit of answer.chapters) {
        expect(snippetOfCut(hit, needle), needle).toContain(needle.replace(/\s+/g, " "));
      }
    }
  });

  it("ranks the chapters by the index from three characters", async () => {
    const answer = await search("潮声远");
    expect(answer.chapters.map((hit) => hit.chapterId)).toEqual(["c6", "c4"]);
  });

  it("answers only for the chapters it is given, and for versions apart", async () => {
    const answer = await search("灯塔", ["c2", "c3"]);
    expect(answer.chapters.map((hit) => hit.chapterId)).toEqual(["c2", "c3"]);
    expect(answer.versions).toEqual([]);
    const all = await search("灯塔");
    expect(all.versions.map((hit) => [hit.chapterId, hit.versionId])).toEqual([["c1", "v1"]]);
    expect((await search("灯塔", ["c1"], "another novel")).chapters).toEqual([]);
  });

  it("answers for every chapter of the novel the tables hold when asked for all", async () => {
    const other = novel("n9", {
      chapters: [chapter("o1", 1, { content: "<p>另一部书里的灯塔</p>" })],
    });
    forgetMirroredTables();
    await mirrorWorkspaceTables(
      DatabaseHandle.get("sqlite:inkmeadow.db"),
      workspace([book, other]),
      "t",
    );
    for (const needle of ["灯塔", "灯", "灯塔下", "潮声远"]) {
      const all = await search(needle, "all");
      expect(all, needle).toEqual(await search(needle));
      expect(all.chapters.length, needle).toBeGreaterThan(0);
    }
    expect((await search("灯塔", "all", "n9")).chapters.map((hit) => hit.chapterId)).toEqual([
      "o1",
    ]);
    expect((await search("灯塔", "all", "another novel")).chapters).toEqual([]);
  });

  it("finds a query of one or two characters alike whether it is common or rare", async () => {
    // Chapters hold 灯塔 (common: one chapter repeats it past the count from
    // which the database reads the texts in chapter order) and 潮声 (rare) in
    // the same places, their versions too.
    const holds = (i: number, word: string) => `<p>${i % 2 === 0 ? `第${i}段${word}` : "无关"}</p>`;
    const many = novel("n3", {
      chapters: [
        ...Array.from({ length: 220 }, (_, i) =>
          chapter(`m${i}`, i + 1, {
            content: holds(i, "灯塔") + holds(i, "潮声"),
            versions: [
              {
                id: `m${i}-v`,
                label: "旧稿",
                content: i % 3 === 0 ? "<p>灯塔 潮声</p>" : "<p>空</p>",
                createdAt: time,
              },
            ],
          }),
        ),
        chapter("bulk", 221, { content: `<p>${"灯塔".repeat(walkFrom)}潮声</p>` }),
      ],
    });
    forgetMirroredTables();
    await mirror(many);
    const own = (word: string, chapters = many.chapters) =>
      chapters
        .filter((item) => chapterSearchText(item).lowerText.includes(word))
        .map((item) => item.id)
        .slice(0, 100);
    for (const [needle, word] of [
      ["灯塔", "灯塔"],
      ["潮声", "潮声"],
      ["灯", "灯塔"],
      ["潮", "潮声"],
    ]) {
      const answer = await search(needle, "all", "n3");
      expect(
        answer.chapters.map((hit) => hit.chapterId),
        needle,
      ).toEqual(own(word));
      // With 100 chapters found, no version is looked for.
      expect(answer.versions, needle).toEqual([]);
      const some = many.chapters.slice(160);
      const fewer = await search(
        needle,
        some.map((item) => item.id),
        "n3",
      );
      expect(
        fewer.chapters.map((hit) => hit.chapterId),
        needle,
      ).toEqual(own(word, some));
      expect(
        fewer.versions.map((hit) => hit.versionId),
        needle,
      ).toEqual(
        many.chapters
          .slice(160, 220)
          .filter((_, i) => (i + 160) % 3 === 0)
          .map((item) => `${item.id}-v`),
      );
    }
  });

  it("cuts the passage in the database, as the whole text would give its snippet", async () => {
    for (const [needle, id] of [
      ["潮声远", "c4"],
      ["雾港", "c5"],
      ["灯塔熄", "c2"],
    ]) {
      const target = book.chapters.find((item) => item.id === id)!;
      const [hit] = (await search(needle, [id])).chapters;
      expect(hit.cut?.length, needle).toBeLessThan(600);
      expect(snippetOfCut(hit, needle.toLocaleLowerCase()), needle).toBe(
        snippetOf(chapterSearchText(target).text, needle.toLocaleLowerCase()),
      );
    }
  });

  it("cuts the passage around the match where lower-casing lengthened characters before it", async () => {
    // Each İ is two characters lower-cased: the match lies further into the
    // text the index holds than into the text as written.
    const dotted = novel("n7", {
      chapters: [
        chapter("d1", 1, { content: `<p>${"İ".repeat(100)}灯塔${"乙".repeat(300)}</p>` }),
        chapter("d2", 2, {
          content: `<p>${longText(200, "İzmir 灯塔", 300)}${"İ".repeat(400)}</p>`,
        }),
      ],
    });
    await mirror(dotted);
    for (const [needle, id] of [
      ["灯塔", "d1"],
      ["灯塔", "d2"],
      ["İzmir".toLocaleLowerCase(), "d2"],
    ]) {
      const target = dotted.chapters.find((item) => item.id === id)!;
      const [hit] = (await searchChaptersSql("n7", needle, [id])).chapters;
      const expected = snippetOf(chapterSearchText(target).text, needle);
      expect(expected.toLocaleLowerCase(), needle).toContain(needle);
      expect(snippetOfCut(hit, needle), `${needle} in ${id}`).toBe(expected);
    }
  });

  it("answers at most 100 chapters, and the versions of the first chapters up to the 100th", async () => {
    const many = novel("n2", {
      chapters: Array.from({ length: 120 }, (_, i) =>
        chapter(`k${i}`, i + 1, {
          content: "<p>同一句话</p>",
          versions: [1, 2, 3].map((v) => ({
            id: `k${i}-v${v}`,
            label: "手动快照",
            content: "<p>同一句话</p>",
            createdAt: time,
          })),
        }),
      ),
    });
    await mirror(many);
    const answer = await search("同一", allIds(many), "n2");
    expect(answer.chapters.map((hit) => hit.chapterId)).toEqual(
      many.chapters.slice(0, 100).map((item) => item.id),
    );
    // With 100 chapters found, no version can be among the first 100 hits.
    expect(answer.versions).toEqual([]);
    // Only the versions' labels hold this: 33 chapters give 99 version hits,
    // and the 34th is answered whole.
    const versions = await search("快照", allIds(many), "n2");
    expect(versions.chapters).toEqual([]);
    expect(versions.versions).toHaveLength(102);
    expect(versions.versions.at(-1)?.chapterId).toBe("k33");
    expect(versions.versions.map((hit) => hit.words)).toEqual(Array(102).fill(4));
  });

  it("cuts only the first passages of each part when asked, and the others as the whole answer would", async () => {
    const many = novel("n4", {
      chapters: Array.from({ length: 12 }, (_, i) =>
        chapter(`p${i}`, i + 1, {
          content: `<p>${longText(i * 40, "潮声远", 300)}</p>`,
          versions: [1, 2].map((v) => ({
            id: `p${i}-v${v}`,
            label: "旧稿",
            content: `<p>${longText(v * 70, i % 2 === 0 ? "潮声远" : "无", 200)}</p>`,
            createdAt: time,
          })),
        }),
      ),
    });
    await mirror(many);
    for (const [needle, first] of [
      ["潮声远", 3],
      ["潮声", 5],
      ["潮", 1],
      ["旧稿", 4],
      ["潮声远", 40],
    ] as const) {
      const whole = await searchChaptersSql("n4", needle, "all");
      const part = await searchChaptersSql("n4", needle, "all", undefined, first);
      for (const hits of [part.chapters, part.versions]) {
        expect(
          hits.map((hit) => hit.cut !== null),
          needle,
        ).toEqual(hits.map((_, index) => index < first));
      }
      const cut = new Map(
        (await cutTexts(needle, [...part.chapters, ...part.versions])).map((hit) => [
          hit.textId,
          hit,
        ]),
      );
      const completed = (hits: IndexHit[]) => hits.map((hit) => cut.get(hit.textId) ?? hit);
      expect(
        { chapters: completed(part.chapters), versions: completed(part.versions) },
        needle,
      ).toEqual(whole);
    }
  });

  it("refuses to cut a text that is no longer the one found", async () => {
    const part = await search("灯塔", allIds(), "n1", 0);
    const [found] = part.chapters;
    await expect(cutTexts("灯塔", [found])).resolves.toHaveLength(1);
    const changes: Array<[string, string]> = [
      [
        "the text no longer holds the query",
        "UPDATE chapter_search_texts SET text = '雨' WHERE id = $1",
      ],
      [
        "the row holds another chapter's text",
        "UPDATE chapter_search_texts SET chapter_id = 'c9' WHERE id = $1",
      ],
      ["the row is gone", "DELETE FROM chapter_search_texts WHERE id = $1"],
    ];
    for (const [change, statement] of changes) {
      await mirror(book);
      const [again] = (await search("灯塔", allIds(), "n1", 0)).chapters;
      await db.execute(statement, [again.textId]);
      await expect(cutTexts("灯塔", [again]), change).rejects.toThrow();
    }
  });

  it("fails with the bridge's text when the database cannot answer", async () => {
    await db.execute("DROP TABLE chapter_search_texts");
    await expect(search("灯塔下")).rejects.toBe(
      "error returned from database: (code: 1) no such table: chapter_search_texts",
    );
  });

  it("asks nothing for an empty query, no chapters, or in a browser", async () => {
    const none = { chapters: [], versions: [] };
    await expect(search("")).resolves.toEqual(none);
    await expect(search("灯塔下", [])).resolves.toEqual(none);
    removeFakeShell();
    await expect(search("灯塔下")).resolves.toEqual(none);
    expect(recorder.shell.filter((call) => call.cmd.startsWith("plugin:sql"))).toEqual([]);
  });
});
