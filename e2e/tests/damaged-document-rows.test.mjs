// A library whose stored document was changed inside its rows (a flipped bit,
// a tool writing to the file) in the real window: SQLite finds the file sound,
// the load refuses the document and saves nothing over it, the self-check asks
// for the repair and the newest snapshot restores the library.
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { openAppSettings } from "../lib/pages.mjs";
import {
  buttonXPath,
  firstStoredLibrary,
  openFreshPastWelcome,
  poll,
  sql,
  waitForElement,
} from "../lib/workspace.mjs";
import { waitForText } from "../lib/workbench.mjs";

describe("a stored document damaged inside its rows", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
    await firstStoredLibrary(profile);
  });
  after(async () => app?.close());

  const textOf = (selector) =>
    browser.execute((found) => document.querySelector(found)?.textContent ?? null, selector);
  const click = async (text) => (await waitForElement(browser, buttonXPath(text))).click();
  const snapshots = () =>
    readdirSync(join(profile.dataRoot, "database-snapshots")).filter((name) =>
      name.endsWith(".db"),
    );

  it("is refused by the load, called damaged by the self-check and restored", async () => {
    await openAppSettings(browser);
    await click("SQLite 快照");
    await waitForText(browser, () => textOf(".app-settings-message"), "SQLite 一致性快照已创建。");
    assert.equal(snapshots().length, 1);

    await app.close();
    // The list of parts became a JSON text: valid JSON, but not a list.
    sql(profile, "UPDATE workspace_state SET parts = json_quote(parts)");
    assert.equal(sql(profile, "PRAGMA integrity_check"), "ok");
    const damaged = sql(profile, "SELECT parts FROM workspace_state");

    app = await openApp({ profile });
    ({ browser } = app);
    // The library could not be read: none is shown and nothing is saved. The
    // settings are one new blank novel away.
    await poll(
      async () => (await textOf(".load-error-banner"))?.includes("存储的工作区数据不完整：parts"),
      { timeout: 20000, message: "the load did not refuse the document" },
    );
    await (await browser.$('button[aria-label="设置"]')).click();
    await (await browser.$(".top-settings")).click();
    await waitForText(
      browser,
      () => textOf(".health-status"),
      "需要修复：工作区数据的片段清单无法读取",
    );
    // Nothing was saved over the damaged document.
    assert.equal(sql(profile, "SELECT parts FROM workspace_state"), damaged);

    await click("校验并恢复最近快照");
    await browser.acceptAlert();
    // The page reloads from the restored database and reads its library.
    await poll(
      async () =>
        (await browser
          .execute(
            () =>
              document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false" &&
              document.querySelector(".load-error-banner") === null,
          )
          .catch(() => false)) === true,
      { timeout: 30000, message: "the restored library did not load" },
    );
    await openAppSettings(browser);
    await waitForText(browser, () => textOf(".health-status"), "数据库完整，核心表正常");
    assert.equal(sql(profile, "SELECT json_type(parts) FROM workspace_state"), "array");
  });
});
