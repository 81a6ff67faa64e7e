import { afterEach, describe, expect, it } from "vitest";
import { pendingPreviewBlockMessage, registerAiCallBlocker } from "../gateway/aiGate";
import { defaultProviders, type Provider } from "../gateway/providers";
import { installFakeShell, removeFakeShell } from "../gateway/testing/fakeShell";
import type { Chapter, GenerationAction, WritingStyle } from "../store/workspace/types";
import {
  buildChapterPrompts,
  chapterSystemPrompt,
  clipAtSentence,
  generateChapterText,
  minimumChapterChars,
  needsTopUp,
  topUpClipLength,
  topUpPassTarget,
} from "./actionPrompts";
import { chapterContextText } from "./contextBuilder";
import { htmlToLines } from "./studioText";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  prose,
} from "./testing/novelFixture";

const provider = { maxTokens: 8192, systemPromptSuffix: "" };

const novel = makeNovel({
  characters: [
    makeCharacter("c1", { name: "林舟" }),
    makeCharacter("c2", { name: "沈青", mustAppearNext: true }),
    makeCharacter("c3", { name: "旁人" }),
  ],
  plotLines: [makePlotLine("p1", { name: "寻父" }), makePlotLine("p2", { name: "旧案" })],
  foreshadows: [makeForeshadow("f1", { title: "铜钥匙" }), makeForeshadow("f2", { title: "旧伞" })],
});

function chapterWith(fields: Partial<Chapter> = {}): Chapter {
  return makeChapter(3, { title: "雾港来信", ...fields });
}

function prompts(action: GenerationAction, fields: Partial<Chapter> = {}, extra = {}) {
  return buildChapterPrompts({
    provider,
    novel,
    chapter: chapterWith(fields),
    action,
    contextText: "【上下文】",
    ...extra,
  });
}

function sections(prompt: string): string[] {
  return prompt.split("\n\n---\n\n");
}

describe("length rules", () => {
  it.each([
    [0, 500],
    [300, 500],
    [-50, 500],
    [2200, 2200],
    [2200.5, 2201],
    [Number.NaN, 500],
  ])("minimumChapterChars(%s) = %s", (target, expected) => {
    expect(minimumChapterChars(target)).toBe(expected);
  });

  it("asks for top-ups below the minimum, at most three times", () => {
    expect(needsTopUp(2199, 2200, 0)).toBe(true);
    expect(needsTopUp(2199, 2200, 2)).toBe(true);
    expect(needsTopUp(2199, 2200, 3)).toBe(false);
    expect(needsTopUp(2200, 2200, 0)).toBe(false);
    expect(topUpPassTarget(1600, 2200)).toBe(600);
    expect(topUpPassTarget(2150, 2200)).toBe(100);
    expect(topUpClipLength(600)).toBe(850);
    expect(topUpClipLength(2000)).toBe(2500);
  });
});

describe("clipAtSentence", () => {
  it("returns a short text trimmed", () => {
    expect(clipAtSentence("  一句话。 \n", 10)).toBe("一句话。");
  });

  it("ends after the last sentence end between 72% and n", () => {
    const text = `${"甲".repeat(400)}！${"乙".repeat(49)}。${"丙".repeat(550)}`;
    expect(clipAtSentence(text, 500)).toBe(`${"甲".repeat(400)}！${"乙".repeat(49)}。`);
  });

  it("cuts at exactly n counted characters when no sentence ends late enough", () => {
    const text = `${"甲".repeat(100)}。${"乙".repeat(899)}`;
    expect(clipAtSentence(text, 500)).toBe(`${"甲".repeat(100)}。${"乙".repeat(399)}`);
  });

  it("does not count whitespace", () => {
    const text = `${"甲 ".repeat(360)}?${"乙\n".repeat(200)}`;
    expect(clipAtSentence(text, 500)).toBe(`${"甲 ".repeat(360)}?`);
    expect(clipAtSentence("a b c d", 2.9)).toBe("a b");
  });

  it("treats n below one as one", () => {
    expect(clipAtSentence("甲乙", 0)).toBe("甲");
  });
});

describe("buildChapterPrompts", () => {
  it("ends a continue on a 300-character chapter with the length rule, --- and the task", () => {
    const content = `<p>${prose(150)}</p>\n<p>${prose(150, 3)}</p>`;
    const { userPrompt, maxTokens } = prompts("continue", { content, targetWords: 2200 });
    expect(
      userPrompt.endsWith(
        "当前正文约 300 字，请优先补足到至少 2200 字，并保持事件自然连续。\n\n---\n\n任务：从已有正文末尾自然续写，不要重复已有内容，不要总结。延续当前叙事视角、语气和节奏。只输出新增正文。",
      ),
    ).toBe(true);
    expect(maxTokens).toBe(8192);
  });

  it("writes the whole prompt of a continue in the documented order", () => {
    const style: WritingStyle = {
      id: "s",
      name: "克制",
      description: "冷静",
      tropes: "",
      vocabulary: "雾",
      bannedWords: "震惊",
      dialogueRequirements: "短句",
      descriptionPreferences: "光影",
    };
    const chapter = {
      characterIds: ["c1"],
      plotLineIds: ["p2"],
      foreshadowIds: ["f1"],
      goal: "找到信",
      pacing: "fast" as const,
      content: "<p>雨 夜</p>",
    };
    const { userPrompt } = prompts("continue", chapter, {
      style,
      selection: "雨",
      resumeText: "他推门",
    });
    expect(sections(userPrompt)).toEqual([
      "【上下文】",
      "本章文风预设：克制\n总体要求：冷静\n常用桥段：\n特色词汇：雾\n禁用词语：震惊\n对话要求：短句\n描写偏好：光影",
      "当前章节：第3章 雾港来信\n目标字数：2200\n本章目标：找到信\n核心冲突：暂无\n关键转折：暂无\n出场人物：林舟、沈青\n推进剧情线：旧案\n推进伏笔：铜钥匙\n本章章纲：暂无",
      "叙事节奏：较快。可以完成两个紧密关联的情节节点，但必须保留关键反应和因果，不得写成事件摘要。",
      "当前正文：\n雨 夜",
      "用户选中的正文片段：\n雨",
      "上次生成在此处中断。以下是已经保存的输出，请从最后一句之后无缝继续，只输出后续内容，不要重复开头，也不要解释：\n他推门",
      "当前正文约 2 字，请优先补足到至少 2200 字，并保持事件自然连续。",
      "任务：从已有正文末尾自然续写，不要重复已有内容，不要总结。延续当前叙事视角、语气和节奏。只输出新增正文。",
    ]);
  });

  it("gives the pass rule and its token limit to a top-up pass", () => {
    const rule = (passTarget: number, maxTokens = 8192) =>
      buildChapterPrompts({
        provider: { maxTokens },
        novel,
        chapter: chapterWith(),
        action: "continue",
        passTarget,
        contextText: "x",
      });
    expect(sections(rule(600).userPrompt).at(-2)).toBe(
      "本轮只新增 600—780 字，达到后必须在完整句或当前小场景处收束。不得重述已有正文，不得继续展开新的大场景。",
    );
    expect(rule(600).maxTokens).toBe(1320);
    expect(rule(600, 1000).maxTokens).toBe(1000);
    expect(rule(100).maxTokens).toBe(900);
    expect(rule(0).maxTokens).toBe(8192);
  });

  it("asks a continue of a long chapter for one complete scene", () => {
    const { userPrompt } = prompts("continue", {
      content: `<p>${prose(600)}</p>`,
      targetWords: 300,
    });
    expect(sections(userPrompt).at(-2)).toBe(
      "本次续写应形成一个有推进、有反馈的完整场景，不要只写几句便停止。",
    );
  });

  it("gives a draft its length rule and pacing, without the current text", () => {
    const { userPrompt } = prompts("draft", {
      content: "<p>旧文</p>",
      pacing: "balanced",
      targetWords: 3000,
    });
    const parts = sections(userPrompt);
    expect(parts).toHaveLength(5);
    expect(parts[2]).toBe(
      "叙事节奏：均衡。本章集中完成一个主要目标，用 2—4 个连续场景展开，不提前处理后续章节任务。",
    );
    expect(parts[3]).toBe(
      "篇幅硬性要求：按不计空格的中文正文字符估算，最终正文不得少于 3000 字（章节目标 3000 字），建议写到目标的 105% 左右以避免不足。可以适度超过，不要为了赶结尾压缩中段场景。",
    );
    expect(userPrompt).not.toContain("旧文");
  });

  it.each([
    ["outline", 3],
    ["polish", 4],
    ["rewrite", 4],
    ["expand", 4],
    ["shrink", 4],
    ["sync", 4],
    ["review", 4],
  ] as const)("builds %s without pacing and length rule", (action, count) => {
    const parts = sections(prompts(action).userPrompt);
    expect(parts).toHaveLength(count);
    expect(parts.at(-1)!.startsWith("任务：")).toBe(true);
    expect(parts.join("")).not.toContain("叙事节奏：");
    if (action !== "outline") expect(parts[2]).toBe("当前正文：\n暂无正文");
  });

  it("reads any unknown pacing as slow and lists nobody as 未指定", () => {
    const emptyNovel = makeNovel();
    const { userPrompt } = buildChapterPrompts({
      provider,
      novel: emptyNovel,
      chapter: chapterWith({ pacing: "odd" as never }),
      action: "draft",
      contextText: "",
    });
    const parts = sections(userPrompt);
    expect(parts[0]).toContain("出场人物：未指定\n推进剧情线：未指定\n推进伏笔：未指定");
    expect(parts[1].startsWith("叙事节奏：慢。")).toBe(true);
  });

  it("builds the long-form context when none is given", () => {
    const chapter = chapterWith();
    const full = { ...novel, chapters: [chapter] };
    const { userPrompt } = buildChapterPrompts({
      provider,
      novel: full,
      chapter,
      action: "polish",
    });
    expect(sections(userPrompt)[0]).toBe(chapterContextText(full, chapter).split("\n\n---\n\n")[0]);
    expect(userPrompt.startsWith(chapterContextText(full, chapter))).toBe(true);
  });
});

describe("a chapter imported from a text file", () => {
  // What a text import stores for 他说："走吧。"'别回头'。 (quotes as references).
  const imported = "<p>他说：&quot;走吧。&quot;&#39;别回头&#39;。&amp;quot;照写</p>";
  const asRead = "他说：\"走吧。\"'别回头'。&quot;照写";

  it.each([
    ["the current text", (chapter: Chapter) => prompts("continue", chapter).userPrompt],
    ["the context's 正文", (chapter: Chapter) => chapterContextText(novel, chapter)],
    [
      "an earlier chapter's digest",
      (chapter: Chapter) =>
        chapterContextText(
          { ...novel, chapters: [makeChapter(2, { content: chapter.content }), chapter] },
          makeChapter(3),
        ),
    ],
    ["the studio's lines", (chapter: Chapter) => htmlToLines(chapter.content)],
  ])("shows the model its quotes, not their references, in %s", (_where, read) => {
    const text = read(chapterWith({ content: imported }));
    expect(text).toContain(asRead);
  });
});

describe("chapterSystemPrompt", () => {
  const base =
    "你是严谨的中文长篇小说创作助手。优先遵守作品设定与结构化长期记忆，不擅自改变人物身份、既有事实或时间顺序。生成正文时必须满足用户给出的最低篇幅，不以摘要或提纲冒充正文。";
  it.each([
    [undefined, base],
    ["", base],
    ["  ", base],
    ["多用短句", `${base}\n\n当前模型专用要求：多用短句`],
  ])("with suffix %j", (suffix, expected) => {
    expect(chapterSystemPrompt({ systemPromptSuffix: suffix })).toBe(expected);
  });
});

describe("generateChapterText", () => {
  const fullProvider: Provider = {
    ...defaultProviders()[0],
    maxTokens: 4096,
    systemPromptSuffix: "短句",
  };
  const chapter = chapterWith({ content: "<p>雨夜</p>" });
  const story = { ...novel, chapters: [chapter] };
  let removeBlocker: () => void = () => {};

  afterEach(() => {
    removeBlocker();
    removeFakeShell();
  });

  it("sends the built prompts through generate_text and streams the deltas", async () => {
    const shell = installFakeShell({
      chunks: ["他", "推门"],
      ok: { content: "他推门", promptTokens: 9, completionTokens: 2 },
    });
    const deltas: string[] = [];
    const result = await generateChapterText({
      provider: fullProvider,
      novel: story,
      chapter,
      action: "continue",
      taskId: "task-7",
      passTarget: 600,
      onChunk: (delta) => deltas.push(delta),
    });
    expect(result).toEqual({ content: "他推门", promptTokens: 9, completionTokens: 2 });
    expect(deltas).toEqual(["他", "推门"]);
    const expected = buildChapterPrompts({
      provider: fullProvider,
      novel: story,
      chapter,
      action: "continue",
      passTarget: 600,
    });
    expect(shell.sent).toHaveLength(1);
    expect(shell.sent[0]).toMatchObject({
      cmd: "generate_text",
      args: {
        taskId: "task-7",
        request: {
          providerId: fullProvider.id,
          systemPrompt: `${chapterSystemPrompt({})}\n\n当前模型专用要求：短句`,
          userPrompt: expected.userPrompt,
          maxTokens: 1320,
          temperature: fullProvider.temperature,
          apiKeyRequired: fullProvider.requiresApiKey,
          protocol: "openai",
        },
      },
    });
  });

  it("refuses while a preview is pending and outside the desktop shell, sending nothing", async () => {
    const request = {
      provider: fullProvider,
      novel: story,
      chapter,
      action: "polish" as const,
      taskId: "t",
    };
    await expect(generateChapterText(request)).rejects.toThrow(
      new Error("真实 AI 调用仅在桌面应用中可用"),
    );
    const shell = installFakeShell({ ok: {} });
    removeBlocker = registerAiCallBlocker(() => pendingPreviewBlockMessage);
    await expect(generateChapterText(request)).rejects.toThrow(
      new Error("请先确认或放弃当前 AI 预览，再发起其他 AI 生成。"),
    );
    expect(shell.sent).toEqual([]);
  });

  it("turns a rejected command into an error with the command's text", async () => {
    installFakeShell({ err: "生成任务已取消" });
    const failure = generateChapterText({
      provider: fullProvider,
      novel: story,
      chapter,
      action: "review",
      taskId: "t",
    });
    await expect(failure).rejects.toThrow(new Error("生成任务已取消"));
  });
});
