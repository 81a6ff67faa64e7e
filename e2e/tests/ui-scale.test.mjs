// The largest interface scale in the least window: the window's own controls
// at the far right of the title bar and the library's settings stay in view.
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { resizeTo } from "../lib/pages.mjs";
import { openApp, settled } from "../lib/session.mjs";
import { profileWithStoredChange } from "../lib/workbench.mjs";

let app;
before(async () => {
  const profile = await profileWithStoredChange((workspace) => {
    workspace.preferences.uiScale = 1.2;
    return workspace;
  });
  app = await openApp({ profile });
});
after(() => app?.close());

/**
 * Whether a click at the middle of the element would reach it: it is drawn
 * inside the window and nothing covers it. Its rectangle counts the root's
 * pixels before the zoom; the window and `elementFromPoint` count drawn ones.
 */
const reachable = (browser, selector) =>
  browser.execute((selector) => {
    const element = document.querySelector(selector);
    const box = element.getBoundingClientRect();
    const zoom = Number(getComputedStyle(document.documentElement).zoom) || 1;
    const x = ((box.left + box.right) / 2) * zoom;
    const y = ((box.top + box.bottom) / 2) * zoom;
    const hit = document.elementFromPoint(x, y);
    return {
      inside: x >= 0 && x <= window.innerWidth && y >= 0 && y <= window.innerHeight,
      hit: element.contains(hit),
    };
  }, selector);

it("keeps the window's controls and the library's settings within a 1100 x 650 window at 120 %", async () => {
  const { browser } = app;
  await resizeTo(browser, 1100, 650);
  await settled(browser);
  for (const selector of [
    '.desktop-topbar [aria-label="关闭窗口"]',
    '.desktop-topbar [aria-label="最小化窗口"]',
    '.library-header [aria-label="设置"]',
  ]) {
    const seen = await reachable(browser, selector);
    assert.ok(seen.inside && seen.hit, `${selector} is out of reach`);
  }
});

it("keeps the chosen 120 % in a window with room for it", async () => {
  const { browser } = app;
  try {
    await resizeTo(browser, 1320, 780);
    await settled(browser);
    const zoom = await browser.execute(() => getComputedStyle(document.documentElement).zoom);
    assert.equal(Number(zoom), 1.2);
    const seen = await reachable(browser, '.desktop-topbar [aria-label="关闭窗口"]');
    assert.ok(seen.inside && seen.hit, "the close button is out of reach");
  } finally {
    await resizeTo(browser, 1280, 760);
  }
});
