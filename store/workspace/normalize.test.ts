import { describe, expect, it } from "vitest";
import { defaultAgentSkills } from "./builtinSkills";
import { normalizeNovel, normalizeWorkspace } from "./normalize";
import { createSampleNovel } from "./sampleNovel";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import { character } from "./testing/fixtures";

const now = "2026-01-02T03:04:05.678Z";

/** A small stored novel: two chapters, two characters, one plot line. */
function storedNovel(extra: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    id: "n1",
    title: "测试",
    author: "",
    genre: "",
    premise: "",
    worldview: "",
    targetWords: 100000,
    outline: "",
    createdAt: now,
    updatedAt: now,
    volumes: [{ id: "v1", title: "第一卷", outline: "", order: 1 }],
    chapters: [
      {
        id: "c1",
        number: 1,
        title: "一",
        status: "draft",
        targetWords: 2200,
        outline: "",
        content: "",
        summary: "",
        updatedAt: now,
        versions: [],
      },
      {
        id: "c2",
        number: 2,
        title: "二",
        status: "draft",
        targetWords: 2200,
        outline: "",
        content: "",
        summary: "",
        updatedAt: now,
        versions: [],
      },
    ],
    characters: [character("a", "甲"), character("b", "乙")],
    relationships: [],
    plotLines: [
      {
        id: "p1",
        name: "主线",
        type: "主线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "",
        clues: [],
      },
    ],
    timeline: [],
    foreshadows: [],
    ...extra,
  };
}

function withChapter(changes: Record<string, unknown>) {
  const novel = storedNovel();
  const chapters = novel.chapters as Array<Record<string, unknown>>;
  return { ...novel, chapters: [{ ...chapters[0], ...changes }, chapters[1]] };
}

function firstChapter(changes: Record<string, unknown>) {
  return normalizeNovel(withChapter(changes)).chapters[0];
}

function workspaceOf(extra: Record<string, unknown> = {}) {
  return { novels: [storedNovel()], ...extra };
}

describe("chapter defaults", () => {
  it.each([
    [3000, 2200],
    [2500, 2500],
    [undefined, 2200],
    [null, 2200],
    [0, 2200],
    [Number.NaN, 2200],
    ["", 2200],
    [false, 2200],
    [3001, 3001],
  ])("targetWords %s reads back as %s", (stored, expected) => {
    expect(firstChapter({ targetWords: stored }).targetWords).toBe(expected);
  });

  it.each([
    [{ status: "done", content: "" }, "done"],
    [{ status: "writing", content: "" }, "planned"],
    [{ status: "draft", content: "<p>有字</p>" }, "drafting"],
    [{ status: "done", workflowStatus: "review" }, "review"],
  ])("workflowStatus of %j is %s", (changes, expected) => {
    expect(firstChapter(changes).workflowStatus).toBe(expected);
  });

  it("fills the plain defaults; a volume id that names no volume counts as none", () => {
    const chapter = firstChapter({ volumeId: "gone" });
    expect(chapter).toMatchObject({
      volumeId: "v1",
      goal: "",
      conflict: "",
      turningPoint: "",
      pacing: "slow",
      locked: false,
      bookmarked: false,
      annotations: [],
      sceneCards: [],
    });
    expect(firstChapter({}).volumeId).toBe("v1");
    expect(firstChapter({ volumeId: null }).volumeId).toBe("v1");
  });

  it("filters references: own and unknown dependencies, deleted characters; repeats of characters stay", () => {
    const chapter = firstChapter({
      dependencyIds: ["c1", "c2", "zz", "c2"],
      characterIds: ["a", "gone", "a", "b"],
      plotLineIds: ["p1", "gone"],
    });
    expect(chapter.dependencyIds).toEqual(["c2"]);
    expect(chapter.characterIds).toEqual(["a", "a", "b"]);
    expect(chapter.plotLineIds).toEqual(["p1"]);
  });
});

describe("chapter attachments", () => {
  it("versions: empty content stays, null content is dropped, missing labels count stored positions", () => {
    const versions = firstChapter({
      versions: [
        { id: "x", content: null },
        { id: "v-empty", content: "", label: "  手动  ", createdAt: " 2025-01-01T00:00:00.000Z " },
        "not an object",
        { id: "v3", content: "<p>旧</p>" },
        { id: " v3 ", content: "<p>重复</p>" },
        { content: "<p>无 id</p>" },
      ],
    }).versions;
    expect(versions).toEqual([
      { id: "v-empty", label: "手动", content: "", createdAt: "2025-01-01T00:00:00.000Z" },
      { id: "v3", label: "历史版本 4", content: "<p>旧</p>", createdAt: now },
    ]);
  });

  it("a dropped entry does not reserve its id", () => {
    const versions = firstChapter({
      versions: [
        { id: "v", content: 5 },
        { id: "v", content: "ok" },
      ],
    }).versions;
    expect(versions).toEqual([{ id: "v", label: "历史版本 2", content: "ok", createdAt: now }]);
  });

  it("annotations need an id and a text; only a stored true resolves", () => {
    const annotations = firstChapter({
      annotations: [
        { id: "n1", text: "  注意  ", quote: 3, resolved: "true" },
        { id: "n2", text: "   " },
        { id: "n3", text: "好", quote: " 引文 ", resolved: true, createdAt: "t" },
      ],
    }).annotations;
    expect(annotations).toEqual([
      { id: "n1", text: "注意", quote: "", resolved: false, createdAt: now },
      { id: "n3", text: "好", quote: "引文", resolved: true, createdAt: "t" },
    ]);
  });

  it("scene cards stored with orders 5, 2 and none come back 2, 3, 5 renumbered 1 to 3", () => {
    const cards = firstChapter({
      sceneCards: [
        { id: "s5", title: "五", order: 5, extra: "dropped" },
        { id: "s2", title: " 二 ", order: 2, location: " 码头 " },
        { id: "s-none", title: "无序" },
        { id: "s-untitled", title: "" },
      ],
    }).sceneCards!;
    expect(cards.map((card) => [card.id, card.order])).toEqual([
      ["s2", 1],
      ["s-none", 2],
      ["s5", 3],
    ]);
    expect(cards[0]).toEqual({
      id: "s2",
      title: "二",
      location: "码头",
      time: "",
      viewpoint: "",
      goal: "",
      conflict: "",
      outcome: "",
      order: 1,
    });
  });
});

describe("novel records", () => {
  it("keeps the first of two relationships with one direction, the opposite one, and drops self and dangling ones", () => {
    const novel = normalizeNovel(
      storedNovel({
        relationships: [
          { id: "r1", sourceCharacterId: "a", targetCharacterId: "b", label: "一" },
          { id: "r2", sourceCharacterId: "a", targetCharacterId: "b", label: "二" },
          { id: "r3", sourceCharacterId: "b", targetCharacterId: "a", label: "反向" },
          { id: "r4", sourceCharacterId: "a", targetCharacterId: "a" },
          { id: "r5", sourceCharacterId: "a", targetCharacterId: "deleted" },
        ],
      }),
    );
    expect(novel.relationships.map((relationship) => relationship.id)).toEqual(["r1", "r3"]);
    expect(novel.relationships[0].history).toEqual([]);
  });

  it("merged foreshadows: chapters that named the second name the first, once", () => {
    const novel = normalizeNovel({
      ...withChapter({ foreshadowIds: ["f2", "f1", "gone", "f3"] }),
      foreshadows: [
        {
          id: "f1",
          title: "玉佩来历",
          status: "待推进",
          description: "",
          introducedChapterId: "c1",
          latestChapterId: "deleted",
          plannedResolution: "",
        },
        {
          id: "f2",
          title: "玉佩来历伏笔",
          status: "已回收",
          description: "新",
          introducedChapterId: "c2",
          latestChapterId: "c2",
          plannedResolution: "",
        },
        {
          id: "f3",
          title: "灯塔",
          status: "待推进",
          description: "",
          introducedChapterId: null,
          latestChapterId: null,
          plannedResolution: "",
        },
      ],
    });
    expect(novel.foreshadows).toEqual([
      {
        id: "f1",
        title: "玉佩来历",
        status: "已回收",
        description: "新",
        introducedChapterId: "c1",
        latestChapterId: "c2",
        plannedResolution: "",
      },
      {
        id: "f3",
        title: "灯塔",
        status: "待推进",
        description: "",
        introducedChapterId: null,
        latestChapterId: null,
        plannedResolution: "",
      },
    ]);
    expect(novel.chapters[0].foreshadowIds).toEqual(["f1", "f3"]);
  });

  it("a foreshadow whose title is not text still loads, read as text", () => {
    const novel = normalizeNovel(
      storedNovel({
        foreshadows: [
          {
            id: "f1",
            title: null,
            status: "待推进",
            description: "",
            introducedChapterId: null,
            latestChapterId: null,
            plannedResolution: "",
          },
          {
            id: "f2",
            title: 42,
            status: "待推进",
            description: "",
            introducedChapterId: null,
            latestChapterId: null,
            plannedResolution: "",
          },
          {
            id: "f3",
            title: "玉佩",
            status: "待推进",
            description: "",
            introducedChapterId: null,
            latestChapterId: null,
            plannedResolution: "",
          },
        ],
      }),
    );
    expect(novel.foreshadows.map((foreshadow) => [foreshadow.id, foreshadow.title])).toEqual([
      ["f1", ""],
      ["f2", "42"],
      ["f3", "玉佩"],
    ]);
  });

  it("plot-line, timeline, character and canon defaults and references", () => {
    const novel = normalizeNovel(
      storedNovel({
        plotLines: [
          { id: "p1", name: "主线", nextEvent: "见面", clues: [] },
          { id: "p2", name: "支线", nextEvent: "", clues: [], pendingEvents: ["已有"] },
        ],
        timeline: [
          {
            id: "t1",
            chapterId: "deleted",
            characterIds: ["a", "gone"],
            plotLineIds: ["p1", "gone"],
          },
        ],
        characters: [
          {
            id: "a",
            name: "甲",
            memories: [
              { id: "m1", chapterId: "deleted" },
              { id: "m2", chapterId: "c1" },
            ],
          },
        ],
        canonEntries: [
          { id: "k1", sourceChapterId: "deleted", sourceChapterIds: ["c2", "deleted", "c2"] },
          {
            id: "k2",
            kind: "rule",
            sourceChapterId: "c1",
            sourceChapterIds: ["c2", "c1"],
            evidence: "证据",
            history: [{ id: "h" }],
          },
        ],
      }),
    );
    expect(novel.plotLines[0]).toMatchObject({
      completedEvents: [],
      pendingEvents: ["见面"],
      turningPoints: [],
      climax: "",
      truthReveals: [],
    });
    expect(novel.plotLines[1].pendingEvents).toEqual(["已有"]);
    expect(novel.timeline[0]).toMatchObject({
      chapterId: null,
      characterIds: ["a"],
      plotLineIds: ["p1"],
    });
    expect(novel.characters[0]).toMatchObject({
      appearanceStatus: "未出场",
      mustAppearNext: false,
    });
    expect(novel.characters[0].memories!.map((memory) => memory.chapterId)).toEqual([null, "c1"]);
    expect(novel.canonEntries![0]).toMatchObject({
      kind: "fact",
      sourceChapterId: null,
      sourceChapterIds: ["c2"],
      evidence: "",
      history: [],
    });
    expect(novel.canonEntries![1]).toMatchObject({
      kind: "rule",
      sourceChapterId: "c1",
      sourceChapterIds: ["c1", "c2"],
      evidence: "证据",
    });
  });

  it("novel-level defaults; extra fields pass through", () => {
    const novel = normalizeNovel(
      storedNovel({ volumes: [], exportTemplates: [], custom: { keep: true } }),
    );
    expect(novel.volumes).toHaveLength(1);
    expect(novel.volumes[0]).toMatchObject({ title: "第一卷", outline: "", order: 1 });
    expect(novel.chapters[0].volumeId).toBe(novel.volumes[0].id);
    expect(novel.exportTemplates!.map((template) => template.id)).toEqual([
      "web-default",
      "print-a5",
      "submission-a4",
    ]);
    expect(novel).toMatchObject({
      activeExportTemplateId: "web-default",
      dailyWordGoal: 2000,
      bookAuditReport: null,
      contextSummaries: [],
      storyBranches: [],
      memoryIssueResolutions: [],
      canonEntries: [],
      custom: { keep: true },
    });
    expect(
      normalizeNovel(storedNovel({ activeExportTemplateId: "missing" })).activeExportTemplateId,
    ).toBe("missing");
    // Values of another kind: a goal as text, templates that are no records.
    const unusable = normalizeNovel(
      storedNovel({ dailyWordGoal: "1500", exportTemplates: [null, 3, "A5"] }),
    );
    expect(unusable.dailyWordGoal).toBe(1500);
    expect(unusable.exportTemplates!.map((template) => template.id)).toEqual([
      "web-default",
      "print-a5",
      "submission-a4",
    ]);
  });

  // Every summary is checked for freshness against the chapters it covers
  // (about a millisecond each on a long novel, on each opening of the memory
  // page and each 续写): a restored backup of thousands held the page for seconds.
  it("keeps the stage summaries the program keeps: the first 50 of a longer stored list", () => {
    const summaries = Array.from({ length: 3000 }, (_, index) => ({
      id: `s${index}`,
      fromChapter: 1,
      toChapter: 2,
      summary: `第${index}份`,
      createdAt: now,
    }));
    const ids = (stored: unknown[]) =>
      normalizeNovel(storedNovel({ contextSummaries: stored })).contextSummaries!.map(
        (summary) => summary.id,
      );
    expect(ids(summaries)).toEqual(summaries.slice(0, 50).map((summary) => summary.id));
    expect(ids(summaries.slice(0, 50))).toHaveLength(50);
    expect(ids(["坏", ...summaries.slice(0, 3)])).toEqual(["s0", "s1", "s2"]);
  });
});

describe("workspace level", () => {
  it("an empty provider list reads back with the presets and the first one active", () => {
    const workspace = normalizeWorkspace(
      workspaceOf({ aiProviders: [], activeProviderId: "gone" }),
    );
    expect(workspace.aiProviders.map((provider) => provider.id)).toEqual([
      "deepseek",
      "openai",
      "local",
    ]);
    expect(workspace.activeProviderId).toBe("deepseek");
  });

  it.each([
    ["HTTP://LOCALHOST:11434/v1", false],
    ["https://127.0.0.1/api", false],
    ["http://192.168.1.20:11434/v1", true],
    ["https://api.example.com/v1", true],
    ["http://localhost.evil.example/v1", false],
  ])("a provider at %s without requiresApiKey reads back with %s", (baseUrl, expected) => {
    const [provider] = normalizeWorkspace(
      workspaceOf({ aiProviders: [{ id: "p", baseUrl }] }),
    ).aiProviders;
    expect(provider.requiresApiKey).toBe(expected);
    expect(provider.protocol).toBe("openai");
  });

  it("keeps a stored requiresApiKey and protocol", () => {
    const [provider] = normalizeWorkspace(
      workspaceOf({
        aiProviders: [
          { id: "p", baseUrl: "http://localhost", requiresApiKey: true, protocol: "gemini" },
        ],
      }),
    ).aiProviders;
    expect(provider).toMatchObject({ requiresApiKey: true, protocol: "gemini" });
  });

  it("reads a restored provider's fields of other types as the settings page and generate_text take them", () => {
    const [provider] = normalizeWorkspace(
      workspaceOf({
        aiProviders: [
          {
            id: "p",
            name: "P",
            baseUrl: "https://api.example.com/v1",
            model: "m",
            // generate_text refuses a request whose key flag is no flag, whose
            // protocol is no text or whose output limit is no whole number.
            requiresApiKey: "false",
            protocol: 5,
            maxTokens: 4096.5,
            inputPricePerMillion: "abc",
            outputPricePerMillion: "2.5",
            systemPromptSuffix: 7,
            // The settings page lists the versions: a text there stopped it.
            promptHistory: "x",
          },
        ],
      }),
      now,
    ).aiProviders;
    expect(provider).toEqual({
      id: "p",
      name: "P",
      baseUrl: "https://api.example.com/v1",
      model: "m",
      temperature: 0.75,
      maxTokens: 4097,
      requiresApiKey: true,
      protocol: "openai",
      outputPricePerMillion: 2.5,
      systemPromptSuffix: "7",
    });
  });

  it.each([
    [1e12, 32768],
    [-5, 128],
    [0.4, 128],
    [0, 0],
    [100000, 100000],
  ])("reads a stored output limit of %s as %s", (maxTokens, expected) => {
    const [provider] = normalizeWorkspace(
      workspaceOf({ aiProviders: [{ id: "p", maxTokens }] }),
    ).aiProviders;
    expect(provider.maxTokens).toBe(expected);
  });

  it("keeps the prompt versions of a restored provider that are records, with sound fields", () => {
    const saved = "2025-05-05T05:05:05.000Z";
    const [provider] = normalizeWorkspace(
      workspaceOf({
        aiProviders: [
          {
            id: "p",
            promptHistory: [
              null,
              "旧",
              { id: "v1", createdAt: saved, label: "版本 2", content: "展开场景" },
              { id: "v1", createdAt: 3, label: 1, content: ["x"] },
            ],
          },
        ],
      }),
      now,
    ).aiProviders;
    const history = provider.promptHistory ?? [];
    expect(history).toHaveLength(2);
    expect(history[0]).toEqual({
      id: "v1",
      createdAt: saved,
      label: "版本 2",
      content: "展开场景",
    });
    expect(history[1]).toMatchObject({ createdAt: now, label: "1", content: "" });
    expect(history[1].id).not.toBe("v1");
  });

  it("restores styles and the active style", () => {
    const workspace = normalizeWorkspace(
      workspaceOf({
        writingStyles: [
          { id: "mine", name: "我的" },
          { id: "other", name: "其他" },
        ],
        activeStyleId: "deleted",
      }),
    );
    expect(workspace.activeStyleId).toBe("mine");
    expect(
      normalizeWorkspace(workspaceOf({ writingStyles: [] })).writingStyles.map((style) => style.id),
    ).toEqual(["cinematic", "web-fiction"]);
  });

  it("skills: built-ins appended after custom ones, a reduced built-in regains the memory proposal tool", () => {
    const builtins = defaultAgentSkills();
    const reduced = { ...builtins[1], allowedTools: ["read_chapter"] };
    const custom = { id: "custom", name: "我的", builtin: false, allowedTools: ["read_chapter"] };
    const workspace = normalizeWorkspace(
      workspaceOf({ agentSkills: [custom, reduced], activeAgentSkillId: "deleted" }),
    );
    expect(workspace.agentSkills.map((skill) => skill.id)).toEqual([
      "custom",
      "agent-continuity-reviewer",
      "agent-longform-planner",
      "agent-foreshadow-planner",
      "agent-book-structure-auditor",
      "agent-timeline-auditor",
    ]);
    // Missing texts read as empty; a skill stored without the flag still asks for confirmation.
    expect(workspace.agentSkills[0]).toEqual({
      ...custom,
      description: "",
      instructions: "",
      requireConfirmation: true,
    });
    expect(workspace.agentSkills[1].allowedTools).toEqual([
      "read_chapter",
      "propose_memory_change",
    ]);
    expect(workspace.activeAgentSkillId).toBe("custom");
  });

  it("preferences keep exactly the nine fields", () => {
    const workspace = normalizeWorkspace(
      workspaceOf({ preferences: { theme: "dark", uiScale: 1.2, extra: 1, monthlyBudget: null } }),
    );
    expect(workspace.preferences).toEqual({
      theme: "dark",
      autoBackupMinutes: 5,
      maxAutoBackups: 10,
      onboardingComplete: false,
      monthlyBudget: 100,
      uiScale: 1.2,
      focusMode: false,
      writingReminderDays: 3,
      syncDirectory: "",
    });
  });

  it("preferences of another type take their defaults; numbers in texts are read", () => {
    const { preferences } = normalizeWorkspace(
      workspaceOf({
        preferences: {
          theme: ["dark"],
          autoBackupMinutes: "x",
          maxAutoBackups: "20",
          onboardingComplete: "yes",
          uiScale: {},
          syncDirectory: 7,
        },
      }),
    );
    expect(preferences).toMatchObject({
      theme: "system",
      autoBackupMinutes: 5,
      maxAutoBackups: 20,
      onboardingComplete: false,
      uiScale: 1,
      syncDirectory: "7",
    });
  });

  // The back-end takes whole counts of backups only: stored values the
  // settings could never have given are made what the settings would give.
  it.each([
    [{ maxAutoBackups: 2.5 }, { maxAutoBackups: 3 }],
    [{ maxAutoBackups: -1 }, { maxAutoBackups: 2 }],
    [{ maxAutoBackups: 0 }, { maxAutoBackups: 10 }],
    [{ maxAutoBackups: 500 }, { maxAutoBackups: 100 }],
    [{ autoBackupMinutes: 0 }, { autoBackupMinutes: 5 }],
    [{ autoBackupMinutes: -3 }, { autoBackupMinutes: 1 }],
    [{ autoBackupMinutes: 0.5 }, { autoBackupMinutes: 1 }],
  ])("stored preferences %j read as %j", (stored, read) => {
    const { preferences } = normalizeWorkspace(workspaceOf({ preferences: stored }));
    expect(preferences).toMatchObject(read);
  });

  it("ends interrupted work: running tasks and planning agent runs", () => {
    const task = {
      id: "t",
      novelId: "n1",
      chapterId: "c1",
      action: "draft",
      status: "running",
      providerId: "deepseek",
      createdAt: now,
      updatedAt: now,
    };
    const session = {
      id: "s",
      novelId: "n1",
      chapterId: "c1",
      status: "planning",
      steps: [],
      toolCalls: [],
      updatedAt: now,
    };
    const later = "2030-01-01T00:00:00.000Z";
    const workspace = normalizeWorkspace(
      workspaceOf({ generationTasks: [task], agentSessions: [session] }),
      later,
    );
    expect(workspace.generationTasks[0]).toMatchObject({
      status: "queued",
      recoveryAttempts: 1,
      updatedAt: later,
    });
    expect(workspace.agentSessions[0]).toMatchObject({
      status: "failed",
      error: "应用重启时 Agent 任务尚未完成，请重新执行",
      updatedAt: later,
    });
  });

  // A hand-edited backup: a fractional attempt count showed "（2.5/2）" and
  // let a task be retried past the limit; a negative count or cost lowered the
  // tasks page's totals.
  it.each([
    ["recoveryAttempts", 2.5, 2],
    ["recoveryAttempts", -3, undefined],
    ["recoveryAttempts", "1.9", 1],
    ["promptTokens", -1200, undefined],
    ["promptTokens", 12.7, 12],
    ["completionTokens", "-5", undefined],
    ["completionTokens", 300, 300],
    ["estimatedCost", -0.5, undefined],
    ["estimatedCost", "0.0123", 0.0123],
    ["priority", -2, -2],
  ])("reads a stored task's %s of %j as %j", (name, stored, read) => {
    const task = { id: "t", action: "draft", status: "queued", [name]: stored };
    const [loaded] = normalizeWorkspace(workspaceOf({ generationTasks: [task] })).generationTasks;
    expect(loaded.status).toBe("queued");
    expect((loaded as unknown as Record<string, unknown>)[name]).toBe(read);
    expect(Object.hasOwn(loaded, name)).toBe(read !== undefined);
  });

  it("repairs the active ids and keeps unknown top-level fields", () => {
    const workspace = normalizeWorkspace(
      workspaceOf({ activeNovelId: "gone", activeChapterId: "c2", future: 1 }),
    );
    expect(workspace).toMatchObject({ activeNovelId: "n1", activeChapterId: "c2", future: 1 });
  });

  it.each([
    ["a document without a novels list", {}],
    ["a novel that is not an object", { novels: [3] }],
    ["a chapter that is not an object", { novels: [storedNovel({ chapters: [null] })] }],
  ])("refuses %s with a type error", (_name, document) => {
    expect(() => normalizeWorkspace(document)).toThrow(TypeError);
  });

  it("never changes its argument", () => {
    const document = deepFreeze({
      ...workspaceOf({
        generationTasks: [{ id: "t", action: "sync", status: "running", partialOutput: "x" }],
      }),
      novels: [
        {
          ...withChapter({
            sceneCards: [
              { id: "s2", title: "b", order: 2 },
              { id: "s1", title: "a", order: 1 },
            ],
          }),
          foreshadows: [
            { id: "f1", title: "玉佩来历", status: "待推进" },
            { id: "f2", title: "玉佩来历回收", status: "已回收" },
          ],
        },
      ],
    });
    const snapshot = structuredClone(document);
    normalizeWorkspace(document);
    expect(document).toEqual(snapshot);
  });
});

describe("records that repeat an id", () => {
  it("the first keeps the id and what refers to it; a later one, and one with no id, get new ids", () => {
    const stored = storedNovel({
      chapters: [
        ...(storedNovel().chapters as Array<Record<string, unknown>>),
        { id: "c1", number: 3, title: "抄来的一", versions: [{ id: "v1", content: "<p>旧</p>" }] },
        { number: 4, title: "没有 id", versions: [{ id: "v1", content: "<p>也旧</p>" }] },
      ],
      timeline: [{ id: "e1", title: "收信", chapterId: "c1", characterIds: ["a"] }],
    });
    const chapters = normalizeNovel(stored).chapters;
    expect(chapters.map((chapter) => chapter.title)).toEqual(["一", "二", "抄来的一", "没有 id"]);
    const ids = chapters.map((chapter) => chapter.id);
    expect(ids.slice(0, 2)).toEqual(["c1", "c2"]);
    expect(new Set(ids).size).toBe(4);
    // The versions of the novel's chapters are one kind: the second v1 is renamed.
    expect(chapters[2].versions[0].id).toBe("v1");
    expect(chapters[3].versions[0].id).not.toBe("v1");
    expect(normalizeNovel(stored).timeline[0].chapterId).toBe("c1");
  });

  it("a chapter that repeats a number is numbered after the highest; no other chapter changes", () => {
    const chapters = (storedNovel().chapters as Array<Record<string, unknown>>).concat(
      { id: "c3", number: 2, title: "同号" },
      { id: "c4", number: 5, title: "五" },
      { id: "c5", number: 1, title: "又同号" },
    );
    const numbers = normalizeNovel(storedNovel({ chapters })).chapters.map((c) => c.number);
    expect(numbers).toEqual([1, 2, 6, 5, 7]);
  });

  it("a repeated number too large to count on from gives its chapter one that no chapter has", () => {
    const numbers = (stored: number[]) =>
      normalizeNovel(
        storedNovel({ chapters: stored.map((number, index) => ({ id: `c${index}`, number })) }),
      ).chapters.map((c) => c.number);
    expect(numbers([1e300, 1e300, 1])).toEqual([1e300, 2, 1]);
    expect(numbers([2 ** 53, 2 ** 53, 2 ** 53])).toEqual([2 ** 53, 1, 2]);
  });
});

describe("normalising twice changes nothing more", () => {
  const damaged: Array<[string, unknown]> = [
    ["the sample workspace", { novels: [createSampleNovel()] }],
    [
      "a document with merged foreshadows, duplicate relationships and loose attachments",
      {
        novels: [
          {
            ...withChapter({
              targetWords: 3000,
              foreshadowIds: ["f2", "f2"],
              versions: [
                { id: "v", content: "" },
                { id: "v", content: "dup" },
              ],
              sceneCards: [
                { id: "b", title: "b", order: 2 },
                { id: "a", title: "a", order: 2 },
                { id: "c", title: "c" },
              ],
              annotations: [{ id: "n", text: " x " }],
            }),
            volumes: [],
            foreshadows: [
              { id: "f1", title: "玉佩来历", status: "待推进", introducedChapterId: "gone" },
              { id: "f2", title: "玉佩来历伏笔推进", status: "推进中" },
              { id: "f3", title: "！！", status: "待推进" },
              { id: "f4", title: "？？", status: "待推进" },
            ],
            relationships: [
              { id: "r1", sourceCharacterId: "a", targetCharacterId: "b" },
              { id: "r2", sourceCharacterId: "a", targetCharacterId: "b" },
            ],
            canonEntries: [{ id: "k", sourceChapterId: "c1", sourceChapterIds: ["c2"] }],
          },
        ],
        aiProviders: [{ id: "x", baseUrl: "http://localhost:1234" }],
        agentSkills: [{ id: "agent-longform-planner", builtin: true, allowedTools: [] }],
        generationTasks: [
          { id: "t1", action: "draft", status: "running", recoveryAttempts: 2 },
          { id: "t2", action: "rewrite", status: "running" },
          { id: "t3", action: "review", status: "running", partialOutput: "abc" },
        ],
        agentSessions: [{ id: "s", status: "planning" }],
        preferences: { theme: "light", junk: true },
      },
    ],
    ["an empty library", { novels: [], activeNovelId: "x", preferences: "broken" }],
  ];

  it.each(damaged)("%s", (_name, document) => {
    const once = normalizeWorkspace(document, now);
    expect(normalizeWorkspace(structuredClone(once), now)).toEqual(once);
  });
});

describe("lists that are replaced when they are no list", () => {
  it.each([
    ["a text", "broken"],
    ["an object", { id: "x" }],
  ])("providers, styles, skills and volumes stored as %s take their defaults", (_name, value) => {
    const workspace = normalizeWorkspace({
      novels: [storedNovel({ volumes: value })],
      aiProviders: value,
      writingStyles: value,
      agentSkills: value,
    });
    expect(workspace.aiProviders).toHaveLength(3);
    expect(workspace.writingStyles).toHaveLength(2);
    expect(workspace.agentSkills).toHaveLength(5);
    expect(workspace.novels[0].volumes).toHaveLength(1);
  });
});

describe("records that lack fields or hold values of another type", () => {
  const time = "2025-05-05T05:05:05.000Z";
  const sparseNovel = normalizeNovel({
    id: "n",
    updatedAt: time,
    volumes: [{ id: "v1" }, { id: "v2", title: 2, order: "7" }],
    chapters: [
      { id: "c1", number: "一", title: { a: 1 }, content: 5, versions: [{ id: "v", content: "" }] },
      { id: "c2", targetWords: "2500", locked: "yes" },
    ],
    characters: [
      { id: "x1", name: "甲", memories: [{ id: "m1" }] },
      { id: "x2", name: 7, age: 29, bio: ["长"], color: null },
    ],
    relationships: [
      { id: "r1", sourceCharacterId: "x1", targetCharacterId: "x2", closeness: 180 },
      { id: "r2", sourceCharacterId: "x2", targetCharacterId: "x1", closeness: "近" },
    ],
    plotLines: [
      { id: "p1", clues: "灯塔", progress: "35", pendingEvents: "x", nextEvent: "见面" },
      { id: "p2", clues: ["甲", 2, null], progress: -5, completedEvents: 3 },
    ],
    timeline: [{ id: "t1", title: 9 }],
    foreshadows: [{ id: "f1" }],
    canonEntries: [{ id: "k1", history: "旧" }],
    contextSummaries: [{ id: "s1", majorEvents: "火灾", stale: "yes" }, "坏"],
    memoryIssueResolutions: [{ issueKey: "k" }],
  });

  it("fills each absent or mistyped field with its default and reads numbers and numeric texts across", () => {
    const [first, second] = sparseNovel.chapters;
    expect([first.number, first.title, first.content, first.status, first.updatedAt]).toEqual([
      1,
      "",
      "5",
      "draft",
      time,
    ]);
    expect(first.versions[0].createdAt).toBe(time);
    expect([second.number, second.targetWords, second.locked]).toEqual([2, 2500, false]);
    expect(
      sparseNovel.volumes.map((volume) => [volume.title, volume.outline, volume.order]),
    ).toEqual([
      ["", "", 1],
      ["2", "", 7],
    ]);
    expect(sparseNovel.characters[0]).toMatchObject({
      name: "甲",
      role: "",
      bio: "",
      color: "#766A5F",
      memories: [{ id: "m1", chapterId: null, text: "", createdAt: time }],
    });
    expect(sparseNovel.characters[1]).toMatchObject({ name: "7", age: "29", bio: "" });
    expect(sparseNovel.relationships.map((relation) => relation.closeness)).toEqual([100, 50]);
    expect(sparseNovel.relationships[0]).toMatchObject({ label: "", note: "", updatedAt: time });
    expect(sparseNovel.plotLines[0]).toMatchObject({
      name: "",
      type: "支线",
      status: "进行中",
      clues: [],
      progress: 35,
      pendingEvents: ["见面"],
    });
    expect(sparseNovel.plotLines[1]).toMatchObject({
      clues: ["甲", "2"],
      progress: 0,
      completedEvents: [],
    });
    expect(sparseNovel.timeline[0]).toMatchObject({ title: "9", date: "", description: "" });
    expect(sparseNovel.foreshadows[0]).toMatchObject({ title: "", status: "待推进" });
    expect(sparseNovel.canonEntries![0]).toMatchObject({
      kind: "fact",
      category: "允许演化",
      title: "",
      locked: false,
      updatedAt: time,
      history: [],
    });
    expect(sparseNovel.contextSummaries).toEqual([
      {
        id: "s1",
        fromChapter: 0,
        toChapter: 0,
        summary: "",
        majorEvents: [],
        characterChanges: [],
        plotProgress: [],
        foreshadows: [],
        unresolvedConflicts: [],
        stale: false,
        createdAt: time,
      },
    ]);
    expect(sparseNovel.memoryIssueResolutions).toEqual([
      {
        issueKey: "k",
        issueFingerprint: "",
        disposition: "acknowledged",
        note: "",
        resolvedAt: time,
      },
    ]);
  });

  it("fills the records of the workspace, and fails a task that says too little", () => {
    const loaded = normalizeWorkspace(
      {
        novels: [],
        aiProviders: [{ id: "p", temperature: "0.3" }],
        writingStyles: [{ id: "w", name: 3 }],
        generationTasks: [{ id: "g" }],
        agentSessions: [{ id: "a", steps: [{ id: "s" }], toolCalls: [{ id: "t" }] }],
      },
      now,
    );
    expect(loaded.aiProviders[0]).toMatchObject({
      name: "",
      baseUrl: "",
      model: "",
      temperature: 0.3,
      maxTokens: 4096,
    });
    expect(loaded.writingStyles[0]).toMatchObject({ name: "3", tropes: "", bannedWords: "" });
    expect(loaded.generationTasks[0]).toMatchObject({
      novelId: "",
      chapterId: "",
      action: "draft",
      status: "failed",
      createdAt: now,
      updatedAt: now,
    });
    expect(loaded.agentSessions[0]).toMatchObject({
      request: "",
      status: "failed",
      createdAt: now,
      steps: [{ id: "s", label: "", status: "failed" }],
      toolCalls: [{ id: "t", name: "", status: "completed", summary: "", createdAt: now }],
    });
  });

  it("fills the lists of a stored review, story-fact draft and book audit; a result that is no record is none", () => {
    const novel = normalizeNovel({
      id: "n",
      updatedAt: time,
      chapters: [
        {
          id: "c1",
          reviewReport: { id: "r", dimensions: [{ name: "节奏" }, 3] },
          intelligenceDraft: { id: "d", items: "x" },
        },
        { id: "c2", reviewReport: "坏", intelligenceDraft: null },
      ],
      bookAuditReport: {
        id: "q",
        issues: [
          { title: "断线", chapterNumbers: [2, "x"] },
          // A restored report naming 100,000 chapters is cut as an answer is.
          { title: "多", chapterNumbers: Array.from({ length: 100_000 }, (_, index) => index) },
        ],
      },
    });
    const [first, second] = novel.chapters;
    expect(first.reviewReport).toEqual({
      id: "r",
      summary: "",
      overallScore: 0,
      createdAt: time,
      dimensions: [{ name: "节奏", score: 0, issues: [], suggestions: [] }],
    });
    expect(first.intelligenceDraft).toEqual({ id: "d", summary: "", createdAt: time, items: [] });
    expect([second.reviewReport, second.intelligenceDraft]).toEqual([undefined, null]);
    expect(novel.bookAuditReport?.issues).toEqual([
      {
        title: "断线",
        category: "",
        severity: "info",
        detail: "",
        evidence: "",
        suggestion: "",
        chapterNumbers: [2],
      },
      expect.objectContaining({
        title: "多",
        chapterNumbers: Array.from({ length: 200 }, (_, index) => index),
      }),
    ]);
  });

  it("gives back a document it made in the same text, its key order kept", () => {
    const once = normalizeWorkspace({ novels: [createSampleNovel()] }, now);
    expect(JSON.stringify(normalizeWorkspace(JSON.parse(JSON.stringify(once)), now))).toBe(
      JSON.stringify(once),
    );
  });
});
