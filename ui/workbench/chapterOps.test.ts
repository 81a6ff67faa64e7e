import { describe, expect, it } from "vitest";
import type { Chapter, Novel } from "../../store/workspace/types";
import { deleteChapter } from "../../store/workspace/library";
import { moveChapterOnBoard } from "../studio/chapterEdits";
import {
  makeChapter,
  makeNovel,
  makePlotLine,
  makeTimelineEvent,
} from "../../engine/testing/novelFixture";
import {
  chapterMarkdown,
  duplicateChapter,
  lockRefuses,
  moveChapter,
  newChapter,
  newVolume,
  nextChapterAfterDelete,
  plotProgress,
  targetWordsFrom,
  timelineCard,
  volumeGroups,
} from "./chapterOps";

const three = () =>
  makeNovel({
    chapters: [
      makeChapter(1, { title: "雨夜", content: "<p>旧信在灯下</p>" }),
      makeChapter(2, { title: "码头", outline: "追查船票" }),
      makeChapter(3, { title: "钟楼", volumeId: "volume-2" }),
    ],
    volumes: [
      { id: "volume-1", title: "第一卷", outline: "", order: 1 },
      { id: "volume-2", title: "第二卷", outline: "", order: 2 },
      { id: "volume-3", title: "第三卷", outline: "", order: 3 },
    ],
  });

describe("the lock of chapter patches", () => {
  it.each([
    [["content"], true],
    [["title", "reviewReport"], true],
    [["reviewReport", "intelligenceDraft", "summary"], false],
  ])("a locked chapter refuses %j: %s", (keys, refused) => {
    expect(lockRefuses({ locked: true }, keys)).toBe(refused);
    expect(lockRefuses({ locked: false }, keys)).toBe(false);
  });
});

describe("chapter and volume handlers", () => {
  it("makes a new chapter numbered after the last in the current chapter's volume", () => {
    const novel = three();
    const chapter = newChapter(novel, novel.chapters[2], "new", "t");
    expect(chapter).toMatchObject({
      number: 4,
      title: "第4章",
      status: "draft",
      targetWords: 2200,
      volumeId: "volume-2",
      versions: [],
    });
    expect(newChapter(novel, undefined, "n", "t").volumeId).toBe("volume-1");
  });

  it.each([
    [[1, 3], 4],
    [[2, 5, 9], 10],
    [[3, 1], 4],
    // Past the whole numbers a double holds, one more is the same number.
    [[1, 2 ** 53], 2],
  ])(
    "numbers a new chapter of a novel numbered %j with %d, which no chapter has",
    (numbers, next) => {
      // A restored or hand-edited document keeps the numbers it was stored with.
      const novel = makeNovel({ chapters: numbers.map((number) => makeChapter(number)) });
      const chapter = newChapter(novel, novel.chapters[0], "new", "t");
      expect([chapter.number, chapter.title]).toEqual([next, `第${next}章`]);
    },
  );

  it("orders a new volume after the largest order", () => {
    expect(newVolume(three(), "v")).toEqual({ id: "v", title: "第4卷", outline: "", order: 4 });
    expect(newVolume(makeNovel({ volumes: [] }), "v").order).toBe(1);
  });

  it("swaps a chapter with its neighbour and renumbers, and does nothing at the ends", () => {
    const novel = three();
    const moved = moveChapter(novel, "chapter-1", 1);
    expect(moved.chapters.map((chapter) => [chapter.id, chapter.number])).toEqual([
      ["chapter-2", 1],
      ["chapter-1", 2],
      ["chapter-3", 3],
    ]);
    expect(moveChapter(novel, "chapter-1", -1)).toBe(novel);
    expect(moveChapter(novel, "chapter-3", 1)).toBe(novel);
  });

  it("inserts a copy right after the source and renumbers the rest", () => {
    const novel = three();
    const source: Chapter = {
      ...novel.chapters[0],
      locked: true,
      status: "done",
      workflowStatus: "done",
      versions: [{ id: "v", label: "x", content: "", createdAt: "t" }],
    };
    const { novel: next, copy } = duplicateChapter(
      { ...novel, chapters: [source, ...novel.chapters.slice(1)] },
      source,
      "copy",
      "now",
    );
    expect(next.chapters.map((chapter) => [chapter.id, chapter.number])).toEqual([
      ["chapter-1", 1],
      ["copy", 2],
      ["chapter-2", 3],
      ["chapter-3", 4],
    ]);
    expect(copy).toMatchObject({
      title: "雨夜（副本）",
      status: "draft",
      workflowStatus: "drafting",
      locked: false,
      versions: [],
      content: "<p>旧信在灯下</p>",
    });
    expect(next.updatedAt).toBe("now");
    const empty = { ...novel.chapters[1], workflowStatus: "review" as const };
    expect(duplicateChapter(novel, empty, "copy", "now").copy.workflowStatus).toBe("planned");
  });

  it.each<[string, (novel: Novel) => Novel, number[][]]>([
    ["moved down", (novel) => moveChapter(novel, "chapter-1", 1), [[2], [1], [3]]],
    [
      "dragged on the board",
      (novel) => moveChapterOnBoard(novel, "chapter-3", "chapter-1"),
      [[2], [3], [1]],
    ],
    [
      "copied",
      (novel) => duplicateChapter(novel, novel.chapters[0], "copy", "now").novel,
      [[1], [3], [4]],
    ],
    ["deleted", (novel) => deleteChapter(novel, "chapter-2", "now"), [[1], [], [2]]],
  ])("keeps the last audit's findings on their chapters when one is %s", (_, change, numbers) => {
    // One finding about each chapter, by the numbers the chapters had then.
    const novel: Novel = {
      ...three(),
      bookAuditReport: {
        id: "audit",
        createdAt: "t",
        summary: "",
        issues: [1, 2, 3].map((number) => ({
          category: "时间线",
          severity: "warning",
          title: `第${number}章`,
          detail: "",
          chapterNumbers: [number],
          evidence: "",
          suggestion: "",
        })),
      },
    };
    const issues = change(novel).bookAuditReport?.issues ?? [];
    expect(issues.map((issue) => issue.chapterNumbers)).toEqual(numbers);
  });

  it("picks the next chapter after a delete, else the one before", () => {
    const novel = three();
    expect(nextChapterAfterDelete(novel, "chapter-2")).toBe("chapter-3");
    expect(nextChapterAfterDelete(novel, "chapter-3")).toBe("chapter-2");
  });

  it.each([
    ["abc", 300],
    ["250", 300],
    ["0", 300],
    ["3000", 3000],
  ])("stores target words %s as %d", (text, stored) => {
    expect(targetWordsFrom(text)).toBe(stored);
  });
});

describe("chapter list and side cards", () => {
  it("hides volumes without matches while searching and keeps every volume otherwise", () => {
    const novel = three();
    expect(volumeGroups(novel, "").map((group) => group.chapters.length)).toEqual([2, 1, 0]);
    expect(
      volumeGroups(novel, " 船票 ").map((group) => [
        group.volume.id,
        group.chapters.map((c) => c.id),
      ]),
    ).toEqual([["volume-1", ["chapter-2"]]]);
    expect(volumeGroups(novel, "灯下").map((group) => group.chapters[0].id)).toEqual(["chapter-1"]);
    expect(volumeGroups(novel, "p>")).toEqual([]);
  });

  it.each([
    ["<", "<p>a &lt; b</p>"],
    ["A&B", "<p>A&amp;B 公司</p>"],
    ["旧信 在", "<p>旧信&nbsp;在灯下</p>"],
  ])("finds %j in a chapter text the editor stored as entities", (query, content) => {
    const novel = makeNovel({ chapters: [makeChapter(1, { title: "雨夜", content })] });
    expect(volumeGroups(novel, query).map((group) => group.chapters.length)).toEqual([1]);
  });

  it("searches a chapter by its text as saved last, not as it was first searched", () => {
    const novel = three();
    expect(volumeGroups(novel, "灯下")).toHaveLength(1);
    const edited = {
      ...novel,
      chapters: novel.chapters.map((c, i) =>
        i === 0 ? { ...c, title: "雾港", content: "<p>潮声未停</p>" } : c,
      ),
    };
    expect(volumeGroups(edited, "灯下")).toEqual([]);
    expect(volumeGroups(edited, "潮声").map((group) => group.chapters[0].id)).toEqual([
      "chapter-1",
    ]);
    expect(volumeGroups(edited, "雾港").map((group) => group.chapters[0].id)).toEqual([
      "chapter-1",
    ]);
  });

  it("lists a chapter whose volume is gone under the first volume", () => {
    const novel = three();
    const orphan = {
      ...novel,
      chapters: novel.chapters.map((c, i) => (i === 2 ? { ...c, volumeId: "gone" } : c)),
    };
    expect(volumeGroups(orphan, "").map((group) => group.chapters.map((c) => c.id))).toEqual([
      ["chapter-1", "chapter-2", "chapter-3"],
      [],
      [],
    ]);
  });

  it("averages progress per plot-line type and shows 0 for a type without lines", () => {
    const novel = makeNovel({
      plotLines: [
        makePlotLine("a", { type: "主线", progress: 30 }),
        makePlotLine("b", { type: "主线", progress: 45 }),
      ],
    });
    expect(plotProgress(novel).map((row) => [row.type, row.value])).toEqual([
      ["主线", 38],
      ["支线", 0],
      ["感情线", 0],
      ["势力线", 0],
    ]);
  });

  it("shows the last five events in chapter order, unlinked ones first, ties in stored order", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1), makeChapter(2)],
      timeline: [
        makeTimelineEvent("e1", { chapterId: "chapter-2" }),
        makeTimelineEvent("e2", { chapterId: null }),
        makeTimelineEvent("e3", { chapterId: "chapter-1" }),
        makeTimelineEvent("e4", { chapterId: "chapter-2" }),
        makeTimelineEvent("e5", { chapterId: null }),
        makeTimelineEvent("e6", { chapterId: "chapter-1" }),
      ],
    });
    expect(timelineCard(novel).map((row) => row.event.id)).toEqual(["e5", "e3", "e6", "e1", "e4"]);
  });
});

describe("chapter export", () => {
  it("writes a Markdown heading and the paragraphs under a safe file name", () => {
    const file = chapterMarkdown(
      { title: "雾港/上:卷" },
      { number: 3, title: "钟楼" },
      "<p>一</p><p>二 &amp; 三</p>",
    );
    expect(file.text).toBe("# 第3章 钟楼\n\n一\n\n二 & 三");
    const broken = chapterMarkdown(
      { title: "雾港" },
      { number: 3, title: "钟楼\r\n夜" },
      "<p>一</p>",
    );
    expect(broken.text).toBe("# 第3章 钟楼 夜\n\n一");
    expect(file.filename).toMatch(/\.md$/);
    expect(file.filename).not.toMatch(/[/:]/);
    expect(file.filename).toContain("第3章");
  });
});
