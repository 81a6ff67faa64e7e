// What the tool pages say to the author about their own operations.
import { isolated } from "../../store/isolated";

/** The answer of a batch button of the tasks page: how many chapters got a task, or why none. */
export function batchOutcomeText(action: "outline" | "review", created: number | null): string {
  if (created === null) return "请先在“模型设置”中选择当前模型，再批量加入任务。";
  if (created === 0)
    return action === "outline"
      ? "没有需要补齐章纲的章节：每一章都已有章纲，或已在队列中等待生成。"
      : "没有可以审稿的章节：需要状态为“已完成”且有正文的章节，已在队列中的不会重复加入。";
  return `已为 ${created} 章加入“${action === "outline" ? "生成章纲" : "AI 审稿"}”任务，将按顺序运行。`;
}

/** The question before a writing style is deleted; its chapters go to `replacement`. */
export function styleDeleteQuestion(removed: string, replacement: string): string {
  return `确定删除文风“${isolated(removed)}”吗？使用它的章节将改用“${isolated(replacement)}”。`;
}
