// The large-novel table's row of a save that writes the whole document: the
// first save of a library stored whole by an earlier version (an import or a
// restore of such a library writes as much), asked for by opening the novel
// or by a key typed into a chapter, beside writing the same bytes with fsync,
// with the longest stall of the GTK main loop and of the page's thread during
// it (goals: under 300 ms, stalls under 16 ms), each beside an idle second.
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import {
  entryCount,
  idleLongest,
  longestWithin,
  mainLoopGaps,
  mirrorRunsPast,
  newestEntry,
  recordFrames,
  recordPageTasks,
  stopPageTasks,
} from "./frames.mjs";
import { handOverFloor } from "./handOver.mjs";
import { largeNovelTitle } from "./library.mjs";
import { fsyncWrite, saveAfterKey } from "./saves.mjs";

const ms = (value) => (value === null ? "n/a" : `${value.toFixed(value < 10 ? 1 : 0)} ms`);

/**
 * Every User Timing entry "workspace save" of the page, as newestEntry reads
 * one, with the longest page task from `margin` ms before it to `margin` ms
 * after it, and apart from it the longest of those begun once the save had
 * begun (the task that opened the novel, and asked for the save, renders the
 * workbench first and may end within the margin).
 */
const pageSaves = (browser, margin) =>
  browser.execute((margin) => {
    const longest = (spans, from, to) =>
      Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));
    return performance.getEntriesByName("workspace save").map((entry) => {
      const from = entry.startTime - margin;
      const to = entry.startTime + entry.duration + margin;
      const tasks = window.__benchTasks;
      return {
        duration: entry.duration,
        detail: entry.detail,
        task: tasks ? longest(tasks, from, to) : null,
        ownTask: tasks
          ? longest(
              tasks.filter(([a]) => a >= entry.startTime),
              from,
              to,
            )
          : null,
        from: performance.timeOrigin + from,
        to: performance.timeOrigin + to,
      };
    });
  }, margin);

/**
 * The rows, from `app`'s window on the library stored whole (before any save
 * of this program); `bytes` is the stored document, for the fsync floor. The
 * save that writes every piece is the page's first: the one the key asks for,
 * or one that opening the novel asked for already.
 */
export async function wholeSaveRows(app, bytes) {
  const { browser, profile } = app;
  // The tables of the benchmark's profile mirror the sample novel the large
  // one replaced: the page brings them up to it soon after loading. The
  // save is timed after that run, as an earlier version's library, whose
  // tables mirror what it stored, meets it.
  await mirrorRunsPast(browser, 0, "after loading", 300_000);
  const atStart = await newestEntry(browser, "table mirror");
  await recordFrames(browser);
  await recordPageTasks(browser);
  const idle = await idleLongest(browser, profile);
  const mirrored = await entryCount(browser, "table mirror");
  await openNovelText(browser, largeNovelTitle, 120_000);
  await saveAfterKey(browser, 100);
  const saves = await pageSaves(browser, 100);
  await stopPageTasks(browser);
  const save = saves.reduce((most, next) =>
    next.detail.staged > most.detail.staged ? next : most,
  );
  const loop = mainLoopGaps(profile);
  const mainLoop = loop ? longestWithin(loop, save.from, save.to) : null;
  const floor = fsyncWrite(profile.run, bytes);
  // The hand-over's floor is read once the mirror's run after the save is
  // over: it would share the window's thread with it.
  await mirrorRunsPast(browser, mirrored, "after the save", 300_000);
  const handOver = await handOverFloor(browser, save.detail.stagedCharacters, save.detail.staged);
  return [
    [
      "save writing the whole document (first of a library stored whole)",
      ms(save.duration),
      `${save.detail.staged} pieces; fsync of the same bytes ${ms(floor)} (${(save.duration / floor).toFixed(1)}x); goal under 300 ms`,
    ],
    [
      "  floor: handing over as many characters in as many pieces",
      ms(handOver),
      `${save.detail.stagedCharacters} characters in calls of the save's shape, made beforehand; nothing serialised or stored`,
    ],
    [
      "  of which: serialising (its work) / storing",
      `${ms(save.detail.serialisedMs)} (${ms(save.detail.serialisingWorkMs)}) / ${ms(save.detail.storedMs)}`,
      `the page's saves: ${saves.map((each) => `${each.detail.staged} pieces`).join(", ")}`,
    ],
    [
      "    storing: last pieces taken / the store's call",
      `${ms(save.detail.piecesTailMs ?? null)} / ${ms(save.detail.storeCallMs ?? null)}`,
      "the call: the back-end's one transaction (freeing what it replaces, writing the pieces, the commit's sync) and its hand-offs",
    ],
    [
      "  longest gap of the GTK main loop",
      ms(mainLoop),
      `idle second ${ms(idle.mainLoop)}; goal under 16 ms`,
    ],
    ["  longest task of the page's thread", ms(save.task), `idle second ${ms(idle.task)}`],
    [
      "    of those begun after the save began",
      ms(save.ownTask),
      save.ownTask < save.task
        ? "the longer one began before the save: the task that opened the novel and asked for it"
        : "",
    ],
    [
      "  (before it: the mirror's run after loading)",
      ms(atStart.duration),
      `${atStart.detail.kind}; the tables mirrored the sample novel`,
    ],
  ];
}
