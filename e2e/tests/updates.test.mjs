// The update buttons of the settings page in the real window. This build has
// no online update, so the check falls back to the local update folder: with
// nothing there it says so; with a verified installer it offers it, asks
// first, and on consent takes the pre-update protection, starts the installer
// (an AppImage-style file: any name, a program or a "#!" script) with
// --update and ends the program. Screenshots in both themes at both sizes.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import {
  existsSync,
  readFileSync,
  readdirSync,
  statSync,
  truncateSync,
  writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import {
  everyLook,
  horizontalOverflow,
  openAppSettings,
  resizeTo,
  windowSizes,
} from "../lib/pages.mjs";
import { buildDir, openApp, programPid, saveScreenshot } from "../lib/session.mjs";
import { waitForText } from "../lib/workbench.mjs";
import {
  buttonXPath,
  passWelcome,
  poll,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";

// Records how it was started, beside the private folder it runs from.
const installer = '#!/bin/sh\necho "$#|$*" > "$(dirname "$0")/../ran.txt"\n';
const appImage = "inkmeadow-1.5.0-x86_64.AppImage";

describe("update buttons in the real window", () => {
  let app;
  let browser;
  let profile;
  let updates;

  before(async () => {
    app = await openApp();
    ({ browser, profile } = app);
    updates = join(profile.configHome, "com.inkmeadow.desktop.qv1btest", "updates");
    await passWelcome(browser);
    await openAppSettings(browser);
  });
  // The program ends itself when the update starts; kill() only ends what is left.
  after(() => app?.kill());

  const status = () =>
    browser.execute(() => document.querySelector(".app-settings-message")?.textContent ?? null);
  const click = async (text) => (await waitForElement(browser, buttonXPath(text))).click();
  const installButton = () =>
    browser.execute(
      () =>
        [...document.querySelectorAll(".update-controls button")]
          .map((button) => button.textContent.trim())
          .find((text) => text.startsWith("开始升级到")) ?? null,
    );
  const showUpdateControls = () =>
    browser.execute(() => {
      // From the top, scrolled only as far as the buttons need.
      document.querySelector(".page-frame").scrollTop = 0;
      const controls = document.querySelector(".update-controls");
      controls.scrollIntoView({ block: "nearest" });
      const box = controls.getBoundingClientRect();
      const frame = document.querySelector(".page-frame").getBoundingClientRect();
      return box.top >= frame.top && box.bottom <= frame.bottom;
    });

  it("says the online update is not configured when no local installer waits", async () => {
    await click("检查更新");
    await waitForText(browser, status, "公网安全更新尚未配置；当前版本可继续正常使用。");
    assert.equal(await installButton(), null);
    assert.ok(existsSync(updates), "the check did not create the update folder");
  });

  it("says why a placed local installer fails its checks, in both themes at both sizes", async () => {
    writeFileSync(join(updates, appImage), installer);
    const zeros = "0".repeat(64);
    writeFileSync(
      join(updates, "latest.json"),
      JSON.stringify({ version: "1.5.0", installer: appImage, sha256: zeros }),
    );
    const actual = createHash("sha256").update(installer).digest("hex").toUpperCase();
    await click("检查更新");
    await waitForText(
      browser,
      status,
      `检查更新失败：更新安装包 SHA256 不匹配：expected=${zeros} actual=${actual}`,
    );
    assert.equal(await installButton(), null);
    await everyLook(browser, "updates-local-mismatch", async (width) => {
      assert.equal(await horizontalOverflow(browser), 0, `wider than ${width}`);
      assert.ok(await showUpdateControls(), `the update buttons are cut at ${width}`);
    });
  });

  it("shows a manifest's long version cut, within its column, in both themes at both sizes", async () => {
    writeFileSync(join(updates, appImage), installer);
    const sha256 = createHash("sha256").update(installer).digest("hex");
    const version = `1.5.0-${"rc".repeat(3000)}`;
    writeFileSync(
      join(updates, "latest.json"),
      JSON.stringify({ version, installer: appImage, sha256 }),
    );
    await click("检查更新");
    await waitForText(browser, status, `发现本地验收更新 ${version.slice(0, 64)}…`);
    const layout = () =>
      browser.execute(() => {
        const line = document.querySelector(".app-settings-message").getBoundingClientRect();
        const column = document.querySelector(".update-controls").getBoundingClientRect();
        const install = document.querySelector(".update-controls .primary-button");
        return {
          lineHeight: line.height,
          installRight: install.getBoundingClientRect().right,
          columnRight: column.right,
        };
      });
    await everyLook(browser, "updates-long-version", async (width) => {
      assert.equal(await horizontalOverflow(browser), 0, `wider than ${width}`);
      const { lineHeight, installRight, columnRight } = await layout();
      assert.ok(lineHeight < 120, `a status line ${lineHeight} px tall at ${width}`);
      assert.ok(installRight <= columnRight + 0.5, `the install button runs out at ${width}`);
      assert.ok(await showUpdateControls(), `the update buttons are cut at ${width}`);
    });
  });

  it("offers a verified local installer, in both themes at both sizes", async () => {
    writeFileSync(join(updates, appImage), installer);
    const sha256 = createHash("sha256").update(installer).digest("hex");
    writeFileSync(
      join(updates, "latest.json"),
      JSON.stringify({ version: "1.5.0", installer: appImage, sha256 }),
    );
    await click("检查更新");
    await waitForText(browser, status, "发现本地验收更新 1.5.0");
    assert.equal(await installButton(), "开始升级到 1.5.0");

    try {
      for (const theme of ["浅色", "深色"]) {
        await click(theme);
        for (const [width, height] of windowSizes) {
          await resizeTo(browser, width, height);
          assert.equal(await horizontalOverflow(browser), 0, `wider than ${width} x ${height}`);
          assert.ok(
            await showUpdateControls(),
            `the update buttons are cut at ${width} x ${height}`,
          );
          const name = theme === "浅色" ? "light" : "dark";
          await saveScreenshot(browser, `updates-${name}-${width}x${height}.png`);
        }
      }
    } finally {
      await click("浅色");
      await resizeTo(browser, 1280, 760);
    }
  });

  it("starts nothing when the author declines", async () => {
    await click("开始升级到 1.5.0");
    assert.equal(
      await browser.getAlertText(),
      "即将升级到 1.5.0。\n\n升级前会重新校验本地安装包 SHA256，并创建数据库快照和用于回滚的程序副本。\n\n是否继续？",
    );
    await browser.dismissAlert();
    assert.equal(await status(), "发现本地验收更新 1.5.0");
    assert.ok(!existsSync(join(updates, "ran.txt")), "the installer ran");
    assert.ok(!existsSync(join(profile.dataRoot, "update-rollback")), "protection files written");
    assert.ok(programPid(profile), "the program ended");
  });

  it("stores the changes made just before and meanwhile, protects the library and the program, starts the installer with --update and ends", async () => {
    // A large installer keeps the command busy for a few seconds (it is read,
    // copied and read again): the author may change something meanwhile.
    const large = join(updates, appImage);
    writeFileSync(large, `${installer}exit 0\n`);
    truncateSync(large, 300 * 1024 * 1024);
    writeFileSync(
      join(updates, "latest.json"),
      JSON.stringify({
        version: "1.5.0",
        installer: appImage,
        sha256: createHash("sha256").update(readFileSync(large)).digest("hex"),
      }),
    );
    // The install is asked for well inside the 400 ms pause that the dark
    // theme's save waits out, and the theme follows the system half a second
    // after the question, while the command runs (unless storing the first
    // change took that long): ending the program must lose neither change.
    await browser.execute(() => {
      const button = (scope, text) =>
        [...document.querySelectorAll(`${scope} button`)].find((each) =>
          each.textContent.trim().startsWith(text),
        );
      setTimeout(() => button(".theme-choice", "深色").click(), 0);
      setTimeout(() => {
        // The click returns once the question is answered.
        button(".update-controls", "开始升级到").click();
        setTimeout(() => button(".theme-choice", "跟随系统").click(), 500);
      }, 100);
    });
    await browser.waitUntil(() => browser.getAlertText().then(Boolean, () => false), {
      timeoutMsg: "no question asked",
    });
    await browser.acceptAlert();
    await poll(() => !programPid(profile), { timeout: 20000, message: "the program ended" });
    const ran = join(updates, "ran.txt");
    await poll(() => existsSync(ran) && readFileSync(ran, "utf8") !== "", {
      message: "the installer ran",
    });
    assert.equal(readFileSync(ran, "utf8"), "1|--update\n");

    const rollback = join(profile.dataRoot, "update-rollback");
    const copy = join(rollback, "inkmeadow-before-update");
    assert.ok(readFileSync(copy).equals(readFileSync(join(buildDir, "inkmeadow-test"))));
    assert.equal(statSync(copy).mode & 0o777, 0o755);
    assert.equal(
      readFileSync(join(rollback, "README.txt"), "utf8"),
      "如果升级后无法启动，请在终端中运行本文件夹中的 ./inkmeadow-before-update，并从数据库快照恢复。",
    );
    const snapshots = readdirSync(join(profile.dataRoot, "database-snapshots"));
    const protection = snapshots.filter((name) => /^inkmeadow-\d+\.db$/.test(name));
    assert.equal(protection.length, 1);

    assert.equal(storedWorkspace(profile).preferences.theme, "system");
    // The protection holds the library at least as it was when the install
    // was asked for (under load the second change may come before it).
    const snapshot = join(profile.dataRoot, "database-snapshots", protection[0]);
    assert.notEqual(storedWorkspace(profile, snapshot).preferences.theme, "light");
  });
});
