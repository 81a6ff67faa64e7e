// The story pages in the real window on a novel of 1,500 chapters x 3,000
// characters with 50 characters and 200 relationships: how long each page
// takes from the click on its section to its content laid out and to the next
// frame painted (the relationship page twice: to the page shown, and to its
// graph drawn, which follows the page's first frame), beside the
// reference floor of a page with almost nothing in it (the search page before
// a query) measured the same way; and how long the search page takes from a
// keystroke to its results shown (in the page and painted), beside the pause
// after typing and one painted frame measured the same way. Prints medians;
// asserts nothing.
// Run with: e2e/run.sh bench/window/storyPages.bench.mjs
import { it } from "node:test";
import { openNovel } from "../../e2e/lib/workbench.mjs";
import { castOfFifty, sampleTitle } from "../../e2e/lib/workspace.mjs";
import { openGrownSample } from "./grownSample.mjs";
import { sampleText } from "./sampleText.mjs";

/** The sample novel grown to 1,500 chapters, 50 characters and 200 relationships. */
function grow(workspace) {
  const [book] = workspace.novels;
  const volumeId = book.volumes[0].id;
  const time = "2026-01-01T00:00:00.000Z";
  book.chapters = Array.from({ length: 1500 }, (_, i) => ({
    id: `bench-chapter-${i + 1}`,
    number: i + 1,
    title: `第${i + 1}章 ${sampleText(6, i + 7)}`,
    status: i % 3 === 0 ? "done" : "draft",
    targetWords: 2200,
    outline: sampleText(120, i + 11),
    content: Array.from({ length: 20 }, (_, p) => `<p>${sampleText(150, i * 20 + p)}</p>`).join(""),
    summary: "",
    updatedAt: time,
    volumeId,
    versions: [],
  }));
  castOfFifty(book, { name: (i) => `人物${i}`, label: (i) => `关系${i}` });
  book.timeline = book.timeline.map((event) => ({ ...event, chapterId: "bench-chapter-1" }));
  return workspace;
}

/**
 * In the page: clicks a section's sidebar button until `selector` is laid out;
 * answers the time to that and to the next frame painted.
 */
function openSectionTimed(browser, label, selector) {
  return browser.executeAsync(
    async (label, selector, done) => {
      const button = Array.from(document.querySelectorAll(".sidebar button")).find(
        (item) => item.textContent.trim() === label,
      );
      const start = performance.now();
      button.click();
      while (!document.querySelector(selector)) await new Promise((next) => setTimeout(next, 0));
      document.querySelector(selector).getBoundingClientRect();
      const laidOut = performance.now() - start;
      const painted = (await window.__afterPaint()) - start;
      // Let the page settle before the next step.
      requestAnimationFrame(() => requestAnimationFrame(() => done({ laidOut, painted })));
    },
    label,
    selector,
  );
}

/** The search page's pause after the last keystroke (store/search/chapterSearch.ts). */
const searchPauseMs = 220;

/**
 * Installs in the page `__afterPaint()`: resolves with the time just after the
 * next frame was painted (a task queued from the frame's animation callback
 * runs once the frame is out).
 */
function installAfterPaint(browser) {
  return browser.execute(() => {
    window.__afterPaint = () =>
      new Promise((resolve) =>
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now());
          channel.port2.postMessage(null);
        }),
      );
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

it("story pages on a 1,500-chapter novel", { timeout: 600_000 }, async () => {
  const app = await openGrownSample(grow);
  const { browser } = app;
  try {
    await openNovel(browser, sampleTitle);
    await installAfterPaint(browser);
    const pages = [
      ["reference floor: the search page before a query", "全文搜索", ".search-controls"],
      [
        "relationships (50 characters, 200 relationships), the page shown: the graph's box, the first cards",
        "人物关系",
        ".relation-card",
      ],
      ["relationships, the graph drawn after the page's first frame", "人物关系", ".graph-node"],
      ["characters", "人物角色", ".character-card"],
      ["volumes (1,500 chapters in one volume)", "分卷管理", ".volume-chapters li"],
      ["timeline (chapter choice of 1,500)", "时间线", ".timeline-detail select"],
      ["foreshadowing (two chapter choices of 1,500)", "伏笔管理", ".foreshadow-detail select"],
      ["outline", "全书大纲", ".outline-progress"],
      ["novel settings", "作品设定", ".settings-save"],
    ];
    const times = Object.fromEntries(pages.map(([name]) => [name, []]));
    for (let run = 0; run < 7; run += 1) {
      for (const [name, label, selector] of pages) {
        await openSectionTimed(browser, "章节列表", ".chapter-workbench");
        times[name].push(await openSectionTimed(browser, label, selector));
      }
    }
    for (const [name] of pages) {
      const laidOut = median(times[name].map((time) => time.laidOut));
      const painted = median(times[name].map((time) => time.painted));
      console.log(
        `${name}: median ${laidOut.toFixed(1)} ms to laid out, ${painted.toFixed(1)} ms to painted, over ${times[name].length} openings`,
      );
    }

    await openSectionTimed(browser, "全文搜索", ".search-controls input");
    const pauseAndFrame = [];
    for (let run = 0; run < 5; run += 1) {
      pauseAndFrame.push(
        await browser.executeAsync(async (pause, done) => {
          const start = performance.now();
          await new Promise((next) => setTimeout(next, pause));
          done((await window.__afterPaint()) - start);
        }, searchPauseMs),
      );
    }
    const reference = median(pauseAndFrame);
    for (const query of ["灯塔", "灯塔潮", "潮声旧信", "港口旧梦"]) {
      const own = [];
      let shownCount = 0;
      for (let run = 0; run < 5; run += 1) {
        const { ms, count } = await browser.executeAsync(async (query, done) => {
          const input = document.querySelector(".search-controls input");
          const status = document.querySelector(".search-status");
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
          const type = (value) => {
            setValue.call(input, value);
            input.dispatchEvent(new Event("input", { bubbles: true }));
          };
          // From the empty page, painted.
          type("");
          await window.__afterPaint();
          await window.__afterPaint();
          // The page says it searches, then commits the count together with
          // the results: once the count follows "搜索中…", the results are in
          // the page.
          const committed = new Promise((resolve) => {
            let searching = false;
            const observer = new MutationObserver(() => {
              const text = status.textContent;
              if (text === "搜索中…") searching = true;
              else if (searching && /个结果/.test(text)) {
                observer.disconnect();
                resolve();
              }
            });
            observer.observe(status, { childList: true, characterData: true, subtree: true });
          });
          const start = performance.now();
          type(query);
          await committed;
          const shownAt = await window.__afterPaint();
          done({
            ms: shownAt - start,
            count: document.querySelectorAll(".search-results .search-result").length,
          });
        }, query);
        own.push(ms);
        shownCount = count;
      }
      console.log(
        `search "${query}" (${[...query].length} characters, ${shownCount} ${shownCount === 1 ? "result" : "results"}), keystroke to results shown: median ${median(own).toFixed(1)} ms (reference: the ${searchPauseMs} ms pause after typing and one painted frame, ${reference.toFixed(1)} ms)`,
      );
    }
  } finally {
    await app.close();
  }
});
