// Copies of a novel that can live beside their source. The database mirror
// keys every record by its id, so a duplicated or imported novel gets new ids
// for all of its nested records, and every reference inside it is remapped.
import type { Novel } from "../../store/workspace/types";

type Json = unknown;

/** Lists whose record ids are shared texts rather than per-novel records. */
const keepIdsUnder = new Set(["exportTemplates"]);

function collectIds(value: Json, ids: Set<string>, key = ""): void {
  if (keepIdsUnder.has(key)) return;
  if (Array.isArray(value)) {
    for (const item of value) collectIds(item, ids, key);
    return;
  }
  if (value && typeof value === "object") {
    const record = value as Record<string, Json>;
    if (typeof record.id === "string" && record.id !== "") ids.add(record.id);
    for (const [childKey, child] of Object.entries(record)) {
      if (childKey !== "id") collectIds(child, ids, childKey);
    }
  }
}

function isIdKey(key: string): boolean {
  return key === "id" || key.endsWith("Id");
}

function isIdListKey(key: string): boolean {
  return key.endsWith("Ids");
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

function remap(value: Json, map: Map<string, string>, keyPattern: RegExp | null, key = ""): Json {
  if (Array.isArray(value)) {
    if (isIdListKey(key))
      return value.map((item) => (typeof item === "string" ? (map.get(item) ?? item) : item));
    return value.map((item) => remap(item, map, keyPattern, key));
  }
  if (value && typeof value === "object") {
    const out: Record<string, Json> = {};
    for (const [childKey, child] of Object.entries(value as Record<string, Json>)) {
      if (keepIdsUnder.has(childKey)) out[childKey] = structuredClone(child);
      else if (typeof child === "string" && isIdKey(childKey))
        out[childKey] = map.get(child) ?? child;
      else if (typeof child === "string" && childKey === "issueKey" && keyPattern)
        // Issue keys embed the ids of the records they are about.
        out[childKey] = child.replace(keyPattern, (id) => map.get(id) ?? id);
      else out[childKey] = remap(child, map, keyPattern, childKey);
    }
    return out;
  }
  return value;
}

/**
 * A deep copy of the novel in which the novel and every record inside it has a
 * new id from `makeId`, with all references (chapter, volume, character, plot
 * line, foreshadow ids and lists of them) pointing at the copies.
 */
export function copyNovelWithNewIds(novel: Novel, makeId: () => string): Novel {
  const ids = new Set<string>();
  collectIds(novel, ids);
  const map = new Map<string, string>();
  for (const id of ids) map.set(id, makeId());
  const keyPattern =
    map.size > 0
      ? new RegExp(
          [...map.keys()]
            .sort((a, b) => b.length - a.length)
            .map(escapeRegExp)
            .join("|"),
          "g",
        )
      : null;
  return remap(novel, map, keyPattern) as Novel;
}

/** The library's duplicate: new ids throughout, "（副本）" after the title, both times now. */
export function duplicateNovelRecord(novel: Novel, makeId: () => string, now: string): Novel {
  const copy = copyNovelWithNewIds(novel, makeId);
  return { ...copy, title: `${novel.title}（副本）`, createdAt: now, updatedAt: now };
}
