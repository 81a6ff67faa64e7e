import { invoke, invokeJson } from "../frame/ipc";
import { afterTurn, runInSlices, sliceMs } from "./persistence/slices";
import type { Steps } from "./workspace/steps";

/**
 * The most UTF-16 units of one text of a raw text given as a list (a single
 * piece may be longer). The window's thread converts each to UTF-8 in a block
 * of up to three bytes a unit: kept under 128 KiB, the block comes from the
 * allocator's heap, where a larger one would be freshly mapped memory
 * (platform/main.cpp), whose first touch costs the thread several times the
 * conversion.
 */
export const rawTextPartLength = 32 * 1024;

/**
 * How a stage call's raw text is cut, for pieces of these lengths: how many
 * pieces, whole and in order, each of its texts joins. A long raw text goes as
 * a list of texts that the window's thread converts one a turn, none longer
 * than `rawTextPartLength` unless a single piece is.
 */
export function rawTextGroups(lengths: readonly number[]): number[] {
  const groups: number[] = [];
  let count = 0;
  let length = 0;
  for (const each of lengths) {
    if (length > 0 && length + each > rawTextPartLength) {
      groups.push(count);
      count = 0;
      length = 0;
    }
    count += 1;
    length += each;
  }
  groups.push(count);
  return groups;
}

/** UTF-16 units of a text made JSON at a time. */
export const jsonPieceLength = 64 * 1024;

/**
 * A value of a call whose JSON is made in slices: a list of texts stands for
 * the text they join, which the page then never holds whole.
 */
export type SlicedValue = string | number | readonly string[];

const isHighSurrogate = (unit: number) => unit >= 0xd800 && unit <= 0xdbff;

/**
 * `JSON.stringify` of the text that `texts` join into `parts`, a piece at a
 * time, yielding after each.
 */
function* jsonTextSteps(texts: readonly string[], parts: string[]): Steps<void> {
  parts.push('"');
  // A surrogate pair cut in two would be written as two lone surrogates: a
  // high surrogate at a cut waits for what follows it.
  let held = "";
  for (let index = 0; index < texts.length; index += 1) {
    const text = held + texts[index];
    const more = index < texts.length - 1;
    held = "";
    for (let at = 0; at < text.length;) {
      let end = Math.min(at + jsonPieceLength, text.length);
      if ((end < text.length || more) && isHighSurrogate(text.charCodeAt(end - 1))) end -= 1;
      if (end === at) {
        held = text.slice(at);
        break;
      }
      parts.push(JSON.stringify(text.slice(at, end)).slice(1, -1));
      at = end;
      yield;
    }
  }
  parts.push('"');
}

/**
 * The JSON text of an `execute` call's arguments, `{ db, query, values }`, as
 * `JSON.stringify` makes it, its long texts a piece at a time.
 */
export function* executeArgsSteps(
  db: string,
  query: string,
  values: readonly SlicedValue[],
  stoppable?: string,
): Steps<string> {
  const named = stoppable === undefined ? "" : `"stoppable":${JSON.stringify(stoppable)},`;
  const parts = [`{"db":${JSON.stringify(db)},${named}"query":`];
  yield* jsonTextSteps([query], parts);
  parts.push(`,"values":[`);
  for (let index = 0; index < values.length; index += 1) {
    if (index > 0) parts.push(",");
    const value = values[index];
    if (typeof value === "number") parts.push(JSON.stringify(value));
    else yield* jsonTextSteps(typeof value === "string" ? [value] : value, parts);
  }
  parts.push("]}");
  return parts.join("");
}

/** The answer of `execute`: rows changed and the connection's last insert rowid. */
export interface QueryResult {
  rowsAffected: number;
  lastInsertId: number;
}

/** A JSON value the bridge binds to a statement parameter. */
export type BindValue =
  null | string | number | boolean | BindValue[] | { [key: string]: BindValue };

/**
 * A database of the SQL bridge, named by its URL ("sqlite:inkmeadow.db").
 * Holds only the URL; the back-end owns the connections. Every rejection is
 * the bridge's error text.
 */
export class DatabaseHandle {
  constructor(readonly path: string) {}

  /** Opens (and migrates) the database and answers a handle on it. */
  static async load(db: string): Promise<DatabaseHandle> {
    const path = await invoke<string>("plugin:sql|load", { db });
    return new DatabaseHandle(path);
  }

  /** A handle on a database without asking the back-end. */
  static get(db: string): DatabaseHandle {
    return new DatabaseHandle(db);
  }

  /**
   * Runs one statement. Parameters are `?`, `?N` or `$N`; every number binds as
   * REAL.
   */
  async execute(query: string, values: BindValue[] = []): Promise<QueryResult> {
    const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values,
    });
    return { lastInsertId, rowsAffected };
  }

  /**
   * `execute` of a call whose texts are long: their JSON is made in slices
   * (runInSlices), between which the page goes on; a call whose JSON took
   * longer than a slice is sent in a task of its own.
   */
  async executeInSlices(
    query: string,
    values: readonly SlicedValue[],
    stoppable?: string,
  ): Promise<QueryResult> {
    const started = performance.now();
    const argsJson = (await runInSlices(executeArgsSteps(this.path, query, values, stoppable)))
      .value;
    // Handing a long text to the window takes a while of its own.
    if (performance.now() - started >= sliceMs) await afterTurn();
    const [rowsAffected, lastInsertId] = await invokeJson<[number, number]>(
      "plugin:sql|execute",
      argsJson,
    );
    return { lastInsertId, rowsAffected };
  }

  /**
   * Stops the call that `executeInSlices` runs under the name `stoppable`: it
   * ends soon, rolled back, failing as SQLite's "interrupted". A call sent
   * after the stop is stopped as it starts. Answers whether one was running.
   */
  stop(stoppable: string): Promise<boolean> {
    return invoke<boolean>("plugin:sql|stop", { name: stoppable });
  }

  /**
   * Hands the back-end pieces of the workspace document ([number, text]) for
   * the next `storeDocument`; a new `session` drops the pieces of the one before.
   */
  async stage(session: string, pieces: Array<[number, string]>): Promise<void> {
    // The texts go joined as the call's raw text, each named by its length:
    // JSON texts themselves, they would be escaped here and parsed again there.
    let next = 0;
    const texts = rawTextGroups(pieces.map(([, text]) => text.length)).map((count) => {
      next += count;
      return pieces
        .slice(next - count, next)
        .map(([, text]) => text)
        .join("");
    });
    await invoke(
      "plugin:sql|stage",
      { session, lengths: pieces.map(([number, text]) => [number, text.length]) },
      texts.length === 1 ? texts[0] : texts,
    );
  }

  /**
   * Stores the workspace document of `parts` in one transaction: numbers name
   * the pieces `session` staged, or those stored as the generation `basis`
   * (store/stored_document.h); `shelf` (what the library shows of it) with it.
   * Answers the stored document's generation.
   */
  async storeDocument(
    session: string,
    parts: Array<number | string>,
    basis: number | null,
    savedAt: string,
    shelf: string | null = null,
  ): Promise<number> {
    return invoke<number>("plugin:sql|store_document", {
      db: this.path,
      session,
      parts,
      basis,
      savedAt,
      shelf,
    });
  }

  /** Runs one query and answers its rows, each keyed by column name in column order. */
  async select<T = Record<string, unknown>>(query: string, values: BindValue[] = []): Promise<T[]> {
    return invoke<T[]>("plugin:sql|select", { db: this.path, query, values });
  }

  /**
   * Closes the pool of `db`; without an argument every open pool, this
   * handle's included.
   */
  async close(db?: string): Promise<boolean> {
    return invoke<boolean>("plugin:sql|close", { db });
  }
}
