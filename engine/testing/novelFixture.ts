// Small builders of workspace records for the engine's tests and benchmarks.
import type {
  CanonEntry,
  Chapter,
  Character,
  ContextSummary,
  Foreshadow,
  GenerationTask,
  Novel,
  PlotLine,
  Relationship,
  TimelineEvent,
  Volume,
} from "../../store/workspace/types";

export const FIXED_TIME = "2026-01-01T00:00:00.000Z";

export function makeChapter(number: number, fields: Partial<Chapter> = {}): Chapter {
  return {
    id: `chapter-${number}`,
    number,
    title: `标题${number}`,
    status: "draft",
    targetWords: 2200,
    outline: "",
    content: "",
    summary: "",
    updatedAt: FIXED_TIME,
    volumeId: "volume-1",
    goal: "",
    conflict: "",
    turningPoint: "",
    pacing: "slow",
    characterIds: [],
    plotLineIds: [],
    foreshadowIds: [],
    dependencyIds: [],
    versions: [],
    ...fields,
  };
}

export function makeCharacter(id: string, fields: Partial<Character> = {}): Character {
  return {
    id,
    name: id,
    role: "配角",
    age: "",
    identity: "",
    personality: "",
    bio: "",
    status: "",
    color: "#336699",
    appearanceStatus: "未出场",
    mustAppearNext: false,
    memories: [],
    ...fields,
  };
}

export function makePlotLine(id: string, fields: Partial<PlotLine> = {}): PlotLine {
  return {
    id,
    name: id,
    type: "主线",
    status: "进行中",
    progress: 0,
    summary: "",
    nextEvent: "",
    clues: [],
    pendingEvents: [],
    ...fields,
  };
}

export function makeForeshadow(id: string, fields: Partial<Foreshadow> = {}): Foreshadow {
  return {
    id,
    title: id,
    status: "待推进",
    description: "",
    introducedChapterId: null,
    latestChapterId: null,
    plannedResolution: "",
    ...fields,
  };
}

export function makeRelationship(
  id: string,
  source: string,
  target: string,
  fields: Partial<Relationship> = {},
): Relationship {
  return {
    id,
    sourceCharacterId: source,
    targetCharacterId: target,
    label: "新关系",
    closeness: 50,
    note: "",
    updatedAt: FIXED_TIME,
    history: [],
    ...fields,
  };
}

export function makeTimelineEvent(id: string, fields: Partial<TimelineEvent> = {}): TimelineEvent {
  return {
    id,
    date: "待定时间",
    title: id,
    chapterId: null,
    description: "",
    characterIds: [],
    plotLineIds: [],
    ...fields,
  };
}

export function makeCanonEntry(id: string, fields: Partial<CanonEntry> = {}): CanonEntry {
  return {
    id,
    kind: "fact",
    category: "允许演化",
    title: id,
    content: "",
    sourceChapterId: null,
    sourceChapterIds: [],
    evidence: "",
    locked: false,
    updatedAt: FIXED_TIME,
    history: [],
    ...fields,
  };
}

export function makeSummary(
  fromChapter: number,
  toChapter: number,
  fields: Partial<ContextSummary> = {},
): ContextSummary {
  return {
    id: `context-${fromChapter}-${toChapter}`,
    fromChapter,
    toChapter,
    summary: `摘要${fromChapter}-${toChapter}`,
    majorEvents: [],
    characterChanges: [],
    plotProgress: [],
    foreshadows: [],
    unresolvedConflicts: [],
    createdAt: FIXED_TIME,
    stale: false,
    ...fields,
  };
}

/** A queued draft of chapter 1 of "novel-1" by the provider "main", unless `fields` say otherwise. */
export function makeGenerationTask(
  id: string,
  fields: Partial<GenerationTask> = {},
): GenerationTask {
  return {
    id,
    novelId: "novel-1",
    chapterId: "chapter-1",
    action: "draft",
    status: "queued",
    providerId: "main",
    createdAt: FIXED_TIME,
    updatedAt: FIXED_TIME,
    ...fields,
  };
}

export function makeNovel(fields: Partial<Novel> = {}): Novel {
  const volume: Volume = { id: "volume-1", title: "第一卷", outline: "", order: 1 };
  return {
    id: "novel-1",
    title: "雾港",
    author: "",
    genre: "悬疑",
    premise: "",
    worldview: "",
    targetWords: 200000,
    outline: "",
    createdAt: FIXED_TIME,
    updatedAt: FIXED_TIME,
    bookAuditReport: null,
    volumes: [volume],
    chapters: [],
    characters: [],
    relationships: [],
    plotLines: [],
    timeline: [],
    foreshadows: [],
    contextSummaries: [],
    canonEntries: [],
    storyBranches: [],
    memoryIssueResolutions: [],
    ...fields,
  };
}

/** Prose of exactly `length` characters in sentences of 30. */
export function prose(length: number, seed = 0): string {
  const alphabet = "雾港灯塔潮声旧信船坞钟楼石阶码头夜雨";
  let text = "";
  for (let i = 0; text.length < length; i += 1) {
    text += (i + 1) % 30 === 0 ? "。" : alphabet[(i * 7 + seed) % alphabet.length];
  }
  return text.slice(0, length);
}
