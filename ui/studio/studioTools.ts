// The small calculations of the quality tab: travel time and the writing reminder.
import type { Chapter } from "../../store/workspace/types";

export const defaultReminderDays = 3;
const hourMs = 3_600_000;

/** Hours and days for a distance at a speed; a speed below 0.1 counts as 0.1. */
export function travelTime(distanceKm: number, speedKmh: number): { hours: number; days: number } {
  const hours = distanceKm / Math.max(0.1, speedKmh);
  return { hours, days: hours / 24 };
}

/** Whole days since the latest chapter edit (0 without chapters). */
export function daysSinceLastEdit(chapters: readonly Chapter[], now: number): number {
  let latest = -Infinity;
  for (const chapter of chapters) {
    const time = Date.parse(chapter.updatedAt);
    if (time > latest) latest = time;
  }
  if (!Number.isFinite(latest)) return 0;
  return Math.max(0, Math.floor((now - latest) / (24 * hourMs)));
}

/** A typed reminder threshold: at least one day; null when it is no number. */
export function reminderDays(text: string): number | null {
  const value = Number(text);
  return text.trim() === "" || !Number.isFinite(value) ? null : Math.max(1, value);
}
