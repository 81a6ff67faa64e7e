// A start after a run that ended within 3.5 s of a save (killed: its mirror
// run never came), on the 1,500-chapter novel: a key typed 5 s after the
// library opened, from the key to its save's end (through the 400 ms pause a
// save waits for) and the save itself (goal: under 300 ms), beside the same
// key in a start after a run that ended well; and what the mirror did to
// catch up (goal: no rebuild).
import { openNovelText, poll, sql } from "../../e2e/lib/workspace.mjs";
import { openApp } from "../../e2e/lib/session.mjs";
import { largeNovelTitle } from "./library.mjs";

const ms = (value) => `${value.toFixed(0)} ms`;
const generation = (profile, table) =>
  Number(sql(profile, `SELECT generation FROM ${table} WHERE id = 1`));

/** Types a key into the open chapter; answers [key to stored, the save's own time]. */
async function keyToStored(browser) {
  await browser.execute(() => {
    const editor = document.querySelector(".chapter-editor .ProseMirror");
    editor.focus();
    editor.addEventListener("keydown", () => (window.__benchKeyAt = performance.now()), {
      once: true,
    });
  });
  await browser.keys("墨");
  // The key's save is the first to start after it: one already under way
  // (asked for by opening the novel) stores the text as it was before.
  const keySave = () =>
    browser.execute(() => {
      const save = performance
        .getEntriesByName("workspace save")
        .find((entry) => entry.startTime > window.__benchKeyAt);
      return save ? [save.startTime + save.duration - window.__benchKeyAt, save.duration] : null;
    });
  await browser.waitUntil(async () => (await keySave()) !== null, {
    timeout: 120_000,
    interval: 10,
    timeoutMsg: "no save after the key",
  });
  return keySave();
}

/** Starts the program on `profile`, opens the novel 5 s after the library shows, types a key. */
async function startAndType(profile) {
  const app = await openApp({ profile, workspaceTimeout: 300_000 });
  await new Promise((done) => setTimeout(done, 5000));
  await openNovelText(app.browser, largeNovelTitle, 120_000);
  const timed = await keyToStored(app.browser);
  return { app, timed };
}

/** Waits until the tables mirror the stored document; answers the runs the page made. */
async function mirrorCaughtUp(app) {
  await poll(
    () => generation(app.profile, "workspace_state") === generation(app.profile, "mirror_position"),
    { timeout: 300_000, interval: 200, message: "the tables catch up" },
  );
  return app.browser.execute(() =>
    performance.getEntriesByName("table mirror").map((entry) => entry.detail.kind),
  );
}

/** The rows, from `app`'s window on the large library (in pieces, mirrored); `app` is closed. */
export async function killedRunRows(app) {
  const { profile } = app;
  await app.close();
  // A start after a run that ended well.
  const normal = await startAndType(profile);
  await mirrorCaughtUp(normal.app);
  // A key, and the program killed as soon as the save is stored.
  await normal.app.browser.keys("砚");
  await poll(
    () => generation(profile, "workspace_state") > generation(profile, "mirror_position"),
    { timeout: 60_000, interval: 10, message: "the save before the kill" },
  );
  normal.app.kill();
  const killed = await startAndType(profile);
  const runs = await mirrorCaughtUp(killed.app);
  await killed.app.close();
  return [
    [
      "start after a run killed right after a save: key to stored",
      ms(killed.timed[0]),
      `after a run that ended well ${ms(normal.timed[0])}; with the 400 ms pause a save waits for`,
    ],
    [
      "  the key's save itself",
      ms(killed.timed[1]),
      `after a run that ended well ${ms(normal.timed[1])}; goal under 300 ms`,
    ],
    ["  mirror runs until the tables caught up", runs.join(", "), "goal: no rebuild"],
  ];
}
