// The two scripts of a mirror run, each sent as one `execute` call and run by
// the bridge in one transaction: the full rebuild, which empties the tables
// and writes every row, and the update, which deletes the rows of removed
// records, sets the columns that changed in rows that are there and writes
// the rows of new records. Rows travel as JSON arrays of rows, which the
// statements unpack with `json_each`: as values of the call, bound to the
// parameter that the slot of the same position names, or handed over before
// the call, in pieces named by the run and the slot (`mirror_rebuild_rows`):
// the rebuild's rows, and every row value of an update too large for one
// short call.

import {
  createChapterSearchSql,
  createMirrorDigestsSql,
  createMirrorPositionSql,
  createRebuildRowsSql,
  dropMirrorStateSql,
  mirrorColumns,
  mirrorDeleteOrder,
  upsertMirrorPositionSql,
  type MirrorTable,
} from "./mirrorSql";

export type MirrorSlot =
  /** The rows to write into `table`. */
  | { kind: "rows"; table: MirrorTable }
  /** Rows of `table` that are there, whose `columns` change: their key, then those values. */
  | { kind: "changedRows"; table: MirrorTable; columns: string[] }
  /** The keys of the rows to delete from `table`. */
  | { kind: "deletions"; table: MirrorTable }
  /** The ids of chapters whose number changes, and a bound above every new number. */
  | { kind: "parkedChapters" }
  | { kind: "parkingBound" }
  /** The `updated_at` and generation of the save whose document the run writes. */
  | { kind: "savedAt" }
  | { kind: "generation" }
  /** Digests of the rows written or changed: [table, key, digest], and the [table, key] of rows deleted. */
  | { kind: "digests" }
  | { kind: "digestDeletions" }
  /** The run's name for the rows it handed over, and how many pieces they are. */
  | { kind: "run" }
  | { kind: "pieceCount" };

export interface MirrorScript {
  sql: string;
  /** The slots of the call's values, in the order of their parameters. */
  slots: MirrorSlot[];
  /** The slots whose rows are read from the pieces handed over before the call. */
  staged: MirrorSlot[];
}

/** A slot's name: the same for the same slot, and the name of its pieces of rows. */
export function slotName(slot: MirrorSlot): string {
  const parts: string[] = [slot.kind];
  if ("table" in slot) parts.push(slot.table);
  if ("columns" in slot) parts.push(slot.columns.join(","));
  return parts.join(" ");
}

/** Tables in the order their rows are written: a parent before its children. */
export const mirrorWriteOrder = [...mirrorDeleteOrder].reverse();

/** The columns that key a row of `table`, first in its rows. */
export const keyColumns = (table: MirrorTable): string[] =>
  table === "memory_issue_resolutions" ? ["novel_id", "issue_key"] : ["id"];

export const columnsOf = (table: MirrorTable): string[] => mirrorColumns[table].split(",");

/**
 * Writes into `table` the rows that `source` gives: a source of FROM whose
 * `value` is each row as a JSON array.
 */
export function insertRowsFrom(table: MirrorTable, source: string): string {
  const values = columnsOf(table).map((_, index) => `value->>${index}`);
  return `INSERT INTO ${table} (${mirrorColumns[table]}) SELECT ${values.join(", ")} FROM ${source}`;
}

/** Writes the rows, replacing the values of a row whose key is already there. */
function upsertRows(table: MirrorTable, source: string): string {
  const keys = keyColumns(table);
  const updates = columnsOf(table)
    .filter((column) => !keys.includes(column))
    .map((column) => `${column} = excluded.${column}`);
  // "WHERE true" keeps the parser from reading ON CONFLICT as part of a join.
  return `${insertRowsFrom(table, source)} WHERE true ON CONFLICT(${keys.join(", ")}) DO UPDATE SET ${updates.join(", ")}`;
}

/**
 * Sets `columns` in the rows of `table` whose keys lead the rows that
 * `source` gives, each the key and then those columns' values. Only what
 * changed travels and is set: a long text beside a value that changed (a
 * book's summary of every chapter beside its time stamp) is neither sent nor
 * copied along again.
 */
function updateColumns(table: MirrorTable, columns: string[], source: string): string {
  const keys = keyColumns(table);
  const updates = columns.map((column, index) => `${column} = value->>${keys.length + index}`);
  const match = keys.map((key, index) => `${table}.${key} = value->>${index}`).join(" AND ");
  return `UPDATE ${table} SET ${updates.join(", ")} FROM ${source} WHERE ${match}`;
}

function deleteRows(table: MirrorTable, source: string): string {
  const keys = keyColumns(table);
  if (keys.length === 1) {
    return `DELETE FROM ${table} WHERE id IN (SELECT value FROM ${source})`;
  }
  const parts = keys.map((_, index) => `value->>${index}`).join(", ");
  return `DELETE FROM ${table} WHERE (${keys.join(", ")}) IN (SELECT ${parts} FROM ${source})`;
}

/** How a script's statements read the call's slots. */
interface SlotReader {
  /** The parameter of a single value. */
  parameter(slot: MirrorSlot): string;
  /** A source of FROM whose `value` is each row (or key) of the slot, as JSON. */
  rows(slot: MirrorSlot): string;
}

/**
 * A script whose rows of the slots that `staged` picks are read from the
 * pieces handed over under the run's name, and whose other slots are
 * parameters of the call; a slot read twice is one parameter.
 */
function script(
  staged: (slot: MirrorSlot) => boolean,
  build: (read: SlotReader) => string[],
): MirrorScript {
  const slots: MirrorSlot[] = [];
  const parameters = new Map<string, string>();
  const stagedSlots = new Map<string, MirrorSlot>();
  const parameter = (slot: MirrorSlot) => {
    const name = slotName(slot);
    let number = parameters.get(name);
    if (number === undefined) {
      slots.push(slot);
      number = `$${slots.length}`;
      parameters.set(name, number);
    }
    return number;
  };
  const rows = (slot: MirrorSlot) => {
    if (!staged(slot)) return `json_each(${parameter(slot)})`;
    const name = slotName(slot);
    stagedSlots.set(name, slot);
    return `(SELECT value FROM mirror_rebuild_rows, json_each(rows) WHERE run = ${parameter({ kind: "run" })} AND table_name = '${name}')`;
  };
  const statements = build({ parameter, rows });
  return { sql: statements.join(";\n") + ";", slots, staged: [...stagedSlots.values()] };
}

/**
 * Fails the transaction (with SQLite's "malformed JSON") unless the pieces
 * handed over under the run's name are all there.
 */
const checkPieces = ({ parameter }: SlotReader) => [
  createRebuildRowsSql,
  `SELECT json(CASE WHEN (SELECT count(*) FROM mirror_rebuild_rows WHERE run = ${parameter({ kind: "run" })}) = ${parameter({ kind: "pieceCount" })} THEN '0' ELSE 'pieces of the run are missing' END)`,
];

/**
 * Deletes the pieces handed over (the run's, and any left by a run that never
 * came to its end), with what else `statements` delete. The program's SQLite
 * overwrites deleted content with zeros; the pieces are a copy of what the
 * tables now hold, and zeroing them would write them all a second time.
 */
const deletePieces = (...statements: string[]) => [
  "PRAGMA secure_delete = FAST",
  "DELETE FROM mirror_rebuild_rows",
  ...statements,
  "PRAGMA secure_delete = ON",
];

/** Keeps the digests of the rows in step with the rows. */
function recordDigests({ rows }: SlotReader): string[] {
  return [
    createMirrorDigestsSql,
    `DELETE FROM mirror_digests WHERE (table_name, row_key) IN (SELECT value->>0, value->>1 FROM ${rows({ kind: "digestDeletions" })})`,
    `INSERT INTO mirror_digests (table_name, row_key, digest) SELECT value->>0, value->>1, value->>2 FROM ${rows({ kind: "digests" })} WHERE true ON CONFLICT(table_name, row_key) DO UPDATE SET digest = excluded.digest`,
  ];
}

function recordPosition({ parameter }: SlotReader): string[] {
  return [
    createMirrorPositionSql,
    upsertMirrorPositionSql
      .replace("$1", parameter({ kind: "generation" }))
      .replace("$2", parameter({ kind: "savedAt" })),
    "COMMIT",
  ];
}

/**
 * The ids of the full-text table's texts whose chapter or version is no longer
 * there (read from an index of the keys alone), and of those whose key (chapter
 * id, version id) one of the rows that `source` gives has.
 */
const goneTexts =
  "SELECT id FROM chapter_search_texts INDEXED BY idx_chapter_search_texts_source WHERE chapter_id NOT IN (SELECT id FROM chapters) OR (version_id <> '' AND version_id NOT IN (SELECT id FROM chapter_versions))";
const textsKeyed = (source: string) =>
  `SELECT t.id FROM ${source} JOIN chapter_search_texts t ON t.chapter_id = value->>0 AND t.version_id = value->>1`;

/**
 * Brings the full-text table's texts to the chapters and versions that the
 * run left: drops the texts of records that are gone and of the texts
 * `source` gives anew, writes these, and tells the index each text it
 * drops and takes (it keeps no text of its own). Runs after the records are
 * deleted and the chapters written, before the versions are.
 */
function writeSearchTexts(source: string): string {
  const dropped = `id IN (${goneTexts} UNION ${textsKeyed(source)})`;
  return [
    `INSERT INTO chapter_search (chapter_search, rowid, text) SELECT 'delete', id, text FROM chapter_search_texts WHERE ${dropped}`,
    `DELETE FROM chapter_search_texts WHERE ${dropped}`,
    insertRowsFrom("chapter_search_texts", source),
    `INSERT INTO chapter_search (rowid, text) SELECT t.id, t.text FROM ${source} JOIN chapter_search_texts t ON t.chapter_id = value->>0 AND t.version_id = value->>1`,
  ].join(";\n");
}

/**
 * Empties every table and writes the rows that `source` gives each. The
 * full-text index is dropped and made anew, then built from all texts in one
 * statement: emptying it text by text would read and take apart its whole
 * index first, and building it at once writes each index segment once.
 */
export function rebuildStatements(source: (table: MirrorTable) => string): string[] {
  return [
    ...mirrorDeleteOrder.map((table) => `DELETE FROM ${table}`),
    "DROP TABLE IF EXISTS chapter_search",
    createChapterSearchSql,
    ...mirrorWriteOrder.map((table) => insertRowsFrom(table, source(table))),
    "INSERT INTO chapter_search (chapter_search) VALUES ('rebuild')",
  ];
}

/**
 * The rebuild from the rows handed over under the run's name. Built when a
 * rebuild asks for it: this module loads with the page's entry script, ahead
 * of the first frame.
 */
export function fullRebuildScript(): MirrorScript {
  return script(
    (slot) => slot.kind === "rows",
    (read) => [
      "BEGIN IMMEDIATE",
      ...checkPieces(read),
      ...rebuildStatements((table) => read.rows({ kind: "rows", table })),
      // With the place where versions before the position kept theirs, and
      // the digests, written anew below.
      ...deletePieces(dropMirrorStateSql, createMirrorDigestsSql, "DELETE FROM mirror_digests"),
      ...recordDigests(read),
      ...recordPosition(read),
    ],
  );
}

/**
 * The chapters table keeps each novel's chapter numbers unique row by row, so
 * chapters that move first step aside to numbers no chapter has or gets.
 */
const parkChapters = ({ parameter, rows }: SlotReader) =>
  `UPDATE chapters SET chapter_number = -1 - max(coalesce((SELECT max(abs(chapter_number)) FROM chapters), 0), ${parameter({ kind: "parkingBound" })}) - rowid WHERE id IN (SELECT value FROM ${rows({ kind: "parkedChapters" })})`;

/**
 * The update; `changedColumns` gives, for a table, each set of columns that
 * changes together in rows that are there (one statement sets each). Given
 * `staged`, it reads all its rows from pieces handed over before its call.
 */
export function updateScript(
  changedColumns: Map<MirrorTable, string[][]>,
  staged: boolean,
): MirrorScript {
  return script(
    () => staged,
    (read) => [
      "BEGIN IMMEDIATE",
      ...(staged ? checkPieces(read) : []),
      ...mirrorDeleteOrder
        .filter((table) => table !== "chapter_search_texts")
        .map((table) => deleteRows(table, read.rows({ kind: "deletions", table }))),
      parkChapters(read),
      ...mirrorWriteOrder.flatMap((table) =>
        table === "chapter_search_texts"
          ? [writeSearchTexts(read.rows({ kind: "rows", table }))]
          : [
              ...(changedColumns.get(table) ?? []).map((columns) =>
                updateColumns(table, columns, read.rows({ kind: "changedRows", table, columns })),
              ),
              upsertRows(table, read.rows({ kind: "rows", table })),
            ],
      ),
      ...recordDigests(read),
      ...(staged ? deletePieces() : []),
      ...recordPosition(read),
    ],
  );
}
