import { describe, expect, it } from "vitest";
import { bigramVector, cosineSimilarity, semanticSearchResults } from "./similarity";
import { htmlToLines } from "./studioText";
import { makeChapter } from "./testing/novelFixture";

describe("bigram vectors", () => {
  it("counts adjacent pairs of the lower-cased text without whitespace", () => {
    expect([...bigramVector("A b\nAB")]).toEqual([
      ["ab", 2],
      ["ba", 1],
    ]);
    expect(bigramVector("雾").size).toBe(0);
  });

  // A character outside the Basic Multilingual Plane (a rare CJK character of
  // a name, an emoji) is one character: its two halves are no pair.
  it("pairs whole characters", () => {
    expect([...bigramVector("a𠮷b𠮷")]).toEqual([
      ["a𠮷", 1],
      ["𠮷b", 1],
      ["b𠮷", 1],
    ]);
    expect(bigramVector("𠮷").size).toBe(0);
  });

  it("scores identical texts 1, unrelated texts 0, and empty vectors 0", () => {
    const a = bigramVector("雾港旧信");
    expect(cosineSimilarity(a, bigramVector("雾港旧信"))).toBeCloseTo(1);
    expect(cosineSimilarity(a, bigramVector("山城晴日"))).toBe(0);
    expect(cosineSimilarity(new Map(), a)).toBe(0);
  });
});

describe("similarity search", () => {
  const chapters = [
    makeChapter(1, { title: "ab 开篇", content: "<p>无关</p>" }),
    makeChapter(2, { title: "灯塔", content: "<p>老管家在灯塔下等人</p>" }),
    makeChapter(3, { title: "码头", summary: "老管家失踪", content: "<p>潮水</p>" }),
    makeChapter(4, { title: "雨夜", content: "<p>完全不同的故事</p>" }),
  ];

  it.each(["雾", "雾  ", " ", ""])("a query of %j finds nothing", (query) => {
    expect(semanticSearchResults(query, chapters)).toEqual([]);
  });

  it.each(["𠮷", " 𠮷 ", "😀"])("a query of the one character %j finds nothing", (query) => {
    const holding = [makeChapter(1, { content: "<p>𠮷野家的😀老板</p>" })];
    expect(semanticSearchResults(query, holding)).toEqual([]);
  });

  it("finds no chapter that shares only half a pair with a query of characters outside the BMP", () => {
    const named = [
      makeChapter(1, { title: "", content: "<p>𠮷野家开门了</p>" }),
      makeChapter(2, { title: "", content: "<p>𠮷田来了</p>" }),
    ];
    expect(semanticSearchResults("𠮷田", named).map((hit) => hit.chapter.number)).toEqual([2]);
  });

  it("ranks chapters sharing pairs with the query and leaves out the others", () => {
    expect(semanticSearchResults("ab", chapters).map((hit) => hit.chapter.number)).toEqual([1]);
    const hits = semanticSearchResults("老管家", chapters);
    expect(hits.map((hit) => hit.chapter.number)).toEqual([3, 2]);
    expect(hits.every((hit) => hit.score > 0 && hit.score <= 1)).toBe(true);
  });

  // A pasted passage as the query: every pair of it counts, as many times as it stands there.
  const passage = Array.from({ length: 40 }, (_, index) => `灯塔${index}下的𠀋旧信，哈哈`).join("");
  it.each([
    ["a short query", "哈哈哈 灯塔ab"],
    ["a passage", passage],
  ])(
    "scores each chapter as the cosine of the two bigram vectors for %s, also after an edit",
    (_, query) => {
      const documents = [
        "哈哈哈哈，他笑了",
        "Ab ab AB",
        "灯塔下 的旧信，灯塔",
        "<p>哈哈</p><p>哈</p>",
        "<p>𠀋旧信在灯塔12下</p>",
      ];
      const chapters = documents.map((content, index) =>
        makeChapter(index + 1, { title: "", content }),
      );
      const expected = (chapter: (typeof chapters)[number]) =>
        cosineSimilarity(bigramVector(query), bigramVector(htmlToLines(chapter.content)));
      const scores = (list: typeof chapters) =>
        new Map(semanticSearchResults(query, list).map((hit) => [hit.chapter.id, hit.score]));
      // A chapter sharing no pair with the query is no hit: its score is 0.
      for (const chapter of chapters) {
        expect(scores(chapters).get(chapter.id) ?? 0).toBeCloseTo(expected(chapter), 12);
      }
      // The edited record is read anew, not scored by what its old text held.
      const edited = {
        ...chapters[0],
        content: "<p>哈哈哈哈哈哈哈哈 灯塔灯塔 完全不同的一段长长的正文</p>",
      };
      const next = [edited, ...chapters.slice(1)];
      expect(scores(next).get(edited.id)).toBeCloseTo(expected(edited), 12);
    },
  );

  it("returns at most twelve hits, ties in chapter order", () => {
    const many = Array.from({ length: 20 }, (_, index) =>
      makeChapter(index + 1, { title: "旧信" }),
    );
    expect(semanticSearchResults("旧信", many).map((hit) => hit.chapter.number)).toEqual(
      Array.from({ length: 12 }, (_, index) => index + 1),
    );
  });
});
