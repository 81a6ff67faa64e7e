// A snapshot that an earlier version took, before the last two migrations (the
// document kept in pieces, its generations), restored from the settings page
// in the real window: the page reloads and reads it, and saves into it, with
// no restart between.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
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
  shelfTitles,
  sql,
  storedWorkspace,
  storedWorkspaceText,
  waitForElement,
} from "../lib/workspace.mjs";

const oldTitle = "旧版本快照里的书";

/**
 * Writes a copy of the profile's library into its snapshot folder as version
 * 13 of the schema stored it, before the document was kept in pieces: the
 * document whole in `payload`, none of the later columns of its row, and none
 * of the later search tables.
 */
function writeOlderSnapshot(profile, name) {
  const folder = join(profile.dataRoot, "database-snapshots");
  mkdirSync(folder, { recursive: true });
  const file = join(folder, name);
  const document = JSON.parse(storedWorkspaceText(profile));
  document.novels[0].title = oldTitle;
  const documentFile = join(profile.run, "old-workspace.json");
  writeFileSync(documentFile, JSON.stringify(document));
  sql(profile, `VACUUM INTO '${file}'`);
  const version13 = ["id", "payload", "updated_at"];
  const later = execFileSync(
    "sqlite3",
    [file, "SELECT name FROM pragma_table_info('workspace_state')"],
    { encoding: "utf8" },
  )
    .split("\n")
    .filter((name) => name && !version13.includes(name));
  execFileSync("sqlite3", [
    file,
    `UPDATE workspace_state SET payload = CAST(readfile('${documentFile}') AS TEXT) WHERE id = 1;
     DROP TABLE workspace_pieces;
     DROP TABLE chapter_search_instances;
     DROP TABLE chapter_search;
     DROP TABLE chapter_search_texts;
     DROP INDEX idx_chapters_id_novel_number;
     ${later.map((name) => `ALTER TABLE workspace_state DROP COLUMN ${name};`).join("\n")}
     DELETE FROM _schema_migrations WHERE version > 13;`,
  ]);
  rmSync(documentFile);
}

describe("a snapshot of an older schema", () => {
  let app;

  before(async () => {
    app = await openApp();
    await passWelcome(app.browser);
    await firstStoredLibrary(app.profile);
  });
  after(async () => app?.close());

  it("opens and saves right after its restore, without a restart", async () => {
    const { browser, profile } = app;
    writeOlderSnapshot(profile, "inkmeadow-1700000000000.db");
    await openAppSettings(browser);
    await (await waitForElement(browser, ".snapshot-list li button")).click();
    await browser.acceptAlert();

    // The page reloads from the restored database (it lists the safety copy)
    // and shows its library.
    await poll(
      async () =>
        browser
          .execute(() => document.querySelector(".snapshot-list")?.textContent ?? "")
          .then((listed) => listed.includes("before-restore-"))
          .catch(() => false),
      { timeout: 30000, message: "the page did not come back from the restore" },
    );
    await (await waitForElement(browser, ".top-home")).click();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(oldTitle), {
      timeout: 20000,
      timeoutMsg: "the restored library is not on the shelf",
    });
    assert.ok(
      Number(sql(profile, "SELECT max(version) FROM _schema_migrations")) > 13,
      "the restored file was not migrated",
    );

    // A change is saved into the restored file.
    const copyTitle = `${oldTitle}（副本）`;
    await (
      await waitForElement(
        browser,
        `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${oldTitle}']]${buttonXPath("复制")}`,
      )
    ).click();
    await poll(() => storedWorkspace(profile).novels.some((novel) => novel.title === copyTitle), {
      timeout: 15000,
      message: "the copy was not saved into the restored library",
    });
    assert.notEqual(sql(profile, "SELECT parts FROM workspace_state WHERE id = 1"), "");
    assert.ok(!storedWorkspace(profile).novels.some((novel) => novel.title === sampleTitle));
  });
});
