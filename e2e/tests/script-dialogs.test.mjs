// The page's confirmations as the program's own dialogs in the real window,
// answered from the desktop as an author answers them: deleting a chapter
// asks in a modal dialog of the window titled with the program's name (not
// WebKit's "JavaScript - app://…" one); Esc keeps the chapter, Enter deletes
// it. The program is told to use its own dialogs under WebDriver too
// (INKMEADOW_TEST_OWN_DIALOGS, heard only by the test build): WebDriver then
// cannot see them, so the keys come from the X server. Screenshots of the
// dialog in both themes at both sizes.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openAppSettings, resizeTo, windowSizes } from "../lib/pages.mjs";
import { artifactsDir, openApp } from "../lib/session.mjs";
import { openChapter, openNovel } from "../lib/workbench.mjs";
import {
  buttonXPath,
  passWelcome,
  poll,
  sampleTitle,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";
import { property, windowId } from "../lib/x11.mjs";

const run = (command, args) => execFileSync(command, args, { encoding: "utf8" });

/** The X ids of windows named exactly "Inkmeadow" (the program's dialogs). */
function dialogIds() {
  try {
    return run("xdotool", ["search", "--onlyvisible", "--name", "^Inkmeadow$"])
      .trim()
      .split("\n")
      .filter(Boolean);
  } catch {
    return []; // xdotool exits 1 when nothing matches
  }
}

describe("the program's own dialogs", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    app = await openApp({ env: { INKMEADOW_TEST_OWN_DIALOGS: "1" } });
    ({ browser, profile } = app);
    await passWelcome(browser);
  });
  after(() => app?.kill());

  const chapterCount = () =>
    browser.execute(() => document.querySelectorAll("button.chapter-row").length);

  /**
   * Clicks 删除当前章节 once the script has returned: the page then waits in
   * confirm(), and a script still running when it opens would never answer.
   */
  const askToDelete = async () => {
    await waitForElement(browser, 'button[title="删除当前章节"]');
    await browser.execute(() => {
      setTimeout(() => document.querySelector('button[title="删除当前章节"]').click(), 100);
    });
  };

  /** Waits for the dialog; answers its X id. */
  const shownDialog = async () => {
    let ids = [];
    await poll(() => (ids = dialogIds()).length === 1, { message: "the program's dialog shown" });
    return ids[0];
  };

  const openWorkbench = async () => {
    await browser.url("app://localhost/index.html");
    await openNovel(browser, sampleTitle);
    await openChapter(browser, 1);
  };

  it("asks in a modal dialog of the window: Esc keeps the chapter, Enter deletes it", async () => {
    await openWorkbench();
    const before = await chapterCount();
    assert.ok(before > 1, "the sample novel has more than one chapter");

    await askToDelete();
    const dialog = await shownDialog();
    assert.match(property("WM_NAME", dialog), /= "Inkmeadow"$/m);
    assert.match(property("_NET_WM_WINDOW_TYPE", dialog), /_NET_WM_WINDOW_TYPE_DIALOG/);
    assert.match(property("_NET_WM_STATE", dialog), /_NET_WM_STATE_MODAL/);
    const main = Number(windowId());
    const owner = /window id # (0x[0-9a-f]+)/.exec(property("WM_TRANSIENT_FOR", dialog));
    assert.ok(owner, "the dialog belongs to no window");
    assert.equal(Number(owner[1]), main, "the dialog belongs to another window");
    // No window carries WebKit's own title.
    assert.throws(() => run("xdotool", ["search", "--name", "^JavaScript - "]));

    run("xdotool", ["windowactivate", "--sync", dialog]);
    run("xdotool", ["key", "Escape"]);
    await poll(() => dialogIds().length === 0, { message: "the dialog closed" });
    assert.equal(await chapterCount(), before, "Esc deleted the chapter");

    await askToDelete();
    const again = await shownDialog();
    run("xdotool", ["windowactivate", "--sync", again]);
    run("xdotool", ["key", "Return"]);
    await poll(() => dialogIds().length === 0, { message: "the dialog closed" });
    await browser.waitUntil(async () => (await chapterCount()) === before - 1, {
      timeout: 10000,
      timeoutMsg: "Enter did not delete the chapter",
    });
  });

  it("takes the page's theme, at both sizes", async () => {
    try {
      for (const [theme, label] of [
        ["light", "浅色"],
        ["dark", "深色"],
      ]) {
        await openAppSettings(browser);
        await (await waitForElement(browser, buttonXPath(label))).click();
        await poll(() => storedWorkspace(profile)?.preferences?.theme === theme, {
          message: `the ${theme} theme stored`,
        });
        await openWorkbench();
        for (const [width, height] of windowSizes) {
          await resizeTo(browser, width, height);
          await askToDelete();
          const dialog = await shownDialog();
          // The whole screen: the window with its dialog over it.
          run("import", [
            "-window",
            "root",
            join(artifactsDir, `script-dialog-${theme}-${width}x${height}.png`),
          ]);
          run("xdotool", ["windowactivate", "--sync", dialog]);
          run("xdotool", ["key", "Escape"]);
          await poll(() => dialogIds().length === 0, { message: "the dialog closed" });
        }
      }
    } finally {
      await resizeTo(browser, 1280, 760);
    }
  });
});
