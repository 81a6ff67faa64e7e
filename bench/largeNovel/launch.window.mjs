// The launch row of the large-novel benchmark on its own:
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/launch.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { launchRows } from "./launch.mjs";
import { openLargeLibrary } from "./library.mjs";
import { printRows } from "./printRows.mjs";

test("opening a 1,500-chapter library from launch", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  const { app } = await openLargeLibrary();
  await app.browser.setTimeout({ script: 170_000 });
  printRows(await launchRows(app), before);
});
