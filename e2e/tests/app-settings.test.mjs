// The application settings page in the real window: every group of the page
// (and not the studio's sync and encrypted backup cards), the dark theme
// applied at once and kept across a restart, a JSON backup and a SQLite
// snapshot made from the page, a snapshot restore that brings a deleted novel
// back once the window has reloaded and one refused for a library the page
// could not read; screenshots in both themes at the
// usual and the smallest window size.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { openApp, saveScreenshot } from "../lib/session.mjs";
import {
  autoBackups,
  buttonXPath,
  openFreshPastWelcome,
  poll,
  sampleTitle,
  shelfTitles,
  sql,
  storedWorkspace,
  storedWorkspaceText,
  waitForElement,
} from "../lib/workspace.mjs";
import { rewriteStoredWorkspace, waitForText } from "../lib/workbench.mjs";
import { horizontalOverflow, openAppSettings, resizeTo, windowSizes } from "../lib/pages.mjs";

const copyTitle = `${sampleTitle}（副本）`;

describe("application settings in the real window", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
  });
  after(async () => app?.close());

  const openSettings = async () => {
    await openAppSettings(browser);
    const title = await waitForElement(browser, ".page-frame > header h1");
    assert.equal(await title.getText(), "应用设置");
  };
  const status = () =>
    browser.execute(() => document.querySelector(".app-settings-message")?.textContent ?? null);
  /** The automatic and protection backups in the folder. */
  const backupFiles = () =>
    readdirSync(join(profile.dataRoot, "backups")).filter((name) =>
      /^(auto|before-restore)-.*\.json$/.test(name),
    );
  const rows = (list) =>
    browser.execute((list) => document.querySelectorAll(`.${list} li`).length, list);
  const theme = () => browser.execute(() => document.documentElement.getAttribute("data-theme"));
  const click = async (text) => (await waitForElement(browser, buttonXPath(text))).click();
  const screenshots = async (name) => {
    try {
      for (const [width, height] of windowSizes) {
        await resizeTo(browser, width, height);
        await browser.execute(() => {
          document.querySelector(".page-frame").scrollTop = 0;
        });
        assert.equal(
          await horizontalOverflow(browser),
          0,
          `the page is wider than the window at ${width} x ${height}`,
        );
        await saveScreenshot(browser, `app-settings-${name}-${width}x${height}.png`);
        await browser.execute(() => {
          document.querySelector(".page-frame").scrollTop = 100000;
        });
        await saveScreenshot(browser, `app-settings-${name}-${width}x${height}-end.png`);
      }
    } finally {
      await resizeTo(browser, 1280, 760);
    }
  };

  it("shows every group of the page and a sound database", async () => {
    await openSettings();
    const text = await browser.execute(() => document.querySelector(".page-frame").innerText);
    for (const part of [
      "外观与备份",
      "界面主题",
      "跟随系统",
      "自动备份间隔（分钟）",
      "保留备份数量",
      "JSON 快照",
      "SQLite 快照",
      "导出工作区总包",
      "恢复工作区总包",
      "自动 JSON 备份",
      "SQLite 数据库快照",
      "版本与诊断",
      "启动数据库自检",
      "重新检查",
      "检查更新",
      "这里只记录本地数据库和应用错误，不记录 API 密钥与小说正文。",
      "错误中心",
      "当前没有未解决的生成或 Agent 错误。",
      "刷新日志",
      "SQLite 分表与 FTS5 已启用",
      "JSON 快照、数据库快照与 ZIP 总包构成三层备份",
    ]) {
      assert.ok(text.includes(part), `the page lacks ${part}`);
    }
    // The sync folder and the encrypted backups are the studio console's.
    for (const part of [
      "多设备同步与加密备份",
      "云盘 / 多设备同步文件夹",
      "加密备份与完整性保护",
    ]) {
      assert.ok(!text.includes(part), `the page shows ${part}`);
    }
    await waitForText(
      browser,
      () => browser.execute(() => document.querySelector(".health-status")?.textContent),
      "数据库完整，核心表正常",
    );
    assert.equal(await theme(), "light");
    await screenshots("light");
  });

  it("adds a row for a JSON backup made from the page", async () => {
    // Saves of the library write automatic backups too: the files on disk are
    // what the refreshed list must show.
    const before = autoBackups(profile).length;
    await click("JSON 快照");
    await waitForText(browser, status, "已创建自动备份快照。");
    assert.ok(autoBackups(profile).length > before, "no backup file was written");
    await browser.waitUntil(
      async () => (await rows("auto-backup-list")) === autoBackups(profile).length,
      {
        timeout: 10000,
        timeoutMsg: "the new backup is not listed",
      },
    );
  });

  it("takes in a package whose chapter title ends in half a surrogate pair, and backs up and restores after it", async () => {
    // Another tool cut the title inside a character: workspace.json holds "\ud840".
    const document = storedWorkspace(profile);
    document.novels[0].chapters[0].title = "潮声\ud840";
    const json = JSON.stringify(document, null, 2);
    assert.match(json, /"潮声\\ud840"/);
    const folder = join(profile.run, "lone-half");
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, "workspace.json"), json);
    execFileSync("zip", ["-X", "-q", "../lone-half.zip", "workspace.json"], { cwd: folder });
    // The question comes up inside the file input's change event, where a
    // WebDriver dialog would hold the command that chose the file: it is
    // answered in the page this once.
    await browser.execute(() => {
      const ask = window.confirm;
      window.confirm = (question) => {
        window.confirm = ask;
        window.askedBeforeRestore = question;
        return true;
      };
    });
    const picker = await browser.$("//label[contains(normalize-space(.),'恢复工作区总包')]/input");
    await picker.addValue(join(profile.run, "lone-half.zip"));
    assert.match(
      await browser.execute(() => window.askedBeforeRestore),
      /^恢复工作区总包会替换当前全部作品/,
    );
    await waitForText(browser, status, "工作区总包已校验、保护并持久化恢复。", 30000);
    const firstTitle = () => storedWorkspace(profile).novels[0].chapters[0].title;
    await poll(() => firstTitle() === "潮声\ufffd", { message: "the title stored with U+FFFD" });

    const newestBackup = () => {
      const [name] = autoBackups(profile).sort().reverse();
      return JSON.parse(readFileSync(join(profile.dataRoot, "backups", name), "utf8"));
    };
    const jsonSnapshot = async () => {
      await click("JSON 快照");
      await waitForText(browser, status, "已创建自动备份快照。");
      assert.equal(newestBackup().novels[0].chapters[0].title, "潮声\ufffd");
    };
    await jsonSnapshot();

    // A library stored before the page took such halves in still backs up.
    rewriteStoredWorkspace(profile, (stored) => {
      stored.novels[0].chapters[0].title = "潮声\ud840";
      return stored;
    });
    await browser.url("app://localhost/index.html");
    await openSettings();
    await jsonSnapshot();

    // Restoring a backup first writes the current workspace as its protection backup.
    const before = backupFiles().length;
    await browser.waitUntil(async () => (await rows("auto-backup-list")) === before, {
      timeout: 10000,
      timeoutMsg: "the backups are not listed",
    });
    // The list orders by whole seconds, and within a second a protection
    // backup comes first: the package restore's protection backup, which holds
    // the library from before the package, can share its second with the
    // snapshot just made and head the list. The newest JSON backup is the first
    // row that is not a protection backup; its button is enabled once the
    // snapshot's run has ended.
    const newestSnapshotRestore = await waitForElement(
      browser,
      "//ul[contains(@class,'auto-backup-list')]/li[not(contains(., '恢复前保护副本'))][1]//button",
    );
    await newestSnapshotRestore.waitForEnabled({ timeout: 10000 });
    await newestSnapshotRestore.click();
    await browser.acceptAlert();
    await waitForText(browser, status, "备份已校验、保护并立即写入 SQLite。", 30000);
    assert.ok(backupFiles().length > before, "no protection backup was written");
    assert.equal(firstTitle(), "潮声\ufffd");
  });

  it("restyles the window at once when the dark theme is chosen, and stores it", async () => {
    await click("深色");
    assert.equal(await theme(), "dark");
    await poll(() => storedWorkspace(profile).preferences.theme === "dark", {
      message: "the dark theme stored",
    });
    await screenshots("dark");
  });

  it("brings a deleted novel back by restoring a snapshot, after the window reloads", async () => {
    await click("SQLite 快照");
    await waitForText(browser, status, "SQLite 一致性快照已创建。");
    await browser.waitUntil(async () => (await rows("snapshot-list")) === 1, {
      timeout: 10000,
      timeoutMsg: "the snapshot is not listed",
    });

    // In the library: a copy of the novel stays, the novel itself is deleted.
    await (await waitForElement(browser, ".top-home")).click();
    const cardButton = (title, label) =>
      waitForElement(
        browser,
        `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${title}']]//button[normalize-space()='${label}']`,
      );
    await (await cardButton(sampleTitle, "复制")).click();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(copyTitle), {
      timeout: 10000,
      timeoutMsg: "the copy is not on the shelf",
    });
    await (await cardButton(sampleTitle, "删除")).click();
    await browser.acceptAlert();
    await poll(
      () => {
        const titles = storedWorkspace(profile).novels.map((novel) => novel.title);
        return titles.length === 1 && titles[0] === copyTitle;
      },
      { message: "the deletion stored" },
    );

    await openSettings();
    await browser.waitUntil(async () => (await rows("snapshot-list")) === 1, {
      timeout: 10000,
      timeoutMsg: "the snapshot is not listed",
    });
    await (await waitForElement(browser, ".snapshot-list li button")).click();
    await browser.acceptAlert();
    // The page reloads from the restored database.
    await poll(
      async () =>
        browser
          .execute(() => document.querySelector(".snapshot-list")?.textContent ?? "")
          .then((listed) => listed.includes("before-restore-"))
          .catch(() => false),
      { timeout: 20000, message: "the page did not come back with the safety copy listed" },
    );
    const titles = storedWorkspace(profile).novels.map((novel) => novel.title);
    assert.deepEqual(titles, [sampleTitle]);
    await (await waitForElement(browser, ".top-home")).click();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(sampleTitle), {
      timeout: 10000,
      timeoutMsg: "the restored novel is not on the shelf",
    });
    assert.deepEqual(await shelfTitles(browser), [sampleTitle]);
  });

  it("refuses a snapshot whose library the page could not read, though SQLite finds it sound", async () => {
    const before = storedWorkspaceText(profile);
    const folder = join(profile.dataRoot, "database-snapshots");
    const safetyCopies = () =>
      readdirSync(folder).filter((name) => name.startsWith("before-restore-")).length;
    const safetyCopiesBefore = safetyCopies();
    const snapshot = "inkmeadow-1700000000000.db";
    sql(profile, `VACUUM INTO '${join(folder, snapshot)}'`);
    // The first piece of its document lost a byte: a damaged text, in a sound file.
    sql(
      profile,
      "UPDATE workspace_pieces SET text = substr(text, 2) WHERE id = (SELECT min(value) FROM workspace_state, json_each(workspace_state.parts) WHERE type = 'integer')",
      join(folder, snapshot),
    );
    assert.equal(sql(profile, "PRAGMA integrity_check", join(folder, snapshot)), "ok");
    await openSettings();
    const row = await waitForElement(
      browser,
      `//ul[contains(@class,'snapshot-list')]/li[.//small[contains(., '${snapshot}')]]//button`,
    );
    await row.click();
    await browser.acceptAlert();
    await waitForText(
      browser,
      status,
      "SQLite 恢复失败：快照完整性检查失败：工作区数据无法读取：不是有效的 JSON 格式",
    );
    // Nothing was replaced, nor a safety copy taken.
    assert.equal(storedWorkspaceText(profile), before);
    assert.equal(safetyCopies(), safetyCopiesBefore);
  });

  it("keeps the dark theme across a restart", async () => {
    await app.close();
    app = await openApp({ profile });
    ({ browser } = app);
    await browser.waitUntil(async () => (await theme()) === "dark", {
      timeout: 10000,
      timeoutMsg: "the stored dark theme was not applied after the restart",
    });
    await openSettings();
    const checked = await browser.execute(
      () => document.querySelector(".theme-choice [aria-checked=true]")?.textContent,
    );
    assert.equal(checked, "深色");
  });
});
