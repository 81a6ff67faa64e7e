// The large-novel table's row of the first save after opening a library stored
// whole by an earlier version, the one a key typed into a chapter asks for
// (with opening the novel, when that asked for one too and was not saved
// first): it writes the pieces the library lacks once opened (every one where
// the page splits the document itself, else those the key changed), printed
// beside writing the same bytes with fsync, with the longest stall of the GTK
// main loop and of the page's thread during it (goals: under 300 ms, stalls
// under 16 ms), each beside an idle second.
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import {
  entryCount,
  firstSaveAfter,
  idleLongest,
  longestWithin,
  mainLoopGaps,
  mirrorRunsPast,
  newestEntry,
  pageSaves,
  recordFrames,
  recordPageTasks,
  stopPageTasks,
} from "./frames.mjs";
import { handOverFloor } from "./handOver.mjs";
import { largeNovelTitle } from "./library.mjs";
import { fsyncWrite, saveAfterKey } from "./saves.mjs";

const margin = 100;
export const ms = (value) => (value === null ? "n/a" : `${value.toFixed(value < 10 ? 1 : 0)} ms`);

/** The hand-over floor of `save` (pageSaves). */
export const saveHandOver = (browser, save) =>
  handOverFloor(browser, save.detail.stagedCharacters, save.detail.staged);

/**
 * The rows of `save` (pageSaves) under `label`: its time beside `fsync` (the
 * stored bytes written with fsync), its hand-over floor, and its split;
 * `saves` notes the other saves it was picked from.
 */
export const documentSaveRows = (label, save, { fsync, handOver, saves }) => [
  [
    label,
    ms(save.duration),
    `${save.detail.staged} pieces staged; fsync of the same bytes ${ms(fsync)} (${(save.duration / fsync).toFixed(1)}x); goal under 300 ms`,
  ],
  [
    "  floor: handing over as many characters in as many pieces",
    ms(handOver),
    `${save.detail.stagedCharacters} characters in calls of the save's shape, made beforehand; nothing serialised or stored`,
  ],
  [
    "  of which: serialising (its work) / storing",
    `${ms(save.detail.serialisedMs)} (${ms(save.detail.serialisingWorkMs)}) / ${ms(save.detail.storedMs)}`,
    saves,
  ],
  [
    "    storing: last pieces taken / the store's call",
    `${ms(save.detail.piecesTailMs ?? null)} / ${ms(save.detail.storeCallMs ?? null)}`,
    "the call: the back-end's one transaction (freeing what it replaces, writing the pieces, the commit's sync) and its hand-offs",
  ],
];

/**
 * The rows, from `app`'s window on the library stored whole (before any save
 * of this program); `bytes` is the stored document, for the fsync floor. The
 * save timed is the first to store a key typed into a chapter once the novel
 * is open; a save that opening the novel asked for before it is printed
 * beside it.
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
  const keyed = Date.now();
  await saveAfterKey(browser);
  // The key's save stages at least its chapter: a save that begins first,
  // without it, is the one opening the novel asked for.
  const save = await firstSaveAfter(browser, keyed, margin, (each) => each.detail.staged > 0);
  const saves = await pageSaves(browser, margin);
  await stopPageTasks(browser);
  const opening = saves.filter((each) => each.from < save.from);
  const loop = mainLoopGaps(profile);
  const mainLoop = loop ? longestWithin(loop, save.from, save.to) : null;
  const fsync = fsyncWrite(profile.run, bytes);
  // The hand-over's floor is read once the mirror's run after the save is
  // over: it would share the window's thread with it.
  await mirrorRunsPast(browser, mirrored, "after the save", 300_000);
  const handOver = await saveHandOver(browser, save);
  return [
    ...documentSaveRows("first save after opening a library stored whole (a key typed)", save, {
      fsync,
      handOver,
      saves: `the page's saves: ${saves.map((each) => `${each.detail.staged} pieces`).join(", ")}`,
    }),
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
        ? "the longer one began before the save: the task that asked for it"
        : "",
    ],
    ...opening.map((each) => [
      "  (before it: a save opening the novel asked for)",
      ms(each.duration),
      `${each.detail.staged} pieces staged; longest task of the page's thread ${ms(each.task)}`,
    ]),
    [
      "  (before it: the mirror's run after loading)",
      ms(atStart.duration),
      `${atStart.detail.kind}; the tables mirrored the sample novel`,
    ],
  ];
}
