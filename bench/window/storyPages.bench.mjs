// The story pages in the real window on a novel of 1,500 chapters x 3,000
// characters with two saved versions each (bench/largeNovel.ts's text: a
// 43 MB document), 50 characters, 200 relationships and 300 timeline events.
// Prints, each beside its floor measured the same way in the same run:
// - each page from the click on its section to its content laid out and to the
//   next frame painted, and the longest the page's thread was held meanwhile
//   (floor: the search page before a query, a page with almost nothing in it);
//   the characters page also the first time it opens after the program starts;
// - keys typed into the selected volume's title and outline, and into the
//   selected relationship's label, each from its input event to its frame
//   painted: the key's own task and the longest hold of the page's thread
//   (floor: keys into the book's structure on the outline page, the same
//   re-render of the root and the same save);
// - the timeline's chapter choice from the click to its list painted (floor:
//   one painted frame after a click that changes nothing);
// - the search page from the end of the 220 ms pause after typing to its
//   results painted (the page's User Timing entry "chapter search" marks the
//   pause's end), for a 2-character word that occurs, and other queries, with
//   the part of it until the answer was handed to the page (floor: the pause
//   and one painted frame measured the same way, less the pause; beside it
//   the same with one character of the page's heading changed at the pause's
//   end, the least a frame that shows anything new costs in this window).
// Goals: search under 30 ms, a page under 200 ms, no page build holding the
// page's thread over 100 ms. Prints medians, each opening's hold and the
// longest, and the load average; asserts nothing.
// Run with: e2e/run.sh --test-timeout=1500000 bench/window/storyPages.bench.mjs
import { loadavg } from "node:os";
import { it } from "node:test";
import { openNovel } from "../../e2e/lib/workbench.mjs";
import { castOfFifty, sampleTitle } from "../../e2e/lib/workspace.mjs";
import { entryCount, mirrorRunsPast } from "../largeNovel/frames.mjs";
import { median } from "../largeNovel/median.mjs";
import { saveAfterKey } from "../largeNovel/saves.mjs";
import { openGrownSample } from "./grownSample.mjs";
import { installProbes, openSectionTimed, typeTimed } from "./pageProbes.mjs";
import { largeChapter, largeVersions } from "./largeChapter.mjs";
import { sampleText } from "./sampleText.mjs";

/** The sample novel grown to the benchmark's size. */
function grow(workspace) {
  const [book] = workspace.novels;
  const volumeId = book.volumes[0].id;
  book.chapters = Array.from({ length: 1500 }, (_, i) =>
    largeChapter(i, volumeId, {
      status: i % 3 === 0 ? "done" : "draft",
      targetWords: 2200,
      versions: largeVersions(i),
    }),
  );
  castOfFifty(book, { name: (i) => `人物${i}`, label: (i) => `关系${i}` });
  book.timeline = Array.from({ length: 300 }, (_, i) => ({
    id: `bench-event-${i + 1}`,
    date: `第${i + 1}天`,
    title: `事件${i + 1} ${sampleText(8, i + 3)}`,
    chapterId: `bench-chapter-${i * 5 + 1}`,
    description: sampleText(40, i + 5),
    characterIds: [],
    plotLineIds: [],
  }));
  return workspace;
}

/** The search page's pause after the last keystroke (store/search/chapterSearch.ts). */
const searchPauseMs = 220;

const ms = (value) => `${value.toFixed(1)} ms`;

it("story pages on a 1,500-chapter novel", { timeout: 1_500_000 }, async () => {
  const app = await openGrownSample(grow);
  const { browser } = app;
  const loadBefore = loadavg()[0];
  try {
    await browser.setTimeout({ script: 300_000 });
    await openNovel(browser, sampleTitle);
    await installProbes(browser);
    const lines = [];

    // The tables mirror the grown novel once the first save's run has rebuilt them.
    const mirrored = await entryCount(browser, "table mirror");
    await saveAfterKey(browser);
    await mirrorRunsPast(browser, mirrored, "after the first save");

    const first = await openSectionTimed(browser, "人物角色", ".character-card");
    lines.push(
      `characters (50), the first time: ${ms(first.laidOut)} to laid out, ${ms(first.painted)} to painted, page held at most ${ms(first.held)}`,
    );

    const pages = [
      ["reference floor: the search page before a query", "全文搜索", ".search-controls"],
      ["characters (50)", "人物角色", ".character-card"],
      [
        "relationships (50 characters, 200 relationships), the page shown",
        "人物关系",
        ".relation-card",
      ],
      ["relationships, the graph drawn after the page's first frame", "人物关系", ".graph-node"],
      ["volumes (1,500 chapters in one volume)", "分卷管理", ".volume-chapters li"],
      [
        "timeline (300 events, a chapter choice of 1,500)",
        "时间线",
        ".timeline-detail [role=combobox]",
      ],
      [
        "foreshadowing (two chapter choices of 1,500)",
        "伏笔管理",
        ".foreshadow-detail [role=combobox]",
      ],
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
      const of = (key) => median(times[name].map((time) => time[key]));
      const longest = Math.max(...times[name].map((time) => time.held));
      lines.push(
        `${name}: median ${ms(of("laidOut"))} to laid out, ${ms(of("painted"))} to painted, page held at most ${ms(of("held"))} (longest ${ms(longest)}), over ${times[name].length} openings; held in turn ${times[name].map((time) => time.held.toFixed(0)).join(" / ")} ms`,
      );
    }

    // Keys typed into the selected volume's title and outline (1,500 chapters
    // in its list), beside keys typed into the book's structure on the
    // outline page (floor: the same root re-render and save, no list).
    const fields = [
      [
        "floor: the outline page's book structure",
        "全书大纲",
        ".outline-progress",
        ".outline-field",
      ],
      ["the volume's outline", "分卷管理", ".volume-chapters li", ".volume-detail textarea"],
      ["the volume's title", "分卷管理", ".volume-chapters li", ".volume-title-field input"],
      [
        "a relationship's label (its graph of 50 people and 200 lines drawn again)",
        "人物关系",
        ".graph-node",
        ".relation-detail input:not([type])",
      ],
    ];
    for (const [name, label, selector, field] of fields) {
      await openSectionTimed(browser, label, selector);
      const keys = await typeTimed(browser, field, 24);
      const of = (key) => median(keys.map((typed) => typed[key]));
      lines.push(
        `keys into ${name}: median ${ms(of("script"))} in the key's own task, page held at most ${ms(of("held"))} (longest ${ms(Math.max(...keys.map((typed) => typed.held)))}, ${keys.filter((typed) => typed.held > 100).length} of ${keys.length} over 100 ms)`,
      );
    }

    // The timeline's chapter choice, opened; beside a click that changes nothing.
    await openSectionTimed(browser, "时间线", ".timeline-detail [role=combobox]");
    const choice = [];
    const still = [];
    for (let run = 0; run < 7; run += 1) {
      const timed = (selector) =>
        browser.executeAsync(async (selector, done) => {
          const result = await window.__holding(async () => {
            const start = performance.now();
            document.querySelector(selector).click();
            return { painted: (await window.__afterPaint()) - start };
          });
          if (document.querySelector(".chapter-picker-list")) {
            document
              .querySelector(".chapter-picker-popover input")
              .dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
          }
          requestAnimationFrame(() => requestAnimationFrame(() => done(result)));
        }, selector);
      choice.push(await timed(".timeline-detail [role=combobox]"));
      still.push(await timed(".timeline-detail h2"));
    }
    lines.push(
      `timeline's chapter choice (1,501 choices), click to list painted: median ${ms(median(choice.map((t) => t.painted)))}, page held at most ${ms(median(choice.map((t) => t.held)))} (reference: a click that changes nothing ${ms(median(still.map((t) => t.painted)))})`,
    );

    // The search page: from the end of the pause after typing to the results painted.
    await openSectionTimed(browser, "全文搜索", ".search-controls input");
    const pauseAndFrame = [];
    for (let run = 0; run < 7; run += 1) {
      pauseAndFrame.push(
        await browser.executeAsync(async (pause, done) => {
          const start = performance.now();
          await new Promise((next) => setTimeout(next, pause));
          done((await window.__afterPaint()) - start - pause);
        }, searchPauseMs),
      );
    }
    const floor = median(pauseAndFrame);
    // Each query searched with the page's heartbeat off (the figure), then on
    // (how long the page's thread was held).
    const searchOnce = (query, holding) =>
      browser.executeAsync(
        async (query, holding, done) => {
          const input = document.querySelector(".search-controls input");
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
          const type = (value) => {
            setValue.call(input, value);
            input.dispatchEvent(new Event("input", { bubbles: true }));
          };
          // From the empty page, painted.
          type("");
          await window.__afterPaint();
          await window.__afterPaint();
          const searches = performance.getEntriesByName("chapter search").length;
          const work = async () => {
            type(query);
            while (performance.getEntriesByName("chapter search").length === searches) {
              await new Promise((next) => setTimeout(next, 1));
            }
            const [search] = performance.getEntriesByName("chapter search").slice(-1);
            // The answer is handed over in the entry's task; the results render in the next.
            const shown = await window.__afterPaint();
            return { ms: shown - search.startTime, answer: search.duration };
          };
          const result = holding ? await window.__holding(work) : await work();
          done({ ...result, count: document.querySelector(".search-status").textContent });
        },
        query,
        holding,
      );
    const searches = [];
    for (const query of ["灯塔", "鲸琴", "灯塔潮", "潮声旧信", "港口旧梦", "灯"]) {
      const runs = [];
      for (let run = 0; run < 7; run += 1) runs.push(await searchOnce(query, false));
      const held = [];
      for (let run = 0; run < 3; run += 1) held.push((await searchOnce(query, true)).held);
      searches.push({ query, runs, held });
    }
    // Once the searches are done, the floor with one character of the page's
    // eyebrow changed at the end of the pause (and changed back at the next
    // run): every frame that changes anything has the whole window composed
    // anew.
    const pauseAndChange = [];
    for (let run = 0; run < 8; run += 1) {
      pauseAndChange.push(
        await browser.executeAsync(async (pause, done) => {
          await window.__afterPaint();
          const text = document.querySelector(".page-eyebrow").firstChild;
          const start = performance.now();
          await new Promise((next) => setTimeout(next, pause));
          text.data = text.data.endsWith(".") ? text.data.slice(0, -1) : `${text.data}.`;
          done((await window.__afterPaint()) - start - pause);
        }, searchPauseMs),
      );
    }
    const changeFloor = median(pauseAndChange);
    for (const { query, runs, held } of searches) {
      lines.push(
        `search "${query}" (${[...query].length} characters, ${runs[0].count}), end of the pause to results painted: median ${ms(median(runs.map((r) => r.ms)))}, of which the answer (database and merge) ${ms(median(runs.map((r) => r.answer)))}, page held at most ${ms(median(held))} (floor: ${ms(floor)} from the end of the pause to one painted frame, ${ms(changeFloor)} to one that changes a character)`,
      );
    }
    console.log(
      [
        ...lines,
        `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end (${new Date().toISOString()})`,
      ].join("\n"),
    );
  } finally {
    await app.close();
  }
});
