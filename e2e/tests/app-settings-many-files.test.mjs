// The application settings page with thousands of backup files placed by hand
// (or copied in) in the profile's folders, beyond what retention keeps: the
// page opens with only the rows in view rendered, the last row of each list
// is reached by scrolling, with its restore button, and a key typed into
// 自动备份间隔 does not hold the window; screenshots in both themes at both
// sizes.
import assert from "node:assert/strict";
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openFreshPastWelcome, waitForElement } from "../lib/workspace.mjs";
import { everyLook, horizontalOverflow, openAppSettings } from "../lib/pages.mjs";

const count = 3000;
// Seconds since the epoch of the newest file; each older one a minute before.
const newest = 1_767_225_600;

describe("application settings with thousands of backup files", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
    const backups = join(profile.dataRoot, "backups");
    const snapshots = join(profile.dataRoot, "database-snapshots");
    mkdirSync(backups, { recursive: true });
    mkdirSync(snapshots, { recursive: true });
    for (let index = 0; index < count; index += 1) {
      const seconds = newest - index * 60;
      const backup = join(backups, `auto-${seconds * 1000}.json`);
      const snapshot = join(snapshots, `inkmeadow-${seconds * 1000}.db`);
      writeFileSync(backup, "{}");
      writeFileSync(snapshot, "");
      utimesSync(backup, seconds, seconds);
      utimesSync(snapshot, seconds, seconds);
    }
  });
  after(async () => app?.close());

  /** The rows each list has rendered (not the room kept for the others). */
  const renderedRows = () =>
    browser.execute(() =>
      [".auto-backup-list", ".snapshot-list"].map(
        (list) => document.querySelectorAll(`${list} > li:not([data-room])`).length,
      ),
    );
  /** Scrolls the page so that this point of the list is at the top of the view. */
  const scrollToList = (list, fraction) =>
    browser.execute(
      (list, fraction) => {
        const page = document.querySelector(".page-frame");
        const box = document.querySelector(list).getBoundingClientRect();
        page.scrollTop += box.top + box.height * fraction - page.getBoundingClientRect().top;
      },
      list,
      fraction,
    );

  it("opens with only the rows in view rendered", async () => {
    await openAppSettings(browser);
    // A page that renders every row takes long to show them: wait patiently,
    // and judge by what it rendered.
    await waitForElement(browser, ".snapshot-list > li button", 120000);
    const [autoRows, snapshotRows] = await renderedRows();
    assert.ok(autoRows > 0 && autoRows < 300, `${autoRows} automatic backup rows rendered`);
    assert.ok(snapshotRows > 0 && snapshotRows < 300, `${snapshotRows} snapshot rows rendered`);
  });

  it("reaches the last row of each list by scrolling, with its restore button", async () => {
    const oldest = `inkmeadow-${(newest - (count - 1) * 60) * 1000}.db`;
    const [autoBackups, snapshots] = await browser.execute(() =>
      [".auto-backup-list", ".snapshot-list"].map((list) => document.querySelector(list)),
    );
    for (const [list, name] of [
      [autoBackups, "automatic backup"],
      [snapshots, "snapshot"],
    ]) {
      // The list's foot at the top of the view.
      await browser.execute((list) => {
        const page = document.querySelector(".page-frame");
        page.scrollTop +=
          list.getBoundingClientRect().bottom - page.getBoundingClientRect().top - 60;
      }, list);
      await browser.waitUntil(
        async () =>
          browser.execute((list) => {
            const last = list.lastElementChild;
            const view = document.querySelector(".page-frame").getBoundingClientRect();
            const button = last.querySelector("button");
            const box = button?.getBoundingClientRect();
            return (
              !last.hasAttribute("data-room") &&
              !button.disabled &&
              box.top >= view.top &&
              box.bottom <= view.bottom
            );
          }, list),
        { timeout: 20000, timeoutMsg: `the last ${name} row and its restore are not in view` },
      );
    }
    const last = await browser.execute(
      () => document.querySelector(".snapshot-list").lastElementChild.textContent,
    );
    assert.ok(last.includes(oldest), `the last snapshot row is ${last}`);
  });

  it("looks right at both sizes in both themes", async () => {
    // The middle of the automatic backups: rows rendered as the page scrolled there.
    await scrollToList(".auto-backup-list", 0.5);
    await everyLook(browser, "app-settings-many-files", async (width) => {
      assert.equal(await horizontalOverflow(browser), 0, `the page overflows at ${width}`);
    });
  });

  // Last: a changed setting saves the library, and the automatic backup that
  // save writes keeps only as many files as retention allows.
  it("does not hold the window while a key is typed into 自动备份间隔", async () => {
    await scrollToList(".auto-backup-list", 0);
    const field = await waitForElement(
      browser,
      "//label[contains(@class,'form-field')][span[normalize-space()='自动备份间隔（分钟）']]//input",
    );
    await field.click();
    // The longest time between two frames of the window while the keys are typed.
    await browser.execute(() => {
      const watch = { longest: 0, running: true };
      window.__frameWatch = watch;
      let last = performance.now();
      const frame = (now) => {
        watch.longest = Math.max(watch.longest, now - last);
        last = now;
        if (watch.running) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
    for (const key of ["1", "2", "Backspace", "3"]) {
      await browser.keys(key);
      await browser.executeAsync((done) =>
        requestAnimationFrame(() => requestAnimationFrame(done)),
      );
    }
    const longest = await browser.execute(() => {
      window.__frameWatch.running = false;
      return window.__frameWatch.longest;
    });
    assert.ok(longest < 1000, `a frame of the window took ${Math.round(longest)} ms`);
  });
});
