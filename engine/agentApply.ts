// Applying the ticked items of an agent proposal to a novel. The apply never
// deletes and never touches a locked chapter; it records every field it set,
// before and after, so that undo (agentUndo.ts) can put back exactly those
// fields and leave alone what the author has changed since.
import type {
  AgentChapterChange,
  AgentProposal,
  AgentRecordChange,
  AgentRecordKind,
  AgentTimelineChange,
  AgentUndoSnapshot,
  Chapter,
  Character,
  Foreshadow,
  Id,
  Novel,
  PlotLine,
  TimelineEvent,
} from "../store/workspace/types";
import { agentRecordFields } from "../store/workspace/agentRecordFields";
import { defaultChapterTargetWords, newId } from "../store/workspace/constants";
import { sortByOrder } from "../store/workspace/ordering";
import { nextChapterNumber } from "../store/workspace/uniqueIds";
import { textToChapterHtml } from "./outputParsers";
import { markSummariesStale } from "./storyMemory";

export const agentVersionLabel = "Agent 修改前";
export const agentCharacterColor = "#786f68";

/** An item the apply left out, and why, in words for the author. */
export interface SkippedAgentItem {
  label: string;
  reason: string;
}

export interface AgentApplyResult {
  novel: Novel;
  snapshot: AgentUndoSnapshot;
  /** Items that changed the novel. */
  applied: number;
  skipped: SkippedAgentItem[];
}

export const skipReasons = {
  locked: "章节已锁定",
  missingChapter: "章节不存在",
  missingRecord: "记录不存在",
  nameTaken: "同名记录已存在",
  nothingToWrite: "没有可写入的内容",
} as const;

type Fields = Record<string, unknown>;

/** Collects the fields each record had before the apply and has after it. */
class ChangeLog {
  readonly changes: AgentRecordChange[] = [];

  record(
    kind: AgentRecordKind,
    id: Id,
    created: boolean,
    before: object | null,
    after: object,
    fields: readonly string[],
  ) {
    const old = before as Fields | null;
    const now = after as Fields;
    let change = this.changes.find((item) => item.kind === kind && item.id === id);
    if (!change) {
      change = { kind, id, created, fields: [], before: {}, after: {} };
      this.changes.push(change);
    }
    for (const field of fields) {
      if (!change.fields.includes(field)) {
        change.fields.push(field);
        if (old && field in old && old[field] !== undefined) change.before[field] = old[field];
      }
      change.after[field] = now[field];
    }
  }
}

/** Ids of the records whose trimmed name is one of the trimmed names, in the records' order. */
function idsNamed<T extends { id: Id }>(
  records: readonly T[],
  nameOf: (record: T) => string,
  names: readonly string[],
): Id[] {
  const wanted = new Set(names.map((name) => name.trim()));
  return records.filter((record) => wanted.has(nameOf(record).trim())).map((record) => record.id);
}

/** Ids of the records whose name is exactly one of the names. */
function idsNamedExactly<T extends { id: Id }>(
  records: readonly T[],
  nameOf: (record: T) => string,
  names: readonly string[],
): Id[] {
  return records.filter((record) => names.includes(nameOf(record))).map((record) => record.id);
}

interface ApplyContext {
  novel: Novel;
  now: string;
  makeId: () => Id;
  log: ChangeLog;
  skipped: SkippedAgentItem[];
  previousChapters: Chapter[];
  createdChapterIds: Id[];
  /** Memory items applied so far. */
  applied: number;
}

function chapterLinks(novel: Novel, item: AgentChapterChange) {
  return {
    characterIds: idsNamed(novel.characters, (record) => record.name, item.characterNames),
    plotLineIds: idsNamed(novel.plotLines, (record) => record.name, item.plotLineNames),
    foreshadowIds: idsNamed(novel.foreshadows, (record) => record.title, item.foreshadowTitles),
  };
}

/**
 * The chapter a change aims at: the one it named when it was proposed, under
 * whatever number it has now (chapters inserted, moved or deleted since would
 * otherwise put the change on another chapter); gone when that chapter is.
 * A proposal stored before changes named their chapter aims by number.
 */
export function aimedChapter<T extends Pick<Chapter, "id" | "number">>(
  chapters: readonly T[],
  change: { chapterNumber?: number; chapterId?: Id },
): T | undefined {
  return change.chapterId === undefined
    ? chapters.find((chapter) => chapter.number === change.chapterNumber)
    : chapters.find((chapter) => chapter.id === change.chapterId);
}

function applyChapterChanges(
  context: ApplyContext,
  chapters: Chapter[],
  items: readonly AgentChapterChange[],
): number {
  const { novel, now, log } = context;
  let applied = 0;
  for (const item of items) {
    if (!item.selected) continue;
    const links = chapterLinks(novel, item);
    // The author may have blanked the title in the card.
    const title = item.title.trim();
    if (item.operation === "update") {
      const aimed = aimedChapter(chapters, item);
      // The number the chapter has now: it may have moved since the proposal.
      const label = `第${aimed?.number ?? item.chapterNumber ?? "?"}章`;
      const index = aimed === undefined ? -1 : chapters.indexOf(aimed);
      if (index < 0) {
        context.skipped.push({ label, reason: skipReasons.missingChapter });
        continue;
      }
      const old = chapters[index];
      if (old.locked) {
        context.skipped.push({ label, reason: skipReasons.locked });
        continue;
      }
      if (!context.previousChapters.some((chapter) => chapter.id === old.id)) {
        context.previousChapters.push(structuredClone(old));
      }
      const patch: Partial<Chapter> = {};
      if (title) patch.title = title;
      if (item.goal) patch.goal = item.goal;
      if (item.conflict) patch.conflict = item.conflict;
      if (item.turningPoint) patch.turningPoint = item.turningPoint;
      if (item.outline) patch.outline = item.outline;
      if (item.content) {
        patch.content = textToChapterHtml(item.content);
        patch.versions = [
          { id: context.makeId(), createdAt: now, label: agentVersionLabel, content: old.content },
          ...(old.versions ?? []),
        ];
      }
      if (links.characterIds.length > 0) patch.characterIds = links.characterIds;
      if (links.plotLineIds.length > 0) patch.plotLineIds = links.plotLineIds;
      if (links.foreshadowIds.length > 0) patch.foreshadowIds = links.foreshadowIds;
      const next: Chapter = { ...old, ...patch, updatedAt: now };
      chapters[index] = next;
      // The version list is history: undo neither compares nor restores it.
      const fields = Object.keys(patch).filter((field) => field !== "versions");
      log.record("chapter", old.id, false, old, next, fields);
      applied += 1;
      continue;
    }
    const number = nextChapterNumber(chapters);
    const created: Chapter = {
      id: context.makeId(),
      number,
      title: title || `第${number}章`,
      status: "draft",
      targetWords: defaultChapterTargetWords,
      outline: item.outline,
      content: item.content ? textToChapterHtml(item.content) : "",
      summary: "",
      versions: [],
      updatedAt: now,
      volumeId: chapters.at(-1)?.volumeId ?? sortByOrder(novel.volumes)[0]?.id ?? null,
      goal: item.goal,
      conflict: item.conflict,
      turningPoint: item.turningPoint,
      ...links,
    };
    chapters.push(created);
    context.createdChapterIds.push(created.id);
    log.record("chapter", created.id, true, null, created, agentRecordFields.chapter);
    applied += 1;
  }
  return applied;
}

interface MemoryKind<R extends { id: Id }, I> {
  kind: AgentRecordKind;
  /** The kind's name for the author ("人物"). */
  word: string;
  nameOf: (record: R) => string;
  itemName: (item: I) => string;
  /** The fields an update sets: only those the item holds. */
  patch: (item: I, record: R) => Partial<R>;
  create: (item: I, id: Id) => R;
  createdFields: readonly string[];
}

/**
 * The ticked items of one memory kind against a copy of the records, matched
 * by exact name: an update of a missing name or with nothing to write and a
 * create of a taken one are skipped. Counts what it applied on the context.
 */
function applyMemoryChanges<
  R extends { id: Id },
  I extends { selected: boolean; operation: string },
>(
  context: ApplyContext,
  records: readonly R[],
  items: readonly I[] | undefined,
  kind: MemoryKind<R, I>,
): R[] {
  const list = [...records];
  for (const item of items ?? []) {
    if (!item.selected) continue;
    const name = kind.itemName(item);
    const label = `${kind.word}“${name}”`;
    const index = list.findIndex((record) => kind.nameOf(record) === name);
    if (item.operation === "update") {
      if (index < 0) {
        context.skipped.push({ label, reason: skipReasons.missingRecord });
        continue;
      }
      const old = list[index];
      const patch = kind.patch(item, old);
      // Named and given nothing to write: not an applied change.
      if (Object.keys(patch).length === 0) {
        context.skipped.push({ label, reason: skipReasons.nothingToWrite });
        continue;
      }
      list[index] = { ...old, ...patch };
      context.log.record(kind.kind, old.id, false, old, list[index], Object.keys(patch));
    } else {
      if (index >= 0) {
        context.skipped.push({ label, reason: skipReasons.nameTaken });
        continue;
      }
      const created = kind.create(item, context.makeId());
      list.push(created);
      context.log.record(kind.kind, created.id, true, null, created, kind.createdFields);
    }
    context.applied += 1;
  }
  return list;
}

/**
 * Applies the ticked items of the proposal. Updates name existing records
 * exactly; a locked or missing chapter, a missing record or a create under a
 * taken name is skipped and reported, never counted as applied.
 */
export function applyAgentProposal(
  novel: Novel,
  proposal: AgentProposal,
  options: { now: string; makeId?: () => Id },
): AgentApplyResult {
  const { now } = options;
  const context: ApplyContext = {
    novel,
    now,
    makeId: options.makeId ?? newId,
    log: new ChangeLog(),
    skipped: [],
    previousChapters: [],
    createdChapterIds: [],
    applied: 0,
  };
  const { log, skipped } = context;
  const chapters = [...novel.chapters];
  let applied = applyChapterChanges(context, chapters, proposal.changes);

  const characters = applyMemoryChanges(context, novel.characters, proposal.characterChanges, {
    kind: "character",
    word: "人物",
    nameOf: (record) => record.name,
    itemName: (item) => item.name,
    patch: (item) => {
      const patch: Partial<Character> = {};
      for (const field of ["role", "age", "identity", "personality", "bio", "status"] as const) {
        if (item[field]) patch[field] = item[field];
      }
      if (item.mustAppearNext !== undefined) patch.mustAppearNext = item.mustAppearNext;
      return patch;
    },
    create: (item, id) => ({
      id,
      name: item.name,
      role: item.role || "配角",
      age: item.age,
      identity: item.identity,
      personality: item.personality,
      bio: item.bio,
      status: item.status,
      color: agentCharacterColor,
      appearanceStatus: "未出场" as const,
      mustAppearNext: item.mustAppearNext ?? false,
      memories: [],
    }),
    createdFields: agentRecordFields.character,
  });

  const plotLines = applyMemoryChanges(context, novel.plotLines, proposal.plotLineChanges, {
    kind: "plotLine",
    word: "剧情线",
    nameOf: (record) => record.name,
    itemName: (item) => item.name,
    patch: (item) => {
      const patch: Partial<PlotLine> = {};
      if (item.type) patch.type = item.type;
      if (item.status) patch.status = item.status;
      if (item.progress !== undefined) patch.progress = item.progress;
      if (item.summary) patch.summary = item.summary;
      if (item.nextEvent) patch.nextEvent = item.nextEvent;
      if (item.clues.length > 0) patch.clues = item.clues;
      return patch;
    },
    create: (item, id) => ({
      id,
      name: item.name,
      type: item.type ?? "支线",
      status: item.status ?? "进行中",
      progress: item.progress ?? 0,
      summary: item.summary,
      nextEvent: item.nextEvent,
      clues: item.clues,
      completedEvents: [],
      pendingEvents: [],
      turningPoints: [],
      climax: "",
      truthReveals: [],
    }),
    createdFields: agentRecordFields.plotLine,
  });

  const foreshadows = applyMemoryChanges(context, novel.foreshadows, proposal.foreshadowChanges, {
    kind: "foreshadow",
    word: "伏笔",
    nameOf: (record) => record.title,
    itemName: (item) => item.title,
    patch: (item) => {
      const patch: Partial<Foreshadow> = {};
      if (item.status) patch.status = item.status;
      if (item.description) patch.description = item.description;
      if (item.plannedResolution) patch.plannedResolution = item.plannedResolution;
      return patch;
    },
    create: (item, id) => ({
      id,
      title: item.title,
      status: item.status ?? "待推进",
      description: item.description,
      introducedChapterId: null,
      latestChapterId: null,
      plannedResolution: item.plannedResolution,
    }),
    createdFields: agentRecordFields.foreshadow,
  });

  // Timeline events may name the chapters, characters and plot lines this
  // proposal created.
  const links = (item: AgentTimelineChange) => ({
    chapterId: aimedChapter(chapters, item)?.id ?? null,
    characterIds: idsNamedExactly(characters, (record) => record.name, item.characterNames),
    plotLineIds: idsNamedExactly(plotLines, (record) => record.name, item.plotLineNames),
  });
  const timeline = applyMemoryChanges(context, novel.timeline, proposal.timelineChanges, {
    kind: "timeline",
    word: "时间线",
    nameOf: (record) => record.title,
    itemName: (item) => item.title,
    patch: (item) => {
      const { chapterId, characterIds, plotLineIds } = links(item);
      const patch: Partial<TimelineEvent> = {};
      if (item.date) patch.date = item.date;
      if (item.description) patch.description = item.description;
      if (chapterId) patch.chapterId = chapterId;
      if (characterIds.length > 0) patch.characterIds = characterIds;
      if (plotLineIds.length > 0) patch.plotLineIds = plotLineIds;
      return patch;
    },
    create: (item, id) => ({
      id,
      date: item.date,
      title: item.title,
      description: item.description,
      ...links(item),
    }),
    createdFields: agentRecordFields.timeline,
  });
  applied += context.applied;

  const setting: Partial<Pick<Novel, "premise" | "worldview" | "outline">> = {};
  const settingItem = proposal.settingChange;
  if (settingItem?.selected) {
    if (settingItem.premise) setting.premise = settingItem.premise;
    if (settingItem.worldview) setting.worldview = settingItem.worldview;
    if (settingItem.outline) setting.outline = settingItem.outline;
    const fields = Object.keys(setting);
    if (fields.length === 0) {
      skipped.push({ label: "作品设定", reason: skipReasons.nothingToWrite });
    } else {
      log.record("setting", novel.id, false, novel, setting, fields);
      applied += 1;
    }
  }

  let contextSummaries = novel.contextSummaries;
  for (const previous of context.previousChapters) {
    contextSummaries = markSummariesStale(contextSummaries, previous.number);
  }
  const next: Novel = {
    ...novel,
    ...setting,
    chapters,
    characters,
    plotLines,
    foreshadows,
    timeline,
    updatedAt: now,
  };
  if (contextSummaries !== undefined) next.contextSummaries = contextSummaries;
  return {
    novel: next,
    snapshot: {
      previousChapters: context.previousChapters,
      createdChapterIds: context.createdChapterIds,
      changes: log.changes,
    },
    applied,
    skipped,
  };
}
