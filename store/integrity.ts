// The settings page's database self-check: SQLite's integrity check must
// answer "ok", the four core tables must exist, the stored workspace
// document's list of parts must be readable and name only stored pieces, and
// this page's load must not have found the document unreadable. It changes no
// data.

import { isDesktopShell } from "../frame/desktop";
import { causePhrases } from "./errorCauses";
import { errorText, rawErrorText } from "./errorText";
import { openDatabase, type SqlHandle } from "./persistence/connection";
import { logError } from "./persistence/diagnostics";
import { getWorkspaceLoadStatus } from "./persistence/loadStatus";
import { databaseUrl } from "./workspace/constants";

export const integrityNotCheckedText = "尚未检查";
export const integritySoundText = "数据库完整，核心表正常";
export const integritySoundStatus = "数据库自检通过。";
export const integrityRepairPrefix = "需要修复：";
export const integrityRepairStatus = "数据库自检异常，请先创建保护副本，再恢复最近 SQLite 快照。";
export const integrityFailedPrefix = "检查失败：";

export const coreTables = ["novels", "chapters", "ai_providers", "workspace_state"] as const;

const tableExistsSql = "SELECT count(*) as count FROM sqlite_master WHERE type='table' AND name=?";
// What damage of the stored document the check looks for, as
// store/stored_document.h does for a snapshot.
/** Whether the database keeps the document in pieces (a snapshot may be older). */
const hasPiecesSql =
  "SELECT count(*) AS count FROM pragma_table_info('workspace_state') WHERE name = 'parts'";
const hasPiecesTableSql =
  "SELECT count(*) AS count FROM sqlite_master WHERE type = 'table' AND name = 'workspace_pieces'";
const unreadablePartsSql = `SELECT count(*) AS count FROM workspace_state WHERE id = 1 AND parts IS NOT NULL AND
  CASE WHEN typeof(parts) = 'text' AND json_valid(parts) AND json_type(parts) = 'array'
  THEN EXISTS (SELECT 1 FROM json_each(parts) WHERE type NOT IN ('integer', 'text')
    OR (type = 'integer' AND NOT value BETWEEN 0 AND 9007199254740991))
  ELSE 1 END`;
const missingPiecesSql =
  "SELECT count(*) AS count FROM workspace_state s, json_each(s.parts) j WHERE s.id = 1 AND j.type = 'integer' AND j.value NOT IN (SELECT id FROM workspace_pieces)";

export const missingPiecesText = (count: number) => `工作区数据缺少 ${count} 个片段`;
export const missingPiecesTableText = "缺少数据表 workspace_pieces";
export const unreadablePartsText = "工作区数据的片段清单无法读取";
export const unreadableDocumentText = "工作区数据无法读取，启动时未能载入";

/**
 * What the author is told of an integrity check that did not answer "ok":
 * whatever SQLite found, the file is damaged; its own words go to the
 * diagnostic log.
 */
export function integrityFindingText(result: string): string {
  void logError(`The database integrity check found: ${result}`);
  return causePhrases.databaseDamaged;
}

/** Where the check shows its outcome. */
export interface IntegrityView {
  setHealthText(text: string): void;
  setStatusLine(text: string): void;
}

/** True while the health text asks for a repair (the page then offers the newest snapshot). */
export function integrityNeedsRepair(healthText: string): boolean {
  return healthText.includes("需要修复");
}

function firstColumn(row: Record<string, unknown> | undefined): unknown {
  return row === undefined ? undefined : Object.values(row)[0];
}

/** What the self-check finds in a database: the integrity check's answer and a missing core table. */
export interface DatabaseInspection {
  /** The first answer of "PRAGMA integrity_check", "unknown" when it gave none. */
  result: string;
  missingTable: string | null;
  /** What is wrong with the stored document's parts and pieces, null when nothing. */
  documentFinding: string | null;
}

async function countOf(handle: SqlHandle, query: string): Promise<number> {
  const [row] = await handle.select<{ count?: unknown }>(query);
  return Number(row?.count ?? 0);
}

/** What is wrong with the stored document's list of parts and its pieces; null when nothing. */
async function storedDocumentFinding(handle: SqlHandle): Promise<string | null> {
  if ((await countOf(handle, hasPiecesSql)) === 0) return null;
  if ((await countOf(handle, hasPiecesTableSql)) === 0) return missingPiecesTableText;
  if ((await countOf(handle, unreadablePartsSql)) > 0) return unreadablePartsText;
  const missing = await countOf(handle, missingPiecesSql);
  return missing > 0 ? missingPiecesText(missing) : null;
}

/** Runs the self-check's integrity check and core-table test on an open database. */
export async function inspectDatabase(handle: SqlHandle): Promise<DatabaseInspection> {
  const integrityRows = await handle.select("PRAGMA integrity_check");
  const answer = firstColumn(integrityRows[0]);
  const result = answer === undefined ? "unknown" : String(answer);
  const counts = await Promise.all(
    coreTables.map((table) => handle.select<{ count?: unknown }>(tableExistsSql, [table])),
  );
  const missing = counts.findIndex(
    (rows) => typeof rows[0]?.count !== "number" || rows[0].count === 0,
  );
  const missingTable = missing < 0 ? null : coreTables[missing];
  const documentFinding =
    result === "ok" && !missingTable ? await storedDocumentFinding(handle) : null;
  return { result, missingTable, documentFinding };
}

/**
 * Whether a failed check failed on the file itself: SQLite found it damaged
 * (SQLITE_CORRUPT, whose integrity check can list its findings and then fail
 * at a page it cannot read) or no database at all (SQLITE_NOTADB).
 */
function isDamagedFileError(error: unknown): boolean {
  const code = /error returned from database: \(code: (\d+)\)/.exec(rawErrorText(error));
  return code !== null && [11, 26].includes(Number(code[1]) & 0xff);
}

function needsRepair(view: IntegrityView, found: string): void {
  view.setHealthText(integrityRepairPrefix + found);
  view.setStatusLine(integrityRepairStatus);
}

export async function checkDatabaseIntegrity(view: IntegrityView): Promise<void> {
  if (!isDesktopShell()) return;
  try {
    const inspection = await inspectDatabase(await openDatabase(databaseUrl));
    const { result, missingTable } = inspection;
    // Reading the whole document here would cost a whole load: in a sound
    // file, what this page's load found of it stands for it instead (the load
    // after a restore clears it).
    const loadFailed = result === "ok" && !missingTable && getWorkspaceLoadStatus().unreadable;
    const documentFinding =
      inspection.documentFinding ?? (loadFailed ? unreadableDocumentText : null);
    if (result === "ok" && !missingTable && documentFinding === null) {
      view.setHealthText(integritySoundText);
      view.setStatusLine(integritySoundStatus);
    } else if (documentFinding !== null) {
      needsRepair(view, documentFinding);
    } else if (missingTable && result === "ok") {
      needsRepair(view, `缺少核心表 ${missingTable}`);
    } else {
      needsRepair(view, integrityFindingText(result));
    }
  } catch (error) {
    // A damaged file is what the repair from a snapshot is for.
    if (isDamagedFileError(error)) needsRepair(view, integrityFindingText(rawErrorText(error)));
    else view.setHealthText(integrityFailedPrefix + errorText(error));
  }
}
