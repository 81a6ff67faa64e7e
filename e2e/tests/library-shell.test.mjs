// The library and the workspace shell in the real window: duplicating a novel
// and mirroring the copy, sections opened from the address (and a closed
// versions window left out of it), focus mode, the
// dark theme, long titles in the smallest window, the library of a stored
// document that cannot be read, and screenshots of both screens in both
// themes, taken once the theme's transitions have ended.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { openApp, saveScreenshot, settled } from "../lib/session.mjs";
import * as x11 from "../lib/x11.mjs";
import {
  buttonXPath,
  logErrors,
  passWelcome,
  poll,
  sampleTitle,
  shelfTitles,
  sql,
  storeWorkspace,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";
import { everyLook } from "../lib/pages.mjs";
import { rewriteStoredWorkspace } from "../lib/workbench.mjs";

const copyTitle = `${sampleTitle}（副本）`;
const page = (query = "") => `app://localhost/index.html${query}`;

describe("library and workspace shell in the real window", () => {
  let app;
  let profile;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser, profile } = app);
    await passWelcome(browser);
  });

  after(async () => app?.close());

  const rootAttribute = (name) =>
    browser.execute((name) => document.documentElement.getAttribute(name), name);

  // A page load first shows the look remembered from the last one, then the stored one.
  const waitForDarkTheme = () =>
    browser.waitUntil(async () => (await rootAttribute("data-theme")) === "dark", {
      timeout: 10000,
      timeoutMsg: "the stored dark theme was not applied",
    });

  it("duplicates a novel with 复制, and the next mirror run stores the copy without an error", async () => {
    const copyButton = await waitForElement(
      browser,
      `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${sampleTitle}']]//button[normalize-space()='复制']`,
    );
    await copyButton.click();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(copyTitle), {
      timeout: 10000,
      timeoutMsg: "the copy is not on the shelf",
    });
    const chaptersOf = (title) =>
      sql(
        profile,
        `SELECT count(*) FROM chapters c JOIN novels n ON n.id = c.novel_id WHERE n.title = '${title}'`,
      );
    await poll(() => chaptersOf(copyTitle) !== "0", {
      timeout: 20000,
      message: "the copy's chapters in the mirrored tables",
    });
    assert.equal(chaptersOf(copyTitle), chaptersOf(sampleTitle));
    assert.equal(sql(profile, "SELECT count(*) FROM novels"), "2");
    assert.deepEqual(logErrors(profile), []);
    const diagnostics = sql(
      profile,
      "SELECT count(*) FROM sqlite_master WHERE name = 'sync_diagnostics'",
    );
    if (diagnostics === "1")
      assert.equal(sql(profile, "SELECT count(*) FROM sync_diagnostics"), "0");
    await saveScreenshot(browser, "library-light.png");
  });

  it("opens the section named in the address, and the chapters for an unknown one", async () => {
    await browser.url(page("?screen=workspace&section=quality"));
    const title = await waitForElement(browser, ".page-frame-header h1");
    assert.equal(await title.getText(), "质量检查");
    // The shell opens "更多工具" in an effect after the section shows: wait for it.
    const activeNav = () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".ai-first-nav button.active")).map((b) =>
          b.textContent.trim(),
        ),
      );
    await browser
      .waitUntil(async () => (await activeNav()).includes("质量检查"), { timeout: 5000 })
      .catch(async () => assert.fail(JSON.stringify(await activeNav())));

    await browser.url(page("?screen=workspace&section=no-such-section"));
    await waitForElement(browser, ".chapter-workbench .ai-panel");
    assert.equal(await (await browser.$(".page-frame")).isExisting(), false);
    await saveScreenshot(browser, "workspace-chapters-light.png");
  });

  it("opens no versions window on a reload after the author closed it", async () => {
    await browser.url(page("?screen=workspace&section=versions"));
    await waitForElement(browser, ".version-modal");
    await (await browser.$('.version-modal button[aria-label="关闭"]')).click();
    await (await browser.$(".version-modal")).waitForExist({ reverse: true, timeout: 5000 });
    const address = await browser.execute(() => location.search);
    assert.equal(address, "?screen=workspace&section=chapters");
    // What the window does when its web process died: it loads the page again.
    await browser.url(page(address));
    await waitForElement(browser, ".chapter-workbench .ai-panel");
    assert.equal(await (await browser.$(".version-modal")).isExisting(), false);
  });

  it("toggles focus mode with Ctrl+Shift+F, hiding the side panels, and stores it", async () => {
    const panelShown = async () => (await browser.$(".chapter-workbench .ai-panel")).isDisplayed();
    assert.equal(await rootAttribute("data-focus"), "false");
    assert.equal(await panelShown(), true);
    await browser.keys(["Control", "Shift", "f"]);
    assert.equal(await rootAttribute("data-focus"), "true");
    assert.equal(await panelShown(), false);
    await poll(() => storedWorkspace(profile).preferences.focusMode === true, {
      message: "focus mode stored",
    });
    await browser.keys(["Control", "Shift", "f"]);
    assert.equal(await rootAttribute("data-focus"), "false");
    assert.equal(await panelShown(), true);
    await poll(() => storedWorkspace(profile).preferences.focusMode === false, {
      message: "focus mode off stored",
    });
  });

  it("shows the stored dark theme on both screens", async () => {
    assert.equal(await rootAttribute("data-theme"), "light");
    // The page has no control for the theme yet: the stored preference stands in for it.
    rewriteStoredWorkspace(profile, (stored) => ({
      ...stored,
      preferences: { ...stored.preferences, theme: "dark" },
    }));
    await browser.url(page());
    await waitForDarkTheme();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(copyTitle), {
      timeout: 10000,
    });
    // The colours the library and its tool buttons are painted in (the nearest
    // painted ancestor for the library); the buttons fade into the theme.
    const paint = () =>
      browser.execute(() => {
        const painted = (start) => {
          for (let node = start; node; node = node.parentElement) {
            const colour = getComputedStyle(node).backgroundColor;
            if (colour !== "rgba(0, 0, 0, 0)" && colour !== "transparent") return colour;
          }
          return getComputedStyle(document.documentElement).backgroundColor;
        };
        return [".library-page", ".library-tools .secondary-button"].map((selector) =>
          painted(document.querySelector(selector)),
        );
      });
    const isDark = (colour) => Math.max(...colour.match(/\d+/g).slice(0, 3).map(Number)) < 100;
    await browser
      .waitUntil(async () => (await paint()).every(isDark), { timeout: 5000 })
      .catch(async () => assert.fail(`library painted ${JSON.stringify(await paint())}`));
    await saveScreenshot(browser, "library-dark.png");

    // A screenshot waits for the theme's transitions to run to their end: with
    // one longer than a screenshot's round trip, nothing may still run after.
    await browser.execute(() => {
      const slow = document.createElement("style");
      slow.textContent =
        ".library-tools .secondary-button { transition-duration: 1.5s !important; }";
      document.head.append(slow);
      document.documentElement.setAttribute("data-theme", "light");
    });
    await settled(browser);
    const running = await browser.execute(() =>
      document
        .getAnimations()
        .filter((animation) => animation.playState === "running")
        .map((animation) => animation.transitionProperty ?? animation.animationName),
    );
    assert.deepEqual(running, []);
    assert.deepEqual((await paint()).map(isDark), [false, false]);

    await browser.url(page("?screen=workspace&section=chapters"));
    await waitForElement(browser, ".chapter-workbench .ai-panel");
    await waitForDarkTheme();
    await saveScreenshot(browser, "workspace-chapters-dark.png");
  });
  it("keeps long titles, genres and premises inside their cards in the smallest window", async () => {
    const latin = "TheLighthouseKeeperWhoNeverSleptAndTheTideThatNeverCameBack";
    const chinese = "雾港来信之灯塔守望者与永不退去的潮水以及那封没有寄出的旧信".repeat(2);
    rewriteStoredWorkspace(profile, (stored) => {
      const [first, second, ...rest] = stored.novels;
      return {
        ...stored,
        novels: [
          { ...first, title: latin, premise: latin.repeat(3) },
          { ...second, title: chinese, genre: "悬疑·都市幻想·".repeat(8) },
          ...rest,
        ],
      };
    });
    x11.resize(1100, 650);
    try {
      await browser.url(page());
      await browser.waitUntil(async () => (await shelfTitles(browser)).includes(latin), {
        timeout: 10000,
      });
      const overflows = await browser.execute(() => {
        const inside = (inner, outer) => {
          const a = inner.getBoundingClientRect();
          const b = outer.getBoundingClientRect();
          return a.left >= b.left - 1 && a.right <= b.right + 1 && a.top >= b.top - 1;
        };
        const found = [];
        for (const card of document.querySelectorAll(".book-card-wrap")) {
          const name = card.querySelector("h3").textContent.slice(0, 12);
          const cover = card.querySelector(".cover");
          // The genre ends in an ellipsis when it is cut, so only its place counts.
          for (const selector of [".cover-title", ".cover-genre"]) {
            if (!inside(card.querySelector(selector), cover)) found.push(`${name} ${selector}`);
          }
          const titleText = document.createRange();
          titleText.selectNodeContents(card.querySelector(".cover-title"));
          const ornament = card.querySelector(".cover-ornament").getBoundingClientRect();
          for (const line of titleText.getClientRects()) {
            if (line.right > ornament.left && line.top < ornament.bottom)
              found.push(`${name} title under the ornament`);
          }
          for (const selector of [".cover-title", "h3", ".book-premise"]) {
            const element = card.querySelector(selector);
            if (element.scrollWidth > element.clientWidth + 1) found.push(`${name} ${selector}`);
          }
        }
        return found;
      });
      await saveScreenshot(browser, "library-long-titles.png");
      assert.deepEqual(overflows, []);
    } finally {
      x11.resize(1280, 760);
    }
  });

  // Last: it leaves the stored document unreadable.
  it("offers no backup of the empty shelf shown when the stored library cannot be read", async () => {
    storeWorkspace(profile, "{ not a workspace");
    await browser.url(page());
    await waitForElement(browser, ".load-error-banner");
    const backup = await waitForElement(browser, buttonXPath("备份工作区"));
    assert.equal(await backup.isEnabled(), false);
    await everyLook(browser, "library-unread");
  });
});
