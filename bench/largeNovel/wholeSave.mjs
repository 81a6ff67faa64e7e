// The large-novel table's row of a save that writes the whole document: the
// first save of a library stored whole by an earlier version (an import or a
// restore of such a library writes as much), from the key typed into a
// chapter to the document stored, beside writing the same bytes with fsync,
// with the longest stall of the GTK main loop and of the page's thread during
// it (goals: under 300 ms, stalls under 16 ms), each beside an idle second.
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import {
  idleLongest,
  longestWithin,
  mainLoopGaps,
  recordFrames,
  recordPageTasks,
  stopPageTasks,
} from "./frames.mjs";
import { largeNovelTitle } from "./library.mjs";
import { fsyncWrite, saveAfterKey } from "./saves.mjs";

const ms = (value) => (value === null ? "n/a" : `${value.toFixed(value < 10 ? 1 : 0)} ms`);

/**
 * The rows, from `app`'s window on the library stored whole (before any save
 * of this program); `bytes` is the stored document, for the fsync floor.
 */
export async function wholeSaveRows(app, bytes) {
  const { browser, profile } = app;
  await openNovelText(browser, largeNovelTitle);
  await recordFrames(browser);
  await recordPageTasks(browser);
  const idle = await idleLongest(browser, profile);
  const save = await saveAfterKey(browser, 100);
  await stopPageTasks(browser);
  const loop = mainLoopGaps(profile);
  const mainLoop = loop ? longestWithin(loop, save.from, save.to) : null;
  const floor = fsyncWrite(profile.run, bytes);
  return [
    [
      "save writing the whole document (first of a library stored whole)",
      ms(save.duration),
      `${save.detail.staged} pieces; fsync of the same bytes ${ms(floor)} (${(save.duration / floor).toFixed(1)}x); goal under 300 ms`,
    ],
    [
      "  of which: serialising (its work) / storing",
      `${ms(save.detail.serialisedMs)} (${ms(save.detail.serialisingWorkMs)}) / ${ms(save.detail.storedMs)}`,
      "",
    ],
    [
      "  longest gap of the GTK main loop",
      ms(mainLoop),
      `idle second ${ms(idle.mainLoop)}; goal under 16 ms`,
    ],
    ["  longest task of the page's thread", ms(save.task), `idle second ${ms(idle.task)}`],
  ];
}
