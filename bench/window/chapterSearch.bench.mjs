// The chapter workbench's own chapter search on a 1,500-chapter novel in the
// real window (bench/largeNovel.ts: 3,000 characters a chapter, all in one
// volume). Keys typed one at a time, each from its input event to its frame
// painted and a pause (bench/window/pageProbes.mjs `typeTimed`), with the
// longest hold of the page's thread:
// - into the chapter list's search box (the list filtered at every key);
// - into the safe agent's request while a search is typed (a key there renders
//   the workbench again, the list with it, the chapters unchanged);
// beside the floor: the same keys into the agent's request with no search.
// Goal: no key holds the page's thread over 100 ms. Prints medians; asserts
// nothing.
// Run with: e2e/run.sh --test-timeout=1800000 bench/window/chapterSearch.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { openLargeLibrary } from "../largeNovel/library.mjs";
import { median } from "../largeNovel/median.mjs";
import { clickTimed, installProbes, typeTimed } from "./pageProbes.mjs";

const keys = 16;
const card = ".book-card:not(.new-book-card)";
const search = ".chapter-search";
const request = ".agent-panel textarea";
const ms = (value) => `${value.toFixed(1)} ms`;

/** Empties a field as its input event would. */
function clear(browser, selector) {
  return browser.execute((selector) => {
    const field = document.querySelector(selector);
    const setValue = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), "value").set;
    setValue.call(field, "");
    field.dispatchEvent(new Event("input", { bubbles: true }));
  }, selector);
}

it("the chapter search of a 1,500-chapter novel's workbench", { timeout: 1_800_000 }, async () => {
  const { app } = await openLargeLibrary();
  const { browser } = app;
  const loadBefore = loadavg()[0];
  try {
    await browser.setTimeout({ script: 300_000 });
    await installProbes(browser);
    await clickTimed(browser, card, null, ".chapter-workbench .chapter-row.active");
    await (await browser.$("//button[@role='tab'][normalize-space()='安全 Agent']")).click();
    await (await browser.$(request)).waitForExist({ timeout: 15_000 });
    const rows = [];
    const figure = (name, typed) => {
      const held = typed.map((key) => key.held);
      rows.push(
        `${name}: median ${ms(median(typed.map((key) => key.script)))} in the key's own task, held ${ms(median(held))} (longest ${ms(Math.max(...held))}, ${held.filter((value) => value > 100).length} of ${held.length} over 100 ms)`,
      );
    };
    figure(
      "floor: keys into the agent's request, no search",
      await typeTimed(browser, request, keys),
    );
    await clear(browser, request);
    figure("keys into the chapter search", await typeTimed(browser, search, keys));
    await clear(browser, search);
    // One character found in many chapters, then keys elsewhere in the workbench.
    await typeTimed(browser, search, 1);
    await browser.pause(1500);
    figure(
      "keys into the agent's request, a search typed",
      await typeTimed(browser, request, keys),
    );
    console.log(
      [
        ...rows,
        `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end (${new Date().toISOString()})`,
      ].join("\n"),
    );
  } finally {
    await app.close();
  }
});
