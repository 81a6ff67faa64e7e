// A JSON backup of the workspace on the author's request (the settings page's
// JSON snapshot) or before the workspace is replaced (the protection backup
// of a restore). The document is stored first, as any save stores it (a piece
// at a time, only what changed), and the back-end streams what is stored to
// the backup file: the page never serialises a large document whole.

import { invoke } from "../../frame/ipc";
import { databaseUrl } from "../workspace/constants";
import type { Workspace } from "../workspace/types";
import { getWorkspaceLoadStatus } from "./loadStatus";
import { saveWorkspace } from "./workspacePersistence";

/**
 * Writes an automatic backup of `workspace`, keeping `maxBackups` (the
 * back-end bounds it). While saving is refused (the stored library could not
 * be read, and `workspace` must not replace it) the document's text is sent
 * instead. Rejects with the failing command's text.
 */
export async function writeBackupOf(workspace: Workspace, maxBackups: number): Promise<void> {
  if (getWorkspaceLoadStatus().state === "loaded") {
    await saveWorkspace(workspace);
    await invoke("write_auto_backup", { stored: databaseUrl, maxBackups });
    return;
  }
  await invoke("write_auto_backup", { payload: JSON.stringify(workspace), maxBackups });
}
