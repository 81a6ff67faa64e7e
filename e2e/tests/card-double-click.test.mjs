// A double click on a library card in the real window: the first click opens
// the novel, and the second must not act on what the opened page shows under
// the pointer (here 同步进展 of the AI assistant, which sends the chapter to a
// model).
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { openApp, settled } from "../lib/session.mjs";
import { openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { sampleTitle } from "../lib/workspace.mjs";

let app;
before(async () => {
  // The third card of the first row lies under the AI assistant's buttons.
  const profile = await profileWithStoredChange((workspace) => {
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

it("opens the novel on a double click of its card without pressing what the novel's page shows there", async () => {
  const { browser } = app;
  await openNovel(browser, sampleTitle);
  await settled(browser);
  const [x, y] = await browser.execute(() => {
    const button = Array.from(document.querySelectorAll("button")).find(
      (item) => item.textContent.trim() === "同步进展",
    );
    const box = button.getBoundingClientRect();
    return [Math.round((box.left + box.right) / 2), Math.round((box.top + box.bottom) / 2)];
  });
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
  await browser.performActions([
    {
      type: "pointer",
      id: "mouse",
      parameters: { pointerType: "mouse" },
      actions: [
        { type: "pointerMove", x, y, origin: "viewport" },
        { type: "pointerDown", button: 0 },
        { type: "pointerUp", button: 0 },
        { type: "pause", duration: 120 },
        { type: "pointerDown", button: 0 },
        { type: "pointerUp", button: 0 },
      ],
    },
  ]);
  await browser.releaseActions();
  await (await browser.$(".sidebar")).waitForExist({ timeout: 10000 });
  await settled(browser);
  // Time for a run the second click would have started to show.
  await browser.pause(1500);
  const shown = await browser.execute(() => document.body.innerText);
  assert.ok(!shown.includes("等待人工确认"), "the second click started 同步进展");
  assert.ok(!shown.includes("同步进展的主模型"), "the second click started 同步进展");
});
