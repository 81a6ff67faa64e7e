import { describe, expect, it } from "vitest";
import { deepFreeze } from "../gateway/testing/deepFreeze";
import { chapter, character, novel } from "../store/workspace/testing/fixtures";
import type { Chapter, Foreshadow } from "../store/workspace/types";
import {
  consolidateForeshadows,
  normalizeForeshadowTitle,
  sameForeshadow,
} from "../store/workspace/foreshadowMerge";
import { checkConsistency } from "./consistency";
import { chapterMemoryDigest, matchChapterReferences, type ChapterReferences } from "./foreshadows";

const foreshadow = (id: string, title: string, changes: Partial<Foreshadow> = {}): Foreshadow => ({
  id,
  title,
  status: "待推进",
  description: "",
  introducedChapterId: null,
  latestChapterId: null,
  plannedResolution: "",
  ...changes,
});

describe("foreshadow titles", () => {
  it.each([
    ["玉佩来历伏笔回收", "玉佩来历"],
    ["玉佩来历回收", "玉佩来历"],
    ["玉佩来历", "玉佩来历"],
    ["玉佩来历伏笔", "玉佩来历"],
    [" 玉佩 · 来历！新增 ", "玉佩来历"],
    ["Jade Token", "jadetoken"],
    ["线索回收回收", "线索回收"],
  ])("%s has the key %s", (title, key) => {
    expect(normalizeForeshadowTitle(title)).toBe(key);
  });

  it.each([
    ["玉佩来历", "玉佩来历伏笔", true],
    ["玉佩", "玉佩来历", false],
    ["玉佩来历之谜", "玉佩来历之谜与灯塔", true],
    ["！！", "？？", false],
    ["……", "……", false],
    ["", "", false],
  ])("%s and %s same: %s", (left, right, expected) => {
    expect(sameForeshadow(left, right)).toBe(expected);
  });
});

describe("consolidateForeshadows", () => {
  // Each title was compared with every one kept before it: a restored backup
  // of 60,000 foreshadows took minutes to load.
  it("merges 60,000 foreshadows, each found among those before it by its title", () => {
    const count = 60_000;
    const titles = Array.from({ length: count }, (_, index) => `第${index}条线索的去向`);
    const foreshadows = titles.map((title, index) => foreshadow(`f${index}`, title));
    // Repeats of earlier ones: whole, within a longer title, shortened, within
    // a title of hundreds of characters; and one within such a title.
    foreshadows.push(
      foreshadow("again", titles[123]),
      foreshadow("longer", `旧案${titles[4567]}之谜`),
      foreshadow("shorter", "第59999条线索"),
      foreshadow("in long", `${"灯".repeat(300)}${titles[777]}`),
      foreshadow("long", `${"雾".repeat(300)}孤灯`),
      foreshadow("within long", `${"雾".repeat(280)}孤灯`),
    );
    const { consolidated, remappedIds } = consolidateForeshadows({ foreshadows });
    expect(consolidated).toHaveLength(count + 1);
    expect(remappedIds.get("again")).toBe("f123");
    expect(remappedIds.get("longer")).toBe("f4567");
    expect(remappedIds.get("shorter")).toBe("f59999");
    expect(remappedIds.get("in long")).toBe("f777");
    expect(remappedIds.get("within long")).toBe("long");
  });

  it("merges into the first record with the furthest status and the later non-empty texts", () => {
    const input = deepFreeze({
      foreshadows: [
        foreshadow("f1", "玉佩来历", {
          description: "旧",
          introducedChapterId: "c1",
          status: "推进中",
        }),
        foreshadow("f2", "灯塔", {}),
        foreshadow("f3", "玉佩来历伏笔", {
          status: "待推进",
          description: "",
          latestChapterId: "c4",
          plannedResolution: "归还",
        }),
        foreshadow("f4", "玉佩来历回收", {
          status: "已回收",
          description: "新",
          introducedChapterId: "c9",
        }),
      ],
    });
    const { consolidated, remappedIds } = consolidateForeshadows(input);
    expect(consolidated).toEqual([
      foreshadow("f1", "玉佩来历", {
        status: "已回收",
        description: "新",
        introducedChapterId: "c1",
        latestChapterId: "c4",
        plannedResolution: "归还",
      }),
      foreshadow("f2", "灯塔"),
    ]);
    expect([...remappedIds]).toEqual([
      ["f1", "f1"],
      ["f2", "f2"],
      ["f3", "f1"],
      ["f4", "f1"],
    ]);
  });

  it("a later lower status never lowers the merged one; an unknown status neither replaces nor is replaced", () => {
    const { consolidated } = consolidateForeshadows({
      foreshadows: [
        foreshadow("a", "玉佩来历", { status: "推进中" }),
        foreshadow("b", "玉佩来历", { status: "待推进" }),
        foreshadow("c", "铜钥匙", { status: "搁置" as Foreshadow["status"] }),
        foreshadow("d", "铜钥匙", { status: "已回收" }),
      ],
    });
    expect(consolidated.map((item) => item.status)).toEqual(["推进中", "搁置"]);
  });

  it("titles made only of punctuation are never merged", () => {
    const { consolidated } = consolidateForeshadows({
      foreshadows: [foreshadow("a", "？？"), foreshadow("b", "！！"), foreshadow("c", "")],
    });
    expect(consolidated.map((item) => item.id)).toEqual(["a", "b", "c"]);
  });

  it("a title that is not text is read as text instead of failing", () => {
    const damaged = [
      { ...foreshadow("a", ""), title: null },
      { ...foreshadow("b", ""), title: 7 },
    ] as unknown as Foreshadow[];
    expect(consolidateForeshadows({ foreshadows: damaged }).consolidated).toHaveLength(2);
  });

  it("an absent list is empty", () => {
    expect(consolidateForeshadows({}).consolidated).toEqual([]);
  });
});

describe("matchChapterReferences", () => {
  const book = novel("n", {
    characters: [character("a", "沈砚", ""), character("b", "林", "")],
    plotLines: [
      {
        id: "p1",
        name: "母亲失踪",
        type: "主线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "找到周泊远",
        clues: [],
      },
      {
        id: "p2",
        name: "回声区",
        type: "支线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "",
        clues: ["异常大潮"],
      },
    ],
    foreshadows: [
      foreshadow("f1", "缺失的值班记录"),
      foreshadow("f2", "乳名", { plannedResolution: "旧录音" }),
    ],
  });

  it("matches names of two characters or more, next events, clues and planned resolutions", () => {
    const text = deepFreeze(
      chapter("c", 1, {
        content: "<p>沈 砚在码头<b>找到</b>周泊远。</p><p>林看见异常大潮，想起旧录音。</p>",
      }),
    );
    expect(matchChapterReferences(book, text)).toEqual({
      characterIds: ["a"],
      plotLineIds: ["p1", "p2"],
      foreshadowIds: ["f2"],
    });
  });
});

describe("matchChapterReferences and names within names", () => {
  const book = novel("n", {
    characters: [
      character("short", "李明", ""),
      character("long", "李明月", ""),
      character("other", "周泊远", ""),
    ],
  });

  it.each<[string, string, string[]]>([
    ["only the longer name", "<p>李明月推门而入，周泊远没有抬头。</p>", ["long", "other"]],
    ["the longer name many times", "<p>李明月。</p><p>李 明 月！李明月？</p>", ["long"]],
    ["both names", "<p>李明月推门而入，李明没有抬头。</p>", ["short", "long"]],
    ["the shorter name before the longer one", "<p>李明说：“李明月来了。”</p>", ["short", "long"]],
    ["only the shorter name", "<p>李明没有抬头。</p>", ["short"]],
  ])("a chapter with %s links the person it names", (_, content, linked) => {
    expect(matchChapterReferences(book, chapter("c", 1, { content })).characterIds).toEqual(linked);
  });
});

describe("matchChapterReferences and the bounds of fields and sentences", () => {
  const book = novel("n", {
    characters: [character("li", "李四", "")],
    plotLines: [
      {
        id: "rain",
        name: "雨夜",
        type: "支线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "",
        clues: ["雨停了。钟响了"],
      },
    ],
    foreshadows: [
      foreshadow("lamp", "灯灭。门开"),
      foreshadow("bell", "钟声", { plannedResolution: "他回来了！她走了" }),
    ],
  });
  const none = { characterIds: [], plotLineIds: [], foreshadowIds: [] };

  // A name is read within one field and one sentence; a clue, title or
  // planned resolution may hold a sentence end of its own, within one field.
  it.each<[string, Partial<Chapter>, ChapterReferences]>([
    ["a name in the title", { title: "李四登场" }, { ...none, characterIds: ["li"] }],
    [
      "a name split by a tag",
      { content: "<p>他看见<b>李</b> 四！</p>" },
      { ...none, characterIds: ["li"] },
    ],
    ["the title's end and the goal's start", { title: "遇见小李", goal: "四处寻找" }, none],
    [
      "the summary's end and the text's start",
      { summary: "来人是小李", content: "<p>四处都是灯</p>" },
      none,
    ],
    ["two sentences", { content: "<p>他叫小李。四处都是人</p>" }, none],
    ["two paragraphs", { content: "<p>来的是小李</p><p>四处无声</p>" }, none],
    ["a heading and a paragraph", { content: "<h2>来的是小李</h2><p>四处无声</p>" }, none],
    ["two list items", { content: "<ul><li>小李</li><li>四处无声</li></ul>" }, none],
    ["a line break", { content: "<p>小李<br>四处无声</p>" }, none],
    [
      "titles and clues holding a sentence end",
      { content: "<p>灯灭。门开，雨停了。钟响了。他回来了！她走了。</p>" },
      { ...none, plotLineIds: ["rain"], foreshadowIds: ["lamp", "bell"] },
    ],
    [
      "the title's end and the goal's start of a foreshadow",
      { title: "远处的钟", goal: "声音渐近" },
      none,
    ],
  ])("a chapter with %s", (_, fields, expected) => {
    expect(matchChapterReferences(book, chapter("c", 1, { title: "", ...fields }))).toEqual(
      expected,
    );
  });
});

describe("matchChapterReferences and the entities of chapter text", () => {
  const book = novel("n", {
    characters: [character("sam", "Sam", "")],
    plotLines: [
      {
        id: "rd",
        name: "研发线",
        type: "支线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "",
        clues: ["R&D部门"],
      },
    ],
    foreshadows: [foreshadow("code", '"鸦"的暗号'), foreshadow("lt", "1<2的纸条")],
  });

  // An imported text writes its quotes, and the editor its "&", "<" and ">",
  // as entities: the chapter reads as the author sees it, not as its codes.
  it.each<[string, string, Partial<Record<keyof ChapterReferences, string[]>>]>([
    ["quotes", "<p>&quot;鸦&quot;的暗号写在墙上。</p>", { foreshadowIds: ["code"] }],
    ["an ampersand", "<p>R&amp;D部门连夜开会。</p>", { plotLineIds: ["rd"] }],
    ["a less-than sign", "<p>桌上有张写着1&lt;2的纸条。</p>", { foreshadowIds: ["lt"] }],
    ["an entity beside a name", "<p>S&amp;P指数跌了。</p>", { characterIds: [] }],
  ])("a chapter holding %s matches what it says", (_, content, expected) => {
    expect(matchChapterReferences(book, chapter("c", 1, { content }))).toMatchObject(expected);
  });
});

describe("matchChapterReferences and resolved foreshadows", () => {
  const mention = "<p>他翻出缺失的值班记录。</p>";
  const chapters = [1, 2, 3].map((number) =>
    chapter(`c${number}`, number, { content: mention, foreshadowIds: [] }),
  );
  const book = (changes: Partial<Foreshadow>) =>
    novel("n", {
      chapters,
      foreshadows: [foreshadow("f", "缺失的值班记录", { status: "已回收", ...changes })],
    });

  it.each<[string, Partial<Foreshadow>, string[]]>([
    ["resolved in chapter 2", { latestChapterId: "c2" }, ["c1", "c2"]],
    ["resolved, its chapter unknown", { latestChapterId: null }, ["c1", "c2", "c3"]],
    ["resolved in a chapter since deleted", { latestChapterId: "gone" }, ["c1", "c2", "c3"]],
    [
      "still open, last advanced in chapter 2",
      { status: "推进中", latestChapterId: "c2" },
      ["c1", "c2", "c3"],
    ],
  ])(
    "a foreshadow %s is linked by the chapters that may still advance it",
    (_, changes, linked) => {
      const current = book(changes);
      const matched = current.chapters.map((item) => ({
        ...item,
        ...matchChapterReferences(current, item),
      }));
      expect(
        matched.filter((item) => item.foreshadowIds.includes("f")).map((item) => item.id),
      ).toEqual(linked);
      // What the match links, the consistency check does not report as resolved yet advanced.
      expect(checkConsistency({ ...current, chapters: matched })).toEqual([]);
    },
  );
});

describe("chapterMemoryDigest", () => {
  it("lists selected draft items first, then records pointing at the chapter, three distinct lines at most", () => {
    const book = novel("n", {
      characters: [
        {
          id: "a",
          name: "沈砚",
          role: "",
          age: "",
          identity: "",
          personality: "",
          bio: "",
          status: "",
          color: "",
          memories: [
            { id: "m1", chapterId: "c", text: "收到来信", createdAt: "" },
            { id: "m2", chapterId: "c", text: "收到来信", createdAt: "" },
            { id: "m3", chapterId: "c", text: "听见乳名", createdAt: "" },
            { id: "m4", chapterId: "c", text: "第四条", createdAt: "" },
          ],
        },
      ],
      timeline: [{ id: "t", date: "第 1 天", title: "抵达", chapterId: "c", description: "" }],
      foreshadows: [foreshadow("f", "乳名", { latestChapterId: "c" })],
    });
    const current = chapter("c", 3, {
      intelligenceDraft: {
        id: "d",
        createdAt: "",
        summary: "",
        items: [
          {
            id: "i1",
            type: "character_status",
            title: "状态",
            description: "描述",
            selected: true,
            characterName: "林晚汐",
          },
          { id: "i2", type: "character_status", title: "未选", description: "", selected: false },
          { id: "i3", type: "timeline", title: "大潮", description: "", selected: true },
        ],
      },
    });
    const digest = chapterMemoryDigest(book, current);
    expect(digest.characters).toEqual(["林晚汐：描述", "沈砚：收到来信", "沈砚：听见乳名"]);
    expect(digest.timeline).toEqual(["第3章\u3000大潮", "第 1 天\u3000抵达"]);
    expect(digest.foreshadows).toEqual(["乳名"]);
    expect(digest.relationships).toEqual([]);
  });
});
