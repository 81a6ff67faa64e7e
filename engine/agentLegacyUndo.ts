// The change log of an apply stored by an earlier version of the program,
// whose undo snapshot kept a copy of the whole novel as it was before the
// apply instead of the fields the apply set. The apply is worked out again
// from that copy and the record's proposal, so that undo puts back, record by
// record, what the author has not changed since, as it does for a new record.
import type {
  AgentProposal,
  AgentRecordChange,
  AgentUndoSnapshot,
  Id,
  Novel,
} from "../store/workspace/types";
import { normalizeNovel } from "../store/workspace/normalize";
import { applyAgentProposal } from "./agentApply";
import { listOf } from "./agentUndo";

type Named = { id: Id; name?: string; title?: string };

const nameOf = (record: Named | Record<string, unknown>) =>
  String(record.name ?? record.title ?? "");

/**
 * The ids the worked-out apply made, mapped to the records the stored apply
 * made: created chapters by the stored ids in order, other created records by
 * name among those the novel did not have before. A record the author has
 * deleted since maps to nothing and is then left as deleted.
 */
function madeIds(
  changes: readonly AgentRecordChange[],
  before: Novel,
  novel: Novel,
  createdChapterIds: readonly Id[],
): Map<Id, Id> {
  const map = new Map<Id, Id>();
  let chapterIndex = 0;
  for (const change of changes) {
    if (!change.created) continue;
    if (change.kind === "chapter") {
      const id = createdChapterIds[chapterIndex];
      chapterIndex += 1;
      if (id !== undefined) map.set(change.id, id);
      continue;
    }
    if (change.kind === "setting") continue;
    const list = listOf[change.kind];
    const older = new Set((before[list] as Named[]).map((record) => record.id));
    const taken = new Set(map.values());
    const name = nameOf(change.after);
    const made = (novel[list] as Named[]).find(
      (record) => !older.has(record.id) && !taken.has(record.id) && nameOf(record) === name,
    );
    if (made) map.set(change.id, made.id);
  }
  return map;
}

function withIds(value: unknown, map: ReadonlyMap<Id, Id>): unknown {
  if (typeof value === "string") return map.get(value) ?? value;
  if (Array.isArray(value)) return value.map((item) => withIds(item, map));
  return value;
}

function fieldsWithIds(fields: Record<string, unknown>, map: ReadonlyMap<Id, Id>) {
  return Object.fromEntries(
    Object.entries(fields).map(([key, value]) => [key, withIds(value, map)]),
  );
}

/**
 * The change log of a snapshot an earlier version stored with the novel
 * before the apply; null when the snapshot has its own log or lacks what the
 * log is worked out from.
 */
export function legacyChanges(
  novel: Novel,
  snapshot: AgentUndoSnapshot,
  proposal: AgentProposal | undefined,
): AgentRecordChange[] | null {
  if (Array.isArray(snapshot.changes) || !snapshot.previousNovel || !proposal) return null;
  let before: Novel;
  let changes: AgentRecordChange[];
  const made = new Set<Id>();
  // The texts of the chapters the apply updated are those of their copies.
  const copies = new Map(snapshot.previousChapters.map((chapter) => [chapter.id, chapter]));
  if ([...copies.values()].some((chapter) => typeof chapter.content !== "string")) return null;
  try {
    const stored = normalizeNovel(snapshot.previousNovel);
    before = {
      ...stored,
      chapters: stored.chapters.map((chapter) => copies.get(chapter.id) ?? chapter),
    };
    // Ids no stored record can carry, replaced below by those the stored apply made.
    const makeId = () => {
      const id = `\u0000made-${made.size}`;
      made.add(id);
      return id;
    };
    const applied = applyAgentProposal(before, proposal, { now: novel.updatedAt, makeId });
    changes = applied.snapshot.changes ?? [];
  } catch {
    // A copy or proposal this version cannot read.
    return null;
  }
  const map = madeIds(changes, before, novel, snapshot.createdChapterIds);
  // A chapter the stored apply did not update has no copy to compare with.
  const updated = (change: AgentRecordChange) =>
    change.kind !== "chapter" || change.created || copies.has(change.id);
  return changes.filter(updated).map((change) => ({
    ...change,
    id: map.get(change.id) ?? change.id,
    before: fieldsWithIds(change.before, map),
    after: fieldsWithIds(change.after, map),
  }));
}
