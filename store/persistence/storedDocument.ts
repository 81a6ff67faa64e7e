// Reading the stored workspace document, in the form store/stored_document.h
// describes: row 1 of workspace_state lists its parts (numbers name rows of
// workspace_pieces, texts stand for themselves), or holds the whole document
// in `payload` when it was written before the document was kept in pieces.
// Either way it is read a batch at a time: no answer that crosses the
// window's thread carries the whole document.

import type { SqlHandle } from "./connection";

export interface StoredText {
  /** The document's JSON text. */
  text: string;
  /** The row's `updated_at`: which save wrote it. */
  updatedAt: string;
  /** The stored pieces by number; empty for a document stored whole. */
  pieces: Array<[number, string]>;
}

/** A stored document whose parts cannot be read or name a piece that is not stored. */
export class IncompleteDocumentError extends Error {}

const selectRowSql =
  "SELECT parts, updated_at, CASE WHEN parts IS NULL THEN length(payload) END AS length FROM workspace_state WHERE id = 1";
const selectSliceSql =
  "SELECT substr(payload, $1, $2) AS text FROM workspace_state WHERE id = 1 AND parts IS NULL AND updated_at = $3";
const selectPiecesSql =
  "SELECT id, text FROM workspace_pieces WHERE id IN (SELECT value FROM json_each($1))";
const selectUpdatedAtSql = "SELECT updated_at FROM workspace_state WHERE id = 1";

/** Pieces asked for in one call: a record each, some tens of kilobytes at most. */
const piecesPerCall = 64;
/** Characters of a document stored whole asked for in one call. */
const charactersPerCall = 1 << 20;
/** Calls under way at once: the back-end reads while the page takes the answers. */
const callsInFlight = 4;

/** A save stored another document while this one was read: read again. */
class ChangedMeanwhile extends Error {}

/** Runs `read` for every batch, a few at a time, and answers the results in order. */
async function inBatches<B, R>(batches: B[], read: (batch: B) => Promise<R>): Promise<R[]> {
  const results: R[] = new Array(batches.length);
  let next = 0;
  const worker = async () => {
    while (next < batches.length) {
      const index = next++;
      results[index] = await read(batches[index]);
    }
  };
  await Promise.all(Array.from({ length: Math.min(callsInFlight, batches.length) }, worker));
  return results;
}

async function readWhole(
  handle: Pick<SqlHandle, "select">,
  length: number,
  updatedAt: string,
): Promise<string> {
  const starts: number[] = [];
  for (let start = 1; start <= length; start += charactersPerCall) starts.push(start);
  const slices = await inBatches(starts, async (start) => {
    const [row] = await handle.select<{ text: unknown }>(selectSliceSql, [
      start,
      charactersPerCall,
      updatedAt,
    ]);
    if (typeof row?.text !== "string") throw new ChangedMeanwhile();
    return row.text;
  });
  return slices.join("");
}

function readParts(parts: unknown): Array<number | string> {
  let list: unknown;
  try {
    list = JSON.parse(String(parts));
  } catch (error) {
    throw new IncompleteDocumentError(`parts: ${String(error)}`);
  }
  if (
    !Array.isArray(list) ||
    !list.every((part) => typeof part === "string" || Number.isSafeInteger(part))
  ) {
    throw new IncompleteDocumentError("parts");
  }
  return list as Array<number | string>;
}

async function readPieces(
  handle: Pick<SqlHandle, "select">,
  partsText: unknown,
  updatedAt: string,
): Promise<StoredText> {
  const parts = readParts(partsText);
  const numbers = [...new Set(parts.filter((part): part is number => typeof part === "number"))];
  const batches: number[][] = [];
  for (let start = 0; start < numbers.length; start += piecesPerCall) {
    batches.push(numbers.slice(start, start + piecesPerCall));
  }
  const answers = await inBatches(batches, (batch) =>
    handle.select<{ id: unknown; text: unknown }>(selectPiecesSql, [JSON.stringify(batch)]),
  );
  const byNumber = new Map<number, string>();
  for (const rows of answers) {
    for (const { id, text } of rows) {
      if (typeof id === "number" && typeof text === "string") byNumber.set(id, text);
    }
  }
  const absent = numbers.find((number) => !byNumber.has(number));
  if (absent !== undefined) {
    const [row] = await handle.select<{ updated_at: unknown }>(selectUpdatedAtSql);
    if (row?.updated_at !== updatedAt) throw new ChangedMeanwhile();
    throw new IncompleteDocumentError(`piece ${absent} is missing`);
  }
  const text = parts
    .map((part) => (typeof part === "number" ? (byNumber.get(part) as string) : part))
    .join("");
  return { text, updatedAt, pieces: [...byNumber] };
}

/** The stored document, or null when there is none. */
export async function readStoredText(
  handle: Pick<SqlHandle, "select">,
): Promise<StoredText | null> {
  for (let attempt = 1; ; attempt += 1) {
    const [row] = await handle.select<{ parts: unknown; updated_at: unknown; length: unknown }>(
      selectRowSql,
    );
    if (!row) return null;
    const updatedAt = String(row.updated_at);
    try {
      if (row.parts !== null) return await readPieces(handle, row.parts, updatedAt);
      const text = await readWhole(handle, Number(row.length), updatedAt);
      return { text, updatedAt, pieces: [] };
    } catch (error) {
      if (!(error instanceof ChangedMeanwhile) || attempt >= 3) throw error;
    }
  }
}
