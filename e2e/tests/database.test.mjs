// The page's database: start-up opens and migrates it, and the page reads and
// writes it through the SQL bridge.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { invokeInPage, openApp } from "../lib/session.mjs";

describe("database through the SQL bridge", () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => app?.close());

  it("opens the migrated database in write-ahead-log mode at start", () => {
    // The isolated profile keeps the page's database in its data root.
    const file = join(app.profile.dataRoot, "inkmeadow.db");
    assert.ok(existsSync(file), file);
    const sql = (query) => execFileSync("sqlite3", [file, query], { encoding: "utf8" }).trim();
    assert.equal(sql("PRAGMA journal_mode"), "wal");
    assert.equal(sql("SELECT count(*) FROM _schema_migrations"), "13");
  });

  it("inserts and reads back a row with Chinese text from the page", async () => {
    const { browser } = app;
    const db = "sqlite:inkmeadow.db";
    const loaded = await invokeInPage(browser, "plugin:sql|load", { db });
    assert.equal(loaded.err, undefined, JSON.stringify(loaded));
    const created = await invokeInPage(browser, "plugin:sql|execute", {
      db,
      query: "CREATE TABLE IF NOT EXISTS e2e_notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)",
      values: [],
    });
    assert.equal(created.err, undefined, JSON.stringify(created));
    const inserted = await invokeInPage(browser, "plugin:sql|execute", {
      db,
      query: "INSERT INTO e2e_notes (body) VALUES ($1)",
      values: ["雾港来信：潮声里的旧信"],
    });
    assert.deepEqual(inserted.ok?.[0], 1, JSON.stringify(inserted));
    const rows = await invokeInPage(browser, "plugin:sql|select", {
      db,
      query: "SELECT body FROM e2e_notes WHERE body LIKE ?",
      values: ["%旧信%"],
    });
    assert.deepEqual(rows.ok, [{ body: "雾港来信：潮声里的旧信" }]);
  });
});
