// The table mirror: 3,500 ms after the last save the 21 normalised tables are
// brought to the saved document, one run at a time. A run is one call to the
// bridge, run in one transaction: a failed run leaves the tables as they were.
// While the page knows what the tables hold (their rows after its last run,
// or the stored document they were found to mirror at load), a run writes
// only what changed since; otherwise it rebuilds them whole, handing the rows
// over in pieces first, between which the page keeps painting.

import { nowIso } from "../clock";
import type { Workspace } from "../workspace/types";
import type { SqlHandle } from "./connection";
import { failureText, logError } from "./diagnostics";
import type { RebuildPlan } from "./mirrorPlan";
import type { MirrorRows } from "./mirrorRows";
import {
  createSyncDiagnosticsSql,
  insertRebuildRowsSql,
  insertSyncDiagnosticSql,
} from "./mirrorSql";

export const mirrorDelayMs = 3500;

/**
 * The User Timing entry of every run that brought the tables up to date, for
 * profiling; its detail tells whether it was a rebuild, and how long the page
 * took before the call that writes the tables (a rebuild hands its rows over
 * meanwhile).
 */
export const mirrorMeasureName = "table mirror";

let mirrorTimer: ReturnType<typeof setTimeout> | null = null;
/** Starts the run that `mirrorTimer` waits for. */
let startScheduledRun: (() => void) | null = null;
let mirrorChain: Promise<void> = Promise.resolve();
/** While runs are suspended, the newest run asked for waits here. */
let suspended = false;
let setAside: (() => void) | null = null;

/** What the tables hold, as far as this page load knows. */
let mirrored: { rows: MirrorRows } | { document: Workspace } | null = null;

/**
 * The tables were found to mirror `document`, the stored document as it was
 * read (before normalisation): the next run writes only what differs from it.
 */
export function rememberMirroredDocument(document: Workspace): void {
  mirrored = { document };
}

/** Forgets what the tables hold: the next run rebuilds them whole. */
export function forgetMirroredTables(): void {
  mirrored = null;
}

/**
 * The code that builds a run's rows and statements, loaded at the first run:
 * the page's start needs only what schedules runs.
 */
function runCode() {
  return Promise.all([import("./mirrorRows"), import("./mirrorPlan")]);
}

function mirroredRows(buildMirrorRows: (document: Workspace) => MirrorRows): MirrorRows | null {
  if (mirrored === null) return null;
  if ("rows" in mirrored) return mirrored.rows;
  try {
    mirrored = { rows: buildMirrorRows(mirrored.document) };
    return mirrored.rows;
  } catch {
    // A stored document of another shape: rebuilding is the safe way.
    mirrored = null;
    return null;
  }
}

/**
 * Pieces of a rebuild's rows on their way to the bridge at a time. The page
 * makes the next one as an answer comes in, so it paints in between.
 */
const piecesInFlight = 2;

/** Hands over the rebuild's rows; answers how many pieces they took. */
async function handOverRows(handle: SqlHandle, plan: RebuildPlan): Promise<number> {
  const sending: Promise<unknown>[] = [];
  for (const piece of plan.pieces()) {
    if (sending.length >= piecesInFlight) await sending[sending.length - piecesInFlight];
    const sent = handle.execute(insertRebuildRowsSql, [plan.run, piece.table, piece.rows]);
    // Each is awaited; a failure then ends the run.
    sent.catch(() => {});
    sending.push(sent);
  }
  await Promise.all(sending);
  return sending.length;
}

/**
 * Brings the 21 mirrored tables to `workspace`, the document of the save made
 * at `savedAt`, in one call (a rebuild hands its rows over first); rejects
 * with the bridge's failure, after which the tables are as they were.
 */
export async function mirrorWorkspaceTables(
  handle: SqlHandle,
  workspace: Workspace,
  savedAt: string,
): Promise<void> {
  const [{ buildMirrorRows }, { fullRebuild, update }] = await runCode();
  const started = performance.now();
  const rows = buildMirrorRows(workspace);
  const previous = mirroredRows(buildMirrorRows);
  // A document the tables cannot take fails the rebuild as it would fail row
  // by row; an update of the rows that changed might not notice.
  const rebuild = !(previous && rows.consistent);
  let call;
  if (rebuild) {
    const plan = fullRebuild(rows, savedAt, `${Date.now().toString(36)}-${Math.random()}`);
    call = plan.call(await handOverRows(handle, plan));
  } else {
    call = update(rows, previous, savedAt);
  }
  const prepared = performance.now();
  await handle.execute(call.query, call.values);
  mirrored = { rows };
  performance.measure(mirrorMeasureName, {
    start: started,
    detail: { rebuild, preparedMs: prepared - started },
  });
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
async function mirrorStep(handle: SqlHandle, workspace: Workspace, savedAt: string): Promise<void> {
  try {
    await mirrorWorkspaceTables(handle, workspace, savedAt);
  } catch (error) {
    await recordMirrorFailure(handle, failureText(error));
  }
}

/**
 * Schedules a mirror run of `workspace`, saved at `savedAt`, 3,500 ms from
 * now, replacing a run that is still waiting; runs never overlap.
 */
export function scheduleMirrorSync(handle: SqlHandle, workspace: Workspace, savedAt: string): void {
  if (mirrorTimer !== null) clearTimeout(mirrorTimer);
  const start = () => {
    mirrorTimer = null;
    startScheduledRun = null;
    mirrorChain = mirrorChain.then(() => mirrorStep(handle, workspace, savedAt));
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
