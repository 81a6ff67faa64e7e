import { describe, expect, it } from "vitest";
import { searchPlainText } from "./plainText";
import { makeSnippet } from "./snippet";

describe("searchPlainText", () => {
  it.each([
    [
      "block and line-break tags become spaces",
      "<p>雨</p><P class='x'>夜</P>风<br>声<br />起<h3>题</h3>",
      "雨 夜 风 声 起 题",
    ],
    [
      "other tags vanish without a space",
      "<p>雨<strong>夜</strong><span style='a'>里</span></p>",
      "雨夜里",
    ],
    [
      "a tag name that only starts like a block tag is removed",
      "甲<pre>乙</pre><details>丙</details>",
      "甲乙丙",
    ],
    [
      "entities in order, a twice-encoded sign ends as the sign",
      "a&NBSP;b &amp;lt; &LT;c&gt;",
      "a b < <c>",
    ],
    ["heading marks with their spaces", "## 第一章\n#标题 内文 a#b", "第一章 标题 内文 a#b"],
    ["emphasis marks", "**重**点 __下__ ~~删~~", "重点 下 删"],
    ["whitespace runs collapse and are trimmed", "  <div>\n甲\t\t乙 </div>  ", "甲 乙"],
    // Read in one pass: patterns that read on from every "<" (or "<p ") to
    // the end of the text would not end for a long while here.
    [
      "a broken chapter of many block tags begun",
      `${"<p ".repeat(100_000)}夜`,
      `${"<p ".repeat(100_000)}夜`,
    ],
    [
      "a broken chapter of many less-than signs",
      `${"<".repeat(300_000)}夜`,
      `${"<".repeat(300_000)}夜`,
    ],
  ])("%s", (_case, html, plain) => {
    expect(searchPlainText(html)).toBe(plain);
  });
});

describe("makeSnippet", () => {
  const filler = (n: number) => "甲".repeat(n);

  it("keeps 55 characters before a match and 110 after it, with ellipses where cut", () => {
    const text = `${filler(200)}灯塔${filler(300)}`;
    const snippet = makeSnippet(text, " 灯塔 ");
    expect(snippet).toBe(`…${filler(55)}灯塔${filler(110)}…`);
  });

  it("finds the match ignoring case and starts at the text's beginning when the match is near it", () => {
    expect(makeSnippet("<p>The Lighthouse</p>", "lighthouse")).toBe("The Lighthouse");
  });

  it.each([
    [
      "before the match",
      `İİİ${filler(200)}灯塔${filler(300)}`,
      "灯塔",
      `…${filler(55)}灯塔${filler(110)}…`,
    ],
    [
      "in the match",
      `${filler(200)}İzmir${filler(300)}`,
      "İZMIR",
      `…${filler(55)}İzmir${filler(110)}…`,
    ],
    ["near the start", `İİ灯塔${filler(300)}`, "灯塔", `İİ灯塔${filler(110)}…`],
  ])(
    "keeps its passage around the match where lower-casing lengthens a character %s",
    (_case, text, query, snippet) => {
      expect(makeSnippet(text, query)).toBe(snippet);
    },
  );

  it("without a match shows the first 110 characters", () => {
    expect(makeSnippet(filler(110), "无")).toBe(filler(110));
    expect(makeSnippet(filler(111), "无")).toBe(`${filler(110)}…`);
    expect(makeSnippet(filler(120), "  ")).toBe(`${filler(110)}…`);
  });
});
