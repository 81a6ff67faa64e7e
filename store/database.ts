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
   * Hands the back-end pieces of the workspace document ([number, text]) for
   * the next `storeDocument`; a new `session` drops the pieces of the one before.
   */
  async stage(session: string, pieces: Array<[number, string]>): Promise<void> {
    // The texts go joined as the call's raw text, each named by its length:
    // JSON texts themselves, they would be escaped here and parsed again there.
    await invoke(
      "plugin:sql|stage",
      { session, lengths: pieces.map(([number, text]) => [number, text.length]) },
      pieces.map(([, text]) => text).join(""),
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
