// The long lists of a 1,500-chapter novel in the real window: the timeline of
// 300 events, the characters, the 200 relationships, the search results, the
// chapter choices and the workbench's chapter list render what is in view, yet
// every item can be reached by scrolling and by keyboard; the search marks the
// query in its passages. Screenshots of each at both sizes in both themes.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { screenshotViews, showSection } from "../lib/pages.mjs";
import { openApp, settled } from "../lib/session.mjs";
import { clickButton, openNovel, openSection, profileWithStoredChange } from "../lib/workbench.mjs";
import { castOfFifty, poll, sampleTitle, storedWorkspace } from "../lib/workspace.mjs";
import { sampleText } from "../../bench/window/sampleText.mjs";

const time = "2026-01-01T00:00:00.000Z";

/**
 * The sample novel grown to 1,500 chapters (two versions each), 50 characters
 * (the first with 1,500 memories), 200 relationships (the first with 1,500
 * changes), 750 foreshadows and 300 events.
 */
function grow(workspace) {
  const [book] = workspace.novels;
  const volumeId = book.volumes[0].id;
  const paragraphs = (seed) =>
    Array.from({ length: 6 }, (_, p) => `<p>${sampleText(150, seed * 6 + p)}</p>`).join("");
  book.chapters = Array.from({ length: 1500 }, (_, i) => ({
    id: `long-chapter-${i + 1}`,
    number: i + 1,
    title: `第${i + 1}章 ${sampleText(6, i + 7)}`,
    status: "draft",
    targetWords: 2200,
    outline: sampleText(60, i + 11),
    content: paragraphs(i + 17),
    summary: "",
    updatedAt: time,
    volumeId,
    versions: [1, 2].map((v) => ({
      id: `long-chapter-${i + 1}-v${v}`,
      label: `版本 ${v}`,
      content: paragraphs(i * 3 + v),
      createdAt: time,
    })),
  }));
  castOfFifty(book, { name: (i) => `人物${i}`, label: (i) => `关系${i}` });
  // A memory of the lead for every chapter, as a sync of each one leaves it, newest first.
  book.characters[0].memories = Array.from({ length: 1500 }, (_, i) => ({
    id: `long-memory-${1500 - i}`,
    chapterId: `long-chapter-${1500 - i}`,
    text: `第${1500 - i}章的记忆`,
    createdAt: time,
  }));
  // A change of the first relationship for every chapter, newest first.
  book.relationships[0].history = Array.from({ length: 1500 }, (_, i) => ({
    id: `long-change-${1500 - i}`,
    chapterId: `long-chapter-${1500 - i}`,
    text: `第${1500 - i}章的关系变化`,
    closenessBefore: 50,
    closenessAfter: 50,
    createdAt: time,
  }));
  // A foreshadow left by the sync or the planner for every other chapter, half of them paid off.
  book.foreshadows = Array.from({ length: 750 }, (_, i) => ({
    id: `long-foreshadow-${i + 1}`,
    title: `线索${i + 1} ${sampleText(6, i + 13)}`,
    status: i % 2 === 0 ? "待推进" : "已回收",
    description: sampleText(30, i + 19),
    introducedChapterId: `long-chapter-${i * 2 + 1}`,
    latestChapterId: null,
    plannedResolution: "",
  }));
  book.timeline = Array.from({ length: 300 }, (_, i) => ({
    id: `long-event-${i + 1}`,
    date: `第${i + 1}天`,
    title: `事件${i + 1} ${sampleText(8, i + 3)}`,
    chapterId: `long-chapter-${i * 5 + 1}`,
    description: sampleText(40, i + 5),
    characterIds: [],
    plotLineIds: [],
  }));
  return workspace;
}

/** How many items of `selector` the page has rendered. */
const rendered = (browser, selector) =>
  browser.execute((selector) => document.querySelectorAll(selector).length, selector);

/** Scrolls the chapter list to `share` of its height and waits for the rows there. */
async function scrollChapterList(browser, share) {
  await browser.execute((share) => {
    const list = document.querySelector(".chapter-list");
    list.scrollTop = (list.scrollHeight - list.clientHeight) * share;
  }, share);
  await settled(browser);
}

/** The open chapter's row: its number and whether the chapter list shows it whole. */
const activeRowInView = (browser) =>
  browser.execute(() => {
    const row = document.querySelector(".chapter-row.active");
    const list = document.querySelector(".chapter-list").getBoundingClientRect();
    const box = row.getBoundingClientRect();
    return {
      number: row.querySelector(".chapter-row-number").textContent,
      inView: box.top >= list.top && box.bottom <= list.bottom,
    };
  });

/**
 * Scrolls the page frame to its end and waits for the page to render what is
 * then in view; again, as an author pressing End again would, while items
 * measured on the way moved the end further down.
 */
async function scrollToEnd(browser) {
  for (let tries = 0; tries < 5; tries += 1) {
    await browser.execute(() => {
      const frame = document.querySelector(".page-frame");
      frame.scrollTop = frame.scrollHeight;
    });
    await settled(browser);
    const atEnd = await browser.execute(() => {
      const frame = document.querySelector(".page-frame");
      return frame.scrollTop + frame.clientHeight >= frame.scrollHeight - 1;
    });
    if (atEnd) return;
  }
}

describe("long lists of a 1,500-chapter novel", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    profile = await profileWithStoredChange(grow);
    // The 1,500-chapter library loads slowly on two cores shared with another file.
    app = await openApp({ profile, workspaceTimeout: 120_000 });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });

  after(async () => app?.close());

  /**
   * Scrolls the detail form `selector` to its end until `reached` (its last
   * item rendered): the form grows as the items on the way are measured.
   */
  async function scrollFormToEnd(selector, reached) {
    await poll(
      async () => {
        await browser.execute((selector) => {
          const form = document.querySelector(selector);
          form.scrollTop = form.scrollHeight;
        }, selector);
        await settled(browser);
        return reached();
      },
      { timeout: 30000, message: `the end of ${selector} was rendered` },
    );
  }

  /**
   * Opens chapter `number` through the chapter list's search, as an author
   * would, clears the search and comes back to the workbench from the search
   * page.
   */
  async function openChapterBySearch(number) {
    await openSection(browser, "章节列表");
    const typeSearch = (value) =>
      browser.execute((value) => {
        const input = document.querySelector(".chapter-search");
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, value);
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }, value);
    await typeSearch(`第${number}章`);
    const row = await browser.$(
      `//span[@class="chapter-row-number"][normalize-space(.)="第${number}章"]/..`,
    );
    await row.waitForClickable({ timeout: 10000 });
    await row.click();
    await typeSearch("");
    await browser.waitUntil(async () => (await rendered(browser, ".chapter-row")) > 10, {
      timeout: 10000,
      timeoutMsg: "the list did not come back after the search",
    });
    await openSection(browser, "全文搜索");
    await openSection(browser, "章节列表");
    await settled(browser);
  }

  it("renders a part of the timeline, reaches its last event by scrolling and moves by arrow keys", async () => {
    await showSection(browser, "时间线", "时间线");
    // The events rendered, not the empty boxes keeping the others' room.
    const shown = await rendered(browser, ".timeline-stream > li:not([data-room])");
    assert.ok(shown > 4 && shown < 60, `${shown} of 300 events rendered`);
    await scrollToEnd(browser);
    const last = await browser.$("//button[contains(., '事件300 ')]");
    await last.waitForDisplayed({ timeout: 5000 });
    assert.equal(
      await (await browser.$(".timeline-stream > li:last-child .timeline-position")).getText(),
      "300",
    );
    await last.click();
    await browser.waitUntil(
      async () => (await (await browser.$(".timeline-detail h2")).getText()).startsWith("事件300 "),
      { timeout: 5000, timeoutMsg: "the last event was not selected" },
    );
    // Back up the list by keyboard, past what was rendered when it started.
    await last.click();
    for (let step = 0; step < 80; step += 1) await browser.keys("ArrowUp");
    const focused = await browser.execute(() => document.activeElement.textContent);
    assert.match(focused, /事件220 /);
  });

  it("renders a part of the 200 relationships below the graph and reaches the last by scrolling", async () => {
    await showSection(browser, "人物关系", "人物关系");
    await (await browser.$(".graph-node")).waitForExist({ timeout: 5000 });
    const shown = await rendered(browser, ".relation-card");
    assert.ok(shown > 2 && shown < 60, `${shown} of 200 relationships rendered`);
    await scrollToEnd(browser);
    const last = await browser.$(
      "//button[contains(@class,'relation-card')][.//span[text()='关系199']]",
    );
    await last.waitForDisplayed({ timeout: 5000 });
    await last.click();
    await browser.waitUntil(
      async () => (await (await browser.$(".relation-detail h2")).getText()) === "人物49 与 人物33",
      { timeout: 5000, timeoutMsg: "the last relationship was not selected" },
    );
    assert.ok((await rendered(browser, ".relation-card")) < 60);
  });

  it("renders a part of the lead's 1,500 memories and reaches the oldest by scrolling the form", async () => {
    await showSection(browser, "人物角色", "人物档案");
    const memories = ".memory-list > li:not([data-room])";
    await (await browser.$(memories)).waitForExist({ timeout: 5000 });
    const shown = await rendered(browser, memories);
    assert.ok(shown > 2 && shown < 60, `${shown} of 1,500 memories rendered`);
    const lastShown = () =>
      browser.execute((memories) => {
        const items = document.querySelectorAll(memories);
        return items[items.length - 1].querySelector("textarea").value;
      }, memories);
    assert.equal(
      await browser.execute(
        (memories) => document.querySelector(`${memories} textarea`).value,
        memories,
      ),
      "第1500章的记忆",
    );
    await scrollFormToEnd(".character-detail", async () => (await lastShown()) === "第1章的记忆");
    assert.ok((await rendered(browser, memories)) < 60);
  });

  it("renders a part of a relationship's 1,500 changes, reaches the oldest and puts a new one first", async () => {
    await showSection(browser, "人物关系", "人物关系");
    const changes = ".relation-history > li:not([data-room])";
    await (await browser.$(changes)).waitForExist({ timeout: 5000 });
    const shown = await rendered(browser, changes);
    assert.ok(shown > 2 && shown < 60, `${shown} of 1,500 changes rendered`);
    const texts = () =>
      browser.execute(
        (changes) =>
          Array.from(document.querySelectorAll(`${changes} p`), (line) => line.textContent),
        changes,
      );
    assert.equal((await texts())[0], "第1500章的关系变化");
    await scrollFormToEnd(
      ".relation-detail",
      async () => (await texts()).at(-1) === "第1章的关系变化",
    );
    await browser.execute(() => {
      document.querySelector(".relation-detail").scrollTop = 0;
    });
    await settled(browser);
    await clickButton(browser, "记录当前手工变化");
    await poll(async () => (await texts())[0] !== "第1500章的关系变化", {
      message: "the new change shows first",
    });
    assert.deepEqual((await texts()).slice(0, 2), ["手工更新关系：关系0", "第1500章的关系变化"]);
    assert.ok((await rendered(browser, changes)) < 60);
  });

  it("renders a part of the 750 foreshadows, in a filter too, and reaches the last by scrolling", async () => {
    await showSection(browser, "伏笔管理", "伏笔管理");
    const cards = ".foreshadow-card";
    await (await browser.$(cards)).waitForExist({ timeout: 5000 });
    const shown = await rendered(browser, cards);
    assert.ok(shown > 2 && shown < 60, `${shown} of 750 foreshadows rendered`);
    await clickButton(browser, "已回收 375");
    await scrollToEnd(browser);
    const last = await browser.$(
      "//button[contains(@class,'foreshadow-card')][.//strong[starts-with(., '线索750 ')]]",
    );
    await last.waitForDisplayed({ timeout: 5000 });
    await last.click();
    await browser.waitUntil(
      async () =>
        (await (await browser.$(".foreshadow-detail h2")).getText()).startsWith("线索750 "),
      { timeout: 5000, timeoutMsg: "the last foreshadow was not selected" },
    );
    assert.ok((await rendered(browser, cards)) < 60);
    await clickButton(browser, "全部 750");
  });

  it("links an event to chapter 1,205 through the chapter choice, by keyboard", async () => {
    await showSection(browser, "时间线", "时间线");
    const picker = await browser.$('.timeline-detail [role="combobox"]');
    await picker.click();
    assert.ok((await rendered(browser, ".chapter-picker-option")) < 40);
    await browser.keys(["1", "2", "0", "5"]);
    await poll(async () => (await rendered(browser, ".chapter-picker-option")) === 1, {
      message: "the choices narrowed to one",
    });
    await browser.keys("Enter");
    // WebDriver reads no text of an element in the combobox role: the page's own.
    const shown = await browser.execute(
      () => document.querySelector('.timeline-detail [role="combobox"]').textContent,
    );
    assert.match(shown, /^第 1205 章 · /);
    const selected = await browser.$(".timeline-detail h2").getText();
    await poll(
      () =>
        storedWorkspace(profile).novels[0].timeline.find((event) => event.title === selected)
          ?.chapterId === "long-chapter-1205",
      // The novel was stored whole: this first save writes all of its 43 MB,
      // on two cores shared with another file here.
      { timeout: 60000, message: "the event's chapter is stored" },
    );
  });

  it("lists 100 search results, renders those in view and marks the query in each passage", async () => {
    await showSection(browser, "全文搜索", "全文搜索");
    const field = await browser.$(".search-controls input");
    await field.setValue("灯塔");
    await browser.waitUntil(
      async () => (await (await browser.$(".search-status")).getText()) === "100 个结果",
      { timeout: 20000, timeoutMsg: "no 100 results" },
    );
    const shown = await rendered(browser, ".search-result");
    assert.ok(shown > 2 && shown < 40, `${shown} of 100 results rendered`);
    // The marked texts of each result rendered, and whether each result marks the query.
    const hitMarks = () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".search-result"), (result) =>
          Array.from(result.querySelectorAll("mark"), (mark) => mark.textContent),
        ),
      );
    const eachMarksQuery = (marks) =>
      marks.every((found) => found.length > 0 && found.every((text) => text === "灯塔"));
    assert.ok(eachMarksQuery(await hitMarks()));
    await scrollToEnd(browser);
    const sources = await browser.execute(() =>
      Array.from(document.querySelectorAll(".search-result-source"), (line) => line.textContent),
    );
    assert.ok(sources.length < 40);
    assert.match(sources.at(-1), /^第 \d+ 章 · 章节正文$/);
    // The last hits, too, show their passage with the query marked, once the
    // call completing the first answer's passages is in (a busy machine may
    // scroll there before).
    await poll(
      async () => {
        const lastMarks = await hitMarks();
        return lastMarks.length > 0 && eachMarksQuery(lastMarks);
      },
      { timeout: 15000, message: "the last hits' passages marked" },
    );
  });

  it("renders a part of the chapter list, brings the open chapter into view and reaches any row by scrolling, keyboard and search", async () => {
    await openSection(browser, "章节列表");
    await (await browser.$(".chapter-row.active")).waitForDisplayed({ timeout: 10000 });
    const shown = await rendered(browser, ".chapter-row");
    assert.ok(shown > 10 && shown < 100, `${shown} of 1,500 rows rendered`);

    await openChapterBySearch(1500);
    assert.deepEqual(await activeRowInView(browser), { number: "第1500章", inView: true });
    // Back from another section: the row is in view in the first frame.
    await openSection(browser, "全文搜索");
    const back = await browser.execute(() => {
      Array.from(document.querySelectorAll(".sidebar button"))
        .find((button) => button.textContent.trim() === "章节列表")
        .click();
      const row = document.querySelector(".chapter-row.active");
      const list = document.querySelector(".chapter-list").getBoundingClientRect();
      const box = row?.getBoundingClientRect();
      return box ? box.top >= list.top && box.bottom <= list.bottom : false;
    });
    assert.equal(back, true);

    // The middle of the list, reached by scrolling, shows rows there that open their chapter.
    await scrollChapterList(browser, 0.5);
    const middle = await browser.execute(() => {
      const list = document.querySelector(".chapter-list").getBoundingClientRect();
      const row = Array.from(document.querySelectorAll(".chapter-row")).find((item) => {
        const box = item.getBoundingClientRect();
        return box.top >= list.top + 100 && box.bottom <= list.bottom;
      });
      return row.querySelector(".chapter-row-number").textContent;
    });
    const number = Number(middle.match(/\d+/)[0]);
    assert.ok(number > 650 && number < 850, `row ${middle} in the middle`);
    await (
      await browser.$(`//span[@class="chapter-row-number"][normalize-space(.)="${middle}"]/..`)
    ).click();
    await browser
      .$(`//span[@class="chapter-number"][normalize-space(.)="${middle}"]`)
      .waitForExist({ timeout: 10000 });

    // Tab walks the rows in order past those rendered when it began.
    await browser.execute(() => document.querySelector(".chapter-row.active").focus());
    for (let step = 0; step < 60; step += 1) await browser.keys("Tab");
    const focused = await browser.execute(
      () => document.activeElement.querySelector(".chapter-row-number")?.textContent,
    );
    assert.equal(focused, `第${number + 60}章`);

    // Folded and unfolded, the volume shows its rows again.
    await clickButton(browser, "卷一 · 归潮 (1500)");
    assert.equal(await rendered(browser, ".chapter-row"), 0);
    await clickButton(browser, "卷一 · 归潮 (1500)");
    await (await browser.$(".chapter-row")).waitForExist({ timeout: 5000 });
  });

  it("paints the first search results in view where they stay as the page starts to scroll", async () => {
    await showSection(browser, "全文搜索", "全文搜索");
    const looks = await browser.executeAsync((done) => {
      const input = document.querySelector(".search-controls input");
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
      const type = (value) => {
        setValue.call(input, value);
        input.dispatchEvent(new Event("input", { bubbles: true }));
      };
      // The hits shown (not those laid out ahead, unseen, during the pause).
      const shownHits = ".search-results:not([data-staged]) .search-result";
      // The field's width and the place of every hit in view, as the frame paints them.
      const look = () => {
        const foot = document.querySelector(".page-frame").getBoundingClientRect().bottom;
        return {
          field: document.querySelector(".search-controls").getBoundingClientRect().width,
          hits: Array.from(document.querySelectorAll(shownHits), (hit) =>
            hit.getBoundingClientRect(),
          )
            .filter((box) => box.top < foot)
            .map((box) => [box.left, box.top, box.width, box.height]),
        };
      };
      // A hit laid out ahead during the pause: whether it is seen or takes the focus.
      let ahead = null;
      const lookAhead = () => {
        const hit = document.querySelector(".search-results[data-staged] .search-result");
        if (!hit || ahead) return;
        hit.focus();
        ahead = {
          seen: hit.checkVisibility({ visibilityProperty: true }),
          focused: document.activeElement === hit,
        };
        input.focus();
      };
      type("");
      requestAnimationFrame(() => {
        const before = look();
        type("灯塔");
        const frame = () => {
          if (!document.querySelector(shownHits)) {
            lookAhead();
            return requestAnimationFrame(frame);
          }
          const first = look();
          setTimeout(() => done({ before, ahead, first, later: look() }), 1500);
        };
        requestAnimationFrame(frame);
      });
    });
    assert.ok(looks.first.hits.length >= 2, `${looks.first.hits.length} hits in view`);
    assert.deepEqual(looks.later, looks.first);
    // The page keeps the room of its scroll bar: the field is as wide before the results.
    assert.equal(looks.first.field, looks.before.field);
    // On a busy machine the answer may come after the pause's end, and then
    // nothing is laid out ahead to look at.
    if (looks.ahead !== null) assert.deepEqual(looks.ahead, { seen: false, focused: false });
  });

  it("keeps screenshots of the long lists at both sizes in both themes, none cut off at the side", async () => {
    const search = async () => {
      await showSection(browser, "全文搜索", "全文搜索");
      await (await browser.$(".search-controls input")).setValue("灯塔");
      await browser.waitUntil(
        async () => (await (await browser.$(".search-status")).getText()) === "100 个结果",
        { timeout: 20000, timeoutMsg: "no 100 results" },
      );
    };
    const openPicker = async () => {
      await showSection(browser, "时间线", "时间线");
      await (await browser.$('.timeline-detail [role="combobox"]')).click();
      await (await browser.$(".chapter-picker-list")).waitForDisplayed({ timeout: 5000 });
    };
    const overflowing = await screenshotViews(browser, [
      ["long-search", search],
      ["long-timeline", () => showSection(browser, "时间线", "时间线")],
      ["long-characters", () => showSection(browser, "人物角色", "人物档案")],
      ["long-relations", () => showSection(browser, "人物关系", "人物关系")],
      ["long-foreshadows", () => showSection(browser, "伏笔管理", "伏笔管理")],
      ["long-chapter-choice", openPicker],
      ["long-workbench-last-chapter", () => openChapterBySearch(1500)],
      [
        "long-workbench-middle",
        async () => {
          await openSection(browser, "章节列表");
          await scrollChapterList(browser, 0.5);
        },
      ],
    ]);
    await browser.keys("Escape");
    assert.deepEqual(overflowing, []);
  });
});
