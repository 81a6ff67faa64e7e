// Cold start: from the program's start to the first frame painted with the
// stored library, beside a bare WebKit window (inkmeadow-bare-window) from its
// start to its first painted frame of a data: page, measured alike in the same
// run: each program started by WebKitWebDriver through stampStart.sh, which
// notes the moment it starts the program, and each page noting the moment its
// frame was out (goal: at most 1.3x the bare window). The two start in turn,
// each pair in the other order than the one before, and the ratio is taken
// pair by pair: the machine's speed drifts less within a pair than over the
// run, and its median is what the row reports, with the pairs' range and the
// load average.
import { loadavg } from "node:os";
import { readFileSync, rmSync } from "node:fs";
import { join, relative } from "node:path";
import { buildDir, freshProfile, openApp } from "../../e2e/lib/session.mjs";
import { firstStoredLibrary, passWelcome } from "../../e2e/lib/workspace.mjs";
import { median } from "./median.mjs";

const stampScript = join(import.meta.dirname, "stampStart.sh");
const runs = 11;

const ms = (value) => `${value.toFixed(0)} ms`;

// The same moment as the program's page marks it: once the first frame is out.
const barePage =
  "data:text/html;charset=utf-8," +
  encodeURIComponent(
    "<!doctype html><html lang='zh-CN'><body><p>墨甸</p><script>" +
      "requestAnimationFrame(() => setTimeout(() => performance.mark('workspace shown'), 0));" +
      "</script></body></html>",
  );

/** Starts `program` (under buildDir) with `args` as WebKitWebDriver starts it; its start time. */
async function startTimed(program, profile, args, waitForWorkspace) {
  const startFile = join(profile.run, "started");
  const app = await openApp({
    program: relative(buildDir, stampScript),
    profile,
    waitForWorkspace,
    args,
    env: {
      INKMEADOW_BENCH_PROGRAM: join(buildDir, program),
      INKMEADOW_BENCH_START_FILE: startFile,
    },
  });
  const started = Number(readFileSync(startFile, "utf8")) * 1000;
  rmSync(startFile);
  return { app, started };
}

/** Waits for the page's "workspace shown" mark; the page's times, as epoch milliseconds. */
async function pageTimes(browser) {
  await browser.waitUntil(
    () => browser.execute(() => performance.getEntriesByName("workspace shown").length > 0),
    { timeout: 30000, interval: 10, timeoutMsg: "the page never marked its first frame" },
  );
  return browser.execute(() => {
    const origin = performance.timeOrigin;
    const at = (entry) => (entry ? origin + entry.startTime : NaN);
    const end = (entry) => (entry ? origin + entry.startTime + entry.duration : NaN);
    const load = performance.getEntriesByName("workspace load").at(-1);
    return {
      navigation: origin,
      loadStart: at(load),
      loadEnd: end(load),
      shown: at(performance.getEntriesByName("workspace shown")[0]),
    };
  });
}

export async function coldStartRows() {
  // A library as a returning author has it: the sample novel, stored.
  const profile = freshProfile();
  const first = await openApp({ profile });
  await passWelcome(first.browser);
  await firstStoredLibrary(profile);
  await first.close();

  const bare = [];
  const program = [];
  // Times since the program started.
  const since = (times, started) =>
    Object.fromEntries(Object.entries(times).map(([key, at]) => [key, at - started]));
  const startBare = async () => {
    const reference = await startTimed("inkmeadow-bare-window", freshProfile(), [barePage], false);
    bare.push(since(await pageTimes(reference.app.browser), reference.started));
    await reference.app.close();
  };
  const startProgram = async () => {
    const { app, started } = await startTimed("inkmeadow-test", profile, [], true);
    program.push(since(await pageTimes(app.browser), started));
    await app.close();
  };
  const load = loadavg()[0];
  for (let run = 0; run < runs; run += 1) {
    for (const start of run % 2 === 0 ? [startBare, startProgram] : [startProgram, startBare]) {
      await start();
    }
  }
  const loadAfter = loadavg()[0];
  const part = (list, key) => median(list.map((times) => times[key]));
  const ratios = program.map((times, run) => times.shown / bare[run].shown);
  const ratio = (value) => `${value.toFixed(2)}x`;
  return [
    [
      "cold start: library shown",
      ms(part(program, "shown")),
      `${ratio(median(ratios))} a bare WebKit window (${ms(part(bare, "shown"))}), median of ${runs} ` +
        `pairs (${ratio(Math.min(...ratios))}–${ratio(Math.max(...ratios))}) at a load average of ` +
        `${load.toFixed(1)}–${loadAfter.toFixed(1)}; goal at most 1.3x`,
    ],
    [
      "  of which: page requested / library read from, to",
      `${ms(part(program, "navigation"))} / ${ms(part(program, "loadStart"))}, ${ms(
        part(program, "loadEnd"),
      )}`,
      `bare window's page requested ${ms(part(bare, "navigation"))}`,
    ],
    [
      "  of which: from the page's request to its frame",
      ms(median(program.map((times) => times.shown - times.navigation))),
      `bare window's page ${ms(median(bare.map((times) => times.shown - times.navigation)))}`,
    ],
  ];
}
