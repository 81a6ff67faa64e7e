// A snapshot restore that fails after the snapshot took the database's place
// (a clean-up step after the swap fails): the page stays, keeps the library
// it shows, and what it saves next is what the search tables hold too.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { openAppSettings } from "../lib/pages.mjs";
import {
  buttonXPath,
  firstStoredLibrary,
  passWelcome,
  poll,
  sampleTitle,
  sql,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";

/** The titles the mirrored `novels` table holds, sorted. */
const mirroredTitles = (profile) =>
  sql(profile, "SELECT title FROM novels ORDER BY title").split("\n").filter(Boolean);
/** The titles of the stored document's novels, sorted. */
const storedTitles = (profile) =>
  storedWorkspace(profile)
    .novels.map((novel) => novel.title)
    .sort();

/** Clicks "复制" on the shelf's card of `title`. */
async function copyNovel(browser, title) {
  await (
    await waitForElement(
      browser,
      `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${title}']]${buttonXPath("复制")}`,
    )
  ).click();
}

describe("a snapshot restore that fails once the snapshot is in place", () => {
  let app;

  before(async () => {
    app = await openApp({ env: { INKMEADOW_FAILPOINT: "restore.previous-removed:error" } });
    await passWelcome(app.browser);
    await firstStoredLibrary(app.profile);
  });
  after(async () => app?.close());

  it("leaves tables that follow the library the page goes on saving", async () => {
    const { browser, profile } = app;
    await poll(() => mirroredTitles(profile).includes(sampleTitle), {
      timeout: 20000,
      message: "the tables did not follow the first library",
    });
    // The snapshot: the library of one novel.
    const folder = join(profile.dataRoot, "database-snapshots");
    mkdirSync(folder, { recursive: true });
    sql(profile, `VACUUM INTO '${join(folder, "inkmeadow-1700000000000.db")}'`);

    // The page's library then gets a second novel, which the tables follow.
    const copy = `${sampleTitle}（副本）`;
    await copyNovel(browser, sampleTitle);
    await poll(() => mirroredTitles(profile).includes(copy), {
      timeout: 20000,
      message: "the tables did not follow the copy",
    });

    await openAppSettings(browser);
    await (await waitForElement(browser, ".snapshot-list li button")).click();
    await browser.acceptAlert();
    await poll(
      async () =>
        (
          await browser.execute(
            () => document.querySelector(".app-settings-message")?.textContent ?? "",
          )
        ).startsWith("SQLite 恢复失败："),
      { timeout: 20000, message: "the restore did not fail" },
    );

    // The page goes on with the library it shows: a third novel is saved.
    await (await waitForElement(browser, ".top-home")).click();
    await copyNovel(browser, copy);
    await poll(() => storedTitles(profile).length === 3, {
      timeout: 15000,
      message: "the third novel was not stored",
    });
    await poll(
      () => JSON.stringify(mirroredTitles(profile)) === JSON.stringify(storedTitles(profile)),
      { timeout: 20000, message: "the tables do not follow the stored library" },
    ).catch((error) => {
      assert.deepEqual(mirroredTitles(profile), storedTitles(profile), error.message);
    });
  });
});
