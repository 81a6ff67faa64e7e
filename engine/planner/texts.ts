// What the whole-book planner says to the author.

export const plannerTexts = {
  invalidPlanJson: "模型没有返回有效的全书策划 JSON",
  invalidCatalogueJson: "模型没有返回有效的章节目录 JSON",
  noValidChapters: "章节目录没有包含有效章节",
  incompletePlan: "全书策划缺少故事核心、大纲、分卷或人物数据",
  noProvider: "请先在模型设置中选择当前模型。",
  noIdea: "请先输入题材、主角或核心冲突。",
  initialStatus: "输入你的创意，AI 会生成可修改的全书策划草案。",
  /** A stop between two calls ends the run as a stopped call would. */
  stopped: "生成任务已取消",
  starting: (providerName: string, model: string) =>
    `正在使用 ${providerName} · ${model} 规划全书…`,
  receiving: (length: number) => `正在生成策划草案…已接收 ${length.toLocaleString("zh-CN")} 字符`,
  batch: (index: number, batches: number, from: number, to: number) =>
    `正在分批生成章节目录：第 ${index} / ${batches} 批（第 ${from}–${to} 章）…`,
  wrongBatchSize: (index: number, expected: number, received: number) =>
    `第 ${index} 批应生成 ${expected} 章，实际返回 ${received} 章，请重新生成`,
  drafted: (volumes: number, characters: number, plotLines: number, chapters: number) =>
    `草案已生成：${volumes} 卷、${characters} 个人物、${plotLines} 条剧情线、${chapters} 个章节。确认前不会修改作品。`,
  failed: (reason: string) => `生成失败：${reason}`,
};
