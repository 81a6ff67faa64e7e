// Merges the database's chapter hits with the live result: the chapters both
// found, in the database's order, then the other live hits.

import type { LiveSearchResult } from "./liveSearch";
import { searchResultLimit, type DatabaseChapterHit, type SearchHit } from "./searchHit";

function hitKey(hit: SearchHit): string {
  return hit.searchKey || `${hit.id}:${hit.hitType ?? "chapter"}:${hit.hitId ?? hit.id}`;
}

function databaseOnlyHit(hit: DatabaseChapterHit): SearchHit {
  return {
    ...hit,
    searchKey: `${hit.id}:chapter:${hit.id}`,
    hitType: "chapter",
    hitId: hit.id,
    hitLabel: "章节",
    targetSection: "chapters",
  };
}

export function mergeSearchHits(
  databaseHits: DatabaseChapterHit[],
  live: LiveSearchResult,
): SearchHit[] {
  const merged: SearchHit[] = [];
  const keys = new Set<string>();
  for (const hit of databaseHits) {
    if (!live.matchingIds.has(hit.id)) continue;
    const liveHit = live.results.find(
      (candidate) => candidate.id === hit.id && (candidate.hitType ?? "chapter") === "chapter",
    );
    const result = liveHit ? { ...hit, ...liveHit } : databaseOnlyHit(hit);
    keys.add(hitKey(result));
    merged.push(result);
  }
  for (const hit of live.results) {
    if (!keys.has(hitKey(hit))) merged.push(hit);
  }
  return merged.slice(0, searchResultLimit);
}
