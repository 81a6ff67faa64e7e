// The table mirror: 3,500 ms after the last save the 21 normalised tables are
// rewritten from the saved document, one run at a time.

import { nowIso } from "../../gateway/clock";
import { databaseUrl } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { closeDatabase, openDatabase, type SqlHandle } from "./connection";
import { failureText, logError } from "./diagnostics";
import { buildMirrorStatements } from "./mirrorRows";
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
/** Starts the run that `mirrorTimer` waits for. */
let startScheduledRun: (() => void) | null = null;
let mirrorChain: Promise<void> = Promise.resolve();
/** While runs are suspended, the newest run asked for waits here. */
let suspended = false;
let setAside: (() => void) | null = null;

/**
 * Rewrites the 21 mirrored tables from `workspace` in one transaction on
 * `handle`; rejects with the first failure after rolling back.
 */
export async function mirrorWorkspaceTables(
  handle: SqlHandle,
  workspace: Workspace,
): Promise<void> {
  // Built before the write lock is taken.
  const statements = buildMirrorStatements(workspace);
  await handle.execute("BEGIN IMMEDIATE");
  try {
    for (const statement of statements) await handle.execute(statement.query, statement.values);
    await handle.execute("COMMIT");
  } catch (error) {
    await handle.execute("ROLLBACK").catch(() => undefined);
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
    await mirrorWorkspaceTables(await openDatabase(mirrorDatabaseUrl), workspace);
  } catch (error) {
    // Closing the pool ends a transaction that a failed rollback left open,
    // which would otherwise hold the write lock; the next run loads it again.
    await closeDatabase(mirrorDatabaseUrl).catch(() => undefined);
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
  const start = () => {
    mirrorTimer = null;
    startScheduledRun = null;
    mirrorChain = mirrorChain.then(() => mirrorStep(handle, workspace));
  };
  if (suspended) {
    mirrorTimer = null;
    startScheduledRun = null;
    setAside = start;
    return;
  }
  startScheduledRun = start;
  mirrorTimer = setTimeout(start, mirrorDelayMs);
}

/**
 * Stops mirror runs while the database is replaced under the page (a snapshot
 * restore): a waiting run is set aside and the run under way is waited for.
 */
export async function suspendMirror(): Promise<void> {
  suspended = true;
  if (mirrorTimer !== null) {
    clearTimeout(mirrorTimer);
    mirrorTimer = null;
    setAside = startScheduledRun;
    startScheduledRun = null;
  }
  await mirrorChain;
}

/** Lets runs go on again; the newest one set aside waits its delay anew. */
export function resumeMirror(): void {
  suspended = false;
  const start = setAside;
  setAside = null;
  if (start) {
    startScheduledRun = start;
    mirrorTimer = setTimeout(start, mirrorDelayMs);
  }
}

/**
 * Starts a waiting run at once and resolves when every run has ended: for a
 * page that saves and then reloads, whose waiting run would otherwise be lost.
 */
export function flushMirrorSync(): Promise<void> {
  if (mirrorTimer !== null) clearTimeout(mirrorTimer);
  startScheduledRun?.();
  return mirrorChain;
}

/** Resolves once no mirror run is under way (a run that is only scheduled does not count). */
export function mirrorRunsSettled(): Promise<void> {
  return mirrorChain;
}
