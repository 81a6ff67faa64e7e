// Model answers for the planner's tests: a skeleton and catalogue batches.

export function skeletonAnswer(changes: Record<string, unknown> = {}): string {
  return JSON.stringify({
    premise: "失忆法医追查自己的过去",
    worldview: "近未来的港城，记忆可以被交易",
    outline: "开端：醒来；升级：交易网；高潮：灯塔；结局：归还记忆",
    volumes: [
      { title: "雾起", outline: "第1-20章" },
      { title: "潮涌", outline: "第21-40章" },
      { title: "灯灭", outline: "第41-57章" },
    ],
    characters: [
      { name: "林照", role: "主角", age: "32", identity: "法医" },
      { name: "周沉", role: "反派" },
    ],
    plotLines: [
      { name: "记忆交易", type: "主线", nextEvent: "第一具尸体", clues: [" 旧信 ", ""] },
      { name: "港口势力", type: "主线/支线" },
    ],
    chapters: [],
    ...changes,
  });
}

/** A catalogue answer with chapters numbered `from` on, `count` of them. */
export function catalogueAnswer(from: number, count: number, volumeTitle = "雾起"): string {
  return JSON.stringify({
    chapters: Array.from({ length: count }, (_, index) => ({
      title: `章${from + index}`,
      volumeTitle,
      goal: `目标${from + index}`,
      conflict: "冲突",
      turningPoint: "转折",
      outline: `林照在第${from + index}章查案`,
    })),
  });
}
