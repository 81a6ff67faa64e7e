import { describe, expect, it } from "vitest";
import { bigramVector, cosineSimilarity, semanticSearchResults } from "./similarity";
import { makeChapter } from "./testing/novelFixture";

describe("bigram vectors", () => {
  it("counts adjacent pairs of the lower-cased text without whitespace", () => {
    expect([...bigramVector("A b\nAB")]).toEqual([
      ["ab", 2],
      ["ba", 1],
    ]);
    expect(bigramVector("雾").size).toBe(0);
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

  it("ranks chapters sharing pairs with the query and leaves out the others", () => {
    expect(semanticSearchResults("ab", chapters).map((hit) => hit.chapter.number)).toEqual([1]);
    const hits = semanticSearchResults("老管家", chapters);
    expect(hits.map((hit) => hit.chapter.number)).toEqual([3, 2]);
    expect(hits.every((hit) => hit.score > 0 && hit.score <= 1)).toBe(true);
  });

  it("returns at most twelve hits, ties in chapter order", () => {
    const many = Array.from({ length: 20 }, (_, index) =>
      makeChapter(index + 1, { title: "旧信" }),
    );
    expect(semanticSearchResults("旧信", many).map((hit) => hit.chapter.number)).toEqual(
      Array.from({ length: 12 }, (_, index) => index + 1),
    );
  });
});
