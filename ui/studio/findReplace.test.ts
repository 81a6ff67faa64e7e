import { describe, expect, it } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import { countInBook, countInHtml, replaceAcrossBook, replaceInHtml } from "./findReplace";

const now = "2026-03-01T00:00:00.000Z";
let ids = 0;
const makeId = () => `id-${++ids}`;

describe("replacement is literal", () => {
  it.each([
    ["$&", "$&amp;"],
    ["$1", "$1"],
    ["$$", "$$"],
    ["$`", "$`"],
    ["$'", "$'"],
  ])("%s stays as typed", (replacement, html) => {
    expect(replaceInHtml("<p>雾港的雾</p>", "雾", replacement)).toBe(`<p>${html}港的${html}</p>`);
  });
});

describe("only text changes, never markup", () => {
  it.each([
    [
      "a match in an attribute or tag name",
      '<p class="p" title="p">p</p>',
      "p",
      '<p class="p" title="p">Q</p>',
      1,
    ],
    [
      "an attribute value holding >",
      '<span title="a>b">b</span>',
      "b",
      '<span title="a>b">Q</span>',
      1,
    ],
    ["a match inside an entity", "<p>AT&amp;T &nbsp;amp</p>", "amp", "<p>AT&amp;T &nbsp;Q</p>", 1],
    ["a decoded entity is text", "<p>A&amp;B</p>", "A&B", "<p>Q</p>", 1],
    ["a numeric entity is text", "<p>&#38654;港</p>", "雾港", "<p>Q</p>", 1],
    ["an unknown entity stays whole", "<p>x&copy;y copy</p>", "copy", "<p>x&copy;y Q</p>", 1],
    [
      "an unknown entity named like a member of every object stays whole",
      "<p>&constructor;&toString; Object 雾</p>",
      "Object",
      "<p>&constructor;&toString; Q 雾</p>",
      1,
    ],
    ["a comment", "<!-- 雾 --><p>雾</p>", "雾", "<!-- 雾 --><p>Q</p>", 1],
    ["a < that never closes is text", "<p>a < b 雾", "雾", "<p>a &lt; b Q", 1],
    ["a quoted > inside a tag", "<p data-x='>雾'>雾</p>", "雾", "<p data-x='>雾'>Q</p>", 1],
    ["an escaped bracket in the replacement result", "<p>雾</p>", "雾", "<p>Q</p>", 1],
  ])("%s", (_, html, find, expected, count) => {
    expect(countInHtml(html, find)).toBe(count);
    expect(replaceInHtml(html, find, "Q")).toBe(expected);
  });

  it("escapes markup typed as the replacement and keeps untouched runs byte for byte", () => {
    expect(replaceInHtml("<p>雾</p><p>a&#x20;b</p>", "雾", "<b>&")).toBe(
      "<p>&lt;b&gt;&amp;</p><p>a&#x20;b</p>",
    );
  });
});

describe("text split by inline formatting reads as one", () => {
  it.each([
    [
      "a name half bold",
      "<p>林<strong>墨</strong>走了</p>",
      "林墨",
      "<p>Q<strong></strong>走了</p>",
      1,
    ],
    ["a word across an end tag", "<p><em>雾</em>港</p>", "雾港", "<p><em>Q</em></p>", 1],
    [
      "Chinese punctuation after italics",
      "<p>他说：“走<em>吧</em>。”</p>",
      "走吧。",
      "<p>他说：“Q<em></em>”</p>",
      1,
    ],
    ["matches on both sides of a tag", "<p>a<b>bab</b>ab</p>", "ab", "<p>Q<b>Q</b>Q</p>", 3],
    [
      "entities inside the formatted part",
      "<p>林&amp;<i>墨&copy;</i>林&amp;墨</p>",
      "林&墨",
      "<p>Q<i>&copy;</i>Q</p>",
      2,
    ],
    [
      "a link's text",
      '<p>见<a href="https://x.cn/墨">林墨</a>。</p>',
      "见林",
      '<p>Q<a href="https://x.cn/墨">墨</a>。</p>',
      1,
    ],
    ["never across paragraphs", "<p>林</p><p>墨</p>", "林墨", "<p>林</p><p>墨</p>", 0],
    ["never across a line break", "<p>林<br>墨</p>", "林墨", "<p>林<br>墨</p>", 0],
    [
      "never across a picture",
      '<p>林</p><img src="a.png"><p>墨</p>',
      "林墨",
      '<p>林</p><img src="a.png"><p>墨</p>',
      0,
    ],
  ])("%s", (_, html, find, expected, count) => {
    expect(countInHtml(html, find)).toBe(count);
    expect(replaceInHtml(html, find, "Q")).toBe(expected);
  });

  it("counts and replaces a formatted match across the book", () => {
    const before = novel("n", {
      chapters: [chapter("c", 1, { content: "<p>林<strong>墨</strong>与林墨</p>", versions: [] })],
    });
    expect(countInBook(before.chapters, "林墨")).toBe(2);
    const result = replaceAcrossBook(before, "林墨", "沈舟", now, makeId);
    expect(result.novel.chapters[0].content).toBe("<p>沈舟<strong></strong>与沈舟</p>");
    expect(result.novel.chapters[0].versions[0].content).toBe("<p>林<strong>墨</strong>与林墨</p>");
  });
});

describe("find and replace across the book", () => {
  const book = () =>
    novel("n", {
      chapters: [
        chapter("locked", 1, { locked: true, content: "<p>灯塔与灯塔</p>" }),
        chapter("open", 2, { content: "<p>远处的灯塔</p>", versions: [] }),
        chapter("outline-only", 3, { outline: "去灯塔", content: "<p>无关</p>" }),
        chapter("none", 4, { content: "<p>无关</p>" }),
      ],
    });

  it("counts locked chapters but writes only unlocked ones, one version each", () => {
    const before = book();
    expect(countInBook(before.chapters, "灯塔")).toBe(4);
    const result = replaceAcrossBook(before, "灯塔", "$&", now, makeId);
    const [locked, open, outlineOnly, none] = result.novel.chapters;
    expect(locked).toBe(before.chapters[0]);
    expect(none).toBe(before.chapters[3]);
    expect(open.content).toBe("<p>远处的$&amp;</p>");
    expect(open.versions).toEqual([
      {
        id: expect.any(String),
        label: "批量替换前：灯塔",
        content: "<p>远处的灯塔</p>",
        createdAt: now,
      },
    ]);
    expect(outlineOnly).toMatchObject({ outline: "去$&", content: "<p>无关</p>", updatedAt: now });
    expect(outlineOnly.versions).toHaveLength(1);
    expect([result.replaced, result.chapters]).toEqual([2, 2]);
  });

  it("two locked and one unlocked match count 3 and write 1 version", () => {
    const before = novel("n", {
      chapters: [
        chapter("a", 1, { locked: true, content: "<p>潮声，潮声</p>" }),
        chapter("b", 2, { content: "<p>潮声</p>" }),
      ],
    });
    expect(countInBook(before.chapters, "潮声")).toBe(3);
    const after = replaceAcrossBook(before, "潮声", "浪声", now, makeId).novel;
    expect(after.chapters.flatMap((item) => item.versions)).toHaveLength(1);
    expect(after.chapters[0].content).toBe("<p>潮声，潮声</p>");
  });

  it.each([
    ["哈哈", "哈哈哈", 1, "笑哈"],
    ["哈哈", "哈哈哈哈", 2, "笑笑"],
    ["aa", "aaaaa", 2, "笑笑a"],
    ["aba", "ababa", 1, "笑ba"],
  ])(
    "%s in %s counts %i, each match once, and replacing says what it did",
    (find, text, count, after) => {
      const before = novel("n", {
        chapters: [chapter("c", 1, { title: text, outline: text, content: `<p>${text}</p>` })],
      });
      expect(countInBook(before.chapters, find)).toBe(count * 3);
      const result = replaceAcrossBook(before, find, "笑", now, makeId);
      expect(result.novel.chapters[0]).toMatchObject({
        title: after,
        outline: after,
        content: `<p>${after}</p>`,
      });
      expect([result.replaced, result.chapters]).toEqual([count * 3, 1]);
    },
  );

  it.each([
    ["灯塔", "灯楼", "<p>灯塔</p>", 0],
    ["哈", "哈哈", "<p>哈</p>", 2],
    ["ab", "a", "<p>abb</p>", 1],
  ])(
    "%s replaced by %s in %s: the count shown after it reads the replaced text (%i)",
    (find, replacement, content, after) => {
      const before = novel("n", { chapters: [chapter("c", 1, { content, versions: [] })] });
      expect(countInBook(before.chapters, find)).toBe(1);
      const replaced = replaceAcrossBook(before, find, replacement, now, makeId).novel;
      expect(countInBook(replaced.chapters, find)).toBe(after);
    },
  );

  it("an empty find text finds nothing and changes nothing", () => {
    const before = book();
    expect(countInBook(before.chapters, "")).toBe(0);
    expect(replaceAcrossBook(before, "", "x", now, makeId).novel).toBe(before);
  });
});
