import { describe, expect, it } from "vitest";
import { chapter, novel, onboardedWorkspace } from "../../store/workspace/testing/fixtures";
import type { GenerationTask, Workspace } from "../../store/workspace/types";
import {
  filterLibraryNovels,
  focusSettingsNovel,
  isShowingTask,
  novelProgress,
} from "./operations";
import { novelCard } from "../../store/persistence/shelf";

function workspace(changes: Partial<Workspace> = {}): Workspace {
  return onboardedWorkspace([], { activeProviderId: "p1", ...changes });
}

const task = (id: string): GenerationTask => ({
  id,
  novelId: "n",
  chapterId: "n-c1",
  action: "outline",
  status: "queued",
  providerId: "p1",
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
});

describe("library helpers", () => {
  it("filters on title, author and genre in any letter case", () => {
    const books = [
      novel("a", { title: "雾港来信", author: "abc" }),
      novel("b", { title: "星海", genre: "科幻" }),
      novel("c", { title: "ABYSS" }),
    ];
    expect(filterLibraryNovels(books, "Ab").map((item) => item.id)).toEqual(["a", "c"]);
    expect(filterLibraryNovels(books, "科幻").map((item) => item.id)).toEqual(["b"]);
    expect(filterLibraryNovels(books, "")).toHaveLength(3);
  });

  it.each([
    [["done", "draft", "draft", "draft"], 25],
    [["done", "done", "writing"], 67],
    [[], 0],
  ] as const)("shows progress of %j as %i %%", (statuses, percent) => {
    const book = novel("n", {
      chapters: statuses.map((status, i) => chapter(`c${i}`, i + 1, { status })),
    });
    expect(novelProgress(novelCard(book))).toBe(percent);
  });

  it("opens the settings on the active novel, else the first, keeping a valid active chapter", () => {
    const books = [novel("a"), novel("b")];
    expect(
      focusSettingsNovel(workspace({ novels: books, activeNovelId: "b", activeChapterId: "b-c2" })),
    ).toMatchObject({
      activeNovelId: "b",
      activeChapterId: "b-c2",
    });
    expect(
      focusSettingsNovel(workspace({ novels: books, activeNovelId: "gone", activeChapterId: "x" })),
    ).toMatchObject({
      activeNovelId: "a",
      activeChapterId: "a-c1",
    });
    expect(focusSettingsNovel(workspace())).toBeNull();
  });

  it("knows when the workbench of a task's chapter is showing", () => {
    const ws = workspace({ activeNovelId: "n", activeChapterId: "n-c1" });
    expect(
      isShowingTask({ workspace: ws, screen: "workspace", section: "chapters" }, task("a")),
    ).toBe(true);
    expect(isShowingTask({ workspace: ws, screen: "workspace", section: "tasks" }, task("a"))).toBe(
      false,
    );
    expect(
      isShowingTask({ workspace: ws, screen: "library", section: "chapters" }, task("a")),
    ).toBe(false);
  });
});
