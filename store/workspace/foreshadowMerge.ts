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

/** The shortest key that matches a key it lies within. */
const shortestPart = 5;

function sameKey(left: string, right: string): boolean {
  // A title of punctuation alone says nothing about which foreshadow it is.
  if (left === "" || right === "") return false;
  if (left === right) return true;
  return (
    Math.min(left.length, right.length) >= shortestPart &&
    (left.includes(right) || right.includes(left))
  );
}

/** Keys longer than this are compared one by one rather than indexed by their every piece. */
const longestIndexedKey = 256;

/** The distinct runs of `shortestPart` units within `key`. */
function piecesOf(key: string): Set<string> {
  const pieces = new Set<string>();
  for (let at = 0; at + shortestPart <= key.length; at += 1)
    pieces.add(key.slice(at, at + shortestPart));
  return pieces;
}

/**
 * The keys of the foreshadows kept so far, in order, in which a key is found
 * as comparing it with each of them by `sameKey` finds it, without that walk
 * (a restored document of 10,000 foreshadows held the page 4 s as it loaded,
 * one of 60,000 for minutes): a key that holds a kept one holds that one's
 * first `shortestPart` units, and a key that a kept one holds has its own
 * first units among that one's pieces. Long keys are compared one by one.
 */
class KeptKeys {
  private readonly keys: string[] = [];
  private readonly exact = new Map<string, number>();
  /** Positions of the kept keys by their first piece, and by each of their pieces, in order. */
  private readonly byHead = new Map<string, number[]>();
  private readonly byPiece = new Map<string, number[]>();
  private readonly long: number[] = [];

  /** The position of the first kept key that is the same as `key`, or -1. */
  find(key: string): number {
    if (key === "") return -1;
    if (key.length > longestIndexedKey) return this.keys.findIndex((kept) => sameKey(kept, key));
    let first = this.exact.get(key) ?? Infinity;
    const earliest = (
      positions: readonly number[] | undefined,
      same: (kept: string) => boolean,
    ) => {
      for (const position of positions ?? []) {
        if (position >= first) return;
        if (same(this.keys[position])) {
          first = position;
          return;
        }
      }
    };
    if (key.length >= shortestPart) {
      earliest(this.byPiece.get(key.slice(0, shortestPart)), (kept) => kept.includes(key));
      for (const piece of piecesOf(key))
        earliest(this.byHead.get(piece), (kept) => key.includes(kept));
      earliest(this.long, (kept) => sameKey(kept, key));
    }
    return first === Infinity ? -1 : first;
  }

  keep(key: string): void {
    const position = this.keys.length;
    this.keys.push(key);
    if (key === "") return;
    if (!this.exact.has(key)) this.exact.set(key, position);
    if (key.length < shortestPart) return;
    if (key.length > longestIndexedKey) {
      this.long.push(position);
      return;
    }
    listAt(this.byHead, key.slice(0, shortestPart)).push(position);
    for (const piece of piecesOf(key)) listAt(this.byPiece, piece).push(position);
  }
}

function listAt(map: Map<string, number[]>, key: string): number[] {
  let list = map.get(key);
  if (!list) map.set(key, (list = []));
  return list;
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
  const keys = new KeptKeys();
  const remappedIds = new Map<string, string>();
  for (const foreshadow of novel.foreshadows ?? []) {
    const key = normalizeForeshadowTitle(foreshadow.title);
    const index = keys.find(key);
    if (index < 0) {
      consolidated.push({ ...foreshadow });
      keys.keep(key);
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
