// The values the preferences may hold: as the settings store what the author
// enters, and as a stored document's preferences are read.

/** Minutes between automatic backups: at least 1; 5 for what is no number, or 0. */
export function backupMinutesFrom(value: number): number {
  if (!Number.isFinite(value) || value === 0) return 5;
  return Math.max(1, value);
}

/**
 * Automatic backups kept: a whole number from 2 to 100; 10 for what is no
 * number, or 0. (The back-end takes whole counts only, so a fraction is
 * rounded rather than stored.)
 */
export function maxBackupsFrom(value: number): number {
  if (!Number.isFinite(value) || value === 0) return 10;
  return Math.min(100, Math.max(2, Math.round(value)));
}
