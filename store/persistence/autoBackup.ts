// Automatic JSON backups: the workspace save writes one when the interval of
// the author's preferences has passed since the last one of this page load.
// The back-end streams the document it has just stored from the database to
// the file: the page never sends the whole text. Screens that list the
// backups hear of each one written.

import { invoke } from "../../frame/ipc";
import { databaseUrl } from "../workspace/constants";
import type { Preferences } from "../workspace/types";
import { failureText, logError } from "./diagnostics";

/** When the last automatic backup of this page load completed (ms since the epoch). */
let lastAutoBackupAt = 0;
/** The backup under way, if any: one at a time. */
let running: Promise<void> | null = null;

const writtenListeners = new Set<() => void>();

/** Calls `listener` after each automatic backup the save writes; answers its removal. */
export function onAutoBackupWritten(listener: () => void): () => void {
  writtenListeners.add(listener);
  return () => writtenListeners.delete(listener);
}

/**
 * Starts the interval afresh without writing a backup, for a backup written
 * on purpose (the JSON snapshot, a restore's protection backup): the save
 * that comes with it, and a restored workspace's first save, would otherwise
 * write a second one and push the oldest automatic backup out of retention.
 * Answers a function that undoes it, for a backup that then failed.
 */
export function deferAutoBackup(): () => void {
  const previous = lastAutoBackupAt;
  lastAutoBackupAt = Date.now();
  return () => {
    lastAutoBackupAt = previous;
  };
}

/** The back-end's failure of a backup that was written, whose older backups could not all go. */
const retentionFailure = "清理旧备份失败：";

/** Asks the back-end for a backup of the stored document; a failure is only logged. */
async function writeStoredBackup(maxBackups: number): Promise<void> {
  const written = () => {
    lastAutoBackupAt = Date.now();
    for (const listener of writtenListeners) listener();
  };
  try {
    await invoke("write_auto_backup", { stored: databaseUrl, maxBackups });
    written();
  } catch (error) {
    const failure = failureText(error);
    // The backup is in place: tried again at the next save, each would add
    // one more file that the failing deletion leaves.
    if (failure.startsWith(retentionFailure)) written();
    await logError(`Automatic workspace backup failed: ${failure}`);
  }
}

/**
 * Starts an automatic backup of the document just stored when one is due and
 * none is under way. The save does not wait for it: reading a large document
 * back and syncing it to disk takes a while, and the next save need not wait
 * behind it. A failed backup leaves the time of the last one as it was, so the
 * next save tries again; one written whose older backups could not all be
 * deleted counts as written.
 */
export function writeAutoBackupIfDue(preferences: Preferences): void {
  const intervalMs = Math.max(1, preferences.autoBackupMinutes) * 60_000;
  // A last backup dated ahead of now tells of a clock set back since: how
  // long ago it was is not known, so one is due.
  const sinceLast = Date.now() - lastAutoBackupAt;
  if (running || (sinceLast >= 0 && sinceLast < intervalMs)) return;
  const backup = writeStoredBackup(Math.max(2, preferences.maxAutoBackups));
  running = backup;
  void backup.finally(() => {
    if (running === backup) running = null;
  });
}

/** Resolves once no automatic backup is under way. */
export async function autoBackupsSettled(): Promise<void> {
  while (running) await running;
}
