// Applying the ticked items of an agent proposal to a novel, and undoing
// that apply. The apply never deletes and never touches a locked chapter; it
// records every field it set, before and after, so that undo can put back
// exactly those fields and leave alone what the author has changed since.
import type {
  AgentChapterChange,
  AgentProposal,
  AgentRecordChange,
  AgentRecordKind,
  AgentUndoSnapshot,
  Chapter,
  Character,
  Foreshadow,
  Id,
  Novel,
  PlotLine,
  TimelineEvent,
} from "../store/workspace/types";
import { defaultChapterTargetWords, newId } from "../store/workspace/constants";
import { deleteChapter } from "../store/workspace/library";
import { sortByOrder } from "../store/workspace/ordering";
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

export interface AgentUndoResult {
  novel: Novel;
  /** Records put back or removed. */
  restored: number;
  /** Records the author changed after the apply, which undo left as they are. */
  kept: string[];
}

export const skipReasons = {
  locked: "章节已锁定",
  missingChapter: "章节不存在",
  missingRecord: "记录不存在",
  nameTaken: "同名记录已存在",
  emptySetting: "没有可写入的内容",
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
    fields: string[],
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

const createdChapterFields = [
  "title",
  "status",
  "targetWords",
  "outline",
  "content",
  "summary",
  "volumeId",
  "goal",
  "conflict",
  "turningPoint",
  "characterIds",
  "plotLineIds",
  "foreshadowIds",
] as const;

interface ApplyContext {
  novel: Novel;
  now: string;
  makeId: () => Id;
  log: ChangeLog;
  skipped: SkippedAgentItem[];
  previousChapters: Chapter[];
  createdChapterIds: Id[];
}

function chapterLinks(novel: Novel, item: AgentChapterChange) {
  return {
    characterIds: idsNamed(novel.characters, (record) => record.name, item.characterNames),
    plotLineIds: idsNamed(novel.plotLines, (record) => record.name, item.plotLineNames),
    foreshadowIds: idsNamed(novel.foreshadows, (record) => record.title, item.foreshadowTitles),
  };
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
    if (item.operation === "update") {
      const label = `第${item.chapterNumber ?? "?"}章`;
      const index = chapters.findIndex((chapter) => chapter.number === item.chapterNumber);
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
      if (item.title) patch.title = item.title;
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
    const number = chapters.reduce((highest, chapter) => Math.max(highest, chapter.number), 0) + 1;
    const created: Chapter = {
      id: context.makeId(),
      number,
      title: item.title || `第${number}章`,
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
    log.record("chapter", created.id, true, null, created, [...createdChapterFields]);
    applied += 1;
  }
  return applied;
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
  };
  const { log, skipped, makeId } = context;
  const chapters = [...novel.chapters];
  let applied = applyChapterChanges(context, chapters, proposal.changes);

  const characters = [...novel.characters];
  for (const item of proposal.characterChanges ?? []) {
    if (!item.selected) continue;
    const label = `人物“${item.name}”`;
    const index = characters.findIndex((character) => character.name === item.name);
    if (item.operation === "update") {
      if (index < 0) {
        skipped.push({ label, reason: skipReasons.missingRecord });
        continue;
      }
      const old = characters[index];
      const patch: Partial<Character> = {};
      for (const field of ["role", "age", "identity", "personality", "bio", "status"] as const) {
        if (item[field]) patch[field] = item[field];
      }
      if (item.mustAppearNext !== undefined) patch.mustAppearNext = item.mustAppearNext;
      characters[index] = { ...old, ...patch };
      log.record("character", old.id, false, old, characters[index], Object.keys(patch));
    } else {
      if (index >= 0) {
        skipped.push({ label, reason: skipReasons.nameTaken });
        continue;
      }
      const created: Character = {
        id: makeId(),
        name: item.name,
        role: item.role || "配角",
        age: item.age,
        identity: item.identity,
        personality: item.personality,
        bio: item.bio,
        status: item.status,
        color: agentCharacterColor,
        appearanceStatus: "未出场",
        mustAppearNext: item.mustAppearNext ?? false,
        memories: [],
      };
      characters.push(created);
      log.record("character", created.id, true, null, created, [
        "name",
        "role",
        "age",
        "identity",
        "personality",
        "bio",
        "status",
        "mustAppearNext",
      ]);
    }
    applied += 1;
  }

  const plotLines = [...novel.plotLines];
  for (const item of proposal.plotLineChanges ?? []) {
    if (!item.selected) continue;
    const label = `剧情线“${item.name}”`;
    const index = plotLines.findIndex((plotLine) => plotLine.name === item.name);
    if (item.operation === "update") {
      if (index < 0) {
        skipped.push({ label, reason: skipReasons.missingRecord });
        continue;
      }
      const old = plotLines[index];
      const patch: Partial<PlotLine> = {};
      if (item.type) patch.type = item.type;
      if (item.status) patch.status = item.status;
      if (item.progress !== undefined) patch.progress = item.progress;
      if (item.summary) patch.summary = item.summary;
      if (item.nextEvent) patch.nextEvent = item.nextEvent;
      if (item.clues.length > 0) patch.clues = item.clues;
      plotLines[index] = { ...old, ...patch };
      log.record("plotLine", old.id, false, old, plotLines[index], Object.keys(patch));
    } else {
      if (index >= 0) {
        skipped.push({ label, reason: skipReasons.nameTaken });
        continue;
      }
      const created: PlotLine = {
        id: makeId(),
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
      };
      plotLines.push(created);
      log.record("plotLine", created.id, true, null, created, [
        "name",
        "type",
        "status",
        "progress",
        "summary",
        "nextEvent",
        "clues",
      ]);
    }
    applied += 1;
  }

  const foreshadows = [...novel.foreshadows];
  for (const item of proposal.foreshadowChanges ?? []) {
    if (!item.selected) continue;
    const label = `伏笔“${item.title}”`;
    const index = foreshadows.findIndex((foreshadow) => foreshadow.title === item.title);
    if (item.operation === "update") {
      if (index < 0) {
        skipped.push({ label, reason: skipReasons.missingRecord });
        continue;
      }
      const old = foreshadows[index];
      const patch: Partial<Foreshadow> = {};
      if (item.status) patch.status = item.status;
      if (item.description) patch.description = item.description;
      if (item.plannedResolution) patch.plannedResolution = item.plannedResolution;
      foreshadows[index] = { ...old, ...patch };
      log.record("foreshadow", old.id, false, old, foreshadows[index], Object.keys(patch));
    } else {
      if (index >= 0) {
        skipped.push({ label, reason: skipReasons.nameTaken });
        continue;
      }
      const created: Foreshadow = {
        id: makeId(),
        title: item.title,
        status: item.status ?? "待推进",
        description: item.description,
        introducedChapterId: null,
        latestChapterId: null,
        plannedResolution: item.plannedResolution,
      };
      foreshadows.push(created);
      log.record("foreshadow", created.id, true, null, created, [
        "title",
        "status",
        "description",
        "plannedResolution",
      ]);
    }
    applied += 1;
  }

  const timeline = [...novel.timeline];
  for (const item of proposal.timelineChanges ?? []) {
    if (!item.selected) continue;
    const label = `时间线“${item.title}”`;
    const index = timeline.findIndex((event) => event.title === item.title);
    const chapterId = chapters.find((chapter) => chapter.number === item.chapterNumber)?.id ?? null;
    const characterIds = idsNamedExactly(characters, (record) => record.name, item.characterNames);
    const plotLineIds = idsNamedExactly(plotLines, (record) => record.name, item.plotLineNames);
    if (item.operation === "update") {
      if (index < 0) {
        skipped.push({ label, reason: skipReasons.missingRecord });
        continue;
      }
      const old = timeline[index];
      const patch: Partial<TimelineEvent> = {};
      if (item.date) patch.date = item.date;
      if (item.description) patch.description = item.description;
      if (chapterId) patch.chapterId = chapterId;
      if (characterIds.length > 0) patch.characterIds = characterIds;
      if (plotLineIds.length > 0) patch.plotLineIds = plotLineIds;
      timeline[index] = { ...old, ...patch };
      log.record("timeline", old.id, false, old, timeline[index], Object.keys(patch));
    } else {
      if (index >= 0) {
        skipped.push({ label, reason: skipReasons.nameTaken });
        continue;
      }
      const created: TimelineEvent = {
        id: makeId(),
        date: item.date,
        title: item.title,
        chapterId,
        description: item.description,
        characterIds,
        plotLineIds,
      };
      timeline.push(created);
      log.record("timeline", created.id, true, null, created, [
        "date",
        "title",
        "chapterId",
        "description",
        "characterIds",
        "plotLineIds",
      ]);
    }
    applied += 1;
  }

  const setting: Partial<Pick<Novel, "premise" | "worldview" | "outline">> = {};
  const settingItem = proposal.settingChange;
  if (settingItem?.selected) {
    if (settingItem.premise) setting.premise = settingItem.premise;
    if (settingItem.worldview) setting.worldview = settingItem.worldview;
    if (settingItem.outline) setting.outline = settingItem.outline;
    const fields = Object.keys(setting);
    if (fields.length === 0) {
      skipped.push({ label: "作品设定", reason: skipReasons.emptySetting });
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

// ---------------------------------------------------------------------------
// Undo

const sameValue = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

type ListKey = "chapters" | "characters" | "plotLines" | "foreshadows" | "timeline";
const listOf: Record<Exclude<AgentRecordKind, "setting">, ListKey> = {
  chapter: "chapters",
  character: "characters",
  plotLine: "plotLines",
  foreshadow: "foreshadows",
  timeline: "timeline",
};

function recordOf(novel: Novel, change: AgentRecordChange): Fields | undefined {
  if (change.kind === "setting") return novel as unknown as Fields;
  const list = novel[listOf[change.kind]] as ReadonlyArray<{ id: Id }>;
  return list.find((record) => record.id === change.id) as Fields | undefined;
}

function labelOf(record: Fields, change: AgentRecordChange): string {
  switch (change.kind) {
    case "chapter":
      return `第${String(record.number)}章`;
    case "character":
      return `人物“${String(record.name)}”`;
    case "plotLine":
      return `剧情线“${String(record.name)}”`;
    case "foreshadow":
      return `伏笔“${String(record.title)}”`;
    case "timeline":
      return `时间线“${String(record.title)}”`;
    default:
      return "作品设定";
  }
}

/** A created character that a relationship names is in use: removing it would drop the relationship. */
function inUse(novel: Novel, change: AgentRecordChange): boolean {
  return (
    change.kind === "character" &&
    novel.relationships.some(
      (relationship) =>
        relationship.sourceCharacterId === change.id ||
        relationship.targetCharacterId === change.id,
    )
  );
}

const without = (ids: Id[] | undefined, id: Id) => (ids ?? []).filter((item) => item !== id);

function removeRecord(novel: Novel, change: AgentRecordChange, now: string): Novel {
  const { id } = change;
  switch (change.kind) {
    case "chapter":
      return deleteChapter(novel, id, now);
    case "character":
      return {
        ...novel,
        characters: novel.characters.filter((record) => record.id !== id),
        chapters: novel.chapters.map((chapter) =>
          chapter.characterIds?.includes(id)
            ? { ...chapter, characterIds: without(chapter.characterIds, id) }
            : chapter,
        ),
        timeline: novel.timeline.map((event) =>
          event.characterIds?.includes(id)
            ? { ...event, characterIds: without(event.characterIds, id) }
            : event,
        ),
      };
    case "plotLine":
      return {
        ...novel,
        plotLines: novel.plotLines.filter((record) => record.id !== id),
        chapters: novel.chapters.map((chapter) =>
          chapter.plotLineIds?.includes(id)
            ? { ...chapter, plotLineIds: without(chapter.plotLineIds, id) }
            : chapter,
        ),
        timeline: novel.timeline.map((event) =>
          event.plotLineIds?.includes(id)
            ? { ...event, plotLineIds: without(event.plotLineIds, id) }
            : event,
        ),
      };
    case "foreshadow":
      return {
        ...novel,
        foreshadows: novel.foreshadows.filter((record) => record.id !== id),
        chapters: novel.chapters.map((chapter) =>
          chapter.foreshadowIds?.includes(id)
            ? { ...chapter, foreshadowIds: without(chapter.foreshadowIds, id) }
            : chapter,
        ),
      };
    default:
      return { ...novel, timeline: novel.timeline.filter((record) => record.id !== id) };
  }
}

function restoreFields(novel: Novel, change: AgentRecordChange, now: string): Novel {
  const restore = (record: Fields): Fields => {
    const next = { ...record };
    for (const field of change.fields) {
      if (field in change.before) next[field] = change.before[field];
      else delete next[field];
    }
    return next;
  };
  if (change.kind === "setting") return restore(novel as unknown as Fields) as unknown as Novel;
  const key = listOf[change.kind];
  const list = (novel[key] as unknown as Fields[]).map((record) =>
    record.id === change.id
      ? restore(change.kind === "chapter" ? { ...record, updatedAt: now } : record)
      : record,
  );
  const next = { ...novel, [key]: list } as Novel;
  if (change.kind === "chapter") {
    const number = Number(list.find((record) => record.id === change.id)?.number);
    next.contextSummaries = markSummariesStale(novel.contextSummaries, number);
  }
  return next;
}

/** Undo of a snapshot that records no field changes: the chapter copies alone are put back. */
function undoChaptersOnly(novel: Novel, snapshot: AgentUndoSnapshot, now: string): AgentUndoResult {
  const created = new Set(snapshot.createdChapterIds ?? []);
  const previous = new Map(
    (snapshot.previousChapters ?? []).map((chapter) => [chapter.id, chapter]),
  );
  const chapters: Chapter[] = [];
  for (const chapter of novel.chapters) {
    if (!created.has(chapter.id)) chapters.push(previous.get(chapter.id) ?? chapter);
  }
  const restored =
    novel.chapters.length -
    chapters.length +
    novel.chapters.filter((chapter) => previous.has(chapter.id)).length;
  return { novel: { ...novel, chapters, updatedAt: now }, restored, kept: [] };
}

/**
 * Undoes an apply record by record: a record the author has not changed since
 * gets back the fields the apply set (a created one is removed); one the
 * author changed stays as it is and is named in `kept`.
 */
export function undoAgentChanges(
  novel: Novel,
  snapshot: AgentUndoSnapshot,
  now: string,
): AgentUndoResult {
  if (!Array.isArray(snapshot.changes)) return undoChaptersOnly(novel, snapshot, now);
  let next = novel;
  let restored = 0;
  const kept: string[] = [];
  for (const change of [...snapshot.changes].reverse()) {
    const record = recordOf(next, change);
    if (!record) continue;
    const unchanged = change.fields.every((field) => sameValue(record[field], change.after[field]));
    if (!unchanged || (change.created && inUse(next, change))) {
      kept.push(labelOf(record, change));
      continue;
    }
    next = change.created ? removeRecord(next, change, now) : restoreFields(next, change, now);
    restored += 1;
  }
  return { novel: { ...next, updatedAt: now }, restored, kept: kept.reverse() };
}
