// Automatic JSON backups: the workspace save writes one when the interval of
// the author's preferences has passed since the last one of this page load.

import { invoke } from "../../frame/ipc";
import { databaseUrl } from "../workspace/constants";
import type { Preferences } from "../workspace/types";
import { failureText, logError } from "./diagnostics";

/** When the last automatic backup of this page load completed (ms since the epoch). */
let lastAutoBackupAt = 0;

/**
 * Writes an automatic backup of the document just stored when one is due; a
 * failure is only logged. The back-end reads the document from the database
 * instead of taking the whole text from the page once more.
 */
export async function writeAutoBackupIfDue(preferences: Preferences): Promise<void> {
  const intervalMs = Math.max(1, preferences.autoBackupMinutes) * 60_000;
  if (Date.now() - lastAutoBackupAt < intervalMs) return;
  try {
    await invoke("write_auto_backup", {
      stored: databaseUrl,
      maxBackups: Math.max(2, preferences.maxAutoBackups),
    });
    lastAutoBackupAt = Date.now();
  } catch (error) {
    await logError(`Automatic workspace backup failed: ${failureText(error)}`);
  }
}
