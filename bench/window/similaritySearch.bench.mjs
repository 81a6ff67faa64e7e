// The studio's similarity search (扩展能力, 本地长篇语义检索) on a novel of
// 1,500 chapters x 3,000 characters in the real window: for each query, the
// longest hold of the page's thread from the typed query to its hits shown,
// beside the idle page's longest hold over a second (the floor, measured in
// the same run), and the time until the hits show.
// Goal: no query holding the page's thread over 100 ms. Prints, asserts nothing.
// Run with: e2e/run.sh --test-timeout=1500000 bench/window/similaritySearch.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { openNovel } from "../../e2e/lib/workbench.mjs";
import { sampleTitle } from "../../e2e/lib/workspace.mjs";
import { openGrownSample } from "./grownSample.mjs";
import { clickTimed, installProbes, openSectionTimed } from "./pageProbes.mjs";
import { largeChapters } from "./largeChapter.mjs";

function grow(workspace) {
  const [book] = workspace.novels;
  book.chapters = largeChapters(workspace);
  return workspace;
}

// The first query reads every chapter anew; the last repeats it on chapters read before.
const queries = ["灯塔", "灯塔下的旧信", "雾港", "灯塔"];

it("similarity search on a 1,500-chapter novel", { timeout: 1_500_000 }, async () => {
  const app = await openGrownSample(grow);
  const { browser } = app;
  const loadBefore = loadavg()[0];
  try {
    await browser.setTimeout({ script: 300_000 });
    await openNovel(browser, sampleTitle);
    await installProbes(browser);
    await openSectionTimed(browser, "创作控制台", ".studio-tabs");
    await clickTimed(browser, ".studio-tabs button", "扩展能力", ".studio-filter", 500);
    const idle = await browser.executeAsync((done) => window.__idleHold(1000).then(done));
    console.log(`idle page, longest hold over a second: ${idle.toFixed(0)} ms`);
    for (const query of queries) {
      const { held, hits, shown } = await browser.executeAsync(async (query, done) => {
        const field = document.querySelector('input[placeholder="例如：主角第一次怀疑老管家"]');
        const hitCount = () => document.querySelectorAll(".studio-findings .studio-finding").length;
        const type = (text) => {
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
          setValue.call(field, text);
          field.dispatchEvent(new Event("input", { bubbles: true }));
        };
        // The field emptied first: the hits of the query before are gone.
        type("");
        while (hitCount() > 0) await new Promise((next) => setTimeout(next, 50));
        const started = performance.now();
        let shown = null;
        const result = await window.__holding(async () => {
          type(query);
          // Past the pause after the last key, then until hits show (at most a minute).
          await new Promise((next) => setTimeout(next, 400));
          for (let turn = 0; turn < 1200 && hitCount() === 0; turn += 1)
            await new Promise((next) => setTimeout(next, 50));
          if (hitCount() > 0) shown = performance.now() - started;
          return { hits: hitCount() };
        });
        done({ ...result, shown });
      }, query);
      const when = shown === null ? "no hit" : `hits shown after ${shown.toFixed(0)} ms`;
      console.log(`${query}: longest hold ${held.toFixed(0)} ms, ${hits} hits, ${when}`);
    }
  } finally {
    console.log(`load average ${loadBefore.toFixed(1)} – ${loadavg()[0].toFixed(1)}`);
    await app.close();
  }
});
