// Texts the author reads about generation tasks: the action and status labels,
// the queue's and the runner's messages, the retry and fallback chain's
// progress lines, and the notes of restart recovery. These are data; tests
// compare against them.
import { providerLabel } from "../../gateway/providers";
import type {
  GenerationAction,
  GenerationTaskStatus,
  PreviewDisposition,
  Provider,
} from "../../store/workspace/types";

/** The text of the workbench button of each action; also the name shown for its task. */
export const actionLabels: Record<GenerationAction, string> = {
  outline: "生成章纲",
  draft: "生成正文",
  continue: "续写",
  polish: "润色",
  rewrite: "改写选中",
  expand: "扩写选中",
  shrink: "缩写选中",
  sync: "同步进展",
  review: "AI 审稿",
};

export const taskStatusLabels: Record<GenerationTaskStatus, string> = {
  queued: "排队中",
  running: "生成中",
  completed: "已完成",
  failed: "失败",
  cancelled: "已取消",
};

export const dispositionLabels: Record<PreviewDisposition, string> = {
  pending: "结果待确认",
  accepted: "结果已确认",
  discarded: "结果已放弃",
};

// ---------------------------------------------------------------------------
// The queue

export const queueTexts = {
  cancelledError: "用户已取消",
  cancelledMessage: "生成任务已取消；后续晚到结果将被忽略。",
  selectionCannotQueue: "选中文字类操作依赖当前选区，不能排队；请等待当前任务完成。",
  selectionQueuedError: "选中文字类任务无法在恢复队列后执行，请重新选择文字",
} as const;

export function queuedMessage(label: string): string {
  return `${label}已加入队列，将在当前任务结束后自动执行。`;
}

export function requeuedMessage(
  label: string,
  attempt: number,
  maxAttempts: number,
  error: string,
): string {
  return `${label}本轮失败，已保存进度并自动重新排队（${attempt}/${maxAttempts}）：${error}`;
}

export function failedMessage(label: string, error: string): string {
  return `${label}失败：${error}`;
}

// ---------------------------------------------------------------------------
// The runner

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
} as const;

const grouped = (value: number) => value.toLocaleString("en-US");

export function startedMessage(label: string, provider: Provider): string {
  return `${label}已进入队列，正在调用 ${providerLabel(provider)}…`;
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

// ---------------------------------------------------------------------------
// The retry and fallback chain; `blocked` when the provider refused the
// content.

export function writingRetryMessage(label: string, blocked: boolean): string {
  return (
    label +
    (blocked ? "被模型内容审查拦截" : "首次请求未返回可用文本") +
    "，正在使用仅包含当前任务的精简提示自动重试…"
  );
}

export function analysisRetryMessage(label: string, blocked: boolean): string {
  return (
    label +
    (blocked ? "被模型内容审查拦截" : "首次请求未得到有效结果") +
    "，正在使用精简上下文自动重试…"
  );
}

export function writingSwitchMessage(provider: Provider, fallback: Provider): string {
  return `${provider.name} 连续失败，正在切换到 ${fallback.name} 继续任务…`;
}

export function analysisSwitchMessage(provider: Provider, fallback: Provider): string {
  return `${provider.name} 连续失败，正在自动切换到 ${fallback.name}…`;
}

export function localResultMessage(
  label: string,
  action: "sync" | "review",
  fallbackTried: boolean,
): string {
  if (!fallbackTried) return `${label}模型请求失败，已自动完成本地降级处理。`;
  return `${label}的主模型和备用模型均不可用，已完成本地${action === "sync" ? "情报提取" : "六维检查"}。结果可人工修改确认。`;
}

export function chainFailureText(first: string, second: string, fallbackTried: boolean): string {
  return first + (fallbackTried ? "；精简重试和备用模型均失败：" : "；精简重试失败：") + second;
}
