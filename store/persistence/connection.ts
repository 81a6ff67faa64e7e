// The page's way into the application database for the store's persistence,
// search and self-check: the SQL bridge's page-side handle, loaded on first use.

import type { SqlValue } from "./mirrorRows";

/** What the store needs of `DatabaseHandle`. */
export interface SqlHandle {
  execute(query: string, values?: SqlValue[]): Promise<unknown>;
  select<T = Record<string, unknown>>(query: string, values?: SqlValue[]): Promise<T[]>;
}

/** Opens `url` through the SQL bridge (`load`) and answers a handle on it. */
export async function openDatabase(url: string): Promise<SqlHandle> {
  const { DatabaseHandle } = await import("../database");
  return DatabaseHandle.load(url);
}

/** Closes the bridge's pool of `url`; its connections roll back what they hold open. */
export async function closeDatabase(url: string): Promise<void> {
  const { DatabaseHandle } = await import("../database");
  await DatabaseHandle.get(url).close(url);
}

/** Closes every pool of the SQL bridge, before the database file is replaced. */
export async function closeAllDatabases(): Promise<void> {
  const { DatabaseHandle } = await import("../database");
  await DatabaseHandle.get("").close();
}
