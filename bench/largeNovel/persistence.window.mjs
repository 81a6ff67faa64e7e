// The persistence rows of the large-novel benchmark: the library from launch,
// the saves writing the whole document (the first after opening a library
// stored whole, a restore), a start after a killed run, the program's
// memory, the JSON snapshot and the mirror's full rebuild, each beside its
// floor, in one run; each group's rows are printed as it ends, and the whole
// table at the end:
//   e2e/run.sh --test-timeout=3600000 bench/largeNovel/persistence.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { openApp, saveScreenshot } from "../../e2e/lib/session.mjs";
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import { mainLoopGapsEnvironment } from "./frames.mjs";
import { killedRunRows } from "./killedRun.mjs";
import { launchRows } from "./launch.mjs";
import { largeNovelTitle, openLargeLibrary } from "./library.mjs";
import { withPageModules } from "./pageModules.mjs";
import { printRows } from "./printRows.mjs";
import { restoreRows } from "./restore.mjs";
import { snapshotRows } from "./snapshot.mjs";
import { memoryRows, rebuildRows } from "./storeFigures.mjs";
import { wholeSaveRows } from "./wholeSave.mjs";

let app;
after(() => app?.close());

test("persistence of a 1,500-chapter novel", { timeout: 3_600_000 }, async () => {
  const before = loadavg()[0];
  const rows = [];
  /** Runs one group of rows; a group that fails leaves a picture of the window. */
  const group = async (name, rowsOf) => {
    const started = loadavg()[0];
    try {
      const got = await rowsOf();
      printRows(got, started);
      rows.push(...got);
    } catch (error) {
      await saveScreenshot(app.browser, `bench-persistence-${name}.png`).catch(() => undefined);
      throw error;
    }
  };
  let payload;
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
  await app.browser.setTimeout({ script: 170_000 });
  await group("whole-save", () => wholeSaveRows(app, Buffer.from(payload)));
  // The rebuild rows start from tables the mirror's run after the restore wrote.
  await group("restore", () => restoreRows(app, payload));
  await group("rebuild", () =>
    withPageModules((load) => rebuildRows(app.browser, app.profile, load)),
  );
  await group("launch", () => launchRows(app));
  app = await openApp({ profile: app.profile, workspaceTimeout: 300_000 });
  await app.browser.setTimeout({ script: 170_000 });
  await group("snapshot", async () => {
    await openNovelText(app.browser, largeNovelTitle, 120_000);
    return snapshotRows(app);
  });
  await group("memory", () => memoryRows(app));
  await group("killed-run", () => killedRunRows(app));
  app = null;
  printRows(rows, before);
});
