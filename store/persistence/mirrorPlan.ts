// The one `execute` call of a mirror run: the full rebuild from the document's
// rows, or the update from the rows the tables hold now to the document's.

import {
  chapterSearchRow,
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
  updateScript,
  type MirrorScript,
  type MirrorSlot,
} from "./mirrorScript";
import type { MirrorTable } from "./mirrorSql";

export interface MirrorCall {
  query: string;
  values: (string | number)[];
}

/** Rows of one table that a rebuild hands over before its call. */
export interface RebuildPiece {
  table: MirrorTable;
  /** A JSON array of rows: its text, or the rows, which the bridge binds as their JSON text. */
  rows: string | SqlValue[][];
}

export interface RebuildPlan {
  /** The run's name for its pieces. */
  run: string;
  /** The pieces, made as they are taken, so that the page can pause between them. */
  pieces(): Generator<RebuildPiece>;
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
 * (as JSON) of rows to delete.
 */
interface Changes {
  rows: Map<MirrorTable, SqlValue[][]>;
  changed: Map<MirrorTable, Map<string, ChangedRows>>;
  deletions: Map<MirrorTable, string[]>;
  parkedChapters: SqlValue[];
  parkingBound: number;
}

interface WellFormed {
  isWellFormed(): boolean;
  toWellFormed(): string;
}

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
  const text = value as unknown as WellFormed;
  return JSON.stringify(text.isWellFormed() ? value : text.toWellFormed());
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

/** The columns of a chapter row that its full-text row holds: title, outline, content, summary. */
const searchedColumns = [3, 6, 7, 8];

function callOf(script: MirrorScript, valueOf: (slot: MirrorSlot) => string | number): MirrorCall {
  return { query: script.sql, values: script.slots.map(valueOf) };
}

/** Characters of text in a piece of a rebuild's rows, about. */
export const rebuildPieceChars = 512 * 1024;

/**
 * The tables of the chapters' texts, whose rows travel as they are: their
 * numbers all go into INTEGER columns, where 3 and 3.0 are the same, and the
 * bridge makes lone surrogates U+FFFD as `jsonValue` does. Their rows hold
 * almost all of a document's text, so they are not written as JSON twice.
 */
const textTables = new Set<MirrorTable>(["chapters", "chapter_versions", "chapter_search"]);

function rowChars(row: SqlValue[]): number {
  let chars = 16;
  for (const value of row) chars += typeof value === "string" ? value.length : 8;
  return chars;
}

function* piecesOf(rows: MirrorRows): Generator<RebuildPiece> {
  for (const table of mirrorWriteOrder) {
    const source = table === "chapter_search" ? rows.tables.chapters.list : rows.tables[table].list;
    let piece: SqlValue[][] = [];
    let chars = 0;
    const finished = (): RebuildPiece => {
      const taken = piece;
      piece = [];
      chars = 0;
      return { table, rows: textTables.has(table) ? taken : rowsJson(taken) };
    };
    for (const record of source) {
      const row = table === "chapter_search" ? chapterSearchRow(record) : record;
      piece.push(row);
      chars += rowChars(row);
      if (chars >= rebuildPieceChars) yield finished();
    }
    if (piece.length > 0) yield finished();
  }
}

/**
 * Empties every table and writes all rows of the document: the rows are
 * handed over in pieces named `run`, then one call writes them.
 */
export function fullRebuild(rows: MirrorRows, savedAt: string, run: string): RebuildPlan {
  return {
    run,
    pieces: () => piecesOf(rows),
    call: (count) =>
      callOf(fullRebuildScript(), (slot) => {
        if (slot.kind === "savedAt") return savedAt;
        if (slot.kind === "run") return run;
        if (slot.kind === "pieceCount") return count;
        throw new Error(`no ${slot.kind} in a full rebuild`);
      }),
  };
}

function changesOf(next: MirrorRows, previous: MirrorRows): Changes {
  const changes: Changes = {
    rows: new Map(),
    changed: new Map(),
    deletions: new Map(),
    parkedChapters: [],
    parkingBound: 0,
  };
  const searchRows: SqlValue[][] = [];
  const searchDeletions: string[] = [];
  for (const table of Object.keys(next.tables) as RecordTable[]) {
    const now: TableRows = next.tables[table];
    const before: TableRows = previous.tables[table];
    const written: SqlValue[][] = [];
    const changed = new Map<string, ChangedRows>();
    for (const [key, row] of now.byKey) {
      const old = before.byKey.get(key);
      if (old && sameRow(old, row)) continue;
      if (old) addChangedRow(changed, table, old, row);
      else written.push(row);
      if (table !== "chapters") continue;
      if (old && old[2] !== row[2]) changes.parkedChapters.push(row[0]);
      changes.parkingBound = Math.max(changes.parkingBound, Math.abs(Number(row[2])) || 0);
      if (!old || searchedColumns.some((column) => old[column] !== row[column])) {
        if (old) searchDeletions.push(jsonValue(row[0]));
        searchRows.push(chapterSearchRow(row));
      }
    }
    const deletions: string[] = [];
    for (const [key, row] of before.byKey) {
      if (now.byKey.has(key)) continue;
      deletions.push(keyJson(table, row));
      if (table === "chapters") searchDeletions.push(jsonValue(row[0]));
    }
    changes.rows.set(table, written);
    changes.changed.set(table, changed);
    changes.deletions.set(table, deletions);
  }
  changes.rows.set("chapter_search", searchRows);
  changes.deletions.set("chapter_search", searchDeletions);
  return changes;
}

/**
 * Takes the tables from `previous` (the rows they hold) to `next`: deletes
 * the rows of removed records, sets the values that differ in rows that are
 * there, writes the rows that are new, and touches the full-text rows of
 * chapters whose texts changed only.
 */
export function update(next: MirrorRows, previous: MirrorRows, savedAt: string): MirrorCall {
  const changes = changesOf(next, previous);
  const shapes = new Map<MirrorTable, string[][]>();
  for (const [table, groups] of changes.changed) {
    shapes.set(
      table,
      [...groups.values()].map((group) => group.columns),
    );
  }
  return callOf(updateScript(shapes), (slot) => {
    switch (slot.kind) {
      case "savedAt":
        return savedAt;
      case "parkingBound":
        return changes.parkingBound;
      case "parkedChapters":
        return jsonList(changes.parkedChapters.map(jsonValue));
      case "rows":
        return rowsJson(changes.rows.get(slot.table) ?? []);
      case "changedRows": {
        const group = changes.changed.get(slot.table)?.get(slot.columns.join(","));
        if (!group) throw new Error(`no rows of ${slot.table} change ${slot.columns.join(", ")}`);
        return rowsJson(group.rows);
      }
      case "deletions":
        return jsonList(changes.deletions.get(slot.table) ?? []);
      default:
        throw new Error(`no ${slot.kind} in an update`);
    }
  });
}
