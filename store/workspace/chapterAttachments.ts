// Normalisers of the three lists attached to a chapter. They accept only
// well-formed entries: a malformed entry is dropped silently, so one damaged
// note never keeps a chapter from loading.

import { sortByOrder } from "./ordering";
import type { Annotation, ChapterVersion, SceneCard } from "./types";

type Entry = Record<string, unknown>;

/** A text that is not empty after trimming, trimmed; else undefined. */
function presentText(value: unknown): string | undefined {
  if (typeof value !== "string") return undefined;
  const trimmed = value.trim();
  return trimmed === "" ? undefined : trimmed;
}

function trimmedOrEmpty(value: unknown): string {
  return typeof value === "string" ? value.trim() : "";
}

/**
 * Walks the entries that are objects with a usable id, skipping ids accepted
 * earlier; `accept` may still refuse an entry (which then reserves no id).
 */
function acceptEntries<T>(
  list: unknown,
  accept: (entry: Entry, id: string, position: number) => T | undefined,
): T[] {
  if (!Array.isArray(list)) return [];
  const seen = new Set<string>();
  const accepted: T[] = [];
  list.forEach((entry: unknown, index) => {
    if (typeof entry !== "object" || entry === null || Array.isArray(entry)) return;
    const id = presentText((entry as Entry).id);
    if (id === undefined || seen.has(id)) return;
    const result = accept(entry as Entry, id, index + 1);
    if (result === undefined) return;
    seen.add(id);
    accepted.push(result);
  });
  return accepted;
}

export const unlabelledVersionPrefix = "历史版本 ";

export function normalizeChapterVersions(list: unknown, fallbackTime: string): ChapterVersion[] {
  return acceptEntries(list, (entry, id, position) => {
    if (typeof entry.content !== "string") return undefined;
    return {
      id,
      label: presentText(entry.label) ?? unlabelledVersionPrefix + position,
      content: entry.content,
      createdAt: presentText(entry.createdAt) ?? fallbackTime,
    };
  });
}

export function normalizeAnnotations(list: unknown, fallbackTime: string): Annotation[] {
  return acceptEntries(list, (entry, id) => {
    const text = presentText(entry.text);
    if (text === undefined) return undefined;
    return {
      id,
      text,
      quote: trimmedOrEmpty(entry.quote),
      resolved: entry.resolved === true,
      createdAt: presentText(entry.createdAt) ?? fallbackTime,
    };
  });
}

export function normalizeSceneCards(list: unknown): SceneCard[] {
  const cards = acceptEntries(list, (entry, id, position): SceneCard | undefined => {
    const title = presentText(entry.title);
    if (title === undefined) return undefined;
    return {
      id,
      title,
      location: trimmedOrEmpty(entry.location),
      time: trimmedOrEmpty(entry.time),
      viewpoint: trimmedOrEmpty(entry.viewpoint),
      goal: trimmedOrEmpty(entry.goal),
      conflict: trimmedOrEmpty(entry.conflict),
      outcome: trimmedOrEmpty(entry.outcome),
      order:
        typeof entry.order === "number" && Number.isFinite(entry.order) ? entry.order : position,
    };
  });
  return sortByOrder(cards);
}
