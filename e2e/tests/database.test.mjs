// The page's database: start-up opens and migrates it, and the page reads and
// writes it through the SQL bridge.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { invokeInPage, invokeTextInPage, openApp } from "../lib/session.mjs";

const messageLimit = 1024 * 1024;

describe("database through the SQL bridge", () => {
  let app;
  before(async () => {
    // One call may carry 256 MiB; this session's program takes 1 MiB.
    app = await openApp({ env: { INKMEADOW_TEST_MESSAGE_LIMIT: String(messageLimit) } });
  });
  after(async () => app?.close());

  it("opens the migrated database in write-ahead-log mode at start", () => {
    // The isolated profile keeps the page's database in its data root.
    const file = join(app.profile.dataRoot, "inkmeadow.db");
    assert.ok(existsSync(file), file);
    // The program may be writing at that moment (its first save, the mirror):
    // the shell waits for the lock as the program's own connections do.
    const sql = (query) =>
      execFileSync("sqlite3", ["-cmd", ".timeout 5000", file, query], { encoding: "utf8" }).trim();
    assert.equal(sql("PRAGMA journal_mode"), "wal");
    // Every migration the program knows ran, in order, each once.
    assert.equal(
      sql("SELECT count(*) = max(version) AND min(success) = 1 FROM _schema_migrations"),
      "1",
    );
    assert.ok(Number(sql("SELECT max(version) FROM _schema_migrations")) >= 16);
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

  it("stops a named long write the page asks to stop, rolled back", async () => {
    const answers = await app.browser.executeAsync((done) => {
      const invoke = (cmd, args) => window.__INKMEADOW_IPC__.invoke(cmd, JSON.stringify(args));
      const db = "sqlite:inkmeadow.db";
      const query =
        "BEGIN IMMEDIATE; CREATE TABLE e2e_stopped (x); WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 200000000) INSERT INTO e2e_stopped SELECT x FROM c; COMMIT";
      const write = invoke("plugin:sql|execute", { db, query, values: [], stoppable: "e2e run" });
      setTimeout(async () => {
        const stop = await invoke("plugin:sql|stop", { name: "e2e run" });
        const left = await invoke("plugin:sql|select", {
          db,
          query: "SELECT count(*) AS n FROM sqlite_master WHERE name = 'e2e_stopped'",
          values: [],
        });
        done({ write: await write, stop, left });
      }, 300);
    });
    assert.equal(answers.stop.ok, true, JSON.stringify(answers));
    assert.equal(answers.write.err, "error returned from database: (code: 9) interrupted");
    assert.deepEqual(answers.left.ok, [{ n: 0 }]);
  });

  it("stores a lone surrogate as U+FFFD instead of refusing the call", async () => {
    const { browser } = app;
    const db = "sqlite:inkmeadow.db";
    // A summary cut by UTF-16 units inside an emoji ends in half of it.
    const cut = "潮声😀".slice(0, 3);
    const inserted = await invokeInPage(browser, "plugin:sql|execute", {
      db,
      query: "INSERT INTO e2e_notes (body) VALUES ($1), ($2)",
      values: [cut, "\udc00尾"],
    });
    assert.equal(inserted.err, undefined, JSON.stringify(inserted));
    const rows = await invokeInPage(browser, "plugin:sql|select", {
      db,
      query: "SELECT body FROM e2e_notes WHERE id > 1 ORDER BY id",
      values: [],
    });
    assert.deepEqual(rows.ok, [{ body: "潮声\ufffd" }, { body: "\ufffd尾" }]);
  });

  it("refuses arguments nested too deep, too large or not JSON, and keeps serving", async () => {
    const { browser } = app;
    const deep = `{"providerId":${"[".repeat(100000)}${"]".repeat(100000)}}`;
    const refused = await invokeTextInPage(browser, "has_api_key", deep);
    assert.equal(
      refused.err,
      "invalid args for command `has_api_key`: JSON nested deeper than 256 levels",
    );
    assert.equal(
      (await invokeTextInPage(browser, "has_api_key", "{")).err,
      "malformed command call",
    );
    const oversized = await invokeInPage(browser, "plugin:sql|load", {
      db: "x".repeat(messageLimit - 8),
    });
    assert.equal(
      oversized.err,
      `invalid args for command \`plugin:sql|load\`: the arguments take ${messageLimit + 1} bytes, more than the ${messageLimit} bytes one call may carry`,
    );
    const raw = await browser.executeAsync((done) => {
      window.webkit.messageHandlers.inkmeadow
        .postMessage({ cmd: "has_api_key", args: { providerId: "p" } })
        .then(
          () => done("answered"),
          (error) => done(String(error)),
        );
    });
    assert.match(raw, /malformed command call/);
    const after = await invokeInPage(browser, "plugin:sql|select", {
      db: "sqlite:inkmeadow.db",
      query: "SELECT count(*) AS n FROM e2e_notes",
      values: [],
    });
    assert.deepEqual(after.ok, [{ n: 3 }]);
  });
});
