// Undoing an agent apply record by record: what the author has not changed
// since gets back the fields the apply set, a record the apply created is
// removed, and a record the author changed stays as it is.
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

export interface AgentUndoResult {
  novel: Novel;
  /** Records put back or removed. */
  restored: number;
  /** Records the author changed after the apply, which undo left as they are. */
  kept: string[];
}

type Fields = Record<string, unknown>;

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
