// Answers appear where the action was: a wrong password for an encrypted
// backup, a sync folder that cannot be used and the generated cover are said
// in their own cards of the studio console, and a connection test beside its
// button, in the window's two sizes and both themes.
import assert from "node:assert/strict";
import { createCipheriv, pbkdf2Sync, randomBytes } from "node:crypto";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { everyLook as everyLookIn, resizeTo, showSection } from "../lib/pages.mjs";
import { openApp } from "../lib/session.mjs";
import { clickButton, startAtModelSettings, typeIntoField } from "../lib/workbench.mjs";

/** An encrypted workspace backup as the program writes it, made here with Node's own AES-GCM. */
function encryptedBackup(passphrase, workspace) {
  const salt = randomBytes(16);
  const iv = randomBytes(12);
  const key = pbkdf2Sync(passphrase, salt, 180_000, 32, "sha256");
  const cipher = createCipheriv("aes-256-gcm", key, iv);
  const data = Buffer.concat([
    cipher.update(Buffer.from(JSON.stringify(workspace), "utf8")),
    cipher.final(),
    cipher.getAuthTag(),
  ]);
  return JSON.stringify({ version: 1, salt: [...salt], iv: [...iv], data: [...data] });
}

describe("answers in place", () => {
  let app;
  let browser;

  /** The card's answer: its text, whether it reads as a failure, lies in the card and shows. */
  const answerIn = (card) =>
    browser.execute((card) => {
      const box = document.querySelector(card);
      const line = box?.querySelector(".card-answer");
      if (!line) return null;
      line.scrollIntoView({ block: "nearest" });
      const inner = line.getBoundingClientRect();
      const outer = box.getBoundingClientRect();
      const hit = document.elementFromPoint(
        (inner.left + inner.right) / 2,
        (inner.top + inner.bottom) / 2,
      );
      return {
        text: line.textContent,
        failed: line.classList.contains("failed"),
        inCard:
          inner.left >= outer.left &&
          inner.right <= outer.right &&
          inner.top >= outer.top &&
          inner.bottom <= outer.bottom,
        seen: line.contains(hit),
      };
    }, card);

  /** Checks the answer at both sizes in both themes and photographs each. */
  const everyLook = (name, card, expected) =>
    everyLookIn(browser, name, async () =>
      assert.deepEqual(await answerIn(card), { ...expected, inCard: true, seen: true }),
    );

  const showTab = (label) => clickButton(browser, label, '//nav[contains(@class,"studio-tabs")]');

  before(async () => {
    app = await openApp();
    ({ browser } = app);
    await startAtModelSettings(browser);
  });

  after(async () => {
    await resizeTo(browser, 1280, 760).catch(() => {});
    await app?.close();
  });

  it("says a wrong password within the encrypted backup card", async () => {
    const file = join(app.profile.run, "别的密码.inkmeadow");
    writeFileSync(file, encryptedBackup("另一个密码另一个", { novels: [] }));
    await showSection(browser, "创作控制台", "创作控制台");
    await showTab("交付与备份");
    await resizeTo(browser, 1100, 650);
    const password = await browser.$(".encrypted-backup-card input[type=password]");
    await password.setValue("雾港来信潮声旧信");
    await (await browser.$(".encrypted-backup-card input[type=file]")).addValue(file);
    await browser.waitUntil(async () => (await browser.getAlertText().catch(() => null)) !== null, {
      timeout: 15000,
      timeoutMsg: "no question before the restore",
    });
    await browser.acceptAlert();
    await browser.waitUntil(async () => (await answerIn(".encrypted-backup-card")) !== null, {
      timeout: 60000,
      timeoutMsg: "the card gave no answer",
    });
    await everyLook("answer-wrong-password", ".encrypted-backup-card", {
      text: "密码错误或备份完整性校验失败。",
      failed: true,
    });
  });

  it("says why a sync folder cannot be used within the sync card", async () => {
    await showTab("质量与场景");
    await typeIntoField(browser, "同步目录", "相对目录");
    await clickButton(browser, "推送当前工作区");
    await browser.waitUntil(async () => (await answerIn(".sync-folder-card")) !== null, {
      timeout: 15000,
      timeoutMsg: "the card gave no answer",
    });
    await everyLook("answer-sync-folder", ".sync-folder-card", {
      text: "同步失败：同步目录必须是非根目录的规范绝对路径",
      failed: true,
    });
  });

  it("says the cover was made under its button", async () => {
    await showTab("扩展能力");
    await clickButton(browser, "生成原创排版封面");
    const card = "//section[contains(@class,'studio-card')][.//h2[contains(.,'封面')]]";
    const cardId = await browser.execute((xpath) => {
      const card = document.evaluate(xpath, document, null, 9, null).singleNodeValue;
      card.id = "publishing-card";
      return card.id;
    }, card);
    await everyLook("answer-cover", `#${cardId}`, {
      text: "已生成本地原创排版封面，可在作品设定中查看或替换。",
      failed: false,
    });
  });
});
