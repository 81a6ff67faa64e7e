// A `SqlHandle` over a real SQLite file, served by a Python child process that
// binds values the way the SQL bridge does (sqlite_bridge.py). Used by tests
// and benchmarks that need SQLite itself: foreign keys, FTS5 trigram, LIKE.

import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createInterface } from "node:readline";
import type { SqlHandle } from "../connection";
import type { SqlValue } from "../mirrorRows";

const here = dirname(fileURLToPath(import.meta.url));
const server = join(here, "sqlite_bridge.py");
const migrations = join(here, "..", "..", "schema_migrations.cpp");
// Debian's interpreter with the system SQLite; a version manager's shim takes
// more than a second to start.
const python = existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";

export class SqliteBridge implements SqlHandle {
  private readonly process: ChildProcessWithoutNullStreams;
  private readonly waiting: Array<(reply: { ok?: unknown; err?: string }) => void> = [];
  /** Every statement sent, in order. */
  readonly queries: string[] = [];

  constructor(file: string) {
    this.process = spawn(python, [server, file]);
    createInterface({ input: this.process.stdout }).on("line", (line) =>
      this.waiting.shift()?.(JSON.parse(line)),
    );
  }

  /**
   * A new file with the application's 13 migrations applied. Tests that do not
   * measure time pass `durable` false: commits then skip syncing to disk.
   */
  static async migrated(file: string, durable = true): Promise<SqliteBridge> {
    const bridge = new SqliteBridge(file);
    await bridge.request({ op: "migrate", source: migrations, durable });
    return bridge;
  }

  private request(message: object): Promise<unknown> {
    return new Promise((resolve, reject) => {
      this.waiting.push((reply) =>
        reply.err !== undefined ? reject(reply.err) : resolve(reply.ok),
      );
      this.process.stdin.write(JSON.stringify(message) + "\n");
    });
  }

  execute(query: string, values: SqlValue[] = []): Promise<unknown> {
    this.queries.push(query);
    return this.request({ op: "execute", query, values });
  }

  select<T = Record<string, unknown>>(query: string, values: SqlValue[] = []): Promise<T[]> {
    this.queries.push(query);
    return this.request({ op: "select", query, values }) as Promise<T[]>;
  }

  close(): void {
    this.process.stdin.end();
  }
}
