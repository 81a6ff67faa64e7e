// A library damaged inside (a page of its novels table broken; the workspace
// still loads) in the real window: the self-check asks for the repair, the
// 「SQLite 快照」 the status line advises writes no copy of the damaged file
// (which would push the sound snapshot out of retention) and says so, and the
// newest snapshot, still the sound one, restores the library.
import assert from "node:assert/strict";
import { openSync, readdirSync, closeSync, writeSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { openAppSettings } from "../lib/pages.mjs";
import {
  buttonXPath,
  databaseFile,
  firstStoredLibrary,
  openFreshPastWelcome,
  poll,
  sql,
  waitForElement,
} from "../lib/workspace.mjs";
import { waitForText } from "../lib/workbench.mjs";

describe("a snapshot of a damaged library", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
    await firstStoredLibrary(profile);
  });
  after(async () => app?.close());

  const status = () =>
    browser.execute(() => document.querySelector(".app-settings-message")?.textContent ?? null);
  const health = () =>
    browser.execute(() => document.querySelector(".health-status")?.textContent ?? null);
  const click = async (text) => (await waitForElement(browser, buttonXPath(text))).click();
  /** SQLite's quick check of the library; a page it cannot walk fails the tool. */
  const quickCheck = () => {
    try {
      return sql(profile, "PRAGMA quick_check");
    } catch {
      return "damaged";
    }
  };
  const snapshots = () =>
    readdirSync(join(profile.dataRoot, "database-snapshots")).filter((name) =>
      name.endsWith(".db"),
    );

  it("is not written, keeps the sound snapshot and restores from it", async () => {
    await poll(() => sql(profile, "SELECT count(*) FROM novels") === "1", {
      timeout: 20000,
      message: "the tables did not follow the library",
    });
    await openAppSettings(browser);
    await click("SQLite 快照");
    await waitForText(browser, status, "SQLite 一致性快照已创建。");
    const [sound] = snapshots();
    assert.ok(sound, "no snapshot was written");

    // The program ends (its log folded into the file), then a page of the
    // novels table, which the workspace's load does not read, breaks.
    await app.close();
    const pageSize = Number(sql(profile, "PRAGMA page_size"));
    const root = Number(sql(profile, "SELECT rootpage FROM sqlite_master WHERE name = 'novels'"));
    const file = openSync(databaseFile(profile), "r+");
    try {
      writeSync(file, Buffer.alloc(12, 0xff), 0, 12, (root - 1) * pageSize + 8);
    } finally {
      closeSync(file);
    }
    assert.notEqual(quickCheck(), "ok");

    app = await openApp({ profile });
    ({ browser } = app);
    await openAppSettings(browser);
    await waitForText(browser, health, "需要修复：数据库文件已损坏");
    await click("SQLite 快照");
    await waitForText(
      browser,
      status,
      "数据库快照失败：当前数据库已损坏，未写入快照，保留的旧快照不受影响",
    );
    assert.deepEqual(snapshots(), [sound]);

    await click("校验并恢复最近快照");
    await browser.acceptAlert();
    // The page reloads from the restored database, on the settings page.
    await poll(async () => (await health().catch(() => null)) === "数据库完整，核心表正常", {
      timeout: 30000,
      message: "the restored library's self-check did not pass",
    });
    assert.ok(snapshots().some((name) => name.startsWith("before-restore-")));
    assert.equal(quickCheck(), "ok");
    assert.ok(snapshots().includes(sound));
  });
});
