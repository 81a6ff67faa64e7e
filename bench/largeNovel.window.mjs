// A 1,500-chapter novel (bench/largeNovel.ts: 3,000 characters a chapter, two
// versions each, a 43 MB document) in the real window. Prints a table:
// - opening a library stored whole, as versions before the document was kept
//   in pieces stored it, and the first save after it (every piece written);
// - opening: bench/largeNovel/opening.mjs;
// - the page's own saves after a key typed into a chapter, beside writing the
//   same bytes with fsync, the longest stall of the page's thread and of the
//   GTK main thread during a save, and the mirror: bench/largeNovel/saves.mjs;
// - memory, search, the mirror's full rebuild and cancel: bench/largeNovel/storeFigures.mjs;
// - cold start and typing: bench/largeNovel/coldStart.mjs, bench/largeNovel/typing.mjs.
// Run after a build with the benchmarks (bench/README.md), under the end-to-end environment:
//   e2e/run.sh --test-timeout=1800000 bench/largeNovel.window.mjs
import { loadavg } from "node:os";
import { after, before, test } from "node:test";
import { saveScreenshot } from "../e2e/lib/session.mjs";
import { openNovelText } from "../e2e/lib/workspace.mjs";
import { coldStartRows } from "./largeNovel/coldStart.mjs";
import { entryCount, mainLoopGapsEnvironment, newestEntry } from "./largeNovel/frames.mjs";
import { largeNovelTitle, openLargeLibrary } from "./largeNovel/library.mjs";
import { openLibrary, openingRows } from "./largeNovel/opening.mjs";
import { saveAfterKey, saveRows } from "./largeNovel/saves.mjs";
import { requireCancelBench, storeFigureRows } from "./largeNovel/storeFigures.mjs";
import { typingRows } from "./largeNovel/typing.mjs";

const ms = (value) => `${value.toFixed(0)} ms`;

let app;
let payload;
before(async () => {
  requireCancelBench();
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
}, 600_000);
after(() => app?.close());

test("a 1,500-chapter novel in the real window", { timeout: 1_200_000 }, async () => {
  const { browser } = app;
  const loadBefore = loadavg()[0];
  await browser.setTimeout({ script: 170_000 });
  const rows = [];
  const bytes = Buffer.from(payload);
  rows.push(["document", `${(bytes.length / 1e6).toFixed(1)} MB of UTF-8`, ""]);
  const entries = (name) => entryCount(browser, name);

  // A library stored whole by an earlier version, and the save that first
  // stores it in pieces.
  const earlier = await openLibrary(browser);
  rows.push(["opening a library stored whole (earlier versions)", ms(earlier.shown), ""]);
  await openNovelText(browser, largeNovelTitle);
  const firstMirrored = await entries("table mirror");
  const firstSave = await saveAfterKey(browser);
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
  const firstMirror = await newestEntry(browser, "table mirror");
  rows.push([
    `mirror: first run (${firstMirror.detail.rebuild ? "full rebuild" : "update"})`,
    ms(firstMirror.duration),
    `longest frame gap ${ms(firstMirror.gap)}`,
  ]);

  rows.push(...(await openingRows(app, 3)));

  await saveScreenshot(browser, "bench-large-novel-library.png");
  await openNovelText(browser, largeNovelTitle);
  rows.push(...(await saveRows(app, bytes)));
  rows.push(...(await coldStartRows()));
  rows.push(...(await storeFigureRows(app)));
  rows.push(...(await typingRows()));
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    rows
      .map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`)
      .concat(
        `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
      )
      .join("\n"),
  );
});
