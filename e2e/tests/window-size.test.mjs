// The page fills the whole undecorated window at its smallest and at a large
// size, so every screen gets the width its layout is made for, and the window
// is still resized by pulling its edge.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import { passWelcome } from "../lib/workspace.mjs";
import * as x11 from "../lib/x11.mjs";

const settle = () => new Promise((done) => setTimeout(done, 600));

describe("window size", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
    await passWelcome(browser);
  });

  after(async () => app?.close());

  const viewport = () =>
    browser.execute(() => ({
      width: window.innerWidth,
      height: window.innerHeight,
      overflow: document.documentElement.scrollWidth - window.innerWidth,
    }));

  it("gives the page the whole window at 1100 x 650 and at 1900 x 1040", async () => {
    for (const [width, height] of [
      [1100, 650],
      [1900, 1040],
    ]) {
      x11.resize(width, height);
      await settle();
      const geometry = x11.geometry();
      // Exactly the size asked for: 1100 x 650 is the smallest the window allows.
      assert.deepEqual([geometry.width, geometry.height], [width, height]);
      assert.deepEqual(await viewport(), {
        width: geometry.width,
        height: geometry.height,
        overflow: 0,
      });
      await saveScreenshot(browser, `library-${width}x${height}.png`);
    }
  });

  it("grows when its right edge is pulled", async () => {
    x11.resize(1200, 700);
    await settle();
    const start = x11.geometry();
    const edgeX = start.x + start.width - 2;
    const edgeY = start.y + Math.round(start.height / 2);
    const xdotool = (...args) => execFileSync("xdotool", args.map(String));
    xdotool("mousemove", edgeX, edgeY);
    xdotool("mousedown", 1);
    xdotool("mousemove", edgeX + 60, edgeY);
    await settle();
    xdotool("mousemove", edgeX + 120, edgeY);
    xdotool("mouseup", 1);
    await settle();
    const end = x11.geometry();
    assert.ok(end.width >= start.width + 100, `width ${start.width} -> ${end.width}`);
    assert.equal((await viewport()).width, end.width);
  });
});
