// The least window (1100 x 650) beside the default one: the chapter text keeps
// a line of at least 30 characters with the heading's count in view, the
// create dialog's buttons stand whole, the download notice covers no control
// and leaves by itself, and the advanced model settings stay within reach
// with more tools open. Every screen is photographed in both themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import {
  everyLook as everyLookIn,
  resizeTo,
  showSection,
  themes,
  useTheme,
} from "../lib/pages.mjs";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import { clickButton, openChapter, startAtModelSettings } from "../lib/workbench.mjs";
import { poll } from "../lib/workspace.mjs";

describe("the least window", () => {
  let app;
  let browser;

  const everyLook = (name, check) => everyLookIn(browser, name, check);

  /** The rectangle of an element, or null when it is not shown. */
  const rectOf = (selectorOrElement) =>
    browser.execute((target) => {
      const element = typeof target === "string" ? document.querySelector(target) : target;
      if (!element || element.getClientRects().length === 0) return null;
      const { left, right, top, bottom } = element.getBoundingClientRect();
      return { left, right, top, bottom };
    }, selectorOrElement);

  const inside = (inner, outer) =>
    inner.left >= outer.left - 0.5 &&
    inner.right <= outer.right + 0.5 &&
    inner.top >= outer.top - 0.5 &&
    inner.bottom <= outer.bottom + 0.5;

  const overlaps = (a, b) =>
    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
    await startAtModelSettings(browser);
  });

  after(async () => {
    await resizeTo(browser, 1280, 760).catch(() => {});
    await app?.close();
  });

  it("keeps at least 30 characters a line in the chapter text, with the heading's count shown", async () => {
    await openChapter(browser, 1);
    // The characters of the text's longest full line: the most that share
    // one line box in any paragraph (the first line is indented, the last
    // may be short).
    const lineLength = () =>
      browser.execute(() => {
        let most = 0;
        for (const paragraph of document.querySelectorAll(".chapter-editor .ProseMirror p")) {
          const counts = new Map();
          const walker = document.createTreeWalker(paragraph, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let index = 0; index < node.length; index += 1) {
              const range = document.createRange();
              range.setStart(node, index);
              range.setEnd(node, index + 1);
              const rect = range.getClientRects()[0];
              if (!rect) continue;
              const top = Math.round(rect.top);
              counts.set(top, (counts.get(top) ?? 0) + 1);
            }
          }
          for (const count of counts.values()) most = Math.max(most, count);
        }
        return most;
      });
    const heading = () =>
      browser.execute(() => {
        const count = document.querySelector(".chapter-heading .chapter-count");
        const panel = document.querySelector(".editor-panel").getBoundingClientRect();
        const box = count?.getBoundingClientRect();
        return {
          text: count?.textContent ?? null,
          shown: Boolean(box && box.width > 0 && box.right <= panel.right),
        };
      });
    await everyLook("least-window-workbench", async (width) => {
      const characters = await lineLength();
      assert.ok(characters >= 30, `${characters} characters a line at ${width}`);
      assert.deepEqual(await heading(), { text: "313 字", shown: true });
      // Every entry of the navigation still names itself.
      const unnamed = await browser.execute(() =>
        Array.from(document.querySelectorAll(".ai-first-nav button"))
          .filter((button) => button.getClientRects().length > 0)
          .filter((button) => !(button.getAttribute("aria-label") || button.textContent.trim())),
      );
      assert.equal(unnamed.length, 0);
    });
    await clickButton(browser, "章纲", '//*[contains(@class,"editor-tabs")]');
    await everyLook("least-window-workbench-outline");
  });

  it("stands the create dialog's fields and both buttons whole in the window", async () => {
    await browser.execute(() => document.querySelector(".top-home").click());
    await clickButton(browser, "创建新作品");
    await (await browser.$(".create-dialog")).waitForExist({ timeout: 5000 });
    await everyLook("least-window-create-dialog", async (width) => {
      const dialog = await rectOf(".create-dialog");
      const viewport = await browser.execute(() => ({
        left: 0,
        top: 0,
        right: window.innerWidth,
        bottom: window.innerHeight,
      }));
      assert.ok(inside(dialog, viewport), `the dialog runs out of the window at ${width}`);
      for (const selector of [
        ".create-dialog .dialog-actions button:first-child",
        ".create-dialog .dialog-actions button.primary",
        ".create-dialog textarea",
      ]) {
        const box = await rectOf(selector);
        assert.ok(box && inside(box, dialog), `${selector} is cut off at ${width}`);
      }
      // Nothing scrolls away: the whole dialog shows at once.
      const scrolls = await browser.execute(() => {
        const dialog = document.querySelector(".create-dialog");
        return dialog.scrollHeight > dialog.clientHeight;
      });
      assert.equal(scrolls, false, `the dialog scrolls at ${width}`);
    });
    await clickButton(browser, "×", '//*[contains(@class,"create-dialog")]');
  });

  it("keeps the download notice off the page's controls and lets it leave by itself", async () => {
    await resizeTo(browser, 1100, 650);
    await (await browser.$("//button[contains(@class,'book-card')]")).click();
    await showSection(browser, "作品设定", "作品设定");
    const notice = ".download-notice";
    await clickButton(browser, "TXT");
    await (await browser.$(notice)).waitForExist({ timeout: 15000 });
    const noticeBox = await rectOf(notice);
    const bar = await rectOf(".desktop-topbar");
    assert.ok(inside(noticeBox, bar), "the notice lies in the title bar");
    const save = await browser.$("//button[normalize-space(.)='保存作品设置']");
    await browser.execute((element) => element.scrollIntoView({ block: "end" }), save);
    assert.equal(overlaps(noticeBox, await rectOf(save)), false, "the notice covers 保存作品设置");
    // The bar is a row of its own above the page: nothing of the page lies
    // under it, and the notice leaves the bar's own buttons clear.
    assert.ok((await rectOf(".main-stage")).top >= bar.bottom - 0.5, "the page runs under the bar");
    const barButtons = await browser.execute(() =>
      Array.from(document.querySelectorAll(".desktop-topbar > button"), (button) => {
        const { left, right, top, bottom } = button.getBoundingClientRect();
        return { left, right, top, bottom };
      }),
    );
    assert.ok(barButtons.length >= 5);
    for (const button of barButtons) assert.equal(overlaps(noticeBox, button), false);
    for (const theme of themes) {
      await useTheme(browser, theme);
      await saveScreenshot(browser, `least-window-download-notice-1100x650-${theme}.png`);
    }
    await useTheme(browser, "light");
    // Left alone, it goes after its few seconds.
    const shownAt = Date.now();
    // Asked of the page itself: an element found just as it leaves is stale to WebDriver.
    const gone = (selector) => !document.querySelector(selector);
    await poll(async () => browser.execute(gone, notice), {
      timeout: 15000,
      message: "the notice stayed",
    });
    assert.ok(Date.now() - shownAt >= 3000, "the notice left before it could be read");
    // At the author's next action it goes at once.
    await clickButton(browser, "TXT");
    await (await browser.$(notice)).waitForExist({ timeout: 15000 });
    await (
      await browser.$("//label[contains(@class,'form-field')][span[text()='书名']]//input")
    ).click();
    assert.equal(await (await browser.$(notice)).isExisting(), false);
  });

  it("keeps the advanced model settings' toggle within reach with more tools open", async () => {
    await showSection(browser, "模型设置", "模型设置");
    const more = await browser.$(
      "//aside[contains(@class,'ai-first-nav')]//button[@aria-label='更多工具']",
    );
    if ((await more.getAttribute("aria-expanded")) !== "true") await more.click();
    await everyLook("least-window-model-settings-more-tools", async (width) => {
      const reachable = await browser.execute(() => {
        const toggle = Array.from(document.querySelectorAll(".ai-first-nav button")).find(
          (button) => button.textContent.includes("高级模型设置"),
        );
        if (!toggle) return "missing";
        const box = toggle.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return hit === toggle || toggle.contains(hit) ? "reachable" : "covered or out of view";
      });
      assert.equal(reachable, "reachable", `at ${width}`);
    });
  });
});
