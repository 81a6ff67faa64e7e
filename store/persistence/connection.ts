// The page's way into the application database for the store's persistence,
// search and self-check: the SQL bridge's page-side handle.

import { DatabaseHandle, type BindValue, type SlicedValue } from "../database";
import type { SqlValue } from "./mirrorRows";

/** What the store needs of `DatabaseHandle`. */
export interface SqlHandle {
  execute(query: string, values?: BindValue[]): Promise<unknown>;
  /**
   * `execute` of a call with long texts, whose JSON the page makes in slices;
   * `stop(stoppable)` ends it, rolled back.
   */
  executeInSlices(
    query: string,
    values: readonly SlicedValue[],
    stoppable?: string,
  ): Promise<unknown>;
  stop(stoppable: string): Promise<boolean>;
  stage(session: string, pieces: Array<[number, string]>): Promise<void>;
  /** Answers the stored document's generation. */
  storeDocument(
    session: string,
    parts: Array<number | string>,
    basis: number | null,
    savedAt: string,
    shelf?: string | null,
  ): Promise<number>;
  select<T = Record<string, unknown>>(query: string, values?: SqlValue[]): Promise<T[]>;
}

/**
 * The databases this page has loaded. A second `load` of a URL would replace
 * its pool: the old connections close, and the last one to close checkpoints
 * the whole write-ahead log (seconds, with a large document) and drops the
 * page cache. A URL is loaded once, until the page closes it.
 */
const loaded = new Map<string, Promise<SqlHandle>>();

/** Opens `url` through the SQL bridge (`load`) once and answers a handle on it. */
export function openDatabase(url: string): Promise<SqlHandle> {
  let handle = loaded.get(url);
  if (!handle) {
    handle = DatabaseHandle.load(url);
    loaded.set(url, handle);
    handle.catch(() => {
      if (loaded.get(url) === handle) loaded.delete(url);
    });
  }
  return handle;
}

/**
 * A handle on `url` without a `load`: the bridge opens (and migrates) the
 * application database before any page call reaches it, so a statement works
 * at once, unless the pool was closed since (then only after a `load`).
 */
export function openedAtStart(url: string): SqlHandle {
  return DatabaseHandle.get(url);
}

/** Closes the bridge's pool of `url`; its connections roll back what they hold open. */
export async function closeDatabase(url: string): Promise<void> {
  loaded.delete(url);
  await DatabaseHandle.get(url).close(url);
}

/** Closes every pool of the SQL bridge, before the database file is replaced. */
export async function closeAllDatabases(): Promise<void> {
  loaded.clear();
  await DatabaseHandle.get("").close();
}
