// How long the store's work on a 1,500-chapter novel takes: the save (document
// text and upsert), one mirror run (statement building, and the whole run on a
// real SQLite file with and without one transaction), and the searches.
// Run with: npx vitest bench --run bench/persistence.bench.ts

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, bench, describe } from "vitest";
import { mirrorWorkspaceTables } from "../store/persistence/mirror";
import { buildMirrorStatements } from "../store/persistence/mirrorRows";
import { upsertWorkspaceSql } from "../store/persistence/mirrorSql";
import { SqliteBridge } from "../store/persistence/testing/sqliteBridge";
import { searchNovelInMemory } from "../store/search/liveSearch";
import { mergeSearchHits } from "../store/search/mergeHits";
import { fullTextPhrase, fullTextSearchSql, likeSearchSql } from "../store/search/sqlSearch";
import { escapeLike } from "../store/search/plainText";
import { largeWorkspace } from "./largeNovel";

const workspace = largeWorkspace();
const book = workspace.novels[0];
const folder = mkdtempSync(join(tmpdir(), "inkmeadow-bench-"));
let bridge: SqliteBridge;

async function timed(label: string, work: () => Promise<unknown>): Promise<number> {
  const started = performance.now();
  await work();
  const ms = performance.now() - started;
  console.log(`${label}: ${ms.toFixed(0)} ms`);
  return ms;
}

/** The run without its transaction: one commit per statement. */
async function mirrorRunStatementByStatement(): Promise<void> {
  for (const statement of buildMirrorStatements(workspace)) {
    await bridge.execute(statement.query, statement.values);
  }
}

beforeAll(async () => {
  const payload = JSON.stringify(workspace);
  console.log(
    `workspace: ${book.chapters.length} chapters, document ${(payload.length / 1e6).toFixed(1)} M UTF-16 units, ${(Buffer.byteLength(payload) / 1e6).toFixed(1)} MB UTF-8`,
  );
  console.log(`mirror statements per run: ${buildMirrorStatements(workspace).length}`);
  bridge = await SqliteBridge.migrated(join(folder, "inkmeadow.db"));
  await timed("save on SQLite (upsert of the document)", () =>
    bridge.execute(upsertWorkspaceSql, [payload, "t"]),
  );
  await timed("mirror run on SQLite, one transaction", () =>
    mirrorWorkspaceTables(bridge, workspace),
  );
  await timed("mirror run on SQLite, one commit per statement", mirrorRunStatementByStatement);
  await timed("full-text search on SQLite (3 characters)", () =>
    bridge.select(fullTextSearchSql, [book.id, fullTextPhrase("灯塔潮")]),
  );
  await timed("LIKE search on SQLite (2 characters)", () =>
    bridge.select(likeSearchSql, [book.id, `%${escapeLike("灯塔")}%`]),
  );
}, 600_000);

afterAll(() => {
  bridge.close();
  rmSync(folder, { recursive: true, force: true });
});

describe("1,500 chapters x 3,000 characters, 2 versions each", () => {
  bench("save: document as JSON text", () => {
    JSON.stringify(workspace);
  });

  bench("mirror: build the statements of one run", () => {
    buildMirrorStatements(workspace);
  });

  bench("search: live search of a 3-character phrase", () => {
    searchNovelInMemory(book, "灯塔潮");
  });

  bench("search: live search and merge with 100 database hits", () => {
    const live = searchNovelInMemory(book, "灯塔");
    const databaseHits = book.chapters.slice(0, 100).map((c) => ({ ...c, snippet: "", id: c.id }));
    mergeSearchHits(databaseHits, live);
  });
});
