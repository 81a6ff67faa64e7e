// The large-novel table's opening rows: the page loaded again on the library
// stored in pieces, from navigation to the novel on the shelf, with the
// load's own account of its parts, and whether opening wrote anything (goals:
// under 1.5 s, no write). Normalising and matching the records read runs in
// slices before the library shows: its longest slice is the longest the load
// holds the page's thread after the read.
import { saveScreenshot } from "../../e2e/lib/session.mjs";
import { autoBackups, sql } from "../../e2e/lib/workspace.mjs";
import { median } from "./median.mjs";

const ms = (value) => `${value.toFixed(0)} ms`;

const shelfShows = (browser) =>
  browser.execute(() =>
    Array.from(document.querySelectorAll(".library-page .book-info h3")).some(
      (title) => title.textContent === "长篇",
    ),
  );

/**
 * Loads the page again and answers the milliseconds from the navigation to
 * the novel on the shelf (a poll's length late at most), with the page's own
 * account of its load of the whole document (`end`: when it was loaded).
 */
export async function openLibrary(browser) {
  await browser.url("app://localhost/index.html");
  try {
    await browser.waitUntil(() => shelfShows(browser), { timeout: 60000, interval: 5 });
  } catch (error) {
    await saveScreenshot(browser, "bench-large-novel-opening.png");
    throw error;
  }
  const shown = await browser.execute(() => performance.now());
  // The shelf shows from a light read; the load of the whole document, which
  // records its own account, ends after it.
  await browser.waitUntil(
    () => browser.execute(() => performance.getEntriesByName("workspace load").length > 0),
    { timeout: 60000, interval: 20, timeoutMsg: "the whole document was not loaded" },
  );
  const load = await browser.execute(() => {
    const entry = performance.getEntriesByName("workspace load").at(-1);
    return { start: entry.startTime, end: entry.startTime + entry.duration, ...entry.detail };
  });
  return { shown, load };
}

/** The opening rows, from `runs` page loads of the library `app` shows. */
export async function openingRows({ browser, profile }, runs) {
  const writtenBefore = sql(profile, "SELECT updated_at FROM workspace_state WHERE id = 1");
  const backupsBefore = autoBackups(profile).length;
  const openings = [];
  for (let run = 0; run < runs; run += 1) openings.push(await openLibrary(browser));
  await new Promise((done) => setTimeout(done, 2000));
  const wrote =
    sql(profile, "SELECT updated_at FROM workspace_state WHERE id = 1") !== writtenBefore ||
    autoBackups(profile).length !== backupsBefore;
  const loads = openings.map((opening) => opening.load ?? {});
  const part = (key) => median(loads.map((load) => load[key] ?? NaN));
  const range = (values) => `${ms(Math.min(...values))}–${ms(Math.max(...values))}`;
  const normalisedAndMatched = loads.map((load) => load.parsedMs + load.adoptedMs);
  const longestSlices = loads.map((load) => load.longestSliceMs ?? NaN);
  return [
    [
      "opening: library shown",
      ms(median(openings.map((opening) => opening.shown))),
      "goal under 1,500 ms",
    ],
    ["  whole document loaded", ms(part("end")), "the page goes on reading after the shelf shows"],
    [
      "  of which: page start / read, parsed as it arrives / normalise / match",
      ["start", "readMs", "parsedMs", "adoptedMs"].map((key) => ms(part(key))).join(" / "),
      "",
    ],
    [
      "  normalise and match: from the first slice to the last",
      ms(median(normalisedAndMatched)),
      `range ${range(normalisedAndMatched)} over ${runs} openings`,
    ],
    [
      "  normalise and match: longest slice on the page's thread",
      ms(median(longestSlices)),
      `range ${range(longestSlices)}`,
    ],
    ["opening: writes", wrote ? "yes" : "none", "goal none"],
  ];
}
