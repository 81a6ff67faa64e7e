// The table mirror's full rebuild of the large-novel benchmark on its own,
// beside the sqlite3 shell running the same statements (goal: at most 1.2x):
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/rebuild.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import { entryCount, mirrorRunsPast } from "./frames.mjs";
import { largeNovelTitle, openLargeLibrary } from "./library.mjs";
import { withPageModules } from "./pageModules.mjs";
import { printRows } from "./printRows.mjs";
import { saveAfterKey } from "./saves.mjs";
import { rebuildRows } from "./storeFigures.mjs";

let app;
after(() => app?.close());

test("the mirror's full rebuild of a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  ({ app } = await openLargeLibrary());
  await app.browser.setTimeout({ script: 170_000 });
  await openNovelText(app.browser, largeNovelTitle);
  // The library stored in pieces and mirrored, as the rebuilds find it.
  const mirrored = await entryCount(app.browser, "table mirror");
  await saveAfterKey(app.browser);
  await mirrorRunsPast(app.browser, mirrored, "after the first save", 300_000);
  const rows = await withPageModules((loadModule) =>
    rebuildRows(app.browser, app.profile, loadModule),
  );
  printRows(rows, before);
});
