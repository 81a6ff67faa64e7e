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

/**
 * A stored document whose pieces cannot be joined: its parts cannot be read,
 * name a piece that is not stored, or would join into a text beyond the bound.
 */
export class UnjoinableDocumentError extends Error {}

const incomplete = (cause: string) =>
  new UnjoinableDocumentError(`存储的工作区数据不完整：${cause}`);

/**
 * The longest text a stored document may join into, in UTF-16 units: as many
 * as the bytes the back-end joins at most (store/stored_document.h), so that
 * whatever it can back up also loads. Its parts may name one piece again and
 * again: a small database can stand for a text far larger than memory.
 */
const maxStoredCharacters = 512 * 1024 * 1024;

const selectRowSql =
  "SELECT parts, updated_at, CASE WHEN parts IS NULL THEN length(payload) END AS length FROM workspace_state WHERE id = 1";
const selectSliceSql =
  "SELECT substr(payload, $1, $2) AS text FROM workspace_state WHERE id = 1 AND parts IS NULL AND updated_at = $3";
/**
 * Another page load may store its own document while this one reads, under
 * the same piece numbers: each batch is answered only while row 1 is still the
 * save the list of parts came from, so pieces of two documents never join.
 */
const selectPiecesSql =
  "SELECT id, text FROM workspace_pieces WHERE id IN (SELECT value FROM json_each($1)) AND (SELECT updated_at FROM workspace_state WHERE id = 1) = $2";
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

function tooLarge(maxCharacters: number) {
  return new UnjoinableDocumentError(
    `存储的工作区数据过大：the document would take more than ${maxCharacters} characters`,
  );
}

async function readWhole(
  handle: Pick<SqlHandle, "select">,
  length: number,
  updatedAt: string,
  maxCharacters: number,
): Promise<string> {
  if (length > maxCharacters) throw tooLarge(maxCharacters);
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
    throw incomplete(`parts: ${String(error)}`);
  }
  if (
    !Array.isArray(list) ||
    !list.every((part) => typeof part === "string" || Number.isSafeInteger(part))
  ) {
    throw incomplete("parts");
  }
  return list as Array<number | string>;
}

async function readPieces(
  handle: Pick<SqlHandle, "select">,
  partsText: unknown,
  updatedAt: string,
  maxCharacters: number,
): Promise<StoredText> {
  const parts = readParts(partsText);
  const numbers = [...new Set(parts.filter((part): part is number => typeof part === "number"))];
  const batches: number[][] = [];
  for (let start = 0; start < numbers.length; start += piecesPerCall) {
    batches.push(numbers.slice(start, start + piecesPerCall));
  }
  const answers = await inBatches(batches, (batch) =>
    handle.select<{ id: unknown; text: unknown }>(selectPiecesSql, [
      JSON.stringify(batch),
      updatedAt,
    ]),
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
    throw incomplete(`piece ${absent} is missing`);
  }
  let length = 0;
  for (const part of parts) {
    length += (typeof part === "number" ? (byNumber.get(part) as string) : part).length;
  }
  if (length > maxCharacters) throw tooLarge(maxCharacters);
  const text = parts
    .map((part) => (typeof part === "number" ? (byNumber.get(part) as string) : part))
    .join("");
  return { text, updatedAt, pieces: [...byNumber] };
}

/**
 * The stored document, or null when there is none. Throws
 * UnjoinableDocumentError when it cannot be joined or would be longer than
 * `maxCharacters`.
 */
export async function readStoredText(
  handle: Pick<SqlHandle, "select">,
  maxCharacters = maxStoredCharacters,
): Promise<StoredText | null> {
  for (let attempt = 1; ; attempt += 1) {
    const [row] = await handle.select<{ parts: unknown; updated_at: unknown; length: unknown }>(
      selectRowSql,
    );
    if (!row) return null;
    const updatedAt = String(row.updated_at);
    try {
      if (row.parts !== null) {
        return await readPieces(handle, row.parts, updatedAt, maxCharacters);
      }
      const text = await readWhole(handle, Number(row.length), updatedAt, maxCharacters);
      return { text, updatedAt, pieces: [] };
    } catch (error) {
      if (!(error instanceof ChangedMeanwhile) || attempt >= 3) throw error;
    }
  }
}
