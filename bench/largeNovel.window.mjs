// A 1,500-chapter novel (bench/largeNovel.ts: 3,000 characters a chapter, two
// versions each, a 43 MB document) in the real window. Prints a table:
// - opening a library stored whole, as versions before the document was kept
//   in pieces stored it, and the first save after it (every piece written);
// - opening: bench/largeNovel/opening.mjs;
// - the page's own saves after a key typed into a chapter (the first one after
//   opening included), beside writing the same bytes to a file with fsync, and
//   the longest gap between the page's frames while a save ran (goals: under
//   300 ms and at most 3x the fsync write; no gap over 16 ms), beside the
//   longest gap of an idle second;
// - the table mirror after those saves (goal after one edit: under 200 ms);
// - memory, search, the mirror's full rebuild and cancel: bench/largeNovel/storeFigures.mjs.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh --test-timeout=1800000 bench/largeNovel.window.mjs
import { closeSync, fsyncSync, openSync, rmSync, writeSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { saveScreenshot } from "../e2e/lib/session.mjs";
import { openNovelText } from "../e2e/lib/workspace.mjs";
import { coldStartRows } from "./largeNovel/coldStart.mjs";
import { entryCount, newestEntry, recordFrames } from "./largeNovel/frames.mjs";
import { openLargeLibrary } from "./largeNovel/library.mjs";
import { openLibrary, openingRows } from "./largeNovel/opening.mjs";
import { storeFigureRows } from "./largeNovel/storeFigures.mjs";
import { typingRows } from "./largeNovel/typing.mjs";

const runs = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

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
  ({ app, payload } = await openLargeLibrary());
  profile = app.profile;
}, 600_000);
after(() => app?.close());

test("a 1,500-chapter novel in the real window", { timeout: 1_200_000 }, async () => {
  const { browser } = app;
  await browser.setTimeout({ script: 170_000 });
  const rows = [];
  const bytes = Buffer.from(payload);
  rows.push(["document", `${(bytes.length / 1e6).toFixed(1)} MB of UTF-8`, ""]);

  const entries = (name) => entryCount(browser, name);
  const newest = (name) => newestEntry(browser, name);
  // Types a key into the chapter open and answers the page's save it starts.
  const saveAfterKey = async () => {
    const saved = await entries("workspace save");
    await browser.execute(() => document.querySelector(".chapter-editor .ProseMirror").focus());
    await browser.keys("a");
    await browser.waitUntil(async () => (await entries("workspace save")) > saved, {
      timeout: 120_000,
      interval: 20,
      timeoutMsg: "no save after a key",
    });
    return newest("workspace save");
  };

  // A library stored whole by an earlier version, and the save that first
  // stores it in pieces.
  const earlier = await openLibrary(browser);
  rows.push(["opening a library stored whole (earlier versions)", ms(earlier.shown), ""]);
  await openNovelText(browser, "长篇");
  const firstMirrored = await entries("table mirror");
  const firstSave = await saveAfterKey();
  rows.push([
    "  the first save after it (every piece written)",
    ms(firstSave.duration),
    `${firstSave.detail.staged} pieces`,
  ]);
  await browser.waitUntil(async () => (await entries("table mirror")) > firstMirrored, {
    timeout: 300_000,
    interval: 50,
    timeoutMsg: "no mirror run after the first save",
  });
  const firstMirror = await newest("table mirror");

  rows.push(...(await openingRows(app, 3)));

  // Saving as the page saves: a key typed into the chapter opened starts the page's
  // own save (its User Timing entry "workspace save"), and 3.5 s later the
  // table mirror ("table mirror"); the page's frames are recorded throughout.
  await saveScreenshot(browser, "bench-large-novel-library.png");
  await openNovelText(browser, "长篇");
  await recordFrames(browser);
  const idleGap = await browser.executeAsync((done) => {
    const from = performance.now();
    setTimeout(() => {
      const gaps = window.__benchFrames.filter(([, to]) => to > from).map(([a, b]) => b - a);
      done(Math.max(0, ...gaps));
    }, 1000);
  });
  const saves = [];
  const mirrors = [];
  for (let run = 0; run <= runs; run += 1) {
    const mirrored = await entries("table mirror");
    saves.push(await saveAfterKey());
    await browser.waitUntil(async () => (await entries("table mirror")) > mirrored, {
      timeout: 300_000,
      interval: 50,
      timeoutMsg: "no mirror run after a save",
    });
    mirrors.push(await newest("table mirror"));
  }
  const [openingSave, ...editSaves] = saves;
  const editMirrors = mirrors.slice(1);
  const reference = fsyncWrite(profile.run, bytes);
  const saveTime = median(editSaves.map((save) => save.duration));
  rows.push([
    "first save after opening",
    ms(openingSave.duration),
    `${openingSave.detail.staged} pieces sent; longest frame gap ${ms(openingSave.gap)}`,
  ]);
  rows.push([
    "save after a key in one chapter",
    ms(saveTime),
    `${(saveTime / reference).toFixed(1)}x the fsync write; goal under 300 ms, at most 3x`,
  ]);
  const detail = (key) => ms(median(editSaves.map((save) => save.detail[key])));
  rows.push([
    "  of which: serialising (its work) / storing (staging and the call)",
    `${detail("serialisedMs")} (${detail("serialisingWorkMs")}) / ${detail("storedMs")}`,
    "",
  ]);
  rows.push(["reference: write the same bytes with fsync", ms(reference), ""]);
  rows.push([
    "save: longest frame gap during it",
    ms(median(editSaves.map((save) => save.gap))),
    `goal under 16 ms; idle window ${ms(idleGap)}`,
  ]);
  rows.push([
    `mirror: first run (${firstMirror.detail.rebuild ? "full rebuild" : "update"})`,
    ms(firstMirror.duration),
    `longest frame gap ${ms(firstMirror.gap)}`,
  ]);
  rows.push([
    "mirror after a key in one chapter",
    ms(median(editMirrors.map((mirror) => mirror.duration))),
    `goal under 200 ms; longest frame gap ${ms(median(editMirrors.map((m) => m.gap)))}`,
  ]);
  rows.push(...(await coldStartRows()));
  rows.push(...(await storeFigureRows(app)));
  rows.push(...(await typingRows()));
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    rows
      .map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`)
      .join("\n"),
  );
});
