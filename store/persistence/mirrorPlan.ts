// What a mirror run writes, in one `execute` call: the full rebuild from the
// document's rows, or the update from the rows the tables hold now to the
// document's. A rebuild's rows, and the rows of an update too large for one
// short call, are handed over in pieces before it.

import { jsonPieceLength, type SlicedValue } from "../database";
import type { Steps } from "../workspace/steps";
import { rowDigest } from "./mirrorDigest";
import { wellFormedText } from "../wellFormedText";
import {
  chapterIndexRow,
  sameChapterText,
  sameVersionText,
  versionIndexRow,
} from "../search/searchTexts";
import {
  type MirroredChapter,
  type MirrorRows,
  type RecordTable,
  type SqlValue,
  type TableRows,
} from "./mirrorRows";
import {
  columnsOf,
  fullRebuildScript,
  keyColumns,
  mirrorWriteOrder,
  slotName,
  updateScript,
  type MirrorScript,
  type MirrorSlot,
} from "./mirrorScript";
import type { MirrorTable } from "./mirrorSql";

export interface MirrorCall {
  query: string;
  /** A list of texts stands for the text they join (a long JSON text, never held whole). */
  values: SlicedValue[];
}

/** Rows of one slot of a run's call (or a part of them), handed over before the call. */
export interface StagedPiece {
  /** The slot's name (`slotName`). */
  name: string;
  /** A JSON array of rows: its text, or the rows, which the bridge binds as their JSON text. */
  rows: string | SqlValue[][];
}

export interface MirrorPlan {
  /** The run's name for its pieces. */
  run: string;
  /**
   * Whether the call reads rows handed over first: a rebuild, or a run too
   * large for one short call. Such a call holds the write lock for long.
   */
  staged: boolean;
  /** The pieces, made as they are taken, so that the page can pause between them; none unless staged. */
  pieces(): Generator<StagedPiece>;
  /** The call that writes the tables, once `count` pieces are handed over. */
  call(count: number): MirrorCall;
}

/** Rows that are there whose `columns` change: each its key, then those values. */
interface ChangedRows {
  columns: string[];
  rows: SqlValue[][];
}

/**
 * What changes in the tables: rows to write, rows that are there by the
 * columns that change in them (keyed by those columns' names), and the keys
 * (as JSON) of rows to delete; and the digests that change with them.
 */
interface Changes {
  rows: Map<MirrorTable, SqlValue[][]>;
  changed: Map<MirrorTable, Map<string, ChangedRows>>;
  deletions: Map<MirrorTable, string[]>;
  /** As JSON, as the keys to delete. */
  parkedChapters: string[];
  parkingBound: number;
  /** [table, key, digest] of every row written or changed. */
  digests: string[];
  /** [table, key] of every row deleted. */
  digestDeletions: string[];
}

/** The save whose document a run writes: its generation and `updated_at`. */
export interface SavePosition {
  generation: number;
  savedAt: string;
}

/** The digests the tables hold, by table and then by row key. */
export type HeldDigests = Map<string, Map<string, string>>;

/**
 * A value as JSON text that SQLite reads back as the bridge would bind it: a
 * number as a REAL (so "3.0" lands in a TEXT column as the bridge's 3 would),
 * a text with every lone surrogate as U+FFFD.
 */
function jsonValue(value: SqlValue): string {
  if (value === null) return "null";
  if (typeof value === "number") {
    const text = JSON.stringify(value);
    return /[.eEl]/.test(text) ? text : `${text}.0`;
  }
  return JSON.stringify(wellFormedText(value));
}

const jsonList = (items: string[]) => `[${items.join(",")}]`;
const rowsJson = (rows: SqlValue[][]) => jsonList(rows.map((row) => jsonList(row.map(jsonValue))));

function keyJson(table: MirrorTable, row: SqlValue[]): string {
  return table === "memory_issue_resolutions"
    ? jsonList(row.slice(0, 2).map(jsonValue))
    : jsonValue(row[0]);
}

function sameRow(a: SqlValue[], b: SqlValue[]): boolean {
  return a.length === b.length && a.every((value, index) => value === b[index]);
}

/** Adds `row`, which is there as `old`, to the rows of `table` whose columns change as its do. */
function addChangedRow(
  groups: Map<string, ChangedRows>,
  table: MirrorTable,
  old: SqlValue[],
  row: SqlValue[],
): void {
  const keyWidth = keyColumns(table).length;
  const names = columnsOf(table);
  const columns: string[] = [];
  const values = row.slice(0, keyWidth);
  for (let index = keyWidth; index < row.length; index += 1) {
    if (row[index] === old[index]) continue;
    columns.push(names[index]);
    values.push(row[index]);
  }
  const shape = columns.join(",");
  const group = groups.get(shape) ?? { columns, rows: [] };
  group.rows.push(values);
  groups.set(shape, group);
}

function callOf(script: MirrorScript, valueOf: (slot: MirrorSlot) => SlicedValue): MirrorCall {
  return { query: script.sql, values: script.slots.map(valueOf) };
}

const digestEntry = (table: RecordTable, key: string, digest: string) =>
  JSON.stringify([table, wellFormedText(key), digest]);
const digestKey = (table: RecordTable, key: string) => JSON.stringify([table, wellFormedText(key)]);

/** The digest of every row of a document, by table and row key. */
export type RowDigests = Map<RecordTable, Map<string, string>>;

/** Works out `RowDigests` of `rows`, yielding every few rows: texts take a while to hash. */
export function* digestSteps(rows: MirrorRows): Steps<RowDigests> {
  const digests: RowDigests = new Map();
  let hashed = 0;
  for (const table of Object.keys(rows.tables) as RecordTable[]) {
    const ofTable = new Map<string, string>();
    digests.set(table, ofTable);
    for (const [key, row] of rows.tables[table].byKey) {
      ofTable.set(key, rowDigest(row));
      for (const value of row) hashed += typeof value === "string" ? value.length : 1;
      if (hashed >= 64 * 1024) {
        hashed = 0;
        yield;
      }
    }
  }
  return digests;
}

function digestList(digests: RowDigests): string[] {
  const list: string[] = [];
  for (const [table, ofTable] of digests) {
    for (const [key, digest] of ofTable) list.push(digestEntry(table, key, digest));
  }
  return list;
}

/** Characters of text in a piece of rows handed over, about. */
const stagedPieceChars = 512 * 1024;

/**
 * Characters a run's call may carry and still be one short call: made into
 * JSON and handed to the window in one task of the page, it holds the write
 * lock briefly. A larger run hands its rows over in pieces first.
 */
const shortCallChars = 2 * 1024 * 1024;

/**
 * The tables of the chapters' texts, whose rows travel as they are: their
 * numbers all go into INTEGER columns, where 3 and 3.0 are the same, and the
 * bridge makes lone surrogates U+FFFD as `jsonValue` does. Their rows hold
 * almost all of a document's text, so they are not written as JSON twice.
 */
const textTables = new Set<MirrorTable>(["chapters", "chapter_versions", "chapter_search_texts"]);

function rowChars(row: SqlValue[]): number {
  let chars = 16;
  for (const value of row) chars += typeof value === "string" ? value.length : 8;
  return chars;
}

/** The full-text table's rows of the chapters, made as they are taken. */
function* searchRowsOf(chapters: Iterable<MirroredChapter>): Generator<SqlValue[]> {
  for (const { chapter } of chapters) {
    yield chapterIndexRow(chapter);
    for (const version of chapter.versions) yield versionIndexRow(chapter, version);
  }
}

/** The items of a slot cut into pieces of about `stagedPieceChars` characters. */
function* piecesOf<T>(
  name: string,
  items: Iterable<T>,
  charsOf: (item: T) => number,
  rowsOf: (taken: T[]) => StagedPiece["rows"],
): Generator<StagedPiece> {
  let piece: T[] = [];
  let chars = 0;
  for (const item of items) {
    piece.push(item);
    chars += charsOf(item);
    if (chars < stagedPieceChars) continue;
    yield { name, rows: rowsOf(piece) };
    piece = [];
    chars = 0;
  }
  if (piece.length > 0) yield { name, rows: rowsOf(piece) };
}

const rowPieces = (slot: MirrorSlot, table: MirrorTable, rows: Iterable<SqlValue[]>) =>
  piecesOf(slotName(slot), rows, rowChars, (taken) =>
    textTables.has(table) ? taken : rowsJson(taken),
  );

/** Pieces of a slot whose items (keys, digests) are JSON already. */
const itemPieces = (slot: MirrorSlot, items: string[]) =>
  piecesOf(slotName(slot), items, (item) => item.length + 1, jsonList);

/** The value of a slot that is not rows; undefined for one that is. */
function singleValue(
  slot: MirrorSlot,
  run: string,
  count: number,
  position: SavePosition,
): string | number | undefined {
  switch (slot.kind) {
    case "savedAt":
      return position.savedAt;
    case "generation":
      return position.generation;
    case "run":
      return run;
    case "pieceCount":
      return count;
    default:
      return undefined;
  }
}

/**
 * Empties every table and writes all rows of the document: the rows are
 * handed over in pieces named `run`, then one call writes them with their
 * `digests` (given, or worked out meanwhile and asked for by the call).
 */
export function fullRebuild(
  rows: MirrorRows,
  digests: RowDigests | (() => RowDigests),
  position: SavePosition,
  run: string,
): MirrorPlan {
  const script = fullRebuildScript();
  return {
    run,
    staged: true,
    *pieces() {
      for (const slot of script.staged) {
        if (slot.kind !== "rows") throw new Error(`no ${slot.kind} handed over in a full rebuild`);
        const { table } = slot;
        yield* rowPieces(
          slot,
          table,
          table === "chapter_search_texts"
            ? searchRowsOf(rows.chapters.values())
            : rows.tables[table].list,
        );
      }
    },
    call: (count) => {
      const digestsJson = jsonList(digestList(typeof digests === "function" ? digests() : digests));
      return callOf(script, (slot) => {
        const value = singleValue(slot, run, count, position);
        if (value !== undefined) return value;
        switch (slot.kind) {
          case "digests":
            return digestsJson;
          case "digestDeletions":
            return "[]";
          default:
            throw new Error(`no ${slot.kind} in a full rebuild`);
        }
      });
    },
  };
}

function noChanges(): Changes {
  return {
    rows: new Map(),
    changed: new Map(),
    deletions: new Map(),
    parkedChapters: [],
    parkingBound: 0,
    digests: [],
    digestDeletions: [],
  };
}

/**
 * The columns whose row, once deleted, takes the row along (ON DELETE
 * CASCADE), with its table.
 */
const cascadingParents: Partial<Record<RecordTable, ReadonlyArray<[string, RecordTable]>>> = {
  volumes: [["novel_id", "novels"]],
  chapters: [["novel_id", "novels"]],
  chapter_versions: [["chapter_id", "chapters"]],
  characters: [["novel_id", "novels"]],
  character_memories: [["character_id", "characters"]],
  character_relationships: [
    ["novel_id", "novels"],
    ["source_character_id", "characters"],
    ["target_character_id", "characters"],
  ],
  relationship_history: [["relationship_id", "character_relationships"]],
  plot_lines: [["novel_id", "novels"]],
  timeline_events: [["novel_id", "novels"]],
  foreshadows: [["novel_id", "novels"]],
  context_summaries: [["novel_id", "novels"]],
  canon_entries: [["novel_id", "novels"]],
  agent_sessions: [
    ["novel_id", "novels"],
    ["chapter_id", "chapters"],
  ],
  agent_steps: [["session_id", "agent_sessions"]],
  agent_tool_calls: [["session_id", "agent_sessions"]],
};

/**
 * Whether a row of `table` as the tables hold it goes when the rows that
 * `leaving` names leave their tables; null when none of its parents loses one.
 */
function takenAlongBy(
  table: RecordTable,
  leaving: Map<RecordTable, Set<string>>,
): ((row: SqlValue[]) => boolean) | null {
  const names = columnsOf(table);
  const checks: Array<[number, Set<string>]> = [];
  for (const [column, parent] of cascadingParents[table] ?? []) {
    const gone = leaving.get(parent);
    if (gone && gone.size > 0) checks.push([names.indexOf(column), gone]);
  }
  return checks.length === 0
    ? null
    : (row) => checks.some(([index, gone]) => gone.has(String(row[index])));
}

/** A `chapters` row as parking leaves it: its number is none it will keep. */
const parkedRow = (row: SqlValue[]): SqlValue[] =>
  row.map((value, index) => (index === 2 ? null : value));

/**
 * The changes from `previous` (the rows the tables hold) to `next`. Given
 * `every`, the digests of all rows go along, changed or not: for tables whose
 * digests were never kept. The run deletes rows before it writes, and the
 * database deletes along with a row every row that still names it: a record
 * that the same run moves away from a deleted one (a relationship turned from
 * a deleted character to another) is written whole again, and so are its own.
 */
function* changesOf(next: MirrorRows, previous: MirrorRows, every?: RowDigests): Steps<Changes> {
  const changes = noChanges();
  if (every) changes.digests = digestList(every);
  /** The keys of the rows that leave each table: deleted, or taken along. */
  const leaving = new Map<RecordTable, Set<string>>();
  /** The full-text rows of chapters and versions taken along: they go with them. */
  const searchRows: SqlValue[][] = [];
  for (const table of mirrorWriteOrder) {
    if (table === "chapter_search_texts") continue;
    const now: TableRows = next.tables[table];
    const before: TableRows = previous.tables[table];
    const gone = new Set<string>();
    const deletions: string[] = [];
    for (const [key, row] of before.byKey) {
      yield;
      if (now.byKey.has(key)) continue;
      gone.add(key);
      deletions.push(keyJson(table, row));
      changes.digestDeletions.push(digestKey(table, key));
    }
    const takenAlong = takenAlongBy(table, leaving);
    const written: SqlValue[][] = [];
    const changed = new Map<string, ChangedRows>();
    for (const [key, row] of now.byKey) {
      yield;
      const old = before.byKey.get(key);
      const held = old && takenAlong?.(old) ? undefined : old;
      if (old && !held) {
        gone.add(key);
        const text = searchRowOf(next, table, row);
        if (text) searchRows.push(text);
      }
      if (held && sameRow(held, row)) continue;
      if (!every) changes.digests.push(digestEntry(table, key, rowDigest(row)));
      // A chapter renumbered, or moved to another novel, may take a number
      // that another chapter holds there until the same run: it steps aside
      // first, and its number is set again with its novel.
      const parked = table === "chapters" && !!held && (held[1] !== row[1] || held[2] !== row[2]);
      if (held) addChangedRow(changed, table, parked ? parkedRow(held) : held, row);
      else written.push(row);
      if (table !== "chapters") continue;
      if (parked) changes.parkedChapters.push(jsonValue(row[0]));
      changes.parkingBound = Math.max(changes.parkingBound, Math.abs(Number(row[2])) || 0);
    }
    leaving.set(table, gone);
    changes.rows.set(table, written);
    changes.changed.set(table, changed);
    changes.deletions.set(table, deletions);
  }
  const taken = new Set(searchRows.map((row) => JSON.stringify(row.slice(0, 2))));
  for (const row of yield* searchChanges(next.chapters, previous.chapters)) {
    if (!taken.has(JSON.stringify(row.slice(0, 2)))) searchRows.push(row);
  }
  changes.rows.set("chapter_search_texts", searchRows);
  return changes;
}

/**
 * The full-text rows of the texts that changed (or are new) from `previous` to
 * `next`: each is written anew in place of the one the tables hold, and only
 * these are made, so a run after an edit strips the HTML of the edited chapter
 * alone. Texts of chapters and versions that are gone go with their records
 * (`mirrorScript.ts`).
 */
function* searchChanges(
  next: Map<string, MirroredChapter>,
  previous: Map<string, MirroredChapter>,
): Steps<SqlValue[][]> {
  const rows: SqlValue[][] = [];
  for (const [id, { chapter }] of next) {
    yield;
    const held = previous.get(id)?.chapter;
    if (!held || !sameChapterText(held, chapter)) rows.push(chapterIndexRow(chapter));
    const heldVersions = new Map((held?.versions ?? []).map((version) => [version.id, version]));
    for (const version of chapter.versions) {
      const before = heldVersions.get(version.id);
      if (!before || !sameVersionText(before, version))
        rows.push(versionIndexRow(chapter, version));
    }
  }
  return rows;
}

/**
 * The changes from tables whose rows are known only by their digests to
 * `next`: a row whose digest differs is written whole (the full-text row of
 * its text anew, a chapter parked first, since its number may be another), a
 * row without a digest is new, and a digest without a row is a row to delete.
 * A row written where the run deletes rows of its parent's table may have
 * been taken along by them first, so its own rows are written again as well.
 */
function* changesFromDigests(
  next: MirrorRows,
  digests: RowDigests,
  held: HeldDigests,
): Steps<Changes> {
  const changes = noChanges();
  const searchRows: SqlValue[][] = [];
  /** Tables that lose rows. */
  const shrinking = new Set<RecordTable>();
  /**
   * Rows written that the run's deletions may have taken along first (what
   * their parents were is not known): their own rows are written again too.
   */
  const rewritten = new Map<RecordTable, Set<string>>();
  for (const table of mirrorWriteOrder) {
    if (table === "chapter_search_texts") continue;
    const heldOfTable = held.get(table) ?? new Map<string, string>();
    const ofTable = digests.get(table);
    const deletions: string[] = [];
    const present = new Set([...next.tables[table].byKey.keys()].map(wellFormedText));
    for (const key of heldOfTable.keys()) {
      yield;
      if (present.has(key)) continue;
      // The key as the row holds it: its first value, or its first two.
      deletions.push(table === "memory_issue_resolutions" ? key : jsonValue(key));
      changes.digestDeletions.push(digestKey(table, key));
    }
    if (deletions.length > 0) shrinking.add(table);
    const names = columnsOf(table);
    const parents = (cascadingParents[table] ?? []).map(
      ([column, parent]) => [names.indexOf(column), parent] as const,
    );
    const mayLoseParent = parents.some(([, parent]) => shrinking.has(parent));
    const atRisk = new Set<string>();
    const written: SqlValue[][] = [];
    for (const [key, row] of next.tables[table].byKey) {
      yield;
      const digest = ofTable?.get(key) ?? rowDigest(row);
      const heldDigest = heldOfTable.get(wellFormedText(key));
      const parentRewritten = parents.some(([index, parent]) =>
        rewritten.get(parent)?.has(String(row[index])),
      );
      if (heldDigest === digest && !parentRewritten) continue;
      if (heldDigest !== undefined && (mayLoseParent || parentRewritten)) atRisk.add(key);
      changes.digests.push(digestEntry(table, key, digest));
      written.push(row);
      const text = searchRowOf(next, table, row);
      if (text) searchRows.push(text);
      if (table !== "chapters") continue;
      changes.parkingBound = Math.max(changes.parkingBound, Math.abs(Number(row[2])) || 0);
      if (heldDigest !== undefined) changes.parkedChapters.push(jsonValue(row[0]));
    }
    rewritten.set(table, atRisk);
    changes.rows.set(table, written);
    changes.changed.set(table, new Map());
    changes.deletions.set(table, deletions);
  }
  changes.rows.set("chapter_search_texts", searchRows);
  return changes;
}

/** The full-text row of the text that a written `chapters` or `chapter_versions` row holds. */
function searchRowOf(rows: MirrorRows, table: RecordTable, row: SqlValue[]): SqlValue[] | null {
  if (table === "chapters") {
    const chapter = rows.chapters.get(String(row[0]))?.chapter;
    return chapter ? chapterIndexRow(chapter) : null;
  }
  if (table !== "chapter_versions") return null;
  const chapter = rows.chapters.get(String(row[1]))?.chapter;
  const version = chapter?.versions.find((item) => item.id === row[0]);
  return chapter && version ? versionIndexRow(chapter, version) : null;
}

/**
 * `rowsJson(rows)` as texts that join into it, each of whole rows and about
 * `jsonPieceLength` long, yielding after each row.
 */
function* rowsJsonSteps(rows: SqlValue[][]): Steps<string[]> {
  const texts = ["["];
  let piece: string[] = [];
  let length = 0;
  const endPiece = () => {
    if (texts.length > 1) texts.push(",");
    texts.push(piece.join(","));
    piece = [];
    length = 0;
  };
  for (const row of rows) {
    const json = jsonList(row.map(jsonValue));
    piece.push(json);
    length += json.length;
    if (length >= jsonPieceLength) endPiece();
    yield;
  }
  if (piece.length > 0) endPiece();
  texts.push("]");
  return texts;
}

/** The rows of a slot of an update: rows of a table, or items that are JSON already. */
function slotRows(
  changes: Changes,
  slot: MirrorSlot,
): { table: MirrorTable; rows: SqlValue[][] } | { items: string[] } {
  switch (slot.kind) {
    case "rows":
      return { table: slot.table, rows: changes.rows.get(slot.table) ?? [] };
    case "changedRows": {
      const group = changes.changed.get(slot.table)?.get(slot.columns.join(","));
      if (group === undefined)
        throw new Error(`no rows of ${slot.table} change ${slot.columns.join(", ")}`);
      return { table: slot.table, rows: group.rows };
    }
    case "deletions":
      return { items: changes.deletions.get(slot.table) ?? [] };
    case "parkedChapters":
      return { items: changes.parkedChapters };
    case "digests":
      return { items: changes.digests };
    case "digestDeletions":
      return { items: changes.digestDeletions };
    default:
      throw new Error(`no ${slot.kind} in an update`);
  }
}

/** Characters of the rows that `changes` write, delete and record, about as many as their JSON. */
function changesChars(changes: Changes): number {
  let chars = 0;
  const addRows = (rows: SqlValue[][]) => {
    for (const row of rows) chars += rowChars(row);
  };
  const addItems = (items: string[]) => {
    for (const item of items) chars += item.length + 1;
  };
  for (const rows of changes.rows.values()) addRows(rows);
  for (const groups of changes.changed.values())
    for (const group of groups.values()) addRows(group.rows);
  for (const keys of changes.deletions.values()) addItems(keys);
  addItems(changes.parkedChapters);
  addItems(changes.digests);
  addItems(changes.digestDeletions);
  return chars;
}

/**
 * The plan that makes `changes`: one call that carries its rows, made into
 * JSON a row at a time, or, when they are too many for a short call, their
 * pieces named `run` handed over first.
 */
function* updatePlan(changes: Changes, position: SavePosition, run: string): Steps<MirrorPlan> {
  const shapes = new Map<MirrorTable, string[][]>();
  for (const [table, groups] of changes.changed) {
    shapes.set(
      table,
      [...groups.values()].map((group) => group.columns),
    );
  }
  const staged = changesChars(changes) > shortCallChars;
  const script = updateScript(shapes, staged);
  const single = (slot: MirrorSlot, count: number) =>
    slot.kind === "parkingBound" ? changes.parkingBound : singleValue(slot, run, count, position);
  if (staged) {
    return {
      run,
      staged,
      *pieces() {
        for (const slot of script.staged) {
          const rows = slotRows(changes, slot);
          yield* "items" in rows
            ? itemPieces(slot, rows.items)
            : rowPieces(slot, rows.table, rows.rows);
        }
      },
      call: (count) =>
        callOf(script, (slot) => {
          const value = single(slot, count);
          if (value === undefined) throw new Error(`${slotName(slot)} is handed over`);
          return value;
        }),
    };
  }
  const values: SlicedValue[] = [];
  for (const slot of script.slots) {
    const value = single(slot, 0);
    if (value !== undefined) {
      values.push(value);
      continue;
    }
    const rows = slotRows(changes, slot);
    values.push("items" in rows ? jsonList(rows.items) : yield* rowsJsonSteps(rows.rows));
  }
  const call = { query: script.sql, values };
  return { run, staged, pieces: function* () {}, call: () => call };
}

/**
 * The plan that takes the tables from `previous` (the rows they hold) to
 * `next`, worked out a row at a time: it deletes the rows of removed records,
 * sets the values that differ in rows that are there, writes the rows that are
 * new, and touches the full-text rows of chapters whose texts changed only.
 * Given `every` (the digests of all rows of `next`), it writes them all: for
 * tables whose digests were never kept. `run` names its pieces, if any.
 */
export function* update(
  next: MirrorRows,
  previous: MirrorRows,
  position: SavePosition,
  run: string,
  every?: RowDigests,
): Steps<MirrorPlan> {
  return yield* updatePlan(yield* changesOf(next, previous, every), position, run);
}

/**
 * The plan that takes tables known only by the digests of their rows (`held`)
 * to `next`, whose rows' digests are `digests`, worked out a row at a time: it
 * writes the rows whose digests differ. What a page load finds when the tables
 * mirror an earlier save than the one it read. `run` names its pieces, if any.
 */
export function* catchUp(
  next: MirrorRows,
  digests: RowDigests,
  held: HeldDigests,
  position: SavePosition,
  run: string,
): Steps<MirrorPlan> {
  return yield* updatePlan(yield* changesFromDigests(next, digests, held), position, run);
}
