// The large-novel table's rows of restores from the library page's "恢复备份":
// the library's JSON backup chosen, its question accepted, the protection
// backup of the library it replaces written, and the restored library saved.
// Twice: the backup of the library as the benchmark stored it (the save writes
// only what differs from the stored library: nothing), then a backup in which
// every chapter and version differs (a save that writes the whole document).
// Each save (its entry "workspace save") is printed beside writing the same
// bytes with fsync and beside handing as many characters over in as many
// pieces, with the longest stall of the GTK main loop and of the page's thread
// during it (goals: under 300 ms, stalls under 16 ms), each beside an idle
// second of the library page; the longest task of the page's thread from the
// file chosen to its question (the file read and checked; goal under 100 ms);
// and, for reference, the time from the question accepted to the restored
// library stored.
import { existsSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { poll, waitForElement } from "../../e2e/lib/workspace.mjs";
import {
  entryCount,
  firstSaveAfter,
  idleLongest,
  longestWithin,
  mainLoopGaps,
  pageSaves,
  recordPageTasks,
  stopPageTasks,
} from "./frames.mjs";
import { fsyncWrite } from "./saves.mjs";
import { documentSaveRows, ms, saveHandOver } from "./wholeSave.mjs";

const margin = 100;
const restoreInput = "//label[contains(normalize-space(.),'恢复备份')]//input[@type='file']";

/**
 * The protection backups in the profile's backup folder, by name, with the
 * time each was put in place: written under another name, it is renamed at
 * the end, which sets its change time.
 */
function protectionBackups(profile) {
  const folder = join(profile.dataRoot, "backups");
  if (!existsSync(folder)) return new Map();
  return new Map(
    readdirSync(folder)
      .filter((name) => name.startsWith("before-restore-") && name.endsWith(".json"))
      .map((name) => [name, statSync(join(folder, name)).ctimeMs]),
  );
}

/**
 * Notes in the page when the backup's file is chosen (its input's change)
 * and when its question is asked (the page's confirm called): the read and
 * check of the file lie between the two.
 */
const markChosenAndAsked = (browser) =>
  browser.execute(() => {
    window.__benchRestore = { chosen: null, asked: null };
    const marks = window.__benchRestore;
    const chosen = (event) => {
      if (event.target instanceof HTMLInputElement && event.target.type === "file") {
        marks.chosen = performance.now();
        document.removeEventListener("change", chosen, true);
      }
    };
    document.addEventListener("change", chosen, true);
    const confirm = window.confirm;
    window.confirm = (question) => {
      marks.asked ??= performance.now();
      window.confirm = confirm;
      return confirm.call(window, question);
    };
  });

/**
 * The longest task of the page's thread from the file chosen to the question
 * asked, once the heartbeat has taken a turn after the question; the task
 * that asks is counted up to the question (the page's thread waits in it for
 * the answer).
 */
async function longestBeforeQuestion(browser) {
  let longest = null;
  await browser.waitUntil(
    async () => {
      longest = await browser.execute(() => {
        const { chosen, asked } = window.__benchRestore;
        const tasks = window.__benchTasks ?? [];
        if (!tasks.some(([, b]) => b >= asked)) return null;
        const within = tasks.filter(([a, b]) => b > chosen && a < asked);
        return Math.max(0, ...within.map(([a, b]) => Math.min(b, asked) - a));
      });
      return longest !== null;
    },
    { timeout: 120_000, interval: 50, timeoutMsg: "no turn of the page after the question" },
  );
  return longest;
}

/** Throws the text of a message the page shows instead of going on. */
async function noMessage(browser) {
  const message = await browser.getAlertText().catch(() => null);
  if (message !== null) throw new Error(`the restore stopped: ${message}`);
}

/** Waits for a run of the table mirror that began after `after` (wall-clock ms). */
const mirrorRunAfter = (browser, after) =>
  browser.waitUntil(
    () =>
      browser.execute(
        (after) =>
          performance
            .getEntriesByName("table mirror")
            .some((entry) => performance.timeOrigin + entry.startTime >= after),
        after,
      ),
    { timeout: 300_000, interval: 100, timeoutMsg: "no mirror run after the restore's save" },
  );

/** The rows of restoring `payload` from a backup file named `backupName`, under `label`. */
async function restoreOnce(app, payload, backupName, label) {
  const { browser, profile } = app;
  const bytes = Buffer.from(payload);
  const file = join(profile.run, backupName);
  writeFileSync(file, bytes);
  await (await waitForElement(browser, ".top-home", 60_000)).click();
  const input = await waitForElement(browser, restoreInput, 60_000);
  await recordPageTasks(browser);
  const idle = await idleLongest(browser, profile);
  const known = protectionBackups(profile);
  const saved = await entryCount(browser, "workspace save");

  await markChosenAndAsked(browser);
  await input.addValue(file);
  const question = await poll(() => browser.getAlertText().catch(() => null), {
    timeout: 120_000,
    interval: 50,
    message: "the restore's question",
  });
  if (!question.startsWith(`恢复备份「${backupName}」`)) {
    throw new Error(`the restore did not ask: ${question}`);
  }
  const accepted = Date.now();
  await browser.acceptAlert();
  const beforeQuestion = await longestBeforeQuestion(browser);
  const [, protectedAt] = await poll(
    async () => {
      const written = [...protectionBackups(profile)].find(([name]) => !known.has(name));
      if (!written) await noMessage(browser);
      return written;
    },
    { timeout: 300_000, interval: 50, message: "the protection backup" },
  );
  const save = await firstSaveAfter(browser, protectedAt, margin);
  await stopPageTasks(browser);
  const protection = (await pageSaves(browser, margin))
    .slice(saved)
    .filter((each) => each.from + margin < protectedAt);
  const loop = mainLoopGaps(profile);
  const mainLoop = loop ? longestWithin(loop, save.from, save.to) : null;
  const began = save.from + margin;
  const stored = save.to - margin;
  const fsync = fsyncWrite(profile.run, bytes);
  // The hand-over's floor is read once the mirror's run after the save is
  // over: it would share the window's thread with it.
  await mirrorRunAfter(browser, stored);
  const handOver = await saveHandOver(browser, save);
  return [
    ...documentSaveRows(label, save, {
      fsync,
      handOver,
      saves: `${(bytes.length / 1e6).toFixed(1)} MB backup; before it, for the protection backup, the replaced library's saves: ${protection.map((each) => `${each.detail.staged} pieces`).join(", ")}`,
    }),
    [
      "  longest gap of the GTK main loop",
      ms(mainLoop),
      `idle second on the library ${ms(idle.mainLoop)}; goal under 16 ms`,
    ],
    [
      "  longest task of the page's thread",
      ms(save.task),
      `idle second on the library ${ms(idle.task)}`,
    ],
    [
      "  longest task of the page's thread from the file chosen to its question",
      ms(beforeQuestion),
      `idle second on the library ${ms(idle.task)}; goal under 100 ms`,
    ],
    [
      "  from the question accepted to the restored library stored",
      ms(stored - accepted),
      `protection backup in place after ${ms(protectedAt - accepted)}; the save began ${ms(began - protectedAt)} later (the page's pause before a save included)`,
    ],
  ];
}

/**
 * The rows, from `app`'s window on the large novel (stored and mirrored);
 * `payload` is the document the benchmark stored, restored from its backup
 * as it is, then with every chapter's and version's text changed.
 */
export async function restoreRows(app, payload) {
  // Every paragraph of every chapter and version begins with one more space.
  const changed = payload.replaceAll("<p>", "<p>\u3000");
  return [
    ...(await restoreOnce(
      app,
      payload,
      "长篇-工作区备份.json",
      "save of a restore of the stored library's own JSON backup",
    )),
    ...(await restoreOnce(
      app,
      changed,
      "长篇-工作区备份-全部改动.json",
      "save of a restore of a JSON backup whose every chapter differs",
    )),
  ];
}
