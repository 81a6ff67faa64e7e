// The statements of the table mirror's full rebuild of a stored document, as
// one script for the sqlite3 shell, in one transaction: the rebuild's own
// statements, each table's rows given as one JSON literal where the page
// hands them over in pieces first, and the rows' digests and the tables'
// position as the rebuild records them.

import { digestSteps, fullRebuild } from "../../store/persistence/mirrorPlan";
import { buildMirrorRows } from "../../store/persistence/mirrorRows";
import { rebuildStatements, slotName } from "../../store/persistence/mirrorScript";
import {
  createMirrorDigestsSql,
  createMirrorPositionSql,
  upsertMirrorPositionSql,
} from "../../store/persistence/mirrorSql";
import { finish } from "../../store/workspace/steps";
import type { Workspace } from "../../store/workspace/types";

const literal = (text: string) => `'${text.replace(/'/g, "''")}'`;

/**
 * The script that rebuilds the tables from `document`, stored as generation
 * `generation` at `savedAt`. The shell's connection checks foreign keys, as
 * the program's connections do.
 */
export function rebuildScript(document: Workspace, savedAt: string, generation: number): string {
  const mirrorRows = buildMirrorRows(document);
  const digests = finish(digestSteps(mirrorRows));
  const plan = fullRebuild(mirrorRows, digests, { generation, savedAt }, "shell");
  const rows = new Map<string, string[]>();
  for (const piece of plan.pieces()) {
    const text = typeof piece.rows === "string" ? piece.rows : JSON.stringify(piece.rows);
    rows.set(piece.name, [...(rows.get(piece.name) ?? []), text.slice(1, -1)]);
  }
  // The digests as the rebuild's call carries them.
  const digestsJson = String(plan.call(0).values.find((value) => String(value).startsWith('[["')));
  const statements = [
    "PRAGMA foreign_keys = ON",
    "BEGIN IMMEDIATE",
    ...rebuildStatements(
      (table) =>
        `json_each(${literal(`[${(rows.get(slotName({ kind: "rows", table })) ?? []).join(",")}]`)})`,
    ),
    createMirrorDigestsSql,
    "DELETE FROM mirror_digests",
    `INSERT INTO mirror_digests (table_name, row_key, digest) SELECT value->>0, value->>1, value->>2 FROM json_each(${literal(digestsJson)})`,
    createMirrorPositionSql,
    upsertMirrorPositionSql.replace("$1", String(generation)).replace("$2", literal(savedAt)),
    "COMMIT",
  ];
  return `${statements.join(";\n")};\n`;
}
