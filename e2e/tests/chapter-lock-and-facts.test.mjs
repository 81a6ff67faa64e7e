// The chapter workbench's 情报 view and a locked chapter in the real window,
// at both window sizes in both themes: the story-fact cards laid out to be
// read and ticked, the view saying the facts were written once they are, and
// a locked chapter showing its lock, a read-only editor and only the actions
// that read the text; a model's words longer than their box wrap in the
// 情报 view, the memory tab, the 章纲 view and the context preview.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { startModelServer } from "../lib/model-server.mjs";
import { everyLook as everyLookIn, showSection } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import {
  activeChapterOf,
  assistantMessage,
  clickButton,
  openChapter,
  startAtModelSettings,
  useLocalProvider,
  waitForStored,
  waitForText,
} from "../lib/workbench.mjs";

const storyFacts = {
  summary: "沈砚回到雾港，在旧宅找到铁皮盒。",
  items: [
    {
      type: "character_status",
      title: "沈砚开始调查",
      description: "沈砚决定查清母亲的来信从何而来",
      characterName: "沈砚",
      status: "调查母亲失踪",
    },
    {
      type: "foreshadow",
      title: "铁皮盒",
      description: "盒上刻着灯塔，钥匙不知所踪",
    },
  ],
};

// Words longer than any column: a link, and runs of marks between which no
// line may break.
const link = `https://example.com/${"a".repeat(300)}`;
const marks = `${"！".repeat(5)}${"!".repeat(200)}${"…".repeat(100)}`;
const longWordFacts = {
  summary: `摘要${link}`,
  items: [
    { type: "plot", title: "主线推进", description: `说明${marks}`, plotName: "主线" },
    { type: "plot", title: "新线", description: "雾港旧案", plotName: `旧案${marks}` },
  ],
};
const longWordReview = {
  overallScore: 80,
  summary: `总评${link}`,
  dimensions: [
    { name: `剧情逻辑${marks}`, score: 70, issues: [`问题${link}`], suggestions: [`建议${marks}`] },
  ],
};
let longWords = false;

const answer = (body) => {
  const user = body.messages?.at(-1)?.content ?? "";
  if (user.includes("分析当前章节并只输出一个合法 JSON")) {
    return JSON.stringify(longWords ? longWordFacts : storyFacts);
  }
  if (user.includes("审阅当前章节并只输出合法 JSON")) return JSON.stringify(longWordReview);
  return "雾港的潮声一夜未停。";
};

describe("the 情报 view and a locked chapter", () => {
  let server;
  let app;
  let browser;

  const everyLook = (name, check) => everyLookIn(browser, name, check);
  // Writes the story facts shown and waits until the chapter's draft is gone from the store.
  const confirmFacts = async () => {
    await clickButton(browser, "确认并写入长期记忆");
    await waitForStored(
      browser,
      app.profile,
      (workspace) => !activeChapterOf(workspace).intelligenceDraft,
      "the applied facts were not stored",
    );
  };

  before(async () => {
    server = await startModelServer({ answer, chunkDelayMs: 5 });
    app = await openApp();
    ({ browser } = app);
    await startAtModelSettings(browser);
    await useLocalProvider(browser, { baseUrl: server.baseUrl, model: "inkmeadow-e2e" });
  });

  after(async () => {
    await app?.close();
    await server?.close();
  });

  it("lays out the story-fact cards to be read and ticked, and says the facts were written", async () => {
    await openChapter(browser, 1);
    await clickButton(browser, "同步进展");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser))?.text,
      "情报提取完成。请在“情报”视图逐项确认，确认前不会修改长期记忆。",
    );
    const cards = () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".intelligence-item")).map((item) => {
          const box = item.getBoundingClientRect();
          const tick = item.querySelector("input[type=checkbox]").getBoundingClientRect();
          const label = item.querySelector(".intelligence-item-type span").getBoundingClientRect();
          const title = item.querySelector("input:not([type])").getBoundingClientRect();
          return {
            inset: Math.min(tick.left - box.left, title.left - box.left),
            tickToLabel: label.left - tick.right,
            titleInside: title.right <= box.right,
          };
        }),
      );
    await everyLook("intel-cards", async (width) => {
      const laidOut = await cards();
      assert.equal(laidOut.length, 2);
      for (const card of laidOut) {
        assert.ok(card.inset >= 8, `card padding ${card.inset} at ${width}`);
        assert.ok(card.tickToLabel >= 4, `checkbox glued to its label at ${width}`);
        assert.ok(card.titleInside, `title field leaves its card at ${width}`);
      }
      // The confirm is in view without scrolling, whatever the window's height.
      const confirmShown = await browser.execute(() => {
        const confirm = Array.from(document.querySelectorAll(".intelligence-footer button")).find(
          (button) => button.textContent === "确认并写入长期记忆",
        );
        const { left, right, top, bottom } = confirm.getBoundingClientRect();
        const hit = document.elementFromPoint((left + right) / 2, bottom - 2);
        return confirm.contains(hit) && bottom <= window.innerHeight;
      });
      assert.ok(confirmShown, `the confirm is hidden below the column at ${width}`);
    });

    await confirmFacts();
    const heading = () =>
      browser.execute(() => document.querySelector(".intelligence-panel h3")?.textContent);
    await everyLook("intel-applied", async () => {
      assert.equal(await heading(), "本章情报已写入长期记忆");
    });
  });

  it("shows a locked chapter as locked and offers only the actions that read its text", async () => {
    await showSection(browser, "创作控制台", "创作控制台");
    await clickButton(browser, "大纲看板", '//nav[contains(@class,"studio-tabs")]');
    const first = await browser.execute(
      () => document.querySelector("[data-chapter-id]").dataset.chapterId,
    );
    await clickButton(browser, "🔓 锁定", `//div[@data-chapter-id="${first}"]`);
    await waitForStored(
      browser,
      app.profile,
      (workspace) =>
        workspace.novels
          .find((novel) => novel.id === workspace.activeNovelId)
          .chapters.find((chapter) => chapter.id === first).locked,
      "the lock was not stored",
    );
    await openChapter(browser, 1);
    const look = () =>
      browser.execute(() => {
        const heading = document.querySelector(".chapter-heading").getBoundingClientRect();
        const badge = document.querySelector(".chapter-heading .chapter-lock");
        const count = document.querySelector(".chapter-heading .chapter-count");
        const shown = (element) => {
          if (!element) return false;
          const box = element.getBoundingClientRect();
          return box.width > 0 && box.left >= heading.left && box.right <= heading.right;
        };
        const button = (name) =>
          Array.from(document.querySelectorAll(".action-button")).find(
            (item) => item.textContent === name,
          );
        return {
          badge: badge?.textContent,
          badgeShown: shown(badge),
          countShown: shown(count),
          editable: document.querySelector(".chapter-editor .ProseMirror").contentEditable,
          rowLocked: document.querySelector(".chapter-row.active .chapter-row-lock") !== null,
          offered: ["续写", "润色", "同步进展", "AI 审稿"].map((name) => !button(name).disabled),
        };
      });
    await everyLook("locked-chapter", async (width) => {
      assert.deepEqual(
        await look(),
        {
          badge: "已锁定",
          badgeShown: true,
          countShown: true,
          editable: "false",
          rowLocked: true,
          offered: [false, false, true, true],
        },
        `at ${width}`,
      );
    });

    // The plan is shown read-only.
    await clickButton(browser, "章纲", '//*[contains(@class,"editor-tabs")]');
    const plan = () =>
      browser.execute(() =>
        Array.from(
          document.querySelectorAll(".chapter-plan-editor input, .chapter-plan-editor textarea"),
        )
          .map((field) => field.matches(":disabled"))
          .every(Boolean),
      );
    await everyLook("locked-chapter-plan", async (width) => {
      assert.equal(await plan(), true, `a plan field is editable at ${width}`);
    });
  });

  it("wraps a model's words longer than their box in the 情报 view, the memory tab, the 章纲 view and the context preview", async () => {
    longWords = true;
    await openChapter(browser, 1);
    await clickButton(browser, "AI 审稿");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser))?.text,
      (text) => text?.includes("六维审稿完成"),
    );
    await clickButton(browser, "同步进展");
    await waitForText(
      browser,
      async () => (await assistantMessage(browser))?.text,
      (text) => text?.includes("情报提取完成"),
    );
    // Nothing runs past the column's side: no sideways scrolling, and each
    // dimension's score stands whole on one line inside the report.
    const overflow = () =>
      browser.execute(() => {
        const panel = document.querySelector(".intelligence-panel");
        const column = panel.parentElement;
        const report = panel.querySelector(".review-report").getBoundingClientRect();
        const lines = (element) => {
          const range = document.createRange();
          range.selectNodeContents(element);
          return new Set(Array.from(range.getClientRects(), (rect) => Math.round(rect.top))).size;
        };
        return {
          sideways: column.scrollWidth - column.clientWidth,
          scoresOutside: Array.from(panel.querySelectorAll(".review-dimension-head span")).filter(
            (score) => score.getBoundingClientRect().right > report.right || lines(score) !== 1,
          ).length,
        };
      });
    await everyLook("intel-long-words", async (width) => {
      assert.deepEqual(await overflow(), { sideways: 0, scoresOutside: 0 }, `at ${width}`);
    });

    // The memory tab lists the draft's facts among the chapter's changes.
    await clickButton(browser, "记忆", '//*[contains(@class,"assistant-tabs")]');
    for (const toggle of await browser.$$(".memory-card-toggle")) await toggle.click();
    const memorySideways = () =>
      browser.execute(() => {
        const panel = document.querySelector(".ai-panel");
        const cards = Array.from(panel.querySelectorAll(".memory-card"));
        return (
          panel.scrollWidth -
          panel.clientWidth +
          cards.filter((card) => card.scrollWidth > card.clientWidth).length
        );
      });
    await everyLook("memory-long-words", async (width) => {
      assert.equal(await memorySideways(), 0, `the memory tab runs past its side at ${width}`);
    });
    await clickButton(browser, "快捷创作", '//*[contains(@class,"assistant-tabs")]');

    // Written, the summary is the chapter's and the description the plot line's.
    await confirmFacts();
    await everyLook("intel-long-words-applied", async (width) => {
      assert.deepEqual(await overflow(), { sideways: 0, scoresOutside: 0 }, `at ${width}`);
    });
    // The brief's cards and the plan's checklists name the new plot line
    // inside their boxes.
    await clickButton(browser, "章纲", '//*[contains(@class,"editor-tabs")]');
    const planSideways = () =>
      browser.execute(() => {
        const view = document.querySelector(".outline-view");
        const boxes = Array.from(view.querySelectorAll(".brief-grid > div, .plan-checklist"));
        const viewBox = view.getBoundingClientRect();
        const outside = boxes.filter((box) => {
          const { left, right } = box.getBoundingClientRect();
          return (
            left < viewBox.left ||
            right > viewBox.right ||
            Array.from(box.querySelectorAll("p, mark, label")).some((text) => {
              const range = document.createRange();
              range.selectNodeContents(text);
              return Array.from(range.getClientRects()).some((line) => line.right > right);
            })
          );
        });
        return outside.length + (view.parentElement.scrollWidth > view.parentElement.clientWidth);
      });
    await everyLook("plan-long-words", async (width) => {
      assert.equal(await planSideways(), 0, `a checklist runs past its side at ${width}`);
    });
    await clickButton(browser, "正文", '//*[contains(@class,"editor-tabs")]');
    await (await browser.$('//button[@aria-label="上下文预览"]')).click();
    const drawerSideways = () =>
      browser.execute(() => {
        const body = document.querySelector(".context-drawer .drawer-body");
        return body.scrollWidth - body.clientWidth;
      });
    await everyLook("context-long-words", async (width) => {
      assert.equal(await drawerSideways(), 0, `the context preview scrolls sideways at ${width}`);
    });
    await clickButton(browser, "确认", '//*[contains(@class,"drawer-footer")]');
  });
});
