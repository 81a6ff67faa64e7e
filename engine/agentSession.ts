// The agent task record: its states and labels, its four steps, the restart
// rule, its loading from the stored document, and discarding a proposal. Undo
// is in ./agentSessionUndo: loading a document needs none of its code.

import type {
  AgentChapterChange,
  AgentProposal,
  AgentSession,
  AgentSessionStatus,
  AgentStep,
  AgentUndoSnapshot,
  Id,
} from "../store/workspace/types";
import type { KeptAgentRecord } from "./agentUndo";
import { clipNameList } from "../store/workspace/proposalLimits";
import { restartTexts } from "./texts/tasks";

export const agentStatusLabels: Record<AgentSessionStatus, string> = {
  planning: "执行中",
  awaiting_confirmation: "待确认",
  completed: "已应用",
  cancelled: "已放弃",
  failed: "失败",
};

export const undoneStatusLabel = "已撤销";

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

export function failRunningSteps(steps: readonly AgentStep[]): AgentStep[] {
  return steps.map((step) => (step.status === "running" ? { ...step, status: "failed" } : step));
}

/** A session still "planning" becomes "failed"; any other session is returned itself. */
export function recoverAgentSessionAfterRestart(session: AgentSession, now: string): AgentSession {
  if (session.status !== "planning") return session;
  return { ...session, status: "failed", error: restartTexts.agentInterrupted, updatedAt: now };
}

type Loose = Record<string, unknown>;
const isRecord = (value: unknown): value is Loose =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const recordsIn = <T>(value: unknown): T[] =>
  Array.isArray(value) ? (value.filter(isRecord) as T[]) : [];

const proposalLists = [
  "characterChanges",
  "plotLineChanges",
  "foreshadowChanges",
  "timelineChanges",
] as const;

/** The entries of a stored list of changes, their name lists as lists of names. */
function changesIn<T>(value: unknown): T[] {
  return recordsIn<Loose>(value).map((item) => {
    const entry = { ...item };
    for (const key of nameLists) {
      if (key in entry) entry[key] = clipNameList(entry[key]);
    }
    return entry as T;
  });
}

const nameLists = ["characterNames", "plotLineNames", "foreshadowTitles", "clues"];

function loadedProposal(value: unknown): AgentProposal | undefined {
  if (!isRecord(value)) return undefined;
  const proposal: AgentProposal = {
    ...(value as unknown as AgentProposal),
    summary: typeof value.summary === "string" ? value.summary : "",
    changes: changesIn<AgentChapterChange>(value.changes).map((change) => ({
      ...change,
      characterNames: change.characterNames ?? [],
      plotLineNames: change.plotLineNames ?? [],
      foreshadowTitles: change.foreshadowTitles ?? [],
    })),
  };
  for (const key of proposalLists) {
    if (value[key] === undefined) delete proposal[key];
    else proposal[key] = changesIn(value[key]) as never;
  }
  if (!isRecord(value.settingChange)) delete proposal.settingChange;
  return proposal;
}

/** A change entry undo can read: a known kind, an id, and its fields before and after. */
function undoableChange(value: Loose): boolean {
  return (
    typeof value.kind === "string" &&
    typeof value.id === "string" &&
    Array.isArray(value.fields) &&
    value.fields.every((field) => typeof field === "string") &&
    isRecord(value.before) &&
    isRecord(value.after)
  );
}

function loadedSnapshot(value: unknown): AgentUndoSnapshot | undefined {
  if (!isRecord(value)) return undefined;
  const snapshot: AgentUndoSnapshot = {
    previousChapters: recordsIn(value.previousChapters),
    createdChapterIds: Array.isArray(value.createdChapterIds)
      ? value.createdChapterIds.filter((id): id is string => typeof id === "string")
      : [],
  };
  if (Array.isArray(value.changes)) {
    snapshot.changes = recordsIn<Loose>(value.changes).filter(
      undoableChange,
    ) as unknown as AgentUndoSnapshot["changes"];
  }
  return snapshot;
}

/**
 * A stored record as the pages can show and undo it: lists that are no lists
 * and entries that are no records (a damaged or foreign document) are left
 * out rather than failing the page. A run cut off by a restart is failed.
 */
export function loadAgentSession(session: AgentSession, now: string): AgentSession {
  const loaded: AgentSession = {
    ...session,
    steps: recordsIn(session.steps),
    toolCalls: recordsIn(session.toolCalls),
  };
  const proposal = loadedProposal(session.proposal);
  if (proposal) loaded.proposal = proposal;
  else delete loaded.proposal;
  const snapshot = loadedSnapshot(session.undoSnapshot);
  if (snapshot) loaded.undoSnapshot = snapshot;
  else delete loaded.undoSnapshot;
  if (typeof session.undoneAt !== "string") delete loaded.undoneAt;
  return recoverAgentSessionAfterRestart(loaded, now);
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
