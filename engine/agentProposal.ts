// The safe agent's model answers read into records: the read-only reading
// plan and the proposal of changes. Every limit of the proposal is applied
// here, so nothing larger or stranger than the format allows reaches the
// novel. Pure apart from new ids.
import type {
  AgentChangeOperation,
  AgentChapterChange,
  AgentCharacterChange,
  AgentForeshadowChange,
  AgentPlotLineChange,
  AgentProposal,
  AgentSettingChange,
  AgentTimelineChange,
  ForeshadowStatus,
  Id,
  Novel,
  PlotLineStatus,
  PlotLineType,
} from "../store/workspace/types";
import { newId } from "../store/workspace/constants";
import { bracedPart, stripJsonFences } from "./outputParsers";
import { nestsTooDeep, tooDeepText } from "../store/workspace/jsonText";
import { headText } from "../store/workspace/textCuts";
import { clipNameList, clipText, proposalLimits } from "../store/workspace/proposalLimits";
import { anyTag, decodeTextEntities } from "../store/htmlTags";

export const agentProposalTexts = {
  noProposal: "Agent 没有返回可识别的变更方案",
  emptyProposal: "Agent 方案中没有可应用的结构化变化",
  defaultSummary: "已生成安全变更方案",
  noExtraChapters: "没有额外读取历史章节。",
  planNotNeeded: "无需补充章节",
  planUnreadable: "资料规划结果无法解析，使用基础上下文",
  planDefaultReason: "补充相关历史章节",
} as const;

export interface ReadingPlan {
  chapterNumbers: number[];
  reason: string;
}

type JsonObject = Record<string, unknown>;

function isObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// ---------------------------------------------------------------------------
// Reading plan

/** The extra chapters the model asks to read; never fails. */
export function parseReadingPlan(text: string, novel: Pick<Novel, "chapters">): ReadingPlan {
  const part = bracedPart(text);
  if (part === null) return { chapterNumbers: [], reason: agentProposalTexts.planNotNeeded };
  let parsed: unknown;
  try {
    if (nestsTooDeep(part)) throw new Error(tooDeepText);
    parsed = JSON.parse(part);
  } catch {
    return { chapterNumbers: [], reason: agentProposalTexts.planUnreadable };
  }
  const record = isObject(parsed) ? parsed : {};
  const existing = new Set(novel.chapters.map((chapter) => chapter.number));
  const chapterNumbers: number[] = [];
  if (Array.isArray(record.chapterNumbers)) {
    for (const item of record.chapterNumbers) {
      const number = Number(item);
      if (Number.isInteger(number) && existing.has(number) && !chapterNumbers.includes(number)) {
        chapterNumbers.push(number);
      }
      if (chapterNumbers.length === proposalLimits.plannedChapters) break;
    }
  }
  return {
    chapterNumbers,
    reason: clipText(record.reason, 300) || agentProposalTexts.planDefaultReason,
  };
}

const extraChapterTextLength = 10000;

/** The text of the planned chapters for the proposal's prompt. */
export function readingPlanChaptersText(novel: Pick<Novel, "chapters">, plan: ReadingPlan): string {
  if (plan.chapterNumbers.length === 0) return agentProposalTexts.noExtraChapters;
  const blocks: string[] = [];
  for (const number of plan.chapterNumbers) {
    const chapter = novel.chapters.find((item) => item.number === number);
    if (!chapter) continue;
    // The text as the author reads it: a model shown "&amp;" hands it back.
    const text = headText(
      decodeTextEntities(chapter.content.replace(anyTag, " ")),
      extraChapterTextLength,
    );
    blocks.push(
      [
        `补充读取第${chapter.number}章《${chapter.title}》`,
        `摘要：${chapter.summary || "暂无"}`,
        `章纲：${chapter.outline || "暂无"}`,
        `正文：${text || "暂无"}`,
      ].join("\n"),
    );
  }
  return blocks.join("\n\n");
}

// ---------------------------------------------------------------------------
// Proposal

const plotLineTypes: readonly PlotLineType[] = ["主线", "支线", "感情线", "势力线"];
const plotLineStatuses: readonly PlotLineStatus[] = ["进行中", "已完成", "暂停"];
const foreshadowStatuses: readonly ForeshadowStatus[] = ["待推进", "推进中", "已回收"];

function operationOf(value: unknown): AgentChangeOperation {
  return value === "create" ? "create" : "update";
}

function oneOf<T extends string>(value: unknown, allowed: readonly T[]): T | undefined {
  return allowed.includes(value as T) ? (value as T) : undefined;
}

function truthy(value: unknown): boolean {
  return (
    value === true ||
    (typeof value === "number" && value !== 0) ||
    (typeof value === "string" && value !== "")
  );
}

/** A finite number from a JSON number or numeric text; undefined otherwise. */
function numberOf(value: unknown): number | undefined {
  if (typeof value !== "number" && (typeof value !== "string" || value.trim() === "")) {
    return undefined;
  }
  const number = Number(value);
  return Number.isFinite(number) ? number : undefined;
}

/** The first `limit` entries of a JSON list (missing entries read as empty objects). */
function entries(value: unknown, limit: number): JsonObject[] {
  if (!Array.isArray(value)) return [];
  return value.slice(0, limit).map((item) => (isObject(item) ? item : {}));
}

interface Known {
  /** The id of each chapter number of the novel. */
  chapterIds: Map<number, Id>;
  characterNames: Set<string>;
  plotLineNames: Set<string>;
  foreshadowTitles: Set<string>;
  timelineTitles: Set<string>;
}

/** False for an item without a name and for an update that names no existing record. */
function keepsTarget(
  operation: AgentChangeOperation,
  name: string,
  existing: Set<string>,
): boolean {
  return name !== "" && (operation === "create" || existing.has(name));
}

function chapterChange(
  item: JsonObject,
  known: Known,
  makeId: () => Id,
): AgentChapterChange | null {
  const operation = operationOf(item.operation);
  const number = Number(item.chapterNumber);
  const chapterNumber = number !== 0 && Number.isFinite(number) ? number : undefined;
  if (
    operation === "update" &&
    (chapterNumber === undefined || !known.chapterIds.has(chapterNumber))
  ) {
    return null;
  }
  const outline = clipText(item.outline, 12000);
  const content = clipText(item.content, 30000);
  if (outline === "" && content === "") return null;
  const change: AgentChapterChange = {
    id: makeId(),
    selected: true,
    operation,
    title: clipText(item.title, 120),
    goal: clipText(item.goal, 500),
    conflict: clipText(item.conflict, 500),
    turningPoint: clipText(item.turningPoint, 500),
    outline,
    characterNames: clipNameList(item.characterNames),
    plotLineNames: clipNameList(item.plotLineNames),
    foreshadowTitles: clipNameList(item.foreshadowTitles),
  };
  if (chapterNumber !== undefined) change.chapterNumber = chapterNumber;
  const chapterId = chapterNumber === undefined ? undefined : known.chapterIds.get(chapterNumber);
  if (operation === "update" && chapterId !== undefined) change.chapterId = chapterId;
  if (content !== "") change.content = content;
  return change;
}

function characterChange(
  item: JsonObject,
  known: Known,
  makeId: () => Id,
): AgentCharacterChange | null {
  const operation = operationOf(item.operation);
  const name = clipText(item.name, 80);
  if (!keepsTarget(operation, name, known.characterNames)) return null;
  const change: AgentCharacterChange = {
    id: makeId(),
    selected: true,
    operation,
    name,
    role: clipText(item.role, 80),
    age: clipText(item.age, 40),
    identity: clipText(item.identity, 300),
    personality: clipText(item.personality, 1000),
    bio: clipText(item.bio, 3000),
    status: clipText(item.status, 1000),
  };
  // An update that does not mention the flag leaves the character's own.
  if (
    operation === "create" ||
    (item.mustAppearNext !== undefined && item.mustAppearNext !== null)
  ) {
    change.mustAppearNext = truthy(item.mustAppearNext);
  }
  return change;
}

function plotLineChange(
  item: JsonObject,
  known: Known,
  makeId: () => Id,
): AgentPlotLineChange | null {
  const operation = operationOf(item.operation);
  const name = clipText(item.name, 100);
  if (!keepsTarget(operation, name, known.plotLineNames)) return null;
  const type = oneOf(item.type, plotLineTypes);
  const status = oneOf(item.status, plotLineStatuses);
  const given = numberOf(item.progress);
  const progress = given === undefined ? undefined : Math.min(100, Math.max(0, given));
  const change: AgentPlotLineChange = {
    id: makeId(),
    selected: true,
    operation,
    name,
    summary: clipText(item.summary, 3000),
    nextEvent: clipText(item.nextEvent, 1000),
    clues: clipNameList(item.clues),
  };
  // A create takes the defaults; an update changes only what the model gave.
  if (operation === "create") {
    Object.assign(change, {
      type: type ?? "支线",
      status: status ?? "进行中",
      progress: progress ?? 0,
    });
  } else {
    if (type) change.type = type;
    if (status) change.status = status;
    if (progress !== undefined) change.progress = progress;
  }
  return change;
}

function foreshadowChange(
  item: JsonObject,
  known: Known,
  makeId: () => Id,
): AgentForeshadowChange | null {
  const operation = operationOf(item.operation);
  const title = clipText(item.title, 120);
  if (!keepsTarget(operation, title, known.foreshadowTitles)) return null;
  const status = oneOf(item.status, foreshadowStatuses);
  const change: AgentForeshadowChange = {
    id: makeId(),
    selected: true,
    operation,
    title,
    description: clipText(item.description, 3000),
    plannedResolution: clipText(item.plannedResolution, 2000),
  };
  if (operation === "create") change.status = status ?? "待推进";
  else if (status) change.status = status;
  return change;
}

function timelineChange(
  item: JsonObject,
  known: Known,
  makeId: () => Id,
): AgentTimelineChange | null {
  const operation = operationOf(item.operation);
  const title = clipText(item.title, 120);
  if (!keepsTarget(operation, title, known.timelineTitles)) return null;
  const change: AgentTimelineChange = {
    id: makeId(),
    selected: true,
    operation,
    title,
    date: clipText(item.date, 80),
    description: clipText(item.description, 3000),
    characterNames: clipNameList(item.characterNames),
    plotLineNames: clipNameList(item.plotLineNames),
  };
  const number = Number(item.chapterNumber);
  const chapterId = known.chapterIds.get(number);
  if (chapterId !== undefined) {
    change.chapterNumber = number;
    change.chapterId = chapterId;
  }
  return change;
}

function settingChange(item: unknown, makeId: () => Id): AgentSettingChange {
  const record = isObject(item) ? item : {};
  const change: AgentSettingChange = { id: makeId(), selected: true };
  const premise = clipText(record.premise, 12000);
  const worldview = clipText(record.worldview, 16000);
  const outline = clipText(record.outline, 20000);
  if (premise !== "") change.premise = premise;
  if (worldview !== "") change.worldview = worldview;
  if (outline !== "") change.outline = outline;
  return change;
}

function mapped<T>(list: JsonObject[], map: (item: JsonObject) => T | null): T[] {
  return list.map(map).filter((item): item is T => item !== null);
}

/** The proposal of a model answer; fails with a message for the author. */
export function parseAgentProposal(
  text: string,
  novel: Pick<Novel, "chapters" | "characters" | "plotLines" | "foreshadows" | "timeline">,
  makeId: () => Id = newId,
): AgentProposal {
  const unfenced = stripJsonFences(text);
  const part = bracedPart(unfenced);
  if (part === null) throw new Error(agentProposalTexts.noProposal);
  if (nestsTooDeep(part)) throw new Error(tooDeepText);
  const parsed: unknown = JSON.parse(part);
  const record = isObject(parsed) ? parsed : {};
  const known: Known = {
    chapterIds: new Map(novel.chapters.map((chapter) => [chapter.number, chapter.id])),
    characterNames: new Set(novel.characters.map((character) => character.name)),
    plotLineNames: new Set(novel.plotLines.map((plotLine) => plotLine.name)),
    foreshadowTitles: new Set(novel.foreshadows.map((foreshadow) => foreshadow.title)),
    timelineTitles: new Set(novel.timeline.map((event) => event.title)),
  };
  const { chapterChanges, memoryChanges } = proposalLimits;
  const proposal: AgentProposal = {
    summary: clipText(record.summary, 1000) || agentProposalTexts.defaultSummary,
    changes: mapped(entries(record.changes, chapterChanges), (item) =>
      chapterChange(item, known, makeId),
    ),
  };
  const characterChanges = mapped(entries(record.characterChanges, memoryChanges), (item) =>
    characterChange(item, known, makeId),
  );
  const plotLineChanges = mapped(entries(record.plotLineChanges, memoryChanges), (item) =>
    plotLineChange(item, known, makeId),
  );
  const foreshadowChanges = mapped(entries(record.foreshadowChanges, memoryChanges), (item) =>
    foreshadowChange(item, known, makeId),
  );
  const timelineChanges = mapped(entries(record.timelineChanges, memoryChanges), (item) =>
    timelineChange(item, known, makeId),
  );
  if (characterChanges.length > 0) proposal.characterChanges = characterChanges;
  if (plotLineChanges.length > 0) proposal.plotLineChanges = plotLineChanges;
  if (foreshadowChanges.length > 0) proposal.foreshadowChanges = foreshadowChanges;
  if (timelineChanges.length > 0) proposal.timelineChanges = timelineChanges;
  if (record.settingChange !== undefined)
    proposal.settingChange = settingChange(record.settingChange, makeId);
  if (proposalItemCount(proposal) === 0) throw new Error(agentProposalTexts.emptyProposal);
  return proposal;
}

// ---------------------------------------------------------------------------
// Counting

function memoryLists(proposal: AgentProposal) {
  return [
    proposal.characterChanges ?? [],
    proposal.plotLineChanges ?? [],
    proposal.foreshadowChanges ?? [],
    proposal.timelineChanges ?? [],
  ];
}

/** Every item of the proposal: chapter and memory changes, and one for a setting change. */
export function proposalItemCount(proposal: AgentProposal): number {
  return (
    proposal.changes.length +
    memoryLists(proposal).reduce((sum, list) => sum + list.length, 0) +
    (proposal.settingChange ? 1 : 0)
  );
}

/** The items the author has ticked. */
export function selectedItemCount(proposal: AgentProposal): number {
  const ticked = (list: ReadonlyArray<{ selected: boolean }>) =>
    list.filter((item) => item.selected).length;
  return (
    ticked(proposal.changes) +
    memoryLists(proposal).reduce((sum, list) => sum + ticked(list), 0) +
    (proposal.settingChange?.selected ? 1 : 0)
  );
}
