// The shell's modal dialogs in the real window: while the first-start welcome
// or the create dialog is open, the keyboard stays inside it and the library
// behind cannot take the focus.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { buttonXPath, waitForElement } from "../lib/workspace.mjs";

describe("modal dialogs of the shell in the real window", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
  });

  after(async () => app?.close());

  const focusedOutside = () =>
    browser.execute(() => {
      const focused = document.activeElement;
      return focused && focused !== document.body && !focused.closest(".ai-first-modal-backdrop")
        ? focused.outerHTML.slice(0, 80)
        : null;
    });

  // A library button behind the dialog, asked to take the focus.
  const libraryTakesFocus = () =>
    browser.execute(() => {
      const button = document.querySelector(".library-page button");
      button.focus();
      const taken = document.activeElement === button;
      button.blur();
      return taken;
    });

  const assertKeysStayInside = async (dialog) => {
    for (const key of [["Tab"], ["Shift", "Tab"]])
      for (let press = 0; press < 20; press += 1) {
        await browser.keys(key);
        assert.equal(
          await focusedOutside(),
          null,
          `${dialog}: ${key.join("+")} pressed ${press + 1} times`,
        );
      }
    assert.equal(await libraryTakesFocus(), false, `${dialog}: the library behind it`);
  };

  it("keeps Tab inside the welcome and the create dialog, and frees the library once they close", async () => {
    await waitForElement(browser, ".welcome-dialog");
    await waitForElement(browser, ".library-page button");
    await assertKeysStayInside("welcome");

    await (await browser.$(buttonXPath("开始创建小说"))).click();
    await waitForElement(browser, ".create-dialog");
    await assertKeysStayInside("create");

    await (await browser.$(".create-dialog .dialog-close")).click();
    await browser.waitUntil(
      async () => !(await (await browser.$(".ai-first-modal-backdrop")).isExisting()),
      { timeout: 10000, timeoutMsg: "the create dialog did not close" },
    );
    assert.equal(await libraryTakesFocus(), true, "the library once the dialog is closed");
  });
});
