// The save that stores a 10 MB GB18030 text (3,000 chapters, about 5 M
// characters) imported through the wizard in the real window, as the author
// imports it: the file chosen, the four steps walked, the novels written and
// the page reloaded; once as one novel ("直接导入"), once as the wizard's
// default, a reference and a re-creation ("参考稿 + 二次创作稿"), each in a
// program of its own. Printed: the save's User Timing entry "workspace save"
// with its split (serialising / storing, the pieces and characters staged),
// beside handing as many characters in as many pieces to the back-end; the
// longest gap of the GTK main loop and the longest task of the page's thread
// within the save, each beside an idle second (goals: the save under 300 ms,
// no main loop gap over 16 ms, no page task over 100 ms); every save of the
// import; and, for reference, the time from the last click to the save stored
// and the mirror's run the page waits for before it reloads. The reload ends
// the page's timeline: what the benchmark reads of it is kept in the page's
// session storage as the page goes. Asserts nothing.
// Run with: e2e/run.sh bench/window/importSave.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { freshProfile, openApp } from "../../e2e/lib/session.mjs";
import { clickButton } from "../../e2e/lib/workbench.mjs";
import { passWelcome, waitForElement } from "../../e2e/lib/workspace.mjs";
import {
  idleLongest,
  longestWithin,
  mainLoopGaps,
  mainLoopGapsEnvironment,
  recordPageTasks,
} from "../largeNovel/frames.mjs";
import { handOverFloor } from "../largeNovel/handOver.mjs";
import { printRows } from "../largeNovel/printRows.mjs";
import { chapters, writeNovelFile } from "./importNovel.mjs";

const dialog = "//section[contains(@class,'qv1ia-dialog')]";
const confirmText = "确认写入";
/** The session storage entry the page leaves its timeline in as it reloads. */
const keptKey = "bench-import-save";
/** A save's main loop gaps count from this long before it to this long after it. */
const margin = 100;
/** How long the page after the reload is watched for saves of its own (a save's mirror run waits 3.5 s). */
const watchAfterReload = 5000;

const ms = (value) => (value === null ? "n/a" : `${value.toFixed(value < 10 ? 1 : 0)} ms`);

const stepTitle = (browser) =>
  browser.execute(
    () => document.querySelector(".qv1ia-steps .qv1ia-active strong")?.textContent ?? "",
  );

/** Waits for the wizard's step `number` on screen. */
const onStep = (browser, number, timeout) =>
  browser.waitUntil(async () => (await stepTitle(browser)).startsWith(`${number}.`), {
    timeout,
    interval: 100,
    timeoutMsg: `the wizard did not show step ${number}`,
  });

/**
 * Has the page keep, as it goes: the time of the click on the wizard's
 * confirmation, its User Timing entries of saves, loads and mirror runs, and
 * the tasks its heartbeat (recordPageTasks) saw.
 */
const keepTimelineOnLeaving = (browser) =>
  browser.execute(
    (key, confirmText) => {
      let click = null;
      document.addEventListener(
        "click",
        (event) => {
          if (event.target.closest?.("button")?.textContent.trim() === confirmText)
            click = performance.now();
        },
        true,
      );
      addEventListener("pagehide", () => {
        const entries = ["workspace save", "workspace load", "table mirror"].flatMap((name) =>
          performance.getEntriesByName(name).map(({ startTime, duration, detail }) => ({
            name,
            startTime,
            duration,
            detail,
          })),
        );
        const kept = { timeOrigin: performance.timeOrigin, click, entries };
        sessionStorage.setItem(key, JSON.stringify({ ...kept, tasks: window.__benchTasks }));
      });
    },
    keptKey,
    confirmText,
  );

/** Waits for the page that follows the import, and answers what the page before it kept. */
async function keptTimeline(browser) {
  let kept = null;
  await browser.waitUntil(
    async () => {
      try {
        kept = await browser.execute(
          (key) =>
            document.readyState === "complete" &&
            document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false"
              ? sessionStorage.getItem(key)
              : null,
          keptKey,
        );
      } catch {
        // The page is being replaced.
        kept = null;
      }
      return kept !== null;
    },
    { timeout: 300_000, interval: 100, timeoutMsg: "the page did not reload after the import" },
  );
  return JSON.parse(kept);
}

/** The rows of one import in `mode` ("direct" or "remix"), in a program of its own. */
async function importRows(mode) {
  const profile = freshProfile();
  const app = await openApp({ profile, env: mainLoopGapsEnvironment(profile) });
  const { browser } = app;
  try {
    await browser.setTimeout({ script: 170_000 });
    await passWelcome(browser);
    const { file, size } = writeNovelFile(profile.run);
    const input = await waitForElement(browser, "[data-qv1ia-file-input]");
    await input.addValue(file);
    await onStep(browser, 1, 300_000);
    for (const step of [2, 3, 4]) {
      await clickButton(browser, "下一步", dialog);
      await onStep(browser, step, 60_000);
    }
    await (await browser.$(`input[name='qv1ia-mode'][value='${mode}']`)).click();

    await recordPageTasks(browser);
    const idle = await idleLongest(browser, profile);
    await keepTimelineOnLeaving(browser);
    await clickButton(browser, confirmText, dialog);
    const kept = await keptTimeline(browser);
    const loop = mainLoopGaps(profile);
    await new Promise((done) => setTimeout(done, watchAfterReload));
    const savesAfter = await browser.execute(() =>
      performance.getEntriesByName("workspace save").map(({ duration, detail }) => ({
        duration,
        detail,
      })),
    );

    const after = (name, time) =>
      kept.entries.filter((entry) => entry.name === name && entry.startTime >= time);
    const saves = after("workspace save", kept.click);
    const save = saves.reduce((most, next) =>
      next.detail.stagedCharacters > most.detail.stagedCharacters ? next : most,
    );
    const [load] = after("workspace load", kept.click);
    const [mirror] = after("table mirror", save.startTime);
    const start = save.startTime;
    const end = start + save.duration;
    const longest = (from, to, keep = () => true) =>
      longestWithin(kept.tasks.filter(keep), from, to);
    // The task in which the save ends goes on with what the import does next
    // (the mirror's run, started at once, which the reload waits for).
    const [endingFrom, endingTo] = kept.tasks.find(([a, b]) => a < end && b >= end) ?? [end, end];
    const wallClock = (time) => kept.timeOrigin + time;
    const mainLoop = loop
      ? longestWithin(loop, wallClock(start - margin), wallClock(end + margin))
      : null;
    const handOver = await handOverFloor(browser, save.detail.stagedCharacters, save.detail.staged);
    const { detail } = save;
    const listed = (list, named) =>
      list.length === 0
        ? "none"
        : list
            .map(
              (each) =>
                `${each === named ? "the novel's: " : ""}${each.detail.staged} pieces, ${each.detail.stagedCharacters} characters, ${ms(each.duration)}`,
            )
            .join("; ");
    return [
      [
        `save storing the import (${mode === "direct" ? "直接导入: one novel" : "参考稿 + 二次创作稿: two novels"})`,
        ms(save.duration),
        `${detail.staged} pieces, ${detail.stagedCharacters} characters staged (${(size / 1e6).toFixed(1)} MB GB18030, ${chapters} chapters); goal under 300 ms`,
      ],
      [
        "  floor: handing over as many characters in as many pieces",
        ms(handOver),
        "calls of the save's shape, made beforehand (after the reload); nothing serialised or stored",
      ],
      [
        "  of which: serialising (its work) / storing",
        `${ms(detail.serialisedMs)} (${ms(detail.serialisingWorkMs)}) / ${ms(detail.storedMs)}`,
        "",
      ],
      [
        "    storing: last pieces taken / the store's call",
        `${ms(detail.piecesTailMs)} / ${ms(detail.storeCallMs)}`,
        "the call: the back-end's one transaction and its hand-offs",
      ],
      [
        "  longest gap of the GTK main loop",
        ms(mainLoop),
        `from ${margin} ms before the save to ${margin} ms after it; idle second ${ms(idle.mainLoop)}; goal under 16 ms`,
      ],
      [
        "  longest task of the page's thread ended within the save",
        ms(longest(start, end, ([, b]) => b < end)),
        `the one it begins in included; idle second ${ms(idle.task)}; goal under 100 ms`,
      ],
      [
        "  the task the save ends in",
        ms(endingTo - endingFrom),
        `${ms(end - endingFrom)} of it within the save${mirror && mirror.startTime < endingTo ? ", then the mirror's run begins in it" : ""}`,
      ],
      ["saves of the import before the reload", String(saves.length), listed(saves, save)],
      [
        "saves of the page after the reload",
        String(savesAfter.length),
        `within ${watchAfterReload / 1000} s of it: ${listed(savesAfter, null)}`,
      ],
      [
        "from the last click to the save stored",
        ms(end - kept.click),
        `the novels built, the page's document stored, the stored one read back (${load ? ms(load.duration) : "no load seen"}); longest page task meanwhile ${ms(longest(kept.click, start))}`,
      ],
      [
        "  after it: the mirror's run before the reload",
        mirror ? ms(mirror.duration) : "n/a",
        mirror
          ? `${mirror.detail.kind}; longest page task in it ${ms(longest(mirror.startTime, mirror.startTime + mirror.duration))}`
          : "no run seen",
      ],
    ];
  } finally {
    await app.close();
  }
}

it("the save storing a 10 MB GB18030 text imported", { timeout: 900_000 }, async () => {
  for (const mode of ["direct", "remix"]) {
    const before = loadavg()[0];
    printRows(await importRows(mode), before);
  }
});
