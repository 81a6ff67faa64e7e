// The large-novel benchmark's rows of saves that write the whole document, on
// their own: the first save after opening a library stored whole, then a
// restore of the library from its JSON backup:
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/wholeSave.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { mainLoopGapsEnvironment } from "./frames.mjs";
import { openLargeLibrary } from "./library.mjs";
import { printRows } from "./printRows.mjs";
import { restoreRows } from "./restore.mjs";
import { wholeSaveRows } from "./wholeSave.mjs";

let app;
after(() => app?.close());

test("saves that write a 1,500-chapter novel whole", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  let payload;
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
  await app.browser.setTimeout({ script: 170_000 });
  printRows(await wholeSaveRows(app, Buffer.from(payload)), before);
  const restoring = loadavg()[0];
  printRows(await restoreRows(app, payload), restoring);
});
