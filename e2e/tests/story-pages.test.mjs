// The story pages in the real window: every section shows its own page, the
// screenshots of each at both sizes in both themes, and the edits whose effect
// reaches other records (deleting a character) or that the graph must bear.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { openApp } from "../lib/session.mjs";
import { pageFrame, screenshotSections, showSection } from "../lib/pages.mjs";
import { clickButton, openNovel, rewriteStoredWorkspace } from "../lib/workbench.mjs";
import { passWelcome, poll, sampleTitle, storedWorkspace } from "../lib/workspace.mjs";

const sections = [
  ["人物角色", "人物档案", "人物与关系", "characters"],
  ["人物关系", "人物关系", "人物网络", "relations"],
  ["剧情线", "剧情线", "故事推进", "plots"],
  ["时间线", "时间线", "故事时序", "timeline"],
  ["伏笔管理", "伏笔管理", "线索与回收", "foreshadow"],
];

describe("story pages in the real window", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    const first = await openApp();
    await passWelcome(first.browser);
    profile = first.profile;
    await first.close();
    // The sample's third character also appears in chapter 1 and is the source
    // of a relationship, so deleting it has references in every place to clear.
    rewriteStoredWorkspace(profile, (workspace) => {
      const [book] = workspace.novels;
      const [shen, , zhou] = book.characters;
      book.chapters[0].characterIds = [shen.id, zhou.id];
      book.relationships.push({
        id: "reverse-relation",
        sourceCharacterId: zhou.id,
        targetCharacterId: shen.id,
        label: "旧识",
        closeness: 30,
        note: "",
        updatedAt: "2026-01-01T00:00:00.000Z",
      });
      return workspace;
    });
    app = await openApp({ profile });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });

  after(async () => app?.close());

  it("shows each section's own kicker and title, never the stand-in", async () => {
    for (const [label, title, eyebrow] of sections) {
      await showSection(browser, label, title);
      assert.deepEqual(await pageFrame(browser), { eyebrow, title, unbuilt: false });
    }
  });

  it("keeps screenshots of every page at both sizes in both themes, none cut off at the side", async () => {
    const overflowing = await screenshotSections(
      browser,
      sections.map(([label, title, , name]) => [label, title, name]),
    );
    assert.deepEqual(overflowing, []);
  });

  it("deletes a character with its relationships both ways and its ids in chapters and events", async () => {
    const novel = () => storedWorkspace(profile).novels[0];
    const original = novel();
    const id = original.characters[2].id;
    await showSection(browser, "人物角色", "人物档案");
    await (
      await browser.$("//button[contains(@class,'character-card')][.//strong[text()='周泊远']]")
    ).click();
    await clickButton(browser, "删除人物");
    assert.equal(await browser.getAlertText(), "删除人物“周泊远”并清理所有引用吗？");
    await browser.acceptAlert();
    const mentions = (book) =>
      book.relationships.filter(
        (item) => item.sourceCharacterId === id || item.targetCharacterId === id,
      ).length +
      book.chapters.filter((item) => (item.characterIds ?? []).includes(id)).length +
      book.timeline.filter((item) => (item.characterIds ?? []).includes(id)).length;
    assert.equal(mentions(original), 5);
    await poll(() => !novel().characters.some((item) => item.id === id), {
      message: "the character is deleted in the stored document",
    });
    const remaining = novel();
    assert.equal(mentions(remaining), 0);
    assert.equal(remaining.relationships.length, original.relationships.length - 3);
    assert.deepEqual(remaining.chapters[0].characterIds, [original.characters[0].id]);
  });

  it("draws 50 of 60 characters in the relationship graph", async () => {
    await showSection(browser, "人物角色", "人物档案");
    await browser.execute(() => {
      const add = Array.from(document.querySelectorAll("button")).find(
        (button) => button.textContent.trim() === "新建人物",
      );
      for (let i = document.querySelectorAll(".character-card").length; i < 60; i += 1) add.click();
    });
    await showSection(browser, "人物关系", "人物关系");
    const heading = await browser.$(".relationship-graph header .muted-line");
    await heading.waitForExist({ timeout: 5000 });
    assert.equal(await heading.getText(), "显示 50 / 60 人");
    assert.equal(await browser.execute(() => document.querySelectorAll(".graph-node").length), 50);
  });
});
