// Every text the whole-book audit sends to a model. These are data: change
// them only together with the golden tests beside this file.

const outputExample = {
  summary: "总体结论",
  issues: [
    {
      category: "设定冲突/人物一致性/时间线/剧情重复/信息边界/伏笔/剧情线",
      severity: "error|warning|info",
      title: "问题标题",
      detail: "问题说明",
      chapterNumbers: [1, 2],
      evidence: "资料中的具体证据",
      suggestion: "修改建议",
    },
  ],
};

/** Appended to both audit prompts. */
export const auditOutputRule = `只输出合法 JSON：${JSON.stringify(outputExample)}`;

export const auditBatchSystemPrompt = "你是长篇小说连续性编辑。必须基于给定证据审查，不得臆测。";

export function auditBatchUserPrompt(materialJson: string): string {
  return `审查以下长篇小说资料。查找设定冲突、人物行为或记忆矛盾、时间线矛盾、剧情重复、信息越界、伏笔遗忘和剧情线断裂。没有证据的问题不要报告。${auditOutputRule}\n\n资料：${materialJson}`;
}

export const auditMergeSystemPrompt = "你是长篇小说总审稿人。合并重复问题，并检查跨批次连续性。";

export function auditMergeUserPrompt(reportsJson: string, chaptersJson: string): string {
  return `合并以下分批审稿结果，并结合全书章节摘要检查跨批次矛盾。${auditOutputRule}\n\n分批结果：${reportsJson}\n章节摘要：${chaptersJson}`;
}
