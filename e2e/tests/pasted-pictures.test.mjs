// Pictures that come into the chapter editor from outside, in the real
// window: HTML put on the desktop clipboard as another program or a web page
// would put it and pasted with Ctrl+V, and HTML dropped onto the text. A
// picture whose header declares 23,000 x 23,000 pixels is left out, the text
// and a small picture beside it go in, and the author is told, at both window
// sizes in both themes. One that came into a chapter otherwise (a restored
// backup, its source written with character references no check of the text
// reads) is shown as a notice, never decoded, and stays in the chapter.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { transparentPng } from "../../io/testing/hostileFiles.mjs";
import { everyLook } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import { storedWorkspace, storeWorkspace } from "../lib/workspace.mjs";
import {
  activeChapterOf,
  assistantMessage,
  openChapter,
  openNovel,
  selectEditorText,
  startAtModelSettings,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const notice = "粘贴或拖入的图片超过 1 亿像素，未插入。";

/** The signature and header chunk of a PNG of `width` x `height`: all a decoder reads before it allocates. */
function pngDeclaring(width, height) {
  const header = Buffer.alloc(25);
  header.writeUInt32BE(13, 0);
  header.write("IHDR", 4, "latin1");
  header.writeUInt32BE(width, 8);
  header.writeUInt32BE(height, 12);
  header.set([8, 6, 0, 0, 0], 16);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), header]);
}

const dataUrl = (png) => `data:image/png;base64,${Buffer.from(png).toString("base64")}`;
const huge = dataUrl(pngDeclaring(23_000, 23_000));
const small = dataUrl(transparentPng(2, 3));
const copied = `<p>雨夜的来信</p><img src="${huge}"><img src="${small}"><p>铁皮盒里的钥匙</p>`;

const editorPictures = (browser) =>
  browser.execute(() =>
    Array.from(document.querySelectorAll(".chapter-editor .ProseMirror img"), (image) =>
      image.getAttribute("src"),
    ),
  );

const editorParagraphs = (browser) =>
  browser.execute(() =>
    Array.from(document.querySelectorAll(".chapter-editor .ProseMirror p"), (p) => p.textContent),
  );

/**
 * Puts `html` on the desktop clipboard through a copy the window itself makes
 * (Ctrl+C), as a web page's copy handler would.
 */
async function copyToClipboard(browser, html) {
  await browser.execute((html) => {
    document.addEventListener(
      "copy",
      (event) => {
        event.clipboardData.setData("text/html", html);
        event.clipboardData.setData("text/plain", "雨夜的来信\n铁皮盒里的钥匙");
        event.preventDefault();
        event.stopImmediatePropagation();
      },
      { capture: true, once: true },
    );
  }, html);
  await browser.keys(["Control", "c"]);
}

describe("pictures pasted or dropped into the chapter editor", () => {
  let app;
  let browser;

  before(async () => {
    app = await openApp();
    ({ browser } = app);
    await startAtModelSettings(browser);
  });

  after(async () => {
    await app?.close();
  });

  it("pastes the text and the small picture from the clipboard, leaves out the huge one and says so", async () => {
    await openChapter(browser, 1);
    const before = await editorParagraphs(browser);
    await selectEditorText(browser, 0, 0, 0);
    await copyToClipboard(browser, copied);
    await browser.keys(["Control", "v"]);
    await waitForText(browser, async () => (await assistantMessage(browser))?.text, notice);
    assert.deepEqual(await editorPictures(browser), [small]);
    const paragraphs = await editorParagraphs(browser);
    assert.ok(paragraphs.includes("雨夜的来信"), paragraphs.join("|"));
    assert.ok(
      paragraphs.some((text) => text.startsWith("铁皮盒里的钥匙")),
      paragraphs.join("|"),
    );
    assert.ok(paragraphs.length >= before.length + 1);
    const stored = await waitForStored(
      browser,
      app.profile,
      (workspace) => {
        const content = activeChapterOf(workspace).content;
        return content.includes("雨夜的来信") && content;
      },
      "the pasted text was not stored",
    );
    assert.ok(stored.includes(small));
    assert.ok(!stored.includes(huge));

    await everyLook(browser, "pasted-picture-refused", async (width, theme) => {
      const line = await browser.execute(() => {
        const box = document.querySelector(".assistant-message p").getBoundingClientRect();
        return { top: box.top, bottom: box.bottom, right: box.right, height: innerHeight };
      });
      assert.ok(
        line.top >= 0 && line.bottom <= line.height,
        `${width} ${theme}: ${JSON.stringify(line)}`,
      );
      assert.ok(line.right <= width, `${width} ${theme}: the notice runs past the window`);
    });
  });

  it("inserts HTML dropped onto the text without the huge picture and says so", async () => {
    await openChapter(browser, 2);
    assert.notEqual((await assistantMessage(browser))?.text, notice);
    await browser.execute((html) => {
      const root = document.querySelector(".chapter-editor .ProseMirror");
      const box = root.querySelector("p").getBoundingClientRect();
      const data = new DataTransfer();
      data.setData("text/html", html);
      root.dispatchEvent(
        new DragEvent("drop", {
          dataTransfer: data,
          clientX: box.left + 4,
          clientY: box.top + 4,
          bubbles: true,
          cancelable: true,
        }),
      );
    }, copied);
    await waitForText(browser, async () => (await assistantMessage(browser))?.text, notice);
    assert.deepEqual(await editorPictures(browser), [small]);
    assert.ok((await editorParagraphs(browser)).includes("雨夜的来信"));
  });

  it("shows a chapter's huge picture that came in otherwise as a notice, and keeps it in the chapter", async () => {
    await app.close();
    const { profile } = app;
    const workspace = storedWorkspace(profile);
    const novel = workspace.novels.find((each) => each.id === workspace.activeNovelId);
    const chapter = novel.chapters.find((each) => each.number === 3);
    const hidden = huge.replace("iVBOR", "&#105;VBOR");
    chapter.content = `<p>旧照片</p><img src="${hidden}"><img src="${small}">`;
    storeWorkspace(profile, workspace);
    app = await openApp({ profile });
    ({ browser } = app);
    await openNovel(browser, novel.title);
    await openChapter(browser, 3);
    const withheld = await browser.$(".chapter-editor .chapter-picture-withheld");
    await withheld.waitForDisplayed({ timeout: 10000 });
    assert.equal(await withheld.getText(), "此处图片超过 1 亿像素，未显示。");
    assert.deepEqual(await editorPictures(browser), [small]);
    // A key typed into the chapter stores it with both pictures.
    await selectEditorText(browser, 0, 3, 3);
    await browser.keys("。");
    const stored = await waitForStored(
      browser,
      profile,
      (saved) => {
        const content = saved.novels
          .find((each) => each.id === novel.id)
          .chapters.find((each) => each.number === 3).content;
        return content.includes("旧照片。") && content;
      },
      "the key was not stored",
    );
    assert.ok(stored.includes(huge) && stored.includes(small), stored.slice(0, 200));
    await everyLook(browser, "stored-picture-withheld", async (width, theme) => {
      const box = await browser.execute(() => {
        const { left, right } = document
          .querySelector(".chapter-editor .chapter-picture-withheld")
          .getBoundingClientRect();
        return { left, right };
      });
      assert.ok(box.left >= 0 && box.right <= width, `${width} ${theme}: ${JSON.stringify(box)}`);
    });
  });
});
