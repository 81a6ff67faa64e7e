// How long the store's work on a 1,500-chapter novel takes: the save (document
// text and upsert), the load of the stored text, one mirror run (row building,
// and the whole run on a real SQLite file in one transaction), and the searches.
// Run with: npx vitest bench --run bench/persistence.bench.ts

import { afterAll, beforeAll, bench, describe } from "vitest";
import { mirrorWorkspaceTables } from "../store/persistence/mirror";
import { buildMirrorRows } from "../store/persistence/mirrorRows";
import { insertWorkspaceSql } from "../store/persistence/mirrorSql";
import { searchNovelInMemory } from "../store/search/liveSearch";
import { searchStatements } from "../store/search/sqlSearch";
import { RealSqlBridge } from "../store/testing/realSqlBridge";
import { parseWorkspaceBackup, readWorkspaceValue } from "../store/workspace/backup";
import { databaseUrl } from "../store/workspace/constants";
import { largeWorkspace } from "./largeNovel";

const workspace = largeWorkspace();
const book = workspace.novels[0];
const storedText = JSON.stringify(workspace);
const sharedText = JSON.stringify({
  ...workspace,
  novels: [book, { ...book, id: `${book.id}-copy`, title: "抄本" }],
});
let bridge: RealSqlBridge;
const handle = {
  execute: (query: string, values: unknown[] = []) =>
    bridge.call("execute", { db: databaseUrl, query, values }),
  executeInSlices: (
    query: string,
    values: Array<string | number | readonly string[]>,
    stoppable?: string,
  ) =>
    bridge.call("execute", {
      db: databaseUrl,
      query,
      values: values.map((value) => (Array.isArray(value) ? value.join("") : value)),
      ...(stoppable === undefined ? {} : { stoppable }),
    }),
  stop: (stoppable: string) => bridge.call<boolean>("stop", { name: stoppable }),
  select: <T>(query: string, values: unknown[] = []) =>
    bridge.call<T[]>("select", { db: databaseUrl, query, values }),
  stage: async (session: string, pieces: Array<[number, string]>) => {
    await bridge.call("stage", { session, pieces });
  },
  storeDocument: (
    session: string,
    parts: Array<number | string>,
    basis: number | null,
    savedAt: string,
  ) => bridge.call<number>("store_document", { db: databaseUrl, session, parts, basis, savedAt }),
};

async function timed(label: string, work: () => Promise<unknown>): Promise<number> {
  const started = performance.now();
  await work();
  const ms = performance.now() - started;
  console.log(`${label}: ${ms.toFixed(0)} ms`);
  return ms;
}

beforeAll(async () => {
  const payload = JSON.stringify(workspace);
  console.log(
    `workspace: ${book.chapters.length} chapters, document ${(payload.length / 1e6).toFixed(1)} M UTF-16 units, ${(Buffer.byteLength(payload) / 1e6).toFixed(1)} MB UTF-8`,
  );
  bridge = new RealSqlBridge();
  await timed("store the document whole on SQLite (one row)", () =>
    handle.execute(insertWorkspaceSql, [payload, "t"]),
  );
  await timed("mirror run on SQLite, one transaction", () =>
    mirrorWorkspaceTables(handle, workspace, "t"),
  );
  const ids = JSON.stringify(book.chapters.map((chapter) => chapter.id));
  await timed("full-text search on SQLite (3 characters)", () =>
    handle.select(searchStatements.phrase, [book.id, ids, "灯塔潮"]),
  );
  await timed("full-text search on SQLite (2 characters)", () =>
    handle.select(searchStatements.pair, [book.id, ids, "灯塔"]),
  );
}, 600_000);

afterAll(() => bridge.stop());

describe("1,500 chapters x 3,000 characters, 2 versions each", () => {
  bench("save: document as JSON text", () => {
    JSON.stringify(workspace);
  });

  bench("load: read the stored document back (parse and normalise)", () => {
    readWorkspaceValue(JSON.parse(storedText));
  });

  bench("load: a restored backup whose two novels share every record id", async () => {
    await parseWorkspaceBackup(sharedText);
  });

  bench("mirror: build the rows of one run", () => {
    buildMirrorRows(workspace);
  });

  bench("search: the whole novel in memory, a 3-character phrase (a browser's search)", () => {
    searchNovelInMemory(book, "灯塔潮");
  });
});
