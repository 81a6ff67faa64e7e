// Closing the window while the table mirror rebuilds its tables for the
// 1,500-chapter library (its one transaction takes some 20 s): a key typed
// into a chapter just before the close button must be stored, and the window
// must not wait for the rebuild. Prints the time from the click to the
// program's end, and whether the key was stored:
//   e2e/run.sh --test-timeout=1800000 bench/largeNovel/closeDuringRebuild.window.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { isRunning, programPid } from "../../e2e/lib/session.mjs";
import {
  caretToEnd,
  databaseFile,
  openNovelText,
  poll,
  storedNovel,
} from "../../e2e/lib/workspace.mjs";
import { largeNovelTitle, openLargeLibrary } from "./library.mjs";
import { printRows } from "./printRows.mjs";

let app;
after(() => app?.close().catch(() => {}));

/** The pieces of rows the mirror has handed over so far, read beside the program. */
function handedOver(profile) {
  const query = "SELECT count(*) FROM mirror_rebuild_rows";
  try {
    const answer = execFileSync(
      "sqlite3",
      ["-cmd", ".timeout 5000", databaseFile(profile), query],
      {
        encoding: "utf8",
        stdio: ["ignore", "pipe", "ignore"],
      },
    );
    return Number(answer.trim() || 0);
  } catch {
    // No piece handed over yet: the table is made with the first.
    return 0;
  }
}

test("closing the window during the mirror's rebuild", { timeout: 1_800_000 }, async () => {
  const before = loadavg()[0];
  ({ app } = await openLargeLibrary());
  const { browser, profile } = app;
  await openNovelText(browser, largeNovelTitle, 120_000);
  // The rebuild's call begins once its pieces are all handed over: their
  // count grows, then stays while the call reads them.
  let last = -1;
  await poll(
    () => {
      const now = handedOver(profile);
      const steady = now > 0 && now === last;
      last = now;
      return steady;
    },
    { timeout: 300_000, interval: 1000, message: "the rebuild's call" },
  );
  await caretToEnd(browser);
  await browser.keys("【重建中关窗】");
  const pid = programPid(profile);
  const clicked = Date.now();
  await browser.execute(() => document.querySelector(".top-close").click());
  await poll(() => !isRunning(pid), {
    timeout: 120_000,
    interval: 50,
    message: "the program ends",
  });
  const ended = Date.now() - clicked;
  const stored = storedNovel(profile, largeNovelTitle).chapters.some((chapter) =>
    chapter.content.includes("【重建中关窗】"),
  );
  printRows(
    [
      [
        "close button to the program's end, during the rebuild",
        `${ended} ms`,
        "the shell waits at most 20 s for the page",
      ],
      ["  the key typed just before it stored", stored ? "yes" : "no", "goal: yes"],
    ],
    before,
  );
  assert.ok(stored);
});
