import { invoke } from "../frame/ipc";

/** The answer of `execute`: rows changed and the connection's last insert rowid. */
export interface QueryResult {
  rowsAffected: number;
  lastInsertId: number;
}

/** A JSON value the bridge binds to a statement parameter. */
export type BindValue =
  null | string | number | boolean | BindValue[] | { [key: string]: BindValue };

/**
 * Binds value number `value` to the staged pieces and texts of `parts`, joined
 * (`DatabaseHandle.stage`).
 */
export interface JoinedValue {
  value: number;
  session: string;
  parts: Array<number | string>;
}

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
   * REAL. With `joined`, one value is the join of staged pieces.
   */
  async execute(
    query: string,
    values: BindValue[] = [],
    joined?: JoinedValue,
  ): Promise<QueryResult> {
    const [rowsAffected, lastInsertId] = await invoke<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values,
      ...(joined ? { joined } : {}),
    });
    return { lastInsertId, rowsAffected };
  }

  /**
   * Hands the back-end pieces of a large text ([number, text]) for a later
   * `execute` to bind joined; a new `session` drops the pieces of the one before.
   */
  async stage(session: string, pieces: Array<[number, string]>): Promise<void> {
    await invoke("plugin:sql|stage", { session, pieces });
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
