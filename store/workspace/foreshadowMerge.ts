// Foreshadows arrive from many writers under slightly different titles; this
// module decides when two titles mean the same foreshadow and merges
// duplicates, as every loaded novel has them merged.

import { normalizeMatchText } from "./matchText";
import type { Foreshadow } from "./types";

const statusRank: Record<string, number> = { 待推进: 0, 推进中: 1, 已回收: 2 };

/** A stored title may be damaged (null, a number); it is read as text. */
export function titleText(title: unknown): string {
  return String(title ?? "");
}

/** The comparison key of a foreshadow title: 玉佩来历伏笔回收, 玉佩来历回收 and 玉佩来历 share one. */
export function normalizeForeshadowTitle(title: string): string {
  return normalizeMatchText(titleText(title))
    .replace(/伏笔(?:推进|回收|新增)?$/u, "")
    .replace(/(?:推进|回收|新增)$/u, "");
}

function sameKey(left: string, right: string): boolean {
  // A title of punctuation alone says nothing about which foreshadow it is.
  if (left === "" || right === "") return false;
  if (left === right) return true;
  return Math.min(left.length, right.length) >= 5 && (left.includes(right) || right.includes(left));
}

/** Equal keys, or the shorter key has at least 5 characters and lies within the other. */
export function sameForeshadow(left: string, right: string): boolean {
  return sameKey(normalizeForeshadowTitle(left), normalizeForeshadowTitle(right));
}

export interface ForeshadowConsolidation {
  consolidated: Foreshadow[];
  /** Every input id to the id of the record it ended in; a kept record maps to itself. */
  remappedIds: Map<string, string>;
}

/**
 * Merges foreshadows that are the same one, in stored order. The first keeps
 * its id, title and introducing chapter; a later duplicate advances its status
 * and replaces its description, latest chapter and planned resolution when it
 * has them. The input records are not changed.
 */
export function consolidateForeshadows(novel: {
  foreshadows?: Foreshadow[];
}): ForeshadowConsolidation {
  const consolidated: Foreshadow[] = [];
  const keys: string[] = [];
  const remappedIds = new Map<string, string>();
  for (const foreshadow of novel.foreshadows ?? []) {
    const key = normalizeForeshadowTitle(foreshadow.title);
    const index = keys.findIndex((existing) => sameKey(existing, key));
    if (index < 0) {
      consolidated.push({ ...foreshadow });
      keys.push(key);
      remappedIds.set(foreshadow.id, foreshadow.id);
      continue;
    }
    const merged = consolidated[index];
    remappedIds.set(foreshadow.id, merged.id);
    const mergedRank = statusRank[merged.status];
    const joiningRank = statusRank[foreshadow.status];
    if (mergedRank !== undefined && joiningRank !== undefined && joiningRank > mergedRank) {
      merged.status = foreshadow.status;
    }
    if (foreshadow.description) merged.description = foreshadow.description;
    if (foreshadow.latestChapterId) merged.latestChapterId = foreshadow.latestChapterId;
    if (foreshadow.plannedResolution) merged.plannedResolution = foreshadow.plannedResolution;
  }
  return { consolidated, remappedIds };
}
