// Every way the screens restore a workspace, against the program's real SQL
// bridge and backup commands: each keeps the workspace it replaces as a
// protection backup first, and one whose protection cannot be written shows
// the failure and neither replaces nor stores anything. Restores never push
// out a backup the author had.

import { existsSync, mkdirSync, readdirSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RealSqlBridge } from "../store/testing/realSqlBridge";
import { installBridgeShell, type BridgeShell } from "../store/persistence/testing/bridgeShell";
import { removeFakeShell } from "../store/persistence/testing/fakeShell";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Workspace } from "../store/workspace/types";

const appCommands = [
  "write_auto_backup",
  "list_auto_backups",
  "read_auto_backup",
  "write_sync_snapshot",
  "read_sync_snapshot",
  "write_diagnostic_log",
  "read_diagnostic_log",
  "list_database_snapshots",
];

// Two automatic backups kept: any further one would push one out.
const current = workspace([novel("n1", { title: "当前作品", chapters: [chapter("c1", 1)] })], {
  preferences: { ...workspace([]).preferences, maxAutoBackups: 2 },
});
const restored = workspace([novel("n2", { title: "恢复的作品", chapters: [chapter("c2", 1)] })]);
const passphrase = "潮声旧信雾港来信";

let bridge: RealSqlBridge;
let recorder: BridgeShell;
/** Set by a test: the protection write finds the backups folder gone (a file in its place). */
let protectionFails = false;
/** The workspace on the screen, as the screens read it when they restore. */
let shown: Workspace;
/** Set by a test: runs as each protection backup is written (the author writing on meanwhile). */
let duringProtection: (() => void) | null = null;

// Fresh modules per test: the page's document pieces and the time of its last
// automatic backup are module state.
type Modules = Awaited<ReturnType<typeof load>>;
async function load() {
  return {
    persistence: await import("../store/persistence/workspacePersistence"),
    stored: await import("../store/persistence/storedDocument"),
    recovery: await import("../backup/recovery"),
    encrypted: await import("../backup/encryptedBackup"),
    card: await import("./preferences/EncryptedBackupCard"),
    library: await import("./library/restore"),
    packages: await import("../io/packages"),
  };
}
let page: Modules;

const backupsFolder = () => join(bridge.configFolder, "backups");
const backupFiles = () => readdirSync(backupsFolder()).filter((name) => name.endsWith(".json"));

/** Puts a file where the backups folder was (the folder is kept aside). */
function breakBackupsFolder() {
  if (existsSync(backupsFolder())) renameSync(backupsFolder(), `${backupsFolder()}-aside`);
  mkdirSync(bridge.configFolder, { recursive: true });
  writeFileSync(backupsFolder(), "");
}

function recoveryScreen() {
  const replaced: Workspace[] = [];
  const statuses: string[] = [];
  return {
    replaced,
    statuses,
    screen: {
      current: () => shown,
      replace: (next: Workspace) => void replaced.push(next),
      setStatus: (text: string) => void statuses.push(text),
      confirm: () => true,
    },
  };
}

const storedText = async () => (await page.stored.readStoredText(bridge))?.text;

beforeEach(async () => {
  vi.resetModules();
  protectionFails = false;
  shown = current;
  duringProtection = null;
  bridge = new RealSqlBridge();
  const real = bridge.appCommands(appCommands);
  recorder = installBridgeShell(bridge, {
    ...real,
    write_auto_backup: (args) => {
      if (args.beforeRestore === true && protectionFails) breakBackupsFolder();
      const written = real.write_auto_backup(args);
      if (args.beforeRestore === true) duringProtection?.();
      return written;
    },
  });
  page = await load();
  await page.persistence.loadWorkspace(current);
  // The modules load afresh for every test: slow on a busy machine.
}, 60_000);

afterEach(async () => {
  removeFakeShell();
  await bridge.stop();
});

/**
 * The restore entry points: each prepares its source (a backup file, a
 * package, a sync push, an encrypted file, a chosen JSON file), calls `ready`,
 * and restores it as the screen does, answering what the author was told and
 * what replaced the running workspace.
 */
type Restore = (ready: () => Promise<void>) => Promise<{ told: string[]; replaced: Workspace[] }>;
const entryPoints: Array<[string, Restore]> = [
  [
    "settings: an automatic backup's 恢复",
    async (ready) => {
      const { filename } = await bridge.callApp<{ filename: string }>("write_auto_backup", {
        payload: JSON.stringify(restored),
        maxBackups: 10,
      });
      await ready();
      const { screen, statuses, replaced } = recoveryScreen();
      await page.recovery.restoreAutoBackup(filename, screen);
      return { told: statuses, replaced };
    },
  ],
  [
    "settings: 恢复工作区总包",
    async (ready) => {
      const file = await page.packages.buildWorkspaceZipBlob(restored);
      await ready();
      const { screen, statuses, replaced } = recoveryScreen();
      await page.recovery.restoreWorkspacePackage(file, screen);
      return { told: statuses, replaced };
    },
  ],
  [
    "studio: 从同步目录恢复",
    async (ready) => {
      const directory = join(bridge.folder, "同步");
      mkdirSync(directory);
      await bridge.callApp("write_sync_snapshot", { directory, payload: JSON.stringify(restored) });
      await ready();
      const { screen, statuses, replaced } = recoveryScreen();
      shown = { ...current, preferences: { ...current.preferences, syncDirectory: directory } };
      await page.recovery.pullSyncSnapshot(screen);
      return { told: statuses, replaced };
    },
  ],
  [
    "studio: 恢复加密备份",
    async (ready) => {
      const text = await page.encrypted.encryptWorkspaceBackup(restored, passphrase);
      await ready();
      const { screen, statuses, replaced } = recoveryScreen();
      await page.card.restoreEncryptedBackup(new Blob([text]), passphrase, screen);
      return { told: statuses, replaced };
    },
  ],
  [
    "library: 恢复备份",
    async (ready) => {
      await ready();
      const told: string[] = [];
      const replaced: Workspace[] = [];
      await page.library.restoreWithProtection({
        current: () => shown,
        next: restored,
        fileName: "备份.json",
        confirm: () => true,
        alert: (message) => void told.push(message),
        writeProtection: page.recovery.writeProtectionBackup,
        apply: (next) => void replaced.push(next),
      });
      return { told, replaced };
    },
  ],
];

const storeCalls = () => recorder.calls.filter((call) => call.cmd === "store_document");

describe("restores from every screen", () => {
  it.each(entryPoints)(
    "%s: a protection backup that cannot be written stops it before anything is replaced or stored",
    async (_, restore) => {
      let stores = 0;
      const { told, replaced } = await restore(async () => {
        stores = storeCalls().length;
        protectionFails = true;
      });
      expect(told.at(-1)).toMatch(/失败：(同名文件已存在|路径中有一级不是文件夹)$/);
      expect(replaced).toEqual([]);
      // The protection may store the current workspace first; the restored one never.
      const stored = JSON.parse((await storedText())!) as Workspace;
      expect(stored.novels.map((item) => item.title)).toEqual(["当前作品"]);
      for (const call of storeCalls().slice(stores)) {
        expect(call.document).not.toContain("恢复的作品");
      }
    },
  );

  it.each(entryPoints)(
    "%s: keeps the replaced workspace as a protection backup, and every automatic backup",
    async (_, restore) => {
      for (let i = 0; i < 3; i += 1) {
        await bridge.callApp("write_auto_backup", {
          payload: JSON.stringify(current),
          maxBackups: 2,
        });
      }
      let kept: string[] = [];
      const { replaced } = await restore(async () => {
        kept = backupFiles();
      });
      expect(replaced.map((next) => next.novels[0].title)).toEqual(["恢复的作品"]);
      // The save that stores a restored workspace writes no automatic backup.
      await page.persistence.saveWorkspace(replaced[0]);
      const now = backupFiles();
      expect(now.filter((name) => name.startsWith("auto-")).sort()).toEqual(kept.sort());
      const protection = now.filter((name) => name.startsWith("before-restore-"));
      expect(protection).toHaveLength(1);
      const text = await bridge.callApp<string>("read_auto_backup", { filename: protection[0] });
      expect(JSON.parse(text).novels[0].title).toBe("当前作品");
    },
  );
});

describe("a restore while the author writes on", () => {
  /** The workspace on the screen with its novel renamed `title`: an edit. */
  const edited = (title: string): Workspace => ({
    ...shown,
    novels: [{ ...shown.novels[0], title }],
  });
  const protectionTitles = async () => {
    const names = backupFiles()
      .filter((name) => name.startsWith("before-restore-"))
      .sort();
    const titles: string[] = [];
    for (const filename of names) {
      const text = await bridge.callApp<string>("read_auto_backup", { filename });
      titles.push((JSON.parse(text) as Workspace).novels[0].title);
    }
    return titles.sort();
  };

  it.each(entryPoints)(
    "%s: a change made while the protection backup is written is kept in another before the workspace is replaced",
    async (_, restore) => {
      let rounds = 0;
      duringProtection = () => {
        rounds += 1;
        if (rounds === 1) shown = edited("保护时改过的作品");
      };
      const { replaced } = await restore(async () => {});
      expect(replaced.map((next) => next.novels[0].title)).toEqual(["恢复的作品"]);
      expect(await protectionTitles()).toEqual(["保护时改过的作品", "当前作品"].sort());
    },
  );

  it.each(entryPoints)(
    "%s: a workspace that keeps changing is not replaced, and the restored one is not left stored",
    async (_, restore) => {
      let rounds = 0;
      duringProtection = () => {
        rounds += 1;
        shown = edited(`第${rounds}次改过的作品`);
      };
      const { told, replaced } = await restore(async () => {});
      expect(replaced).toEqual([]);
      expect(told.at(-1)).toContain(
        "当前工作区在写入保护备份期间一直在变化，请暂停编辑或等待生成结束后再恢复。",
      );
      expect(await protectionTitles()).toEqual(
        ["当前作品", "第1次改过的作品", "第2次改过的作品"].sort(),
      );
      const stored = JSON.parse((await storedText())!) as Workspace;
      expect(stored.novels[0].title).not.toBe("恢复的作品");
    },
  );
});

describe("restoring automatic backups from the settings page's list", () => {
  it("five restores in a row keep every earlier backup, and the list is the folder", async () => {
    for (let i = 0; i < 10; i += 1) {
      await bridge.callApp("write_auto_backup", {
        payload: JSON.stringify(workspace([novel(`n${i}`, { title: `第${i}版` })])),
        maxBackups: 10,
      });
    }
    const earlier = backupFiles();
    expect(earlier).toHaveLength(10);
    for (let round = 0; round < 5; round += 1) {
      const { screen, statuses } = recoveryScreen();
      await page.recovery.restoreAutoBackup(earlier[round], screen);
      expect(statuses.at(-1)).toBe("备份已校验、保护并立即写入 SQLite。");
      // The save of the restored workspace has run, with any backup it writes.
      await page.persistence.saveWorkspace(restored);
      const listed = (await page.recovery.refreshSettingsLists())!.autoBackups!;
      expect(listed.map((entry) => entry.filename).sort()).toEqual(backupFiles().sort());
    }
    const now = backupFiles();
    for (const name of earlier) expect(now).toContain(name);
    expect(now.filter((name) => name.startsWith("before-restore-"))).toHaveLength(5);
  });

  it("names a backup that is gone since the list was read", async () => {
    const { filename } = await bridge.callApp<{ filename: string }>("write_auto_backup", {
      payload: JSON.stringify(restored),
      maxBackups: 10,
    });
    renameSync(join(backupsFolder(), filename), join(bridge.folder, filename));
    const { screen, statuses, replaced } = recoveryScreen();
    await page.recovery.restoreAutoBackup(filename, screen);
    expect(statuses).toEqual([`恢复失败：备份文件已不存在（可能已被自动清理或移走）：${filename}`]);
    expect(replaced).toEqual([]);
  });
});

describe("one restore at a time", () => {
  const backupsNow = () => (existsSync(backupsFolder()) ? backupFiles() : []);
  // Each screen keeps its own controls busy only while it is shown: the
  // author can leave a screen whose restore runs and start another elsewhere.
  it.each(entryPoints)(
    "%s is refused while a restore started on another screen runs, and changes nothing",
    async (_, restore) => {
      const other = workspace([novel("n3", { title: "另一份备份", chapters: [] })]);
      const otherReplaced: Workspace[] = [];
      let letGo = () => {};
      const protection = new Promise<void>((resolve) => (letGo = resolve));
      let first: Promise<boolean> | null = null;
      let before: string[] = [];
      const { told, replaced } = await restore(async () => {
        // The library's restore, still writing its protection backup.
        first = page.library.restoreWithProtection({
          current: () => shown,
          next: other,
          fileName: "另一份.json",
          confirm: () => true,
          alert: () => {},
          writeProtection: () => protection,
          apply: (next) => void otherReplaced.push(next),
        });
        before = backupsNow();
      });
      expect(told).toEqual(["另一项恢复正在进行，请等它结束后再试。"]);
      expect(replaced).toEqual([]);
      expect(backupsNow()).toEqual(before);
      letGo();
      expect(await first).toBe(true);
      expect(otherReplaced).toEqual([other]);
    },
  );
});
