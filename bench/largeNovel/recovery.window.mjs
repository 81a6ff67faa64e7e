// The large-novel benchmark's rows of the settings page's restores and the
// sync folder, on their own:
//   e2e/run.sh --test-timeout=1800000 bench/largeNovel/recovery.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { downloadsFolder } from "../../e2e/lib/session.mjs";
import { mainLoopGapsEnvironment } from "./frames.mjs";
import { openLargeLibrary } from "./library.mjs";
import { printRows } from "./printRows.mjs";
import { recoveryRows } from "./recovery.mjs";

let app;
after(() => app?.close());

test("restores and sync of a 1,500-chapter library", { timeout: 1_800_000 }, async () => {
  const before = loadavg()[0];
  let payload;
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
  const downloads = downloadsFolder(app.profile);
  await app.browser.setTimeout({ script: 170_000 });
  const rounds = Number(process.env.INKMEADOW_BENCH_ROUNDS ?? 3);
  printRows(await recoveryRows(app, payload, downloads, rounds), before);
});
