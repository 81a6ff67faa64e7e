import { afterEach, describe, expect, it } from "vitest";
import { defaultProviders } from "../gateway/providers";
import { gate, installFakeModel, removeFakeModel } from "./testing/fakeModel";
import { makeCanonEntry, makeChapter, makeNovel } from "./testing/novelFixture";
import {
  abResultLine,
  canRunRevisionLoop,
  generatePublicationCopy,
  labContext,
  labTexts,
  runAutoRevisionLoop,
  runPromptAbTest,
  styleFromSample,
  workflowSkill,
} from "./writingLab";

afterEach(removeFakeModel);

const [first, second] = defaultProviders();

describe("style learning", () => {
  it("refuses 199 characters after trimming and accepts 200", () => {
    expect(styleFromSample(`  ${"字".repeat(199)}\n`, "s", "2026/3/1")).toBeNull();
    expect(styleFromSample("字".repeat(200), "s", "2026/3/1")?.name).toBe("学习文风 2026/3/1");
  });

  it.each([
    // The average counts the marks: 23 characters and 。 make 24 (short), 24 and 。 make 25 (long). No mark at all is one sentence.
    [`${"甲".repeat(23)}。`.repeat(10), "短句推进、快速切场、章末钩子", 24],
    [`${"乙".repeat(24)}。`.repeat(10), "长短句交替、场景沉浸、层层铺垫", 25],
    ["丙".repeat(260), "长短句交替、场景沉浸、层层铺垫", 260],
  ])("sentence length decides the tropes (%#)", (sample, tropes, average) => {
    const style = styleFromSample(sample, "s", "d")!;
    expect(style.tropes).toBe(tropes);
    expect(style.descriptionPreferences).toBe(
      `平均句长 ${average} 字；保持样本的感官描写密度与段落节奏。`,
    );
  });

  it("takes vocabulary 8 characters at a time, a rest of 4 or more, distinct, at most 12", () => {
    const style = styleFromSample(
      `${"一二三四五六七八九十"}，“你好”“再见”。${"子".repeat(200)}`,
      "s",
      "d",
    )!;
    expect(style.vocabulary.split("、").slice(0, 2)).toEqual([
      "一二三四五六七八",
      "子子子子子子子子",
    ]);
    // Two quoted lines over 2 sentences: above a quarter.
    expect(style.dialogueRequirements).toBe("保持较高对话占比，以动作和潜台词承载信息");
  });
});

describe("side-by-side test", () => {
  it("calls every provider at once, keeps their order and reports a failure beside a success", async () => {
    const hold = gate();
    const model = installFakeModel([
      { content: "甲的场景", hold: hold.promise },
      { err: "模型服务暂时不可用（500 Internal Server Error），作品数据未受影响，请稍后重试。" },
    ]);
    const novel = makeNovel({
      canonEntries: [
        makeCanonEntry("k", { category: "不可更改", title: "潮汐", content: "一日两次" }),
      ],
    });
    let tick = 0;
    const running = runPromptAbTest([first, second], novel, "写一场雨夜", () => (tick += 10));
    // Both requests are out while the first is still held.
    await model.callsReached(2);
    hold.open();
    const results = await running;
    expect(results.map((result) => [result.providerId, result.text, result.error])).toEqual([
      [first.id, "甲的场景", undefined],
      [
        second.id,
        "",
        "模型服务暂时不可用（500 Internal Server Error），作品数据未受影响，请稍后重试。",
      ],
    ]);
    expect(abResultLine(results[0])).toMatch(/^\d+ ms · 4 字$/);
    const request = model.calls[0].request;
    expect(request.userPrompt).toBe(`${labContext(novel)}\n\n测试任务：写一场雨夜`);
    expect(request.userPrompt).toContain("[不可更改]潮汐：一日两次");
    expect(request.maxTokens).toBe(Math.min(first.maxTokens, 2500));
    expect(new Set(model.calls.map((call) => call.taskId)).size).toBe(2);
  });
});

describe("side-by-side test answers", () => {
  // An answer without text (a thinking model cut off inside its thoughts)
  // reads as that provider's failure, not as a scene of 0 字.
  it.each([
    ["nothing", ""],
    ["blank lines", " \n\u3000 "],
    ["thoughts cut off before they close", "<think>先想场景"],
  ])("reports an answer of %s as that provider's failure", async (_, answer) => {
    installFakeModel([{ content: answer }, { content: "乙的场景" }]);
    const results = await runPromptAbTest([first, second], makeNovel(), "写一场雨夜");
    expect(results.map((result) => [result.text, result.error])).toEqual([
      ["", "模型返回的正文为空"],
      ["乙的场景", undefined],
    ]);
  });
});

describe("revision loop", () => {
  const chapter = makeChapter(3, { content: "<p>旧稿第一段</p>" });

  it.each([
    ["a locked chapter", { ...chapter, locked: true }, first],
    ["a chapter without content", { ...chapter, content: " " }, first],
    ["an emptied chapter's paragraph", { ...chapter, content: "<p></p>" }, first],
    ["an editor's empty line", { ...chapter, content: "<p><br></p>" }, first],
    ["paragraphs of spaces only", { ...chapter, content: "<p>&nbsp;</p><p> \u3000</p>" }, first],
    ["no provider", chapter, undefined],
  ])("does not run on %s", (_, target, provider) => {
    expect(canRunRevisionLoop(target, provider)).toBe(false);
  });

  it("shows the model the chapter's text as the author reads it, not its markup's entities", async () => {
    const model = installFakeModel([{ content: "审" }, { content: "稿" }, { content: "复" }]);
    const marked = makeChapter(3, { content: "<p>温度&lt;零度，x&gt;y&amp;z&nbsp;止</p>" });
    await runAutoRevisionLoop(
      makeNovel(),
      marked,
      first,
      () => {},
      () => "2026-03-01T00:00:00.000Z",
    );
    expect(model.calls[0].request.userPrompt).toMatch(/\n温度<零度，x>y&z 止\n$/);
  });

  it("reviews, revises and reviews again in turn and answers a branch", async () => {
    const model = installFakeModel([
      { content: "初审 60 分" },
      { content: "新稿一\n\n新稿<二>" },
      { content: "复审 85 分" },
    ]);
    const progress: string[] = [];
    const branch = await runAutoRevisionLoop(
      makeNovel({
        premise: "雾港",
        canonEntries: [makeCanonEntry("k", { title: "灯塔", content: "不灭" })],
      }),
      chapter,
      first,
      (message) => progress.push(message),
      () => "2026-03-01T00:00:00.000Z",
    );
    expect(progress).toEqual(["第一次审稿中……", "正在根据问题生成修改副本……", "复审修改副本中……"]);
    expect(model.calls[1].request.userPrompt).toBe(
      "作品设定：雾港\n故事圣经：灯塔:不灭\n初审意见：初审 60 分\n原正文：旧稿第一段\n",
    );
    expect(model.calls[2].request.userPrompt).toContain("修改稿：新稿一\n\n新稿<二>");
    expect(model.calls.map((call) => call.request.maxTokens)).toEqual([
      1800,
      Math.max(first.maxTokens, 5000),
      1600,
    ]);
    expect(branch).toMatchObject({
      name: "第3章自动修稿候选",
      fromChapterId: chapter.id,
      targetChapterId: chapter.id,
      premise: "初审：初审 60 分\n\n复审：复审 85 分",
      content: "<p>新稿一</p><p>新稿&lt;二&gt;</p>",
      status: "试验中",
    });
  });

  it.each([
    ["nothing", ""],
    ["blank lines", "  \n\n \u3000 "],
    ["only a thinking model's thoughts", "<think>先想想怎么改</think>\n"],
    ["thoughts cut off before they close", "<think>先想想怎么改，第一段要"],
  ])("fails, without a branch or a second review, on a revised copy of %s", async (_, revised) => {
    const model = installFakeModel([
      { content: "初审" },
      { content: revised },
      { content: "复审" },
    ]);
    await expect(
      runAutoRevisionLoop(
        makeNovel(),
        chapter,
        first,
        () => {},
        () => "2026-03-01T00:00:00.000Z",
      ),
    ).rejects.toThrow("模型返回的正文为空");
    expect(model.calls).toHaveLength(2);
  });
});

describe("revision loop reviews", () => {
  const chapter = makeChapter(3, { content: "<p>旧稿第一段</p>" });
  const empties = [
    ["nothing", ""],
    ["blank lines", " \n\u3000 "],
    ["only a thinking model's thoughts", "<think>先看节奏</think>\n"],
    ["thoughts cut off before they close", "<think>先看节奏，第一段"],
  ];

  // A review that says nothing is no review: the copy would be revised
  // without any opinion, and the branch would claim a report it lacks.
  it.each(empties)(
    "fails at once, before the costly revision, on a first review of %s",
    async (_, review) => {
      const model = installFakeModel([
        { content: review },
        { content: "新稿" },
        { content: "复审" },
      ]);
      await expect(
        runAutoRevisionLoop(
          makeNovel(),
          chapter,
          first,
          () => {},
          () => "t",
        ),
      ).rejects.toThrow("模型没有返回审稿意见");
      expect(model.calls).toHaveLength(1);
    },
  );

  it.each(empties)("fails, without a branch, on a second review of %s", async (_, review) => {
    installFakeModel([{ content: "初审" }, { content: "新稿" }, { content: review }]);
    await expect(
      runAutoRevisionLoop(
        makeNovel(),
        chapter,
        first,
        () => {},
        () => "t",
      ),
    ).rejects.toThrow("模型没有返回审稿意见");
  });
});

describe("custom workflow", () => {
  it("needs a name and instructions, and always asks for confirmation", () => {
    expect(workflowSkill("检查", "  ", "id")).toBeNull();
    expect(workflowSkill(" 检查 ", "先读人物", "id")).toMatchObject({
      name: " 检查 ",
      requireConfirmation: true,
      builtin: false,
    });
    // The exact tools, in their order: a list that misses or reorders one is wrong.
    expect(workflowSkill("检查", "先读人物", "id")?.allowedTools).toEqual([
      "read_novel_setting",
      "read_chapter",
      "read_characters",
      "read_plot_lines",
      "read_foreshadows",
      "propose_chapter_change",
      "propose_memory_change",
    ]);
  });
});

describe("publication copy", () => {
  it("asks once with the volumes in their order, each by its summary or else its outline", async () => {
    const model = installFakeModel([{ content: "# 简介" }]);
    const novel = makeNovel({
      title: "雾港",
      premise: "旧信牵出海难",
      summary: "林照追查十年前的海难。",
      volumes: [
        { id: "v3", title: "终卷", outline: "终卷纲", order: 3 },
        { id: "v1", title: "起卷", outline: "起卷纲", summary: "起卷摘要", order: 1 },
        { id: "v2", title: "中卷", outline: "中卷纲", summary: "", order: 2 },
      ],
    });
    expect(await generatePublicationCopy(novel, first)).toBe("# 简介");
    expect(model.calls).toHaveLength(1);
    const { request } = model.calls[0];
    expect(request.systemPrompt).toBe("你是小说出版编辑。");
    expect(request.userPrompt).toBe(
      [
        "根据资料生成：1. 150字作品简介；2. 500字前情提要；3. 各分卷一句话总结。",
        "作品：雾港",
        "核心：旧信牵出海难",
        "全书摘要：林照追查十年前的海难。",
        "分卷：起卷:起卷摘要",
        "中卷:中卷纲",
        "终卷:终卷纲",
      ].join("\n"),
    );
    expect(request.maxTokens).toBe(2200);
  });

  it("fails with the provider's refusal", async () => {
    installFakeModel([{ err: "模型服务返回 401：密钥无效" }]);
    await expect(generatePublicationCopy(makeNovel(), first)).rejects.toBe(
      "模型服务返回 401：密钥无效",
    );
  });

  it.each([
    ["nothing", ""],
    ["blank lines", " \n\n\u3000"],
    ["only a thinking model's thoughts", "<think>先列提纲</think>"],
    ["thoughts cut off before they close", "\n<think>先列提纲：一、简介"],
  ])("fails on an answer of %s rather than saving an empty file", async (_, answer) => {
    installFakeModel([{ content: answer }]);
    await expect(generatePublicationCopy(makeNovel(), first)).rejects.toThrow(labTexts.copyEmpty);
  });
});
