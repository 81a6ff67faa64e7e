// Modal dialogs in the real window: while the first-start welcome, the create
// dialog, the planner or the chapter's versions window is open, the keyboard and the pointer stay inside it,
// and the library or the side navigation behind cannot take them.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { openVersionWindow } from "../lib/workbench.mjs";
import { buttonXPath, openNovelText, sampleTitle, waitForElement } from "../lib/workspace.mjs";

describe("modal dialogs of the shell in the real window", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
  });

  after(async () => app?.close());

  const focusedOutside = (backdrop) =>
    browser.execute((backdrop) => {
      const focused = document.activeElement;
      // The window's own buttons (minimise, maximise, close) stay the author's.
      const outside =
        focused &&
        focused !== document.body &&
        !focused.closest(backdrop) &&
        !focused.hasAttribute("data-window-control");
      return outside ? focused.outerHTML.slice(0, 80) : null;
    }, backdrop);

  // A library button behind the dialog, asked to take the focus.
  const libraryTakesFocus = () =>
    browser.execute(() => {
      const button = document.querySelector(".library-page button");
      button.focus();
      const taken = document.activeElement === button;
      button.blur();
      return taken;
    });

  const assertKeysStayInside = async (dialog, backdrop = ".ai-first-modal-backdrop") => {
    for (const key of [["Tab"], ["Shift", "Tab"]])
      for (let press = 0; press < 20; press += 1) {
        await browser.keys(key);
        assert.equal(
          await focusedOutside(backdrop),
          null,
          `${dialog}: ${key.join("+")} pressed ${press + 1} times`,
        );
      }
  };

  it("keeps Tab inside the welcome and the create dialog, and frees the library once they close", async () => {
    await waitForElement(browser, ".welcome-dialog");
    await waitForElement(browser, ".library-page button");
    await assertKeysStayInside("welcome");
    assert.equal(await libraryTakesFocus(), false, "welcome: the library behind it");

    await (await browser.$(buttonXPath("开始创建小说"))).click();
    await waitForElement(browser, ".create-dialog");
    await assertKeysStayInside("create");
    assert.equal(await libraryTakesFocus(), false, "create: the library behind it");

    await (await browser.$(".create-dialog .dialog-close")).click();
    await browser.waitUntil(
      async () => !(await (await browser.$(".ai-first-modal-backdrop")).isExisting()),
      { timeout: 10000, timeoutMsg: "the create dialog did not close" },
    );
    assert.equal(await libraryTakesFocus(), true, "the library once the dialog is closed");

    // Opened from the library's button by the keyboard, closed by Escape: the
    // focus is back on that button.
    await browser.execute(() =>
      Array.from(document.querySelectorAll(".library-page button"))
        .find((button) => button.textContent.trim() === "创建新作品")
        .focus(),
    );
    await browser.keys(["Enter"]);
    await waitForElement(browser, ".create-dialog");
    await browser.keys(["Escape"]);
    await browser.waitUntil(
      async () => !(await (await browser.$(".ai-first-modal-backdrop")).isExisting()),
      { timeout: 10000, timeoutMsg: "Escape did not close the create dialog" },
    );
    assert.equal(
      await browser.execute(() => document.activeElement?.textContent?.trim()),
      "创建新作品",
    );
  });

  it("keeps the planner and the idea typed in it when the side navigation is clicked or tabbed to", async () => {
    await browser.url("app://localhost/index.html?screen=workspace&section=outline&planner=1");
    const idea = await waitForElement(browser, ".blueprint-dialog textarea");
    await idea.setValue("雾港里的失忆法医");
    await assertKeysStayInside("planner", ".planner-backdrop");

    // A real press of the pointer on a navigation button beside the backdrop.
    const centre = await browser.execute(() => {
      const button = Array.from(document.querySelectorAll(".ai-first-nav button")).find(
        (item) => !item.classList.contains("active") && item.getBoundingClientRect().height > 0,
      );
      const box = button.getBoundingClientRect();
      return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
    });
    await browser.performActions([
      {
        type: "pointer",
        id: "mouse",
        parameters: { pointerType: "mouse" },
        actions: [
          { type: "pointerMove", duration: 0, x: centre.x, y: centre.y },
          { type: "pointerDown", button: 0 },
          { type: "pointerUp", button: 0 },
        ],
      },
    ]);
    await browser.releaseActions();
    await new Promise((done) => setTimeout(done, 500));
    assert.equal(
      await browser.execute(() => document.querySelector(".blueprint-dialog textarea")?.value),
      "雾港里的失忆法医",
    );
    assert.match(await browser.execute(() => location.search), /section=outline/);
  });

  it("keeps Tab inside the chapter's versions window, away from the text and the navigation", async () => {
    await browser.url("app://localhost/index.html");
    await openNovelText(browser, sampleTitle);
    await openVersionWindow(browser);
    await assertKeysStayInside("versions", ".modal-backdrop");
  });
});
