// Texts the author reads about generation tasks: the runner's guards,
// progress lines and outcomes. These are data; tests compare against them.
import type { Provider } from "../../store/workspace/types";

export const runnerTexts = {
  previewPending: "请先确认或放弃当前 AI 预览，再开始下一次生成。",
  draftNeedsOutline: "请先生成、填写并确认本章章纲，再根据章纲生成正文。",
  chapterLocked: "本章已锁定。请在创作控制台解除锁定后再修改正文或章纲。",
  selectText: "请先在正文编辑器中选中要处理的文字。",
  nothingToSync: "本章还没有正文，暂时没有内容可同步。请先写作或生成正文，再点击“手动同步”。",
  noProvider: "请先在“模型设置”中选择模型供应商。",
  noLongerWanted: "生成目标已删除或任务已失效",
  outlineReady: "章纲预览已生成。确认前不会修改章节，可编辑后确认或直接放弃。",
  reviewDone: "六维审稿完成，结构化报告已保存到“情报”视图；本次审稿不会修改正文。",
  syncDone: "情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
  degraded: "已自动降级处理；",
  confirmFailed: "无法确认写入：",
  outlineConfirmed: "章纲已确认并写入本章，现在可以根据该章纲生成正文。",
  draftConfirmed: "正文已确认写入，并已保存“AI 生成正文前”版本。",
  editConfirmed: "结果已确认写入，并保存了写入前完整正文版本。",
  selectionConfirmed: "结果已确认写入原选区，并保存了写入前完整正文版本。",
} as const;

const grouped = (value: number) => value.toLocaleString("en-US");

export function startedMessage(label: string, provider: Provider): string {
  return `${label}已进入队列，正在调用 ${provider.name} · ${provider.model}…`;
}

export function tooShortMessage(count: number, minimum: number): string {
  return `模型返回内容过短（${count} 字，至少需要 ${minimum} 字），可能在输出中途停止`;
}

export function topUpMessage(current: number, minimum: number, passes: number): string {
  return `正文当前约 ${current} 字，低于最低 ${minimum} 字，正在自动补写（${passes}/3）…`;
}

/** The tail of a preview message: the tokens the model reported, when it reported any. */
function reportedTokens(completionTokens: number | null | undefined): string {
  return typeof completionTokens === "number" && completionTokens !== 0
    ? `，生成 ${grouped(completionTokens)} tokens`
    : "";
}

export function shortDraftReadyMessage(length: number, minimum: number): string {
  return `正文预览已生成，但只有 ${length} 字，低于最低 ${minimum} 字。可先放弃重试，或确认后再续写。`;
}

export function draftReadyMessage(length: number, completionTokens?: number | null): string {
  return `正文预览已生成${reportedTokens(completionTokens)}，共 ${grouped(length)} 字。确认前不会覆盖现有正文。`;
}

export function editReadyMessage(
  label: string,
  length: number,
  completionTokens?: number | null,
): string {
  return `${label}预览已生成${reportedTokens(completionTokens)}，共 ${grouped(length)} 字。确认前不会修改正文，可编辑后确认或直接放弃。`;
}
