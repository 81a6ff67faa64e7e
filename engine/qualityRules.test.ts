import { describe, expect, it } from "vitest";
import type { WritingStyle } from "../store/workspace/types";
import { bannedWordsOf, localQualityIssues } from "./qualityRules";
import {
  makeCanonEntry,
  makeChapter,
  makeCharacter,
  makeNovel,
  makeTimelineEvent,
} from "./testing/novelFixture";

const style = (bannedWords: string): WritingStyle => ({
  id: "s",
  name: "文风",
  description: "",
  tropes: "",
  vocabulary: "",
  bannedWords,
  dialogueRequirements: "",
  descriptionPreferences: "",
});

/** The findings of one chapter with this text (goal and summary set, so only text rules speak). */
function textFindings(content: string, bannedWords = "") {
  const novel = makeNovel({
    chapters: [makeChapter(1, { goal: "目标", summary: "摘要", content })],
  });
  return localQualityIssues(novel, [style(bannedWords)], "s").map(
    (item) => `${item.label}:${item.detail}`,
  );
}

describe("chapter text rules", () => {
  it.each([
    ["<p>他笑了：哈哈哈哈。</p>", ["疑似错字:发现连续重复字符“哈哈哈哈”"]],
    ["<p>他笑了：哈哈哈。</p>", []],
    ["<p>呜呜呜呜呜，走吧。</p>", ["疑似错字:发现连续重复字符“呜呜呜呜呜”"]],
    ["<p>你好，，再见。</p><p>好！？</p>", ["标点重复:发现连续中文标点"]],
    ["<p>他说：“走。”</p>", []],
  ])("%s", (content, expected) => {
    expect(textFindings(content)).toEqual(expected);
  });

  it("reports the first sentence over 130 characters with its length", () => {
    const long = "雾港".repeat(66).slice(0, 131);
    expect(textFindings(`<p>短句。${long}。</p>`)).toEqual([`长句:${long.slice(0, 55)}…（131字）`]);
    // The line feed of a paragraph's end counts like any other character.
    expect(textFindings(`<p>${long.slice(0, 130)}</p>`)).toEqual([
      `长句:${long.slice(0, 55)}…（131字）`,
    ]);
    expect(textFindings(`<p>${long.slice(0, 130)}？</p>`)).toEqual([]);
  });

  it.each([
    ["。", []],
    ["！", []],
    ["？", []],
    ["!", []],
    ["?", []],
    ["，", ["长句"]],
    [".", ["长句"]],
  ])("131 characters cut in two by %j give: %j", (mark, expected) => {
    const halves = "雾港".repeat(66).slice(0, 131);
    const cut = `${halves.slice(0, 65)}${mark}${halves.slice(65)}`;
    expect(textFindings(`<p>${cut}</p>`).map((item) => item.split(":")[0])).toEqual(expected);
  });

  it("tests every banned word of the active style, at most three findings per chapter", () => {
    const words = bannedWordsOf([style("突然、仿佛, 竟然，似乎 不禁")], "s");
    expect(words).toEqual(["突然", "仿佛", "竟然", "似乎", "不禁"]);
    expect(textFindings("<p>竟然突然仿佛似乎</p>", "突然、仿佛, 竟然，似乎")).toEqual([
      "禁用词:出现文风禁用词“突然”",
      "禁用词:出现文风禁用词“仿佛”",
      "禁用词:出现文风禁用词“竟然”",
    ]);
    expect(bannedWordsOf([style("突然")], "other")).toEqual([]);
  });

  it("asks for a goal, a summary of written text, and open annotations", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, { content: "<p>正文</p>" }),
        makeChapter(2, {
          goal: "目标",
          content: "<p></p>",
          annotations: [
            { id: "a", text: "", quote: "", resolved: false, createdAt: "" },
            { id: "b", text: "", quote: "", resolved: true, createdAt: "" },
          ],
        }),
      ],
    });
    expect(
      localQualityIssues(novel, [], null).map((item) => [item.chapterId, item.label, item.detail]),
    ).toEqual([
      ["chapter-1", "缺少目标", "第1章未设置本章目标"],
      ["chapter-1", "缺少摘要", "第1章已有正文但没有摘要"],
      ["chapter-2", "待办", "1 条批注尚未完成"],
    ]);
  });
});

describe("novel-wide rules", () => {
  it("reports every canon entry of a title with differing versions", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { goal: "g" })],
      canonEntries: [
        makeCanonEntry("e1", { title: "Rule", content: "甲", sourceChapterId: null }),
        makeCanonEntry("e2", { title: " rule ", content: "乙", sourceChapterId: "chapter-9" }),
        makeCanonEntry("e3", { title: "其他", content: "丙" }),
        makeCanonEntry("e4", { title: "其他", content: " 丙 " }),
      ],
    });
    expect(localQualityIssues(novel, [], null)).toEqual([
      {
        chapterId: "chapter-1",
        label: "设定冲突",
        detail: "“Rule”存在 2 个不同版本，请在故事圣经中仲裁并锁定。",
      },
      {
        chapterId: "chapter-9",
        label: "设定冲突",
        detail: "“ rule ”存在 2 个不同版本，请在故事圣经中仲裁并锁定。",
      },
    ]);
  });

  it("counts the versions of a title, not the entries that differ from each one", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { goal: "g" })],
      canonEntries: [
        makeCanonEntry("e1", { title: "灯塔", content: "甲" }),
        makeCanonEntry("e2", { title: "灯塔", content: "甲 " }),
        makeCanonEntry("e3", { title: "灯塔", content: "乙" }),
      ],
    });
    expect(localQualityIssues(novel, [], null).map((finding) => finding.detail)).toEqual(
      Array.from({ length: 3 }, () => "“灯塔”存在 2 个不同版本，请在故事圣经中仲裁并锁定。"),
    );
  });

  it.each([
    ["三十岁", true],
    ["30岁", false],
    ["150", false],
    ["151", true],
    ["", false],
  ])("an age of %j is reported: %s", (age, reported) => {
    const novel = makeNovel({ characters: [makeCharacter("c", { name: "林照", age })] });
    const found = localQualityIssues(novel, [], null);
    expect(found).toEqual(
      reported
        ? [{ chapterId: "", label: "人物年龄", detail: `林照的年龄“${age}”无法用于时间连续性计算` }]
        : [],
    );
  });

  it("reports a date with more than four events at the first event's chapter", () => {
    const events = (count: number, date: string) =>
      Array.from({ length: count }, (_, index) =>
        makeTimelineEvent(`${date}-${index}`, {
          date,
          chapterId: index === 0 ? null : `chapter-${index}`,
        }),
      );
    const novel = makeNovel({
      chapters: [makeChapter(1, { goal: "g" })],
      timeline: [...events(5, "第3天"), ...events(4, "第4天"), ...events(6, "")],
    });
    expect(localQualityIssues(novel, [], null)).toEqual([
      {
        chapterId: "chapter-1",
        label: "时间拥挤",
        detail: "第3天记录了 5 个关键事件，请核对先后顺序",
      },
    ]);
  });
});
