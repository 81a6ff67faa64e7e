// A model that ignores its token limit, in the real window: a 续写 answer of
// some 110,000 characters waits for the author a piece at a time, read-only,
// and is written whole when the author confirms it; a story-fact draft whose
// summary runs as long shows it a piece at a time in the 情报 view, and so does
// an outline preview whose goal runs as long.
import assert from "node:assert/strict";
import { after, before, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { openApp } from "../lib/session.mjs";
import { everyLook } from "../lib/pages.mjs";
import {
  activeChapterOf,
  clickButton,
  startWithLocalModel,
  waitForStored,
} from "../lib/workbench.mjs";
import { openNovelText, sampleTitle } from "../lib/workspace.mjs";

const line = "潮水退去以后，雾港安静得像一张被揉皱又抚平的旧信纸。\n";
const lastLine = "【长答案到此为止】";
const longAnswer = line.repeat(4_000) + lastLine; // about 108,000 characters
const longFacts = JSON.stringify({
  summary: "沈砚回到雾港，在旧宅找到铁皮盒。\n".repeat(8_000) + lastLine, // about 136,000 characters
  items: [
    {
      type: "character_status",
      title: "沈砚开始调查",
      description: "沈砚决定查清来信",
      characterName: "沈砚",
      status: "调查母亲失踪",
    },
  ],
});

const longOutline = JSON.stringify({
  title: "雾港旧信",
  goal: "查清来信的来历。".repeat(14_000), // 112,000 characters
  conflict: "沈砚与守塔人的对峙",
  turningPoint: "铁皮盒里的灯塔图",
  outline: "沈砚回到雾港，在旧宅找到铁皮盒，循着灯塔图找到守塔人。",
});

let server;
let app;
before(async () => {
  server = await startModelServer({
    answer: (request) => {
      const asked = JSON.stringify(request);
      if (asked.includes("分析当前章节并只输出一个合法 JSON")) return longFacts;
      return asked.includes("为当前章节生成可执行章纲") ? longOutline : longAnswer;
    },
    // Large events: the answer arrives in a few of them, as a fast server sends it.
    pieceLength: 20_000,
    chunkDelayMs: 0,
  });
  app = await openApp();
  await startWithLocalModel(app, server);
  await app.browser.execute(() => {
    location.search = "";
  });
  await openNovelText(app.browser, sampleTitle);
});
after(async () => {
  await app?.close();
  await server?.close();
});

/** The preview card as laid out, its buttons scrolled into the panel as the author would. */
const card = (browser) =>
  browser.execute(() => {
    const preview = document.querySelector(".preview-card");
    const box = preview?.querySelector(".text-pieces");
    preview?.querySelector(".preview-actions")?.scrollIntoView({ block: "nearest" });
    const actions = preview?.querySelector(".preview-actions")?.getBoundingClientRect();
    const panel = document.querySelector(".ai-panel")?.getBoundingClientRect();
    return preview
      ? {
          fields: preview.querySelectorAll("textarea").length,
          note: preview.querySelector(".preview-note")?.textContent ?? "",
          shown: box?.textContent.length ?? 0,
          boxHeight: box?.getBoundingClientRect().height ?? 0,
          sideways: box ? box.scrollWidth - box.clientWidth : 0,
          actionsInPanel: Boolean(actions && panel && actions.bottom <= panel.bottom + 1),
        }
      : null;
  });

it("shows a 续写 far past any output limit a piece at a time and writes it whole on confirmation", async () => {
  const { browser } = app;
  await clickButton(browser, "续写");
  await browser.waitUntil(async () => (await card(browser)) !== null, {
    timeout: 60000,
    timeoutMsg: "the preview did not come",
  });
  const shown = await card(browser);
  assert.equal(shown.fields, 0, "the long answer is in no field to edit");
  assert.match(shown.note, /预览只读/);
  assert.ok(shown.shown > 0 && shown.shown < 20_000, `${shown.shown} characters laid out`);
  assert.ok(shown.boxHeight <= 360, `the box is ${shown.boxHeight}px tall`);

  await everyLook(browser, "long-answer-preview", async (width, theme) => {
    const look = await card(browser);
    assert.equal(look.sideways, 0, `the pieces run sideways at ${width} ${theme}`);
    assert.ok(look.actionsInPanel, `确认写入 is out of the panel at ${width} ${theme}`);
  });

  await clickButton(browser, "确认写入");
  const chapter = await waitForStored(
    browser,
    app.profile,
    (workspace) => {
      const found = activeChapterOf(workspace);
      return found.content.includes(lastLine) && found;
    },
    "the confirmed answer was not stored",
  );
  assert.equal(chapter.versions[0].label, "AI 续写前");
  assert.equal(chapter.content.split("潮水退去以后").length - 1, 4_000);
});

it("shows a story-fact draft's summary far past any output limit a piece at a time, and applies it whole", async () => {
  const { browser } = app;
  await clickButton(browser, "同步进展");
  const pieces = () =>
    browser.execute(() => {
      const box = document.querySelector(".intelligence-panel .text-pieces");
      return box
        ? { shown: box.textContent.length, sideways: box.scrollWidth - box.clientWidth }
        : null;
    });
  await browser.waitUntil(async () => (await pieces()) !== null, {
    timeout: 60000,
    timeoutMsg: "the story-fact draft did not come",
  });
  const shown = await pieces();
  assert.ok(shown.shown > 0 && shown.shown < 20_000, `${shown.shown} characters laid out`);
  await everyLook(browser, "long-story-facts", async (width, theme) => {
    assert.equal((await pieces()).sideways, 0, `the pieces run sideways at ${width} ${theme}`);
  });

  await clickButton(browser, "确认并写入长期记忆");
  const chapter = await waitForStored(
    browser,
    app.profile,
    (workspace) => {
      const found = activeChapterOf(workspace);
      return found.summary?.endsWith(lastLine) && found;
    },
    "the applied summary was not stored",
  );
  assert.equal(chapter.intelligenceDraft ?? null, null);
  // The chapter's summary, as long, is shown the same way once the draft is gone.
  await browser.waitUntil(async () => (await pieces()) !== null, {
    timeout: 15000,
    timeoutMsg: "the chapter's summary is not shown in pieces",
  });
});

it("shows an outline preview's goal far past any output limit a piece at a time", async () => {
  const { browser } = app;
  await clickButton(browser, "生成章纲");
  const goal = () =>
    browser.execute(() => {
      const box = document.querySelector('.preview-card .text-pieces[aria-label="本章目标"]');
      return box
        ? { shown: box.textContent.length, sideways: box.scrollWidth - box.clientWidth }
        : null;
    });
  await browser.waitUntil(async () => (await goal()) !== null, {
    timeout: 60000,
    timeoutMsg: "the outline preview did not come",
  });
  assert.ok((await goal()).shown < 20_000);
  await everyLook(browser, "long-outline-goal", async (width, theme) => {
    assert.equal((await goal()).sideways, 0, `the pieces run sideways at ${width} ${theme}`);
  });
  await clickButton(browser, "放弃");
});
