// The two scripts of a mirror run, each sent as one `execute` call and run by
// the bridge in one transaction: the full rebuild, which empties the tables
// and writes every row, and the update, which deletes the rows of removed
// records and writes the rows that changed. Rows travel as JSON texts, one
// array of rows per table, which the statements unpack with `json_each`;
// every value of the call is such a text (or the save's time stamp), bound to
// the parameter that the slot of the same position names.

import {
  createChapterSearchSql,
  createMirrorStateSql,
  mirrorColumns,
  mirrorDeleteOrder,
  upsertMirrorStateSql,
  type MirrorTable,
} from "./mirrorSql";

export type MirrorSlot =
  /** The rows to write into `table`. */
  | { kind: "rows"; table: MirrorTable }
  /** The keys of the rows to delete from `table`. */
  | { kind: "deletions"; table: MirrorTable }
  /** The ids of chapters whose number changes, and a bound above every new number. */
  | { kind: "parkedChapters" }
  | { kind: "parkingBound" }
  /** The `updated_at` of the save whose document the run writes. */
  | { kind: "savedAt" };

export interface MirrorScript {
  sql: string;
  slots: MirrorSlot[];
}

/** Tables in the order their rows are written: a parent before its children. */
export const mirrorWriteOrder = [...mirrorDeleteOrder].reverse();

const keyColumns = (table: MirrorTable): string[] =>
  table === "memory_issue_resolutions" ? ["novel_id", "issue_key"] : ["id"];

const columnsOf = (table: MirrorTable): string[] => mirrorColumns[table].split(",");

function rowsFrom(table: MirrorTable, parameter: string): string {
  const values = columnsOf(table).map((_, index) => `value->>${index}`);
  return `SELECT ${values.join(", ")} FROM json_each(${parameter})`;
}

function insertRows(table: MirrorTable, parameter: string): string {
  return `INSERT INTO ${table} (${mirrorColumns[table]}) ${rowsFrom(table, parameter)}`;
}

/** Writes the rows, replacing the values of a row whose key is already there. */
function upsertRows(table: MirrorTable, parameter: string): string {
  const keys = keyColumns(table);
  const updates = columnsOf(table)
    .filter((column) => !keys.includes(column))
    .map((column) => `${column} = excluded.${column}`);
  // "WHERE true" keeps the parser from reading ON CONFLICT as part of a join.
  return `${insertRows(table, parameter)} WHERE true ON CONFLICT(${keys.join(", ")}) DO UPDATE SET ${updates.join(", ")}`;
}

function deleteRows(table: MirrorTable, parameter: string): string {
  if (table === "chapter_search") {
    return `DELETE FROM chapter_search WHERE chapter_id IN (SELECT value FROM json_each(${parameter}))`;
  }
  const keys = keyColumns(table);
  if (keys.length === 1) {
    return `DELETE FROM ${table} WHERE id IN (SELECT value FROM json_each(${parameter}))`;
  }
  const parts = keys.map((_, index) => `value->>${index}`).join(", ");
  return `DELETE FROM ${table} WHERE (${keys.join(", ")}) IN (SELECT ${parts} FROM json_each(${parameter}))`;
}

function script(build: (parameter: (slot: MirrorSlot) => string) => string[]): MirrorScript {
  const slots: MirrorSlot[] = [];
  const statements = build((slot) => {
    slots.push(slot);
    return `$${slots.length}`;
  });
  return { sql: statements.join(";\n") + ";", slots };
}

function recordState(parameter: (slot: MirrorSlot) => string): string[] {
  return [
    createMirrorStateSql,
    upsertMirrorStateSql.replace("$1", parameter({ kind: "savedAt" })),
    "COMMIT",
  ];
}

export const fullRebuildScript: MirrorScript = script((parameter) => [
  "BEGIN IMMEDIATE",
  ...mirrorDeleteOrder
    .filter((table) => table !== "chapter_search")
    .map((table) => `DELETE FROM ${table}`),
  "DROP TABLE IF EXISTS chapter_search",
  createChapterSearchSql,
  ...mirrorWriteOrder.map((table) => insertRows(table, parameter({ kind: "rows", table }))),
  ...recordState(parameter),
]);

/**
 * The chapters table keeps each novel's chapter numbers unique row by row, so
 * chapters that move first step aside to numbers no chapter has or gets.
 */
const parkChapters = (parameter: (slot: MirrorSlot) => string) =>
  `UPDATE chapters SET chapter_number = -1 - max(coalesce((SELECT max(abs(chapter_number)) FROM chapters), 0), ${parameter({ kind: "parkingBound" })}) - rowid WHERE id IN (SELECT value FROM json_each(${parameter({ kind: "parkedChapters" })}))`;

export const updateScript: MirrorScript = script((parameter) => [
  "BEGIN IMMEDIATE",
  ...mirrorDeleteOrder.map((table) => deleteRows(table, parameter({ kind: "deletions", table }))),
  parkChapters(parameter),
  ...mirrorWriteOrder.map((table) =>
    table === "chapter_search"
      ? insertRows(table, parameter({ kind: "rows", table }))
      : upsertRows(table, parameter({ kind: "rows", table })),
  ),
  ...recordState(parameter),
]);
