import { describe, expect, it } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import { addCanonEntry, emptyCanonForm, restoreCanonVersion, snapshotCanonEntry } from "./canon";
import { createStoryBranch, mergeStoryBranch, paragraphDiff } from "./branches";

const now = "2026-03-01T00:00:00.000Z";
const later = "2026-03-02T00:00:00.000Z";

describe("story bible entries", () => {
  it.each([
    ["不可更改", true],
    ["允许演化", false],
    ["秘密设定", false],
  ] as const)("a %s entry starts locked: %s", (category, locked) => {
    const added = addCanonEntry(
      novel("n"),
      { ...emptyCanonForm(), category, title: "规则", content: "潮汐" },
      "e",
      now,
    )!;
    expect(added.canonEntries![0]).toMatchObject({ locked, sourceChapterId: null, history: [] });
  });

  it("refuses a blank title or content", () => {
    expect(
      addCanonEntry(novel("n"), { ...emptyCanonForm(), title: " ", content: "x" }, "e", now),
    ).toBeNull();
    expect(
      addCanonEntry(novel("n"), { ...emptyCanonForm(), title: "x", content: "" }, "e", now),
    ).toBeNull();
  });

  it("the 31st version drops the oldest; restoring works on a locked entry and keeps its time", () => {
    let book = addCanonEntry(
      novel("n"),
      { ...emptyCanonForm(), title: "t", content: "v0" },
      "e",
      now,
    )!;
    for (let i = 1; i <= 31; i += 1) {
      book = snapshotCanonEntry(book, "e", `h${i}`, now);
      book = {
        ...book,
        canonEntries: book.canonEntries!.map((entry) => ({ ...entry, content: `v${i}` })),
      };
    }
    const history = book.canonEntries![0].history!;
    expect(history).toHaveLength(30);
    expect([history[0].content, history[29].content]).toEqual(["v30", "v1"]);
    const restored = restoreCanonVersion(book, "e", "h5", "kept", later).canonEntries![0];
    expect(restored).toMatchObject({ content: "v4", locked: true, updatedAt: now });
    // The replaced text is kept first, the oldest item giving way.
    expect(restored.history).toHaveLength(30);
    expect(restored.history![0]).toEqual({ id: "kept", content: "v31", createdAt: later });
    expect(restored.history!.at(-1)!.content).toBe("v2");
  });

  it("a restore keeps no second copy of a text the history holds, and an unknown item changes nothing", () => {
    let book = addCanonEntry(
      novel("n"),
      { ...emptyCanonForm(), title: "t", content: "v0" },
      "e",
      now,
    )!;
    book = snapshotCanonEntry(book, "e", "h1", now);
    const first = restoreCanonVersion(book, "e", "h1", "kept", later);
    expect(first.canonEntries![0].history!.map((item) => item.id)).toEqual(["h1"]);
    expect(restoreCanonVersion(book, "e", "gone", "kept", later).canonEntries![0]).toBe(
      book.canonEntries![0],
    );
  });
});

describe("story branches", () => {
  const book = () =>
    novel("n", {
      chapters: [
        chapter("c1", 1, { content: "<p>旧的一段</p>" }),
        chapter("c2", 2, { locked: true }),
      ],
    });

  it("creates from the chosen chapter, falling back to the first when it is gone", () => {
    const made = createStoryBranch(
      book(),
      { name: "夜航", startChapterId: "gone", premise: "p" },
      "b",
      now,
    )!;
    expect(made.chapterId).toBe("c1");
    expect(made.novel.storyBranches![0]).toMatchObject({
      fromChapterId: "c1",
      targetChapterId: "c1",
      content: "<p>旧的一段</p>",
      status: "试验中",
    });
    expect(
      createStoryBranch(book(), { name: " ", startChapterId: "c1", premise: "" }, "b", now),
    ).toBeNull();
  });

  it("merging keeps the old text as a version and adopts the branch once", () => {
    const made = createStoryBranch(
      book(),
      { name: "夜航", startChapterId: "c1", premise: "" },
      "b",
      now,
    )!.novel;
    const edited = {
      ...made,
      storyBranches: made.storyBranches!.map((b) => ({ ...b, content: "<p>新的一段</p>" })),
    };
    const merged = mergeStoryBranch(edited, "b", "v", now);
    expect(merged.chapters[0].content).toBe("<p>新的一段</p>");
    expect(merged.chapters[0].versions[0]).toMatchObject({
      label: "合并分支前：夜航",
      content: "<p>旧的一段</p>",
    });
    expect(merged.storyBranches![0].status).toBe("已采用");
    expect(mergeStoryBranch(merged, "b", "v2", now)).toBe(merged);
  });

  it("a merge keeps every earlier version of the chapter after its own", () => {
    const earlier = [
      { id: "v2", label: "批量替换前：雾", content: "<p>第二稿</p>", createdAt: "2026-02-02" },
      { id: "v1", label: "手动保存", content: "<p>初稿</p>", createdAt: "2026-02-01" },
    ];
    const made = createStoryBranch(
      novel("n", {
        chapters: [chapter("c1", 1, { content: "<p>旧的一段</p>", versions: earlier })],
      }),
      { name: "夜航", startChapterId: "c1", premise: "" },
      "b",
      now,
    )!.novel;
    const merged = mergeStoryBranch(made, "b", "v3", now);
    expect(merged.chapters[0].versions).toEqual([
      { id: "v3", label: "合并分支前：夜航", content: "<p>旧的一段</p>", createdAt: now },
      ...earlier,
    ]);
  });

  it.each([
    ["a locked target", "c2"],
    ["a deleted target", "gone"],
  ])("does not merge into %s", (_, target) => {
    const made = createStoryBranch(
      book(),
      { name: "x", startChapterId: "c1", premise: "" },
      "b",
      now,
    )!.novel;
    const moved = {
      ...made,
      storyBranches: made.storyBranches!.map((b) => ({ ...b, targetChapterId: target })),
    };
    expect(mergeStoryBranch(moved, "b", "v", now)).toBe(moved);
  });

  it("compares paragraph by paragraph, a missing side being empty", () => {
    expect(paragraphDiff("", "<p>一</p><p>二</p>")).toEqual([
      { before: "", after: "一", changed: true },
      { before: "", after: "二", changed: true },
    ]);
    expect(paragraphDiff("<p> 一 </p><p>二</p>", "<p>一</p>")).toEqual([
      { before: "一", after: "一", changed: false },
      { before: "二", after: "", changed: true },
    ]);
  });
});
