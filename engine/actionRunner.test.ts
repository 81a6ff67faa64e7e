import { afterEach, describe, expect, it } from "vitest";
import type { Chapter, GenerationTask, Novel, Provider, Workspace } from "../store/workspace/types";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import { resumeTextLimit } from "./actionPrompts";
import { minimumResultLength } from "./actionRun";
import { createActionRunner, type ActionRunner } from "./actionRunner";
import { textToChapterHtml } from "./outputParsers";
import { gate, installFakeModel, removeFakeModel, type ModelReply } from "./testing/fakeModel";
import { FakeWorkbench } from "./testing/fakeWorkbench";
import { makeChapter, makeNovel, makeSummary, prose } from "./testing/novelFixture";

const main: Provider = {
  id: "main",
  name: "主模型",
  baseUrl: "https://main.example/v1",
  model: "main-model",
  temperature: 0.7,
  maxTokens: 4096,
  requiresApiKey: true,
  protocol: "openai",
  inputPricePerMillion: 2,
  outputPricePerMillion: 8,
};
const backup: Provider = {
  ...main,
  id: "backup",
  name: "备用模型",
  model: "backup-model",
  inputPricePerMillion: 1,
  outputPricePerMillion: 1,
};

const startText = `<p>${prose(300)}</p>`;

function workspaceWith(
  chapters: Chapter[],
  options: { providers?: Provider[]; tasks?: GenerationTask[]; novel?: Partial<Novel> } = {},
): Workspace {
  const novel = makeNovel({ chapters, contextSummaries: [makeSummary(1, 5)], ...options.novel });
  const providers = options.providers ?? [main];
  return onboardedWorkspace([novel], {
    aiProviders: providers,
    activeProviderId: providers[0]?.id ?? null,
    generationTasks: options.tasks ?? [],
  });
}

let ids = 0;
function setUp(
  replies: ModelReply[],
  chapter: Partial<Chapter> = {},
  options: Parameters<typeof workspaceWith>[1] = {},
) {
  const model = installFakeModel(replies);
  const bench = new FakeWorkbench(
    workspaceWith(
      [makeChapter(1, { content: startText, outline: "雨夜查旧信。", ...chapter })],
      options,
    ),
    "novel-1",
    "chapter-1",
  );
  let tick = 0;
  const runner = createActionRunner(bench, {
    clock: () => (tick += 400),
    now: () => bench.time,
    makeId: () => `id-${(ids += 1)}`,
  });
  return { model, bench, runner };
}

function onlyTask(bench: FakeWorkbench): GenerationTask {
  expect(bench.workspace.generationTasks).toHaveLength(1);
  return bench.workspace.generationTasks[0];
}

afterEach(() => removeFakeModel());

/** A queued task of the first chapter. */
function queued(
  action: GenerationTask["action"],
  changes: Partial<GenerationTask> = {},
): GenerationTask {
  return {
    id: "queued-1",
    novelId: "novel-1",
    chapterId: "chapter-1",
    action,
    status: "queued",
    providerId: "main",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    priority: 0,
    ...changes,
  };
}

describe("continue from click to confirmation", () => {
  const answer = prose(200, 3);

  async function continued() {
    const setup = setUp([
      {
        chunks: [answer.slice(0, 50), answer.slice(50, 120), answer.slice(120)],
        promptTokens: 1200,
        completionTokens: 150,
      },
    ]);
    await setup.runner.runAiAction("续写");
    return setup;
  }

  it("streams the answer into a pending preview and completes the task", async () => {
    const { model, bench, runner } = await continued();
    const task = onlyTask(bench);
    expect(model.calls).toHaveLength(1);
    expect(model.calls[0].taskId).toBe(task.id);
    expect(model.calls[0].request.userPrompt).toContain("任务：从已有正文末尾自然续写");
    expect(bench.pending).toMatchObject({
      novelId: "novel-1",
      chapterId: "chapter-1",
      taskId: task.id,
      preview: { action: "continue", content: answer, wordCount: 200, sourceContent: startText },
    });
    expect(task).toMatchObject({
      status: "completed",
      promptTokens: 1200,
      completionTokens: 150,
      previewDisposition: "pending",
    });
    expect(task.estimatedCost).toBeCloseTo((1200 * 2 + 150 * 8) / 1e6, 12);
    expect(task).not.toHaveProperty("partialOutput");
    expect(task).not.toHaveProperty("error");
    expect(task).not.toHaveProperty("previewResolvedAt");
    expect(bench.messages[0]).toBe("续写已进入队列，正在调用 主模型 · main-model…");
    expect(bench.lastMessage).toBe(
      "续写预览已生成，生成 150 tokens，共 200 字。确认前不会修改正文，可编辑后确认或直接放弃。",
    );
    expect(runner.isGenerating()).toBe(false);
    expect(bench.chapter().content).toBe(startText);
  });

  it("confirming keeps the old text as version 'AI 续写前' and appends the answer as paragraphs", async () => {
    const { bench, runner } = await continued();
    const taskId = onlyTask(bench).id;
    runner.confirmPreview();
    const chapter = bench.chapter();
    expect(chapter.content).toBe(startText + textToChapterHtml(answer));
    expect(chapter.versions[0]).toMatchObject({ label: "AI 续写前", content: startText });
    expect(bench.workspace.novels[0].contextSummaries?.[0].stale).toBe(true);
    expect(bench.task(taskId)).toMatchObject({
      previewDisposition: "accepted",
      previewResolvedAt: bench.time,
    });
    expect(bench.pending).toBeNull();
    expect(bench.editorInstance?.html).toBe(chapter.content);
    expect(bench.lastMessage).toBe("续写结果已确认写入，并保存了写入前完整正文版本。");
  });

  it("refuses the confirmation after one character was typed, then discarding and running again works", async () => {
    const { bench, runner } = await continued();
    const taskId = onlyTask(bench).id;
    bench.editorInstance!.html = startText.replace("</p>", "字</p>");
    runner.confirmPreview();
    expect(bench.lastMessage).toBe(
      "无法确认写入：正文已在预览生成后发生变化，请放弃旧预览并重新生成",
    );
    expect(bench.pending?.taskId).toBe(taskId);
    expect(bench.chapter().content).toBe(startText);
    expect(bench.chapter().versions).toEqual([]);
    expect(bench.task(taskId)?.previewDisposition).toBe("pending");

    runner.discardPreview();
    expect(bench.pending).toBeNull();
    expect(bench.task(taskId)).toMatchObject({ previewDisposition: "discarded" });
    expect(bench.lastMessage).toBe("已放弃本次续写预览，作品和章节没有发生变化。");

    installFakeModel([{ chunks: [prose(100, 5)] }]);
    await runner.runAiAction("续写");
    expect(bench.pending?.preview).toMatchObject({
      action: "continue",
      sourceContent: bench.editorInstance!.html,
    });
  });
});

describe("retries and fallbacks of a writing action", () => {
  it("retries a 451 refusal with the minimal prompt and says the request was blocked", async () => {
    const retried = prose(150, 1);
    const { model, bench } = setUp([
      { err: "模型供应商拒绝了请求（451）：内容安全审核未通过" },
      { content: retried },
    ]);
    await new FakeRun(bench).run("续写");
    expect(bench.messages).toContain(
      "续写被模型内容审查拦截，正在使用仅包含当前任务的精简提示自动重试…",
    );
    expect(model.calls).toHaveLength(2);
    expect(model.calls[1].request.systemPrompt).toBe(
      "你是中文小说写作工具。直接完成写作任务，不解释、不添加标题。",
    );
    expect(
      model.calls[1].request.userPrompt.startsWith("章节：第1章 标题1\n\n章纲：雨夜查旧信。"),
    ).toBe(true);
    expect(model.calls[1].taskId).toBe(model.calls[0].taskId);
    expect(bench.pending?.preview).toMatchObject({ action: "continue", content: retried });
    expect(onlyTask(bench)).toMatchObject({ status: "completed", providerId: "main" });
  });

  it.each([
    [79, 2],
    [80, 1],
  ])("an answer of %i characters on continue makes %i call(s)", async (length, callCount) => {
    const { model, bench } = setUp([{ chunks: [prose(length, 2)] }, { content: prose(120, 4) }]);
    await new FakeRun(bench).run("续写");
    expect(model.calls).toHaveLength(callCount);
    if (callCount === 2) {
      expect(bench.messages).toContain(
        "续写首次请求未返回可用文本，正在使用仅包含当前任务的精简提示自动重试…",
      );
    }
  });

  it("a shortened 润色 of a long chapter rewrites only the part it sent and keeps the rest", async () => {
    const paragraphs = Array.from({ length: 30 }, (_, i) => `第${i + 1}段${prose(494, i)}`);
    const html = paragraphs.map((text) => `<p>${text}</p>`).join("");
    const polished = prose(600, 5);
    const { model, bench, runner } = setUp([{ err: "（451）内容安全" }, { content: polished }], {
      content: html,
    });
    await runner.runAiAction("润色");
    const prompt = model.calls[1].request.userPrompt;
    const start = prompt.indexOf("待处理文本：") + "待处理文本：".length;
    const sent = prompt.slice(start, prompt.indexOf("\n\n任务：", start));
    expect(sent.length).toBeLessThanOrEqual(12000);
    // A paragraph goes to the model whole or not at all.
    expect(
      paragraphs.every((text, i) => sent.includes(text) || !sent.includes(`第${i + 1}段`)),
    ).toBe(true);
    const unsent = paragraphs.filter((_, i) => !sent.includes(`第${i + 1}段`));
    expect(unsent.length).toBeGreaterThan(0);

    runner.confirmPreview();
    expect(bench.chapter().content).toBe(
      textToChapterHtml(polished) + unsent.map((text) => `<p>${text}</p>`).join(""),
    );
    expect(bench.chapter().versions[0]).toMatchObject({ label: "AI 润色前", content: html });
  });

  it("requeues with the documented texts when the minimal retry is too short as well", async () => {
    const short = prose(79, 2);
    const { model, bench } = setUp([{ chunks: [short] }, { content: short }]);
    await new FakeRun(bench).run("续写");
    const tooShort = "模型返回内容过短（79 字，至少需要 80 字），可能在输出中途停止";
    expect(model.calls).toHaveLength(2);
    expect(onlyTask(bench)).toMatchObject({
      status: "queued",
      recoveryAttempts: 1,
      error: `${tooShort}；精简重试失败：${tooShort}`,
      partialOutput: short,
    });
    expect(bench.lastMessage).toBe(
      `续写本轮失败，已保存进度并自动重新排队（1/2）：${tooShort}；精简重试失败：${tooShort}`,
    );
    expect(bench.pending).toBeNull();
  });

  it("switches to the first other provider with a model and prices the task by it", async () => {
    const noModel: Provider = { ...backup, id: "empty", name: "空模型", model: "" };
    const { model, bench } = setUp(
      [
        { err: "网络错误" },
        { err: "请求超时" },
        { content: prose(100, 6), promptTokens: 1000, completionTokens: 1000 },
      ],
      {},
      { providers: [main, noModel, backup] },
    );
    await new FakeRun(bench).run("续写");
    expect(model.calls.map((call) => call.request.providerId)).toEqual(["main", "main", "backup"]);
    expect(bench.messages).toContain("主模型 连续失败，正在切换到 备用模型 继续任务…");
    const task = onlyTask(bench);
    expect(task).toMatchObject({ status: "completed", providerId: "backup" });
    expect(task.estimatedCost).toBeCloseTo((1000 * 1 + 1000 * 1) / 1e6, 12);
  });

  it.each<[string, "续写" | "润色" | "生成正文", GenerationTask["action"], string]>([
    ["continue", "续写", "continue", prose(150, 5)],
    ["polish", "润色", "polish", prose(320, 5)],
    ["draft", "生成正文", "draft", `【章名：新港】\n${prose(2400, 5)}`],
  ])(
    "a resumed %s whose first call fails takes the minimal retry's whole answer, not the saved output before it",
    async (_name, label, action, retried) => {
      const saved = prose(400, 3);
      const task = queued(action, { id: "resume", partialOutput: saved, recoveryAttempts: 1 });
      const { model, bench } = setUp(
        [{ err: "网络错误" }, { content: retried }],
        { targetWords: 2000 },
        { tasks: [task] },
      );
      await new FakeRun(bench).run(label, task);
      expect(model.calls).toHaveLength(2);
      // The retry was never shown the saved output: its answer stands alone.
      expect(model.calls[1].request.userPrompt).not.toContain(saved);
      const preview = bench.pending?.preview as { content: string };
      expect(preview.content).not.toContain(saved);
      expect(preview.content).toBe(action === "draft" ? prose(2400, 5) : retried);
    },
  );

  it.each<["续写" | "润色", string]>([
    ["续写", prose(150, 6)],
    ["润色", prose(400, 6)],
  ])(
    "a %s with text selected by the way retries on the chapter's text, not on the selection alone",
    async (label, answer) => {
      const chapterText = `${prose(500, 1)}${prose(500, 2)}`;
      const { model, bench } = setUp([{ err: "网络错误" }, { content: answer }], {
        content: `<p>${chapterText}</p>`,
      });
      bench.selection = { from: 3, to: 603, text: prose(600, 1) };
      await new FakeRun(bench).run(label);
      expect(model.calls).toHaveLength(2);
      // The chapter's end for 续写, its start for 润色: the whole of it here.
      expect(model.calls[1].request.userPrompt).toContain(`待处理文本：${chapterText}`);
    },
  );

  it("ends with the first and the fallback's failure texts when every provider fails", async () => {
    const { bench } = setUp(
      [{ err: "第一次失败" }, { err: "第二次失败" }, { err: "备用失败" }],
      { content: startText },
      { providers: [main, backup] },
    );
    await new FakeRun(bench).run("润色");
    expect(onlyTask(bench).error).toBe("第一次失败；精简重试和备用模型均失败：备用失败");
  });
});

// The editor writes &, <, > and the no-break space of a chapter as entities.
// The model reads the text, and a polish that hands back what it read puts
// those characters back, not their entities.
describe("the chapter text as the model reads it", () => {
  const sentence = `林岚&amp;周牧&nbsp;同行，&lt;旧信&gt;仍在。${prose(200, 2)}`;
  const echoed = (prompt: string, from: string, to: string) => {
    const start = prompt.indexOf(from) + from.length;
    return { chunks: [prompt.slice(start, prompt.indexOf(to, start))] };
  };
  const fullPrompt = ({ request }: { request: { userPrompt: string } }) =>
    echoed(request.userPrompt, "当前正文：\n", "\n\n---\n\n");
  const minimalPrompt = ({ request }: { request: { userPrompt: string } }) =>
    echoed(request.userPrompt, "待处理文本：", "\n\n任务：");

  it.each([
    ["the full prompt", [fullPrompt]],
    ["the shortened retry", [() => ({ err: "（451）内容安全" }), minimalPrompt]],
  ])("%s", async (_name, replies) => {
    const { bench, runner } = setUp(replies as ModelReply[], { content: `<p>${sentence}</p>` });
    await runner.runAiAction("润色");
    expect(bench.pending?.preview).toMatchObject({
      content: expect.stringContaining("林岚&周牧 同行，<旧信>仍在。"),
    });
    runner.confirmPreview();
    expect(bench.chapter().content).toContain("林岚&amp;周牧 同行，&lt;旧信&gt;仍在。");
  });
});

describe("minimum result length", () => {
  // Halves round upward: 330 × 0.35 is 115.5 exactly, though not in binary.
  it.each<[string, GenerationTask["action"], Partial<Chapter>, string, number]>([
    ["polish of 330 characters", "polish", { content: `<p>${prose(330)}</p>` }, "", 116],
    ["polish of 350 characters", "polish", { content: `<p>${prose(350)}</p>` }, "", 123],
    ["polish of 1,290 characters", "polish", { content: `<p>${prose(1290)}</p>` }, "", 452],
    ["polish of a long chapter", "polish", { content: `<p>${prose(3000)}</p>` }, "", 500],
    ["polish of a short chapter", "polish", { content: "<p>短</p>" }, "", 80],
    ["draft for 1,230 words", "draft", { targetWords: 1230 }, "", 185],
    ["expand of 55 characters", "expand", {}, "x".repeat(55), 44],
    ["sync", "sync", {}, "", -1],
  ])("%s", (_name, action, chapter, selection, expected) => {
    const minimum = minimumResultLength(action, makeChapter(1, chapter), selection);
    expect(minimum).toBe(expected === -1 ? null : expected);
  });
});

describe("usage and cost", () => {
  it.each([
    ["the model reports the prompt tokens", startText, 10000],
    ["nothing is reported and the stored text gives the estimate", `<p>${prose(20000)}</p>`, null],
  ])("%s: 3,000 characters at prices 2/8 cost 0.032", async (_name, content, promptTokens) => {
    const { bench } = setUp([{ chunks: [prose(3000, 7)], promptTokens, completionTokens: null }], {
      content,
      outline: "",
    });
    await new FakeRun(bench).run("续写");
    const task = onlyTask(bench);
    expect(task.promptTokens).toBe(10000);
    expect(task.completionTokens).toBe(1500);
    expect(task.estimatedCost).toBeCloseTo(0.032, 12);
  });
});

/** Runs an action on the bench with a fresh runner. */
class FakeRun {
  runner: ActionRunner;
  constructor(readonly bench: FakeWorkbench) {
    this.runner = createActionRunner(bench, { now: () => bench.time });
  }
  run(label: string, task?: GenerationTask) {
    return this.runner.runAiAction(label, task ?? null);
  }
}

describe("partial output while streaming", () => {
  it("saves the first delta at once and later ones at most once a second", async () => {
    const hold = gate();
    const times = [0, 600, 1000, 1001, 1500];
    const model = installFakeModel([
      { chunks: ["一", "二", "三", "四", "五"], hold: hold.promise },
    ]);
    const bench = new FakeWorkbench(
      workspaceWith([makeChapter(1, { content: startText })]),
      "novel-1",
      "chapter-1",
    );
    const saved: string[] = [];
    const updateTask = bench.updateTask.bind(bench);
    bench.updateTask = (id, patch) => {
      if (typeof patch.partialOutput === "string") saved.push(patch.partialOutput);
      updateTask(id, patch);
    };
    const runner = createActionRunner(bench, { clock: () => times.shift() ?? 9999 });
    const running = runner.runAiAction("润色");
    await model.callsReached(1);
    expect(saved).toEqual(["一", "一二三四"]);
    await Promise.resolve();
    expect(bench.lastMessage).toBe("一二三四五");
    runner.cancelRunningTask();
    await running;
  });

  it("shows the stream's last 5,000 characters once per delivered batch, not once per delta", async () => {
    // 20,000 deltas of one character arrive in one delivery, as the shell
    // hands the page every chunk of a frame at once. Cutting the message
    // afresh for each delta copied the whole output each time: a stream of
    // 50,000 tiny pieces held the window for over 15 seconds.
    const deltas = Array.from(prose(20_000, 3).slice(0, 20_000));
    const hold = gate();
    const model = installFakeModel([{ chunks: deltas, hold: hold.promise }]);
    const bench = new FakeWorkbench(
      workspaceWith([makeChapter(1, { content: startText })]),
      "novel-1",
      "chapter-1",
    );
    const runner = createActionRunner(bench);
    const running = runner.runAiAction("润色");
    await model.callsReached(1);
    await Promise.resolve();
    const streamed = bench.messages.slice(1);
    expect(streamed).toEqual([deltas.slice(-5000).join("")]);
    runner.cancelRunningTask();
    await running;
    expect(bench.lastMessage).toBe("生成任务已取消；后续晚到结果将被忽略。");
  });
});

describe("cancellation", () => {
  it("ends a running task cancelled and ignores the deltas and the error that arrive later", async () => {
    const hold = gate();
    const { model, bench, runner } = setUp([
      { chunks: ["雾港的钟声"], hold: hold.promise, lateChunks: ["迟到的文字"] },
    ]);
    const running = runner.runAiAction("润色");
    await model.callsReached(1);
    const taskId = onlyTask(bench).id;
    expect(bench.task(taskId)).toMatchObject({ status: "running", partialOutput: "雾港的钟声" });

    runner.cancelRunningTask();
    expect(runner.isGenerating()).toBe(false);
    expect(model.cancels).toEqual([taskId]);
    await running;

    const task = bench.task(taskId)!;
    expect(task).toMatchObject({
      status: "cancelled",
      error: "用户已取消",
      cancelledAt: bench.time,
    });
    expect(task).not.toHaveProperty("partialOutput");
    expect(bench.pending).toBeNull();
    expect(bench.lastMessage).toBe("生成任务已取消；后续晚到结果将被忽略。");
    expect(bench.messages.some((message) => message.includes("迟到"))).toBe(false);
  });

  it("drops a run whose task was cancelled from the tasks page, even when its answer arrives", async () => {
    const hold = gate();
    const { model, bench, runner } = setUp([{ chunks: [prose(200)], hold: hold.promise }]);
    const running = runner.runAiAction("续写");
    await model.callsReached(1);
    const taskId = onlyTask(bench).id;
    bench.updateTask(taskId, { status: "cancelled", error: "用户已取消" });
    hold.open();
    await running;
    expect(bench.pending).toBeNull();
    expect(bench.task(taskId)).toMatchObject({ status: "cancelled" });
    expect(runner.isGenerating()).toBe(false);
  });
});

describe("one generation and one preview in the workspace", () => {
  const runningElsewhere: GenerationTask = {
    id: "other",
    novelId: "novel-1",
    chapterId: "chapter-2",
    action: "draft",
    status: "running",
    providerId: "main",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
  };

  it("queues a click while a task of another chapter runs, and refuses a selection action", async () => {
    const { model, bench, runner } = setUp([], {}, { tasks: [runningElsewhere] });
    await runner.runAiAction("润色");
    expect(model.calls).toHaveLength(0);
    expect(bench.workspace.generationTasks[0]).toMatchObject({
      action: "polish",
      status: "queued",
      chapterId: "chapter-1",
      priority: 0,
    });
    expect(bench.lastMessage).toBe("润色已加入队列，将在当前任务结束后自动执行。");

    bench.selection = { from: 3, to: 20, text: "选中的文字段落" };
    await runner.runAiAction("改写选中");
    expect(bench.workspace.generationTasks).toHaveLength(2);
    expect(bench.lastMessage).toBe("选中文字类操作依赖当前选区，不能排队；请等待当前任务完成。");
  });

  it("queues a second click in the same workbench while its own run streams", async () => {
    const hold = gate();
    const { model, bench, runner } = setUp([{ chunks: [prose(200)], hold: hold.promise }]);
    const first = runner.runAiAction("续写");
    await model.callsReached(1);
    await runner.runAiAction("润色");
    expect(bench.workspace.generationTasks.map((task) => [task.action, task.status])).toEqual([
      ["polish", "queued"],
      ["continue", "running"],
    ]);
    hold.open();
    await first;
    expect(model.calls).toHaveLength(1);
  });

  it("never replaces a preview of another task that became pending meanwhile", async () => {
    const hold = gate();
    const answer = prose(200, 9);
    const { model, bench, runner } = setUp([{ chunks: [answer], hold: hold.promise }]);
    const running = runner.runAiAction("续写");
    await model.callsReached(1);
    const other = {
      novelId: "novel-1",
      chapterId: "chapter-1",
      taskId: "other",
      preview: {
        action: "outline" as const,
        title: "",
        goal: "",
        conflict: "",
        turningPoint: "",
        outline: "章纲",
        raw: "章纲",
      },
    };
    bench.pending = other;
    hold.open();
    await running;
    expect(bench.pending).toBe(other);
    expect(onlyTask(bench)).toMatchObject({
      status: "queued",
      recoveryAttempts: 1,
      partialOutput: answer,
      error: "请先确认或放弃当前 AI 预览，再开始下一次生成。",
    });
  });
});

describe("guards", () => {
  it.each<[string, string, GenerationTask, Partial<Chapter>, string]>([
    [
      "a draft without an outline",
      "生成正文",
      queued("draft"),
      { outline: "  " },
      "请先生成、填写并确认本章章纲，再根据章纲生成正文。",
    ],
    [
      "an outline on a locked chapter",
      "生成章纲",
      queued("outline"),
      { locked: true },
      "本章已锁定。请在创作控制台解除锁定后再修改正文或章纲。",
    ],
    [
      "a provider that is gone",
      "续写",
      queued("continue", { providerId: "gone" }),
      {},
      "请先在“模型设置”中选择模型供应商。",
    ],
    [
      "a sync of an empty chapter",
      "同步进展",
      queued("sync"),
      { content: "<p> </p>" },
      "本章还没有正文，暂时没有内容可同步。请先写作或生成正文，再点击“手动同步”。",
    ],
  ])(
    "a queued task refused by %s is failed with the guard's message",
    async (_name, label, task, chapter, message) => {
      const { model, bench, runner } = setUp([], chapter, { tasks: [task] });
      await runner.runAiAction(label, task);
      expect(model.calls).toHaveLength(0);
      expect(bench.task("queued-1")).toMatchObject({ status: "failed", error: message });
      expect(bench.lastMessage).toBe(message);
    },
  );

  it("a dispatched task that was cancelled meanwhile does not run", async () => {
    const task = queued("continue");
    const { model, bench, runner } = setUp(
      [{ content: prose(100) }],
      {},
      {
        tasks: [{ ...task, status: "cancelled" }],
      },
    );
    await runner.runAiAction("续写", task);
    expect(model.calls).toHaveLength(0);
    expect(bench.task("queued-1")?.status).toBe("cancelled");
  });

  it("a click refused by a guard creates no task", async () => {
    const { bench, runner } = setUp([], { locked: true });
    await runner.runAiAction("润色");
    expect(bench.workspace.generationTasks).toEqual([]);
    expect(bench.lastMessage).toBe("本章已锁定。请在创作控制台解除锁定后再修改正文或章纲。");
  });

  it("a pending preview stops a click and leaves a queued task queued", async () => {
    const task = queued("continue");
    const { bench, runner } = setUp([], {}, { tasks: [task] });
    bench.pending = {
      novelId: "novel-1",
      chapterId: "chapter-9",
      taskId: "x",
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
    await runner.runAiAction("续写", task);
    expect(bench.task("queued-1")?.status).toBe("queued");
    expect(bench.lastMessage).toBe("请先确认或放弃当前 AI 预览，再开始下一次生成。");
  });

  it("a review runs on a locked chapter and stores its report", async () => {
    const report = {
      overallScore: 88,
      summary: "稳",
      dimensions: [{ name: "剧情逻辑", score: 90, issues: [], suggestions: [] }],
    };
    const { bench } = setUp([{ content: JSON.stringify(report) }], { locked: true });
    await new FakeRun(bench).run("AI 审稿");
    expect(bench.chapter().reviewReport).toMatchObject({ overallScore: 88, summary: "稳" });
    expect(bench.chapter().content).toBe(startText);
    const task = onlyTask(bench);
    expect(task.status).toBe("completed");
    expect(task).not.toHaveProperty("previewDisposition");
    expect(bench.lastMessage).toBe(
      "六维审稿完成，结构化报告已保存到“情报”视图；本次审稿不会修改正文。",
    );
  });
});

describe("a thinking model's thoughts before its answer", () => {
  const thoughts = ["<thi", "nk>用户要润色，格式是 {正文} 吗？", "让我想想……</think>", "\n\n"];

  it("are neither streamed, saved nor part of the preview", async () => {
    const polished = prose(200, 3);
    const hold = gate();
    const { model, bench, runner } = setUp([
      {
        chunks: [...thoughts, polished.slice(0, 90)],
        hold: hold.promise,
        lateChunks: [polished.slice(90)],
        content: thoughts.join("") + polished,
      },
    ]);
    const run = runner.runAiAction("润色");
    await model.callsReached(1);
    expect(bench.messages.join("")).not.toContain("think");
    expect(bench.task(bench.workspace.generationTasks[0].id)?.partialOutput).toBe(
      polished.slice(0, 90),
    );
    hold.open();
    await run;
    expect(bench.messages.join("")).not.toContain("think");
    expect(bench.pending?.preview).toMatchObject({ content: polished, raw: polished });
  });

  it("are no part of a shortened retry's answer", async () => {
    const polished = prose(200, 4);
    const { bench } = setUp([
      { err: "（451）内容安全" },
      { content: thoughts.join("") + polished },
    ]);
    await new FakeRun(bench).run("润色");
    expect(bench.pending?.preview).toMatchObject({ content: polished });
  });

  it("cut off before they close (the model ran out of tokens) are no answer and never a preview", async () => {
    const cutOff = `<think>用户要续写。${prose(200, 5)}`;
    const continued = prose(200, 6);
    const { model, bench } = setUp([{ chunks: [cutOff] }, { content: continued }]);
    await new FakeRun(bench).run("续写");
    expect(model.calls).toHaveLength(2);
    expect(bench.messages.join("")).toContain("续写首次请求未返回可用文本");
    expect(bench.pending?.preview).toMatchObject({ content: continued });
    expect(JSON.stringify(bench.workspace)).not.toContain("用户要续写");
  });

  it("do not spoil a story-fact answer", async () => {
    const facts = {
      summary: "沈砚回到雾港。",
      items: [{ type: "plot", title: "旧信", plotName: "旧信" }],
    };
    const { bench } = setUp([{ chunks: [...thoughts, JSON.stringify(facts)] }]);
    await new FakeRun(bench).run("同步进展");
    expect(bench.chapter().intelligenceDraft).toMatchObject({ summary: "沈砚回到雾港。" });
    expect(bench.lastMessage).toBe(
      "情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
    );
  });
});

describe("analysis fallbacks", () => {
  it("a sync without any usable model leaves the local draft and completes with zero cost", async () => {
    const { model, bench } = setUp([{ err: "429 too many" }, { err: "429 too many" }], {
      content: "<p>没有人名的一段正文。</p>",
    });
    await new FakeRun(bench).run("同步进展");
    expect(model.calls).toHaveLength(2);
    expect(model.calls[1].request.maxTokens).toBe(4096);
    const task = onlyTask(bench);
    expect(task).toMatchObject({
      status: "completed",
      promptTokens: 0,
      completionTokens: 0,
      estimatedCost: 0,
      previewDisposition: "pending",
    });
    const draft = bench.chapter().intelligenceDraft!;
    expect(draft.sourceTaskId).toBe(task.id);
    expect(draft.items.map((item) => item.type)).toEqual(["timeline"]);
    expect(bench.messages).toContain("同步进展首次请求未得到有效结果，正在使用精简上下文自动重试…");
    expect(bench.lastMessage).toBe("同步进展模型请求失败，已自动完成本地降级处理。");
  });

  it("a sync answer that is not JSON gives the local draft, the model's usage and the degraded note", async () => {
    const { bench } = setUp([{ content: "这不是 JSON", promptTokens: 500, completionTokens: 20 }]);
    await new FakeRun(bench).run("同步进展");
    expect(onlyTask(bench)).toMatchObject({
      status: "completed",
      promptTokens: 500,
      completionTokens: 20,
    });
    expect(bench.chapter().intelligenceDraft?.items.length).toBeGreaterThan(0);
    expect(bench.lastMessage).toBe(
      "已自动降级处理；情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
    );
  });

  it("a review whose fallback provider fails as well says both were unavailable", async () => {
    const { model, bench } = setUp(
      [{ err: "a" }, { err: "b" }, { err: "c" }],
      {},
      { providers: [main, backup] },
    );
    await new FakeRun(bench).run("AI 审稿");
    expect(model.calls.map((call) => call.request.providerId)).toEqual(["main", "main", "backup"]);
    expect(bench.chapter().reviewReport?.dimensions).toHaveLength(6);
    expect(bench.lastMessage).toBe(
      "AI 审稿的主模型和备用模型均不可用，已完成本地六维检查。结果可人工修改确认。",
    );
  });
});

describe("outlines", () => {
  const scenes = prose(160, 7);
  it.each([
    ["an answer that is not JSON", scenes],
    ["a JSON answer without these fields", JSON.stringify({ outline: scenes })],
  ])(
    "confirming %s keeps the title and brief the author set while it streamed",
    async (_, answer) => {
      const held = gate();
      const { model, bench, runner } = setUp([{ chunks: [answer], hold: held.promise }], {
        title: "第1章",
        goal: "旧目标",
      });
      const run = runner.runAiAction("生成章纲");
      await model.callsReached(1);
      bench.updateChapter("novel-1", "chapter-1", { title: "雨夜", goal: "找到旧信" });
      held.open();
      await run;

      runner.confirmPreview();
      expect(bench.chapter()).toMatchObject({ title: "雨夜", goal: "找到旧信", outline: scenes });
    },
  );
});

describe("outline fields the model left unsaid", () => {
  const scenes = prose(160, 7);
  it.each([
    ["an answer that is not JSON", scenes, { goal: "找到旧信", conflict: "码头封锁" }],
    [
      "a JSON answer that proposes only the conflict",
      JSON.stringify({ conflict: "灯塔熄灭", outline: scenes }),
      { goal: "找到旧信", conflict: "灯塔熄灭" },
    ],
  ])(
    "confirming %s keeps what the author wrote into 章纲 while the preview waited",
    async (_, answer, expected) => {
      const { bench, runner } = setUp([{ chunks: [answer] }], {
        goal: "旧目标",
        conflict: "旧冲突",
      });
      await runner.runAiAction("生成章纲");
      expect(bench.pending?.preview.action).toBe("outline");
      bench.updateChapter("novel-1", "chapter-1", { goal: "找到旧信", conflict: "码头封锁" });

      runner.confirmPreview();
      expect(bench.chapter()).toMatchObject({ ...expected, outline: scenes });
    },
  );

  it("writes a field the author changed in the preview card", async () => {
    const { bench, runner } = setUp([{ chunks: [scenes] }], { goal: "旧目标" });
    await runner.runAiAction("生成章纲");
    const state = bench.pending!;
    bench.pending = { ...state, preview: { ...state.preview, goal: "卡片里的目标" } as never };
    runner.confirmPreview();
    expect(bench.chapter().goal).toBe("卡片里的目标");
  });
});

describe("drafts", () => {
  it("tops up a short draft asking for the missing length and stops when a pass adds too little", async () => {
    const first = `【章名：雾港来信】\n${prose(1191, 1)}`;
    const { model, bench } = setUp([
      { content: first },
      { content: prose(600, 2) },
      { content: "好。" },
    ]);
    await new FakeRun(bench).run("生成正文");
    expect(model.calls).toHaveLength(3);
    expect(model.calls[1].request.maxTokens).toBe(2200);
    expect(model.calls[1].request.userPrompt).toContain("本轮只新增 1000—1180 字");
    expect(model.calls[2].request.userPrompt).toContain("本轮只新增 400—580 字");
    expect(bench.messages).toContain("正文当前约 1200 字，低于最低 2200 字，正在自动补写（1/3）…");
    expect(bench.messages).toContain("正文当前约 1800 字，低于最低 2200 字，正在自动补写（2/3）…");
    expect(bench.pending?.preview).toMatchObject({
      action: "draft",
      title: "雾港来信",
      content: `${prose(1191, 1)}\n\n${prose(600, 2)}`,
      wordCount: 1791,
    });
    expect(bench.lastMessage).toBe(
      "正文预览已生成，但只有 1791 字，低于最低 2200 字。可先放弃重试，或确认后再续写。",
    );
  });

  // The saved output is what a run after a restart goes on from: the draft so
  // far, whichever call wrote it, and the pass being written after it.
  it("saves the draft so far with the top-up pass being written, also when the shortened retry wrote it", async () => {
    const retried = `【章名：雾港来信】\n${prose(600, 1)}`;
    const hold = gate();
    const { model, bench, runner } = setUp([
      { err: "（451）内容安全", chunks: [] },
      { content: retried },
      { chunks: ["潮声", "渐远。"], hold: hold.promise },
    ]);
    const running = runner.runAiAction("生成正文");
    await model.callsReached(3);
    expect(onlyTask(bench).partialOutput).toBe(`${retried}\n\n潮声`);
    runner.cancelRunningTask();
    await running;
  });

  /** A draft requeued after a restart, with what it had received saved. */
  const resumedDraft = (saved: string): GenerationTask => ({
    id: "resume",
    novelId: "novel-1",
    chapterId: "chapter-1",
    action: "draft",
    status: "queued",
    providerId: "main",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    partialOutput: saved,
    recoveryAttempts: 1,
  });

  it("a resumed draft sends its saved output and builds the preview from it and the new answer", async () => {
    const saved = `【章名：旧港】\n${prose(900, 3)}`;
    const task = resumedDraft(saved);
    const rest = prose(1400, 4);
    const { model, bench } = setUp([{ chunks: [rest] }], { targetWords: 2000 }, { tasks: [task] });
    await new FakeRun(bench).run("生成正文", task);
    expect(model.calls[0].request.userPrompt).toContain(
      `请从最后一句之后无缝继续，只输出后续内容，不要重复开头，也不要解释：\n${saved}`,
    );
    expect(bench.pending?.preview).toMatchObject({
      action: "draft",
      title: "旧港",
      content: prose(900, 3) + rest,
    });
  });

  it("a resumed draft with a huge saved output sends only its end, and keeps all of it", async () => {
    const saved = `【章名：旧港】\n${prose(400_000, 5)}尾声。`;
    const task = resumedDraft(saved);
    const rest = prose(1400, 4);
    const { model, bench } = setUp([{ chunks: [rest] }], { targetWords: 2000 }, { tasks: [task] });
    await new FakeRun(bench).run("生成正文", task);
    const { userPrompt } = model.calls[0].request;
    expect(userPrompt.length).toBeLessThan(resumeTextLimit + 20_000);
    const sent = `不要重复开头，也不要解释：\n${saved.slice(-resumeTextLimit)}\n`;
    expect(userPrompt.includes(sent)).toBe(true);
    expect(bench.pending?.preview).toMatchObject({
      action: "draft",
      title: "旧港",
      content: `${prose(400_000, 5)}尾声。${rest}`,
    });
  });
});

describe("selection edits", () => {
  const html = "<p>雾港的夜很长。</p><p>灯塔还亮着。</p>";

  async function rewritten() {
    const setup = setUp(
      [{ content: "重写后的片段内容，足够三十个字符以通过最低长度检查的要求啊啊啊。" }],
      { content: html },
    );
    setup.bench.selection = { from: 3, to: 10, text: "雾港的夜很长。" };
    await setup.runner.runAiAction("改写选中");
    return setup;
  }

  it("confirming replaces the range in the editor and keeps version 'AI 改写前'", async () => {
    const { bench, runner } = await rewritten();
    runner.confirmPreview();
    const expected =
      "<p>重写后的片段内容，足够三十个字符以通过最低长度检查的要求啊啊啊。</p><p>灯塔还亮着。</p>";
    expect(bench.editorInstance!.html).toBe(expected);
    expect(bench.chapter().content).toBe(expected);
    expect(bench.chapter().versions[0]).toMatchObject({ label: "AI 改写前", content: html });
    expect(bench.lastMessage).toBe("改写结果已确认写入原选区，并保存了写入前完整正文版本。");
  });

  it.each<[string, (bench: FakeWorkbench) => void, string]>([
    [
      "the editor is gone",
      (bench) => (bench.editorInstance!.available = false),
      "正文编辑器当前不可用，请放弃旧预览后重试",
    ],
    [
      "the range lies outside the document",
      (bench) => {
        const state = bench.pending!;
        bench.pending = {
          ...state,
          preview: { ...state.preview, selection: { from: 3, to: 999, text: "x" } } as never,
        };
      },
      "选区已经失效，请重新选择正文后再生成",
    ],
    [
      "writing the novel fails after the editor changed",
      (bench) => {
        bench.replaceNovel = () => {
          throw new Error("存储失败");
        };
      },
      "存储失败",
    ],
  ])("leaves the editor as it was when %s", async (_name, breakIt, message) => {
    const { bench, runner } = await rewritten();
    breakIt(bench);
    runner.confirmPreview();
    expect(bench.editorInstance!.html).toBe(html);
    expect(bench.chapter().content).toBe(html);
    expect(bench.pending).not.toBeNull();
    expect(bench.lastMessage).toBe(`无法确认写入：${message}`);
  });
});
