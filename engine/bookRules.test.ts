import { describe, expect, it } from "vitest";
import type { Novel } from "../store/workspace/types";
import {
  bookHealthScore,
  countByLevel,
  localBookIssues,
  timelineMinutes,
  unreadChaptersMoreThan,
} from "./bookRules";
import { matchChapterReferences } from "./foreshadows";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makeTimelineEvent,
} from "./testing/novelFixture";

const titles = (novel: Novel) =>
  localBookIssues(novel).map((issue) => `${issue.level}:${issue.title}`);

describe("timelineMinutes", () => {
  it.each([
    ["第3天 8:30", 4830],
    ["3天前", -4320],
    ["第 1 天 · 22:40", 1440 + 22 * 60 + 40],
    ["第三天", null],
    ["", null],
  ])("%j is %j minutes", (date, minutes) => {
    expect(timelineMinutes(date)).toBe(minutes);
  });
});

describe("the health score", () => {
  it.each([
    [{ error: 0, warning: 0, info: 0 }, 100],
    [{ error: 1, warning: 2, info: 0 }, 73],
    [{ error: 0, warning: 1, info: 0 }, 94],
    [{ error: 5, warning: 5, info: 0 }, 0],
    [{ error: 20, warning: 0, info: 0 }, 0],
    [{ error: 0, warning: 0, info: 3 }, 94],
  ])("%j scores %d", (counts, score) => {
    expect(bookHealthScore(counts)).toBe(score);
  });

  it("counts findings by level", () => {
    expect(countByLevel([{ level: "error" }, { level: "info" }, { level: "info" }])).toEqual({
      error: 1,
      warning: 0,
      info: 2,
    });
  });
});

describe("chapter rules", () => {
  it("finds a repeated paragraph longer than 15 characters, once", () => {
    const sixteen = "雾港的灯塔在夜里忽明忽暗地闪烁着";
    const fifteen = sixteen.slice(0, 15);
    const novel = makeNovel({
      chapters: [
        makeChapter(1, {
          outline: "纲",
          content: `<p>${sixteen}</p><p>中间</p><p> ${sixteen} </p><p>${sixteen}</p>`,
        }),
        makeChapter(2, { outline: "纲", content: `<p>${fifteen}</p><p>${fifteen}</p>` }),
      ],
    });
    expect(localBookIssues(novel)).toEqual([
      { level: "warning", title: "第1章存在重复段落", detail: sixteen, chapterId: "chapter-1" },
    ]);
  });

  it("asks finished chapters for a summary and their length, and written ones for an outline", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, { status: "done", targetWords: 1000, content: "<p>短</p>" }),
        makeChapter(2, {
          status: "done",
          targetWords: 1000,
          summary: "有",
          outline: "纲",
          content: `<p>${"字".repeat(550)}</p>`,
        }),
        makeChapter(3, { status: "done", targetWords: 1000, summary: "有", content: "" }),
      ],
    });
    expect(localBookIssues(novel).map((issue) => [issue.title, issue.detail])).toEqual([
      ["第1章缺少章节摘要", "完成章节没有摘要，会削弱后续生成的连续性。"],
      ["第1章正文没有对应章纲", "建议补充本章目标、冲突和转折。"],
      ["第1章明显短于目标字数", "当前 1 字，目标 1000 字。"],
      ["第3章明显短于目标字数", "当前 0 字，目标 1000 字。"],
    ]);
  });

  it("names characters that appear in the text but are not listed, never nameless ones", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, { outline: "纲", content: "<p>林照遇见沈砚</p>", characterIds: ["c1"] }),
      ],
      characters: [
        makeCharacter("c1", { name: "林照" }),
        makeCharacter("c2", { name: "沈砚" }),
        makeCharacter("c3", { name: "" }),
      ],
    });
    expect(titles(novel)).toEqual(["info:第1章出场人物未登记：沈砚"]);
  });

  // Names found in one pass over each chapter, kept with the chapter record
  // while the cast's names stay the same; a name counts only where it is not
  // part of a longer name of the cast, as 按本章内容匹配 links them.
  it.each([
    ["林晚汐来了", ["林晚", "林晚汐", "晚汐"], ["林晚汐"]],
    ["林晚汐与林晚", ["林晚", "林晚汐", "晚汐"], ["林晚", "林晚汐"]],
    ["林林晚", ["林晚", "林晚汐"], ["林晚"]],
    ["𠀋字辈的𠀋一", ["𠀋一", "𠀋二"], ["𠀋一"]],
    ["沈砚、沈砚", ["沈砚", "沈砚", "沈"], ["沈砚", "沈砚"]],
    ["沈砚、沈", ["沈砚", "沈砚", "沈"], ["沈砚", "沈砚", "沈"]],
    ["<p><strong>林</strong>晚来了</p>", ["林晚"], ["林晚"]],
    ["<p>R&amp;D部的人</p>", ["R&D"], ["R&D"]],
    ["<p>林 晚来了</p>", ["林晚 ", "晚来"], ["林晚 ", "晚来"]],
    [
      '<p class="dialog">雨</p><img src="data:image/png;base64,iVBORw0KGgoLeo=">',
      ["dialog", "Leo"],
      [],
    ],
    ["<p>来的是小李。四处无声</p>", ["李四"], []],
    ["<p>来的是小李</p><p>四处无声</p>", ["李四"], []],
    ["无人", ["林晚"], []],
  ])("in %j, of %j, names %j", (content, names, found) => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { outline: "纲", content })],
      characters: names.map((name, index) => makeCharacter(`c${index}`, { name })),
    });
    const unlisted = (novel: Novel) =>
      titles(novel).filter((title) => title.includes("出场人物未登记"));
    const expected = found.map((name) => `info:第1章出场人物未登记：${name}`);
    expect(unlisted(novel)).toEqual(expected);
    expect(unreadChaptersMoreThan(novel, 0)).toBe(false);
    expect(unlisted(novel)).toEqual(expected);
    const renamed = {
      ...novel,
      characters: novel.characters.map((character) => ({
        ...character,
        name: `${character.name}甲`,
      })),
    };
    expect(unlisted(renamed)).toEqual(
      found
        .filter((name) => content.includes(`${name}甲`))
        .map((name) => `info:第1章出场人物未登记：${name}甲`),
    );
  });

  it("reports nobody a chapter linked by its own text names", () => {
    const chapter = makeChapter(1, {
      outline: "纲",
      content: "<p>李明月推门而入，周泊远没有抬头。</p>",
    });
    const novel = makeNovel({
      chapters: [chapter],
      characters: ["李明", "李明月", "周泊远"].map((name, index) =>
        makeCharacter(`c${index}`, { name }),
      ),
    });
    const linked = {
      ...novel,
      chapters: [{ ...chapter, ...matchChapterReferences(novel, chapter) }],
    };
    expect(linked.chapters[0].characterIds).toEqual(["c1", "c2"]);
    expect(titles(linked)).toEqual([]);
  });

  it("checks an edited chapter record on its new text, not on what it read before", () => {
    const line = "雾港的灯塔在夜里忽明忽暗地闪烁着";
    const before = makeChapter(1, {
      status: "done",
      targetWords: 10,
      summary: "有",
      outline: "纲",
      content: `<p>${line}</p>`,
    });
    expect(titles(makeNovel({ chapters: [before] }))).toEqual([]);
    const after = { ...before, content: `<p>${line}</p><p>${line}</p>` };
    const shorter = { ...before, content: "<p>短</p>" };
    expect(titles(makeNovel({ chapters: [after] }))).toEqual(["warning:第1章存在重复段落"]);
    expect(titles(makeNovel({ chapters: [shorter] }))).toEqual(["info:第1章明显短于目标字数"]);
    expect(titles(makeNovel({ chapters: [before] }))).toEqual([]);
  });
});

describe("novel rules", () => {
  it("reports a shared date across chapters, not within one", () => {
    const at = (id: string, chapter: string) =>
      makeTimelineEvent(id, { date: "第3天", chapterId: chapter });
    const chapters = [makeChapter(2), makeChapter(5)];
    expect(
      titles(makeNovel({ chapters, timeline: [at("a", "chapter-2"), at("b", "chapter-5")] })),
    ).toEqual(["warning:时间线日期重复：第3天"]);
    expect(
      titles(makeNovel({ chapters, timeline: [at("a", "chapter-2"), at("b", "chapter-2")] })),
    ).toEqual([]);
  });

  it("reports an event dated before the event of an earlier chapter", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1), makeChapter(2), makeChapter(3)],
      timeline: [
        makeTimelineEvent("late", { title: "反击", date: "第2天", chapterId: "chapter-2" }),
        makeTimelineEvent("early", { title: "开端", date: "第5天", chapterId: "chapter-1" }),
        makeTimelineEvent("words", { title: "无数字", date: "第三天", chapterId: "chapter-3" }),
      ],
    });
    expect(localBookIssues(novel)).toEqual([
      {
        level: "error",
        title: "时间线倒退：反击",
        detail: "章节顺序中“第2天”早于上一事件“第5天”。",
        chapterId: "chapter-2",
      },
    ]);
  });

  it("reports duplicate characters and must-appear characters missing from the last chapter", () => {
    const novel = makeNovel({
      chapters: [makeChapter(2, { title: "终章" }), makeChapter(1)],
      characters: [
        makeCharacter("a", { name: "林照", mustAppearNext: true }),
        makeCharacter("b", { name: "林照" }),
      ],
    });
    expect(localBookIssues(novel).slice(-2)).toEqual([
      {
        level: "error",
        title: "人物重名或重复档案：林照",
        detail: "存在多个同名人物卡，可能导致 AI 长期记忆混淆。",
      },
      {
        level: "warning",
        title: "下章必现人物未加入章纲：林照",
        detail: "当前最后章节“终章”未选择该人物。",
        chapterId: "chapter-2",
      },
    ]);
  });

  it.each([
    [12, true],
    [11, false],
  ])("a foreshadow from chapter 2 with the last chapter %d is stale: %s", (last, stale) => {
    const novel = makeNovel({
      chapters: Array.from({ length: last }, (_, index) => makeChapter(index + 1)),
      foreshadows: [
        makeForeshadow("f", {
          title: "炎虎符",
          introducedChapterId: "chapter-2",
          latestChapterId: "chapter-4",
        }),
        makeForeshadow("g", { title: "已收", status: "已回收", introducedChapterId: "chapter-1" }),
      ],
    });
    const found = localBookIssues(novel);
    expect(found).toEqual(
      stale
        ? [
            {
              level: "warning",
              title: "伏笔长期未处理：炎虎符",
              detail: "自第2章出现后已超过 10 章。",
              chapterId: "chapter-4",
            },
          ]
        : [],
    );
  });
});
