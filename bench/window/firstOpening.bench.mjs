// The first opening of the chapter workbench after the program starts, on the
// 1,500-chapter novel of bench/largeNovel.ts (stored in pieces, as after its
// first save): the program is started several times, and each time the
// novel's card is clicked a second after the library is read (as a person
// would; INKMEADOW_BENCH_PAUSE_MS sets another pause, 0 clicks at once):
// from the click to the workbench laid out and to the next frame painted,
// with the longest hold of the page's thread meanwhile and in the 1.5 s after
// that frame; beside the later openings of the same starts (from the library
// again). Goal: no opening holds the page's thread over 100 ms. Prints
// medians over the starts (INKMEADOW_BENCH_STARTS, 7 by default), each
// start's hold and the load average; asserts nothing.
// Run with: e2e/run.sh --test-timeout=1800000 bench/window/firstOpening.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { openApp, programPid } from "../../e2e/lib/session.mjs";
import { poll } from "../../e2e/lib/workspace.mjs";
import { entryCount, mirrorRunsPast } from "../largeNovel/frames.mjs";
import { openLargeLibrary } from "../largeNovel/library.mjs";
import { median } from "../largeNovel/median.mjs";
import { saveAfterKey } from "../largeNovel/saves.mjs";
import { clickTimed, installProbes } from "./pageProbes.mjs";

const starts = Number(process.env.INKMEADOW_BENCH_STARTS ?? 7);
const pauseMs = Number(process.env.INKMEADOW_BENCH_PAUSE_MS ?? 1000);
const laterOpenings = 3;
const linger = 1500;
const workbench = ".chapter-workbench .chapter-row.active";
const card = ".book-card:not(.new-book-card)";
const ms = (value) => `${value.toFixed(1)} ms`;

/** Closes `app` and waits for its program to end: a new start would hand over to it. */
async function closed(app) {
  await app.close();
  await poll(() => !programPid(app.profile), { timeout: 120_000, message: "the program's end" });
}

it(
  "the first opening of the chapter workbench after the start",
  { timeout: 1_800_000 },
  async () => {
    const { app, payload } = await openLargeLibrary();
    // The first save after a key stores the library in pieces, as every later
    // start reads it.
    await installProbes(app.browser);
    await clickTimed(app.browser, card, null, workbench);
    await (await app.browser.$("//button[@role='tab'][normalize-space()='正文']")).click();
    await (await app.browser.$(".chapter-editor .ProseMirror")).waitForExist({ timeout: 15_000 });
    const mirrored = await entryCount(app.browser, "table mirror");
    await saveAfterKey(app.browser);
    await mirrorRunsPast(app.browser, mirrored, "after the first save");
    await closed(app);

    const loadBefore = loadavg()[0];
    const firsts = [];
    const laters = [];
    for (let start = 0; start < starts; start += 1) {
      const started = await openApp({ profile: app.profile, workspaceTimeout: 300_000 });
      const { browser } = started;
      try {
        await browser.setTimeout({ script: 300_000 });
        await installProbes(browser);
        await new Promise((done) => setTimeout(done, pauseMs));
        firsts.push({
          ...(await clickTimed(browser, card, null, workbench, linger)),
          load: loadavg()[0],
        });
        for (let round = 0; round < laterOpenings; round += 1) {
          await clickTimed(browser, ".top-home", null, ".library-page");
          laters.push(await clickTimed(browser, card, null, workbench, linger));
        }
      } finally {
        await closed(started);
      }
    }
    const row = (name, times) => {
      const of = (key) => median(times.map((time) => time[key]));
      const each = times.map((time) => time.held.toFixed(0)).join(", ");
      return `${name}: held ${ms(of("held"))} (${each}), ${ms(of("laidOut"))} to laid out, ${ms(of("painted"))} to painted; held ${ms(of("heldAfter"))} in the ${linger} ms after`;
    };
    console.log(
      [
        `${starts} starts of a ${(Buffer.byteLength(payload) / 1e6).toFixed(0)} MB library, the card clicked ${pauseMs} ms after the library was read; medians:`,
        row("the first opening from the novel's card after the start", firsts),
        row(`later openings (${laterOpenings} a start)`, laters),
        `load average at each first opening ${firsts.map((time) => time.load.toFixed(1)).join(", ")}; ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end (${new Date().toISOString()})`,
      ].join("\n"),
    );
  },
);
