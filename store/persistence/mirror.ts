// The table mirror: 3,500 ms after the last save the 21 normalised tables are
// brought to the saved document, one run at a time. A run is one call to the
// bridge, run in one transaction: a failed run leaves the tables as they were.
// Every run records which stored document (its generation and save time) the
// tables now mirror, and keeps a digest of each row beside the rows. While the
// page knows the rows the tables hold (after its own last run, or the stored
// document they were found to mirror at load), a run writes only what changed
// since. Otherwise it compares its document's rows with the digests the
// tables keep and writes the rows that differ: a page load that finds the
// tables behind the stored document (the program ended before a run came)
// catches up so, soon after it has loaded. Only tables that cannot be trusted
// (no digests, or rows and digests that do not add up) are rebuilt whole. A
// rebuild, and a run whose rows are too many for one short call (after a
// large import), hands its rows over in pieces first, between which the page
// keeps painting. The page makes a run's rows, its call and the call's JSON
// in slices too, so that no run holds it for long.

import { nowIso } from "../clock";
import { sameSearchedChapter } from "../search/searchTexts";
import type { Chapter, Novel, Workspace } from "../workspace/types";
import type { SqlHandle } from "./connection";
import { failureText, logError } from "./diagnostics";
import type { HeldDigests, MirrorPlan, RowDigests, SavePosition } from "./mirrorPlan";
import type { MirroredChapter, MirrorRows } from "./mirrorRows";
import {
  createSyncDiagnosticsSql,
  deleteRunRowsSql,
  insertRebuildRowsSql,
  insertSyncDiagnosticSql,
  mirrorDeleteOrder,
  selectMirrorDigestsSql,
} from "./mirrorSql";
import type { Steps } from "../workspace/steps";
import { afterTurn, runInSlices, sliceMs } from "./slices";
import { takeWriteTurn } from "./writeTurns";

export const mirrorDelayMs = 3500;

/**
 * The User Timing entry of every run that brought the tables up to date, for
 * profiling; its detail tells what kind of run it was ("rebuild", "update" or
 * "catch-up", and `rebuild` true for a rebuild), and how long the page took
 * before the call that writes the tables (a rebuild hands its rows over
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

/** A run under way: the name of its pieces and of its call, and whether it was stopped. */
interface MirrorRun {
  handle: SqlHandle;
  name: string;
  stopped: boolean;
}
let runUnderWay: MirrorRun | null = null;

/** The failure of a run stopped by `stopMirrorRun`: nothing to record. */
class MirrorRunStopped extends Error {}

/**
 * Stops the run under way, if any. A rebuild, or an update after a large
 * import or restore, holds the database's write lock for seconds (tens of
 * seconds for a long novel) in its one transaction, while a save waits its
 * turn behind it: for a window about to close, whose last save would
 * otherwise wait past the time the window gives it, and for a document about
 * to be replaced, whose run would come to nothing. The tables stay as they
 * were; a later run, or the next start's, brings them up to date.
 */
export async function stopMirrorRun(): Promise<void> {
  const run = runUnderWay;
  if (run === null || run.stopped) return;
  run.stopped = true;
  try {
    await run.handle.stop(run.name);
  } catch (error) {
    // The run then ends as it would have; what waits behind it waits.
    await logError(`stopping the table mirror's run failed: ${failureText(error)}`);
  }
}

/** What the tables hold, as far as this page load knows. */
let mirrored:
  | { rows: MirrorRows; digestsKept: boolean }
  | { document: Workspace; digestsKept: boolean }
  | null = null;

/**
 * The tables were found to mirror `document`, the stored document as it was
 * read (before normalisation): the next run writes only what differs from it.
 * `digestsKept` is false for tables that a version before the digests wrote:
 * that run writes the digest of every row.
 */
export function rememberMirroredDocument(document: Workspace, digestsKept = true): void {
  mirrored = { document, digestsKept };
}

/** Forgets what the tables hold: the next run compares digests, or rebuilds. */
export function forgetMirroredTables(): void {
  mirrored = null;
}

/** The chapters of the run under way, which the tables hold once it commits. */
let pendingChapters: Map<string, MirroredChapter> | null = null;
/** The chapters of the stored document that the tables were found to mirror, made when asked. */
let documentChapters: { document: Workspace; chapters: Map<string, MirroredChapter> } | null = null;

function chaptersOf(document: Workspace): Map<string, MirroredChapter> {
  const chapters = new Map<string, MirroredChapter>();
  try {
    for (const novel of document.novels) {
      for (const chapter of novel.chapters)
        chapters.set(chapter.id, { novelId: novel.id, chapter });
    }
  } catch {
    // A stored document of another shape: no chapter is taken as held.
    chapters.clear();
  }
  return chapters;
}

function heldChapters(): Map<string, MirroredChapter> | null {
  if (mirrored === null) return null;
  if ("rows" in mirrored) return mirrored.rows.chapters;
  if (documentChapters?.document !== mirrored.document) {
    documentChapters = { document: mirrored.document, chapters: chaptersOf(mirrored.document) };
  }
  return documentChapters.chapters;
}

function holds(
  chapters: Map<string, MirroredChapter> | null,
  novelId: string,
  chapter: Chapter,
): boolean {
  const held = chapters?.get(chapter.id);
  return (
    held !== undefined && held.novelId === novelId && sameSearchedChapter(held.chapter, chapter)
  );
}

/** What the tables hold of one novel's chapters, as `novelChaptersHeld` answers it. */
export interface NovelChaptersHeld {
  /**
   * The chapters the tables hold as they are now: their chapter rows' novel
   * and number and their full-text rows, and the same once the run under way
   * (if any) has ended. The database's hits of these chapters stand.
   */
  held: ReadonlySet<string>;
  /** The novel's other chapters (edited since the last run, or in tables the page cannot trust). */
  unheld: ReadonlySet<string>;
  /** Whether `held` is every chapter of the novel that the tables may hold, now or after the run. */
  everyHeld: boolean;
}

let lastHeld: {
  novel: Novel;
  now: Map<string, MirroredChapter> | null;
  pending: Map<string, MirroredChapter> | null;
  answer: NovelChaptersHeld;
} | null = null;

/**
 * Which of the novel's chapters the tables hold as they are. Records are never
 * changed in place, so the answer stands while the novel and what the tables
 * hold stay the same objects: a search after a search reads it again at no cost.
 */
export function novelChaptersHeld(novel: Novel): NovelChaptersHeld {
  const now = heldChapters();
  const pending = pendingChapters;
  if (lastHeld?.novel === novel && lastHeld.now === now && lastHeld.pending === pending) {
    return lastHeld.answer;
  }
  const held = new Set<string>();
  const unheld = new Set<string>();
  for (const chapter of novel.chapters) {
    const stands =
      holds(now, novel.id, chapter) && (pending === null || holds(pending, novel.id, chapter));
    (stands ? held : unheld).add(chapter.id);
  }
  const mayHold = new Set<string>();
  for (const chapters of [now, pending]) {
    for (const [id, chapter] of chapters ?? []) if (chapter.novelId === novel.id) mayHold.add(id);
  }
  const answer = { held, unheld, everyHeld: held.size > 0 && held.size === mayHold.size };
  lastHeld = { novel, now, pending, answer };
  return answer;
}

/**
 * The code that builds a run's rows and statements, loaded at the first run:
 * the page's start needs only what schedules runs.
 */
function runCode() {
  return Promise.all([import("./mirrorRows"), import("./mirrorPlan")]);
}

/**
 * The rows the tables hold, when this page load knows them, and whether their
 * digests are kept; the rows of a stored document are made in slices.
 */
async function mirroredRows(
  rowSteps: (document: Workspace) => Steps<MirrorRows>,
): Promise<{ rows: MirrorRows; digestsKept: boolean } | null> {
  const known = mirrored;
  if (known === null || "rows" in known) return known;
  let made: { rows: MirrorRows; digestsKept: boolean } | null;
  try {
    made = {
      rows: (await runInSlices(rowSteps(known.document))).value,
      digestsKept: known.digestsKept,
    };
  } catch {
    // A stored document of another shape: the digests decide.
    made = null;
  }
  // What the tables hold may have been learnt anew meanwhile (a load).
  if (mirrored === known) mirrored = made;
  return made;
}

/**
 * Whether every table has as many rows as it has digests (and the full-text
 * table's texts as many as the chapters and their versions): tables a run
 * wrote. Fails while there are no digests.
 */
const soundTablesSql = `SELECT ${[
  ...mirrorDeleteOrder
    .filter((table) => table !== "chapter_search_texts")
    .map(
      (table) =>
        `(SELECT count(*) FROM ${table}) = (SELECT count(*) FROM mirror_digests WHERE table_name = '${table}')`,
    ),
  "(SELECT count(*) FROM chapter_search_texts) = (SELECT count(*) FROM chapters) + (SELECT count(*) FROM chapter_versions)",
].join(" AND ")} AS sound`;

/** Whether the tables are as a run left them; false too when that cannot be told. */
async function soundTables(handle: SqlHandle): Promise<boolean> {
  try {
    const [check] = await handle.select<{ sound: unknown }>(soundTablesSql);
    return check?.sound === 1;
  } catch {
    return false;
  }
}

/** Whether this page load has looked at the tables once (soundTables). */
let tablesLookedAt = false;

/** The digests the tables keep, or null when the tables cannot be trusted. */
async function heldDigests(handle: SqlHandle): Promise<HeldDigests | null> {
  try {
    if (!(await soundTables(handle))) return null;
    const held: HeldDigests = new Map();
    for (const row of await handle.select<{ table_name: string; row_key: string; digest: string }>(
      selectMirrorDigestsSql,
    )) {
      let ofTable = held.get(row.table_name);
      if (!ofTable) held.set(row.table_name, (ofTable = new Map()));
      ofTable.set(row.row_key, row.digest);
    }
    return held;
  } catch {
    return null;
  }
}

/**
 * Pieces of a run's rows on their way to the bridge at a time. The page makes
 * the next one as an answer comes in, so it paints in between.
 */
const piecesInFlight = 4;

/**
 * Hands over the run's rows (`stopped` throws once the run is stopped);
 * answers how many pieces they took.
 */
async function handOverRows(
  handle: SqlHandle,
  plan: MirrorPlan,
  stopped: () => void,
): Promise<number> {
  const sending: Promise<unknown>[] = [];
  try {
    let sliceStart = performance.now();
    for (const piece of plan.pieces()) {
      if (sending.length >= piecesInFlight) await sending[sending.length - piecesInFlight];
      // Pieces made back to back while answers come in would hold the page as long as all of them.
      if (performance.now() - sliceStart >= sliceMs) await afterTurn();
      // A stopped run sends no more.
      stopped();
      sliceStart = performance.now();
      const sent = handle.execute(insertRebuildRowsSql, [plan.run, piece.name, piece.rows]);
      // Each is awaited; a failure then ends the run.
      sent.catch(() => {});
      sending.push(sent);
    }
    await Promise.all(sending);
  } catch (error) {
    // A piece still on its way would land after the run's pieces are deleted.
    await Promise.allSettled(sending);
    throw error;
  }
  return sending.length;
}

/**
 * Deletes the pieces of a run that failed: each is as large as a run's rows.
 * Should the bridge fail this too, the next run that hands rows over deletes
 * them; none reads another run's pieces.
 */
async function deleteRunRows(handle: SqlHandle, run: string): Promise<void> {
  try {
    await handle.execute(deleteRunRowsSql, [run]);
  } catch {
    // As above.
  }
}

/**
 * Brings the 21 mirrored tables to `workspace`, the document of the save made
 * at `savedAt` as stored generation `generation` (0 for a document stored
 * before saves were counted), in one call (after the run's rows, when they
 * are many or a rebuild's, are handed over in pieces); rejects with the
 * bridge's failure, after which the tables are as they were. A long call
 * (one that reads pieces handed over) takes its turn among the saves' writes
 * (writeTurns.ts); a short one runs beside them. A run that `stopMirrorRun`
 * stops ends early, the tables as they were.
 */
export async function mirrorWorkspaceTables(
  handle: SqlHandle,
  workspace: Workspace,
  savedAt: string,
  generation = 0,
): Promise<void> {
  const run: MirrorRun = {
    handle,
    name: `${Date.now().toString(36)}-${Math.random()}`,
    stopped: false,
  };
  runUnderWay = run;
  try {
    await writeTables(run, workspace, { generation, savedAt });
  } catch (error) {
    throw run.stopped ? new MirrorRunStopped() : error;
  } finally {
    if (runUnderWay === run) runUnderWay = null;
  }
}

/** The run of mirrorWorkspaceTables; it ends early once `run` is stopped. */
async function writeTables(
  run: MirrorRun,
  workspace: Workspace,
  position: SavePosition,
): Promise<void> {
  const { handle } = run;
  const stopped = () => {
    if (run.stopped) throw new MirrorRunStopped();
  };
  const [{ mirrorRowSteps }, { fullRebuild, update, catchUp, digestSteps }] = await runCode();
  const started = performance.now();
  // Records are never changed in place: the rows, made in slices between which
  // the page goes on editing, are those of `workspace` alone.
  const rows = (await runInSlices(mirrorRowSteps(workspace))).value;
  stopped();
  let previous = await mirroredRows(mirrorRowSteps);
  const sliced = async (steps: Steps<MirrorPlan>) => (await runInSlices(steps)).value;
  const digests = async (): Promise<RowDigests> => (await runInSlices(digestSteps(rows))).value;
  // Tables found to mirror the stored document are looked at once all the
  // same: rows changed or deleted by anything but a run are repaired by a
  // rebuild. (Tables of a version before the digests cannot be told so.)
  if (previous?.digestsKept && !tablesLookedAt) {
    tablesLookedAt = true;
    if (!(await soundTables(handle))) {
      previous = null;
      mirrored = null;
    }
  }
  // A document the tables cannot take fails the rebuild as it would fail row
  // by row; an update of the rows that changed might not notice.
  let kind: "rebuild" | "update" | "catch-up";
  let plan: MirrorPlan;
  /** The rebuild's rows' digests, worked out while its pieces are on their way. */
  let rowDigests: RowDigests | null = null;
  const held = rows.consistent && !previous ? await heldDigests(handle) : null;
  if (rows.consistent && previous) {
    kind = "update";
    plan = await sliced(
      update(
        rows,
        previous.rows,
        position,
        run.name,
        previous.digestsKept ? undefined : await digests(),
      ),
    );
  } else if (held) {
    kind = "catch-up";
    plan = await sliced(catchUp(rows, await digests(), held, position, run.name));
  } else {
    kind = "rebuild";
    plan = fullRebuild(rows, () => rowDigests as RowDigests, position, run.name);
  }
  stopped();
  let prepared = started;
  try {
    const [count] = await Promise.all([
      handOverRows(handle, plan, stopped),
      kind === "rebuild" ? digests().then((digested) => (rowDigests = digested)) : null,
    ]);
    const call = plan.call(count);
    prepared = performance.now();
    const write = () => {
      stopped();
      return handle.executeInSlices(call.query, call.values, run.name);
    };
    pendingChapters = rows.chapters;
    try {
      await (plan.staged ? takeWriteTurn(write) : write());
      mirrored = { rows, digestsKept: true };
    } finally {
      pendingChapters = null;
    }
  } catch (error) {
    if (plan.staged) await deleteRunRows(handle, run.name);
    throw error;
  }
  tablesLookedAt = true;
  performance.measure(mirrorMeasureName, {
    start: started,
    detail: { kind, rebuild: kind === "rebuild", preparedMs: prepared - started },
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
async function mirrorStep(
  handle: SqlHandle,
  workspace: Workspace,
  position: SavePosition,
): Promise<void> {
  try {
    await mirrorWorkspaceTables(handle, workspace, position.savedAt, position.generation);
  } catch (error) {
    if (!(error instanceof MirrorRunStopped)) await recordMirrorFailure(handle, failureText(error));
  }
}

/**
 * Schedules a mirror run of `workspace`, the document of the save at
 * `position`, 3,500 ms from now, replacing a run that is still waiting; runs
 * never overlap.
 */
export function scheduleMirrorSync(
  handle: SqlHandle,
  workspace: Workspace,
  position: SavePosition,
): void {
  if (mirrorTimer !== null) clearTimeout(mirrorTimer);
  const start = () => {
    mirrorTimer = null;
    startScheduledRun = null;
    mirrorChain = mirrorChain.then(() => mirrorStep(handle, workspace, position));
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
