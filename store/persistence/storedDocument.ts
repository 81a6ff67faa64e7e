// Reading the stored workspace document, in the form store/stored_document.h
// describes: row 1 of workspace_state lists its parts (numbers name rows of
// workspace_pieces, texts stand for themselves), or holds the whole document
// in `payload` when it was written before the document was kept in pieces.
// Either way it is read a batch at a time: no answer that crosses the
// window's thread carries the whole document. The load parses each batch of
// pieces as it arrives and never makes the joined text.

import { maxStoredDocumentBytes } from "../workspace/constants";
import { pieceMark } from "../workspace/jsonPieces";
import type { SqlHandle } from "./connection";

export interface StoredText {
  /** The document's JSON text. */
  text: string;
  /** The row's `updated_at`: which save wrote it. */
  updatedAt: string;
}

/** A stored document parsed a piece at a time. */
export interface ParsedDocument {
  /** The document as stored, parsed. */
  value: unknown;
  /** The row's `updated_at`: which save wrote it. */
  updatedAt: string;
  /** Every object of `value` parsed from a piece of its own, with the piece's number. */
  records: Map<object, number>;
  /** Every text of `value` parsed from a piece of its own, with the piece's number. */
  texts: Map<string, number>;
  /** The numbers of the stored pieces. */
  stored: number[];
}

/**
 * A stored document whose pieces cannot be joined: its parts cannot be read,
 * name a piece that is not stored, or would join into a text beyond the bound.
 */
export class UnjoinableDocumentError extends Error {}

const incomplete = (cause: string) =>
  new UnjoinableDocumentError(`存储的工作区数据不完整：${cause}`);

/** A stored document whose table of pieces is gone: only row 1 is left of it. */
export class MissingPiecesTableError extends UnjoinableDocumentError {
  constructor() {
    super(incomplete("the table workspace_pieces is missing").message);
  }
}

/**
 * The bridge reads a text that is not UTF-8 (another tool may store one) as
 * null; in a column that is never NULL it is such a text, not a missing one.
 */
export const notUtf8 = (what: string) => incomplete(`${what} is not UTF-8 text`);

/**
 * The longest text a stored document may join into, in UTF-16 units: as many
 * as the bytes the back-end joins at most (store/stored_document.h), so that
 * whatever it can back up also loads. Its parts may name one piece again and
 * again: a small database can stand for a text far larger than memory.
 */
const maxStoredCharacters = maxStoredDocumentBytes;

/** Pieces asked for in one call: a record each, some tens of kilobytes at most. */
const piecesPerCall = 64;

/**
 * Row 1, and the first pieces its parts name (at most as many as a call of
 * pieces asks for) as a JSON list of [number, text] pairs: read by the same
 * statement, they are of the same save, and a library of a few pieces (a
 * returning author's at start-up) arrives in one round trip instead of two.
 */
const selectRowSql = `SELECT parts, updated_at, generation,
  CASE WHEN parts IS NULL THEN length(payload) END AS length,
  CASE WHEN json_valid(parts) THEN (
    SELECT json_group_array(json_array(id, text)) FROM workspace_pieces WHERE id IN (
      SELECT value FROM json_each(workspace_state.parts) WHERE type = 'integer' LIMIT ${piecesPerCall}
    )
  ) END AS first_pieces
  FROM workspace_state WHERE id = 1`;
const selectSliceSql =
  "SELECT substr(payload, $1, $2) AS text FROM workspace_state WHERE id = 1 AND parts IS NULL AND updated_at = $3 AND generation = $4";
/**
 * Another page load may store its own document while this one reads, under
 * the same piece numbers: each batch is answered only while row 1 is still the
 * save the list of parts came from (its generation, which every save counts
 * up, and its time), so pieces of two documents never join.
 */
const selectPiecesSql =
  "SELECT id, text FROM workspace_pieces WHERE id IN (SELECT value FROM json_each($1)) AND (SELECT updated_at = $2 AND generation = $3 FROM workspace_state WHERE id = 1)";
const selectVersionSql = "SELECT updated_at, generation FROM workspace_state WHERE id = 1";
/** Whether row 1's table stands without the table of pieces. */
const piecesTableMissingSql = `SELECT count(*) AS count FROM sqlite_master
  WHERE type = 'table' AND name = 'workspace_state'
  AND NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'workspace_pieces')`;

/** Which save stored row 1. */
interface Version {
  updatedAt: string;
  generation: number;
}

/** Characters of a document stored whole asked for in one call. */
const charactersPerCall = 1 << 20;
/** Calls under way at once: the back-end reads while the page takes the answers. */
const callsInFlight = 4;

/** A piece as the bridge answers it: its number and its text, unchecked. */
interface PieceRow {
  id: unknown;
  text: unknown;
}

/** The pieces read along with row 1; none when they do not decode (they are then asked for). */
function firstPieces(value: unknown): PieceRow[] {
  if (typeof value !== "string") return [];
  try {
    const list: unknown = JSON.parse(value);
    if (!Array.isArray(list)) return [];
    return list.filter(Array.isArray).map(([id, text]: unknown[]) => ({ id, text }));
  } catch {
    return [];
  }
}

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
  version: Version,
  maxCharacters: number,
): Promise<string> {
  if (length > maxCharacters) throw tooLarge(maxCharacters);
  const starts: number[] = [];
  for (let start = 1; start <= length; start += charactersPerCall) starts.push(start);
  const slices = await inBatches(starts, async (start) => {
    const [row] = await handle.select<{ text: unknown }>(selectSliceSql, [
      start,
      charactersPerCall,
      version.updatedAt,
      version.generation,
    ]);
    if (row === undefined) throw new ChangedMeanwhile();
    if (typeof row.text !== "string") throw notUtf8("the document");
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

/**
 * Reads every piece that `parts` names, a batch at a time, handing each
 * piece's text to `take` as its batch arrives, with how often the parts name
 * it; those of `first` (read along with the row) are taken before any call.
 * Refuses a document that would join into more than `maxCharacters`.
 */
async function readPieces(
  handle: Pick<SqlHandle, "select">,
  parts: Array<number | string>,
  version: Version,
  maxCharacters: number,
  first: PieceRow[],
  take: (number: number, text: string, named: number) => void,
): Promise<void> {
  const named = new Map<number, number>();
  let length = 0;
  for (const part of parts) {
    if (typeof part === "number") named.set(part, (named.get(part) ?? 0) + 1);
    else length += part.length;
  }
  const arrived = new Set<number>();
  const takeRows = (rows: PieceRow[]) => {
    for (const { id, text } of rows) {
      const times = typeof id === "number" ? named.get(id) : undefined;
      if (times === undefined || arrived.has(id as number)) continue;
      if (typeof text !== "string") throw notUtf8(`piece ${id}`);
      arrived.add(id as number);
      length += text.length * times;
      if (length > maxCharacters) throw tooLarge(maxCharacters);
      take(id as number, text, times);
    }
  };
  takeRows(first);
  const numbers = [...named.keys()];
  const left = numbers.filter((number) => !arrived.has(number));
  const batches: number[][] = [];
  for (let start = 0; start < left.length; start += piecesPerCall) {
    batches.push(left.slice(start, start + piecesPerCall));
  }
  await inBatches(batches, async (batch) => {
    takeRows(
      await handle.select<PieceRow>(selectPiecesSql, [
        JSON.stringify(batch),
        version.updatedAt,
        version.generation,
      ]),
    );
  });
  const absent = numbers.find((number) => !arrived.has(number));
  if (absent !== undefined) {
    const [row] = await handle.select<{ updated_at: unknown; generation: unknown }>(
      selectVersionSql,
    );
    if (row?.updated_at !== version.updatedAt || row?.generation !== version.generation) {
      throw new ChangedMeanwhile();
    }
    throw incomplete(`piece ${absent} is missing`);
  }
}

/** The parts joined into the document's text. */
async function joinPieces(
  handle: Pick<SqlHandle, "select">,
  parts: Array<number | string>,
  version: Version,
  maxCharacters: number,
  first: PieceRow[],
): Promise<StoredText> {
  const byNumber = new Map<number, string>();
  await readPieces(handle, parts, version, maxCharacters, first, (number, text) =>
    byNumber.set(number, text),
  );
  const text = parts
    .map((part) => (typeof part === "number" ? (byNumber.get(part) as string) : part))
    .join("");
  return { text, updatedAt: version.updatedAt };
}

/**
 * The document parsed a piece at a time, each batch as it arrives, so that no
 * joined text is made and the page keeps painting between the batches. Every
 * piece is a whole JSON value when the page wrote it: the parts with each
 * piece standing as a marked object then parse, and each mark is replaced by
 * its piece's value. Answers null when a piece or the parts do not parse so
 * (a document written otherwise): it is then read joined.
 */
async function parsePieces(
  handle: Pick<SqlHandle, "select">,
  parts: Array<number | string>,
  version: Version,
  maxCharacters: number,
  first: PieceRow[],
): Promise<ParsedDocument | null> {
  // Parsed once when the parts name it once; a piece named more than once is
  // parsed at each place, as the joined text would be, so that no two places
  // share one object.
  const values = new Map<number, unknown>();
  const texts = new Map<number, string>();
  let separable = true;
  await readPieces(handle, parts, version, maxCharacters, first, (number, text, named) => {
    if (!separable) return;
    if (named > 1) {
      texts.set(number, text);
      return;
    }
    try {
      values.set(number, JSON.parse(text));
    } catch {
      separable = false;
    }
  });
  if (!separable) return null;

  const mark = pieceMark();
  const markKey = JSON.stringify(mark);
  const places: number[] = [];
  const skeleton = parts
    .map((part) => {
      if (typeof part === "string") return part;
      places.push(part);
      return `{${markKey}:${places.length - 1}}`;
    })
    .join("");
  const records = new Map<object, number>();
  const textPieces = new Map<string, number>();
  const placed = new Set<number>();
  let value: unknown;
  try {
    value = JSON.parse(skeleton, (_key, found: unknown) => {
      if (typeof found !== "object" || found === null || !Object.hasOwn(found, mark)) {
        return found;
      }
      const place = (found as Record<string, unknown>)[mark];
      if (
        !Number.isInteger(place) ||
        placed.has(place as number) ||
        places[place as number] === undefined
      ) {
        throw new Error("a piece's mark out of place");
      }
      placed.add(place as number);
      const number = places[place as number];
      const piece = texts.has(number)
        ? JSON.parse(texts.get(number) as string)
        : values.get(number);
      if (typeof piece === "object" && piece !== null) records.set(piece, number);
      else if (typeof piece === "string") textPieces.set(piece, number);
      return piece;
    });
  } catch {
    return null;
  }
  // A piece standing inside a text of the parts is no value of its own.
  if (placed.size !== places.length) return null;
  return {
    value,
    updatedAt: version.updatedAt,
    records,
    texts: textPieces,
    stored: [...new Set(places)],
  };
}

/** Row 1 with its first pieces; a database without its table of pieces cannot answer it. */
async function selectRow(handle: Pick<SqlHandle, "select">) {
  try {
    return await handle.select<{
      parts: unknown;
      updated_at: unknown;
      generation: unknown;
      length: unknown;
      first_pieces: unknown;
    }>(selectRowSql);
  } catch (error) {
    const [missing] = await handle
      .select<{ count?: unknown }>(piecesTableMissingSql)
      .catch(() => [undefined]);
    if (missing?.count === 1) throw new MissingPiecesTableError();
    throw error;
  }
}

/** The row's `generation`: how many saves stored a document before (store/stored_document.h). */
export type WithGeneration<T> = T & { generation: number };

/**
 * Reads row 1: a document stored whole as its text, one in pieces by `read`
 * on its list of parts; again when a save stores another document meanwhile.
 */
async function readRow<T>(
  handle: Pick<SqlHandle, "select">,
  maxCharacters: number,
  read: (parts: Array<number | string>, version: Version, first: PieceRow[]) => Promise<T>,
): Promise<WithGeneration<T | StoredText> | null> {
  for (let attempt = 1; ; attempt += 1) {
    const [row] = await selectRow(handle);
    if (!row) return null;
    try {
      if (typeof row.updated_at !== "string") throw notUtf8("the time of its save");
      // Only a document stored whole has a length, and only one in pieces parts.
      if (row.parts === null && row.length === null) throw notUtf8("the list of its parts");
      const version = { updatedAt: String(row.updated_at), generation: Number(row.generation) };
      const result: T | StoredText =
        row.parts === null
          ? {
              text: await readWhole(handle, Number(row.length), version, maxCharacters),
              updatedAt: version.updatedAt,
            }
          : await read(readParts(row.parts), version, firstPieces(row.first_pieces));
      return { ...result, generation: version.generation };
    } catch (error) {
      if (!(error instanceof ChangedMeanwhile) || attempt >= 3) throw error;
    }
  }
}

/**
 * The stored document's text, or null when there is none. Throws
 * UnjoinableDocumentError when it cannot be joined or would be longer than
 * `maxCharacters`.
 */
export function readStoredText(
  handle: Pick<SqlHandle, "select">,
  maxCharacters = maxStoredCharacters,
): Promise<WithGeneration<StoredText> | null> {
  return readRow(handle, maxCharacters, (parts, version, first) =>
    joinPieces(handle, parts, version, maxCharacters, first),
  );
}

/**
 * The stored document, or null when there is none: parsed as its pieces
 * arrive, or its text when it is stored whole or its pieces do not parse on
 * their own. Throws as readStoredText.
 */
export function readStoredDocument(
  handle: Pick<SqlHandle, "select">,
  maxCharacters = maxStoredCharacters,
): Promise<WithGeneration<ParsedDocument | StoredText> | null> {
  return readRow(
    handle,
    maxCharacters,
    async (parts, version, first) =>
      (await parsePieces(handle, parts, version, maxCharacters, first)) ??
      joinPieces(handle, parts, version, maxCharacters, first),
  );
}
