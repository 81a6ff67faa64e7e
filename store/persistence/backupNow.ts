// A JSON backup of the workspace on the author's request (the settings page's
// JSON snapshot) or before the workspace is replaced (the protection backup
// of a restore). The document is stored first, as any save stores it (a piece
// at a time, only what changed), and the back-end streams what is stored to
// the backup file: the page never serialises a large document whole.

import { invoke } from "../../frame/ipc";
import { databaseUrl } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { deferAutoBackup } from "./autoBackup";
import { getWorkspaceLoadStatus } from "./loadStatus";
import { saveWorkspace } from "./workspacePersistence";

/**
 * Writes an automatic backup of `workspace`, keeping `maxBackups` (the
 * back-end bounds it); with `beforeRestore` the protection backup of a
 * workspace a restore replaces, which the back-end keeps apart from the
 * automatic backups' retention. While saving is refused (the stored library
 * could not be read, and `workspace` must not replace it) the document's text
 * is sent instead. Rejects with the failing command's text.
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
    if (getWorkspaceLoadStatus().state === "loaded") {
      await saveWorkspace(workspace);
      await invoke("write_auto_backup", { stored: databaseUrl, maxBackups, ...kind });
      return;
    }
    await invoke("write_auto_backup", { payload: JSON.stringify(workspace), maxBackups, ...kind });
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
export function writeProtectionBackup(current: Workspace): Promise<void> {
  return writeBackupOf(current, current.preferences.maxAutoBackups, { beforeRestore: true });
}
