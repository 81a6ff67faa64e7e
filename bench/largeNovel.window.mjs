// A 1,500-chapter novel (bench/largeNovel.ts: 3,000 characters a chapter, two
// versions each, a 43 MB document) in the real window. Prints a table:
// - opening: the page's time from navigation to the library showing the novel,
//   and whether opening wrote anything (goals: under 1.5 s, no write);
// - reading the stored document through the page's transport;
// - saving it as the page does (document to JSON text, then the upsert through
//   the transport), beside writing the same bytes to a file with fsync, and
//   the longest gap between the page's frames while the call ran (goals: under
//   300 ms and at most 3x the fsync write; no gap over 16 ms).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/largeNovel.window.mjs
import { closeSync, fsyncSync, openSync, rmSync, writeFileSync, writeSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { createServer } from "vite";
import { openApp, saveScreenshot } from "../e2e/lib/session.mjs";
import { autoBackups, passWelcome, sql, poll, storedWorkspace } from "../e2e/lib/workspace.mjs";

const runs = 5;
const db = "sqlite:inkmeadow.db";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

async function largeDocument() {
  const server = await createServer({
    configFile: false,
    logLevel: "error",
    appType: "custom",
    server: { middlewareMode: true, hmr: false },
  });
  try {
    const { largeWorkspace } = await server.ssrLoadModule("/bench/largeNovel.ts");
    return JSON.stringify(largeWorkspace());
  } finally {
    await server.close();
  }
}

/** Median time of writing `bytes` to a new file and syncing it to disk. */
function fsyncWrite(folder, bytes) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const file = join(folder, `fsync-${run}.json`);
    const started = performance.now();
    const fd = openSync(file, "w");
    writeSync(fd, bytes);
    fsyncSync(fd);
    closeSync(fd);
    times.push(performance.now() - started);
    rmSync(file);
  }
  return median(times);
}

let app;
let profile;
let payload;
before(async () => {
  payload = await largeDocument();
  app = await openApp();
  profile = app.profile;
  await passWelcome(app.browser);
  await poll(() => storedWorkspace(profile).novels?.length, {
    message: "the first stored library",
  });
  await app.close();
  const file = join(profile.run, "large.json");
  // The stored document, as the page would have saved it, keeping the
  // library's own settings.
  const stored = storedWorkspace(profile);
  const large = JSON.parse(payload);
  payload = JSON.stringify({ ...stored, ...large, settings: stored.settings });
  writeFileSync(file, payload);
  sql(
    profile,
    `UPDATE workspace_state SET payload = CAST(readfile('${file}') AS TEXT) WHERE id = 1`,
  );
  rmSync(file);
  app = await openApp({ profile });
}, 600_000);
after(() => app?.close());

test("a 1,500-chapter novel in the real window", { timeout: 600_000 }, async () => {
  const { browser } = app;
  await browser.setTimeout({ script: 170_000 });
  const rows = [];
  const bytes = Buffer.from(payload);
  rows.push(["document", `${(bytes.length / 1e6).toFixed(1)} MB of UTF-8`, ""]);

  // Opening: the page loads again, from navigation to the novel on the shelf.
  const writtenBefore = sql(profile, "SELECT updated_at FROM workspace_state WHERE id = 1");
  const backupsBefore = autoBackups(profile).length;
  const openings = [];
  const shelfShows = () =>
    browser.execute(() =>
      Array.from(document.querySelectorAll(".library-page .book-info h3")).some(
        (title) => title.textContent === "长篇",
      ),
    );
  for (let run = 0; run < 3; run += 1) {
    await browser.url("app://localhost/index.html");
    try {
      await browser.waitUntil(shelfShows, { timeout: 60000, interval: 5 });
    } catch (error) {
      await saveScreenshot(browser, "bench-large-novel-opening.png");
      throw error;
    }
    // Milliseconds since the navigation began, a poll's length late at most.
    openings.push(await browser.execute(() => performance.now()));
  }
  await new Promise((done) => setTimeout(done, 2000));
  const wrote =
    sql(profile, "SELECT updated_at FROM workspace_state WHERE id = 1") !== writtenBefore ||
    autoBackups(profile).length !== backupsBefore;
  rows.push(["opening: library shown", ms(median(openings)), "goal under 1,500 ms"]);
  rows.push(["opening: writes", wrote ? "yes" : "none", "goal none"]);

  // Reading, then saving, through the page's own transport.
  const figures = await browser.executeAsync(
    (db, runs, done) => {
      const ipc = window.__INKMEADOW_IPC__;
      const call = async (cmd, args) => {
        const envelope = await ipc.invoke(cmd, JSON.stringify(args));
        if (envelope.err !== undefined) throw new Error(envelope.err);
        return envelope.ok;
      };
      // The longest gap between two frames while `work` runs.
      const framesDuring = async (work) => {
        let last = performance.now();
        let worst = 0;
        let running = true;
        const tick = () => {
          const now = performance.now();
          worst = Math.max(worst, now - last);
          last = now;
          if (running) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        await new Promise((next) => requestAnimationFrame(next));
        worst = 0;
        last = performance.now();
        await work();
        running = false;
        return worst;
      };
      (async () => {
        const result = { read: [], text: [], call: [], gap: [] };
        let document = null;
        for (let run = 0; run < runs; run += 1) {
          const started = performance.now();
          const [row] = await call("plugin:sql|select", {
            db,
            query: "SELECT payload FROM workspace_state WHERE id = 1",
            values: [],
          });
          document = JSON.parse(row.payload);
          result.read.push(performance.now() - started);
        }
        for (let run = 0; run < runs; run += 1) {
          const started = performance.now();
          const text = JSON.stringify(document);
          const called = performance.now();
          result.text.push(called - started);
          result.gap.push(
            await framesDuring(() =>
              call("plugin:sql|execute", {
                db,
                query: "UPDATE workspace_state SET payload = $1, updated_at = $2 WHERE id = 1",
                values: [text, new Date().toISOString()],
              }),
            ),
          );
          result.call.push(performance.now() - called);
        }
        return result;
      })().then(done, (error) => done({ error: String(error) }));
    },
    db,
    runs,
  );
  if (figures.error) throw new Error(figures.error);
  const save = figures.text.map((text, run) => text + figures.call[run]);
  const reference = fsyncWrite(profile.run, bytes);
  rows.push(["read the document (call and JSON.parse)", ms(median(figures.read)), ""]);
  rows.push(["save: document to JSON text", ms(median(figures.text)), ""]);
  rows.push(["save: the call (transport and SQLite)", ms(median(figures.call)), ""]);
  rows.push([
    "save: whole",
    ms(median(save)),
    `${(median(save) / reference).toFixed(1)}x the fsync write; goal under 300 ms, at most 3x`,
  ]);
  rows.push(["reference: write the same bytes with fsync", ms(reference), ""]);
  rows.push([
    "save: longest frame gap during the call",
    ms(median(figures.gap)),
    "goal under 16 ms",
  ]);
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    rows
      .map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`)
      .join("\n"),
  );
});
