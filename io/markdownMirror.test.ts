import { strToU8, zipSync } from "fflate";
import { readdirSync } from "node:fs";
import { join, relative } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { makePlotLine } from "../engine/testing/novelFixture";
import { chapter, character } from "../store/workspace/testing/fixtures";
import { analyzeMarkdownMirror, buildMarkdownMirrorBlob, mirrorZipLimits } from "./markdownMirror";
import { runTool, sampleNovel, tempFolder, writeBlob, zipTexts } from "./testing/exportFixtures";
import { iconvBytes, zipBytes } from "./testing/realFiles";

const NOW = new Date("2026-03-04T05:06:07Z");

function rezip(entries: Record<string, string>): Blob {
  return new Blob([
    zipSync(
      Object.fromEntries(Object.entries(entries).map(([name, text]) => [name, strToU8(text)])),
    ),
  ]);
}

const book = sampleNovel({
  characters: [character("k1", "林/雾"), character("k2", "林/雾", "#ffffff", { bio: "另一个" })],
  chapters: [
    chapter("c1", 1, { title: "灯塔", content: "<p>雾从海上来。</p><p>“你回来了？”</p>" }),
    chapter("c2", 2, { title: "", content: "<p>无题之章。</p>" }),
    chapter("c3", 3, { title: "空章", content: "" }),
    chapter("c4", 12000, { title: "万章之后", content: "<p>很远。</p>" }),
  ],
});

describe("buildMarkdownMirrorBlob", () => {
  it("writes the novel as Markdown files, every folder present and every path unique", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob({ ...book, plotLines: [] }, NOW));
    expect(Object.keys(mirror)).toEqual(
      expect.arrayContaining([
        "README.md",
        "作品设定.md",
        "全书大纲.md",
        "人物/",
        "剧情线/",
        "章节/",
        "伏笔.md",
        "时间线.md",
        "阶段摘要.md",
      ]),
    );
    expect(mirror["人物/林_雾.md"]).toContain("# 林/雾");
    expect(mirror["人物/林_雾 (2).md"]).toContain("另一个");
    expect(mirror["章节/0001-灯塔.md"]).toBe(
      "# 第1章 灯塔\n\n> 状态：draft · 目标字数：2200\n\n## 章纲\n\n暂无\n\n## 正文\n\n雾从海上来。\n\n“你回来了？”\n\n## 章节摘要\n\n暂无\n",
    );
    expect(Object.keys(mirror)).toEqual(
      expect.arrayContaining(["章节/0002-.md", "章节/12000-万章之后.md"]),
    );
    expect(mirror["伏笔.md"]).toBe("# 伏笔\n\n暂无\n");
    expect(mirror["作品设定.md"]).toContain("- 作者：沈砚\n- 题材：悬疑\n");
  });
});

describe("chapter file names", () => {
  it("keep a chapter number that is no number inside the chapter folder", async () => {
    // A project package's or restored backup's JSON may hold any value there.
    const number = "../../../逃出" as unknown as number;
    const mirror = await zipTexts(
      await buildMarkdownMirrorBlob(sampleNovel({ chapters: [chapter("x", number)] }), NOW),
    );
    const chapterFiles = Object.keys(mirror).filter((name) => name.includes("逃出"));
    expect(chapterFiles).toEqual(["章节/.._.._.._逃出-第.._.._.._逃出章.md"]);
  });
});

describe("character and plot-line file names", () => {
  // Windows (and git there) refuses a device name as a file name, whatever
  // its extension; a name that begins with a full stop is hidden on Linux;
  // direction marks turn the end of a name round in the file manager.
  it.each([
    ["CON", "_CON.md"],
    ["aux", "_aux.md"],
    ["Lpt3.旧", "_Lpt3.旧.md"],
    ["", "_.md"],
    [".隐", "_.隐.md"],
    ["报告\u202egpj.exe", "报告gpj.exe.md"],
    ["Connie", "Connie.md"],
  ])("write %j as %j", async (name, file) => {
    const mirror = await zipTexts(
      await buildMarkdownMirrorBlob(
        sampleNovel({
          characters: [character("k", name)],
          plotLines: [makePlotLine("p", { name })],
        }),
        NOW,
      ),
    );
    expect(Object.keys(mirror)).toEqual(expect.arrayContaining([`人物/${file}`, `剧情线/${file}`]));
  });
});

describe("a chapter title holding a direction mark", () => {
  const marked = sampleNovel({
    chapters: [
      chapter("a", 1, { title: "报告\u202egpj.exe", content: "<p>甲</p>" }),
      chapter("b", 2, { title: "乙", content: "<p>乙</p>" }),
    ],
  });

  it("names the chapter's file without it, and reads a mirror that kept it as unchanged", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(marked, NOW));
    expect(Object.keys(mirror)).toContain("章节/0001-报告gpj.exe.md");
    // A mirror written before named the file with the mark.
    const { ["章节/0001-报告gpj.exe.md"]: file, ...rest } = mirror;
    const earlier = { ...rest, "章节/0001-报告\u202egpj.exe.md": file };
    await expect(analyzeMarkdownMirror(rezip(earlier), marked)).resolves.toEqual([]);
    const edited = { ...earlier, "章节/0001-报告\u202egpj.exe.md": file.replace("甲", "丙") };
    const changes = await analyzeMarkdownMirror(rezip(edited), marked);
    expect(changes.map((change) => [change.chapterId, change.content, change.moved])).toEqual([
      ["a", "丙", false],
    ]);
  });
});

describe("mirror files on disk", () => {
  const folder = tempFolder();
  afterAll(() => folder.remove());

  it("are all extracted by the unzip tool, long Chinese titles and names included", async () => {
    const long = sampleNovel({
      characters: [character("k1", "林".repeat(100))],
      chapters: [
        chapter("a", 1, { title: "长".repeat(100), content: "<p>甲</p>" }),
        chapter("b", 1, { title: "长".repeat(100), content: "<p>乙</p>" }),
      ],
    });
    const blob = await buildMarkdownMirrorBlob(long, NOW);
    const archive = await writeBlob(folder.path, "mirror.zip", blob);
    const out = join(folder.path, "out");
    const unzip = await runTool("unzip", ["-q", archive, "-d", out]);
    expect(unzip.stderr).toBe("");
    const files = Object.keys(await zipTexts(blob)).filter((name) => !name.endsWith("/"));
    const extracted = readdirSync(out, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => relative(out, join(entry.parentPath, entry.name)))
      .sort();
    expect(extracted).toEqual([...files].sort());
    await expect(analyzeMarkdownMirror(blob, long)).resolves.toEqual([]);
  });
});

describe("analyzeMarkdownMirror", () => {
  it("finds nothing in an unchanged mirror, the empty chapter's placeholder included", async () => {
    const blob = await buildMarkdownMirrorBlob(book, NOW);
    await expect(analyzeMarkdownMirror(blob, book)).resolves.toEqual([]);
  });

  it("reads back edited titles and texts, chapters from 10000 on and blank titles", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
    mirror["章节/0001-灯塔.md"] = mirror["章节/0001-灯塔.md"]
      .replace("# 第1章 灯塔", "# 第1章 新灯塔")
      .replace(/\n/g, "\r\n");
    mirror["章节/0002-.md"] = mirror["章节/0002-.md"].replace("无题之章。", "改过的无题之章。");
    mirror["章节/12000-万章之后.md"] = mirror["章节/12000-万章之后.md"].replace("很远。", "更远。");
    const changes = await analyzeMarkdownMirror(rezip(mirror), book);
    expect(changes).toEqual([
      {
        chapterId: "c1",
        chapterNumber: 1,
        title: "新灯塔",
        content: "雾从海上来。\n\n“你回来了？”",
        oldLength: 13,
        newLength: 13,
        textChanged: false,
        moved: false,
      },
      {
        chapterId: "c2",
        chapterNumber: 2,
        title: "",
        content: "改过的无题之章。",
        oldLength: 5,
        newLength: 8,
        textChanged: true,
        moved: false,
      },
      {
        chapterId: "c4",
        chapterNumber: 12000,
        title: "万章之后",
        content: "更远。",
        oldLength: 3,
        newLength: 3,
        textChanged: true,
        moved: false,
      },
    ]);
  });

  it("ignores files outside the chapter folder, with three digits or a padded fifth, and unknown numbers", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
    const edited = mirror["章节/0001-灯塔.md"].replace("雾从海上来。", "改。");
    const changes = await analyzeMarkdownMirror(
      rezip({
        "README.md": mirror["README.md"],
        "作品设定.md": mirror["作品设定.md"],
        "章节/001-灯塔.md": edited,
        "章节/00001-灯塔.md": edited,
        "其他/0001-灯塔.md": edited,
        "章节/0009-无此章.md": edited,
        "章节/0001-灯塔.md": mirror["章节/0001-灯塔.md"]
          .replace("## 章纲\n\n暂无", "## 章纲\n\n改了章纲")
          .replace("## 章节摘要\n\n暂无", "## 章节摘要\n\n改了摘要"),
      }),
      book,
    );
    expect(changes).toEqual([]);
  });

  it("finds nothing in an unchanged mirror of titles typed with spaces around them", async () => {
    const spaced = sampleNovel({
      chapters: [chapter("c1", 1, { title: " 灯塔  ", content: "<p>雾。</p>" })],
    });
    const blob = await buildMarkdownMirrorBlob(spaced, NOW);
    await expect(analyzeMarkdownMirror(blob, spaced)).resolves.toEqual([]);
  });

  // A file holds no lone surrogate (a pair cut in two, a hand-edited backup's
  // "\ud800"): it is written as U+FFFD, which reads back as no change.
  it("finds nothing in an unchanged mirror of texts and titles holding lone surrogates", async () => {
    const cut = sampleNovel({
      characters: [character("k1", "林\ud840"), character("k2", "林\ud841")],
      chapters: [
        chapter("c1", 1, { title: "雾\ud840", content: "<p>半个\ud840字。</p><p>𠀀整字</p>" }),
        chapter("c2", 2, { title: "\udc00港", content: "<p>\udc00开头</p>" }),
      ],
    });
    const blob = await buildMarkdownMirrorBlob(cut, NOW);
    await expect(analyzeMarkdownMirror(blob, cut)).resolves.toEqual([]);
    const texts = await zipTexts(blob);
    // Two names that differ only there are one path in the archive.
    expect(Object.keys(texts)).toEqual(
      expect.arrayContaining(["人物/林\ufffd.md", "人物/林\ufffd (2).md"]),
    );
    const name = Object.keys(texts).find((entry) => entry.startsWith("章节/0001"))!;
    const edited = { ...texts, [name]: texts[name].replace("整字", "整字，改过") };
    const [change] = await analyzeMarkdownMirror(rezip(edited), cut);
    expect(change).toMatchObject({ chapterId: "c1", title: "雾\ud840", textChanged: true });
    expect(change.content).toBe("半个\ufffd字。\n\n𠀀整字，改过");
  });

  it("finds nothing in an unchanged mirror of a title holding a line break, written on one line", async () => {
    const broken = sampleNovel({
      title: "雾港\n夜雨",
      chapters: [chapter("c1", 1, { title: "卷一\n风起", content: "<p>雾。</p>" })],
    });
    const blob = await buildMarkdownMirrorBlob(broken, NOW);
    const texts = await zipTexts(blob);
    const file = Object.entries(texts).find(([name]) => name.startsWith("章节/0001"))![1];
    expect(file.split("\n")[0]).toBe("# 第1章 卷一 风起");
    await expect(analyzeMarkdownMirror(blob, broken)).resolves.toEqual([]);
  });

  it("takes the text part between the whole heading lines, whatever the outline and text hold", async () => {
    const marked = sampleNovel({
      chapters: [
        chapter("c1", 1, {
          title: "灯塔",
          outline: "## 正文要点\n雾中相见",
          content: "<p>雾从海上来。</p><p>## 章节摘要</p><p>他走了。</p>",
          summary: "相见。",
        }),
      ],
    });
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(marked, NOW));
    await expect(analyzeMarkdownMirror(rezip(mirror), marked)).resolves.toEqual([]);
    mirror["章节/0001-灯塔.md"] = mirror["章节/0001-灯塔.md"].replace("他走了。", "他留下了。");
    const [change] = await analyzeMarkdownMirror(rezip(mirror), marked);
    expect(change.content).toBe("雾从海上来。\n\n## 章节摘要\n\n他留下了。");
  });

  it("keeps the outline and summary out of the text when they hold the heading lines themselves", async () => {
    // A model's outline or summary kept with its own Markdown headings.
    const marked = sampleNovel({
      chapters: [
        chapter("c1", 1, {
          title: "灯塔",
          outline: "## 正文\n雾中相见",
          content: "<p>雾从海上来。</p>",
          summary: "## 章节摘要\n相见。",
        }),
      ],
    });
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(marked, NOW));
    await expect(analyzeMarkdownMirror(rezip(mirror), marked)).resolves.toEqual([]);
    mirror["章节/0001-灯塔.md"] = mirror["章节/0001-灯塔.md"].replace("雾从海上来。", "雾散了。");
    const changes = await analyzeMarkdownMirror(rezip(mirror), marked);
    expect(changes.map((change) => change.content)).toEqual(["雾散了。"]);
  });

  it("never empties a chapter whose text part was deleted", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
    mirror["章节/0001-灯塔.md"] = "# 第1章 灯塔\n\n## 正文\n\n\n## 章节摘要\n\n暂无\n";
    await expect(analyzeMarkdownMirror(rezip(mirror), book)).resolves.toEqual([]);
  });

  it("reads a mirror edited and zipped again with Debian's zip, which marks no name as UTF-8", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
    const files = Object.fromEntries(
      Object.entries(mirror).filter(([name]) => !name.endsWith("/")),
    );
    files["章节/0001-灯塔.md"] = files["章节/0001-灯塔.md"].replace("雾从海上来。", "雾退了。");
    const changes = await analyzeMarkdownMirror(new Blob([zipBytes(files) as BlobPart]), book);
    expect(changes.map((change) => [change.chapterNumber, change.content])).toEqual([
      [1, "雾退了。\n\n“你回来了？”"],
    ]);
  });

  it("refuses a mirror holding a chapter file over the bound, rather than skip that file", async () => {
    const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
    const original = mirror["章节/0001-灯塔.md"];
    mirror["章节/0001-灯塔.md"] = original.replace("雾从海上来。", "很长。".repeat(100));
    const bound = { ...mirrorZipLimits, entryBytes: 1024 };
    await expect(analyzeMarkdownMirror(rezip(mirror), book, bound)).rejects.toThrow(
      "压缩包中的“章节/0001-灯塔.md”超过 1 KB",
    );
    // The files of chapters the novel does not have are never read.
    mirror["章节/0001-灯塔.md"] = original.replace("雾从海上来。", "雾退了。");
    mirror["章节/0099-无此章.md"] = "很长。".repeat(1000);
    await expect(analyzeMarkdownMirror(rezip(mirror), book, bound)).resolves.toHaveLength(1);
  });

  describe("files another program saved or copied", () => {
    const withEntry = (files: Record<string, string>, name: string, bytes: Uint8Array) =>
      new Blob([
        zipSync({
          ...Object.fromEntries(Object.entries(files).map(([key, text]) => [key, strToU8(text)])),
          [name]: bytes,
        }),
      ]);

    it("refuses a chapter file that is not UTF-8, naming it, rather than merge its text garbled", async () => {
      const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
      const edited = mirror["章节/0001-灯塔.md"].replace("雾从海上来。", "雾退了。");
      delete mirror["章节/0001-灯塔.md"];
      // An editor that saves in the system's Chinese code page.
      const blob = withEntry(mirror, "章节/0001-灯塔.md", iconvBytes(edited, "GB18030"));
      await expect(analyzeMarkdownMirror(blob, book)).rejects.toThrow(
        "镜像中的“\u2068章节/0001-灯塔.md\u2069”不是 UTF-8 编码的文本",
      );
      // A byte-order mark, which some editors write, is no change.
      const marked = withEntry(mirror, "章节/0001-灯塔.md", strToU8(`\uFEFF${edited}`));
      const [change] = await analyzeMarkdownMirror(marked, book);
      expect([change.title, change.content]).toEqual(["灯塔", "雾退了。\n\n“你回来了？”"]);
    });

    it("reads files whose lines end in a carriage return alone as the lines they are", async () => {
      const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
      for (const name of Object.keys(mirror)) mirror[name] = mirror[name].replace(/\n/g, "\r");
      await expect(analyzeMarkdownMirror(rezip(mirror), book)).resolves.toEqual([]);
      mirror["章节/0001-灯塔.md"] = mirror["章节/0001-灯塔.md"].replace("雾从海上来。", "雾退了。");
      const changes = await analyzeMarkdownMirror(rezip(mirror), book);
      expect(changes.map((change) => [change.title, change.content])).toEqual([
        ["灯塔", "雾退了。\n\n“你回来了？”"],
      ]);
    });

    it("refuses two files of one chapter that change it differently, naming both", async () => {
      const mirror = await zipTexts(await buildMarkdownMirrorBlob(book, NOW));
      const original = mirror["章节/0001-灯塔.md"];
      mirror["章节/0001-灯塔 - 副本.md"] = original.replace("雾从海上来。", "雾退了。");
      mirror["章节/0001-灯塔.md"] = original.replace("雾从海上来。", "雾更浓了。");
      await expect(analyzeMarkdownMirror(rezip(mirror), book)).rejects.toThrow(
        "“\u2068章节/0001-灯塔 - 副本.md\u2069”和“\u2068章节/0001-灯塔.md\u2069”都是第1章的文件",
      );
      // A copy left as it was, or one edited the same way, is no conflict.
      for (const copy of [original, mirror["章节/0001-灯塔.md"]]) {
        mirror["章节/0001-灯塔 - 副本.md"] = copy;
        const changes = await analyzeMarkdownMirror(rezip(mirror), book);
        expect(changes.map((change) => change.content)).toContain("雾更浓了。\n\n“你回来了？”");
      }
    });
  });

  it("rejects an archive that is no mirror", async () => {
    await expect(analyzeMarkdownMirror(rezip({ "README.md": "#" }), book)).rejects.toThrow(
      "这不是墨甸导出的 Markdown 工程镜像",
    );
    await expect(analyzeMarkdownMirror(new Blob(["not a zip"]), book)).rejects.toThrow();
  });
});
