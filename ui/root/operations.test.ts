import { describe, expect, it } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { GenerationTask, Workspace } from "../../store/workspace/types";
import {
  addTask,
  enqueueChapterBatch,
  filterLibraryNovels,
  focusSettingsNovel,
  isShowingTask,
  novelProgress,
  patchTask,
} from "./operations";

function workspace(changes: Partial<Workspace> = {}): Workspace {
  return {
    novels: [],
    activeNovelId: null,
    activeChapterId: null,
    aiProviders: [],
    activeProviderId: "p1",
    generationTasks: [],
    agentSessions: [],
    agentSkills: [],
    activeAgentSkillId: null,
    writingStyles: [],
    activeStyleId: null,
    preferences: {
      theme: "system",
      autoBackupMinutes: 5,
      maxAutoBackups: 10,
      onboardingComplete: true,
    },
    ...changes,
  };
}

function task(id: string, changes: Partial<GenerationTask> = {}): GenerationTask {
  return {
    id,
    novelId: "n",
    chapterId: "n-c1",
    action: "outline",
    status: "queued",
    providerId: "p1",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    ...changes,
  };
}

const ids = () => {
  let n = 0;
  return () => `t${++n}`;
};

describe("enqueueChapterBatch", () => {
  const book = novel("n", {
    chapters: [
      chapter("n-c1", 1),
      chapter("n-c2", 2, { outline: "已有章纲", status: "done", content: "<p>正文</p>" }),
      chapter("n-c3", 3, { outline: "  " }),
    ],
  });

  it("queues outlines for chapters without one, skipping chapters already queued", () => {
    const start = workspace({
      novels: [book],
      activeNovelId: "n",
      generationTasks: [task("old", { chapterId: "n-c3" })],
    });
    const next = enqueueChapterBatch(
      start,
      "outline",
      Date.parse("2026-03-01T08:00:00.000Z"),
      ids(),
    );
    expect(next.generationTasks.map((item) => [item.id, item.chapterId])).toEqual([
      ["t1", "n-c1"],
      ["old", "n-c3"],
    ]);
    expect(next.generationTasks[0]).toMatchObject({
      novelId: "n",
      status: "queued",
      providerId: "p1",
      priority: 0,
      createdAt: "2026-03-01T08:00:00.000Z",
    });
  });

  it("queues reviews for finished chapters with text, one millisecond apart in chapter order", () => {
    const done = novel("n", {
      chapters: [1, 2, 3].map((n) =>
        chapter(`n-c${n}`, n, { status: "done", content: `<p>${n}</p>` }),
      ),
    });
    const next = enqueueChapterBatch(
      workspace({
        novels: [done],
        activeNovelId: "n",
        generationTasks: [task("r", { action: "review", chapterId: "n-c2", status: "running" })],
      }),
      "review",
      0,
      ids(),
    );
    expect(next.generationTasks.map((item) => [item.chapterId, item.createdAt])).toEqual([
      ["n-c1", "1970-01-01T00:00:00.000Z"],
      ["n-c3", "1970-01-01T00:00:00.001Z"],
      ["n-c2", "2026-01-01T00:00:00.000Z"],
    ]);
  });

  it("changes nothing without an active provider or novel", () => {
    const noProvider = workspace({ novels: [book], activeNovelId: "n", activeProviderId: null });
    expect(enqueueChapterBatch(noProvider, "review", 0, ids())).toBe(noProvider);
    const noNovel = workspace({ novels: [book] });
    expect(enqueueChapterBatch(noNovel, "outline", 0, ids())).toBe(noNovel);
  });

  it("keeps 500 tasks after a batch, where a single creation keeps 100", () => {
    const many = Array.from({ length: 600 }, (_, i) => task(`x${i}`, { status: "completed" }));
    const start = workspace({ novels: [book], activeNovelId: "n", generationTasks: many });
    expect(enqueueChapterBatch(start, "outline", 0, ids()).generationTasks).toHaveLength(500);
    expect(
      addTask(start, task("new"))
        .generationTasks.map((item) => item.id)
        .slice(0, 2),
    ).toEqual(["new", "x0"]);
    expect(addTask(start, task("new")).generationTasks).toHaveLength(100);
  });
});

describe("task patches", () => {
  it("merges the patch and stamps the time; an unknown id changes nothing", () => {
    const start = workspace({ generationTasks: [task("a"), task("b")] });
    const next = patchTask(
      start,
      "b",
      { status: "failed", error: "超时" },
      "2026-05-05T00:00:00.000Z",
    );
    expect(next.generationTasks[1]).toMatchObject({
      status: "failed",
      error: "超时",
      updatedAt: "2026-05-05T00:00:00.000Z",
    });
    expect(next.generationTasks[0]).toBe(start.generationTasks[0]);
    expect(patchTask(start, "zz", { status: "failed" }, "t")).toBe(start);
  });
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
    expect(novelProgress(book)).toBe(percent);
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
