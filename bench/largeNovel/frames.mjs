// What the large-novel benchmark reads of the page's and the program's threads:
// - the span of every frame the page paints;
// - the page's tasks: a heartbeat of messages the window posts to itself one
//   after the other, so that a gap between two of its turns is a task (or a frame's
//   work) holding the page's thread;
// - the GTK main thread: the test program's own heartbeat on its main loop
//   (platform/testing/main_loop_gaps.h), which writes its gaps to a file;
// and the newest User Timing entry of a name, or every save's, with the
// longest of each while it ran.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

/** Records the span of every frame the page paints from now on, until it reloads. */
export const recordFrames = (browser) =>
  browser.execute(() => {
    const frames = [];
    window.__benchFrames = frames;
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      frames.push([last, now]);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });

/**
 * Starts the page's heartbeat: from now on until `stopPageTasks` (or a
 * reload) every gap over 2 ms between two of its turns is recorded. Its turns
 * are messages the window posts to itself: a MessageChannel's messages cross
 * to another of WebKit's processes and back (about 0.6 ms a turn here, against
 * 15 µs), which would make the heartbeat a load of its own.
 */
export const recordPageTasks = (browser) =>
  browser.execute(() => {
    const gaps = [];
    window.__benchTasks = gaps;
    const token = "bench-heartbeat";
    let last = performance.now();
    const turn = (event) => {
      if (event.data !== token) return;
      const now = performance.now();
      if (now - last > 2) gaps.push([last, now]);
      last = now;
      if (window.__benchTasks === gaps) window.postMessage(token, "*");
      else window.removeEventListener("message", turn);
    };
    window.addEventListener("message", turn);
    window.postMessage(token, "*");
  });

/** Stops the page's heartbeat (it spins one core while it runs). */
export const stopPageTasks = (browser) =>
  browser.execute(() => {
    window.__benchTasks = null;
  });

/** The environment that has the test program record its main loop's gaps in its profile. */
export const mainLoopGapsEnvironment = (profile) => ({
  INKMEADOW_TEST_MAIN_LOOP_GAPS: join(profile.run, "main-loop-gaps.txt"),
});

/** Every gap of the main loop recorded so far, as [from, to] in wall-clock milliseconds. */
export function mainLoopGaps(profile) {
  const file = mainLoopGapsEnvironment(profile).INKMEADOW_TEST_MAIN_LOOP_GAPS;
  if (!existsSync(file)) return null;
  return readFileSync(file, "utf8")
    .split("\n")
    .filter(Boolean)
    .map((line) => line.split(" ").map(Number));
}

/** The longest of `spans` ([from, to]) that overlaps from..to; 0 when none does. */
export const longestWithin = (spans, from, to) =>
  Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));

/** How many User Timing entries of `name` the page has made. */
export const entryCount = (browser, name) =>
  browser.execute((name) => performance.getEntriesByName(name).length, name);

/**
 * Waits until the page has ended more than `count` runs of the table mirror
 * (its User Timing entries "table mirror"); `after` says after what, should
 * none come.
 */
export const mirrorRunsPast = (browser, count, after, timeout = 600_000) =>
  browser.waitUntil(async () => (await entryCount(browser, "table mirror")) > count, {
    timeout,
    interval: 100,
    timeoutMsg: `no mirror run ${after}`,
  });

/**
 * The newest User Timing entry of `name`, with the longest frame gap while it
 * ran, and the longest task of the page (while its heartbeat runs) from
 * `margin` ms before the entry to `margin` ms after it. `from` and `to` are
 * those bounds in wall-clock milliseconds, to read the main loop's gaps by.
 */
export const newestEntry = (browser, name, margin = 0) =>
  browser.execute(
    (name, margin) => {
      const longest = (spans, from, to) =>
        Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));
      const entry = performance.getEntriesByName(name).at(-1);
      const end = entry.startTime + entry.duration;
      const from = entry.startTime - margin;
      const to = end + margin;
      return {
        duration: entry.duration,
        detail: entry.detail,
        gap: longest(window.__benchFrames ?? [], entry.startTime, end),
        task: window.__benchTasks ? longest(window.__benchTasks, from, to) : null,
        from: performance.timeOrigin + from,
        to: performance.timeOrigin + to,
      };
    },
    name,
    margin,
  );

/**
 * Every User Timing entry "workspace save" of the page, as newestEntry reads
 * one, with the longest page task from `margin` ms before it to `margin` ms
 * after it, and apart from it the longest of those begun once the save had
 * begun (a task that asked for the save, the one that opened a novel, renders
 * first and may end within the margin).
 */
export const pageSaves = (browser, margin) =>
  browser.execute((margin) => {
    const longest = (spans, from, to) =>
      Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));
    return performance.getEntriesByName("workspace save").map((entry) => {
      const from = entry.startTime - margin;
      const to = entry.startTime + entry.duration + margin;
      const tasks = window.__benchTasks;
      return {
        duration: entry.duration,
        detail: entry.detail,
        task: tasks ? longest(tasks, from, to) : null,
        ownTask: tasks
          ? longest(
              tasks.filter(([a]) => a >= entry.startTime),
              from,
              to,
            )
          : null,
        from: performance.timeOrigin + from,
        to: performance.timeOrigin + to,
      };
    });
  }, margin);

/**
 * Waits for the page's first save to begin after `after` (wall-clock ms) for
 * which `fits` holds, and for `margin` ms past its end; answers it as
 * pageSaves reads it.
 */
export async function firstSaveAfter(browser, after, margin, fits = () => true) {
  const begun = (saves) => saves.find((save) => save.from + margin >= after && fits(save));
  await browser.waitUntil(async () => begun(await pageSaves(browser, margin)) !== undefined, {
    timeout: 300_000,
    interval: 50,
    timeoutMsg: "no save began",
  });
  await new Promise((done) => setTimeout(done, margin));
  return begun(await pageSaves(browser, margin));
}

/**
 * The longest frame gap, page task and (when recorded) main loop gap of the
 * next `ms` milliseconds, in which the benchmark does nothing.
 */
export async function idleLongest(browser, profile, ms = 1000) {
  const page = await browser.executeAsync((ms, done) => {
    const from = performance.now();
    setTimeout(() => {
      const to = performance.now();
      const longest = (spans) =>
        Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));
      done({
        gap: longest(window.__benchFrames ?? []),
        task: window.__benchTasks ? longest(window.__benchTasks) : null,
        from: performance.timeOrigin + from,
        to: performance.timeOrigin + to,
      });
    }, ms);
  }, ms);
  const loop = mainLoopGaps(profile);
  return { ...page, mainLoop: loop ? longestWithin(loop, page.from, page.to) : null };
}
