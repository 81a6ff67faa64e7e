// Automatic JSON backups: the workspace save writes one when the interval of
// the author's preferences has passed since the last one of this page load.

import { invoke } from "../../frame/ipc";
import type { Preferences } from "../workspace/types";
import { failureText, logError } from "./diagnostics";
import type { SerialisedDocument } from "./documentPieces";

/** When the last automatic backup of this page load completed (ms since the epoch). */
let lastAutoBackupAt = 0;

/**
 * Writes an automatic backup of `document` when one is due; a failure is only
 * logged. The document has just been stored from the pieces `session` staged:
 * the back-end joins them again instead of taking the whole text once more.
 */
export async function writeAutoBackupIfDue(
  session: string,
  document: SerialisedDocument,
  preferences: Preferences,
): Promise<void> {
  const intervalMs = Math.max(1, preferences.autoBackupMinutes) * 60_000;
  if (Date.now() - lastAutoBackupAt < intervalMs) return;
  try {
    await invoke("write_auto_backup", {
      joined: { session, parts: document.parts },
      maxBackups: Math.max(2, preferences.maxAutoBackups),
    });
    lastAutoBackupAt = Date.now();
  } catch (error) {
    await logError(`Automatic workspace backup failed: ${failureText(error)}`);
  }
}
