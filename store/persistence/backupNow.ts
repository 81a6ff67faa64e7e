// A JSON backup of the workspace on the author's request (the settings page's
// JSON snapshot) or before the workspace is replaced (the protection backup
// of a restore), and the document argument of any command that writes the
// workspace out whole. The document is stored first, as any save stores it (a
// piece at a time, only what changed), and the back-end streams what is
// stored to the file: the page never serialises a large document whole.

import { invoke } from "../../frame/ipc";
import { databaseUrl } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { deferAutoBackup } from "./autoBackup";
import { getWorkspaceLoadStatus } from "./loadStatus";
import { stopMirrorRun } from "./mirror";
import { saveWorkspace } from "./workspacePersistence";

/**
 * The document argument of a command that writes `workspace` out whole (a
 * backup, a sync push): `workspace` is stored as any save stores it and the
 * database is named (`stored`), from which the back-end streams it; while
 * saving is refused (the stored library could not be read, and `workspace`
 * must not replace it) its text is sent instead (`payload`).
 */
export async function storedDocument(
  workspace: Workspace,
): Promise<{ stored: string } | { payload: string }> {
  if (getWorkspaceLoadStatus().state !== "loaded") return { payload: JSON.stringify(workspace) };
  await saveWorkspace(workspace);
  return { stored: databaseUrl };
}

/**
 * Writes an automatic backup of `workspace`, keeping `maxBackups` (the
 * back-end bounds it); with `beforeRestore` the protection backup of a
 * workspace a restore replaces, which the back-end keeps apart from the
 * automatic backups' retention; `workspace` goes as storedDocument gives it.
 * Rejects with the failing command's text.
 */
export async function writeBackupOf(
  workspace: Workspace,
  maxBackups: number,
  { beforeRestore = false } = {},
): Promise<void> {
  // This backup stands for the automatic one the save below would write.
  const undo = deferAutoBackup();
  const kind = beforeRestore ? { beforeRestore } : {};
  try {
    await invoke("write_auto_backup", {
      ...(await storedDocument(workspace)),
      maxBackups,
      ...kind,
    });
  } catch (error) {
    undo();
    throw error;
  }
}

/**
 * Keeps `current` as a protection backup before a restore replaces it: listed
 * with the automatic backups, but never counted by their retention, so a
 * restore pushes out no backup the author had; the save that stores the
 * restored workspace then writes no automatic backup either. Rejects with the
 * back-end's text; nothing may be replaced then.
 */
export async function writeProtectionBackup(current: Workspace): Promise<void> {
  // The document is about to be replaced: a long mirror run of it would only
  // hold this backup's save back, for tens of seconds on a long novel.
  await stopMirrorRun();
  return writeBackupOf(current, current.preferences.maxAutoBackups, { beforeRestore: true });
}

/** The start of a restore's refusal when its protection backup could not be written. */
export const protectionFailedText = "恢复已取消：保护备份写入失败：";

export const workspaceKeptChangingMessage =
  "当前工作区在写入保护备份期间一直在变化，请暂停编辑或等待生成结束后再恢复。";

/** Protection backups a restore writes at most before it gives up on a workspace that keeps changing. */
const protectionRounds = 3;

/**
 * Keeps the workspace a restore replaces, then replaces it: `protect` writes
 * the protection backup of the workspace it is given (and whatever else must
 * be done before the replacement), and runs again on the workspace as it is
 * then while the author wrote on (or a generation finished) meanwhile — a
 * change made then would otherwise be in neither the backup nor the restored
 * workspace. `replace` runs in the same turn as the check that nothing has
 * changed since. Rejects with `protect`'s error, or when the workspace still
 * changed after a few rounds; nothing is replaced then.
 */
export async function replaceAfterProtection(
  current: () => Workspace,
  protect: (kept: Workspace) => Promise<unknown>,
  replace: () => void,
): Promise<void> {
  for (let round = 1; ; round += 1) {
    const kept = current();
    await protect(kept);
    if (current() === kept) break;
    if (round === protectionRounds) throw new Error(workspaceKeptChangingMessage);
  }
  replace();
}
