// The table mirror: 3,500 ms after the last save the 21 normalised tables are
// rewritten from the saved document, one run at a time.

import { nowIso } from "../../gateway/clock";
import { databaseUrl } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { closeDatabase, openDatabase, type SqlHandle } from "./connection";
import { failureText, logError } from "./diagnostics";
import { buildMirrorStatements, type SqlStatement } from "./mirrorRows";
import { createSyncDiagnosticsSql, insertSyncDiagnosticSql } from "./mirrorSql";

export const mirrorDelayMs = 3500;

/**
 * A run is one transaction, so that a failed run leaves the previous mirror
 * whole and a run costs one commit instead of one per row. The bridge lends
 * each call a connection of the URL's pool, and a transaction only spans calls
 * that land on the same connection; the mirror therefore opens the database
 * file under a URL text of its own, whose pool nothing else uses: the calls of
 * a run come strictly one after another, so that pool only ever holds the one
 * connection it opened with; each run loads it afresh. (The bridge keys pools
 * by the exact URL text; the path names the same file as `databaseUrl`.) While
 * a run holds the write lock, saves wait for it (`mirrorRunsSettled`).
 */
export const mirrorDatabaseUrl = databaseUrl.replace("sqlite:", "sqlite:./");

let mirrorTimer: ReturnType<typeof setTimeout> | null = null;
let mirrorChain: Promise<void> = Promise.resolve();

async function executeAll(handle: SqlHandle, statements: SqlStatement[]): Promise<void> {
  for (const statement of statements) await handle.execute(statement.query, statement.values);
}

/** Rewrites the 21 mirrored tables from `workspace`; rejects with the first failure. */
export async function mirrorWorkspaceTables(
  handle: SqlHandle,
  workspace: Workspace,
): Promise<void> {
  await executeAll(handle, buildMirrorStatements(workspace));
}

async function mirrorInTransaction(workspace: Workspace): Promise<void> {
  // Built before the write lock is taken.
  const statements = buildMirrorStatements(workspace);
  const handle = await openDatabase(mirrorDatabaseUrl);
  await handle.execute("BEGIN IMMEDIATE");
  try {
    await executeAll(handle, statements);
    await handle.execute("COMMIT");
  } catch (error) {
    try {
      await handle.execute("ROLLBACK");
    } catch {
      // Closing the pool closes its connection, which ends the transaction.
      await closeDatabase(mirrorDatabaseUrl).catch(() => undefined);
    }
    throw error;
  }
}

/** Records a failed run in `sync_diagnostics` and in the diagnostic log. */
async function recordMirrorFailure(handle: SqlHandle, text: string): Promise<void> {
  try {
    await handle.execute(createSyncDiagnosticsSql);
    await handle.execute(insertSyncDiagnosticSql, [text, nowIso()]);
  } catch {
    // The log line below still tells of the failed run.
  }
  await logError(`SQLite normalized sync failed: ${text}`);
}

/** One step of the chain; it never fails, so every later step mirrors again. */
async function mirrorStep(handle: SqlHandle, workspace: Workspace): Promise<void> {
  try {
    await mirrorInTransaction(workspace);
  } catch (error) {
    await recordMirrorFailure(handle, failureText(error));
  }
}

/**
 * Schedules a mirror run of `workspace` 3,500 ms from now, replacing a run
 * that is still waiting; runs never overlap. `handle` is the save's handle on
 * the application database, where failures are recorded.
 */
export function scheduleMirrorSync(handle: SqlHandle, workspace: Workspace): void {
  if (mirrorTimer !== null) clearTimeout(mirrorTimer);
  mirrorTimer = setTimeout(() => {
    mirrorTimer = null;
    mirrorChain = mirrorChain.then(() => mirrorStep(handle, workspace));
  }, mirrorDelayMs);
}

/** Resolves once no mirror run is under way (a run that is only scheduled does not count). */
export function mirrorRunsSettled(): Promise<void> {
  return mirrorChain;
}
