// The agent task record: its states and labels, its four steps and discarding
// a proposal. Its restart rule and its loading from the stored document are
// the store's (store/workspace/agentSessionLoad.ts); undo is in
// ./agentSessionUndo.

import type {
  AgentSession,
  AgentSessionStatus,
  AgentStep,
  AgentTool,
  Id,
} from "../store/workspace/types";
import { failRunningSteps } from "../store/workspace/agentSessionLoad";
import type { KeptAgentRecord } from "./agentUndo";

export const agentStatusLabels: Record<AgentSessionStatus, string> = {
  planning: "执行中",
  awaiting_confirmation: "待确认",
  completed: "已应用",
  cancelled: "已放弃",
  failed: "失败",
};

export const undoneStatusLabel = "已撤销";

/** The agent's tools by the names the author reads. */
export const agentToolLabels: Record<AgentTool, string> = {
  read_novel_setting: "读取作品设定",
  read_chapter: "读取章节",
  read_characters: "读取人物",
  read_plot_lines: "读取剧情线",
  read_foreshadows: "读取伏笔",
  propose_chapter_change: "提出章节修改",
  propose_memory_change: "提出记忆修改",
};

/** The name of a tool call's tool for the author; a name this version does not know reads "其他工具". */
export function agentToolLabel(name: string): string {
  return Object.hasOwn(agentToolLabels, name) ? agentToolLabels[name as AgentTool] : "其他工具";
}

/** The label of a record's status ("已撤销" once its apply was undone); anything unknown reads "失败". */
export function agentStatusLabel(session: Pick<AgentSession, "status" | "undoneAt">): string {
  if (session.status === "completed" && session.undoneAt) return undoneStatusLabel;
  return agentStatusLabels[session.status as AgentSessionStatus] ?? agentStatusLabels.failed;
}

export const agentStepLabels = [
  "读取受控上下文",
  "分析任务并制定计划",
  "生成章节变更提案",
  "等待作者确认",
] as const;

const keptList = (records: readonly KeptAgentRecord[]) =>
  records.map((record) => `${record.label}（${record.reason}）`).join("、");

export const agentSessionTexts = {
  discarded: "已放弃 Agent 方案，没有写入任何章节变化。",
  undone: "已撤销该 Agent 任务写入的章节变化。",
  undoneRecords: (labels: readonly string[]) => `已还原：${labels.join("、")}。`,
  keptRecords: (records: readonly KeptAgentRecord[]) => `未还原：${keptList(records)}。`,
  nothingUndone: (records: readonly KeptAgentRecord[]) =>
    `没有撤销任何 Agent 变化，作品保持原样：${keptList(records)}。`,
} as const;

/** The four steps of a new run: the first completed, the second running. */
export function initialAgentSteps(makeId: () => Id): AgentStep[] {
  return agentStepLabels.map((label, index) => ({
    id: makeId(),
    label,
    status: index === 0 ? "completed" : index === 1 ? "running" : "pending",
  }));
}

/** The steps with those before `index` completed, `index` running and the rest as they were. */
export function advanceSteps(steps: readonly AgentStep[], index: number): AgentStep[] {
  return steps.map((step, position) =>
    position < index
      ? { ...step, status: "completed" }
      : position === index
        ? { ...step, status: "running" }
        : step,
  );
}

export function completeAllSteps(steps: readonly AgentStep[]): AgentStep[] {
  return steps.map((step) => ({ ...step, status: "completed" }));
}

/** The chapter's newest record (largest `createdAt`), or null. */
export function newestSessionOf(
  sessions: readonly AgentSession[],
  chapterId: Id,
): AgentSession | null {
  let newest: AgentSession | null = null;
  for (const session of sessions) {
    if (session.chapterId !== chapterId) continue;
    if (!newest || session.createdAt > newest.createdAt) newest = session;
  }
  return newest;
}

/**
 * Rejects a proposal that waits for the author: the record becomes
 * "cancelled"; the novel is not touched. Null when the record does not wait
 * (already decided).
 */
export function discardSession(session: AgentSession, now: string): AgentSession | null {
  if (session.status !== "awaiting_confirmation") return null;
  return {
    ...session,
    status: "cancelled",
    steps: failRunningSteps(session.steps),
    updatedAt: now,
  };
}
