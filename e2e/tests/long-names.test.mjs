// Names far longer than the author usually writes, in the real window: the
// panels that show them stay as wide as the page, at both sizes in both themes.
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { everyLook, horizontalOverflow, showSection } from "../lib/pages.mjs";
import { clickButton, openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { sampleTitle } from "../lib/workspace.mjs";

let app;
const unbroken = "Lighthouse".repeat(30);
before(async () => {
  const profile = await profileWithStoredChange((workspace) => {
    const [book] = workspace.novels;
    book.volumes[0].title = "归潮之卷".repeat(38);
    // Story records whose texts have no place to break: a name, a label, a
    // next event, a date, a plot line named on an event, a chapter title.
    const [shen] = book.characters;
    shen.name = unbroken;
    book.relationships[0].label = unbroken;
    book.plotLines[0].name = unbroken;
    book.plotLines[0].nextEvent = unbroken;
    book.timeline[0].date = unbroken;
    book.chapters[2].title = unbroken;
    book.foreshadows[0].introducedChapterId = book.chapters[2].id;
    // Two story-bible entries of one unbroken title that disagree, and a
    // story day going back to an event of an unbroken title: the memory
    // centre shows both as issues.
    book.canonEntries = ["潮汐", "灯塔"].map((content, index) => ({
      id: `long-canon-${index}`,
      title: unbroken,
      content: `${content}${unbroken}`,
      category: unbroken,
      locked: false,
      sourceChapterId: null,
      sourceChapterIds: [],
      updatedAt: "2026-01-01T00:00:00.000Z",
    }));
    book.timeline[1].date = "第 3 天";
    book.timeline[2].date = "第 1 天";
    book.timeline[2].chapterId = book.chapters[2].id;
    book.timeline[2].title = unbroken;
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

it("keeps the story pages' cards and forms inside the page when a name, date or label has no place to break", async () => {
  const { browser } = app;
  const pages = [
    ["人物角色", "人物档案", "characters"],
    ["人物关系", "人物关系", "relations"],
    ["剧情线", "剧情线", "plots"],
    ["时间线", "时间线", "timeline"],
    ["伏笔管理", "伏笔管理", "foreshadow"],
  ];
  for (const [label, title, name] of pages) {
    await showSection(browser, label, title);
    await everyLook(browser, `long-names-${name}`, async (width, theme) => {
      assert.equal(await horizontalOverflow(browser), 0, `${title} at ${width} ${theme}`);
      // The list and the form each scroll only up and down.
      const sideways = await browser.execute(() =>
        Array.from(document.querySelectorAll(".record-list, .record-detail"))
          .filter((box) => box.scrollWidth > box.clientWidth)
          .map((box) => box.className),
      );
      assert.deepEqual(sideways, [], `${title} at ${width} ${theme}`);
    });
  }
});

it("keeps the memory centre's entries and issues inside their cards when a title has no place to break", async () => {
  const { browser } = app;
  await showSection(browser, "创作控制台", "创作控制台");
  await clickButton(browser, "故事圣经", '//nav[contains(@class,"studio-tabs")]');
  await browser.waitUntil(() =>
    browser.execute(() => document.querySelectorAll(".memory-centre .studio-issue").length >= 2),
  );
  await everyLook(browser, "long-names-memory-centre", async (width, theme) => {
    assert.equal(await horizontalOverflow(browser), 0, `the console at ${width} ${theme}`);
    const outside = await browser.execute(() =>
      Array.from(
        document.querySelectorAll(".memory-centre .studio-entry, .memory-centre .studio-issue"),
      )
        .filter((card) => card.scrollWidth > card.clientWidth)
        .map((card) => card.querySelector("strong")?.textContent.slice(0, 12)),
    );
    assert.deepEqual(outside, [], `cards run past their side at ${width} ${theme}`);
    // The screenshot shows the issues.
    await browser.execute(() =>
      document.querySelector(".memory-centre .studio-issue").scrollIntoView({ block: "start" }),
    );
  });
});
