// The chapter workbench of a 1,500-chapter novel in the real window
// (bench/largeNovel.ts: 3,000 characters a chapter, two saved versions each, a
// 43 MB document). Times, each from the click to the page laid out and to the
// next frame painted, with the longest hold of the page's thread meanwhile:
// - opening the workbench from the novel's card in the library (it opens on
//   the first chapter), the first time after the start and later;
// - switching back to it from the search page with chapter 1,500 open (its
//   row brought into view);
// - leaving it for the search page and for the library;
// - scrolling its chapter list from the top to the end, a step a frame: the
//   gaps between frames, beside as many frames of the idle page;
// beside the floor: the search page opened from the agent task centre, two
// pages with almost nothing in them. Each also with the longest hold in the
// 1.5 s after its frame (work left for later). Goal: no opening holds the
// page's thread over 100 ms. Prints medians of seven rounds and the load
// average; asserts nothing.
// Run with: e2e/run.sh --test-timeout=1800000 bench/window/workbench.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { entryCount, mirrorRunsPast } from "../largeNovel/frames.mjs";
import { largeNovelTitle, openLargeLibrary } from "../largeNovel/library.mjs";
import { median } from "../largeNovel/median.mjs";
import { saveAfterKey } from "../largeNovel/saves.mjs";
import { clickTimed, installProbes, openSectionTimed } from "./pageProbes.mjs";

const rounds = 7;
/** How long after each click's frame the page's holds are still watched. */
const linger = 1500;
const workbench = ".chapter-workbench .chapter-row.active";
const card = ".book-card:not(.new-book-card)";
const ms = (value) => `${value.toFixed(1)} ms`;

/** Opens the chapter numbered `number` through the chapter list's search, then clears the search. */
function selectChapter(browser, number) {
  return browser.executeAsync(async (number, done) => {
    const input = document.querySelector(".chapter-search");
    const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
    const type = (value) => {
      setValue.call(input, value);
      input.dispatchEvent(new Event("input", { bubbles: true }));
    };
    const label = `第${number}章`;
    type(label);
    const row = () =>
      Array.from(document.querySelectorAll(".chapter-row")).find(
        (item) => item.querySelector(".chapter-row-number").textContent === label,
      );
    while (!row()) await new Promise((next) => setTimeout(next, 10));
    row().click();
    type("");
    await window.__afterPaint();
    requestAnimationFrame(() => requestAnimationFrame(() => done()));
  }, number);
}

/** Pixels the chapter list scrolls in each frame. */
const scrollStep = 200;

/**
 * In the page: scrolls the chapter list from its top to its end by
 * `scrollStep` pixels a frame, then lets as many frames go by idle; answers
 * the gaps between frames of each (median, 95th percentile, longest).
 */
function scrollThrough(browser) {
  return browser.executeAsync(async (step, done) => {
    const list = document.querySelector(".chapter-list");
    list.scrollTop = 0;
    const frame = () => new Promise((next) => requestAnimationFrame(next));
    const figures = (gaps) => {
      const sorted = [...gaps].sort((a, b) => a - b);
      return {
        median: sorted[Math.floor(sorted.length / 2)],
        p95: sorted[Math.floor(sorted.length * 0.95)],
        longest: sorted.at(-1),
        frames: gaps.length,
      };
    };
    await frame();
    const gaps = [];
    let last = await frame();
    while (list.scrollTop + list.clientHeight < list.scrollHeight - 1) {
      list.scrollTop += step;
      const now = await frame();
      gaps.push(now - last);
      last = now;
    }
    const idle = [];
    last = await frame();
    while (idle.length < gaps.length) {
      const now = await frame();
      idle.push(now - last);
      last = now;
    }
    list.scrollTop = 0;
    done({ ...figures(gaps), idle: figures(idle) });
  }, scrollStep);
}

it("the chapter workbench of a 1,500-chapter novel", { timeout: 1_800_000 }, async () => {
  const { app } = await openLargeLibrary();
  const { browser } = app;
  const loadBefore = loadavg()[0];
  try {
    await browser.setTimeout({ script: 300_000 });
    await installProbes(browser);
    // The first opening after the start runs the workbench's code for the
    // first time (the mirror's run after loading may go on meanwhile).
    const first = await clickTimed(browser, card, null, workbench, linger);
    // The first save after a key stores the library in pieces and rebuilds
    // the tables; the rounds begin once that is over.
    await (await browser.$("//button[@role='tab'][normalize-space()='正文']")).click();
    await (await browser.$(".chapter-editor .ProseMirror")).waitForExist({ timeout: 15_000 });
    const mirrored = await entryCount(browser, "table mirror");
    await saveAfterKey(browser);
    await mirrorRunsPast(browser, mirrored, "after the first save");
    await clickTimed(browser, ".top-home", null, ".library-page");
    const rows = {
      "the first opening from the novel's card after the start (once)": [first],
      "opening the workbench from the novel's card (chapter 1 open)": [],
      "switching back to it from the search page (chapter 1,500 open)": [],
      "leaving it for the search page": [],
      "leaving it for the library": [],
      "floor: the search page opened from the agent task centre": [],
    };
    const [, fromCard, fromSearch, toSearch, toLibrary, floor] = Object.values(rows);
    for (let round = 0; round < rounds; round += 1) {
      fromCard.push(await clickTimed(browser, card, null, workbench, linger));
      await selectChapter(browser, 1500);
      toSearch.push(await openSectionTimed(browser, "全文搜索", ".search-controls", linger));
      await openSectionTimed(browser, "Agent 任务", ".page-frame");
      floor.push(await openSectionTimed(browser, "全文搜索", ".search-controls", linger));
      fromSearch.push(await openSectionTimed(browser, "章节列表", workbench, linger));
      toLibrary.push(await clickTimed(browser, ".top-home", null, ".library-page", linger));
    }
    // Scrolling through every row, a step a frame, beside as many idle frames.
    await clickTimed(browser, card, null, workbench);
    const scrolls = [];
    for (let run = 0; run < 3; run += 1) scrolls.push(await scrollThrough(browser));
    const width = Math.max(...Object.keys(rows).map((name) => name.length));
    const lines = Object.entries(rows).map(([name, times]) => {
      const of = (key) => median(times.map((time) => time[key]));
      const longest = Math.max(...times.map((time) => time.held));
      return `${name.padEnd(width)}  held ${ms(of("held"))} (longest ${ms(longest)}), ${ms(of("laidOut"))} to laid out, ${ms(of("painted"))} to painted; held ${ms(of("heldAfter"))} in the ${linger} ms after`;
    });
    console.log(
      [
        `medians of ${rounds} rounds:`,
        ...lines,
        `scrolling the chapter list from its top to its end, ${scrollStep} px a frame: frame gaps median of runs ${ms(median(scrolls.map((run) => run.median)))}, p95 ${ms(median(scrolls.map((run) => run.p95)))}, longest ${ms(median(scrolls.map((run) => run.longest)))} over ${scrolls[0].frames} frames (floor: the idle page's frames, median ${ms(median(scrolls.map((run) => run.idle.median)))}, p95 ${ms(median(scrolls.map((run) => run.idle.p95)))}, longest ${ms(median(scrolls.map((run) => run.idle.longest)))})`,
        `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end (${new Date().toISOString()})`,
      ].join("\n"),
    );
  } finally {
    await app.close();
  }
});
