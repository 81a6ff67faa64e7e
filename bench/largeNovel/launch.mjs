// Opening the library from launch, on the 1,500-chapter novel stored as the
// program stores it (in pieces, with its shelf): from the moment
// WebKitWebDriver starts the program (stampStart.sh) to the first frame
// painted with the novel on the shelf (the page's mark "library shown"), and
// to the whole document read (its mark "workspace shown"), beside a bare
// WebKit window from its start to its first frame, started in turn with it
// (goal: the library shown under 1,500 ms).
import { readFileSync, rmSync } from "node:fs";
import { join, relative } from "node:path";
import { buildDir, freshProfile, openApp } from "../../e2e/lib/session.mjs";
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import { entryCount } from "./frames.mjs";
import { largeNovelTitle } from "./library.mjs";
import { median } from "./median.mjs";

const stampScript = join(import.meta.dirname, "stampStart.sh");
const runs = 5;
const ms = (value) => `${value.toFixed(0)} ms`;

const barePage =
  "data:text/html;charset=utf-8," +
  encodeURIComponent(
    "<!doctype html><html lang='zh-CN'><body><p>墨甸</p><script>" +
      "requestAnimationFrame(() => setTimeout(() => performance.mark('library shown'), 0));" +
      "</script></body></html>",
  );

async function startTimed(program, profile, args) {
  const startFile = join(profile.run, "started");
  const app = await openApp({
    program: relative(buildDir, stampScript),
    profile,
    waitForWorkspace: false,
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

/** Milliseconds from `started` to each of the page's marks named, once all are there. */
async function marksSince(browser, started, names) {
  await browser.waitUntil(
    () =>
      browser.execute(
        (names) => names.every((name) => performance.getEntriesByName(name).length > 0),
        names,
      ),
    { timeout: 60000, interval: 10, timeoutMsg: `the page never marked ${names.join(", ")}` },
  );
  const at = await browser.execute(
    (names) =>
      names.map((name) => performance.timeOrigin + performance.getEntriesByName(name)[0].startTime),
    names,
  );
  return at.map((time) => time - started);
}

/**
 * The rows, for the profile of `app` (whose library the large novel is):
 * `app` stores it once in pieces and is closed; the starts follow.
 */
export async function launchRows(app) {
  const { browser, profile } = app;
  // A key typed into a chapter has the program store the library in pieces.
  const open = await browser.execute(
    () => !!document.querySelector(".chapter-editor .ProseMirror"),
  );
  if (!open) await openNovelText(browser, largeNovelTitle, 120_000);
  const saved = await entryCount(browser, "workspace save");
  await browser.execute(() => document.querySelector(".chapter-editor .ProseMirror").focus());
  await browser.keys("a");
  await browser.waitUntil(async () => (await entryCount(browser, "workspace save")) > saved, {
    timeout: 120_000,
    interval: 20,
    timeoutMsg: "no save after a key",
  });
  await app.close();

  const program = [];
  const bare = [];
  const startProgram = async () => {
    const { app: started, started: at } = await startTimed("inkmeadow-test", profile, []);
    const [shown, read] = await marksSince(started.browser, at, [
      "library shown",
      "workspace shown",
    ]);
    program.push({ shown, read });
    await started.close();
  };
  const startBare = async () => {
    const reference = await startTimed("inkmeadow-bare-window", freshProfile(), [barePage]);
    const [shown] = await marksSince(reference.app.browser, reference.started, ["library shown"]);
    bare.push(shown);
    await reference.app.close();
  };
  for (let run = 0; run < runs; run += 1) {
    for (const start of run % 2 === 0 ? [startBare, startProgram] : [startProgram, startBare]) {
      await start();
    }
  }
  const shown = program.map((run) => run.shown);
  return [
    [
      "open the library from launch: novel on the shelf",
      ms(median(shown)),
      `${ms(Math.min(...shown))}–${ms(Math.max(...shown))} over ${runs} starts; bare WebKit window's first frame ${ms(median(bare))}; goal under 1,500 ms`,
    ],
    [
      "  the whole document read (editing possible)",
      ms(median(program.map((run) => run.read))),
      "the library's actions wait until then",
    ],
  ];
}
