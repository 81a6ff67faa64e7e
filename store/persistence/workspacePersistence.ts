// Loading and saving the workspace document: in the desktop build the
// database keeps it in pieces (store/stored_document.h, read by
// storedDocument.ts), in a plain browser the browser-storage entry holds it.

import { isDesktopShell } from "../../frame/desktop";
import { nowIso } from "../clock";
import { readWorkspaceValueSteps } from "../workspace/backup";
import { databaseUrl, workspaceStorageKey } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { writeAutoBackupIfDue } from "./autoBackup";
import { openDatabase, openedAtStart, type SqlHandle } from "./connection";
import { DocumentPieces, type SerialisedDocument } from "./documentPieces";
import { failureText, logError } from "./diagnostics";
import { getWorkspaceLoadStatus, setWorkspaceLoadStatus } from "./loadStatus";
import { rememberMirroredDocument, scheduleMirrorSync } from "./mirror";
import type { SavePosition } from "./mirrorPlan";
import { insertWorkspaceSql, selectMirroredSaveSql, selectMirrorPositionSql } from "./mirrorSql";
import { PieceStream } from "./pieceStream";
import { shelfText } from "./shelf";
import { runInSlices } from "./slices";
import { takeWriteTurn } from "./writeTurns";
import {
  MissingPiecesTableError,
  notUtf8,
  readStoredDocument,
  UnjoinableDocumentError,
  type ParsedDocument,
  type StoredText,
} from "./storedDocument";

/** Where an unreadable stored document is kept before anything else is written. */
const createRejectedTableSql =
  "CREATE TABLE IF NOT EXISTS workspace_state_rejected (id INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT NOT NULL, error_text TEXT NOT NULL, rejected_at TEXT NOT NULL)";
const keepRejectedSql =
  "INSERT INTO workspace_state_rejected (payload, error_text, rejected_at) SELECT $1, $2, $3 WHERE NOT EXISTS (SELECT 1 FROM workspace_state_rejected WHERE payload = $1)";
/**
 * Keeps a stored document that cannot be read into one text aside as it is:
 * one stored whole as its text, one in pieces as its list of parts (as text,
 * even when it is not JSON) and every stored piece. One statement, so that
 * nothing written meanwhile can be mixed in.
 */
const keepRejectedRowSql = (inPieces: string) => `WITH kept (payload) AS (
  SELECT CASE WHEN parts IS NULL THEN payload ELSE ${inPieces} END
  FROM workspace_state WHERE id = 1)
INSERT INTO workspace_state_rejected (payload, error_text, rejected_at)
SELECT payload, $1, $2 FROM kept
WHERE NOT EXISTS (SELECT 1 FROM workspace_state_rejected WHERE payload = kept.payload)`;
const keepRejectedPiecesSql = keepRejectedRowSql(
  "json_object('parts', parts, 'pieces', (SELECT json_group_object(id, text) FROM workspace_pieces))",
);
/** The same of a database whose table of pieces is gone: its list of parts is all there is. */
const keepRejectedPartsSql = keepRejectedRowSql("json_object('parts', parts)");

export const unreadableWorkspaceMessage = "数据库中的工作区数据无法读取，自动保存已暂停：";
export const unreadableKeptAsideMessage =
  "数据库中的工作区数据无法读取，原始数据已另存，自动保存已暂停：";
export const notLoadedWorkspaceMessage =
  "数据库中的工作区尚未成功读取，为保护已保存的数据，暂不保存。";
export const databaseReplacedMessage =
  "数据库正在从快照恢复，此时不写入数据库；页面重新载入后请再试。";

/**
 * A stored document that cannot be read; `text` is what was read of it, or
 * null when its pieces could not be joined into one text.
 */
class UnreadableWorkspaceError extends Error {
  constructor(
    message: string,
    readonly text: string | null,
    /** Whether the database has no table of pieces left. */
    readonly noPiecesTable = false,
  ) {
    super(message);
  }
}

/**
 * The stored document as read (parsed), and normalised to work with, a slice
 * at a time: nothing else holds either yet. A document read in pieces that
 * cannot be used is kept aside in its pieces.
 */
async function normaliseStored(stored: ParsedDocument | StoredText): Promise<{
  read: unknown;
  workspace: Workspace;
  longestSliceMs: number;
}> {
  const text = "text" in stored ? stored.text : null;
  if (text === "") throw new UnreadableWorkspaceError("empty payload", text);
  try {
    const read: unknown = text === null ? (stored as ParsedDocument).value : JSON.parse(text);
    const normalised = await runInSlices(readWorkspaceValueSteps(read));
    return { read, workspace: normalised.value, longestSliceMs: normalised.longestSliceMs };
  } catch (error) {
    throw new UnreadableWorkspaceError(failureText(error), text);
  }
}

/** Reads the stored document; null when there is none. */
async function readStoredOrUnreadable(handle: SqlHandle) {
  try {
    return await readStoredDocument(handle);
  } catch (error) {
    if (!(error instanceof UnjoinableDocumentError)) throw error;
    throw new UnreadableWorkspaceError(
      error.message,
      null,
      error instanceof MissingPiecesTableError,
    );
  }
}

/** Whether row 1 has the columns of a document kept in pieces (a snapshot may be older). */
const hasPiecesColumnsSql =
  "SELECT count(*) AS count FROM pragma_table_info('workspace_state') WHERE name IN ('parts', 'generation')";
/** The document of a database from before it was kept in pieces. */
const selectWholeDocumentSql = "SELECT payload FROM workspace_state WHERE id = 1";

/**
 * Whether the page could load the document stored in the database `handle`
 * opens (a snapshot, before it replaces the library): rejects with what a
 * load would refuse it for, resolves when it reads or none is stored.
 */
export async function checkStoredWorkspace(handle: SqlHandle): Promise<void> {
  const [columns] = await handle.select<{ count?: unknown }>(hasPiecesColumnsSql);
  let stored: ParsedDocument | StoredText | null;
  if (columns?.count === 2) {
    stored = await readStoredOrUnreadable(handle);
  } else {
    const [row] = await handle.select<{ payload?: unknown }>(selectWholeDocumentSql);
    if (row && typeof row.payload !== "string") throw notUtf8("the document");
    stored = row ? { text: row.payload as string, updatedAt: "" } : null;
  }
  if (stored !== null) await normaliseStored(stored);
}

/**
 * Reads the stored document and, alongside, which save the mirror tables
 * hold: compared with the save read, so that a save stored meanwhile cannot
 * pass for the one read.
 */
function readStoredAlongside(handle: SqlHandle) {
  const reading = readStoredOrUnreadable(handle);
  // Awaited by the load, or dropped with it when its own `load` fails.
  reading.catch(() => {});
  return { reading, mirrored: mirroredSave(handle) };
}

/**
 * Which save the mirror tables hold: `position` as the mirror records it, or
 * (tables a version before the mirror kept its position wrote) only the time
 * of that save; null for both before a first run.
 */
interface MirroredSave {
  position: SavePosition | null;
  legacySavedAt: string | null;
}

async function mirroredSave(handle: SqlHandle): Promise<MirroredSave> {
  const [position, legacy] = await Promise.all([
    handle
      .select<{ generation: unknown; document_saved_at: unknown }>(selectMirrorPositionSql)
      .then(
        ([row]) =>
          typeof row?.generation === "number" && typeof row.document_saved_at === "string"
            ? { generation: row.generation, savedAt: row.document_saved_at }
            : null,
        () => null,
      ),
    handle.select<{ document_saved_at: unknown }>(selectMirroredSaveSql).then(
      ([row]) => (typeof row?.document_saved_at === "string" ? row.document_saved_at : null),
      () => null,
    ),
  ]);
  return { position, legacySavedAt: legacy };
}

/**
 * Tells the mirror what the tables hold of the stored document just read: the
 * rows of `read` when they mirror it, else a run soon that catches them up.
 */
function followStoredDocument(
  handle: SqlHandle,
  mirrored: MirroredSave,
  stored: SavePosition,
  read: unknown,
  workspace: Workspace,
): void {
  const { position, legacySavedAt } = mirrored;
  if (position?.generation === stored.generation && position.savedAt === stored.savedAt) {
    rememberMirroredDocument(read as Workspace);
  } else if (position === null && legacySavedAt === stored.savedAt) {
    rememberMirroredDocument(read as Workspace, false);
  } else {
    scheduleMirrorSync(handle, workspace, stored);
  }
}

/**
 * Keeps an unreadable document aside (its text, or its parts and pieces when
 * they do not join), before the author may let a save replace it: a save
 * deletes the pieces its document does not name.
 */
async function keepRejected(handle: SqlHandle, error: UnreadableWorkspaceError): Promise<void> {
  await handle.execute(createRejectedTableSql);
  if (error.text !== null) {
    await handle.execute(keepRejectedSql, [error.text, error.message, nowIso()]);
  } else {
    const keep = error.noPiecesTable ? keepRejectedPartsSql : keepRejectedPiecesSql;
    await handle.execute(keep, [error.message, nowIso()]);
  }
}

/**
 * Reads the stored document, or stores `initial` when there is none. In a
 * browser `initial` is returned as it is (it already holds the stored entry).
 * A stored document that cannot be read is copied aside, and saving stays
 * refused until a later load succeeds or the author lets it be replaced.
 *
 * Given as a function, `initial` is made only when it is used: a new document
 * (the sample novel, the default providers and skills) takes the page several
 * milliseconds to build at start-up, which a returning author's start never
 * needs.
 */
export async function loadWorkspace(initial: Workspace | (() => Workspace)): Promise<Workspace> {
  const made = () => (typeof initial === "function" ? initial() : initial);
  if (!isDesktopShell()) return made();
  /** Set once the stored document turned out unreadable (the self-check reports it). */
  let unreadable = false;
  try {
    const started = performance.now();
    const opening = openDatabase(databaseUrl);
    // The bridge opened the database at start-up: the first reads go out with
    // the page's own `load` rather than after its answer, one turn sooner.
    const early = readStoredAlongside(openedAtStart(databaseUrl));
    const handle = await opening;
    try {
      // Read again once loaded when the early read found no open pool (one
      // closed since start-up, by a restore).
      let { reading, mirrored } = early;
      let stored = await reading.catch((error: unknown) => {
        if (error instanceof UnreadableWorkspaceError) throw error;
        ({ reading, mirrored } = readStoredAlongside(handle));
        return reading;
      });
      const readMs = performance.now() - started;
      if (stored === null) {
        const fresh = made();
        try {
          await handle.execute(insertWorkspaceSql, [JSON.stringify(fresh), nowIso()]);
          setWorkspaceLoadStatus({ state: "loaded", message: null });
          return fresh;
        } catch (error) {
          // Another load (the shell's and the root's run side by side on the
          // first start) may have stored its document meanwhile: read that one.
          stored = await readStoredOrUnreadable(handle);
          if (stored === null) throw error;
        }
      }
      const parsing = performance.now();
      const { read, workspace, longestSliceMs } = await normaliseStored(stored);
      const parsedMs = performance.now() - parsing;
      // A document read as text keeps no piece: its first save sends them all.
      const pieces =
        "records" in stored ? stored : { records: new Map(), texts: new Map(), stored: [] };
      // Before `workspace` is handed to anyone (documentPieces.ts).
      const adopted = await runInSlices(
        documentPieces.adoptSteps(
          workspace,
          read,
          pieces.records,
          pieces.stored,
          stored.generation,
          pieces.texts,
        ),
      );
      const adoptedMs = performance.now() - parsing - parsedMs;
      followStoredDocument(
        handle,
        await mirrored,
        { generation: stored.generation, savedAt: stored.updatedAt },
        read,
        workspace,
      );
      performance.measure(loadMeasureName, {
        start: started,
        detail: {
          readMs,
          parsedMs,
          adoptedMs,
          longestSliceMs: Math.max(longestSliceMs, adopted.longestSliceMs),
        },
      });
      setWorkspaceLoadStatus({ state: "loaded", message: null });
      return workspace;
    } catch (error) {
      if (!(error instanceof UnreadableWorkspaceError)) throw error;
      unreadable = true;
      try {
        await keepRejected(handle, error);
      } catch (keepError) {
        await logError(
          `Stored workspace could not be read nor kept aside: ${failureText(keepError)}`,
        );
        throw unreadableWorkspaceMessage + error.message;
      }
      await logError(`Stored workspace could not be read and was kept aside: ${error.message}`);
      throw unreadableKeptAsideMessage + error.message;
    }
  } catch (error) {
    const text = failureText(error);
    setWorkspaceLoadStatus({
      state: "failed",
      message: text,
      ...(unreadable ? { unreadable } : {}),
    });
    throw text;
  }
}

/**
 * After a failed load, lets the next save replace the stored document: for the
 * author's decision to start afresh or to restore a backup. An unreadable
 * document has already been copied aside by the load.
 */
export function allowReplacingStoredWorkspace(): void {
  setWorkspaceLoadStatus({ state: "loaded", message: null });
}

/** The document's pieces of this page load, and which of them the back-end holds. */
const documentPieces = new DocumentPieces();

/** Begins the bridge's error about a piece it does not hold (store/staged_texts.h). */
const missingStagedText = "staged text missing";
/** Its cause when another save stored a document since (store/stored_document.h). */
const storedDocumentChanged = "another save stored a document since this page read it";

/** A stream of the pieces the back-end lacks, to this page load's staging. */
const pieceStream = (handle: SqlHandle) =>
  new PieceStream(async (batch) => {
    await handle.stage(documentPieces.session, batch);
    documentPieces.staged(batch);
  });

/** What storing a document took, for profiling. */
interface Stored {
  generation: number;
  document: SerialisedDocument;
  /** From the start to the document serialised (its pieces on their way meanwhile). */
  serialisedMs: number;
  /** From then until the back-end had taken the last piece. */
  piecesTailMs: number;
  /** The store's own call: the back-end's one transaction and its hand-offs. */
  storeCallMs: number;
}

/**
 * Serialises `workspace`, handing the back-end each piece it lacks as soon as
 * it is made, then has it store the document.
 */
async function storeDocument(
  handle: SqlHandle,
  workspace: Workspace,
  savedAt: string,
): Promise<Stored> {
  const started = performance.now();
  const stream = pieceStream(handle);
  let document: SerialisedDocument;
  try {
    document = await documentPieces.serialise(workspace, (piece) => stream.add(piece));
  } catch (error) {
    // What is under way ends before anything is sent again.
    await stream.finish().catch(() => {});
    throw error;
  }
  const serialisedMs = performance.now() - started;
  await stream.finish();
  const piecesTailMs = performance.now() - started - serialisedMs;
  const shelf = shelfText(workspace, savedAt, (cover) => documentPieces.textPiece(cover));
  let storeStarted = 0;
  const generation = await takeWriteTurn(() => {
    storeStarted = performance.now();
    return handle.storeDocument(
      documentPieces.session,
      document.parts,
      document.basis,
      savedAt,
      shelf,
    );
  });
  const storeCallMs = performance.now() - storeStarted;
  documentPieces.stored(document.parts, generation);
  return { generation, document, serialisedMs, piecesTailMs, storeCallMs };
}

/** The User Timing entry of a load that read a stored document, for profiling. */
export const loadMeasureName = "workspace load";

/** The User Timing entry of every save (from serialising to stored), for profiling. */
export const saveMeasureName = "workspace save";

/**
 * Why no save may store a document now (the database is being replaced, or
 * the stored document was never read), or null. A screen that replaces the
 * running workspace asks first: the replacement would never be stored.
 */
export function savesRefusedReason(): string | null {
  if (replacingDatabase) return databaseReplacedMessage;
  if (getWorkspaceLoadStatus().state !== "loaded") return notLoadedWorkspaceMessage;
  return null;
}

async function writeWorkspace(workspace: Workspace): Promise<void> {
  const refused = savesRefusedReason();
  if (refused !== null) throw refused;
  const started = performance.now();
  const handle = await openDatabase(databaseUrl);
  // A save does not wait for the mirror: a run's short transaction delays the
  // store at most by its own length, and a long one takes turns with it
  // (storeDocument).
  const savedAt = nowIso();
  let stored: Stored;
  for (let attempt = 1; ; attempt += 1) {
    try {
      stored = await storeDocument(handle, workspace, savedAt);
      break;
    } catch (error) {
      const text = failureText(error);
      if (!text.startsWith(missingStagedText) || attempt === 3) throw error;
      // The back-end lacks pieces this page counted on. While the stored
      // document is still the one they were stored for, only the pieces
      // staged since can be gone: send those again. Else, or when that was
      // not enough, send every piece.
      if (attempt === 1 && !text.includes(storedDocumentChanged)) documentPieces.forgetStaged();
      else documentPieces.forgetStored();
    }
  }
  const { generation, document, serialisedMs, piecesTailMs, storeCallMs } = stored;
  performance.measure(saveMeasureName, {
    start: started,
    detail: {
      staged: document.fresh.length,
      stagedCharacters: document.fresh.reduce((sum, [, text]) => sum + text.length, 0),
      serialisedMs,
      serialisingWorkMs: document.workMs,
      storedMs: performance.now() - started - serialisedMs,
      piecesTailMs,
      storeCallMs,
    },
  });
  scheduleMirrorSync(handle, workspace, { generation, savedAt });
  writeAutoBackupIfDue(workspace.preferences);
}

interface SaveWaiter {
  resolve: () => void;
  reject: (reason: unknown) => void;
}

/** The newest document not yet being written, with everyone waiting for it. */
let queued: { workspace: Workspace; waiters: SaveWaiter[] } | null = null;
/** The run of saves under way, if any. */
let writing: Promise<void> | null = null;
/** Set while the database file is replaced from below (a snapshot restore). */
let replacingDatabase = false;

/**
 * Before the database file is replaced from below: every save from now on is
 * refused (databaseReplacedMessage), whichever screen asks for it, until
 * `resumeSaves` or the page's reload. The library a save would store is the
 * one being replaced, and a store that waited for the replacement to end
 * would write it into the restored database. Resolves once the save being
 * written, if any, has ended.
 */
export async function holdSavesForReplacement(): Promise<void> {
  replacingDatabase = true;
  await writing;
}

/** Undoes `holdSavesForReplacement` when the database was not replaced after all. */
export function resumeSaves(): void {
  replacingDatabase = false;
}

async function drainSaves(): Promise<void> {
  while (queued) {
    const job = queued;
    queued = null;
    try {
      await writeWorkspace(job.workspace);
      for (const waiter of job.waiters) waiter.resolve();
    } catch (error) {
      const text = failureText(error);
      for (const waiter of job.waiters) waiter.reject(text);
    }
  }
  writing = null;
}

/**
 * Stores `workspace`. Saves run one at a time; a save asked for while another
 * is written waits and is merged with any later one, so only the newest
 * document is written next and the stored row never goes back to an older
 * one. The promise settles with the write that stored this document or a newer
 * one; it rejects when that write failed.
 */
export function saveWorkspace(workspace: Workspace): Promise<void> {
  if (!isDesktopShell()) {
    return new Promise((resolve) => {
      localStorage.setItem(workspaceStorageKey, JSON.stringify(workspace));
      resolve();
    });
  }
  return new Promise((resolve, reject) => {
    if (queued) {
      queued.workspace = workspace;
      queued.waiters.push({ resolve, reject });
    } else {
      queued = { workspace, waiters: [{ resolve, reject }] };
    }
    writing ??= drainSaves();
  });
}
