// The relationship graph of 50 characters and 200 relationships in the real
// window: every name clear of the others at both sizes in both themes (with
// screenshots), and a drag and a zoom that move the drawing as the pointer
// and the zoom's centre say.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { screenshotViews, showSection } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import { clickButton, openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { castOfFifty, sampleTitle } from "../lib/workspace.mjs";

const surnames = ["沈", "林", "周", "温", "陆", "顾", "苏", "韩", "叶", "秦"];
const givenNames = ["知微", "照", "泊远", "行舟", "青禾", "晚晴", "长风", "若水", "子衿", "明"];

/** 50 characters of one to four characters' names, four relationships from each. */
function network(workspace) {
  castOfFifty(workspace.novels[0], {
    name: (i) =>
      i % 12 === 5
        ? `欧阳${givenNames[i % 10]}`
        : `${surnames[i % 10]}${givenNames[(i * 3 + Math.floor(i / 10)) % 10]}`,
    label: (i) => ["师徒", "旧识", "宿敌", "同僚", "青梅竹马的旧约"][i % 5],
  });
  return workspace;
}

/**
 * Waits until the graph is drawn for the canvas's present size; answers the
 * pairs of names whose boxes on the screen meet and the names outside the canvas.
 */
function drawnNameClashes(browser) {
  return browser.executeAsync((done) => {
    const check = () => {
      const canvas = document.querySelector(".graph-canvas");
      const svg = canvas?.querySelector("svg");
      const names = Array.from(document.querySelectorAll(".graph-node .node-name"));
      const [, , width, height] = (svg?.getAttribute("viewBox") ?? "").split(" ").map(Number);
      if (
        names.length !== 50 ||
        width !== Math.round(canvas.clientWidth) ||
        height !== Math.round(canvas.clientHeight)
      ) {
        requestAnimationFrame(check);
        return;
      }
      const area = canvas.getBoundingClientRect();
      const boxes = names.map((name) => ({
        name: name.textContent,
        box: name.getBoundingClientRect(),
      }));
      const clashes = [];
      boxes.forEach(({ name, box }, i) => {
        if (
          box.left < area.left ||
          box.right > area.right ||
          box.top < area.top ||
          box.bottom > area.bottom
        )
          clashes.push(`${name} outside`);
        for (const other of boxes.slice(i + 1)) {
          const b = other.box;
          if (box.left < b.right && b.left < box.right && box.top < b.bottom && b.top < box.bottom)
            clashes.push(`${name} × ${other.name}`);
        }
      });
      done(clashes);
    };
    check();
  });
}

/**
 * Where the first character's circle is: its centre on the screen, and from the
 * drawing's top left corner beside the drawing's size.
 */
function firstNode(browser) {
  return browser.execute(() => {
    const drawing = document.querySelector(".graph-canvas svg").getBoundingClientRect();
    const circle = document.querySelector(".graph-node circle").getBoundingClientRect();
    const x = circle.left + circle.width / 2;
    const y = circle.top + circle.height / 2;
    return {
      screen: { x, y },
      inDrawing: { x: x - drawing.left, y: y - drawing.top },
      centre: { x: drawing.width / 2, y: drawing.height / 2 },
    };
  });
}

describe("the relationship graph of 50 characters in the real window", () => {
  let app;
  let browser;

  before(async () => {
    const profile = await profileWithStoredChange(network);
    app = await openApp({ profile });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });

  after(async () => app?.close());

  it("draws every name clear of the others, at both sizes in both themes", async () => {
    const clashes = [];
    const overflowing = await screenshotViews(browser, [
      [
        "relationship-graph",
        async () => {
          await showSection(browser, "人物关系", "人物关系");
          const size = await browser.execute(() => `${window.innerWidth}x${window.innerHeight}`);
          for (const clash of await drawnNameClashes(browser)) clashes.push(`${size}: ${clash}`);
        },
      ],
    ]);
    assert.deepEqual(overflowing, []);
    assert.deepEqual(clashes, []);
  });

  it("pans by the pointer's movement and zooms around the drawing's centre", async () => {
    await showSection(browser, "人物关系", "人物关系");
    assert.deepEqual(await drawnNameClashes(browser), []);
    const start = await firstNode(browser);
    // Press beside the node, on the canvas, and move by (60, 40).
    const from = { x: Math.round(start.screen.x + 30), y: Math.round(start.screen.y + 10) };
    await browser
      .action("pointer")
      .move({ x: from.x, y: from.y })
      .down()
      .move({ x: from.x + 30, y: from.y + 20, duration: 50 })
      .move({ x: from.x + 60, y: from.y + 40, duration: 50 })
      .up()
      .perform();
    const dragged = (await firstNode(browser)).inDrawing;
    const moved = { x: dragged.x - start.inDrawing.x, y: dragged.y - start.inDrawing.y };
    assert.ok(Math.abs(moved.x - 60) < 1.5 && Math.abs(moved.y - 40) < 1.5, JSON.stringify(moved));

    await clickButton(browser, "复位");
    await clickButton(browser, "＋");
    const { inDrawing: zoomed, centre } = await firstNode(browser);
    for (const axis of ["x", "y"]) {
      const expected = centre[axis] + 1.15 * (start.inDrawing[axis] - centre[axis]);
      assert.ok(
        Math.abs(zoomed[axis] - expected) < 1.5,
        `${axis}: ${zoomed[axis]} for ${expected}`,
      );
    }
    await clickButton(browser, "复位");
  });
});
