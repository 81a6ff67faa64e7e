import { afterEach, describe, expect, it } from "vitest";
import { installFakeModel, removeFakeModel } from "../testing/fakeModel";
import { defaultProviders } from "../../gateway/providers";
import { novel } from "../../store/workspace/testing/fixtures";
import { catalogueBatches, plannedChapterCount } from "./bookPlan";
import { BookPlanningRun } from "./planBook";
import { parseBookPlan, parseChapterCatalogue } from "./parseBookPlan";
import { cataloguePrompt, continuityTail, skeletonPrompt } from "./plannerPrompts";
import { catalogueAnswer, skeletonAnswer } from "./testing/planAnswers";

afterEach(removeFakeModel);

describe("planned chapter count and batches", () => {
  it.each([
    [200_000, 57, 2],
    [1_000_000, 286, 10],
    [40_249, 12, 1],
    [40_250, 12, 1],
    [43_750, 13, 1],
    [1_048_249, 299, 10],
    [1_048_250, 300, 10],
    [9_000_000, 300, 10],
    [Number.NaN, 12, 1],
  ])("a target of %d words gives %d chapters in %d batches", (words, count, batches) => {
    expect(plannedChapterCount(words)).toBe(count);
    expect(catalogueBatches(count)).toHaveLength(batches);
  });

  it("covers every chapter once, the last batch ending at the count", () => {
    expect(catalogueBatches(57)).toEqual([
      { from: 1, to: 30 },
      { from: 31, to: 57 },
    ]);
  });
});

describe("planner prompts", () => {
  it("writes the skeleton prompt line by line with its fallbacks", () => {
    const lines = skeletonPrompt(
      { title: "雾港", genre: "", targetWords: 200000, worldview: "" },
      57,
      "失忆法医",
    ).split("\n");
    expect(lines.slice(0, 8)).toEqual([
      "请为一部长篇中文小说设计可执行的全书策划。",
      "作品暂定名：雾港",
      "题材：未指定",
      "目标字数：200000",
      "预计章节：57",
      "用户创意：失忆法医",
      "已有世界观（可完善）：暂无",
      "",
    ]);
    expect(lines[8]).toContain('结构：{"premise":"故事核心","worldview":"完整世界观与规则",');
    expect(lines[8]).toContain('"clues":["关键线索"]}],"chapters":[]}。至少 3 卷');
    expect(lines[8]).toContain("各卷必须共同覆盖约 57 章直到结局");
  });

  it("numbers the continuity tail so that it ends just before the batch", () => {
    const received = parseChapterCatalogue(catalogueAnswer(1, 30));
    expect(
      continuityTail(received, 31, 4).map((chapter) => [chapter.number, chapter.title]),
    ).toEqual([
      [27, "章27"],
      [28, "章28"],
      [29, "章29"],
      [30, "章30"],
    ]);
    expect(continuityTail([], 1, 4)).toEqual([]);
  });

  it("asks each batch for its exact range and carries the plan and the tail", () => {
    const skeleton = parseBookPlan(skeletonAnswer());
    const tail = continuityTail(parseChapterCatalogue(catalogueAnswer(1, 2)), 31, 4);
    const lines = cataloguePrompt(skeleton, { from: 31, to: 57 }, 57, tail).split("\n");
    expect(lines[0]).toBe("根据已经确定的全书策划，生成第 31 至 57 章的逐章目录，必须恰好 27 章。");
    expect(lines[1]).toBe("这是全书共 57 章中的一批，不得提前结束；最后一批必须抵达完整结局。");
    expect(lines[2]).toMatch(/^只输出合法 JSON：\{"chapters":\[\{"title":"章节名",/);
    expect(lines[3]).toBe("");
    expect(Object.keys(JSON.parse(lines[4].replace("全书策划：", "")))).toEqual([
      "premise",
      "worldview",
      "outline",
      "volumes",
      "characters",
      "plotLines",
    ]);
    expect(JSON.parse(lines[5].replace("上一批末尾章节（保持连续）：", ""))[0]).toEqual({
      number: 29,
      title: "章1",
      volumeTitle: "雾起",
      goal: "目标1",
      conflict: "冲突",
      turningPoint: "转折",
      outline: "林照在第1章查案",
    });
  });
});

describe("parsing the planner's answers", () => {
  it("reads a fenced skeleton with defaults, cleaned clues and plot types", () => {
    const plan = parseBookPlan("```JSON\n" + skeletonAnswer() + "\n```");
    expect(plan.characters[1]).toEqual({
      name: "周沉",
      role: "反派",
      age: "",
      identity: "",
      personality: "",
      bio: "",
      status: "故事开始前",
    });
    expect(plan.plotLines.map((line) => [line.type, line.clues])).toEqual([
      ["主线", ["旧信"]],
      ["支线", []],
    ]);
    expect(plan.chapters).toEqual([]);
  });

  it.each([
    ["no JSON at all", "抱歉，我无法完成", "模型没有返回有效的全书策划 JSON"],
    [
      "no character",
      skeletonAnswer({ characters: [{ role: "主角" }] }),
      "全书策划缺少故事核心、大纲、分卷或人物数据",
    ],
    ["no premise", skeletonAnswer({ premise: "  " }), "全书策划缺少故事核心、大纲、分卷或人物数据"],
    [
      "untitled chapters",
      skeletonAnswer({ chapters: [{ goal: "x" }] }),
      "章节目录没有包含有效章节",
    ],
  ])("refuses a skeleton with %s", (_, answer, message) => {
    expect(() => parseBookPlan(answer)).toThrow(message);
  });

  it("keeps the first 300 volumes, characters, plot lines and clues of a skeleton that lists thousands", () => {
    const many = (make: (index: number) => unknown) =>
      Array.from({ length: 5000 }, (_, index) => make(index));
    const plan = parseBookPlan(
      skeletonAnswer({
        volumes: many((index) => ({ title: `卷${index}` })),
        characters: [{ role: "无名" }, ...many((index) => ({ name: `人${index}` }))],
        plotLines: many((index) => ({
          name: `线${index}`,
          clues: index === 0 ? many((clue) => `线索${clue}`) : [],
        })),
      }),
    );
    const lists = [
      plan.volumes.map((volume) => volume.title),
      plan.characters.map((character) => character.name),
      plan.plotLines.map((line) => line.name),
      plan.plotLines[0].clues,
    ];
    expect(lists.map((list) => list.length)).toEqual([300, 300, 300, 300]);
    expect(lists.map((list) => [list[0], list[299]])).toEqual([
      ["卷0", "卷299"],
      ["人0", "人299"],
      ["线0", "线299"],
      ["线索0", "线索299"],
    ]);
  });

  it("cuts runaway names to 120 characters and other texts to 20,000", () => {
    const runaway = "雾港的灯塔彻夜未熄。".repeat(100_000);
    const plan = parseBookPlan(
      skeletonAnswer({
        premise: runaway,
        volumes: [{ title: runaway, outline: runaway }],
        characters: [{ name: runaway, bio: runaway }],
        plotLines: [{ name: runaway, clues: [runaway] }],
      }),
    );
    const [chapter] = parseChapterCatalogue(
      JSON.stringify({ chapters: [{ title: runaway, volumeTitle: runaway, outline: runaway }] }),
    );
    const lengths = (texts: string[]) => texts.map((text) => text.length);
    expect(
      lengths([
        plan.volumes[0].title,
        plan.characters[0].name,
        plan.plotLines[0].name,
        chapter.title,
        chapter.volumeTitle,
      ]),
    ).toEqual([120, 120, 120, 120, 120]);
    expect(
      lengths([
        plan.premise,
        plan.volumes[0].outline,
        plan.characters[0].bio,
        plan.plotLines[0].clues[0],
        chapter.outline,
      ]),
    ).toEqual([20_000, 20_000, 20_000, 20_000, 20_000]);
    // The chapter still finds its volume by the title both were cut to.
    expect(chapter.volumeTitle).toBe(plan.volumes[0].title);
  });

  it("drops untitled catalogue entries and refuses a catalogue without any", () => {
    const text = JSON.stringify({
      chapters: [{ title: " 一 " }, { title: "" }, "二", { title: 3 }],
    });
    expect(parseChapterCatalogue(text).map((chapter) => chapter.title)).toEqual(["一", "3"]);
    expect(() => parseChapterCatalogue('{"chapters":[]}')).toThrow("章节目录没有包含有效章节");
    expect(() => parseChapterCatalogue("}{")).toThrow("模型没有返回有效的章节目录 JSON");
  });
});

describe("a planning run", () => {
  const provider = { ...defaultProviders()[2], model: "local-model", maxTokens: 4096 };
  const book = novel("n", { title: "雾港", targetWords: 200000 });

  function start(statuses: string[] = []) {
    return new BookPlanningRun({
      novel: book,
      provider,
      idea: "失忆法医",
      taskId: "plan-1",
      onStatus: (status) => statuses.push(status),
    });
  }

  it("plans 57 chapters in three calls that share one task id", async () => {
    const model = installFakeModel([
      { chunks: [skeletonAnswer().slice(0, 10), skeletonAnswer().slice(10)] },
      { content: catalogueAnswer(1, 30) },
      { content: catalogueAnswer(31, 27) },
    ]);
    const statuses: string[] = [];
    const plan = await start(statuses).run();
    expect(plan.chapters).toHaveLength(57);
    expect(plan.chapters[56].title).toBe("章57");
    expect(model.calls.map((call) => [call.taskId, call.request.maxTokens])).toEqual([
      ["plan-1", 8192],
      ["plan-1", 8192],
      ["plan-1", 8192],
    ]);
    expect(model.calls[2].request.userPrompt).toContain('"number":30,"title":"章30"');
    expect(statuses).toContain("正在分批生成章节目录：第 2 / 2 批（第 31–57 章）…");
    expect(statuses[1]).toBe(
      `正在生成策划草案…已接收 ${skeletonAnswer().length.toLocaleString("zh-CN")} 字符`,
    );
  });

  it("fails the whole run on a batch of the wrong size", async () => {
    const model = installFakeModel([
      { content: skeletonAnswer() },
      { content: catalogueAnswer(1, 29) },
    ]);
    await expect(start().run()).rejects.toThrow("第 1 批应生成 30 章，实际返回 29 章，请重新生成");
    expect(model.calls).toHaveLength(2);
  });

  it("starts no further call after a Stop that falls between two calls", async () => {
    const run = start();
    // The stop arrives while the first batch's answer is already on its way:
    // the back-end has nothing left to cancel, the run must not go on.
    const model = installFakeModel([
      { content: skeletonAnswer() },
      () => {
        run.stop();
        return { content: catalogueAnswer(1, 30) };
      },
      { content: catalogueAnswer(31, 27) },
    ]);
    await expect(run.run()).rejects.toBe("生成任务已取消");
    expect(model.calls).toHaveLength(2);
    expect(model.cancels).toEqual(["plan-1"]);
  });
});
