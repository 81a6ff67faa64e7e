import { strToU8, zipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { Novel } from "../../store/workspace/types";
import {
  analyzeMarkdownMirror,
  buildMarkdownMirrorBlob,
  type MirrorChange,
} from "../../io/markdownMirror";
import { zipTexts } from "../../io/testing/exportFixtures";
import { textToParagraphHtml } from "../../io/importText";
import { chapterHtmlToText } from "../../io/exportText";
import { mergeMirrorChanges, mirrorMergedMessage, mirrorMergeQuestion } from "./mirrorMerge";

const now = "2026-06-01T00:00:00.000Z";
const ids = () => {
  let next = 0;
  return () => `v-${++next}`;
};
const change = (chapterNumber: number, content = "新的一段"): MirrorChange => ({
  chapterId: `c${chapterNumber}`,
  chapterNumber,
  title: `新题${chapterNumber}`,
  content,
  oldLength: 2,
  newLength: content.length,
  textChanged: true,
  moved: false,
});

const book = novel("n", {
  chapters: [
    chapter("c1", 1, { content: "<p>旧文</p>" }),
    chapter("c2", 2, { content: "<p>锁定</p>", locked: true }),
  ],
});

describe("Markdown mirror merge", () => {
  it("replaces unlocked chapters, keeping the old text as their first version", () => {
    const result = mergeMirrorChanges(book, [change(1), change(2), change(9)], now, ids());
    expect(result).toMatchObject({ applied: 1, skippedLocked: 1 });
    const [first, second] = result.novel.chapters;
    expect(first).toMatchObject({ title: "新题1", content: "<p>新的一段</p>", updatedAt: now });
    expect(first.versions[0]).toEqual({
      id: "v-1",
      createdAt: now,
      label: "Markdown 镜像合并前",
      content: "<p>旧文</p>",
    });
    expect(second).toBe(book.chapters[1]);
    expect(result.novel.updatedAt).toBe(now);
    expect(mirrorMergedMessage(result)).toBe(
      "已安全合并 1 个章节，可从版本历史恢复。1 个锁定章节未修改。",
    );
  });

  it("leaves the novel itself, its time included, when every change is of a locked chapter", () => {
    const result = mergeMirrorChanges(book, [change(2)], now, ids());
    expect(result.novel).toBe(book);
    expect(mirrorMergedMessage(result)).toBe("没有合并任何章节。1 个锁定章节未修改。");
  });

  it("lists the first 20 of 25 changes in its question and counts them all", () => {
    const changes = Array.from({ length: 25 }, (_, i) => change(i + 1));
    const lines = mirrorMergeQuestion(changes).split("\n");
    expect(lines[0]).toBe("检测到 25 个章节变化：");
    expect(lines[2]).toBe("第1章《\u2068新题1\u2069》：2 → 4 字");
    expect(lines.filter((line) => line.startsWith("第"))).toHaveLength(20);
    expect(lines.at(-1)).toBe("合并前会为每章建立历史版本。确定应用吗？");
  });
});

describe("an edited mirror merged back", () => {
  const mirrorOf = async (source: Novel) => zipTexts(await buildMarkdownMirrorBlob(source));
  const rezip = (files: Record<string, string>) =>
    new Blob([zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, strToU8(v)])))]);
  const mergeBack = async (source: Novel, files: Record<string, string>) =>
    mergeMirrorChanges(source, await analyzeMarkdownMirror(rezip(files), source), now, ids()).novel;

  it("changes only the title when the text part was left alone or emptied", async () => {
    const source = novel("n", {
      chapters: [
        chapter("c1", 1, { title: "灯塔", content: "<p>雾从<strong>海上</strong>来。</p>" }),
        chapter("c2", 2, { title: "潮汐", content: "<p>潮水退去。</p>" }),
      ],
    });
    const files = await mirrorOf(source);
    files["章节/0001-灯塔.md"] = files["章节/0001-灯塔.md"].replace(
      "# 第1章 灯塔",
      "# 第1章 新灯塔",
    );
    files["章节/0002-潮汐.md"] = files["章节/0002-潮汐.md"]
      .replace("# 第2章 潮汐", "# 第2章 新潮汐")
      .replace("潮水退去。", "");
    const [first, second] = (await mergeBack(source, files)).chapters;
    expect(first).toMatchObject({
      title: "新灯塔",
      content: "<p>雾从<strong>海上</strong>来。</p>",
    });
    expect(second).toMatchObject({ title: "新潮汐", content: "<p>潮水退去。</p>" });
    expect([first.versions, second.versions]).toEqual([[], []]);
  });

  it("keeps the quotes of an imported chapter whose text was edited", async () => {
    // A chapter from a text import holds its ASCII quotes as references,
    // which the mirror's text part shows as they are.
    const imported = textToParagraphHtml(`他说:"走吧。"\n\n她问:'去哪?'`);
    const source = novel("n", {
      chapters: [chapter("c1", 1, { title: "启程", content: imported })],
    });
    const files = await mirrorOf(source);
    files["章节/0001-启程.md"] = files["章节/0001-启程.md"].replace("走吧", "快走");
    const [merged] = (await mergeBack(source, files)).chapters;
    const shown = new DOMParser().parseFromString(merged.content, "text/html").body.textContent;
    expect(shown).toBe(`他说:"快走。"她问:'去哪?'`);
  });

  it("keeps headings, list items and quotes apart in an edited chapter", async () => {
    const content =
      "<h2>序</h2><p>雾起。</p><ul><li>甲</li><li>乙</li></ul><blockquote><p>信</p></blockquote>";
    const source = novel("n", { chapters: [chapter("c1", 1, { title: "启程", content })] });
    const files = await mirrorOf(source);
    files["章节/0001-启程.md"] = files["章节/0001-启程.md"].replace("雾起", "雾散");
    const [merged] = (await mergeBack(source, files)).chapters;
    expect(chapterHtmlToText(merged.content).split("\n\n")).toEqual([
      "序",
      "雾散。",
      "甲",
      "乙",
      "信",
    ]);
  });

  it("finds no change in a mirror written before headings and list items had lines of their own", async () => {
    const content = "<h2>序</h2><p>雾起。</p><ul><li>甲</li><li>乙</li></ul>";
    const source = novel("n", { chapters: [chapter("c1", 1, { title: "启程", content })] });
    const files = await mirrorOf(source);
    const file = files["章节/0001-启程.md"];
    const start = file.indexOf("## 正文\n\n") + "## 正文\n\n".length;
    const end = file.indexOf("\n\n## 章节摘要");
    files["章节/0001-启程.md"] = `${file.slice(0, start)}序雾起。\n\n甲乙${file.slice(end)}`;
    await expect(analyzeMarkdownMirror(rezip(files), source)).resolves.toEqual([]);
  });

  describe("after the chapters were renumbered since the mirror was written", () => {
    const written = novel("n", {
      chapters: [
        chapter("a", 1, { title: "甲", content: "<p>甲文。</p>" }),
        chapter("b", 2, { title: "乙", content: "<p>乙文。</p>" }),
        chapter("c", 3, { title: "丙", content: "<p>丙文。</p>" }),
      ],
    });
    const [a, b, c] = written.chapters;
    const inserted = chapter("x", 2, { title: "新章", content: "<p>新文。</p>" });
    const renumberings: Array<[string, Novel["chapters"]]> = [
      ["a chapter inserted", [a, inserted, { ...b, number: 3 }, { ...c, number: 4 }]],
      ["a chapter deleted", [a, { ...c, number: 2 }]],
      ["two chapters swapped", [a, { ...c, number: 2 }, { ...b, number: 3 }]],
    ];

    it.each(renumberings)("gives no chapter its neighbour's text: %s", async (_name, chapters) => {
      const files = await mirrorOf(written);
      files["章节/0002-乙.md"] = files["章节/0002-乙.md"].replace("乙文。", "乙文改过。");
      const now = { ...written, chapters };
      const shown = (book: Novel) => book.chapters.map((item) => [item.title, item.content]);
      expect(shown(await mergeBack(now, files))).toEqual(shown(now));
      // Each file it would have changed is named to the author instead.
      const changes = await analyzeMarkdownMirror(rezip(files), now);
      expect(changes.length).toBeGreaterThan(0);
      expect(changes.every((found) => found.moved)).toBe(true);
      expect(mirrorMergeQuestion(changes)).toContain("第2章《乙》");
    });

    it("merges a chapter's own edited file beside the file of a chapter that shared its number", async () => {
      const shared = novel("n", {
        chapters: [
          chapter("a", 1, { title: "甲", content: "<p>甲文。</p>" }),
          chapter("b", 1, { title: "乙", content: "<p>乙文。</p>" }),
        ],
      });
      const files = await mirrorOf(shared);
      files["章节/0001-甲.md"] = files["章节/0001-甲.md"].replace("甲文。", "甲文改过。");
      const renumbered = {
        ...shared,
        chapters: [shared.chapters[0], { ...shared.chapters[1], number: 2 }],
      };
      const changes = await analyzeMarkdownMirror(rezip(files), renumbered);
      expect(changes.map((found) => [found.chapterId, found.moved])).toEqual([
        ["a", false],
        ["a", true],
      ]);
      const merged = await mergeBack(renumbered, files);
      expect(merged.chapters.map((item) => item.content)).toEqual([
        "<p>甲文改过。</p>",
        "<p>乙文。</p>",
      ]);
    });

    it("still merges a file whose chapter was only renamed in the program", async () => {
      const files = await mirrorOf(written);
      files["章节/0002-乙.md"] = files["章节/0002-乙.md"].replace("乙文。", "乙文改过。");
      const renamed = { ...written, chapters: [a, { ...b, title: "乙之二" }, c] };
      const [merged] = (await mergeBack(renamed, files)).chapters.filter((item) => item.id === "b");
      expect(merged).toMatchObject({ title: "乙", content: "<p>乙文改过。</p>" });
    });
  });

  it("tells apart chapters that share a number, changing each only from its own file", async () => {
    const source = novel("n", {
      chapters: [
        chapter("a", 1, { title: "甲", content: "<p>甲文。</p>" }),
        chapter("b", 1, { title: "乙", content: "<p>乙文。</p>" }),
        chapter("c", 1, { title: "乙", content: "<p>又一个乙。</p>" }),
      ],
    });
    const files = await mirrorOf(source);
    await expect(analyzeMarkdownMirror(rezip(files), source)).resolves.toEqual([]);
    files["章节/0001-乙 (2).md"] = files["章节/0001-乙 (2).md"].replace("又一个乙。", "改过。");
    const merged = await mergeBack(source, files);
    expect(merged.chapters.map((item) => [item.title, item.content])).toEqual([
      ["甲", "<p>甲文。</p>"],
      ["乙", "<p>乙文。</p>"],
      ["乙", "<p>改过。</p>"],
    ]);
  });
});
