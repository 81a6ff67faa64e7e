// The screens as a new author meets them in a window of the default and of the
// least size, in the light and the dark theme: the model in the navigation,
// the workbench's chapter list, heading and format bar, a preview that comes
// into view with its buttons, the spacing of the drawer and the side tabs,
// the restore message, the library's search, a download's place and the
// address after going home. Every screen is photographed into e2e/artifacts.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import {
  everyLook as everyLookIn,
  resizeTo,
  themes,
  useTheme,
  windowSizes as sizes,
} from "../lib/pages.mjs";
import { downloadsFolder, freshProfile, openApp, saveScreenshot } from "../lib/session.mjs";
import {
  clickButton,
  continueShortcut,
  openChapter,
  pressShortcut,
  startAtModelSettings,
  typeInto,
  useLocalProvider,
} from "../lib/workbench.mjs";

const model = "inkmeadow-e2e-writer-with-a-model-name-far-too-long-for-the-navigation";
const shownModel = `本地 OpenAI 兼容模型 · ${model}`;
const continuation = "潮水退去以后，雾港安静得像一张被揉皱又抚平的旧信纸。".repeat(8);
const longTitle = "雾港灯塔下那封迟到了整整二十年的旧信与失踪的母亲";

describe("the real window at its two sizes and in both themes", () => {
  let server;
  let app;
  let browser;
  let downloads;

  const everyLook = (name, check) => everyLookIn(browser, name, check);

  /** The rectangle of the first element the selector finds. */
  const box = (selector) =>
    browser.execute((selector) => {
      const element = document.querySelector(selector);
      if (!element) return null;
      const { left, right, top, bottom, width } = element.getBoundingClientRect();
      return { left, right, top, bottom, width };
    }, selector);

  before(async () => {
    server = await startModelServer({ answer: () => continuation, chunkDelayMs: 5 });
    const profile = freshProfile();
    downloads = downloadsFolder(profile);
    app = await openApp({ profile });
    ({ browser } = app);
    await startAtModelSettings(browser);
    await useLocalProvider(browser, { baseUrl: server.baseUrl, model });
  });

  after(async () => {
    await app?.close();
    await server?.close();
  });

  it("shows the model made current in the navigation at once, on two lines with its tooltip", async () => {
    // The provider's name on the first line, the model's own on the second,
    // cut at its end only when the line cannot hold it.
    const shown = () =>
      browser.execute(() => {
        const name = document.querySelector(".nav-model");
        return {
          text: name.textContent,
          title: name.getAttribute("title"),
          cut: Array.from(name.children).some((line) => line.scrollWidth > line.clientWidth),
          lines: Math.round(name.clientHeight / parseFloat(getComputedStyle(name).lineHeight)),
        };
      });
    await everyLook("model-settings", async () => {
      assert.deepEqual(await shown(), {
        text: shownModel,
        title: shownModel,
        cut: true,
        lines: 2,
      });
    });
  });

  it("keeps the chapter search usable and the heading on one line over a fixed format bar", async () => {
    await openChapter(browser, 1);
    const heading = () =>
      browser.execute(() => {
        const input = document.querySelector(".chapter-title-input");
        const tops = Array.from(document.querySelectorAll(".chapter-heading button"), (button) =>
          Math.round(button.getBoundingClientRect().top),
        );
        return {
          title: input.value,
          titleShown: input.clientWidth >= input.scrollWidth,
          toolRows: new Set(tops).size,
          searchWidth: document.querySelector(".chapter-search").getBoundingClientRect().width,
        };
      });
    await everyLook("workbench-text", async (width) => {
      const seen = await heading();
      assert.equal(seen.title, "潮声里的旧信");
      assert.ok(seen.titleShown, `the whole title at ${width}`);
      assert.equal(seen.toolRows, 1, `the heading tools on one row at ${width}`);
      assert.ok(seen.searchWidth >= 120, `the search is ${seen.searchWidth}px at ${width}`);
      // Scrolling the text moves neither the heading nor the format bar.
      const before = { heading: await box(".chapter-heading"), bar: await box(".format-bar") };
      await browser.execute(() => {
        const body = document.querySelector(".content-view .editor-scroll");
        body.scrollTop = body.scrollHeight;
      });
      const after = { heading: await box(".chapter-heading"), bar: await box(".format-bar") };
      assert.deepEqual(after, before);
      assert.ok(after.heading.bottom <= after.bar.top, "the heading lies above the format bar");
      await browser.execute(() => {
        document.querySelector(".content-view .editor-scroll").scrollTop = 0;
      });
    });

    // A long title: ellipsised with the whole title as its tooltip, clear of
    // the count and the tools, with room for a title of eight glyphs.
    const title = await browser.$(".chapter-title-input");
    await typeInto(browser, title, longTitle);
    await browser.execute(() => document.activeElement.blur());
    for (const [width, height] of sizes) {
      await resizeTo(browser, width, height);
      const seen = await browser.execute(() => {
        const input = document.querySelector(".chapter-title-input");
        const box = input.getBoundingClientRect();
        const next = Array.from(document.querySelectorAll(".chapter-heading > *"))
          .slice(2)
          .find((item) => item.getClientRects().length > 0)
          .getBoundingClientRect();
        return {
          tooltip: input.title,
          clearOfTheRest: box.right <= next.left,
          glyphsShown: input.clientWidth / parseFloat(getComputedStyle(input).fontSize),
          ellipsis: getComputedStyle(input).textOverflow,
        };
      });
      assert.equal(seen.tooltip, longTitle);
      assert.ok(seen.clearOfTheRest, `the title runs under the heading's tools at ${width}`);
      assert.ok(seen.glyphsShown >= 8, `${seen.glyphsShown} glyphs of the title at ${width}`);
      assert.equal(seen.ellipsis, "ellipsis");
      await saveScreenshot(browser, `workbench-long-title-${width}x${height}-light.png`);
    }
    await typeInto(browser, title, "潮声里的旧信");
  });

  it("brings a new preview into view on the quick tab, with 确认写入 and 放弃 clickable", async () => {
    const button = (text) => browser.$(`//section[@class="preview-card"]//button[.="${text}"]`);
    const reachable = () =>
      browser.execute(() => {
        const panel = document.querySelector(".ai-panel").getBoundingClientRect();
        return Array.from(document.querySelectorAll(".preview-actions button")).map((button) => {
          const { left, right, top, bottom } = button.getBoundingClientRect();
          const atCentre = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
          return top >= panel.top && bottom <= panel.bottom && button.contains(atCentre);
        });
      });
    for (const [width, height] of sizes) {
      await resizeTo(browser, width, height);
      // The preview arrives while another tab of the panel is open.
      await clickButton(browser, "记忆");
      await pressShortcut(browser, continueShortcut);
      await (await button("放弃")).waitForExist({ timeout: 30000 });
      await browser.waitUntil(async () => (await reachable()).every(Boolean), {
        timeout: 5000,
        timeoutMsg: `the preview's buttons are not in view at ${width}`,
      });
      for (const theme of themes) {
        await useTheme(browser, theme);
        await saveScreenshot(browser, `workbench-preview-${width}x${height}-${theme}.png`);
      }
      await useTheme(browser, "light");
      await (await button("放弃")).click();
      await (await button("放弃")).waitForExist({ reverse: true, timeout: 5000 });
    }
  });

  it("spaces the context drawer, the agent tab's header and the 情报 extract", async () => {
    const apart = async (first, second) => {
      const [a, b] = [await box(first), await box(second)];
      return { sideBySide: b.left - a.right, below: b.top - a.bottom };
    };
    await browser.execute(() => document.querySelector("[aria-label='上下文预览']").click());
    await everyLook("context-drawer", async () => {
      const gap = await apart(".context-total strong", ".context-total span");
      assert.ok(gap.sideBySide >= 6 || gap.below >= 0, `drawer total gap ${JSON.stringify(gap)}`);
    });
    await clickButton(browser, "确认");
    await clickButton(browser, "安全 Agent");
    await everyLook("agent-tab", async () => {
      const gap = await apart(".agent-panel-head strong", ".agent-panel-head small");
      assert.ok(gap.sideBySide >= 6, `agent header gap ${gap.sideBySide}`);
      const run = await apart(".agent-panel select", ".agent-run-buttons .primary-button");
      assert.ok(run.below >= 6, `run button gap ${run.below}`);
    });
    await clickButton(browser, "情报");
    await everyLook("intel-tab", async () => {
      const note = await apart(".intelligence-extract button", ".intelligence-extract small");
      assert.ok(note.sideBySide >= 8 || note.below >= 4, `note gap ${JSON.stringify(note)}`);
      const summary = await apart(".intelligence-extract", ".intelligence-summary");
      assert.ok(summary.below >= 12, `summary gap ${summary.below}`);
    });
  });

  it("keeps the restore message until the author's next change", async () => {
    await clickButton(browser, "正文", '//*[contains(@class,"editor-tabs")]');
    await browser.execute(() => document.querySelector("[aria-label='版本历史']").click());
    await clickButton(browser, "保存当前版本");
    await (await browser.$(".version-restore")).click();
    const label = () => browser.execute(() => document.querySelector(".save-label").textContent);
    const restored = "历史版本已恢复，恢复前正文已保护";
    await browser.waitUntil(async () => (await label()) === restored, { timeout: 5000 });
    // Past the save that follows a restore (400 ms) and the label's own 450 ms.
    const since = Date.now();
    await browser.waitUntil(async () => Date.now() - since > 1500, { interval: 100 });
    assert.equal(await label(), restored);
  });

  it("shows one search box in the library, says where a download went, and leaves no workspace address", async () => {
    await browser.execute(() => document.querySelector(".top-home").click());
    await (await browser.$(".library-page")).waitForExist({ timeout: 10000 });
    const address = await browser.getUrl();
    assert.ok(!address.includes("screen=workspace"), address);

    await everyLook("library", async () => {
      const colours = await browser.execute(() => {
        const background = (selector) =>
          getComputedStyle(document.querySelector(selector)).backgroundColor;
        return [background(".library-search"), background(".library-search input")];
      });
      // The field is see-through or of the box's own colour: one box.
      assert.ok(
        colours[1] === "rgba(0, 0, 0, 0)" || colours[1] === colours[0],
        `box ${colours[0]}, field ${colours[1]}`,
      );
    });

    await clickButton(browser, "备份工作区");
    const notice = await browser.$(".download-notice");
    await notice.waitForExist({ timeout: 15000 });
    const [name, place] = await browser.execute(() => [
      document.querySelector(".download-notice strong").textContent,
      document.querySelector(".download-notice small").textContent,
    ]);
    assert.match(name, /^墨甸工作区备份-\d{4}-\d{2}-\d{2}\.json$/);
    assert.equal(place, `位置：${downloads}`);
    assert.ok(existsSync(join(downloads, name)));
    for (const [width, height] of sizes) {
      await resizeTo(browser, width, height);
      await saveScreenshot(browser, `download-notice-${width}x${height}.png`);
    }
  });
});
