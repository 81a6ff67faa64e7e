import { afterEach, describe, expect, it } from "vitest";
import type { Provider } from "../store/workspace/types";
import {
  compactAnalysisPrompt,
  fallbackProviderFor,
  isContentBlocked,
  localIntelligenceDraft,
  localReviewReport,
  minimalWritingPrompts,
  retryAnalysisCompact,
  retryWritingMinimal,
} from "./fallbacks";
import { installFakeModel, removeFakeModel } from "./testing/fakeModel";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  prose,
} from "./testing/novelFixture";

const provider = (id: string, model = "m", maxTokens = 8192): Provider => ({
  id,
  name: id,
  baseUrl: "https://x.example/v1",
  model,
  temperature: 0.7,
  maxTokens,
  requiresApiKey: false,
});

afterEach(() => removeFakeModel());

describe("content-block detector", () => {
  it.each<[unknown, boolean]>([
    ["模型供应商拒绝了请求（451）：内容安全", true],
    [new Error("HTTP 451 Unavailable"), true],
    ["error 4510", false],
    ["Censorship policy", true],
    ["Content was BLOCKED by filter", true],
    ["blocked content", false],
    ["审查拦截", true],
    ["429 Too Many Requests", false],
    [451, true],
  ])("%s → %s", (error, expected) => {
    expect(isContentBlocked(error)).toBe(expected);
  });

  // A provider's own message follows the back-end's sentence unchanged, up to
  // the megabyte of an error body; a pattern that tries every "content" in it
  // against the rest took more than a minute for this one.
  it.each([
    ["content ".repeat(125_000), false],
    [`Content ${"雾".repeat(1_000_000)} was Blocked`, true],
  ])("reads a provider message of a megabyte in one pass (%#)", (message, expected) => {
    expect(isContentBlocked(new Error(`模型请求参数错误（400 Bad Request）。${message}`))).toBe(
      expected,
    );
  });
});

describe("fallback provider", () => {
  it("takes the first other provider in list order that has a model", () => {
    const list = [provider("a"), provider("b", " "), provider("c"), provider("d")];
    expect(fallbackProviderFor(list, "a")?.id).toBe("c");
    expect(fallbackProviderFor(list, "c")?.id).toBe("a");
    expect(fallbackProviderFor([provider("a")], "a")).toBeNull();
  });
});

describe("minimal writing retry", () => {
  const long = `<p>${prose(12000, 1)}</p><p>${prose(8000, 2)}</p>`;

  it("sends only the last 5,000 characters of a continued chapter, or the selection instead", () => {
    const chapter = makeChapter(4, {
      title: "雨夜",
      content: long,
      outline: "查信",
      pacing: "fast",
    });
    const plain = `${prose(12000, 1)} ${prose(8000, 2)}`;
    const { systemPrompt, userPrompt } = minimalWritingPrompts(chapter, "continue");
    expect(systemPrompt).toBe("你是中文小说写作工具。直接完成写作任务，不解释、不添加标题。");
    expect(userPrompt).toBe(
      [
        "章节：第4章 雨夜",
        "章纲：查信",
        "节奏：较快，但保留关键反应与因果。",
        `待处理文本：${plain.slice(-5000)}`,
        "任务：从已有正文末尾自然续写，不要重复已有内容，不要总结。延续当前叙事视角、语气和节奏。只输出新增正文。",
      ].join("\n\n"),
    );
    expect(minimalWritingPrompts(chapter, "expand", "选中的一句").userPrompt).toContain(
      "待处理文本：选中的一句\n\n任务：扩写",
    );
  });

  it("a draft gets the title instruction, the slow pacing and no text to work on", () => {
    const chapter = makeChapter(2, { content: long, outline: "" });
    const { systemPrompt, userPrompt } = minimalWritingPrompts(chapter, "draft");
    expect(systemPrompt).toBe(
      "你是中文小说写作工具。第一行输出【章名：标题】，随后直接写正文，不解释。",
    );
    expect(userPrompt).not.toContain("待处理文本");
    expect(userPrompt).not.toContain("章纲：");
    expect(userPrompt).toContain("节奏：慢，只推进一个主要节点");
  });

  it("goes through generate_text with the provider's maximum and no streaming", async () => {
    const model = installFakeModel([{ chunks: ["甲", "乙"] }]);
    const result = await retryWritingMinimal(
      provider("a", "m", 3000),
      makeChapter(1),
      "polish",
      "task-1",
    );
    expect(result.content).toBe("甲乙");
    expect(model.calls[0]).toMatchObject({
      taskId: "task-1",
      request: { providerId: "a", maxTokens: 3000 },
    });
  });
});

describe("compact analysis retry", () => {
  it("sends the first 24,000 characters under the analysis prompt and at most 4,096 tokens", async () => {
    const novel = makeNovel({ title: "雾港" });
    const chapter = makeChapter(3, { title: "旧信", content: `<p>${prose(30000)}</p>` });
    const prompt = compactAnalysisPrompt(novel, chapter, "review");
    expect(
      prompt.startsWith(`作品：雾港\n章节：第3章 旧信\n正文：${prose(24000)}\n\n审阅当前章节`),
    ).toBe(true);
    const model = installFakeModel([{ content: "{}" }]);
    await retryAnalysisCompact(provider("a", "m", 9000), novel, chapter, "sync", "t");
    expect(model.calls[0].request.maxTokens).toBe(4096);
    expect(model.calls[0].request.systemPrompt).toBe(
      "你是中文文本分析工具。仅依据给定文本返回要求的 JSON，不续写、不复述敏感内容。",
    );
    expect(model.calls[0].request.userPrompt).toContain("分析当前章节并只输出一个合法 JSON 对象");
  });
});

describe("local story-fact draft", () => {
  it("names present characters, linked plot lines and foreshadows, then one timeline item", () => {
    const novel = makeNovel({
      characters: [
        makeCharacter("c1", { name: "林岚", status: "受伤" }),
        makeCharacter("c2", { name: "周牧" }),
        makeCharacter("c3", { name: "" }),
      ],
      plotLines: [makePlotLine("p1", { name: "旧案", nextEvent: "开棺" }), makePlotLine("p2")],
      foreshadows: [
        makeForeshadow("f1", { title: "玉佩", status: "已回收" }),
        makeForeshadow("f2", { title: "钟声" }),
      ],
    });
    const chapter = makeChapter(12, {
      title: "雨夜",
      content: "<p>林岚推开门。</p>",
      plotLineIds: ["p1"],
      foreshadowIds: ["f1", "f2"],
    });
    const draft = localIntelligenceDraft(novel, chapter);
    expect(draft.items.map((item) => [item.type, item.title])).toEqual([
      ["character_status", "林岚在本章出场"],
      ["plot", "推进剧情线：旧案"],
      ["foreshadow", "推进伏笔：玉佩"],
      ["foreshadow", "推进伏笔：钟声"],
      ["timeline", "第12章：雨夜"],
    ]);
    expect(draft.items[0]).toMatchObject({
      status: "受伤",
      appearanceStatus: "已出场",
      mustAppearNext: false,
    });
    expect(draft.items[1]).toMatchObject({ progressDelta: 5, nextEvent: "开棺" });
    expect(draft.items.slice(2, 4).map((item) => item.foreshadowStatus)).toEqual([
      "已回收",
      "推进中",
    ]);
    expect(draft.items[4]).toMatchObject({
      date: "第12章",
      description: "林岚推开门。",
      characterNames: ["林岚"],
      plotNames: ["旧案"],
    });
    expect(draft.items.every((item) => item.selected)).toBe(true);
    expect(draft.summary).toBe("林岚推开门。");
  });

  it("does not take a name inside another character's longer name for that character", () => {
    const novel = makeNovel({
      characters: [
        makeCharacter("c1", { name: "李明" }),
        makeCharacter("c2", { name: "李明月" }),
        makeCharacter("c3", { name: "明月" }),
        makeCharacter("c4", { name: "周牧" }),
      ],
    });
    const present = (content: string) =>
      localIntelligenceDraft(novel, makeChapter(3, { content })).items.at(-1)?.characterNames;
    expect(present("<p>李明月推开门，看见了周牧。</p>")).toEqual(["李明月", "周牧"]);
    // Named on its own as well, a shorter name counts.
    expect(present("<p>李明月推开门。李明没有回头。</p>")).toEqual(["李明", "李明月"]);
    expect(present("<p>她望着窗外的明月。</p>")).toEqual(["明月"]);
  });

  it("reads a name in its comparison form, within one sentence of the text", () => {
    const cases: [string, string, boolean][] = [
      ["林舟 ", "<p>林舟推开门。</p>", true],
      ["林·舟", "<p>林舟推开门。</p>", true],
      ["林舟", "<p>林<strong>舟</strong>推开门。</p>", true],
      ["Leo", "<p>LEO推开门。</p>", true],
      ["R&D", "<p>R&amp;D的人来了。</p>", true],
      ["李四", "<p>来的是小李</p><p>四处无声</p>", false],
      ["李四", "<p>来的是小李。四处无声</p>", false],
    ];
    for (const [name, content, named] of cases) {
      const novel = makeNovel({ characters: [makeCharacter("c1", { name })] });
      const draft = localIntelligenceDraft(novel, makeChapter(1, { content }));
      expect([name, content, draft.items.at(-1)?.characterNames]).toEqual([
        name,
        content,
        named ? [name] : [],
      ]);
    }
  });

  it("an empty chapter gives one timeline item and the empty-text summary", () => {
    const draft = localIntelligenceDraft(makeNovel(), makeChapter(1, { content: "" }));
    expect(draft.items).toHaveLength(1);
    expect(draft.items[0].description).toBe("本章尚无可提取正文。");
    expect(draft.summary).toBe("本章尚无正文。");
  });
});

describe("local review report", () => {
  const repeated = "雾港的钟声又一次响起";
  /** About 1,300 characters in sentences that are all different. */
  const distinct = Array.from({ length: 90 }, (_, i) => `第${i}次走过潮湿的石阶码头`).join("。");

  it.each<[string, string, number, number]>([
    ["an empty chapter", "", 80, 0],
    ["a long chapter without repeats", distinct, 83, 0],
    ["a long chapter with repeats", `${distinct}。${repeated}。${repeated}！${repeated}？`, 80, 1],
    ["a short chapter with repeats", `${repeated}。${repeated}。`, 77, 1],
  ])("%s scores as documented", (_name, text, overall, repeatCount) => {
    const report = localReviewReport(
      makeChapter(1, { content: text ? `<p>${text}</p>` : "", targetWords: 2200 }),
    );
    expect(report.overallScore).toBe(overall);
    expect(report.dimensions.map((dimension) => dimension.name)).toEqual([
      "设定一致性",
      "人物行为",
      "剧情逻辑",
      "叙事节奏",
      "文风表现",
      "重复表达",
    ]);
    expect(report.dimensions[5].issues).toHaveLength(repeatCount);
    if (repeatCount) expect(report.dimensions[5].issues[0]).toBe(`重复句：${repeated}`);
  });

  it("an empty chapter's summary gives the length 0 and the short-text sentence", () => {
    expect(localReviewReport(makeChapter(1)).summary).toBe(
      "本地六维检查完成：正文约 0 字。当前篇幅明显低于目标，建议优先补足有效情节。",
    );
  });

  it("a chapter is short below 45% of a large target", () => {
    const report = localReviewReport(
      makeChapter(1, { content: `<p>${distinct}</p>`, targetWords: 3000 }),
    );
    expect(report.dimensions[3]).toMatchObject({
      score: 72,
      issues: ["当前篇幅低于章节目标的 45%。"],
    });
  });
});
