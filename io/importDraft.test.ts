// @vitest-environment jsdom
// jsdom: the allowlist sanitiser and the document readers need standard parsers.
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import { createSampleNovel } from "../store/workspace/sampleNovel";
import { buildDraftNovel, readImportFile } from "./importDraft";
import { buildOutputNovel } from "./importOutput";
import { buildProjectZipBlob } from "./packages";
import { blobBytes, fileOf, fixtureBytes, iconvBytes } from "./testing/realFiles";

const gbNovel = [
  "书名：雾港来信",
  "作者：林深",
  "",
  "第一卷 南港",
  "第一章 风起",
  "李云飞说道：“雨要来了。”",
  "",
  "李云点头。",
  "第二章",
  "第2章 重复",
  "夜深了。<门>",
  "番外 旧梦",
  "梦里。",
].join("\r\n");

describe("readImportFile", () => {
  it("drafts a GB18030 text file made by iconv with its labels, numbers and warnings", async () => {
    const draft = await readImportFile(
      fileOf(iconvBytes(gbNovel, "GB18030"), "雾港.txt"),
      pageWorkInPage(),
    );
    expect(draft).toMatchObject({
      fileName: "雾港.txt",
      format: "txt",
      encoding: "GB18030/GBK",
      title: "雾港来信",
      author: "林深",
      imageCount: 0,
      warnings: [
        "文件不是有效 UTF-8，已按 GB18030/GBK 解码，请在预览中核对文字。",
        "“第2章”没有正文，默认不导入。",
        "检测到重复章节编号：2，确认时会按预览顺序重新编号。",
      ],
    });
    expect(
      draft.chapters.map((chapter) => [
        chapter.number,
        chapter.title,
        chapter.volumeTitle,
        chapter.include,
      ]),
    ).toEqual([
      [1, "风起", "第1卷 南港", true],
      [2, "第2章", "第1卷 南港", false],
      [2, "重复", "第1卷 南港", true],
      [4, "番外 旧梦", "第1卷 南港", true],
    ]);
    expect(draft.chapters[0].html).toBe("<p>李云飞说道：“雨要来了。”</p><p>李云点头。</p>");
    expect(draft.chapters[2].html).toBe("<p>夜深了。&lt;门&gt;</p>");
    expect(draft.totalCharacters).toBe(13 + 5 + 7 + 3);
    // The draft rows point at the chapters of the novel they were built into.
    expect(draft.chapters.map((chapter) => chapter.sourceChapterId)).toEqual(
      draft.sourceNovel.chapters.map((chapter) => chapter.id),
    );
    expect(draft.chapters.map((chapter) => chapter.sourceIndex)).toEqual([0, 1, 2, 3]);
    expect(draft.sourceNovel.volumes.map((volume) => volume.title)).toEqual(["第1卷 南港"]);
  });

  it("drafts a UTF-16 LE file without a byte-order mark, with the inference warning", async () => {
    const draft = await readImportFile(
      fileOf(iconvBytes(gbNovel, "UTF-16LE"), "雾港.TXT"),
      pageWorkInPage(),
    );
    expect(draft.encoding).toBe("UTF-16 LE（推断）");
    expect(draft.warnings[0]).toBe("文件没有 UTF-16 BOM，编码根据字节分布推断。");
    expect(draft.title).toBe("雾港来信");
  });

  it("takes the title of a Markdown file from its level-1 heading, else from the file name", async () => {
    const markdown = await readImportFile(
      fileOf("# 港口\n\n## 开端\n甲\n\n## 结局\n乙", "notes.markdown"),
      pageWorkInPage(),
    );
    expect([markdown.format, markdown.title, markdown.chapters.length]).toEqual(["md", "港口", 2]);
    const plain = await readImportFile(fileOf("正文", " 草稿 .md"), pageWorkInPage());
    expect(plain.title).toBe("草稿");
    const unnamed = await readImportFile(fileOf("", ".txt"), pageWorkInPage());
    expect(unnamed.title).toBe("导入作品");
    expect(unnamed.chapters).toMatchObject([
      { title: "导入正文", html: "<p></p>", include: false },
    ]);
  });

  it("refuses a .pdf", async () => {
    await expect(readImportFile(fileOf("%PDF-1.4", "book.pdf"), pageWorkInPage())).rejects.toThrow(
      "仅支持 TXT、Markdown、DOCX、EPUB 和 Inkmeadow 工程 ZIP",
    );
  });

  it("drafts a project package with all of its records", async () => {
    const sample = createSampleNovel();
    const bytes = await blobBytes(await buildProjectZipBlob(sample));
    const draft = await readImportFile(fileOf(bytes, "雾港-工程包.zip"), pageWorkInPage());
    expect(draft).toMatchObject({
      format: "zip",
      encoding: "Inkmeadow 工程包",
      warnings: [],
      title: sample.title,
    });
    expect(draft.sourceNovel.characters.map((character) => character.id)).toEqual(
      sample.characters.map((character) => character.id),
    );
    expect(
      draft.chapters.map((chapter) => [chapter.number, chapter.title, chapter.include]),
    ).toEqual(
      sample.chapters.map((chapter) => [chapter.number, chapter.title, chapter.content !== ""]),
    );
  });

  it("drafts a DOCX written by LibreOffice, counting its pictures", async () => {
    const draft = await readImportFile(
      fileOf(fixtureBytes("libreoffice-book.docx"), "book.docx"),
      pageWorkInPage(),
    );
    expect(draft).toMatchObject({
      format: "docx",
      encoding: "DOCX XML",
      title: "雾港来信",
      author: "林深",
      imageCount: 1,
      warnings: [],
    });
    expect(draft.chapters.map((chapter) => chapter.title)).toEqual(["风起", "小节", "夜谈"]);
  });
});

describe("a text file whose volumes each number their chapters from 1", () => {
  const text = [
    "第一卷 南港",
    "第1章 风起",
    "甲",
    "第2章 夜谈",
    "乙",
    "第二卷 北境",
    "第1章 出海",
    "丙",
    "第二章 归来",
    "丁",
    "番外 旧梦",
    "戊",
  ].join("\n");

  it("is written volume by volume in the file's order, numbered through", async () => {
    const draft = await readImportFile(fileOf(text, "两卷.txt"), pageWorkInPage());
    expect(draft.chapters.map((chapter) => chapter.number)).toEqual([1, 2, 1, 2, 5]);
    const novel = buildOutputNovel(draft);
    const volumeOf = new Map(novel.volumes.map((volume) => [volume.id, volume.title]));
    expect(
      novel.chapters.map((chapter) => [
        chapter.number,
        chapter.title,
        volumeOf.get(chapter.volumeId!),
      ]),
    ).toEqual([
      [1, "风起", "第1卷 南港"],
      [2, "夜谈", "第1卷 南港"],
      [3, "出海", "第2卷 北境"],
      [4, "归来", "第2卷 北境"],
      [5, "番外 旧梦", "第2卷 北境"],
    ]);
  });
});

describe("buildDraftNovel", () => {
  it("makes one volume per distinct title and numbers the chapters in order", () => {
    const novel = buildDraftNovel("书", "某人", [
      { title: "甲", volumeTitle: "", html: "<p>a</p>" },
      { title: "乙", volumeTitle: "下卷", html: "<p>b</p>" },
      { title: "丙", volumeTitle: "第一卷", html: "<p>c</p>" },
    ]);
    expect(novel.author).toBe("某人");
    expect(novel.volumes.map((volume) => [volume.title, volume.order])).toEqual([
      ["第一卷", 1],
      ["下卷", 2],
    ]);
    expect(
      novel.chapters.map((chapter) => [chapter.number, chapter.title, chapter.volumeId]),
    ).toEqual([
      [1, "甲", novel.volumes[0].id],
      [2, "乙", novel.volumes[1].id],
      [3, "丙", novel.volumes[0].id],
    ]);
  });
});
