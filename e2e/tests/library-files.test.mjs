// The library's workspace backup in the real window: "备份工作区" saves the
// whole workspace as a file in the downloads folder (a second backup of the
// same day beside the first, never over it), and "恢复备份" reads such a file
// back after asking, refusing unreadable ones with a message.
import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import {
  openFreshPastWelcome,
  poll,
  sampleTitle,
  shelfTitles,
  storedWorkspace,
} from "../lib/workspace.mjs";
import { clickButton } from "../lib/workbench.mjs";

describe("workspace backup files of the library", () => {
  let app;
  let browser;
  let profile;
  let downloads;

  before(async () => {
    ({ profile, downloads, app, browser } = await openFreshPastWelcome());
  });

  after(async () => app?.close());

  const backupName = (suffix = "") =>
    `墨甸工作区备份-${new Date().toISOString().slice(0, 10)}${suffix}.json`;
  const saved = () => (existsSync(downloads) ? readdirSync(downloads) : []);

  it("saves 备份工作区 in the downloads folder, and a second one beside the first", async () => {
    await clickButton(browser, "备份工作区");
    await poll(() => saved().includes(backupName()), { message: "the backup file" });
    await clickButton(browser, "备份工作区");
    await poll(() => saved().includes(backupName(" (1)")), { message: "the second backup" });
    for (const name of [backupName(), backupName(" (1)")]) {
      const backup = JSON.parse(readFileSync(join(downloads, name), "utf8"));
      assert.deepEqual(
        backup.novels.map((novel) => novel.title),
        storedWorkspace(profile).novels.map((novel) => novel.title),
      );
    }
  });

  it("restores a backup file after asking, and refuses unreadable ones", async () => {
    const input = await browser.$(
      "//label[contains(normalize-space(.),'恢复备份')]//input[@type='file']",
    );
    const choose = async (name, text) => {
      const file = join(profile.run, name);
      writeFileSync(file, text);
      await input.addValue(file);
      await browser.waitUntil(
        async () => (await browser.getAlertText().catch(() => null)) !== null,
        {
          timeout: 5000,
          timeoutMsg: `no question or message for ${name}`,
        },
      );
      return browser.getAlertText();
    };
    for (const [name, text] of [
      ["empty.json", ""],
      ["broken.json", "{not json"],
      ["no-novels.json", "{}"],
    ]) {
      assert.equal(await choose(name, text), "备份文件无法读取或格式不正确。", name);
      await browser.acceptAlert();
    }
    assert.deepEqual(await shelfTitles(browser), [sampleTitle]);

    const backup = JSON.parse(readFileSync(join(downloads, backupName()), "utf8"));
    backup.novels[0].title = "备份里的书";
    const question = await choose("mine.json", JSON.stringify(backup));
    assert.match(
      question,
      /^恢复备份「mine\.json」（1 部作品）会替换当前工作区中的全部作品和设置。/,
    );
    await browser.acceptAlert();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes("备份里的书"), {
      timeout: 10000,
      timeoutMsg: "the restored novel is not on the shelf",
    });
    await poll(() => storedWorkspace(profile).novels[0].title === "备份里的书", {
      message: "the restored workspace stored",
    });
  });
});
