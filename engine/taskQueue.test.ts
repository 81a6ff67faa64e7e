import { describe, expect, it } from "vitest";
import { normalizeWorkspace } from "../store/workspace/normalize";
import type { GenerationTask, GenerationTaskStatus, Workspace } from "../store/workspace/types";
import { createInitialWorkspace } from "../store/workspace/initialWorkspace";
import {
  addTaskToList,
  cancelledTaskPatch,
  capTaskList,
  dropPendingPreviewFor,
  enqueueChapterBatch,
  nextQueuedTask,
  patchTaskList,
  pendingPreviewFor,
  previewDispositionPatch,
  requeueAfterFailure,
  taskStillRunnable,
  tasksAwaitingAuthor,
  workbenchDispatch,
  type PendingPreviewState,
} from "./taskQueue";
import { makeChapter, makeNovel } from "./testing/novelFixture";

const base = Date.parse("2026-01-01T00:00:00.000Z");
const at = (ms: number) => new Date(base + ms).toISOString();

function task(id: string, changes: Partial<GenerationTask> = {}): GenerationTask {
  return {
    id,
    novelId: "novel-1",
    chapterId: "chapter-1",
    action: "continue",
    status: "queued",
    providerId: "main",
    createdAt: at(0),
    updatedAt: at(0),
    priority: 0,
    ...changes,
  };
}

const pending: PendingPreviewState = {
  novelId: "novel-1",
  chapterId: "chapter-1",
  taskId: "t",
  preview: {
    action: "outline",
    title: "",
    goal: "",
    conflict: "",
    turningPoint: "",
    outline: "o",
    raw: "o",
  },
};

describe("queue order", () => {
  // Newest first, as the workspace holds them.
  const newer = task("newer", { createdAt: at(5) });
  const older = task("older", { createdAt: at(1) });

  it("runs the oldest of equal priority first, and a raised newer task before it", () => {
    expect(nextQueuedTask([newer, older], null)?.id).toBe("older");
    const raised = patchTaskList([newer, older], "newer", { priority: 1 }, at(9));
    expect(nextQueuedTask(raised, null)?.id).toBe("newer");
  });

  it("skips tasks that are not queued, keeps to a chapter when asked, and holds while a preview waits", () => {
    const running = task("running", { status: "running", createdAt: at(0) });
    const otherChapter = task("other", { chapterId: "chapter-2", createdAt: at(0), priority: 5 });
    const list = [newer, otherChapter, running, older];
    expect(nextQueuedTask(list, null)?.id).toBe("other");
    expect(nextQueuedTask(list, null, "chapter-1")?.id).toBe("older");
    expect(nextQueuedTask(list, pending)).toBeNull();
    expect(nextQueuedTask([running], null)).toBeNull();
  });

  it("fails a queued selection action at the workbench's dispatch instead of running it", () => {
    expect(
      workbenchDispatch([task("r", { action: "rewrite" })], null, "novel-1", "chapter-1"),
    ).toMatchObject({
      kind: "fail",
      patch: { status: "failed", error: "选中文字类任务无法在恢复队列后执行，请重新选择文字" },
    });
    expect(workbenchDispatch([older], null, "novel-1", "chapter-1")).toMatchObject({
      kind: "run",
      task: older,
    });
    expect(workbenchDispatch([older], pending, "novel-1", "chapter-1")).toEqual({ kind: "none" });
  });

  it("dispatches only a task of the workbench's own novel and chapter", () => {
    const stray = task("stray", { novelId: "novel-gone", createdAt: at(-1) });
    expect(workbenchDispatch([stray, older], null, "novel-1", "chapter-1")).toMatchObject({
      kind: "run",
      task: older,
    });
    expect(workbenchDispatch([stray], null, "novel-1", "chapter-1")).toEqual({ kind: "none" });
  });

  it("holds a queued task back while a task of another chapter still runs", () => {
    const elsewhere = task("elsewhere", { chapterId: "chapter-2", status: "running" });
    expect(workbenchDispatch([older, elsewhere], null, "novel-1", "chapter-1")).toEqual({
      kind: "none",
    });
    expect(
      workbenchDispatch(
        [older, { ...elsewhere, status: "completed" }],
        null,
        "novel-1",
        "chapter-1",
      ),
    ).toMatchObject({ kind: "run", task: older });
  });
});

describe("restart recovery through loading the workspace", () => {
  it("requeues a running task with one attempt, then fails it after the next restart", () => {
    const document = {
      ...createInitialWorkspace(),
      generationTasks: [
        task("draft", {
          action: "draft",
          status: "running",
          recoveryAttempts: 1,
          partialOutput: "半章",
        }),
      ],
    };
    const first = normalizeWorkspace(JSON.parse(JSON.stringify(document)), at(100));
    expect(first.generationTasks[0]).toMatchObject({
      status: "queued",
      recoveryAttempts: 2,
      partialOutput: "半章",
      error: "应用重启，已从上次保存的输出继续排队",
      updatedAt: at(100),
    });

    // Dispatched again, and the application closes once more while it runs.
    const runningAgain = {
      ...first,
      generationTasks: patchTaskList(
        first.generationTasks,
        "draft",
        { status: "running" },
        at(200),
      ),
    };
    const second = normalizeWorkspace(JSON.parse(JSON.stringify(runningAgain)), at(300));
    expect(second.generationTasks[0]).toMatchObject({
      status: "failed",
      recoveryAttempts: 2,
      error: "任务已自动恢复两次仍未完成，请检查模型连接后手工重试",
    });
  });
});

describe("caps on the task list", () => {
  const statuses: GenerationTaskStatus[] = [
    "queued",
    "running",
    "completed",
    "failed",
    "cancelled",
  ];
  let batchIds = 0;
  const list = (count: number, status: (index: number) => GenerationTaskStatus) =>
    Array.from({ length: count }, (_, index) => task(`t${index}`, { status: status(index) }));

  it("adding one task to a list of 300 finished tasks leaves 100, the newest", () => {
    const result = addTaskToList(
      list(300, () => "completed"),
      task("new"),
    );
    expect(result).toHaveLength(100);
    expect(result[0].id).toBe("new");
    expect(result[99].id).toBe("t98");
  });

  it("never drops a queued or running task to meet the cap", () => {
    // 150 tasks: the oldest 60 are queued or running, the rest finished.
    const mixed = list(150, (index) =>
      index >= 90 ? statuses[index % 2] : statuses[2 + (index % 3)],
    );
    const result = capTaskList(mixed, 100);
    expect(result).toHaveLength(100);
    expect(
      result.filter((item) => item.status === "queued" || item.status === "running"),
    ).toHaveLength(60);
    expect(result.map((item) => item.id).slice(0, 40)).toEqual(
      mixed.slice(0, 40).map((item) => item.id),
    );
  });

  it("keeps the tasks whose preview or story-fact draft still waits for the author", () => {
    // 100 finished tasks, oldest last: t99 left the pending preview, t98 a
    // draft still on its chapter, t97 a preview lost with a reload.
    const tasks = list(100, () => "completed").map((item, index) =>
      index >= 97 ? { ...item, previewDisposition: "pending" as const } : item,
    );
    const workspace = {
      novels: [
        makeNovel({
          chapters: [
            makeChapter(1, {
              intelligenceDraft: {
                id: "d",
                createdAt: at(0),
                summary: "",
                items: [],
                sourceTaskId: "t98",
              },
            }),
          ],
        }),
      ],
    };
    const pending = {
      novelId: "novel-1",
      chapterId: "chapter-1",
      taskId: "t99",
      preview: {} as never,
    };
    const waiting = tasksAwaitingAuthor(workspace, pending);
    expect([...waiting].sort()).toEqual(["t98", "t99"]);

    const result = addTaskToList(tasks, task("new"), waiting);
    expect(result).toHaveLength(100);
    expect(result.map((item) => item.id).slice(-3)).toEqual(["t96", "t98", "t99"]);

    const batched = enqueueChapterBatch(
      {
        ...createInitialWorkspace(),
        novels: [
          makeNovel({
            chapters: [
              ...workspace.novels[0].chapters,
              ...Array.from({ length: 600 }, (_, index) => makeChapter(index + 2)),
            ],
          }),
        ],
        activeNovelId: "novel-1",
        activeProviderId: "main",
        generationTasks: tasks,
      },
      "outline",
      0,
      () => `b${(batchIds += 1)}`,
      pending,
    ).generationTasks;
    // 601 queued tasks exceed the batch cap alone; every finished task goes but the two.
    expect(batched.filter((item) => item.status === "completed").map((item) => item.id)).toEqual([
      "t98",
      "t99",
    ]);
  });

  it("keeps a list longer than the cap when unfinished tasks alone exceed it", () => {
    const result = addTaskToList(
      list(120, () => "queued"),
      task("new"),
    );
    expect(result).toHaveLength(121);
  });
});

describe("batch creation", () => {
  function workspaceWithChapters(count: number): Workspace {
    const chapters = Array.from({ length: count }, (_, index) =>
      makeChapter(index + 1, {
        outline: index === 2 ? "已有章纲" : "",
        status: index < 4 ? "done" : "draft",
        content: index < 4 && index !== 1 ? "<p>正文</p>" : "",
      }),
    );
    return {
      ...createInitialWorkspace(),
      novels: [makeNovel({ chapters })],
      activeNovelId: "novel-1",
      activeProviderId: "main",
      generationTasks: [],
    };
  }
  let counter = 0;
  const makeId = () => `b${(counter += 1)}`;

  it("queues one outline task per chapter without outline, 1 ms apart in chapter order, and none twice", () => {
    const first = enqueueChapterBatch(workspaceWithChapters(31), "outline", base, makeId);
    const created = first.generationTasks;
    expect(created).toHaveLength(30);
    expect(created.map((item) => item.chapterId)).toEqual(
      Array.from({ length: 31 }, (_, i) => `chapter-${i + 1}`).filter((id) => id !== "chapter-3"),
    );
    expect(created[0].createdAt).toBe(at(0));
    expect(created[29].createdAt).toBe(at(29));
    expect(created.every((item) => item.status === "queued" && item.priority === 0)).toBe(true);
    expect(nextQueuedTask(created, null)?.chapterId).toBe("chapter-1");
    expect(enqueueChapterBatch(first, "outline", base + 1000, makeId).generationTasks).toHaveLength(
      30,
    );
  });

  it("reviews the finished chapters with text; nothing without an active provider", () => {
    const reviews = enqueueChapterBatch(workspaceWithChapters(6), "review", base, makeId);
    expect(reviews.generationTasks.map((item) => item.chapterId)).toEqual([
      "chapter-1",
      "chapter-3",
      "chapter-4",
    ]);
    const noProvider = { ...workspaceWithChapters(6), activeProviderId: null };
    expect(enqueueChapterBatch(noProvider, "review", base, makeId)).toBe(noProvider);
  });

  it("cuts the list to 500 after a batch, dropping only finished tasks", () => {
    const workspace = {
      ...workspaceWithChapters(10),
      generationTasks: [
        ...Array.from({ length: 495 }, (_, i) => task(`done${i}`, { status: "completed" })),
        task("old-queued", { chapterId: "chapter-99" }),
      ],
    };
    const result = enqueueChapterBatch(workspace, "outline", base, makeId).generationTasks;
    expect(result).toHaveLength(500);
    expect(result.some((item) => item.id === "old-queued")).toBe(true);
  });
});

describe("requeue rule", () => {
  it.each<[string, Partial<GenerationTask>, string, Partial<GenerationTask>, string]>([
    [
      "a continue with output streamed is requeued with it",
      { action: "continue" },
      "网络错误",
      { status: "queued", recoveryAttempts: 1, error: "网络错误", partialOutput: "已写" },
      "续写本轮失败，已保存进度并自动重新排队（1/2）：网络错误",
    ],
    [
      "a review is requeued without its output",
      { action: "review", recoveryAttempts: 1 },
      "超时",
      { status: "queued", recoveryAttempts: 2, partialOutput: undefined },
      "续写本轮失败，已保存进度并自动重新排队（2/2）：超时",
    ],
    [
      "a task requeued twice fails",
      { action: "draft", recoveryAttempts: 2 },
      "超时",
      { status: "failed", error: "超时", partialOutput: "已写" },
      "续写失败：超时",
    ],
    [
      "a cancellation is never requeued",
      { action: "draft" },
      "生成任务已取消",
      { status: "failed" },
      "续写失败：生成任务已取消",
    ],
    [
      "an English cancellation neither",
      { action: "outline" },
      "Request Cancelled",
      { status: "failed" },
      "续写失败：Request Cancelled",
    ],
    [
      "a selection action fails",
      { action: "expand" },
      "超时",
      { status: "failed", partialOutput: undefined },
      "续写失败：超时",
    ],
  ])("%s", (_name, fields, error, patch, message) => {
    const decision = requeueAfterFailure(task("x", fields), "续写", error, "已写");
    expect(decision.patch).toMatchObject(patch);
    if (!("partialOutput" in patch)) expect(decision.patch).toHaveProperty("partialOutput");
    expect(decision.message).toBe(message);
  });
});

describe("patches and the pending preview", () => {
  it("removes the fields a patch sets to undefined and stamps the task", () => {
    const [cancelled] = patchTaskList(
      [task("x", { partialOutput: "半" })],
      "x",
      cancelledTaskPatch(at(7)),
      at(8),
    );
    expect(cancelled).toEqual({
      ...task("x"),
      status: "cancelled",
      error: "用户已取消",
      cancelledAt: at(7),
      updatedAt: at(8),
    });
    expect(patchTaskList([task("x")], "y", { status: "failed" }, at(8))).toEqual([task("x")]);
    const [resolved] = patchTaskList(
      [task("x")],
      "x",
      previewDispositionPatch("accepted", at(3)),
      at(3),
    );
    expect(resolved).toMatchObject({ previewDisposition: "accepted", previewResolvedAt: at(3) });
    const [waiting] = patchTaskList(
      [resolved],
      "x",
      previewDispositionPatch("pending", at(4)),
      at(4),
    );
    expect(waiting).not.toHaveProperty("previewResolvedAt");
  });

  it("a task is runnable only while its chapter exists and it is queued or running", () => {
    const workspace: Workspace = {
      ...createInitialWorkspace(),
      novels: [makeNovel({ chapters: [makeChapter(1)] })],
      generationTasks: [
        task("q"),
        task("c", { status: "cancelled" }),
        task("gone", { chapterId: "chapter-9" }),
      ],
    };
    expect(taskStillRunnable(workspace, task("q"))).toBe(true);
    expect(taskStillRunnable(workspace, task("c"))).toBe(false);
    expect(taskStillRunnable(workspace, task("gone", { chapterId: "chapter-9" }))).toBe(false);
    expect(taskStillRunnable(workspace, task("missing"))).toBe(false);
  });

  it("shows a preview only in its own chapter and drops it with its novel or chapter", () => {
    expect(pendingPreviewFor(pending, "novel-1", "chapter-1")).toBe(pending.preview);
    expect(pendingPreviewFor(pending, "novel-1", "chapter-2")).toBeNull();
    expect(dropPendingPreviewFor(pending, "novel-1")).toBeNull();
    expect(dropPendingPreviewFor(pending, "novel-1", "chapter-2")).toBe(pending);
    expect(dropPendingPreviewFor(pending, "novel-2")).toBe(pending);
  });
});
