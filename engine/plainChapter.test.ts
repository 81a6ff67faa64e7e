import { describe, expect, it } from "vitest";
import { retryHead } from "./plainChapter";

describe("the head of a chapter a shortened retry works on", () => {
  it.each<[string, string, number, { text: string; rest: string }]>([
    [
      "a chapter within the limit",
      "<p>雾港。</p><p>灯塔。</p>",
      10,
      { text: "雾港。 灯塔。", rest: "" },
    ],
    [
      "whole paragraphs up to the limit",
      "<p>一二三</p><p>四五六</p><p>七八九</p>",
      8,
      { text: "一二三 四五六", rest: "<p>七八九</p>" },
    ],
    [
      "never a cut inside a quotation",
      "<p>一二</p><blockquote><p>三四</p><p>五六</p></blockquote><p>七八</p>",
      6,
      { text: "一二", rest: "<blockquote><p>三四</p><p>五六</p></blockquote><p>七八</p>" },
    ],
    [
      "a line break inside a paragraph",
      "<p>一<br>二</p><p>三四五六</p>",
      5,
      { text: "一 二", rest: "<p>三四五六</p>" },
    ],
    [
      "a first paragraph longer than the limit",
      "<p>一二三四五六</p><p>七八</p>",
      4,
      { text: "一二三四", rest: "<p>五六</p><p>七八</p>" },
    ],
    ["text without tags", "一二三四五六", 4, { text: "一二三四", rest: "<p>五六</p>" }],
    [
      "a cut that would split a pair",
      "<p>一二三😀四</p>",
      4,
      { text: "一二三", rest: "<p>😀四</p>" },
    ],
  ])("%s", (_name, html, limit, expected) => {
    expect(retryHead(html, limit)).toEqual(expected);
  });
});
