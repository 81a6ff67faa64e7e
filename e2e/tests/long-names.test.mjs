// Names far longer than the author usually writes, in the real window: the
// panels that show them stay as wide as the page, at both sizes in both themes.
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { freshProfile, openApp } from "../lib/session.mjs";
import { everyLook, horizontalOverflow, showSection } from "../lib/pages.mjs";
import { openNovel, rewriteStoredWorkspace } from "../lib/workbench.mjs";
import { passWelcome, sampleTitle } from "../lib/workspace.mjs";

let app;
before(async () => {
  const profile = freshProfile();
  const first = await openApp({ profile });
  await passWelcome(first.browser);
  await first.close();
  rewriteStoredWorkspace(profile, (workspace) => {
    workspace.novels[0].volumes[0].title = "归潮之卷".repeat(38);
    return workspace;
  });
  app = await openApp({ profile });
  await openNovel(app.browser, sampleTitle);
});
after(() => app?.close());

it("keeps the volume detail of a 152-character volume name from scrolling sideways", async () => {
  const { browser } = app;
  await showSection(browser, "分卷管理", "分卷管理");
  // Each chapter's choice of volume holds the long name.
  await browser.waitUntil(() =>
    browser.execute(() => document.querySelectorAll(".volume-chapters select").length > 0),
  );
  await everyLook(browser, "volume-long-name", async (width, theme) => {
    assert.equal(await horizontalOverflow(browser), 0, `the page at ${width} ${theme}`);
    const sideways = await browser.execute(() => {
      const detail = document.querySelector(".volume-detail");
      return detail.scrollWidth - detail.clientWidth;
    });
    assert.equal(sideways, 0, `the volume detail scrolls sideways at ${width} ${theme}`);
  });
});
