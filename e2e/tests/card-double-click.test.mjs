// A double click on a library card or a search hit in the real window: the
// first click opens the novel or the hit's chapter, and the second must not
// act on what the opened page shows under the pointer (同步进展 or 续写 of the
// AI assistant, which send the chapter to a model).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, it } from "node:test";
import { openApp, settled } from "../lib/session.mjs";
import { openNovel, openSection, profileWithStoredChange } from "../lib/workbench.mjs";
import { showSection } from "../lib/pages.mjs";
import { poll, sampleTitle, storedWorkspace } from "../lib/workspace.mjs";
import { geometry } from "../lib/x11.mjs";

let app;
let profile;
before(async () => {
  // The third card of the first row lies under the AI assistant's buttons.
  profile = await profileWithStoredChange((workspace) => {
    const [book] = workspace.novels;
    workspace.novels = ["书一", "书二", sampleTitle].map((title, i) => ({
      ...structuredClone(book),
      id: `novel-${i}`,
      title,
    }));
    workspace.activeNovelId = "novel-0";
    return workspace;
  });
  app = await openApp({ profile });
});
after(() => app?.close());

/**
 * A double click of the mouse at a point of the page, from the X server as an
 * author's hand makes it: the presses carry the server's times, so the page
 * counts them as one double click however long it is busy in between (the
 * driver's clicks take their times as the busy page takes them in).
 */
function doubleClickAt(x, y) {
  const origin = geometry();
  execFileSync("xdotool", ["mousemove", String(origin.x + x), String(origin.y + y)]);
  execFileSync("xdotool", ["click", "--repeat", "2", "--delay", "120", "1"]);
}

/** The middle of the button labelled `label`, in the window's pixels. */
const buttonMiddle = (browser, label) =>
  browser.execute((label) => {
    const button = Array.from(document.querySelectorAll("button")).find(
      (item) => item.textContent.trim() === label,
    );
    const box = button.getBoundingClientRect();
    return [Math.round((box.left + box.right) / 2), Math.round((box.top + box.bottom) / 2)];
  }, label);

it("opens the novel on a double click of its card without pressing what the novel's page shows there", async () => {
  const { browser } = app;
  await openNovel(browser, sampleTitle);
  await settled(browser);
  const [x, y] = await buttonMiddle(browser, "同步进展");
  await (await browser.$(".top-home")).click();
  await settled(browser);
  const underCard = await browser.execute(
    (x, y) =>
      document
        .elementFromPoint(x, y)
        ?.closest(".book-card-wrap h3, .book-card-wrap")
        ?.querySelector("h3")?.textContent,
    x,
    y,
  );
  assert.equal(underCard, sampleTitle, "the card does not lie under 同步进展");
  doubleClickAt(x, y);
  await (await browser.$(".sidebar")).waitForExist({ timeout: 10000 });
  await settled(browser);
  // Time for a run the second click would have started to show.
  await browser.pause(1500);
  const shown = await browser.execute(() => document.body.innerText);
  assert.ok(!shown.includes("等待人工确认"), "the second click started 同步进展");
  assert.ok(!shown.includes("同步进展的主模型"), "the second click started 同步进展");
});

it("opens a search hit's chapter on a double click without pressing 续写 under it", async () => {
  const { browser } = app;
  await openSection(browser, "章节列表");
  await (await browser.$(".ai-panel")).waitForExist({ timeout: 10000 });
  await settled(browser);
  const [x, y] = await buttonMiddle(browser, "续写");
  await showSection(browser, "全文搜索", "全文搜索");
  // A word of nearly every chapter: hits fill the page.
  await (await browser.$(".search-controls input")).setValue("的");
  // The hits fill the page once the list has laid them out.
  await poll(
    () =>
      browser.execute(
        (x, y) => document.elementFromPoint(x, y)?.closest(".search-result") != null,
        x,
        y,
      ),
    { timeout: 15000, message: "a hit under 续写" },
  );
  await settled(browser);
  doubleClickAt(x, y);
  await (await browser.$(".ai-panel")).waitForExist({ timeout: 10000 });
  await settled(browser);
  // Time for a run the second click would have started to show and store.
  await browser.pause(1500);
  const panel = await browser.execute(() => document.querySelector(".ai-panel").innerText);
  assert.ok(!panel.includes("续写失败"), "the second click started 续写");
  assert.deepEqual(storedWorkspace(profile).generationTasks, [], "the second click started 续写");
});
