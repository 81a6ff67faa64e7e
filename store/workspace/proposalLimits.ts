// The limits of an agent proposal and the clipping of its texts and name
// lists: shared by the proposal's reader and the loading of stored records,
// which needs nothing else of it.
import { headText } from "./textCuts";

export const proposalLimits = {
  chapterChanges: 5,
  memoryChanges: 12,
  plannedChapters: 3,
  nameListItems: 30,
  nameLength: 80,
} as const;

/** The trimmed text cut to at most `limit` UTF-16 code units of whole characters; the empty text for anything but text. */
export function clipText(value: unknown, limit = 12000): string {
  return typeof value === "string" ? headText(value.trim(), limit) : "";
}

/** Names from a JSON list: texts trimmed and cut to 80, empty ones and repeats dropped, at most 30. */
export function clipNameList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const names: string[] = [];
  for (const item of value) {
    const name = clipText(item, proposalLimits.nameLength);
    if (name !== "" && !names.includes(name)) names.push(name);
    if (names.length === proposalLimits.nameListItems) break;
  }
  return names;
}
