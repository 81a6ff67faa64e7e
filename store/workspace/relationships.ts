// The rules the relations page checks before it creates or edits a relationship.

import type { Id, Relationship } from "./types";

export type RelationshipPairProblem = "self" | "duplicate";

/**
 * "self" when both ends are one character; "duplicate" when another
 * relationship already runs from that source to that target (the opposite
 * direction is a different relationship); else null.
 */
export function checkRelationshipPair(
  relationships: readonly Relationship[],
  sourceCharacterId: Id,
  targetCharacterId: Id,
  editingId?: Id | null,
): RelationshipPairProblem | null {
  if (sourceCharacterId === targetCharacterId) return "self";
  const taken = relationships.some(
    (relationship) =>
      relationship.id !== editingId &&
      relationship.sourceCharacterId === sourceCharacterId &&
      relationship.targetCharacterId === targetCharacterId,
  );
  return taken ? "duplicate" : null;
}

/**
 * The first pair of characters, in list order, that no relationship takes yet
 * (the first for which `checkRelationshipPair` finds nothing); null when all
 * are taken. The directions taken are gathered once: asking
 * `checkRelationshipPair` for every pair walked all relationships per pair,
 * and a cast whose first characters are related to everyone held the page.
 */
export function firstFreeRelationshipPair(
  characterIds: readonly Id[],
  relationships: readonly Relationship[],
): { sourceCharacterId: Id; targetCharacterId: Id } | null {
  const taken = new Map<Id, Set<Id>>();
  for (const { sourceCharacterId, targetCharacterId } of relationships) {
    const targets = taken.get(sourceCharacterId);
    if (targets) targets.add(targetCharacterId);
    else taken.set(sourceCharacterId, new Set([targetCharacterId]));
  }
  for (const sourceCharacterId of characterIds) {
    const targets = taken.get(sourceCharacterId);
    for (const targetCharacterId of characterIds) {
      if (sourceCharacterId !== targetCharacterId && !targets?.has(targetCharacterId)) {
        return { sourceCharacterId, targetCharacterId };
      }
    }
  }
  return null;
}

/** The id of the first record whose id differs from the given one. */
export function firstOtherId(records: ReadonlyArray<{ id: Id }>, id: Id): Id | null {
  return records.find((record) => record.id !== id)?.id ?? null;
}
