import { describe, expect, it } from "vitest";
import {
  detectTitleAuthor,
  parseChapterHeading,
  parseChineseNumber,
  parseVolumeHeading,
  splitImportChapters,
} from "./chapterHeadings";

describe("parseChineseNumber", () => {
  it.each([
    ["12", 12],
    [" 1 2 ", 12],
    ["十二", 12],
    ["十", 10],
    ["一百零五", 105],
    ["两千", 2000],
    ["三万五千", 35000],
    ["一二三", 123],
    ["二〇二四", 2024],
    ["零", 0],
    ["十万", 100000],
    ["一万零一", 10001],
  ])("%s is %d", (text, value) => expect(parseChineseNumber(text)).toBe(value));

  // Beyond the integers a number holds exactly, a numeral read as a number
  // would be shown and ordered as 1e+23.
  it.each([
    "",
    "十二章",
    "１２",
    "abc",
    "100000000000000000000000",
    "9007199254740993",
    "九九九九九九九九九九九九九九九九九九九九",
  ])("%j is no number", (text) => {
    expect(parseChineseNumber(text)).toBeNull();
  });
});

describe("parseChapterHeading", () => {
  it.each([
    ["第十二章 风起", 12, "风起"],
    ["第 3 回：夜谈", 3, "夜谈"],
    ["Chapter 7 - Rain", 7, "Rain"],
    ["CHAPTER 8", 8, "Chapter 8"],
    ["楔子", null, "楔子"],
    ["尾声：归来", null, "尾声 归来"],
    ["番外 二 旧梦", null, "番外 二 旧梦"],
    ["番外", null, "番外"],
    ["## 第一百零五章", 105, "第105章"],
    ["正文 第1章 开端", 1, "开端"],
    ["正文·第2节—重逢", 2, "重逢"],
    ["第十回　夜谈", 10, "夜谈"],
    ["第三节", 3, "第3章"],
    ["  第零章  ", 0, "第零章"],
    ["第100000000000000000000000章", null, "第100000000000000000000000章"],
    ["Chapter 100000000000000000000000", null, "Chapter 100000000000000000000000"],
  ])("%j is chapter %s titled %j", (line, number, title) => {
    expect(parseChapterHeading(line)).toEqual({ number, title });
  });

  it.each([
    "第１２章 全角数字",
    "番外二",
    "序章一",
    "楔子们来了",
    "第一次见面",
    "正文",
    "他说第三章不好看",
    "第二节课开始了。",
    "第三回合，他倒下了。",
  ])("%j is no heading", (line) => expect(parseChapterHeading(line)).toBeNull());
});

describe("parseVolumeHeading", () => {
  it.each([
    ["第二卷 北境", "第2卷 北境"],
    ["卷三", "第3卷"],
    ["第零卷", "第零卷"],
    ["# 第十卷：终局", "第10卷 终局"],
    ["卷零 序", "卷零 序"],
    ["第100000000000000000000000卷 远方", "第100000000000000000000000卷 远方"],
  ])("%j names the volume %j", (line, title) => expect(parseVolumeHeading(line)).toBe(title));

  it.each(["第二卷轴", "卷帘门", "第二章 北境"])("%j is no volume heading", (line) => {
    expect(parseVolumeHeading(line)).toBeNull();
  });
});

describe("detectTitleAuthor", () => {
  it("reads the labelled lines, else a level-1 heading, else the fallback", () => {
    expect(detectTitleAuthor("\n 书名：雾港来信 \n作者: 林深\n第一章", "文件名")).toEqual({
      title: "雾港来信",
      author: "林深",
    });
    expect(detectTitleAuthor("## 次级\n# 港口\n作家：某人", "文件名")).toEqual({
      title: "港口",
      author: "某人",
    });
    expect(detectTitleAuthor("正文开始", "文件名")).toEqual({ title: "文件名", author: "" });
  });

  it.each([
    ["carriage returns", "书名：雾港来信\r作者：林深\r\r第一章 风起\r正文"],
    ["mixed line ends", "书名：雾港来信\r作者：林深\r\n\n第一章 风起\n正文"],
    ["paragraph separators", "书名：雾港来信\u2029作者：林深\u2028第一章 风起"],
  ])("reads the labelled lines of a file with %s, as the chapter split does", (_, text) => {
    expect(detectTitleAuthor(text, "文件名")).toEqual({ title: "雾港来信", author: "林深" });
  });

  it("looks at the first 30 lines only", () => {
    expect(detectTitleAuthor(`${"行\n".repeat(30)}作者：迟到`, "f").author).toBe("");
  });
});

describe("splitImportChapters", () => {
  const titles = (text: string) =>
    splitImportChapters(text).chapters.map((chapter) => chapter.title);

  it("splits at headings, drops the text before the first, and keeps volumes", () => {
    const { chapters, warnings } = splitImportChapters(
      "书名：雾港\r\n作者：林深\r\n第一卷 南港\r\n第一章 风起\r\n风很大。\r\n\r\n雨也大。\r\n第二卷 北境\r\n第二章 夜谈\r\n夜深了。",
    );
    expect(warnings).toEqual([]);
    expect(chapters).toEqual([
      {
        number: 1,
        title: "风起",
        volumeTitle: "第1卷 南港",
        html: "<p>风很大。</p><p>雨也大。</p>",
        include: true,
      },
      {
        number: 2,
        title: "夜谈",
        volumeTitle: "第2卷 北境",
        html: "<p>夜深了。</p>",
        include: true,
      },
    ]);
  });

  it("ends lines at line and paragraph separators, however long the line before them", () => {
    const spaces = " ".repeat(20_000);
    const { chapters } = splitImportChapters(
      `第1章${spaces}\u2029雾港\u2028${"-".repeat(20_000)}\n第2章 夜${spaces}\u2028正文`,
    );
    expect(chapters.map((chapter) => [chapter.number, chapter.title])).toEqual([
      [1, "第1章"],
      [2, "夜"],
    ]);
    expect(chapters[0].html).toMatch(/^<p>雾港<br>-+<\/p>$/);
    expect(chapters[1].html).toBe("<p>正文</p>");
  });

  it("numbers headings without a number after the highest number so far", () => {
    const { chapters } = splitImportChapters("第10章 甲\n正文\n楔子\n正文\n尾声\n正文");
    expect(chapters.map((chapter) => [chapter.number, chapter.title])).toEqual([
      [10, "甲"],
      [11, "楔子"],
      [12, "尾声"],
    ]);
  });

  it("keeps counting up after a heading that goes back to a lower number", () => {
    const { chapters } = splitImportChapters(
      "第10章 甲\n正文\n第3章 回看\n正文\n楔子\n正文\n第2章 又回\n正文\n尾声\n正文",
    );
    expect(chapters.map((chapter) => chapter.number)).toEqual([10, 3, 12, 2, 14]);
  });

  it("counts on past a heading whose number is past exact integers, as past one without a number", () => {
    const { chapters } = splitImportChapters(
      "第1章 甲\n正文\n第100000000000000000000000章\n正文\n楔子\n正文",
    );
    expect(chapters.map((chapter) => [chapter.number, chapter.title])).toEqual([
      [1, "甲"],
      [2, "第100000000000000000000000章"],
      [3, "楔子"],
    ]);
  });

  it("keeps repeated numbers and names them in a warning", () => {
    const { chapters, warnings } = splitImportChapters(
      "第1章\n甲\n第2章\n乙\n第2章\n丙\n第4章\n丁",
    );
    expect(chapters.map((chapter) => chapter.number)).toEqual([1, 2, 2, 4]);
    expect(warnings).toEqual(["检测到重复章节编号：2，确认时会按预览顺序重新编号。"]);
  });

  it("leaves a heading without text out by default and says so", () => {
    const { chapters, warnings } = splitImportChapters("第一章 空\n第二章 满\n正文");
    expect(chapters.map((chapter) => [chapter.html, chapter.include])).toEqual([
      ["<p></p>", false],
      ["<p>正文</p>", true],
    ]);
    expect(warnings).toEqual(["“空”没有正文，默认不导入。"]);
  });

  it("leaves a Markdown sub-heading without text out by default", () => {
    const { chapters } = splitImportChapters("## 开端\n甲\n## 空白\n\n### 结局\n丙");
    expect(chapters.map((chapter) => [chapter.title, chapter.include])).toEqual([
      ["开端", true],
      ["空白", false],
      ["结局", true],
    ]);
  });

  it("names the volume and starts the chapter of a line holding both", () => {
    const { chapters } = splitImportChapters("第一卷 第一章 初遇\n相遇。\n第二章 别离\n分开。");
    expect(chapters.map((chapter) => [chapter.volumeTitle, chapter.title])).toEqual([
      ["第1卷", "初遇"],
      ["第1卷", "别离"],
    ]);
  });

  it.each([
    ["第一卷 南港 第一章 风起", "第1卷 南港"],
    ["第一卷：南港　第一章：风起", "第1卷 南港"],
    ["卷一 南港 第1章 风起", "第1卷 南港"],
  ])("starts the chapter of a line %j that names a volume before it", (line, volume) => {
    const { chapters, warnings } = splitImportChapters(`${line}\n相遇。\n第二章 别离\n分开。`);
    expect(
      chapters.map((chapter) => [chapter.volumeTitle, chapter.number, chapter.title, chapter.html]),
    ).toEqual([
      [volume, 1, "风起", "<p>相遇。</p>"],
      [volume, 2, "别离", "<p>分开。</p>"],
    ]);
    expect(warnings).toEqual([]);
  });

  it("falls back to Markdown level-2 and level-3 headings, then to one chapter", () => {
    const markdown = splitImportChapters(
      "# 书\n前言\n## 开端\n甲\n### 发展\n乙\n#### 细节\n## 结局\n丙",
    );
    expect(
      markdown.chapters.map((chapter) => [chapter.number, chapter.title, chapter.html]),
    ).toEqual([
      [1, "开端", "<p>甲</p>"],
      [2, "发展", "<p>乙<br>#### 细节</p>"],
      [3, "结局", "<p>丙</p>"],
    ]);
    expect(markdown.warnings).toEqual([
      "未识别到标准“第X章”标题，已按 Markdown 二/三级标题拆分，请核对。",
    ]);
    expect(titles("# 书\n## 唯一\n正文")).toEqual(["导入正文"]);
    expect(splitImportChapters("   ").chapters).toEqual([
      { number: 1, title: "导入正文", volumeTitle: "第一卷", html: "<p></p>", include: false },
    ]);
    expect(splitImportChapters("只有正文").warnings).toEqual([
      "未识别到章节标题，已作为单章导入。",
    ]);
  });

  it.each([
    ["CR", "\r"],
    ["CRLF", "\r\n"],
    ["a line separator", "\u2028"],
  ])("keeps the lines and paragraphs of a single chapter whose lines end with %s", (_, end) => {
    const [chapter] = splitImportChapters(["甲", "乙", "", "丙"].join(end)).chapters;
    expect(chapter.html).toBe("<p>甲<br>乙</p><p>丙</p>");
  });
});
