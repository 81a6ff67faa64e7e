// A table pasted into the chapter editor in the real window, as a
// spreadsheet or a web page puts it on the desktop clipboard: its cells hold
// their text bare. Every cell becomes a paragraph of its own, in the editor
// and in the stored chapter, instead of the whole table running together.
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import {
  activeChapterOf,
  openChapter,
  selectEditorText,
  startAtModelSettings,
  waitForStored,
} from "../lib/workbench.mjs";

const table =
  '<meta charset="utf-8"><table border="1"><colgroup><col width="72"><col width="72"></colgroup>' +
  '<tr height="19"><td class="xl65" height="19">姓名</td><td>年龄</td><td>住处</td></tr>' +
  "<tr><td>沈砚</td><td>28</td><td>潮汐街十七号</td></tr></table><p>表后一行</p>";

let app;
before(async () => {
  app = await openApp();
  await startAtModelSettings(app.browser);
});
after(() => app?.close());

it("pastes a spreadsheet's table from the clipboard with every cell a paragraph of its own", async () => {
  const { browser } = app;
  await openChapter(browser, 1);
  await selectEditorText(browser, 0, 0, 0);
  // The window's own copy puts the table on the desktop clipboard, as the
  // spreadsheet's would.
  await browser.execute((html) => {
    document.addEventListener(
      "copy",
      (event) => {
        event.clipboardData.setData("text/html", html);
        event.clipboardData.setData("text/plain", "姓名\t年龄\t住处\n沈砚\t28\t潮汐街十七号");
        event.preventDefault();
        event.stopImmediatePropagation();
      },
      { capture: true, once: true },
    );
  }, table);
  await browser.keys(["Control", "c"]);
  await browser.keys(["Control", "v"]);
  const cells = ["姓名", "年龄", "住处", "沈砚", "28", "潮汐街十七号"];
  await browser.waitUntil(
    async () =>
      (
        await browser.execute(() =>
          Array.from(
            document.querySelectorAll(".chapter-editor .ProseMirror p"),
            (p) => p.textContent,
          ),
        )
      ).includes("潮汐街十七号"),
    { timeout: 15000, timeoutMsg: "the table's cells are not paragraphs of their own" },
  );
  const stored = await waitForStored(
    browser,
    app.profile,
    (workspace) => {
      const content = activeChapterOf(workspace).content;
      return content.includes("住处") && content;
    },
    "the pasted table was not stored",
  );
  assert.ok(stored.includes(cells.map((cell) => `<p>${cell}</p>`).join("")), stored.slice(0, 300));
});
