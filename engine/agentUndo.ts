// Undoing an agent apply record by record: what the author has not changed
// since gets back the fields the apply set, a record the apply created is
// removed, and a record the author changed, locked or deleted stays as it is.
import type {
  AgentRecordChange,
  AgentRecordKind,
  AgentUndoSnapshot,
  Chapter,
  Id,
  Novel,
} from "../store/workspace/types";
import { deleteChapter } from "../store/workspace/library";
import { markSummariesStale } from "./storyMemory";

/** A record undo left as it is, and why, in words for the author. */
export interface KeptAgentRecord {
  label: string;
  reason: string;
}

export interface AgentUndoResult {
  novel: Novel;
  /** Records put back or removed. */
  restored: string[];
  /** Records undo left as they are. */
  kept: KeptAgentRecord[];
}

export const keptReasons = {
  changed: "应用后又被修改",
  locked: "章节已锁定",
  deleted: "已被删除",
  inUse: "仍被人物关系引用",
} as const;

type Fields = Record<string, unknown>;

const sameValue = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

type ListKey = "chapters" | "characters" | "plotLines" | "foreshadows" | "timeline";
/** The novel's list that holds each kind of record an apply changes. */
export const listOf: Record<Exclude<AgentRecordKind, "setting">, ListKey> = {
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

/**
 * The author's name for the record: as it is now, else (deleted since) as the
 * apply left it; a chapter deleted since by the number it had before the apply.
 */
function labelOf(
  change: AgentRecordChange,
  record: Fields | undefined,
  previous: ReadonlyMap<Id, Chapter>,
): string {
  const known = record ?? { ...change.before, ...change.after };
  const text = (key: string) => String(known[key] ?? "");
  switch (change.kind) {
    case "chapter": {
      const number = record?.number ?? previous.get(change.id)?.number;
      return number === undefined ? `章节“${text("title")}”` : `第${String(number)}章`;
    }
    case "character":
      return `人物“${text("name")}”`;
    case "plotLine":
      return `剧情线“${text("name")}”`;
    case "foreshadow":
      return `伏笔“${text("title")}”`;
    case "timeline":
      return `时间线“${text("title")}”`;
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

/**
 * The fields in which a record gathers the author's work after it was made
 * (scene cards, notes, memories, story beats): a record the apply created
 * starts with them empty and, once they hold something, is no longer the
 * apply's alone to remove.
 */
const laterWork: Partial<Record<AgentRecordKind, readonly string[]>> = {
  chapter: [
    "versions",
    "annotations",
    "sceneCards",
    "reviewReport",
    "intelligenceDraft",
    "dependencyIds",
  ],
  character: ["memories"],
  plotLine: ["completedEvents", "pendingEvents", "turningPoints", "climax", "truthReveals"],
  foreshadow: ["introducedChapterId", "latestChapterId"],
};

/** Empty as a new record leaves it (a load fills absent lists in as empty ones). */
const isBlank = (value: unknown) =>
  value === undefined ||
  value === null ||
  value === "" ||
  (Array.isArray(value) && value.length === 0);

/** Why undo must leave the record as it is, or null when it may put it back. */
function keptReason(novel: Novel, change: AgentRecordChange, record: Fields | undefined) {
  if (!record) return keptReasons.deleted;
  if (change.kind === "chapter" && record.locked === true) return keptReasons.locked;
  if (!change.fields.every((field) => sameValue(record[field], change.after[field])))
    return keptReasons.changed;
  if (change.created && (laterWork[change.kind] ?? []).some((field) => !isBlank(record[field])))
    return keptReasons.changed;
  if (change.created && inUse(novel, change)) return keptReasons.inUse;
  return null;
}

type LinkKey = "characterIds" | "plotLineIds" | "foreshadowIds";

/** The records with `id` taken out of their `key` list, untouched where they do not name it. */
function unlinked<T extends Partial<Record<LinkKey, Id[]>>>(
  records: T[],
  key: LinkKey,
  id: Id,
): T[] {
  return records.map((record) =>
    record[key]?.includes(id)
      ? { ...record, [key]: (record[key] ?? []).filter((item) => item !== id) }
      : record,
  );
}

function removeRecord(novel: Novel, change: AgentRecordChange, now: string): Novel {
  const { id } = change;
  switch (change.kind) {
    case "chapter":
      return deleteChapter(novel, id, now);
    case "character":
      return {
        ...novel,
        characters: novel.characters.filter((record) => record.id !== id),
        chapters: unlinked(novel.chapters, "characterIds", id),
        timeline: unlinked(novel.timeline, "characterIds", id),
      };
    case "plotLine":
      return {
        ...novel,
        plotLines: novel.plotLines.filter((record) => record.id !== id),
        chapters: unlinked(novel.chapters, "plotLineIds", id),
        timeline: unlinked(novel.timeline, "plotLineIds", id),
      };
    case "foreshadow":
      return {
        ...novel,
        foreshadows: novel.foreshadows.filter((record) => record.id !== id),
        chapters: unlinked(novel.chapters, "foreshadowIds", id),
      };
    default:
      return { ...novel, timeline: novel.timeline.filter((record) => record.id !== id) };
  }
}

/**
 * Which list each restored link field points into: a record the author
 * deleted after the apply is not linked again.
 */
const linkTargets: Record<string, ListKey> = {
  characterIds: "characters",
  plotLineIds: "plotLines",
  foreshadowIds: "foreshadows",
  chapterId: "chapters",
};

function stillLinkable(novel: Novel, field: string, value: unknown): unknown {
  const target = linkTargets[field];
  if (!target) return value;
  const ids = new Set((novel[target] as ReadonlyArray<{ id: Id }>).map((record) => record.id));
  if (Array.isArray(value)) return value.filter((id) => ids.has(id as Id));
  return typeof value === "string" && !ids.has(value) ? null : value;
}

function restoreFields(novel: Novel, change: AgentRecordChange, now: string): Novel {
  const restore = (record: Fields): Fields => {
    const next = { ...record };
    for (const field of change.fields) {
      if (field in change.before) next[field] = stillLinkable(novel, field, change.before[field]);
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

/**
 * Undo of a snapshot that records no field changes: the chapter copies alone
 * are put back and the created chapters removed, locked chapters left alone.
 */
function undoChaptersOnly(novel: Novel, snapshot: AgentUndoSnapshot, now: string): AgentUndoResult {
  const created = new Set(snapshot.createdChapterIds ?? []);
  const previous = new Map(
    (snapshot.previousChapters ?? []).map((chapter) => [chapter.id, chapter]),
  );
  const restored: string[] = [];
  const kept: KeptAgentRecord[] = [];
  const chapters: Chapter[] = [];
  for (const chapter of novel.chapters) {
    const label = `第${chapter.number}章`;
    if (!created.has(chapter.id) && !previous.has(chapter.id)) chapters.push(chapter);
    else if (chapter.locked) {
      kept.push({ label, reason: keptReasons.locked });
      chapters.push(chapter);
    } else {
      restored.push(label);
      const copy = previous.get(chapter.id);
      if (copy && !created.has(chapter.id)) chapters.push(copy);
    }
  }
  const present = new Set(novel.chapters.map((chapter) => chapter.id));
  for (const id of [...previous.keys(), ...created]) {
    if (!present.has(id)) {
      const copy = previous.get(id);
      kept.push({
        label: copy ? `第${copy.number}章` : "新建章节",
        reason: keptReasons.deleted,
      });
    }
  }
  if (restored.length === 0) return { novel, restored, kept };
  return { novel: { ...novel, chapters, updatedAt: now }, restored, kept };
}

/**
 * Undoes an apply record by record: a record the author has not changed since
 * gets back the fields the apply set (a created one is removed); one the
 * author changed, locked or deleted stays as it is and is named in `kept`.
 * When nothing could be put back the novel is returned itself.
 */
export function undoAgentChanges(
  novel: Novel,
  snapshot: AgentUndoSnapshot,
  now: string,
): AgentUndoResult {
  if (!Array.isArray(snapshot.changes)) return undoChaptersOnly(novel, snapshot, now);
  const previous = new Map(
    (snapshot.previousChapters ?? []).map((chapter) => [chapter.id, chapter]),
  );
  let next = novel;
  const restored: string[] = [];
  const kept: KeptAgentRecord[] = [];
  for (const change of [...snapshot.changes].reverse()) {
    const record = recordOf(next, change);
    const label = labelOf(change, record, previous);
    const reason = keptReason(next, change, record);
    if (reason) {
      kept.push({ label, reason });
      continue;
    }
    next = change.created ? removeRecord(next, change, now) : restoreFields(next, change, now);
    restored.push(label);
  }
  if (restored.length === 0) return { novel, restored, kept: kept.reverse() };
  return { novel: { ...next, updatedAt: now }, restored: restored.reverse(), kept: kept.reverse() };
}
