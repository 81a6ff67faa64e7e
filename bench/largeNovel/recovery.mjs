// The large-novel table's rows of the settings page's restores and of the
// sync folder: a restore of an automatic backup from the settings page's
// list, the workspace package exported and restored from the same page, and
// a push to and a pull from a sync folder in the profile (the studio
// console's card). For each, from the click (or the file chosen) to the
// answer it shows: the longest task of the page's thread (goal under 100 ms)
// and the longest gap of the GTK main loop (goal under 16 ms), beside an idle
// second of the same page. Every question is answered yes at once, so the
// figures hold nothing of a dialog; the operations alternate, each one
// `rounds` times, and the median of each is printed with its worst.
import { mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { poll, waitForElement } from "../../e2e/lib/workspace.mjs";
import { showSection } from "../../e2e/lib/pages.mjs";
import { clickButton, typeIntoField } from "../../e2e/lib/workbench.mjs";
import { idleLongest, longestWithin, mainLoopGaps, recordPageTasks } from "./frames.mjs";
import { largeNovelTitle } from "./library.mjs";
import { median } from "./median.mjs";
import { ms } from "./wholeSave.mjs";

const settingsStatus = ".app-settings-message";
const syncAnswer = ".sync-folder-card .card-answer";
const packageInput = "//label[contains(normalize-space(.),'恢复工作区总包')]//input[@type='file']";

/**
 * Makes the page answer every question yes and note, in page time, when the
 * text of `selector` next becomes one of `ends` (or begins with one ending
 * in "："), and when a file input next changes; answers nothing.
 */
const watchFor = (browser, selector, ends) =>
  browser.execute(
    (selector, ends) => {
      window.confirm = () => true;
      const marks = { start: null, done: null, text: null };
      window.__benchRecovery = marks;
      const chosen = (event) => {
        if (event.target instanceof HTMLInputElement && event.target.type === "file") {
          marks.start ??= performance.now();
          document.removeEventListener("change", chosen, true);
        }
      };
      document.addEventListener("change", chosen, true);
      const matches = (text) =>
        ends.some((end) => (end.endsWith("：") ? text.startsWith(end) : text === end));
      const observer = new MutationObserver(() => {
        const text = document.querySelector(selector)?.textContent ?? "";
        if (marks.start !== null && matches(text)) {
          marks.done = performance.now();
          marks.text = text;
          observer.disconnect();
        }
      });
      observer.observe(document.body, { subtree: true, childList: true, characterData: true });
    },
    selector,
    ends,
  );

/** Clicks the element of `xpath` from the page itself, noting the time first. */
const clickNoted = (browser, xpath) =>
  browser.execute((xpath) => {
    const element = document.evaluate(xpath, document, null, 9, null).singleNodeValue;
    element.scrollIntoView({ block: "center" });
    window.__benchRecovery.start = performance.now();
    element.click();
  }, xpath);

/**
 * Waits for the answer `watchFor` looks for; answers the longest page task
 * and main-loop gap from the start to it, and the answer's text.
 */
async function measured(app, expected) {
  const { browser, profile } = app;
  const marks = await poll(
    () =>
      browser.execute(() => (window.__benchRecovery.done === null ? null : window.__benchRecovery)),
    { timeout: 600_000, interval: 50, message: "the operation's answer" },
  );
  const spans = await browser.execute(({ start, done }) => {
    const within = (window.__benchTasks ?? []).filter(([a, b]) => b > start && a < done);
    return {
      task: Math.max(0, ...within.map(([a, b]) => b - a)),
      from: performance.timeOrigin + start,
      to: performance.timeOrigin + done,
    };
  }, marks);
  if (!marks.text.startsWith(expected)) throw new Error(`the operation failed: ${marks.text}`);
  const loop = mainLoopGaps(profile);
  return {
    task: spans.task,
    mainLoop: loop ? longestWithin(loop, spans.from, spans.to) : null,
    took: spans.to - spans.from,
  };
}

/** Lets the page's work after an operation (the table mirror, the save) end. */
const settle = (browser) =>
  browser.executeAsync((done) => {
    let last = performance.getEntriesByName("table mirror").length;
    let quiet = 0;
    const check = () => {
      const now = performance.getEntriesByName("table mirror").length;
      quiet = now === last ? quiet + 1 : 0;
      last = now;
      if (quiet >= 6) done();
      else setTimeout(check, 500);
    };
    setTimeout(check, 500);
  });

/** The newest automatic backup in the profile, written by the benchmark as the library's text. */
function placeAutoBackup(profile, payload) {
  const folder = join(profile.dataRoot, "backups");
  mkdirSync(folder, { recursive: true });
  const name = `auto-${Date.now()}.json`;
  writeFileSync(join(folder, name), payload);
  return name;
}

const buttonOf = (text, scope = "") => `${scope}//button[normalize-space(.)="${text}"]`;

const operations = {
  autoRestore: {
    label: "restore of an automatic backup from the settings page",
    selector: settingsStatus,
    ends: ["备份已校验、保护并立即写入 SQLite。", "恢复失败："],
    start: (browser) =>
      clickNoted(browser, "(//ul[contains(@class,'auto-backup-list')]/li//button)[1]"),
  },
  packageExport: {
    label: "workspace package export",
    selector: settingsStatus,
    ends: ["完整工作区 ZIP 总包已导出。", "工作区总包导出失败："],
    start: (browser) => clickNoted(browser, buttonOf("导出工作区总包")),
  },
  packageRestore: {
    label: "workspace package restore",
    selector: settingsStatus,
    ends: ["工作区总包已校验、保护并持久化恢复。", "总包恢复失败："],
    start: async (browser, downloads) => {
      const zip = readdirSync(downloads).find((name) => name.endsWith(".zip"));
      await (await browser.$(packageInput)).addValue(join(downloads, zip));
    },
  },
  syncPush: {
    label: "sync push",
    selector: syncAnswer,
    ends: ["同步快照已原子写入：", "同步失败："],
    start: (browser) => clickNoted(browser, buttonOf("推送当前工作区")),
  },
  syncPull: {
    label: "sync pull",
    selector: syncAnswer,
    ends: ["同步快照已校验并恢复。", "读取同步快照失败：", "恢复已取消："],
    start: (browser) => clickNoted(browser, buttonOf("从同步目录恢复")),
  },
};

async function runOnce(app, name, downloads) {
  const operation = operations[name];
  await watchFor(app.browser, operation.selector, operation.ends);
  await operation.start(app.browser, downloads);
  const figures = await measured(app, operation.ends[0]);
  await settle(app.browser);
  return figures;
}

function rowsOf(name, runs, idle) {
  const pick = (key) => runs.map((run) => run[key]);
  return [
    [operations[name].label, ms(median(pick("took"))), `click to answer, median of ${runs.length}`],
    [
      "  longest task of the page's thread",
      ms(median(pick("task"))),
      `worst ${ms(Math.max(...pick("task")))}; idle second ${ms(idle.task)}; goal under 100 ms`,
    ],
    [
      "  longest gap of the GTK main loop",
      ms(median(pick("mainLoop"))),
      `worst ${ms(Math.max(...pick("mainLoop")))}; idle second ${ms(idle.mainLoop)}; goal under 16 ms`,
    ],
  ];
}

/**
 * The rows, from `app`'s window on the large novel (stored); `payload` is its
 * stored text, placed as the newest automatic backup; `downloads` is the
 * profile's downloads folder.
 */
export async function recoveryRows(app, payload, downloads, rounds = 3) {
  const { browser, profile } = app;
  placeAutoBackup(profile, payload);
  const runs = Object.fromEntries(Object.keys(operations).map((name) => [name, []]));

  const card = `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${largeNovelTitle}']]//button[contains(@class,'book-card')]`;
  await (await waitForElement(browser, card, 120_000)).click();
  await waitForElement(browser, ".sidebar button", 120_000);
  await showSection(browser, "应用设置", "应用设置");
  await poll(
    () => browser.execute(() => document.querySelectorAll(".auto-backup-list li").length > 0),
    { timeout: 60_000, message: "the list of automatic backups" },
  );
  // The tables mirror the sample novel of the profile's first start until the
  // mirror has rebuilt them for the stored library (about 20 s): a restore
  // would stop that run, and the rebuild would fall into a later operation.
  await poll(() => browser.execute(() => performance.getEntriesByName("table mirror").length > 0), {
    timeout: 600_000,
    interval: 500,
    message: "the mirror's first run",
  });
  await settle(browser);
  await recordPageTasks(browser);
  const settingsIdle = await idleLongest(browser, profile);
  for (let round = 0; round < rounds; round += 1) {
    for (const name of ["autoRestore", "packageExport", "packageRestore"]) {
      // The newest backup is the benchmark's; the restores' protection backups come after it.
      runs[name].push(await runOnce(app, name, downloads));
      // The next export saves under the same name.
      if (name === "packageRestore") {
        for (const file of readdirSync(downloads)) rmSync(join(downloads, file));
      }
    }
  }

  await showSection(browser, "创作控制台", "创作控制台");
  await clickButton(browser, "质量与场景", '//nav[contains(@class,"studio-tabs")]');
  await typeIntoField(browser, "同步目录", join(profile.run, "sync"));
  await settle(browser);
  await recordPageTasks(browser);
  const studioIdle = await idleLongest(browser, profile);
  for (let round = 0; round < rounds; round += 1) {
    for (const name of ["syncPush", "syncPull"]) runs[name].push(await runOnce(app, name));
  }
  return [
    ...rowsOf("autoRestore", runs.autoRestore, settingsIdle),
    ...rowsOf("packageExport", runs.packageExport, settingsIdle),
    ...rowsOf("packageRestore", runs.packageRestore, settingsIdle),
    ...rowsOf("syncPush", runs.syncPush, studioIdle),
    ...rowsOf("syncPull", runs.syncPull, studioIdle),
  ];
}
