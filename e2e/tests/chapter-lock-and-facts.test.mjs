// The chapter workbench's 情报 view and a locked chapter in the real window,
// at both window sizes in both themes: the story-fact cards laid out to be
// read and ticked, the view saying the facts were written once they are, and
// a locked chapter showing its lock, a read-only editor and only the actions
// that read the text.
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

const answer = (body) => {
  const user = body.messages?.at(-1)?.content ?? "";
  if (user.includes("分析当前章节并只输出一个合法 JSON")) return JSON.stringify(storyFacts);
  return "雾港的潮声一夜未停。";
};

describe("the 情报 view and a locked chapter", () => {
  let server;
  let app;
  let browser;

  const everyLook = (name, check) => everyLookIn(browser, name, check);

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

    await clickButton(browser, "确认并写入长期记忆");
    await waitForStored(
      browser,
      app.profile,
      (workspace) => !activeChapterOf(workspace).intelligenceDraft,
      "the applied facts were not stored",
    );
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
});
