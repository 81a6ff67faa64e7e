// The opening rows of the large-novel benchmark on their own, printed with
// the load average of their run:
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/opening.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import { entryCount, mirrorRunsPast } from "./frames.mjs";
import { openLargeLibrary } from "./library.mjs";
import { openingRows } from "./opening.mjs";

const runs = 7;
let app;
after(() => app?.close());

test("opening a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  ({ app } = await openLargeLibrary());
  const { browser } = app;
  await browser.setTimeout({ script: 170_000 });
  // A key typed into a chapter has the page store the library in pieces.
  await openNovelText(browser, "长篇");
  const saved = await entryCount(browser, "workspace save");
  const mirrored = await entryCount(browser, "table mirror");
  await browser.execute(() => document.querySelector(".chapter-editor .ProseMirror").focus());
  await browser.keys("a");
  await browser.waitUntil(async () => (await entryCount(browser, "workspace save")) > saved, {
    timeout: 120_000,
    interval: 20,
    timeoutMsg: "no save after a key",
  });
  // The save's mirror run and automatic backup end before the openings count writes.
  await mirrorRunsPast(browser, mirrored, "after the save", 300_000);
  const before = loadavg()[0];
  const rows = await openingRows(app, runs);
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    [
      ...rows.map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`),
      `load average ${before.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
    ].join("\n"),
  );
});
