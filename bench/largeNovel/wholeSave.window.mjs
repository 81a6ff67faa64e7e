// The whole-document save row of the large-novel benchmark on its own:
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/wholeSave.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { mainLoopGapsEnvironment } from "./frames.mjs";
import { openLargeLibrary } from "./library.mjs";
import { printRows } from "./printRows.mjs";
import { wholeSaveRows } from "./wholeSave.mjs";

let app;
after(() => app?.close());

test("a save that writes a 1,500-chapter novel whole", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  let payload;
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
  await app.browser.setTimeout({ script: 170_000 });
  printRows(await wholeSaveRows(app, Buffer.from(payload)), before);
});
