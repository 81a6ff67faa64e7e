// The large-novel table's rows of the page's own saves, in the window that
// opened the 1,500-chapter novel (its chapter text shown): a key typed into the
// chapter starts the page's save after its pause (its User Timing entry
// "workspace save"), and 3.5 s later the table mirror ("table mirror"). Printed
// beside writing the same bytes with fsync (goal: under 300 ms and at most 3x),
// with the longest main-thread stall during a save (goal: under 16 ms) read
// three ways, each beside the same reading of an idle second:
// - the longest task of the page's thread, by a heartbeat of messages;
// - the longest gap of the GTK main loop, by the test program's heartbeat;
// - the longest gap between the page's frames (a frame's interval is about
//   16.7 ms here, so this one cannot show a stall under it).
// A save's stall counts from 100 ms before its entry (the task that starts
// the save, the editor's hand-over of its text included) to 100 ms after it.
import { closeSync, fsyncSync, openSync, rmSync, writeSync } from "node:fs";
import { join } from "node:path";
import {
  entryCount,
  idleLongest,
  longestWithin,
  mainLoopGaps,
  newestEntry,
  recordFrames,
  recordPageTasks,
  stopPageTasks,
} from "./frames.mjs";
import { median } from "./median.mjs";

const runs = 7;
const saveMargin = 100;

const ms = (value) => (value === null ? "n/a" : `${value.toFixed(value < 10 ? 1 : 0)} ms`);
const range = (values) => `${ms(Math.min(...values))}–${ms(Math.max(...values))}`;

/** Median time of writing `bytes` to a new file and syncing it to disk. */
export function fsyncWrite(folder, bytes) {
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

/** Types a key into the chapter open and answers the page's save it starts. */
export async function saveAfterKey(browser, margin = 0) {
  const entries = () => entryCount(browser, "workspace save");
  const saved = await entries();
  await browser.execute(() => document.querySelector(".chapter-editor .ProseMirror").focus());
  await browser.keys("a");
  await browser.waitUntil(async () => (await entries()) > saved, {
    timeout: 120_000,
    interval: 20,
    timeoutMsg: "no save after a key",
  });
  // What the save left for later tasks runs within the margin after it.
  await new Promise((done) => setTimeout(done, margin));
  return newestEntry(browser, "workspace save", margin);
}

/**
 * The rows of saves after a key in `app`'s window, which shows the novel's
 * chapter text. `bytes` is the stored document, for the fsync reference.
 */
export async function saveRows(app, bytes) {
  const { browser, profile } = app;
  const entries = (name) => entryCount(browser, name);
  await recordFrames(browser);
  await recordPageTasks(browser);
  const idle = await idleLongest(browser, profile);
  const saves = [];
  const mirrors = [];
  for (let run = 0; run <= runs; run += 1) {
    const mirrored = await entries("table mirror");
    saves.push(await saveAfterKey(browser, saveMargin));
    await browser.waitUntil(async () => (await entries("table mirror")) > mirrored, {
      timeout: 300_000,
      interval: 50,
      timeoutMsg: "no mirror run after a save",
    });
    mirrors.push(await newestEntry(browser, "table mirror"));
  }
  const idleAfter = await idleLongest(browser, profile);
  await stopPageTasks(browser);
  const loop = mainLoopGaps(profile);
  for (const save of saves) save.mainLoop = loop ? longestWithin(loop, save.from, save.to) : null;

  const [openingSave, ...editSaves] = saves;
  const editMirrors = mirrors.slice(1);
  const reference = fsyncWrite(profile.run, bytes);
  const saveTime = median(editSaves.map((save) => save.duration));
  const detail = (key) => ms(median(editSaves.map((save) => save.detail[key])));
  const stall = (key) => editSaves.map((save) => save[key]);
  const idleOf = (key) => `idle second ${ms(idle[key])}, ${ms(idleAfter[key])}`;
  const stallRow = (label, key) =>
    loop || key !== "mainLoop"
      ? [
          label,
          ms(median(stall(key))),
          `${range(stall(key))} over ${editSaves.length} saves; ${idleOf(key)}`,
        ]
      : [label, "n/a", "the program records no main loop gaps"];
  return [
    [
      "first save after opening",
      ms(openingSave.duration),
      `${openingSave.detail.staged} pieces sent; longest page task ${ms(openingSave.task)}`,
    ],
    [
      "save after a key in one chapter",
      ms(saveTime),
      `${(saveTime / reference).toFixed(1)}x the fsync write; goal under 300 ms, at most 3x`,
    ],
    [
      "  of which: serialising (its work) / storing (staging and the call)",
      `${detail("serialisedMs")} (${detail("serialisingWorkMs")}) / ${detail("storedMs")}`,
      "",
    ],
    ["reference: write the same bytes with fsync", ms(reference), ""],
    stallRow("save: longest task of the page's thread (goal under 16 ms)", "task"),
    stallRow("save: longest gap of the GTK main loop (goal under 16 ms)", "mainLoop"),
    stallRow("save: longest frame gap", "gap"),
    [
      "mirror after a key in one chapter",
      ms(median(editMirrors.map((mirror) => mirror.duration))),
      `goal under 200 ms; ${range(editMirrors.map((m) => m.duration))} over ${editMirrors.length} runs; longest frame gap ${ms(median(editMirrors.map((m) => m.gap)))}`,
    ],
    [
      "  of which the page's work before its call",
      ms(median(editMirrors.map((mirror) => mirror.detail.preparedMs))),
      range(editMirrors.map((m) => m.detail.preparedMs)),
    ],
  ];
}
