// A download the window cannot save, in the real window: the author is told
// why in plain words (the disk is full, the folder takes no files, the folder
// cannot be made), not that someone cancelled it.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import { openFreshPastWelcome } from "../lib/workspace.mjs";
import { clickButton } from "../lib/workbench.mjs";

/** A case this machine cannot set up (no root, no tmpfs, no immutable flag). */
class CannotPrepare extends Error {}

/** Runs a system tool; a tool that fails means the case cannot be set up here. */
function run(tool, ...args) {
  const result = spawnSync(tool, args, { encoding: "utf8" });
  if (result.status !== 0) {
    throw new CannotPrepare(`${tool} ${args.join(" ")}: ${result.error ?? result.stderr}`);
  }
}

describe("a download that cannot be saved", () => {
  let app;
  let browser;
  let downloads;

  before(async () => {
    ({ app, browser, downloads } = await openFreshPastWelcome());
    await (await browser.$(".library-page")).waitForExist({ timeout: 15000 });
  });

  after(async () => {
    await app?.close();
  });

  /** Clicks 备份工作区 and answers the message shown. */
  async function backupMessage() {
    await clickButton(browser, "备份工作区");
    let text = null;
    await browser.waitUntil(
      async () => (text = await browser.getAlertText().catch(() => null)) !== null,
      { timeout: 20000, timeoutMsg: "no message after 备份工作区" },
    );
    await browser.acceptAlert();
    return text;
  }

  const cases = [
    [
      "a download folder that cannot be made",
      () => writeFileSync(downloads, "a file where the folder goes"),
      () => rmSync(downloads, { force: true }),
      "文件未能保存：路径中有一级不是文件夹",
    ],
    [
      "a folder that takes no new file",
      () => {
        mkdirSync(downloads);
        run("chattr", "+i", downloads);
      },
      () => {
        spawnSync("chattr", ["-i", downloads]);
        rmSync(downloads, { recursive: true, force: true });
      },
      "文件未能保存：没有访问权限",
    ],
    [
      "a disk that fills while the file is written",
      () => {
        mkdirSync(downloads);
        run("mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", downloads);
        // Room for a few kilobytes of the backup, not for all of it.
        writeFileSync(`${downloads}/filler`, Buffer.alloc(56 * 1024));
      },
      () => {
        spawnSync("umount", [downloads]);
        rmSync(downloads, { recursive: true, force: true });
      },
      "文件未能保存：磁盘空间不足",
    ],
  ];

  for (const [name, prepare, restore, message] of cases) {
    it(`says why with ${name}`, async (t) => {
      try {
        prepare();
        assert.equal(await backupMessage(), message);
      } catch (error) {
        if (!(error instanceof CannotPrepare)) throw error;
        t.skip(error.message);
      } finally {
        restore();
      }
    });
  }
});
