import { afterEach, describe, expect, it } from "vitest";
import type {
  AgentSession,
  AgentSkill,
  Novel,
  Provider,
  ReviewReport,
  Workspace,
} from "../store/workspace/types";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import { pendingPreviewBlockMessage, registerAiCallBlocker } from "../gateway/aiGate";
import { agentRunnerTexts, createAgentRunner, type AgentHost } from "./agentRunner";
import { agentSessionTexts } from "./agentSession";
import { defaultAgentSkills } from "../store/workspace/builtinSkills";
import {
  backendCancelledError,
  gate,
  installFakeModel,
  removeFakeModel,
  type ModelReply,
} from "./testing/fakeModel";
import { makeChapter, makeCharacter, makeNovel } from "./testing/novelFixture";
import { endRunsOfReplacedWorkspace } from "./replacedWorkspace";

const provider: Provider = {
  id: "main",
  name: "主模型",
  baseUrl: "https://main.example/v1",
  model: "main-model",
  temperature: 0.7,
  maxTokens: 4096,
  requiresApiKey: true,
  protocol: "openai",
};

class FakeAgentHost implements AgentHost {
  messages: string[] = [];
  dropped: string[] = [];
  request = "";
  agentTabShown = false;
  running = false;
  streamed: string[] = [];

  constructor(
    public workspace: Workspace,
    public chapterId = "chapter-1",
  ) {}

  get novel(): Novel {
    return this.workspace.novels[0];
  }
  get sessions(): AgentSession[] {
    return this.workspace.agentSessions;
  }
  get lastMessage(): string {
    return this.messages.at(-1) ?? "";
  }
  chapterRef() {
    return { novelId: "novel-1", chapterId: this.chapterId };
  }
  getWorkspace() {
    return this.workspace;
  }
  replaceNovel(novel: Novel) {
    this.workspace = {
      ...this.workspace,
      novels: this.workspace.novels.map((item) => (item.id === novel.id ? novel : item)),
    };
  }
  updateAgentSessions(update: (sessions: AgentSession[]) => AgentSession[]) {
    this.workspace = { ...this.workspace, agentSessions: update(this.workspace.agentSessions) };
  }
  showMessage(text: string) {
    this.messages.push(text);
  }
  resultDropped(text: string) {
    this.dropped.push(text);
  }
  agentRequest() {
    return this.request;
  }
  setAgentRequest(text: string) {
    this.request = text;
  }
  showAgentTab() {
    this.agentTabShown = true;
  }
  onAgentChange(running: boolean, streamed: string) {
    this.running = running;
    if (streamed) this.streamed.push(streamed);
  }
}

function novelFixture(): Novel {
  return makeNovel({
    chapters: Array.from({ length: 10 }, (_, index) =>
      makeChapter(index + 1, {
        title: `第${index + 1}回`,
        outline: `旧纲${index + 1}`,
        content: `<p>第${index + 1}章原文</p>`,
        locked: index === 5,
      }),
    ),
    characters: [makeCharacter("c1", { name: "林照" }), makeCharacter("c2", { name: "沈砚" })],
  });
}

function setUp(
  replies: Array<ModelReply | (() => ModelReply)>,
  options: { skills?: AgentSkill[]; providers?: Provider[] } = {},
) {
  const model = installFakeModel(replies);
  const skills = options.skills ?? defaultAgentSkills();
  const workspace = onboardedWorkspace([novelFixture()], {
    aiProviders: options.providers ?? [provider],
    activeProviderId: (options.providers ?? [provider])[0]?.id ?? null,
    agentSkills: skills,
    activeAgentSkillId: skills[0]?.id ?? null,
  });
  const host = new FakeAgentHost(workspace);
  let ids = 0;
  let tick = 0;
  const runner = createAgentRunner(host, {
    makeId: () => `id-${(ids += 1)}`,
    now: () => new Date(Date.UTC(2026, 0, 1, 0, 0, (tick += 1))).toISOString(),
  });
  return { model, host, runner };
}

const plan = (numbers: unknown[]) => ({
  content: JSON.stringify({ chapterNumbers: numbers, reason: "核对旧信" }),
});
const proposalAnswer = {
  summary: "规划后续两章",
  changes: [
    { operation: "update", chapterNumber: 3, outline: "新纲三", title: "新题三" },
    { operation: "update", chapterNumber: 6, outline: "锁定章的新纲" },
    { operation: "create", title: "新港", outline: "纲十一" },
  ],
  characterChanges: [{ operation: "update", name: "林照", status: "受伤" }],
};
const proposalReply = (answer: unknown = proposalAnswer): ModelReply => {
  const text = JSON.stringify(answer);
  return { chunks: [text.slice(0, 20), text.slice(20)] };
};

afterEach(() => removeFakeModel());

describe("a run from request to proposal", () => {
  it("reads the planned chapters, asks for a proposal and waits for the author", async () => {
    const { model, host, runner } = setUp([plan([2, 2, 99, 3.5, 4]), proposalReply()]);
    await runner.runAgentTask("  规划后面三章  ");

    expect(model.calls).toHaveLength(2);
    const session = host.sessions[0];
    expect(model.calls.map((call) => [call.taskId, call.request.maxTokens])).toEqual([
      [session.id, 800],
      [session.id, 4096],
    ]);
    const proposalPrompt = model.calls[1].request.userPrompt;
    expect(proposalPrompt).toContain("补充读取第2章《第2回》");
    expect(proposalPrompt).toContain("补充读取第4章《第4回》");
    expect(proposalPrompt).not.toContain("补充读取第3章");
    expect(proposalPrompt.endsWith("用户任务：规划后面三章")).toBe(true);
    expect(model.calls[1].request.systemPrompt).toContain("当前技能：长篇规划师");

    expect(session).toMatchObject({
      status: "awaiting_confirmation",
      request: "规划后面三章",
      providerId: "main",
      skillId: "agent-longform-planner",
      streamedText: JSON.stringify(proposalAnswer),
    });
    expect(session.steps.map((step) => step.status)).toEqual([
      "completed",
      "completed",
      "completed",
      "running",
    ]);
    expect(session.steps[1].detail).toBe("核对旧信");
    expect(session.toolCalls.map((call) => call.summary)).toEqual([
      "读取作品设定与全书大纲",
      "读取第1章与最近章节摘要",
      "读取 2 张人物卡",
      "读取 0 条剧情线",
      "读取 0 条伏笔",
      "按需补充读取第2章完整内容",
      "按需补充读取第4章完整内容",
      "提出 4 项结构化变化，尚未写入数据库",
    ]);
    expect(session.toolCalls.at(-1)?.name).toBe("propose_chapter_change");
    expect(host.streamed.at(-1)).toBe(JSON.stringify(proposalAnswer));
    expect(host.lastMessage).toBe(agentRunnerTexts.proposed);
    expect(host.running).toBe(false);
    expect(host.novel).toEqual(novelFixture());
  });

  it("makes exactly one request for a skill that may not read chapters", async () => {
    const skill: AgentSkill = {
      ...defaultAgentSkills()[0],
      id: "custom",
      name: "只提案",
      allowedTools: ["read_characters", "propose_memory_change"],
    };
    const { model, host, runner } = setUp(
      [proposalReply({ characterChanges: [{ operation: "create", name: "新人" }] })],
      {
        skills: [skill],
      },
    );
    await runner.runAgentTask("加一个人物");
    expect(model.calls).toHaveLength(1);
    const session = host.sessions[0];
    expect(session.steps[1].detail).toBe("当前技能未启用历史章节读取");
    expect(session.toolCalls.map((call) => call.name)).toEqual([
      "read_characters",
      "propose_memory_change",
    ]);
    expect(session.status).toBe("awaiting_confirmation");
  });

  it("ends as cancelled with the novel unchanged when stopped during the reading plan", async () => {
    const held = gate();
    const { model, host, runner } = setUp([{ hold: held.promise, content: "{}" }, proposalReply()]);
    const run = runner.runAgentTask("规划");
    await model.callsReached(1);
    expect(host.sessions[0].status).toBe("planning");
    runner.stopAgentTask();
    expect(host.lastMessage).toBe(agentRunnerTexts.stopping);
    await run;
    expect(model.cancels).toEqual([host.sessions[0].id]);
    expect(model.calls).toHaveLength(1);
    expect(host.sessions[0]).toMatchObject({ status: "cancelled", error: backendCancelledError });
    expect(host.sessions[0].steps.map((step) => step.status)).toEqual([
      "completed",
      "failed",
      "pending",
      "pending",
    ]);
    expect(host.lastMessage).toBe(agentRunnerTexts.failed(backendCancelledError));
    expect(host.novel).toEqual(novelFixture());
  });

  it("starts no proposal call after a Stop that meets the reading plan's answer on its way", async () => {
    // The back-end has already answered when the stop arrives: it has nothing
    // left to cancel, the run must not go on to the 6,000-token call.
    let stop = () => {};
    const { model, host, runner } = setUp([
      () => {
        stop();
        return plan([2]);
      },
      proposalReply(),
    ]);
    stop = () => runner.stopAgentTask();
    await runner.runAgentTask("规划");
    expect(model.calls).toHaveLength(1);
    expect(model.cancels).toEqual([host.sessions[0].id]);
    expect(host.sessions[0]).toMatchObject({ status: "cancelled", error: backendCancelledError });
    expect(host.novel).toEqual(novelFixture());
  });

  it("stores no proposal whose answer arrives after a Stop", async () => {
    let stop = () => {};
    const { model, host, runner } = setUp([
      plan([]),
      () => {
        stop();
        return proposalReply();
      },
    ]);
    stop = () => runner.stopAgentTask();
    await runner.runAgentTask("规划");
    expect(model.calls).toHaveLength(2);
    expect(host.sessions[0]).toMatchObject({ status: "cancelled", error: backendCancelledError });
    expect(host.sessions[0].proposal).toBeUndefined();
  });

  it("ends without a call or a record once the novel is deleted during the run", async () => {
    let remove = () => {};
    const { model, host, runner } = setUp([
      () => {
        remove();
        return plan([]);
      },
      proposalReply(),
    ]);
    remove = () => {
      host.workspace = { ...host.workspace, novels: [], agentSessions: [] };
    };
    await runner.runAgentTask("规划");
    expect(model.calls).toHaveLength(1);
    expect(host.sessions).toEqual([]);
    expect(host.dropped).toEqual([agentRunnerTexts.novelGone("雾港")]);
    expect(host.running).toBe(false);
  });

  it.each([
    ["while the reading plan is asked for", 0, 1],
    ["while the proposal streams in", 1, 2],
  ])(
    "records the run as failed, not waiting, once its chapter is deleted %s",
    async (_, during, calls) => {
      let remove = () => {};
      const replies: Array<() => ModelReply> = [() => plan([]), () => proposalReply()];
      const reply = replies[during];
      replies[during] = () => {
        remove();
        return reply();
      };
      const { model, host, runner } = setUp(replies);
      remove = () => {
        host.workspace = {
          ...host.workspace,
          novels: [
            {
              ...host.novel,
              chapters: host.novel.chapters.filter((chapter) => chapter.id !== "chapter-1"),
            },
          ],
        };
      };
      await runner.runAgentTask("规划");
      const gone = agentRunnerTexts.chapterGone(1, "第1回");
      expect(model.calls).toHaveLength(calls);
      expect(host.sessions[0]).toMatchObject({ status: "failed", error: gone });
      expect(host.sessions[0].proposal).toBeUndefined();
      expect(host.sessions[0].steps.map((step) => step.status)).not.toContain("running");
      expect(host.dropped).toEqual([gone]);
      expect(host.running).toBe(false);
    },
  );

  it("drops text that streams in after a stop", async () => {
    const held = gate();
    const { model, host, runner } = setUp([
      plan([]),
      { chunks: ['{"summary":'], hold: held.promise, lateChunks: ['"迟到"}'] },
    ]);
    const run = runner.runAgentTask("规划");
    await model.callsReached(2);
    runner.stopAgentTask();
    await run;
    expect(host.streamed).toEqual(['{"summary":']);
    expect(host.sessions[0].status).toBe("cancelled");
  });

  it("records a failed run with the reason", async () => {
    const cases: Array<[ModelReply[], string]> = [
      [[plan([]), { content: "我无法给出方案" }], "Agent 没有返回可识别的变更方案"],
      [[{ err: "模型服务返回 500：busy" }], "模型服务返回 500：busy"],
    ];
    for (const [replies, reason] of cases) {
      const { host, runner } = setUp(replies);
      await runner.runAgentTask("规划");
      expect(host.sessions[0]).toMatchObject({ status: "failed", error: reason });
      expect(host.lastMessage).toBe(agentRunnerTexts.failed(reason));
      removeFakeModel();
    }
  });

  it("fails at the first call while an AI preview waits for the author", async () => {
    const { model, host, runner } = setUp([plan([])]);
    const release = registerAiCallBlocker(() => pendingPreviewBlockMessage);
    try {
      await runner.runAgentTask("规划");
    } finally {
      release();
    }
    expect(model.calls).toHaveLength(0);
    expect(host.sessions[0]).toMatchObject({ status: "failed", error: pendingPreviewBlockMessage });
  });
});

describe("guards", () => {
  it("refuses a second proposal for the chapter while one waits, even for another request", async () => {
    const { model, host, runner } = setUp([plan([]), proposalReply()]);
    await runner.runAgentTask("规划");
    await runner.runAgentTask("另一件事");
    expect(host.lastMessage).toBe(agentRunnerTexts.awaiting);
    expect(host.sessions).toHaveLength(1);
    expect(model.calls).toHaveLength(2);
  });

  it("refuses a run with its message and records nothing", async () => {
    const mute = { ...defaultAgentSkills()[1], allowedTools: ["read_chapter"] };
    const cases: Array<[string, Parameters<typeof setUp>[1], string]> = [
      ["   ", {}, agentRunnerTexts.emptyRequest],
      ["规划", { providers: [] }, agentRunnerTexts.noProvider],
      ["规划", { skills: [mute] }, agentRunnerTexts.noPermission("人物一致性检查")],
    ];
    for (const [request, options, message] of cases) {
      const { model, host, runner } = setUp([], options);
      await runner.runAgentTask(request);
      expect(host.messages).toEqual([message]);
      expect(host.sessions).toHaveLength(0);
      expect(model.calls).toHaveLength(0);
      removeFakeModel();
    }
  });

  it("refuses a second workbench's run of the chapter while one plans, and lets it stop that run", async () => {
    const held = gate();
    const { model, host, runner } = setUp([{ hold: held.promise, content: "{}" }, proposalReply()]);
    const run = runner.runAgentTask("规划");
    await model.callsReached(1);
    // The author left the chapter and came back: a new workbench, a new runner.
    const second = createAgentRunner(host);
    await second.runAgentTask("再来一次");
    expect(host.lastMessage).toBe(agentRunnerTexts.busy);
    expect(model.calls).toHaveLength(1);
    expect(host.sessions).toHaveLength(1);
    second.stopAgentTask();
    await run;
    expect(model.calls).toHaveLength(1);
    expect(host.sessions[0]).toMatchObject({ status: "cancelled", error: backendCancelledError });
  });

  it("keeps a second workbench's Stop that falls between the first run's calls", async () => {
    let second: ReturnType<typeof createAgentRunner> | null = null;
    const { model, host, runner } = setUp([
      () => {
        second?.stopAgentTask();
        return plan([]);
      },
      proposalReply(),
    ]);
    second = createAgentRunner(host);
    await runner.runAgentTask("规划");
    expect(model.calls).toHaveLength(1);
    expect(host.sessions[0].status).toBe("cancelled");
  });

  it("refuses to start while a run is under way", async () => {
    const held = gate();
    const { model, host, runner } = setUp([{ hold: held.promise, content: "{}" }, proposalReply()]);
    const run = runner.runAgentTask("规划");
    await model.callsReached(1);
    await runner.runAgentTask("再来一次");
    expect(host.lastMessage).toBe(agentRunnerTexts.busy);
    held.open();
    await run;
    expect(host.sessions).toHaveLength(1);
  });
});

describe("a workbench's own run", () => {
  // A workspace put back from a backup while the run is under way holds no
  // record of it: the runner itself still knows.
  it("refuses a second run and a review request while its run goes on, its record gone", async () => {
    const held = gate();
    const { model, host, runner } = setUp([{ hold: held.promise, content: "{}" }, proposalReply()]);
    host.replaceNovel({
      ...host.novel,
      chapters: host.novel.chapters.map((chapter, index) =>
        index === 0
          ? {
              ...chapter,
              reviewReport: {
                id: "r",
                createdAt: "",
                overallScore: 80,
                summary: "节奏偏慢",
                dimensions: [],
              },
            }
          : chapter,
      ),
    });
    const run = runner.runAgentTask("规划");
    await model.callsReached(1);
    host.updateAgentSessions(() => []);
    host.request = "作者写了一半的请求";
    await runner.runAgentTask("再来一次");
    expect(host.lastMessage).toBe(agentRunnerTexts.busy);
    await runner.reviewToAgentRequest();
    expect([host.request, host.agentTabShown]).toEqual(["作者写了一半的请求", false]);
    expect(model.calls).toHaveLength(1);
    held.open();
    await run;
  });
});

describe("a run whose workspace a restored document replaced", () => {
  it("leaves the restored record as the restore made it and stores no proposal", async () => {
    const held = gate();
    const { model, host, runner } = setUp([{ hold: held.promise, content: "{}" }, proposalReply()]);
    const run = runner.runAgentTask("规划");
    await model.callsReached(1);
    // A backup written while the run was under way: on load its record failed.
    const restored = host.sessions.map((session) => ({
      ...session,
      status: "failed" as const,
      error: "应用重启时 Agent 任务尚未完成，请重新执行",
    }));
    endRunsOfReplacedWorkspace(host.workspace);
    host.workspace = { ...host.workspace, agentSessions: restored };
    held.open();
    await run;

    expect(host.sessions).toEqual(restored);
    expect(model.cancels).toEqual([restored[0].id]);
    expect(model.calls).toHaveLength(1);
    expect(host.messages).not.toContain(agentRunnerTexts.proposed);
    expect(host.running).toBe(false);
  });
});

/** The author unticks every item of these lists of the waiting proposal. */
function untick(host: FakeAgentHost, lists: Array<"changes" | "characterChanges">) {
  host.updateAgentSessions(([session]) => {
    const proposal = { ...session.proposal! };
    for (const key of lists) {
      proposal[key] = proposal[key]?.map((item) => ({ ...item, selected: false })) as never;
    }
    return [{ ...session, proposal }];
  });
}

describe("confirmation, discard and undo", () => {
  async function proposed() {
    const setup = setUp([plan([]), proposalReply()]);
    await setup.runner.runAgentTask("规划");
    return setup;
  }

  it("keeps the record waiting when nothing is ticked", async () => {
    const { host, runner } = await proposed();
    untick(host, ["changes", "characterChanges"]);
    runner.applyAgentChanges(host.sessions[0]);
    expect(host.lastMessage).toBe(agentRunnerTexts.noneSelected);
    expect(host.sessions[0].status).toBe("awaiting_confirmation");
    expect(host.novel).toEqual(novelFixture());
  });

  it("applies the ticked items, reports the skipped ones apart, and undoes once", async () => {
    const { host, runner } = await proposed();
    const session = host.sessions[0];
    // The author unticks the character change.
    untick(host, ["characterChanges"]);
    const lockedBefore = JSON.stringify(host.novel.chapters[5]);
    runner.applyAgentChanges(session);
    expect(host.lastMessage).toBe(
      `${agentRunnerTexts.applied(2)}另有 1 项未应用：第6章（章节已锁定）。`,
    );
    const applied = host.sessions[0];
    expect(applied.status).toBe("completed");
    expect(applied.steps.every((step) => step.status === "completed")).toBe(true);
    expect(applied.steps[3].detail).toBe("已应用 2 项，跳过 1 项");
    expect(applied.undoSnapshot?.createdChapterIds).toHaveLength(1);
    expect(host.novel.chapters).toHaveLength(11);
    expect(host.novel.chapters[2]).toMatchObject({ title: "新题三", outline: "新纲三" });
    expect(JSON.stringify(host.novel.chapters[5])).toBe(lockedBefore);
    expect(host.novel.characters[0].status).toBe("");

    // A second click finds the record decided and does nothing.
    runner.applyAgentChanges(session);
    expect(host.novel.chapters).toHaveLength(11);

    runner.undoAgentSession(host.sessions[0]);
    expect(host.lastMessage).toBe(`${agentSessionTexts.undone}已还原：第3章、第11章。`);
    expect(host.novel.chapters.map((chapter) => [chapter.title, chapter.outline])).toEqual(
      novelFixture().chapters.map((chapter) => [chapter.title, chapter.outline]),
    );
    expect(host.sessions[0].undoSnapshot).toBeUndefined();
    expect(host.sessions[0].status).toBe("completed");
    const messages = host.messages.length;
    runner.undoAgentSession(host.sessions[0]);
    expect(host.messages).toHaveLength(messages);
  });

  it("undoes nothing and keeps its undo when every changed record was deleted or locked since", async () => {
    const { host, runner } = await proposed();
    untick(host, ["characterChanges"]);
    runner.applyAgentChanges(host.sessions[0]);
    // The author deletes the created chapter and locks chapter 3.
    host.replaceNovel({
      ...host.novel,
      chapters: host.novel.chapters
        .filter((chapter) => chapter.number !== 11)
        .map((chapter) => (chapter.number === 3 ? { ...chapter, locked: true } : chapter)),
    });
    const before = host.novel;
    runner.undoAgentSession(host.sessions[0]);
    expect(host.lastMessage).toBe(
      "没有撤销任何 Agent 变化，作品保持原样：第3章（章节已锁定）、章节“新港”（已被删除）。",
    );
    expect(host.novel).toBe(before);
    expect(host.sessions[0].undoSnapshot).toBeDefined();
    expect(host.sessions[0].undoneAt).toBeUndefined();

    // Unlocked again, the same record's undo puts chapter 3 back.
    host.replaceNovel({
      ...host.novel,
      chapters: host.novel.chapters.map((chapter) =>
        chapter.number === 3 ? { ...chapter, locked: false } : chapter,
      ),
    });
    runner.undoAgentSession(host.sessions[0]);
    expect(host.lastMessage).toBe(
      `${agentSessionTexts.undone}已还原：第3章。未还原：章节“新港”（已被删除）。`,
    );
    expect(host.novel.chapters[2]).toMatchObject({ title: "第3回", outline: "旧纲3" });
    expect(host.sessions[0].undoSnapshot).toBeUndefined();
  });

  it("discards a waiting proposal without touching the novel", async () => {
    const { host, runner } = await proposed();
    runner.discardAgentProposal(host.sessions[0]);
    expect(host.sessions[0].status).toBe("cancelled");
    expect(host.sessions[0].steps[3].status).toBe("failed");
    expect(host.lastMessage).toBe(agentSessionTexts.discarded);
    expect(host.novel).toEqual(novelFixture());
  });
});

describe("review report to agent request", () => {
  /** The host's first chapter with this review report. */
  function withReview(host: ReturnType<typeof setUp>["host"], reviewReport: ReviewReport) {
    host.workspace = {
      ...host.workspace,
      novels: [
        {
          ...host.novel,
          chapters: host.novel.chapters.map((chapter, index) =>
            index === 0 ? { ...chapter, reviewReport } : chapter,
          ),
        },
      ],
    };
  }

  it("turns the findings into the request, opens the agent tab and runs it", async () => {
    const { model, host, runner } = setUp([plan([]), proposalReply()]);
    withReview(host, {
      id: "r",
      createdAt: "",
      overallScore: 80,
      summary: "节奏偏慢",
      dimensions: [
        {
          name: "叙事节奏",
          score: 70,
          issues: ["开头拖沓"],
          suggestions: ["删去回忆"],
        },
        { name: "人物行为", score: 90, issues: [], suggestions: ["强化动机"] },
      ],
    });
    await runner.reviewToAgentRequest();
    const expected =
      "根据本章审稿报告提出安全修改方案。优先修改当前章节正文或章纲；逐项对应问题，不要改变核心剧情，不要删除内容。审稿报告：\n节奏偏慢\n叙事节奏问题：开头拖沓\n叙事节奏建议：删去回忆\n人物行为建议：强化动机";
    expect(host.request).toBe(expected);
    expect(host.agentTabShown).toBe(true);
    expect(host.sessions[0].request).toBe(expected);
    expect(model.calls).toHaveLength(2);
  });

  it("keeps the request of a review whose model ran on within 100,000 characters", async () => {
    const { model, host, runner } = setUp([plan([]), proposalReply()]);
    const runaway = "开头拖沓，".repeat(400_000);
    withReview(host, {
      id: "r",
      createdAt: "",
      overallScore: 60,
      summary: "节奏偏慢",
      dimensions: [
        { name: "叙事节奏", score: 60, issues: [runaway, "结尾仓促"], suggestions: ["删去回忆"] },
      ],
    });
    await runner.reviewToAgentRequest();
    expect(host.request.length).toBeLessThanOrEqual(100_000);
    expect(host.request).toMatch(/审稿报告：\n节奏偏慢\n叙事节奏问题：开头拖沓，开头拖沓，/);
    expect(host.sessions[0].request).toBe(host.request);
    expect(model.calls[1].request.userPrompt.length).toBeLessThan(200_000);
  });
});
