// The statements of the table mirror's full rebuild of a stored document, as
// one script for the sqlite3 shell, in one transaction: the rebuild's own
// statements, each table's rows given as one JSON literal where the page
// hands them over in pieces first.

import { fullRebuild } from "../../store/persistence/mirrorPlan";
import { buildMirrorRows } from "../../store/persistence/mirrorRows";
import { rebuildStatements } from "../../store/persistence/mirrorScript";
import {
  createMirrorStateSql,
  upsertMirrorStateSql,
  type MirrorTable,
} from "../../store/persistence/mirrorSql";
import type { Workspace } from "../../store/workspace/types";

const literal = (text: string) => `'${text.replace(/'/g, "''")}'`;

/**
 * The script that rebuilds the tables from `document`, saved at `savedAt`.
 * The shell's connection checks foreign keys, as the program's connections do.
 */
export function rebuildScript(document: Workspace, savedAt: string): string {
  const rows = new Map<MirrorTable, string[]>();
  for (const piece of fullRebuild(buildMirrorRows(document), savedAt, "shell").pieces()) {
    const text = typeof piece.rows === "string" ? piece.rows : JSON.stringify(piece.rows);
    rows.set(piece.table, [...(rows.get(piece.table) ?? []), text.slice(1, -1)]);
  }
  const statements = [
    "PRAGMA foreign_keys = ON",
    "BEGIN IMMEDIATE",
    ...rebuildStatements(
      (table) => `json_each(${literal(`[${(rows.get(table) ?? []).join(",")}]`)})`,
    ),
    createMirrorStateSql,
    upsertMirrorStateSql.replace("$1", literal(savedAt)),
    "COMMIT",
  ];
  return `${statements.join(";\n")};\n`;
}
