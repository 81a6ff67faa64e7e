// Backups and restores in the real window: five restores from the settings
// page's list of automatic backups keep every earlier backup and leave the
// list equal to the folder after each; a backup removed behind the list's back
// is named as gone; the studio's encrypted backup exports a file that
// another AES-GCM implementation opens, refuses a changed file and restores
// after keeping the replaced workspace; the studio's sync folder takes a push
// and gives back another machine's, keeping this machine's folder; screenshots
// of the settings page and the studio's delivery tab at both sizes in both
// themes.
import assert from "node:assert/strict";
import { createDecipheriv, pbkdf2Sync } from "node:crypto";
import { existsSync, readdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { invokeInPage, saveScreenshot } from "../lib/session.mjs";
import {
  buttonXPath,
  openFreshPastWelcome,
  poll,
  sampleTitle,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";
import { waitForText } from "../lib/workbench.mjs";
import { openAppSettings, resizeTo, screenshotViews, showSection } from "../lib/pages.mjs";

describe("backups and restores in the real window", () => {
  let app;
  let browser;
  let profile;
  let downloads;

  before(async () => {
    ({ profile, downloads, app, browser } = await openFreshPastWelcome());
  });
  after(async () => app?.close());

  const backupsFolder = () => join(profile.dataRoot, "backups");
  const folderFiles = () =>
    existsSync(backupsFolder())
      ? readdirSync(backupsFolder())
          .filter((name) => /^(auto|before-restore)-.*\.json$/.test(name))
          .sort()
      : [];
  const settingsStatus = () =>
    browser.execute(() => document.querySelector(".app-settings-message")?.textContent ?? null);
  /** The file names the page lists, read through the rows' restore buttons' order. */
  const listedRows = () =>
    browser.execute(() => document.querySelectorAll(".auto-backup-list li").length);
  const listedNames = async () =>
    (await invokeInPage(browser, "list_auto_backups")).ok.map((entry) => entry.filename).sort();

  it("keeps every earlier backup through five restores from the list, which follows the folder", async () => {
    // Ten automatic backups of ten versions of the library, as the saves of
    // a working week leave them.
    for (let version = 1; version <= 10; version += 1) {
      const document = storedWorkspace(profile);
      document.novels[0].title = `${sampleTitle}·第${version}稿`;
      const written = await invokeInPage(browser, "write_auto_backup", {
        payload: JSON.stringify(document),
        maxBackups: 10,
      });
      assert.ok(written.ok, written.err);
    }
    await openAppSettings(browser);
    const earlier = folderFiles().filter((name) => name.startsWith("auto-"));
    assert.equal(earlier.length, 10);
    await browser.waitUntil(async () => (await listedRows()) === folderFiles().length, {
      timeout: 10000,
      timeoutMsg: "the list does not show the folder's backups",
    });

    for (let round = 1; round <= 5; round += 1) {
      const rows = await browser.$$(".auto-backup-list li button");
      await rows[rows.length - round].click();
      assert.equal(
        await browser.getAlertText(),
        "恢复该备份会替换当前工作区；系统会先创建当前工作区 JSON 保护备份。确定继续吗？",
      );
      await browser.acceptAlert();
      // Each restore writes one protection backup (the status reads the same every time).
      await poll(
        () => folderFiles().filter((name) => name.startsWith("before-restore-")).length === round,
        { message: `the protection backup of restore ${round}` },
      );
      await waitForText(browser, settingsStatus, "备份已校验、保护并立即写入 SQLite。");
      // The list shows what the folder holds, the new protection backup too,
      // once the page can act again.
      await poll(
        async () =>
          (await browser.$(".auto-backup-list li button").isEnabled()) &&
          (await listedRows()) === folderFiles().length &&
          JSON.stringify(await listedNames()) === JSON.stringify(folderFiles()),
        { message: `the list equal to the folder after restore ${round}` },
      );
    }
    // Past the save that stores the last restored workspace.
    await new Promise((done) => setTimeout(done, 1500));
    for (const name of earlier) assert.ok(folderFiles().includes(name), `${name} was removed`);
    assert.equal(await listedRows(), folderFiles().length);
    assert.match(storedWorkspace(profile).novels[0].title, /·第\d+稿$/);
  });

  it("names a backup that left the folder after the list was read, and drops its row", async () => {
    // The page lists what the back-end lists, newest first.
    const order = (await invokeInPage(browser, "list_auto_backups")).ok.map(
      (entry) => entry.filename,
    );
    const rows = await browser.$$(".auto-backup-list li button");
    assert.equal(rows.length, order.length);
    const gone = order.find((name) => name.startsWith("auto-"));
    renameSync(join(backupsFolder(), gone), join(profile.run, gone));
    const before = storedWorkspace(profile).novels[0].title;
    await rows[order.indexOf(gone)].click();
    await browser.acceptAlert();
    await waitForText(
      browser,
      settingsStatus,
      `恢复失败：备份文件已不存在（可能已被自动清理或移走）：${gone}`,
    );
    await browser.waitUntil(async () => (await listedRows()) === order.length - 1, {
      timeout: 10000,
      timeoutMsg: "the row of the file that is gone stays",
    });
    assert.equal(storedWorkspace(profile).novels[0].title, before);
  });

  it("exports an encrypted backup from the studio that Node's AES-GCM opens, and restores it", async () => {
    await showSection(browser, "创作控制台", "创作控制台");
    await (await waitForElement(browser, buttonXPath("交付与备份"))).click();
    const message = () =>
      browser.execute(() => document.querySelector(".studio-message")?.textContent ?? "");
    const passphrase = "雾港来信潮声旧信";
    const input = await waitForElement(browser, ".encrypted-backup-card input[type=password]");
    await input.setValue(passphrase);
    await (await waitForElement(browser, buttonXPath("导出加密备份"))).click();
    await waitForText(browser, message, "加密备份已导出并完成认证标签校验。", 30000);
    const file = join(downloads, `墨甸加密备份-${new Date().toISOString().slice(0, 10)}.inkmeadow`);
    // The download is written in place: wait until the whole file reads back.
    const readWhole = () => {
      if (!existsSync(file)) return null;
      const text = readFileSync(file, "utf8");
      try {
        JSON.parse(text);
        return text;
      } catch {
        return null;
      }
    };
    const text = await poll(readWhole, { message: "the whole encrypted backup" });
    const { salt, iv, data } = JSON.parse(text);
    const key = pbkdf2Sync(passphrase, Buffer.from(salt), 180_000, 32, "sha256");
    const decipher = createDecipheriv("aes-256-gcm", key, Buffer.from(iv));
    decipher.setAuthTag(Buffer.from(data.slice(-16)));
    const plain = Buffer.concat([
      decipher.update(Buffer.from(data.slice(0, -16))),
      decipher.final(),
    ]);
    assert.deepEqual(
      JSON.parse(plain.toString("utf8")).novels.map((novel) => novel.title),
      storedWorkspace(profile).novels.map((novel) => novel.title),
    );

    const picker = await browser.$(".encrypted-backup-card input[type=file]");
    const choose = async (name, content) => {
      const path = join(profile.run, name);
      writeFileSync(path, content);
      await picker.addValue(path);
      await browser.waitUntil(
        async () => (await browser.getAlertText().catch(() => null)) !== null,
        { timeout: 10000, timeoutMsg: `no question for ${name}` },
      );
      assert.equal(await browser.getAlertText(), "恢复会替换当前工作区，继续吗？");
      await browser.acceptAlert();
    };
    const protections = () => folderFiles().filter((name) => name.startsWith("before-restore-"));
    const damaged = JSON.parse(text);
    damaged.data[0] ^= 1;
    const before = protections().length;
    await choose("damaged.inkmeadow", JSON.stringify(damaged));
    await waitForText(browser, message, "密码错误或备份完整性校验失败。", 30000);
    assert.equal(protections().length, before, "a refused file wrote a backup");
    await choose("good.inkmeadow", text);
    await waitForText(browser, message, "加密备份认证通过并已恢复。", 30000);
    // The workspace it replaced is kept as a protection backup first.
    assert.equal(protections().length, before + 1, "no protection backup was written");
  });

  it("pushes to the sync folder and pulls another machine's push, keeping this machine's folder", async () => {
    await showSection(browser, "创作控制台", "创作控制台");
    await (await waitForElement(browser, buttonXPath("质量与场景"))).click();
    const message = () =>
      browser.execute(() => document.querySelector(".studio-message")?.textContent ?? "");
    const folder = join(profile.run, "云盘同步");
    const latest = join(folder, "inkmeadow-sync-latest.json");
    const input = await waitForElement(browser, ".sync-folder-card input");
    await input.setValue(folder);
    await (await waitForElement(browser, buttonXPath("推送当前工作区"))).click();
    await waitForText(browser, message, `同步快照已原子写入：${latest}`, 30000);
    // Another machine pushes its library, which names that machine's folder.
    const pushed = JSON.parse(readFileSync(latest, "utf8"));
    pushed.novels[0].title = "另一台电脑上的作品";
    pushed.preferences.syncDirectory = "D:\\坚果云\\墨甸";
    writeFileSync(latest, JSON.stringify(pushed));
    await (await waitForElement(browser, buttonXPath("从同步目录恢复"))).click();
    await browser.waitUntil(async () => (await browser.getAlertText().catch(() => null)) !== null, {
      timeout: 10000,
      timeoutMsg: "no question before the pull",
    });
    assert.equal(await browser.getAlertText(), "从同步文件夹恢复会替换当前工作区，继续吗？");
    await browser.acceptAlert();
    await waitForText(browser, message, "同步快照已校验并恢复。", 30000);
    assert.equal(await (await browser.$(".sync-folder-card input")).getValue(), folder);
    await (await waitForElement(browser, buttonXPath("推送当前工作区"))).click();
    // The push writes the pulled library back into the folder it came from.
    await poll(
      () => {
        const again = JSON.parse(readFileSync(latest, "utf8"));
        return (
          again.novels[0].title === "另一台电脑上的作品" &&
          again.preferences.syncDirectory === folder
        );
      },
      { timeout: 30000, message: "the pulled library pushed back to the same folder" },
    );
    await (await waitForElement(browser, buttonXPath("交付与备份"))).click();
  });

  it("refuses a template's font size of 0 at its field and keeps the stored one", async () => {
    const field = await waitForElement(
      browser,
      "//label[contains(@class,'form-field')][span[text()='字号']]//input",
    );
    const stored = () =>
      storedWorkspace(profile).novels[0].exportTemplates.find((t) => t.id === "web-default");
    await field.clearValue();
    await field.setValue("0");
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelector(".field-error")?.textContent ?? ""),
      "字号须为大于 0 的数字，未保存。",
    );
    await resizeTo(browser, 1100, 650);
    await saveScreenshot(browser, "backups-template-refused-1100x650-light.png");
    await resizeTo(browser, 1280, 760);
    await new Promise((done) => setTimeout(done, 1000));
    assert.equal(stored().fontSize, 16);
    await field.clearValue();
    await field.setValue("26");
    await poll(() => stored().fontSize === 26, { message: "the font size 26 stored as typed" });
  });

  it("shows the settings page and the studio's delivery tab whole, in both sizes and themes", async () => {
    const overflowing = await screenshotViews(browser, [
      ["backups-settings", () => showSection(browser, "应用设置", "应用设置")],
      [
        "backups-studio-delivery",
        async () => {
          await showSection(browser, "创作控制台", "创作控制台");
          await (await waitForElement(browser, buttonXPath("交付与备份"))).click();
        },
      ],
    ]);
    assert.deepEqual(overflowing, []);
  });
});
