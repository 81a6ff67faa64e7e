import { describe, expect, it } from "vitest";
import { chapter, novel } from "../workspace/testing/fixtures";
import { searchNovelInMemory } from "./liveSearch";
import { lighthouseChapter, searchTime } from "./testing/searchFixture";

const time = searchTime;

const book = novel("n1", {
  chapters: [
    lighthouseChapter(),
    chapter("c2", 2, { title: "雾", content: "<p>没有信的一章</p>", outline: "灯塔亮了" }),
  ],
});

const keys = (query: string) =>
  searchNovelInMemory(book, query).results.map((hit) => hit.searchKey);

describe("searchNovelInMemory", () => {
  it("finds the chapter first, then its versions in list order", () => {
    expect(keys("旧信")).toEqual([
      "chapter:c1",
      "version:c1:v1",
      "version:c1:v2",
      "annotation:c1:a1",
    ]);
  });

  it("gives each kind of hit its label, target and chapter fields", () => {
    const [chapterHit, versionHit] = searchNovelInMemory(book, "旧信").results;
    expect(chapterHit).toEqual({
      id: "c1",
      number: 1,
      title: "潮声",
      updatedAt: time,
      snippet: "潮声 灯塔下的旧信",
      words: 6,
      searchKey: "chapter:c1",
      hitType: "chapter",
      hitLabel: "章节正文",
      targetSection: "chapters",
    });
    expect(versionHit).toMatchObject({
      hitId: "v1",
      hitLabel: "历史版本 · AI 续写前",
      targetSection: "versions",
    });
    expect(searchNovelInMemory(book, "北岸").results[0]).toMatchObject({
      searchKey: "scene:c1:s1",
      hitLabel: "场景卡 · 码头",
      targetSection: "studio",
      targetStudioTab: "quality",
    });
  });

  it("lists every open annotation for 待处理 through its status words", () => {
    const hits = searchNovelInMemory(book, "待处理").results;
    expect(hits.map((hit) => [hit.searchKey, hit.hitLabel, hit.targetStudioTab])).toEqual([
      ["annotation:c1:a1", "批注 · 待处理", "editing"],
    ]);
  });

  it("matches plain text, not the markup, and searches outlines too", () => {
    expect(keys("strong")).toEqual([]);
    expect(keys("灯塔")).toEqual(["chapter:c1", "chapter:c2"]);
  });

  it("reads an edited chapter afresh (edits make new records)", () => {
    expect(keys("新写")).toEqual([]);
    const edited = {
      ...book,
      chapters: [{ ...book.chapters[0], content: "<p>新写的一段</p>" }, book.chapters[1]],
    };
    expect(searchNovelInMemory(edited, "新写").results.map((hit) => hit.searchKey)).toEqual([
      "chapter:c1",
    ]);
  });

  it("answers nothing for a blank query", () => {
    expect(searchNovelInMemory(book, "   ")).toEqual({ results: [], matchingIds: new Set() });
  });

  it("cuts the results at 100 but keeps every matching chapter id", () => {
    const many = novel("n2", {
      chapters: Array.from({ length: 120 }, (_, i) =>
        chapter(`k${i}`, i + 1, { content: "<p>同一句话</p>" }),
      ),
    });
    const { results, matchingIds } = searchNovelInMemory(many, "同一句");
    expect(results).toHaveLength(100);
    expect(matchingIds.size).toBe(120);
  });
});
