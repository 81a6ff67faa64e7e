import { describe, expect, it } from "vitest";
import { chapter, novel, sceneCard } from "../../store/workspace/testing/fixtures";
import {
  dependencyRows,
  moveChapterOnBoard,
  moveChaptersToVolume,
  patchChapterIn,
} from "./chapterEdits";

const now = "2026-03-01T00:00:00.000Z";
const fourChapters = (locked: number[] = []) =>
  novel("n", {
    chapters: [1, 2, 3, 4].map((n) => chapter(`c${n}`, n, { locked: locked.includes(n) })),
  });
const order = (chapters: { id: string; number: number }[]) =>
  chapters.map((item) => `${item.number}:${item.id}`).join(" ");

describe("board drag and drop", () => {
  it.each([
    ["1 onto 3 (downwards lands after)", "c1", "c3", "1:c2 2:c3 3:c1 4:c4"],
    ["4 onto 2 (upwards lands before)", "c4", "c2", "1:c1 2:c4 3:c2 4:c3"],
    ["onto itself", "c2", "c2", "1:c1 2:c2 3:c3 4:c4"],
  ])("dragging %s", (_, dragged, target, expected) => {
    expect(order(moveChapterOnBoard(fourChapters(), dragged, target).chapters)).toBe(expected);
  });

  it("a locked dragged chapter does nothing; a locked target is renumbered all the same", () => {
    const book = fourChapters([1, 3]);
    expect(moveChapterOnBoard(book, "c1", "c3")).toBe(book);
    const moved = moveChapterOnBoard(book, "c4", "c1");
    expect(order(moved.chapters)).toBe("1:c4 2:c1 3:c2 4:c3");
    expect(moved.chapters.map((item) => item.updatedAt)).toEqual(
      book.chapters.map(() => book.chapters[0].updatedAt),
    );
  });
});

describe("the console's chapter patch", () => {
  it("refuses a locked chapter unless the patch touches the lock, and stamps both times", () => {
    const book = fourChapters([2]);
    expect(patchChapterIn(book, "c2", { workflowStatus: "done" }, now)).toBeNull();
    const unlocked = patchChapterIn(book, "c2", { locked: false }, now)!;
    expect(unlocked.chapters[1]).toMatchObject({ locked: false, updatedAt: now });
    expect(unlocked.updatedAt).toBe(now);
    expect(patchChapterIn(book, "missing", { title: "x" }, now)).toBe(book);
  });

  it("leaves the novel and its time stamps alone when the patch changes nothing", () => {
    const cards = [sceneCard("s1", { title: "夜雾" })];
    const book = novel("n", { chapters: [chapter("c1", 1, { title: "雨夜", sceneCards: cards })] });
    for (const patch of [{ title: "雨夜" }, { sceneCards: structuredClone(cards) }, {}]) {
      expect(patchChapterIn(book, "c1", patch, now)).toBe(book);
    }
    const changed = patchChapterIn(
      book,
      "c1",
      { sceneCards: [{ ...cards[0], title: "晨雾" }] },
      now,
    )!;
    expect([changed.updatedAt, changed.chapters[0].updatedAt]).toEqual([now, now]);
  });

  it("moving selected chapters to a volume skips locked ones and keeps the time stamps", () => {
    const moved = moveChaptersToVolume(fourChapters([2]), ["c1", "c2", "c3"], "v2");
    expect(moved.chapters.map((item) => item.volumeId ?? null)).toEqual(["v2", null, "v2", null]);
    expect(moved.updatedAt).toBe(fourChapters().updatedAt);
  });

  it("dependency rows name only existing chapters, in chapter order", () => {
    const book = novel("n", {
      chapters: [
        chapter("c1", 1),
        chapter("c2", 2, { dependencyIds: ["c1", "gone"] }),
        chapter("c3", 3, { dependencyIds: ["c2", "c1"] }),
      ],
    });
    expect(
      dependencyRows(book.chapters).map((row) => `${row.prerequisite.id}>${row.dependent.id}`),
    ).toEqual(["c1>c2", "c2>c3", "c1>c3"]);
  });
});
