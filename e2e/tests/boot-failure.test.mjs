// A page whose main module cannot be loaded says so instead of staying blank.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";

describe("start-up failure", () => {
  let app;
  before(async () => {
    app = await openApp({ program: "inkmeadow-test-nomain", waitForWorkspace: false });
  });
  after(async () => app?.close());

  it("shows the cause when the main module is missing", async () => {
    const { browser } = app;
    await browser.waitUntil(
      async () => (await browser.execute(() => document.getElementById("root").textContent)) !== "",
      { timeout: 10000 },
    );
    const text = await browser.execute(() => document.getElementById("root").textContent);
    assert.match(text, /^Inkmeadow startup failed: \S/);
    assert.equal(await browser.execute(() => document.querySelector(".desktop-topbar")), null);
  });
});
