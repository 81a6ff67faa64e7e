import { describe, expect, it } from "vitest";
import type { Novel } from "../store/workspace/types";
import {
  agentContextText,
  buildLongformContext,
  chapterContextText,
  estimateContextUsage,
  relevantCharacters,
} from "./contextBuilder";
import { buildRangeSummary, estimateContextTokens } from "./storyMemory";
import { normalizeNovel } from "../store/workspace/normalize";
import {
  makeCanonEntry,
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeRelationship,
  makeSummary,
  makeTimelineEvent,
  prose,
} from "./testing/novelFixture";

function storyNovel(): Novel {
  const novel = makeNovel({
    premise: "少年寻父",
    outline: "三幕",
    canonEntries: [
      makeCanonEntry("k1", {
        kind: "secret",
        category: "秘密设定",
        title: "身世",
        content: "他是王子",
        evidence: "第1章",
      }),
      makeCanonEntry("k2", { kind: undefined, title: "港口", content: "夜里封港" }),
    ],
    characters: [
      makeCharacter("c1", {
        name: "林舟",
        role: "主角",
        identity: "学徒",
        status: "受伤",
        memories: Array.from({ length: 7 }, (_, i) => ({
          id: `m${i}`,
          chapterId: null,
          text: `记忆${i + 1}`,
          createdAt: "2026-01-01T00:00:00.000Z",
        })),
      }),
      makeCharacter("c2", { name: "沈 青！", role: "配角", identity: "船工" }),
      makeCharacter("c3", { name: "远方客", mustAppearNext: true }),
      makeCharacter("c4", { name: "旁人" }),
      makeCharacter("c5", { name: "路人" }),
    ],
    relationships: [
      makeRelationship("r1", "c1", "c2", {
        label: "同伴",
        closeness: 70,
        history: [
          {
            id: "h2",
            chapterId: null,
            text: "并肩作战",
            closenessBefore: 60,
            closenessAfter: 70,
            createdAt: "2026-01-02T00:00:00.000Z",
          },
          {
            id: "h1",
            chapterId: null,
            text: "初识",
            closenessBefore: 50,
            closenessAfter: 60,
            createdAt: "2026-01-01T00:00:00.000Z",
          },
        ],
      }),
      makeRelationship("r2", "c4", "c5", { label: "邻居" }),
      makeRelationship("r3", "c3", "gone", { label: "旧识" }),
    ],
    plotLines: [
      makePlotLine("p1", { name: "寻父", progress: 30, nextEvent: "进港" }),
      makePlotLine("p2", { name: "旧案", status: "暂停", type: "支线" }),
      makePlotLine("p3", { name: "完结线", status: "已完成" }),
    ],
    foreshadows: [
      makeForeshadow("f1", { title: "铜钥匙", description: "锈迹", plannedResolution: "第十章" }),
      makeForeshadow("f2", { title: "旧伞", status: "已回收" }),
    ],
    timeline: [
      makeTimelineEvent("t1", {
        date: "第 1 天",
        title: "抵港",
        description: "雨夜",
        chapterId: "chapter-3",
      }),
      makeTimelineEvent("t2", { title: "无关", characterIds: ["c4"] }),
      makeTimelineEvent("t3", {
        title: "旧案",
        plotLineIds: ["p1"],
        date: "第 2 天",
        description: "线索",
      }),
    ],
    chapters: [
      makeChapter(1, { summary: "抵达" }),
      makeChapter(2, { outline: "见面" }),
      makeChapter(3, {
        title: "雾港来信",
        goal: "找到信",
        content: "<p>沈青递来一封信。</p>",
        characterIds: ["c1"],
        plotLineIds: ["p2"],
      }),
      makeChapter(4, { summary: "后来" }),
    ],
  });
  return novel;
}

describe("buildLongformContext", () => {
  it("writes every section as documented", () => {
    const novel = storyNovel();
    const stage = buildRangeSummary(novel, 2, 10);
    const context = buildLongformContext(
      { ...novel, contextSummaries: [stage] },
      novel.chapters[2],
    );
    expect(context.text.split("\n\n---\n\n")).toEqual([
      "【统一长篇上下文｜仅使用当前作品的有效记忆】",
      "作品：雾港\n题材：悬疑\n核心创意：少年寻父\n世界观：暂无\n全书大纲：三幕",
      "项目知识库（权威约束；标记为“秘密设定”的内容仅用于保持连续性，除非当前章目标或章纲明确要求揭示，否则不得在正文或提案中提前泄露）：\n- [秘密设定｜秘密设定] 身世：他是王子｜证据：第1章\n- [故事事实｜允许演化] 港口：夜里封港",
      "当前章节：第3章 雾港来信\n目标：找到信\n冲突：暂无\n转折：暂无\n章纲：暂无\n正文：沈青递来一封信。",
      "当前分卷：第一卷\n分卷摘要：第1章：抵达\n第2章：见面\n第3章：沈青递来一封信。\n第4章：后来\n全书摘要：第一卷：\n第1章：抵达\n第2章：见面\n第3章：沈青递来一封信。\n第4章：后来",
      "有效阶段摘要：\n- 第1-2章：第1章：抵达\n第2章：见面",
      "最近章节：\n- 第1章 标题1：抵达\n- 第2章 标题2：见面",
      "相关人物与最新记忆：\n- 林舟｜主角｜学徒｜受伤｜记忆：记忆1；记忆2；记忆3；记忆4；记忆5\n- 沈 青！｜配角｜船工｜状态未记录\n- 远方客｜配角｜｜状态未记录",
      "相关关系：\n- 林舟 ↔ 沈 青！：同伴｜亲密度 70｜最近变化：并肩作战\n- 远方客 ↔ 未知：旧识｜亲密度 50",
      "相关剧情线：\n- 主线「寻父」｜进行中｜30%｜下一事件：进港\n- 支线「旧案」｜暂停｜0%｜下一事件：暂无",
      "相关时间线：\n- 第 1 天｜抵港：雨夜\n- 第 2 天｜旧案：线索",
      "相关未决伏笔：\n- 铜钥匙｜待推进｜锈迹｜计划：第十章",
    ]);
    expect(context.sections.every((section) => section.included)).toBe(true);
    expect(context.sections.every((section) => section.reason === "按相关性和优先级纳入")).toBe(
      true,
    );
    expect(context.estimatedTokens).toBe(
      context.sections.reduce((sum, section) => sum + estimateContextTokens(section.text), 0),
    );
    expect(context.sections.map((section) => section.label)).toEqual([
      "统一上下文",
      "作品设定",
      "项目知识库",
      "当前章节",
      "层级摘要",
      "阶段摘要",
      "最近章节",
      "人物记忆",
      "人物关系",
      "剧情线",
      "时间线",
      "伏笔",
    ]);
  });

  it.each([
    [1000, 4000],
    [undefined, 36000],
    [50000, 50000],
  ])("budget %s becomes %s", (budget, expected) => {
    const novel = storyNovel();
    expect(
      buildLongformContext(novel, novel.chapters[0], { budgetTokens: budget }).budgetTokens,
    ).toBe(expected);
  });

  it("keeps the marker and compresses a chapter section over a 4,000 budget", () => {
    const base = storyNovel();
    const chapter = makeChapter(3, { title: "长章", content: `<p>${prose(16000)}</p>` });
    const novel = { ...base, chapters: [...base.chapters.slice(0, 2), chapter] };
    const context = buildLongformContext(novel, chapter, { budgetTokens: 4000 });
    const byKey = new Map(context.sections.map((section) => [section.key, section]));
    const marker = byKey.get("marker")!;
    expect(marker).toMatchObject({
      included: true,
      reason: "按相关性和优先级纳入",
      text: "【统一长篇上下文｜仅使用当前作品的有效记忆】",
    });

    const fullChapterText = `当前章节：第3章 长章\n目标：暂无\n冲突：暂无\n转折：暂无\n章纲：暂无\n正文：${prose(16000)}`;
    expect(estimateContextTokens(fullChapterText)).toBeGreaterThan(9400);
    // 3,987 tokens remain after the marker's 13: the section keeps its first
    // 3,987 × 1.7 = 6,777 characters and the note, 3,994 tokens in all.
    expect(marker.estimatedTokens).toBe(13);
    const compressed = byKey.get("chapter")!;
    expect(compressed.text).toBe(`${fullChapterText.slice(0, 6777)}\n（已按上下文预算压缩）`);
    expect(compressed).toMatchObject({
      included: true,
      reason: "核心上下文保留并按预算压缩",
      estimatedTokens: 3994,
    });

    for (const section of context.sections.filter(
      (s) => s.key !== "marker" && s.key !== "chapter",
    )) {
      expect(section).toMatchObject({
        included: false,
        reason: "预算不足，由更高优先级或更新摘要替代",
      });
    }
    expect(context.text).toBe(`${marker.text}\n\n---\n\n${compressed.text}`);
    expect(context.estimatedTokens).toBe(4007);
  });

  it.each([
    // content length, tokens left for the setting, whether it is compressed
    [6226, 301, true],
    [6227, 300, false],
  ])(
    "compresses a core section only while more than 300 tokens are left (chapter of %i)",
    (length, left, compressed) => {
      const chapter = makeChapter(1, { content: `<p>${prose(length)}</p>` });
      const novel = makeNovel({ chapters: [chapter], premise: prose(8000, 3) });
      const context = buildLongformContext(novel, chapter, {
        budgetTokens: 4000,
        allowedTools: ["read_chapter", "read_novel_setting"],
      });
      const byKey = new Map(context.sections.map((section) => [section.key, section]));
      expect(
        4000 - byKey.get("marker")!.estimatedTokens - byKey.get("chapter")!.estimatedTokens,
      ).toBe(left);
      const setting = byKey.get("setting")!;
      expect(setting.included).toBe(compressed);
      if (compressed) {
        // 301 × 1.7 = 511 characters are kept, then the note.
        expect(setting.text).toHaveLength(511 + 1 + 11);
        expect(setting.text.endsWith("\n（已按上下文预算压缩）")).toBe(true);
        expect(setting.estimatedTokens).toBe(308);
      } else {
        expect(setting.reason).toBe("预算不足，由更高优先级或更新摘要替代");
      }
    },
  );

  it("still takes smaller sections after one that does not fit", () => {
    const base = storyNovel();
    const characters = [
      ...base.characters,
      makeCharacter("big", { name: "巨量", status: prose(8000), mustAppearNext: true }),
    ];
    const novel = { ...base, characters };
    const context = buildLongformContext(novel, novel.chapters[2], { budgetTokens: 4000 });
    const byKey = new Map(context.sections.map((section) => [section.key, section]));
    expect(byKey.get("characters")!.included).toBe(false);
    expect(byKey.get("foreshadows")!.included).toBe(true);
    expect(byKey.get("timeline")!.included).toBe(true);
  });

  it("uses only fresh stage summaries that end by the chapter, the three newest", () => {
    const base = makeNovel({
      chapters: Array.from({ length: 12 }, (_, i) => makeChapter(i + 1, { summary: `事${i + 1}` })),
    });
    const fresh = (to: number, span: number) => buildRangeSummary(base, to, span);
    const summaries = [
      fresh(2, 2),
      fresh(4, 2),
      fresh(6, 2),
      fresh(8, 2),
      { ...fresh(10, 2), stale: true },
      makeSummary(9, 9, { sourceFingerprint: "deadbeef" }),
      fresh(12, 2),
    ];
    const novel = { ...base, contextSummaries: summaries };
    const stages = buildLongformContext(novel, novel.chapters[10]).sections.find(
      (s) => s.key === "stages",
    )!;
    expect(stages.text).toBe(
      "有效阶段摘要：\n- 第3-4章：第3章：事3\n第4章：事4\n- 第5-6章：第5章：事5\n第6章：事6\n- 第7-8章：第7章：事7\n第8章：事8",
    );

    const onlyStale = { ...base, contextSummaries: [{ ...fresh(4, 2), stale: true }] };
    expect(
      buildLongformContext(onlyStale, base.chapters[5]).sections.find((s) => s.key === "stages")!
        .text,
    ).toBe("有效阶段摘要：\n暂无有效阶段摘要");
    expect(chapterContextText(onlyStale, base.chapters[5])).not.toContain("第3-4章");
  });

  it("lists the six chapters before the current one", () => {
    const novel = makeNovel({
      chapters: Array.from({ length: 10 }, (_, i) =>
        makeChapter(10 - i, { summary: `事${10 - i}` }),
      ),
    });
    const recent = (n: number) =>
      buildLongformContext(
        novel,
        novel.chapters.find((c) => c.number === n)!,
      ).sections.find((s) => s.key === "recent")!.text;
    expect(recent(1)).toBe("最近章节：\n暂无");
    expect(recent(3)).toBe("最近章节：\n- 第1章 标题1：事1\n- 第2章 标题2：事2");
    expect(
      recent(9)
        .split("\n")
        .slice(1)
        .map((line) => line.slice(2, 6)),
    ).toEqual(["第2章 ", "第3章 ", "第4章 ", "第5章 ", "第6章 ", "第7章 ", "第8章 "].slice(1));
  });

  it("leaves out what the agent's skill may not read and shows all it may read", () => {
    const novel = storyNovel();
    const chapter = novel.chapters[2];
    const keys = (tools: string[]) =>
      buildLongformContext(novel, chapter, { allowedTools: tools }).sections.map((s) => s.key);
    expect(keys([])).toEqual(["marker"]);
    expect(keys(["read_novel_setting", "read_characters"])).toEqual([
      "marker",
      "setting",
      "knowledge",
      "characters",
      "relationships",
    ]);
    const characters = buildLongformContext(novel, chapter, { allowedTools: ["read_characters"] })
      .sections[1].text;
    expect(characters.split("\n")).toHaveLength(1 + novel.characters.length);
    const agent = agentContextText(novel, chapter);
    expect(agent).toContain("「完结线」");
    expect(agent).toContain("旧伞");
    expect(agentContextText(novel, chapter, ["read_chapter"])).not.toContain("相关人物");
  });

  it("counts a name that normalises to nothing as named everywhere", () => {
    const novel = makeNovel({
      characters: [
        makeCharacter("x", { name: " ！ " }),
        makeCharacter("y", { name: "林 舟" }),
        makeCharacter("z", { name: "沈青" }),
      ],
      chapters: [makeChapter(1, { content: "<p>林舟，来了</p>" })],
    });
    expect(relevantCharacters(novel, novel.chapters[0]).map((c) => c.id)).toEqual(["x", "y"]);
  });

  it("finds a name only within one field and one sentence", () => {
    const cases: [Partial<Novel["chapters"][number]>, boolean][] = [
      [{ title: "李四登场" }, true],
      [{ content: "<p>他看见<strong>李</strong> 四！</p>" }, true],
      [{ content: "<p>李·四来了</p>" }, true],
      [{ outline: "李\n四" }, false],
      [{ title: "遇见小李", goal: "四处寻找" }, false],
      [{ outline: "来人是小李", content: "<p>四处都是灯</p>" }, false],
      [{ content: "<p>他叫小李。四处都是人</p>" }, false],
      [{ content: "<p>是小李？四下无人</p>" }, false],
      [{ content: "<p>来的是小李</p><p>四处无声</p>" }, false],
      [{ content: "小李<br>四处无声" }, false],
      [{ content: "<h2>来的是小李</h2><p>四处无声</p>" }, false],
      [{ content: "<ul><li>小李</li><li>四处无声</li></ul>" }, false],
      [{ content: "<blockquote>小李</blockquote>四处无声" }, false],
    ];
    for (const [fields, named] of cases) {
      const novel = makeNovel({
        characters: [makeCharacter("x", { name: "李四" })],
        chapters: [makeChapter(1, { title: "", ...fields })],
      });
      const found = relevantCharacters(novel, novel.chapters[0]).map((c) => c.id);
      expect([fields, found]).toEqual([fields, named ? ["x"] : []]);
    }
  });

  it("does not count a name where the chapter names only a longer name holding it", () => {
    const cases: [string, string[]][] = [
      ["<p>李明月推门而入</p>", ["y"]],
      ["<p>李明月推门而入，李明没有抬头</p>", ["x", "y"]],
      ["<p>李明来了。李明月也来了</p>", ["x", "y"]],
      ["<p>李 明月到了</p>", ["y"]],
    ];
    for (const [content, ids] of cases) {
      const novel = makeNovel({
        characters: [makeCharacter("x", { name: "李明" }), makeCharacter("y", { name: "李明月" })],
        chapters: [makeChapter(1, { title: "", content })],
      });
      const found = relevantCharacters(novel, novel.chapters[0]).map((c) => c.id);
      expect([content, found]).toEqual([content, ids]);
    }
  });

  it("labels a stored canon entry of a kind it does not know as a story fact", () => {
    // A restored or hand-edited library: kinds of another version, and kinds
    // that are names every object answers to.
    const kinds = ["character", "constructor", "toString", "__proto__", "hasOwnProperty"];
    const stored = JSON.parse(
      JSON.stringify(
        makeNovel({
          chapters: [makeChapter(1)],
          canonEntries: kinds.map((kind, i) =>
            makeCanonEntry(`k${i}`, { kind: kind as never, title: kind, content: "内容" }),
          ),
        }),
      ),
    );
    const novel = normalizeNovel(stored);
    const knowledge = buildLongformContext(novel, novel.chapters[0]).sections.find(
      (s) => s.key === "knowledge",
    )!.text;
    expect(knowledge.split("\n").slice(1)).toEqual(
      kinds.map((kind) => `- [故事事实｜允许演化] ${kind}：内容`),
    );
  });

  it("keeps the last twenty matching timeline events", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1)],
      timeline: Array.from({ length: 25 }, (_, i) =>
        makeTimelineEvent(`t${i}`, { chapterId: "chapter-1", title: `事${i}` }),
      ),
    });
    const text = buildLongformContext(novel, novel.chapters[0]).sections.find(
      (s) => s.key === "timeline",
    )!.text;
    expect(text.split("\n")).toHaveLength(21);
    expect(text.split("\n")[1]).toBe("- 待定时间｜事5：");
  });
});

describe("estimateContextUsage", () => {
  it("estimates the five categories and always includes the first three", () => {
    const novel = makeNovel({
      premise: "a".repeat(17),
      worldview: "b",
      characters: [
        makeCharacter("c", {
          name: "林",
          identity: "x",
          status: "y",
          memories: [1, 2, 3, 4].map((i) => ({
            id: `m${i}`,
            chapterId: null,
            text: "记".repeat(i),
            createdAt: "",
          })),
        }),
      ],
      plotLines: [makePlotLine("p", { name: "寻", summary: "s", nextEvent: "n" })],
      foreshadows: [makeForeshadow("f", { title: "钥", description: "d", plannedResolution: "r" })],
      chapters: Array.from({ length: 8 }, (_, i) => makeChapter(i + 1, { summary: "摘" })),
    });
    const chapter = { ...novel.chapters[6], goal: "g", content: "<p>正文</p>" };
    const usage = estimateContextUsage(novel, chapter, 5);
    expect(usage.categories).toEqual([
      { label: "作品设定", estimatedTokens: 11, included: true, reason: "核心设定始终保留" },
      { label: "本章内容", estimatedTokens: 3, included: true, reason: "当前章节始终保留" },
      {
        label: "人物记忆",
        estimatedTokens: 6,
        included: true,
        reason: "优先保留本章关联人物与最新状态",
      },
      {
        label: "剧情与伏笔",
        estimatedTokens: 4,
        included: false,
        reason: "预算不足，已由更新的阶段摘要替代",
      },
      {
        label: "章节摘要",
        estimatedTokens: 4,
        included: false,
        reason: "预算不足，已由更新的阶段摘要替代",
      },
    ]);
    expect(usage).toMatchObject({
      budgetTokens: 5,
      estimatedTokens: 20,
      percent: 100,
      totalAvailableTokens: 28,
    });
  });

  // 18,560 of 128,000 is 14.5% exactly, though not in binary.
  it.each([
    [18_560, 15],
    [18_559, 14],
    [64_000, 50],
  ])("rounds %i included tokens of 128,000 to %i percent, halves upward", (tokens, percent) => {
    const novel = makeNovel({
      premise: "设".repeat(tokens * 1.7),
      chapters: [makeChapter(1)],
    });
    const usage = estimateContextUsage(novel, novel.chapters[0]);
    expect(usage.estimatedTokens).toBe(tokens);
    expect(usage.percent).toBe(percent);
  });

  it("includes later categories while they fit", () => {
    const novel = makeNovel({ chapters: [makeChapter(1, { summary: "摘要" })] });
    const usage = estimateContextUsage(novel, novel.chapters[0]);
    expect(usage.budgetTokens).toBe(128000);
    expect(usage.categories.map((c) => c.included)).toEqual([true, true, true, true, true]);
    expect(usage.percent).toBe(0);
  });
});
