// The recovery operations behind the settings page and the studio console:
// JSON backups and SQLite snapshots on demand, restoring either, and the sync
// folder. Every operation reports into the screen's status line; every one
// that replaces the workspace asks first and, on the desktop, writes a JSON
// protection backup of the current workspace before anything is replaced.

import { isDesktopShell } from "../frame/desktop";
import { exportWorkspaceZip, readWorkspaceZipPayload } from "../io/packages";
import { invoke } from "../frame/ipc";
import { readFileSlices } from "./fileSlices";
import { closeAllDatabases, closeDatabase, openDatabase } from "../store/persistence/connection";
import {
  protectionFailedText,
  replaceAfterProtection,
  storedDocument,
  writeBackupOf,
  writeProtectionBackup,
} from "../store/persistence/backupNow";
import { errorText } from "../store/errorText";
import { getWorkspaceLoadStatus } from "../store/persistence/loadStatus";
import {
  forgetMirroredTables,
  resumeMirror,
  stopMirrorRun,
  suspendMirror,
} from "../store/persistence/mirror";
import {
  checkStoredWorkspace,
  holdSavesForReplacement,
  resumeSaves,
  saveWorkspace,
  savesRefusedReason,
} from "../store/persistence/workspacePersistence";
import { inspectDatabase, integrityFindingText } from "../store/integrity";
import { parseRestoredBackup } from "./restoredBackup";
import { restoreRunningText, runRestoreAlone } from "./restoreTurn";
import { databaseUrl } from "../store/workspace/constants";
import type { Workspace } from "../store/workspace/types";

/**
 * What a snapshot restore needs of the page's running document, which lives
 * above this module: `hold` stores its last change when it can and stops its
 * saves, so nothing of the replaced library is written into the restored one;
 * `release` lets it save again when the restore does not happen after all.
 */
export interface RunningDocument {
  hold(): Promise<void>;
  release(): void;
}

/** One backup or snapshot file as the back-end lists it. */
export interface BackupFileEntry {
  filename: string;
  size: number;
  /** Last write, whole seconds since the Unix epoch. */
  modifiedAt: number;
}

export interface SettingsLists {
  autoBackups: BackupFileEntry[];
  snapshots: BackupFileEntry[];
  log: string;
}

/** The lists as one reading found them: null for one that could not be read. */
export type SettingsListsRead = { [K in keyof SettingsLists]: SettingsLists[K] | null };

/** What an operation needs of the screen that runs it. */
export interface RecoveryScreen {
  /** The workspace as it is now (the latest, not a render's copy). */
  current(): Workspace;
  /** Replaces the running workspace; the application root saves it. */
  replace(next: Workspace): void;
  setStatus(text: string): void;
  confirm(question: string): boolean;
}

export const recoveryTexts = {
  autoBackupDone: "已创建自动备份快照。",
  autoBackupFailed: "自动备份失败：",
  snapshotDone: "SQLite 一致性快照已创建。",
  snapshotFailed: "数据库快照失败：",
  snapshotRestoreQuestion:
    "恢复 SQLite 快照会替换当前数据库，并自动创建可见的恢复前保护副本。确定继续吗？",
  snapshotChecking: "正在校验 SQLite 快照……",
  snapshotRestoreFailed: "SQLite 恢复失败：",
  snapshotIntegrityFailed: "快照完整性检查失败：",
  snapshotDocumentUnreadable: "工作区数据无法读取：",
  autoRestoreQuestion:
    "恢复该备份会替换当前工作区；系统会先创建当前工作区 JSON 保护备份。确定继续吗？",
  autoRestoreDone: "备份已校验、保护并立即写入 SQLite。",
  autoRestoreFailed: "恢复失败：",
  packageExported: "完整工作区 ZIP 总包已导出。",
  packageExportFailed: "工作区总包导出失败：",
  packageRestoreQuestion:
    "恢复工作区总包会替换当前全部作品；系统会先创建当前工作区 JSON 保护备份。确定继续吗？",
  packageRestored: "工作区总包已校验、保护并持久化恢复。",
  packageRestoreFailed: "总包恢复失败：",
  syncOnlyOnDesktop: "同步文件夹功能仅在桌面应用中可用。",
  syncPushed: "同步快照已原子写入：",
  syncPushFailed: "同步失败：",
  syncPullQuestion: "从同步文件夹恢复会替换当前工作区，继续吗？",
  syncPulled: "同步快照已校验并恢复。",
  syncPullFailed: "读取同步快照失败：",
  protectionFailed: protectionFailedText,
  restoreRunning: restoreRunningText,
} as const;

/** Runs `restore` unless another restore runs, which the screen is told instead. */
async function restoreAlone(screen: RecoveryScreen, restore: () => Promise<void>): Promise<void> {
  if (!(await runRestoreAlone(restore))) screen.setStatus(recoveryTexts.restoreRunning);
}

/**
 * The three lists of the settings page, loaded together; null outside the
 * desktop application. Each stands on its own: a log that cannot be read (a
 * link or a folder in its place) must not hide the backups to restore from.
 */
export async function refreshSettingsLists(): Promise<SettingsListsRead | null> {
  if (!isDesktopShell()) return null;
  const read = <T>(command: string) => invoke<T>(command).catch(() => null);
  const [autoBackups, snapshots, log] = await Promise.all([
    read<BackupFileEntry[]>("list_auto_backups"),
    read<BackupFileEntry[]>("list_database_snapshots"),
    read<string>("read_diagnostic_log"),
  ]);
  return { autoBackups, snapshots, log };
}

export { replaceAfterProtection, writeProtectionBackup };

/** Whether a listed backup is a restore's protection backup. */
export function isProtectionBackup(entry: BackupFileEntry): boolean {
  return entry.filename.startsWith("before-restore-");
}

export async function createAutoBackupNow(screen: RecoveryScreen): Promise<boolean> {
  if (!isDesktopShell()) return false;
  const workspace = screen.current();
  try {
    await writeBackupOf(workspace, workspace.preferences.maxAutoBackups);
    screen.setStatus(recoveryTexts.autoBackupDone);
    return true;
  } catch (error) {
    screen.setStatus(recoveryTexts.autoBackupFailed + errorText(error));
    return false;
  }
}

export async function createDatabaseSnapshot(screen: RecoveryScreen): Promise<boolean> {
  if (!isDesktopShell()) return false;
  try {
    const handle = await openDatabase(databaseUrl);
    await handle.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    await invoke("write_database_snapshot", {
      maxBackups: screen.current().preferences.maxAutoBackups,
    });
    screen.setStatus(recoveryTexts.snapshotDone);
    return true;
  } catch (error) {
    screen.setStatus(recoveryTexts.snapshotFailed + errorText(error));
    return false;
  }
}

/**
 * Opens a snapshot through the SQL bridge and checks it as the self-check
 * does, then reads its document as the page will once it is restored: SQLite's
 * check passes a file whose texts are damaged.
 */
export async function verifyDatabaseSnapshot(filename: string): Promise<void> {
  const url = await invoke<string>("database_snapshot_url", { filename });
  try {
    const handle = await openDatabase(url);
    const { result, missingTable, documentFinding } = await inspectDatabase(handle);
    if (result !== "ok") {
      throw new Error(recoveryTexts.snapshotIntegrityFailed + integrityFindingText(result));
    }
    if (missingTable) {
      throw new Error(`${recoveryTexts.snapshotIntegrityFailed}缺少核心表 ${missingTable}`);
    }
    if (documentFinding !== null) {
      throw new Error(recoveryTexts.snapshotIntegrityFailed + documentFinding);
    }
    try {
      await checkStoredWorkspace(handle);
    } catch (error) {
      throw new Error(
        recoveryTexts.snapshotIntegrityFailed +
          recoveryTexts.snapshotDocumentUnreadable +
          errorText(error),
      );
    }
  } finally {
    await closeDatabase(url).catch(() => undefined);
  }
}

/**
 * Replaces the database with a snapshot after checking it, then reloads the
 * page, which starts afresh from the restored database. Before the swap the
 * running document is held, every other save is refused and mirror runs are
 * suspended, so nothing of the replaced library can be written into the
 * restored one.
 */
export async function restoreSnapshotWithChecks(
  filename: string,
  screen: RecoveryScreen,
  running: RunningDocument,
  reload: () => void = () => window.location.reload(),
): Promise<void> {
  if (!isDesktopShell()) return;
  await restoreAlone(screen, async () => {
    if (!screen.confirm(recoveryTexts.snapshotRestoreQuestion)) return;
    await restoreSnapshot(filename, screen, running, reload);
  });
}

async function restoreSnapshot(
  filename: string,
  screen: RecoveryScreen,
  running: RunningDocument,
  reload: () => void,
): Promise<void> {
  screen.setStatus(recoveryTexts.snapshotChecking);
  let held = false;
  try {
    await verifyDatabaseSnapshot(filename);
    // A run of the table mirror under way (a rebuild holds the database for
    // tens of seconds on a long novel) would hold up the saves below, and its
    // rows go into the database about to be replaced.
    await stopMirrorRun();
    await running.hold();
    held = true;
    // Nor may any other screen store the library being replaced.
    await holdSavesForReplacement();
    await suspendMirror();
    const handle = await openDatabase(databaseUrl);
    await handle.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    await closeAllDatabases();
    await invoke("restore_database_snapshot", { filename });
  } catch (error) {
    if (held) {
      // The snapshot may have taken the database's place before a later step
      // failed: what the tables hold is not known, and the next run compares
      // their digests rather than updating what this page last wrote there.
      forgetMirroredTables();
      resumeMirror();
      resumeSaves();
      running.release();
    }
    screen.setStatus(recoveryTexts.snapshotRestoreFailed + errorText(error));
    return;
  }
  reload();
}

/**
 * The screen's status line told why a restore that only replaces the running
 * workspace (and leaves it to the automatic saves) cannot go on: no save
 * would store it, and the restore would show as done. True when it may go on.
 */
export function restoreMayReplace(screen: RecoveryScreen): boolean {
  // Before the first load has ended no screen offers a restore.
  const loading = getWorkspaceLoadStatus().state === "pending";
  const refused = isDesktopShell() && !loading ? savesRefusedReason() : null;
  if (refused !== null) screen.setStatus(recoveryTexts.autoRestoreFailed + refused);
  return refused === null;
}

/**
 * The tail of the settings page's workspace restores: the protection backup,
 * the restored workspace written to the database at once, then shown.
 * Rejects before anything is replaced when the protection or the write fails.
 */
export async function applyRestoredWorkspace(
  restored: Workspace,
  message: string,
  screen: RecoveryScreen,
): Promise<void> {
  const replace = () => screen.replace(restored);
  if (!isDesktopShell()) {
    replace();
  } else {
    let restoredStored = false;
    try {
      await replaceAfterProtection(
        () => screen.current(),
        async (kept) => {
          await writeProtectionBackup(kept);
          await saveWorkspace(restored);
          restoredStored = true;
        },
        replace,
      );
    } catch (error) {
      // The restore is given up with the restored workspace already stored:
      // the one on the screen goes back in its place.
      if (restoredStored) await saveWorkspace(screen.current()).catch(() => undefined);
      throw error;
    }
  }
  screen.setStatus(message);
}

export async function restoreAutoBackup(filename: string, screen: RecoveryScreen): Promise<void> {
  await restoreAlone(screen, async () => {
    if (!screen.confirm(recoveryTexts.autoRestoreQuestion)) return;
    try {
      const parts = await readFileSlices("read_auto_backup", { filename });
      await applyRestoredWorkspace(
        await parseRestoredBackup(parts),
        recoveryTexts.autoRestoreDone,
        screen,
      );
    } catch (error) {
      screen.setStatus(recoveryTexts.autoRestoreFailed + errorText(error));
    }
  });
}

export async function exportWorkspacePackage(screen: RecoveryScreen): Promise<void> {
  try {
    await exportWorkspaceZip(screen.current());
    screen.setStatus(recoveryTexts.packageExported);
  } catch (error) {
    screen.setStatus(recoveryTexts.packageExportFailed + errorText(error));
  }
}

export async function restoreWorkspacePackage(file: Blob, screen: RecoveryScreen): Promise<void> {
  await restoreAlone(screen, async () => {
    if (!screen.confirm(recoveryTexts.packageRestoreQuestion)) return;
    try {
      const parts = await readWorkspaceZipPayload(file);
      await applyRestoredWorkspace(
        await parseRestoredBackup(parts),
        recoveryTexts.packageRestored,
        screen,
      );
    } catch (error) {
      screen.setStatus(recoveryTexts.packageRestoreFailed + errorText(error));
    }
  });
}

export async function pushSyncSnapshot(screen: RecoveryScreen): Promise<void> {
  if (!isDesktopShell()) {
    screen.setStatus(recoveryTexts.syncOnlyOnDesktop);
    return;
  }
  const workspace = screen.current();
  try {
    const path = await invoke<string>("write_sync_snapshot", {
      directory: workspace.preferences.syncDirectory ?? "",
      ...(await storedDocument(workspace)),
    });
    screen.setStatus(recoveryTexts.syncPushed + path);
  } catch (error) {
    screen.setStatus(recoveryTexts.syncPushFailed + errorText(error));
  }
}

/** Replaces the workspace with the sync folder's latest push, keeping a protection backup first. */
export async function pullSyncSnapshot(screen: RecoveryScreen): Promise<void> {
  if (!isDesktopShell()) return;
  await restoreAlone(screen, async () => {
    if (screen.confirm(recoveryTexts.syncPullQuestion)) await pullSync(screen);
  });
}

async function pullSync(screen: RecoveryScreen): Promise<void> {
  let restored: Workspace;
  try {
    const directory = screen.current().preferences.syncDirectory ?? "";
    const pulled = await parseRestoredBackup(
      await readFileSlices("read_sync_snapshot", { directory }),
    );
    // The push names the folder as the pushing machine reaches it (another
    // drive, another home); this machine keeps the folder it pulled from, or
    // its next push would go to a folder that no sync tool carries.
    restored = { ...pulled, preferences: { ...pulled.preferences, syncDirectory: directory } };
  } catch (error) {
    screen.setStatus(recoveryTexts.syncPullFailed + errorText(error));
    return;
  }
  if (!restoreMayReplace(screen)) return;
  try {
    // The workspace as it is now: the author may have written on while the file was read.
    await replaceAfterProtection(
      () => screen.current(),
      writeProtectionBackup,
      () => screen.replace(restored),
    );
  } catch (error) {
    screen.setStatus(recoveryTexts.protectionFailed + errorText(error));
    return;
  }
  screen.setStatus(recoveryTexts.syncPulled);
}
