// The program's own SQL bridge plugin in a child process
// (build/inkmeadow-sql-bridge, store/testing/sql_bridge_server.cpp), for tests
// and benchmarks of the page's store against real SQLite: the same binding
// rules, migrations, error texts and connection pools as in the program. The
// same process runs the application's own commands (the backup commands, for
// one) through the real dispatcher, on a configuration folder inside the
// bridge's folder (`configFolder`).

import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import type { BindValue } from "../database";
import { databaseUrl } from "../workspace/constants";

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
/** The identifier the bridge process is built with (web/CMakeLists.txt, the test support). */
const appIdentifier = "com.inkmeadow.desktop.qv1btest";
const program = join(
  resolve(repoRoot, process.env.INKMEADOW_BUILD_DIR ?? "build"),
  "inkmeadow-sql-bridge",
);

export type BridgeCommand =
  "load" | "execute" | "select" | "close" | "stage" | "store_document" | "stop";

export const bridgeCommands: BridgeCommand[] = [
  "load",
  "execute",
  "select",
  "close",
  "stage",
  "store_document",
  "stop",
];

interface Pending {
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

export class RealSqlBridge {
  private readonly child: ChildProcessWithoutNullStreams;
  private readonly pending = new Map<number, Pending>();
  private nextId = 1;
  private stderr = "";
  private readonly exited: Promise<void>;

  readonly folder: string;
  /** The application's configuration folder (the backups, the snapshots, the log). */
  readonly configFolder: string;
  private readonly ownsFolder: boolean;

  /**
   * Starts the bridge on `folder` (a new temporary folder when absent, removed
   * by `stop`); "sqlite:inkmeadow.db" there is created and migrated at once.
   */
  constructor(folder?: string, ownsFolder = folder === undefined) {
    this.ownsFolder = ownsFolder;
    this.folder = folder ?? mkdtempSync(join(tmpdir(), "inkmeadow-sql-"));
    if (!existsSync(program)) {
      throw new Error(`${program} is missing: build the project first (scripts/setup.sh)`);
    }
    const configHome = join(this.folder, "config");
    const env: NodeJS.ProcessEnv = { ...process.env, XDG_CONFIG_HOME: configHome };
    delete env.INKMEADOW_DATA_ROOT;
    this.child = spawn(program, [this.folder], { env });
    this.configFolder = join(configHome, appIdentifier);
    this.child.stderr.on("data", (data: Buffer) => (this.stderr += data.toString()));
    createInterface({ input: this.child.stdout }).on("line", (line) => this.answer(line));
    this.exited = new Promise((done) =>
      this.child.on("exit", (code) => {
        const reason = `inkmeadow-sql-bridge ended (${code}): ${this.stderr.trim()}`;
        for (const waiting of this.pending.values()) waiting.reject(reason);
        this.pending.clear();
        done();
      }),
    );
  }

  private answer(line: string): void {
    const reply = JSON.parse(line) as { id: number; ok?: unknown; err?: string };
    const waiting = this.pending.get(reply.id);
    if (!waiting) return;
    this.pending.delete(reply.id);
    if (reply.err !== undefined) waiting.reject(reply.err);
    else waiting.resolve(reply.ok);
  }

  /** Sends one bridge command; rejects with the bridge's error text. */
  call<T = unknown>(cmd: BridgeCommand, args: Record<string, unknown>): Promise<T> {
    return this.send(cmd, args);
  }

  /** Runs one of the application's own commands; rejects with its error text. */
  callApp<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
    return this.send(`app:${cmd}`, args);
  }

  /** The application's commands `names` as a stand-in shell routes them. */
  appCommands(
    names: readonly string[],
  ): Record<string, (args: Record<string, unknown>) => Promise<unknown>> {
    return Object.fromEntries(names.map((name) => [name, (args) => this.callApp(name, args)]));
  }

  private send<T>(cmd: string, args: Record<string, unknown>): Promise<T> {
    const id = this.nextId++;
    return new Promise<T>((resolve, reject) => {
      this.pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
      this.child.stdin.write(JSON.stringify({ id, cmd, args }) + "\n");
    });
  }

  /**
   * The bridge's commands as a stand-in shell routes them ("plugin:sql|load"
   * and so on), so that the page's own `DatabaseHandle` reaches the bridge.
   */
  shellCommands(): Record<string, (args: Record<string, unknown>) => Promise<unknown>> {
    return Object.fromEntries(
      bridgeCommands.map((cmd) => [`plugin:sql|${cmd}`, (args) => this.call(cmd, args)]),
    );
  }

  /** Runs a statement on the application database for the test itself. */
  execute(query: string, values: BindValue[] = []): Promise<[number, number]> {
    return this.call("execute", { db: databaseUrl, query, values });
  }

  /** Runs a query on the application database for the test itself. */
  select<T = Record<string, unknown>>(query: string, values: BindValue[] = []): Promise<T[]> {
    return this.call("select", { db: databaseUrl, query, values });
  }

  /**
   * Ends this process and starts the bridge again on its folder, as the
   * program's next start finds it: the new one removes the folder in its turn.
   */
  async restart(): Promise<RealSqlBridge> {
    this.child.stdin.end();
    await this.exited;
    return new RealSqlBridge(this.folder, this.ownsFolder);
  }

  /** Closes every pool, ends the process and removes a folder it made. */
  async stop(): Promise<void> {
    this.child.stdin.end();
    await this.exited;
    if (this.ownsFolder) rmSync(this.folder, { recursive: true, force: true });
  }
}
