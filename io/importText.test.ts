import { describe, expect, it } from "vitest";
import {
  countImportChars,
  decodeImportText,
  detectImportFormat,
  importHtmlToText,
  textToParagraphHtml,
} from "./importText";
import { iconvBytes } from "./testing/realFiles";

const novelText =
  "书名：雾港来信\n作者：林深\n\n第一章 风起\n李云飞走进港口，雨下个不停。ASCII text 123.\n";

describe("decodeImportText", () => {
  it.each([
    ["GB18030", "GB18030/GBK", ["文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。"]],
    ["GBK", "GB18030/GBK", ["文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。"]],
    ["UTF-16LE", "UTF-16 LE（推断）", ["文件没有 UTF-16 BOM，编码根据字节分布推断。"]],
    ["UTF-16BE", "UTF-16 BE（推断）", ["文件没有 UTF-16 BOM，编码根据字节分布推断。"]],
    ["UTF-8", "UTF-8", []],
  ])("reads a file iconv wrote in %s as %s", (encoding, label, warnings) => {
    const decoded = decodeImportText(iconvBytes(novelText, encoding));
    expect(decoded).toEqual({ text: novelText, encoding: label, warnings });
  });

  it.each([
    [[0xef, 0xbb, 0xbf], "UTF-8", "UTF-8 BOM"],
    [[0xff, 0xfe], "UTF-16LE", "UTF-16 LE"],
    [[0xfe, 0xff], "UTF-16BE", "UTF-16 BE"],
  ])("takes a byte-order mark %j without a warning and drops it", (mark, encoding, label) => {
    const bytes = new Uint8Array([...mark, ...iconvBytes(novelText, encoding)]);
    expect(decodeImportText(bytes)).toEqual({ text: novelText, encoding: label, warnings: [] });
  });

  it("does not trust a UTF-8 byte-order mark before bytes that are not UTF-8", () => {
    const mark = [0xef, 0xbb, 0xbf];
    const gb = decodeImportText(new Uint8Array([...mark, ...iconvBytes(novelText, "GB18030")]));
    expect(gb).toEqual({
      text: novelText,
      encoding: "GB18030/GBK",
      warnings: ["文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。"],
    });
    const broken = decodeImportText(new Uint8Array([...mark, 0x41, 0xff, 0xff, 0x42, 0x80]));
    expect(broken.encoding).toBe("UTF-8（容错）");
    expect(broken.warnings).toEqual([
      "无法可靠识别文件编码，已使用 UTF-8 容错解码，请重点检查乱码。",
    ]);
    expect(broken.text.startsWith("A")).toBe(true);
  });

  it("reads a valid UTF-8 file as UTF-8 even when its bytes would also pass as GB18030", () => {
    // "中" in UTF-8 (E4 B8 AD) is also a valid GB18030 sequence.
    expect(decodeImportText(iconvBytes("中文", "UTF-8")).encoding).toBe("UTF-8");
  });

  it("never fails: bytes neither UTF-8 nor GB18030 are read leniently with a warning", () => {
    const decoded = decodeImportText(new Uint8Array([0x41, 0xff, 0xff, 0x42, 0x80]));
    expect(decoded.encoding).toBe("UTF-8（容错）");
    expect(decoded.warnings).toEqual([
      "无法可靠识别文件编码，已使用 UTF-8 容错解码，请重点检查乱码。",
    ]);
    expect(decoded.text.startsWith("A")).toBe(true);
  });

  // A downloaded novel often holds one damaged byte: read as UTF-8, the whole
  // book would be mojibake for it.
  it.each([
    ["GB18030", "GB18030/GBK", "文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。"],
    ["UTF-8", "UTF-8（容错）", "无法可靠识别文件编码，已使用 UTF-8 容错解码，请重点检查乱码。"],
  ])(
    "reads a %s book with one damaged byte as %s, the byte replaced",
    (encoding, label, warning) => {
      const half = novelText.repeat(10);
      const bytes = new Uint8Array([
        ...iconvBytes(half, encoding),
        0xff,
        ...iconvBytes(half, encoding),
      ]);
      expect(decodeImportText(bytes)).toEqual({
        text: `${half}\ufffd${half}`,
        encoding: label,
        warnings: [warning],
      });
    },
  );

  it("reads an odd-length UTF-16 file without failing", () => {
    const bytes = new Uint8Array([...iconvBytes(novelText, "UTF-16LE"), 0x41]);
    const decoded = decodeImportText(bytes);
    expect(decoded.encoding).toBe("UTF-16 LE（推断）");
    expect(decoded.text.startsWith(novelText)).toBe(true);
  });

  it("counts the zero bytes of the first 4,000 bytes only", () => {
    // 4,000 bytes of ASCII, then UTF-16 text: the sample has no zero byte.
    const bytes = new Uint8Array([
      ...new Uint8Array(4000).fill(0x41),
      ...iconvBytes("abcdef", "UTF-16LE"),
    ]);
    expect(decodeImportText(bytes).encoding).not.toMatch(/UTF-16/);
  });
});

describe("detectImportFormat", () => {
  it.each([
    ["小说.TXT", "txt"],
    ["notes.md", "md"],
    ["notes.Markdown", "md"],
    ["书.DocX", "docx"],
    ["书.epub", "epub"],
    ["工程包.zip", "zip"],
  ])("%s is %s", (name, format) => expect(detectImportFormat(name)).toBe(format));

  it.each(["book.pdf", "book.doc", "txt", "book.txt.bak"])("refuses %s", (name) => {
    expect(() => detectImportFormat(name)).toThrow(
      "仅支持 TXT、Markdown、DOCX、EPUB 和 Inkmeadow 工程 ZIP",
    );
  });
});

describe("text and paragraph HTML", () => {
  it("makes one escaped paragraph per block between blank lines, inner newlines as breaks", () => {
    expect(textToParagraphHtml("\ufeff 第一段 <b>&\n  续行 \n \n\n第二段\n")).toBe(
      "<p>第一段 &lt;b&gt;&amp;<br>  续行</p><p>第二段</p>",
    );
    expect(textToParagraphHtml(" \n\t\n")).toBe("<p></p>");
  });

  it("reads paragraph HTML back as lines and counts its visible characters", () => {
    const html = '<p>甲 乙</p><p><strong>丙</strong><br/>&lt;丁&gt;&nbsp;&amp;</p><img src="x">';
    expect(importHtmlToText(html)).toBe("甲 乙\n丙\n<丁> &");
    expect(countImportChars(html)).toBe(7);
    expect(countImportChars("<p></p>")).toBe(0);
  });

  it.each([
    ["&amp;lt;", "&lt;"],
    ["&amp;amp;", "&amp;"],
    ["&amp;nbsp;", "&nbsp;"],
    ["&lt;&amp;gt;", "<&gt;"],
    ["&quot;引&quot; &#39;号&#39;", "\"引\" '号'"],
  ])("decodes %j in one pass to %j", (html, text) => {
    expect(importHtmlToText(`<p>${html}</p>`)).toBe(text);
  });

  it("reads back every text that escaping wrote", () => {
    const text = "他说：\"a < b && c > d\" & '单引'";
    expect(importHtmlToText(textToParagraphHtml(text))).toBe(text);
  });
});
