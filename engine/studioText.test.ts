import { describe, expect, it } from "vitest";
import { htmlToLines, linesToParagraphHtml, studioTextLength } from "./studioText";

describe("studio text helpers", () => {
  it("turns breaks and paragraph ends into lines and decodes the editor's text entities", () => {
    expect(
      htmlToLines("<p>甲<BR/>乙<br >丙</P><p>A&amp;B&nbsp;C&lt;D&gt;E&amp;lt;F&quot;</p>"),
    ).toBe('甲\n乙\n丙\nA&B C<D>E&lt;F"\n');
  });

  it("makes one escaped paragraph per non-empty line", () => {
    expect(linesToParagraphHtml("  第一行 \r\n\n\n<b>&</b>\n   \n末行")).toBe(
      "<p>第一行</p><p>&lt;b&gt;&amp;&lt;/b&gt;</p><p>末行</p>",
    );
  });

  it("counts decoded entities but no whitespace", () => {
    expect(studioTextLength("<p>甲 乙&nbsp;丙&amp;&lt;&gt;</p>\n<p> </p>")).toBe(6);
  });

  it("counts what the lines hold without their whitespace, entities split by tags included", () => {
    const pieces = [
      "<p>",
      "</p>",
      "<br/>",
      "&nbsp;",
      "&amp;",
      "&lt;",
      "&gt;",
      "&l",
      "t;",
      "&am",
      "p;",
      "nbsp;",
      "&",
      " ",
      "\u3000",
      "甲",
      "<",
      ">",
      "<b>",
      "\n",
    ];
    let seed = 7;
    for (let round = 0; round < 500; round += 1) {
      let html = "";
      for (let i = 0; i < 12; i += 1) {
        seed = (seed * 1103515245 + 12345) >>> 0;
        html += pieces[seed % pieces.length];
      }
      expect(studioTextLength(html), html).toBe(htmlToLines(html).replace(/\s/g, "").length);
    }
  });
});
