// The page fills the whole undecorated window at its smallest and at a large
// size, so every screen gets the width its layout is made for, and the window
// is still resized by pulling its edge.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import { buttonXPath, passWelcome, waitForElement } from "../lib/workspace.mjs";
import * as x11 from "../lib/x11.mjs";

const settle = () => new Promise((done) => setTimeout(done, 600));

const viewport = (browser) =>
  browser.execute(() => ({
    width: window.innerWidth,
    height: window.innerHeight,
    overflow: document.documentElement.scrollWidth - window.innerWidth,
  }));

describe("window size", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
    await passWelcome(browser);
  });

  after(async () => app?.close());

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
      assert.deepEqual(await viewport(browser), {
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
    assert.equal((await viewport(browser)).width, end.width);
  });
});

// At a scale of 2 the 1920 x 1080 display offers 960 x 540 of the window's
// pixels, less than the least size the layout is made for.
describe("window on a screen smaller than its least size", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp({ env: { GDK_SCALE: "2" } });
    ({ browser } = app);
  });

  after(async () => app?.close());

  it("fits the screen and draws the whole page smaller, still taking clicks", async () => {
    const start = await waitForElement(browser, buttonXPath("开始创建小说"));
    await settle();
    const screen = x11.screenSize();
    const geometry = x11.geometry();
    assert.ok(
      geometry.x >= 0 &&
        geometry.y >= 0 &&
        geometry.x + geometry.width <= screen.width &&
        geometry.y + geometry.height <= screen.height,
      `window ${JSON.stringify(geometry)} on a screen of ${JSON.stringify(screen)}`,
    );
    const page = await viewport(browser);
    assert.ok(page.width >= 1100 && page.height >= 650, `page ${JSON.stringify(page)}`);
    assert.equal(page.overflow, 0);
    // A real click, at the button's place on the screen.
    const { x, y, zoom } = await browser.execute((button) => {
      const box = button.getBoundingClientRect();
      return {
        x: box.left + box.width / 2,
        y: box.top + box.height / 2,
        zoom: window.outerWidth / window.innerWidth,
      };
    }, start);
    const onScreen = (value) => Math.round(value * zoom * 2);
    execFileSync("xdotool", [
      "mousemove",
      String(geometry.x + onScreen(x)),
      String(geometry.y + onScreen(y)),
      "click",
      "1",
    ]);
    await waitForElement(browser, ".create-dialog");
    await saveScreenshot(browser, "scale-2-create.png");
  });
});
