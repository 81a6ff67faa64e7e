// Texts of the writing engine that the author reads: parser errors and the
// findings of the consistency checker. These are data; golden tests guard them.

export const parserErrors = {
  noJsonObject: "模型没有返回 JSON 对象",
  jsonRepairFailed: "模型 JSON 自动修复失败：",
  outlineWithoutScenes: "模型章纲缺少详细场景内容",
  noIntelligence: "模型没有返回有效的结构化情报",
  intelligenceWithoutItems: "情报结果缺少 items 数组",
  noReview: "模型没有返回有效的审稿报告",
  reviewWithoutDimensions: "审稿报告缺少六维评分",
} as const;

export const parserDefaults = {
  itemTitle: "未命名变化",
  dimensionName: "未命名维度",
} as const;

export function stageSummarySavedMessage(fromChapter: number, toChapter: number): string {
  return `已保存第${fromChapter}—${toChapter}章结构化阶段摘要，后续 Agent 会自动使用。`;
}
