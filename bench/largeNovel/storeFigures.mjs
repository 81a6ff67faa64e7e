// The large-novel table's rows of the store's other figures, measured in the
// window that bench/largeNovel.window.mjs opened on its 1,500-chapter novel:
// - memory with the novel open and edited for a minute in a program started
//   afresh: the program's process and the peak of its web process (goals:
//   under 250 MB and 600 MB);
// - the search's statements through the program's SQL bridge from the page,
//   for 2-, 3- and 4-character queries found and found nowhere (goal: 30 ms);
// - the table mirror's full rebuild (a mirror the page cannot trust), run by
//   the page as after a save, beside the sqlite3 shell running the same
//   statements in one transaction on a copy of the same database (goal: at
//   most 1.2x), and the longest gap between the page's frames meanwhile;
// - a cancel to the end of generate_text (build/bench/cancel_bench).
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { buildDir, openApp, programPid } from "../../e2e/lib/session.mjs";
import {
  firstStoredLibrary,
  openNovelText,
  passWelcome,
  poll,
  sampleTitle,
  sql,
  storedWorkspace,
} from "../../e2e/lib/workspace.mjs";
import { entryCount, newestEntry, recordFrames } from "./frames.mjs";
import { withPageModules } from "./pageModules.mjs";
import { median } from "./median.mjs";

const novelTitle = "长篇";
const rebuildRuns = 3;
const searchRuns = 15;
const editingMs = 60_000;

const ms = (value) => `${value.toFixed(value < 10 ? 1 : 0)} ms`;
const mb = (kilobytes) => `${(kilobytes / 1024).toFixed(0)} MB`;

// ---- the page ----

/** Reloads the page and opens the novel's chapter text, recording the page's frames. */
async function openNovelAfresh(browser) {
  await browser.url("app://localhost/index.html");
  await openNovelText(browser, novelTitle);
  await recordFrames(browser);
}

async function typeKey(browser, key) {
  await browser.execute(() => document.querySelector(".chapter-editor .ProseMirror").focus());
  await browser.keys(key);
}

// ---- memory ----

/** [pid, name] of every process whose parent is `parent`. */
function childProcesses(parent) {
  const children = [];
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "latin1");
      const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (ppid === Number(parent)) children.push([pid, name]);
    } catch {
      // the process ended meanwhile
    }
  }
  return children;
}

/** VmRSS and VmHWM (the peak since the last reset) of a process, in kilobytes. */
function residentKb(pid) {
  const status = readFileSync(`/proc/${pid}/status`, "latin1");
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, "m").exec(status)[1]);
  return { now: field("VmRSS"), peak: field("VmHWM") };
}

/** Sets the peak resident size of a process back to its current size. */
const resetPeak = (pid) => writeFileSync(`/proc/${pid}/clear_refs`, "5");

/**
 * Starts the program afresh on the stored novel, as an author starts it, and
 * reads the processes' memory over a minute of editing (editingMemory), beside
 * the same minute on the sample novel of a first start. The program `app` ran
 * until now is closed, and `app` is the new one afterwards. A process that has
 * run the benchmark's earlier reloads holds more (615-656 MB at the end of
 * the minute in two runs, against 410-470 MB started afresh), as does a page
 * that draws every frame, which holds the engine's collections back (755 MB
 * in a trial with the frame recorder on): the page is measured without it,
 * as the program itself draws only when something changes.
 */
export async function memoryRows(app) {
  await app.close();
  Object.assign(app, await openApp({ profile: app.profile, workspaceTimeout: 300_000 }));
  const large = await editingMemory(app, novelTitle);
  // The floor: the same minute on the sample novel of a first start.
  const sample = await openApp();
  await passWelcome(sample.browser);
  await firstStoredLibrary(sample.profile);
  await sample.close();
  const floorApp = await openApp({ profile: sample.profile });
  const floor = await editingMemory(floorApp, sampleTitle);
  await floorApp.close();
  return [
    [
      "memory after a minute of editing: program process",
      mb(large.program.now),
      `peak ${mb(large.program.peak)} (${mb(large.program.atStart)} as the minute began); sample novel ${mb(floor.program.now)}, peak ${mb(floor.program.peak)}; goal under 250 MB`,
    ],
    [
      "  web process peak during the minute",
      mb(large.web.peak),
      `${mb(large.web.now)} at its end; sample novel ${mb(floor.web.peak)}; goal under 600 MB`,
    ],
  ];
}

/**
 * Opens `title`'s text in `app` (started afresh), types into it for a minute
 * as an author would, in bursts of keys with pauses (saves run after each
 * burst, the automatic backup after the first, mirror runs after the longer
 * pauses), and answers the memory of the program's process and of its web
 * process: now, and their peaks during the minute (the program's as the
 * minute began too).
 */
async function editingMemory(app, title) {
  const { browser, profile } = app;
  const program = programPid(profile);
  const web = childProcesses(program).find(([, name]) => name.startsWith("WebKitWebProces"));
  if (!program || !web) throw new Error("the program's or its web process's pid was not found");
  await openNovelText(browser, title, 120_000);
  resetPeak(program);
  resetPeak(web[0]);
  const atStart = residentKb(program).now;
  const started = Date.now();
  for (let burst = 0; Date.now() - started < editingMs; burst += 1) {
    for (let key = 0; key < 20; key += 1) await typeKey(browser, "墨");
    await new Promise((done) => setTimeout(done, burst % 3 === 2 ? 5000 : 1500));
  }
  const memory = { program: { ...residentKb(program), atStart }, web: residentKb(web[0]) };
  // The mirror run after the last save, before the next rows change the
  // database under it.
  await poll(
    () =>
      browser.execute(() => {
        const [save] = performance.getEntriesByName("workspace save").slice(-1);
        const [mirror] = performance.getEntriesByName("table mirror").slice(-1);
        return !save || (mirror && mirror.startTime > save.startTime + save.duration);
      }),
    { timeout: 120_000, interval: 100, message: "the mirror run after the last save" },
  );
  return memory;
}

// ---- search ----

/** The database search's statement and values for `query`, as the search page sends them. */
function searchStatement(search, book, query) {
  const needle = query.trim().toLocaleLowerCase();
  const ids = JSON.stringify(book.chapters.map((chapter) => chapter.id));
  return [search.searchStatements[search.searchPath(needle)], [book.id, ids, needle]];
}

async function searchRows(browser, profile, loadModule) {
  const search = {
    ...(await loadModule("/store/search/sqlSearch.ts")),
    ...(await loadModule("/store/search/plainText.ts")),
  };
  const book = storedWorkspace(profile).novels.find((novel) => novel.title === novelTitle);
  // Words from the middle of a chapter's text, and words found nowhere.
  const text = search.searchPlainText(book.chapters[699].content).replace(/\s/g, "");
  const queries = [
    ["2 characters, found", text.slice(1200, 1202)],
    ["2 characters, found nowhere", "鲸琴"],
    ["3 characters, found", text.slice(1300, 1303)],
    ["3 characters, found nowhere", "鲸琴港"],
    ["4 characters, found", text.slice(1400, 1404)],
    ["4 characters, found nowhere", "港口旧梦"],
  ];
  const rows = [];
  for (const [label, query] of queries) {
    const [statement, values] = searchStatement(search, book, query);
    const timed = await browser.executeAsync(
      (statement, values, runs, done) => {
        const ipc = window.__INKMEADOW_IPC__;
        (async () => {
          const times = [];
          let hits = 0;
          for (let run = 0; run < runs; run += 1) {
            const started = performance.now();
            const envelope = await ipc.invoke(
              "plugin:sql|select",
              JSON.stringify({ db: "sqlite:inkmeadow.db", query: statement, values }),
            );
            if (envelope.err !== undefined) throw new Error(envelope.err);
            times.push(performance.now() - started);
            hits = envelope.ok.length;
          }
          return { times, hits };
        })().then(done, (error) => done({ error: String(error) }));
      },
      statement,
      values,
      searchRuns,
    );
    if (timed.error) throw new Error(timed.error);
    rows.push([
      `search through the SQL bridge, ${label}`,
      ms(median(timed.times)),
      `${timed.hits} texts; goal under 30 ms`,
    ]);
  }
  return rows;
}

// ---- the full rebuild ----

/** Seconds the sqlite3 shell takes to run `script` on `database`. */
function shellSeconds(database, script) {
  const started = performance.now();
  execFileSync("sqlite3", [database], { input: script, maxBuffer: 1 << 20 });
  return (performance.now() - started) / 1000;
}

/** What the two databases' mirrored chapter texts add up to, to check they agree. */
const mirroredTexts = (database) =>
  execFileSync("sqlite3", [
    database,
    "SELECT count(*), total(length(content)) FROM chapters; SELECT count(*), total(length(text)) FROM chapter_search_texts; SELECT count(*) FROM chapter_versions",
  ]).toString();

export async function rebuildRows(browser, profile, loadModule) {
  const { rebuildScript } = await loadModule("/bench/largeNovel/rebuildStatements.ts");
  const database = join(profile.dataRoot, "inkmeadow.db");
  const copy = join(profile.run, "rebuild-reference.db");
  const pairs = [];
  for (let run = 0; run < rebuildRuns; run += 1) {
    // Tables without their rows' digests cannot be trusted: they are rebuilt.
    sql(profile, "DROP TABLE IF EXISTS mirror_digests");
    sql(profile, `.backup '${copy}'`);
    await openNovelAfresh(browser);
    const before = await entryCount(browser, "table mirror");
    await typeKey(browser, "b");
    await poll(async () => (await entryCount(browser, "table mirror")) > before, {
      timeout: 300_000,
      interval: 50,
      message: "a mirror run after the save",
    });
    const page = await newestEntry(browser, "table mirror");
    if (!page.detail.rebuild) throw new Error("the mirror run was not a full rebuild");
    const [generation, savedAt] = sql(
      profile,
      "SELECT generation || '|' || document_saved_at FROM mirror_position",
    ).split("|");
    const script = rebuildScript(storedWorkspace(profile), savedAt, Number(generation));
    const shell = shellSeconds(copy, script) * 1000;
    if (mirroredTexts(copy) !== mirroredTexts(database)) {
      throw new Error("the shell's tables differ from the page's");
    }
    rmSync(copy);
    pairs.push({
      page: page.duration,
      handOver: page.detail.preparedMs,
      gap: page.gap,
      shell,
      ratio: page.duration / shell,
    });
  }
  return [
    [
      "mirror: full rebuild in the page",
      ms(median(pairs.map((pair) => pair.page))),
      `longest frame gap ${ms(median(pairs.map((pair) => pair.gap)))}`,
    ],
    [
      "  of which handing the rows over in pieces",
      ms(median(pairs.map((pair) => pair.handOver))),
      "",
    ],
    [
      "  sqlite3 shell, the same statements",
      ms(median(pairs.map((pair) => pair.shell))),
      `page / shell ${median(pairs.map((pair) => pair.ratio)).toFixed(2)}x (median of ${rebuildRuns} pairs); goal at most 1.2x`,
    ],
  ];
}

// ---- cancel ----

const cancelBench = join(buildDir, "bench", "cancel_bench");

/** Fails at once, before the long run, where the build has no benchmarks (bench/README.md). */
export function requireCancelBench() {
  if (!existsSync(cancelBench)) {
    throw new Error(
      `${cancelBench} is not built: cmake -B ${buildDir} -DINKMEADOW_BENCH=ON && cmake --build ${buildDir} --target cancel_bench`,
    );
  }
}

function cancelRows() {
  const output = execFileSync(cancelBench, { encoding: "utf8" });
  const figures = /median ([\d.]+) ms, p95 ([\d.]+) ms/.exec(output);
  if (!figures) throw new Error(`cancel_bench printed: ${output}`);
  return [
    [
      "cancel to end of generate_text",
      ms(Number(figures[1])),
      `p95 ${ms(Number(figures[2]))} (silent provider on 127.0.0.1); goal under 5 ms`,
    ],
  ];
}

/** The rows of these figures for the large-novel table. */
export async function storeFigureRows(app) {
  return withPageModules(async (loadModule) => [
    // First: it starts the program afresh, and the later rows go on in it.
    ...(await memoryRows(app)),
    // The search reads the tables that the rebuilds leave.
    ...(await rebuildRows(app.browser, app.profile, loadModule)),
    ...(await searchRows(app.browser, app.profile, loadModule)),
    ...cancelRows(),
  ]);
}
