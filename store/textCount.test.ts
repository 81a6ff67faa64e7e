import { describe, expect, it } from "vitest";
import { countTextChars } from "./textCount";

describe("countTextChars", () => {
  it.each([
    ["two paragraphs", "<p>第一章</p><p>你好，世界</p>", 8],
    ["inner space", "<p>a b</p>", 2],
    ["tags and spaces only", "<p> </p>\n<p>\t</p>", 0],
    ["no-break space entity is not decoded", "<p>&nbsp;</p>", 6],
    ["ampersand entity", "&amp;", 5],
    ["emoji outside the BMP", "😀", 2],
    ["unclosed less-than sign", "a < b", 3],
    ["ideographic and no-break spaces", "甲\u3000乙\u00a0丙\ufeff\u2028", 3],
    ["plain text", "Hello, 世界 2026!", 13],
    ["a tag begun inside another keeps the first less-than sign", '<a <p class="x">夜', 3],
    // Read in one pass: a pattern that read on from every "<" to the end of
    // the text would not end for a long while here.
    ["a broken chapter of many less-than signs", `${"<".repeat(300_000)}夜`, 300_001],
  ])("%s", (_name, text, expected) => {
    expect(countTextChars(text)).toBe(expected);
  });
});
