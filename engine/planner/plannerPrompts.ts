// Every text the whole-book planner sends to a model. These are data: change
// them only together with the tests beside this file.
import type { Novel } from "../../store/workspace/types";
import type { BookPlan, PlannedChapter } from "./bookPlan";

export const skeletonSystemPrompt =
  "你是严谨的中文长篇小说总策划。所有设计必须具体、可执行并保持逻辑一致。";

export const catalogueSystemPrompt =
  "你是长篇小说章节架构师。必须严格保持前后连续、章节数量准确，并只输出 JSON。";

const skeletonSchema = JSON.stringify({
  premise: "故事核心",
  worldview: "完整世界观与规则",
  outline: "按故事阶段描述的全书大纲，明确开端、升级、高潮和结局",
  volumes: [{ title: "卷名", outline: "本卷负责的章节范围、目标、冲突、高潮和卷末状态" }],
  characters: [
    {
      name: "姓名",
      role: "主角/配角/反派",
      age: "年龄",
      identity: "身份",
      personality: "性格",
      bio: "人物小传与弧光",
      status: "开篇状态",
    },
  ],
  plotLines: [
    {
      name: "剧情线名称",
      type: "主线/支线/感情线/势力线",
      summary: "全程规划",
      nextEvent: "开篇待发生事件",
      clues: ["关键线索"],
    },
  ],
  chapters: [],
});

const catalogueSchema = JSON.stringify({
  chapters: [
    {
      title: "章节名",
      volumeTitle: "必须使用策划中的卷名",
      goal: "本章可验证目标",
      conflict: "核心冲突",
      turningPoint: "关键转折",
      outline: "按场景顺序写清事件、因果、伏笔推进和章末状态",
    },
  ],
});

/** The first call: the skeleton of the book without its chapter catalogue. */
export function skeletonPrompt(
  novel: Pick<Novel, "title" | "genre" | "targetWords" | "worldview">,
  count: number,
  idea: string,
): string {
  return [
    "请为一部长篇中文小说设计可执行的全书策划。",
    `作品暂定名：${novel.title}`,
    `题材：${novel.genre || "未指定"}`,
    `目标字数：${String(novel.targetWords)}`,
    `预计章节：${count}`,
    `用户创意：${idea}`,
    `已有世界观（可完善）：${novel.worldview || "暂无"}`,
    "",
    `本次只设计全书骨架，不生成逐章目录。只输出合法 JSON，不要 Markdown。结构：${skeletonSchema}。至少 3 卷、5 个人物、3 条剧情线；各卷必须共同覆盖约 ${count} 章直到结局；人物动机、冲突升级、伏笔和结局必须彼此呼应。`,
  ].join("\n");
}

/** A chapter of the continuity tail as the next catalogue call sees it. */
export interface TailChapter extends PlannedChapter {
  number: number;
}

/**
 * The last chapters received so far (at most four), numbered so that the last
 * one is the chapter just before `from`.
 */
export function continuityTail(
  received: readonly PlannedChapter[],
  from: number,
  length: number,
): TailChapter[] {
  const tail = received.slice(Math.max(0, received.length - length));
  const first = from - tail.length;
  return tail.map((chapter, position) => ({
    number: first + position,
    title: chapter.title,
    volumeTitle: chapter.volumeTitle,
    goal: chapter.goal,
    conflict: chapter.conflict,
    turningPoint: chapter.turningPoint,
    outline: chapter.outline,
  }));
}

/** One catalogue call: chapters `from` to `to` of `count`. */
export function cataloguePrompt(
  skeleton: BookPlan,
  range: { from: number; to: number },
  count: number,
  tail: readonly TailChapter[],
): string {
  const { from, to } = range;
  const plan = {
    premise: skeleton.premise,
    worldview: skeleton.worldview,
    outline: skeleton.outline,
    volumes: skeleton.volumes,
    characters: skeleton.characters,
    plotLines: skeleton.plotLines,
  };
  return [
    `根据已经确定的全书策划，生成第 ${from} 至 ${to} 章的逐章目录，必须恰好 ${to - from + 1} 章。`,
    `这是全书共 ${count} 章中的一批，不得提前结束；最后一批必须抵达完整结局。`,
    `只输出合法 JSON：${catalogueSchema}。`,
    "",
    `全书策划：${JSON.stringify(plan)}`,
    `上一批末尾章节（保持连续）：${JSON.stringify(tail)}`,
  ].join("\n");
}
