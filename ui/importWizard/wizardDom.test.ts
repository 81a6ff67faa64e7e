import { describe, expect, it } from "vitest";
import { previewSnippet, splitAliases } from "./wizardDom";

describe("previewSnippet", () => {
  it.each([
    ["<p>第一段</p><p>第二段<br>续&lt;行&gt;&amp;&nbsp;止</p>", 90, "第一段 第二段 续<行>& 止"],
    ["<p>一二三四五</p>", 3, "一二三…"],
    ["<p>一二三</p>", 3, "一二三"],
    ["<p>  </p>", 10, ""],
  ])("%s gives %j", (html, limit, text) => expect(previewSnippet(html, limit)).toBe(text));

  it("reads past a long tag at the start without showing any of it", () => {
    const picture = `<p><img src="data:image/png;base64,${"A".repeat(20000)}" alt="图"></p>`;
    expect(previewSnippet(`${picture}<p>${"字".repeat(200)}</p>`, 5)).toBe("字字字字字…");
    expect(previewSnippet(picture, 5)).toBe("");
  });
});

describe("splitAliases", () => {
  it("splits at 、 , ， and line breaks and drops blanks", () => {
    expect(splitAliases(" 阿砚、砚哥,小沈，\n 沈老师 、、")).toEqual([
      "阿砚",
      "砚哥",
      "小沈",
      "沈老师",
    ]);
  });
});
