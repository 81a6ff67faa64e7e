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

/** The first pair of characters, in list order, that no relationship takes yet; null when all are taken. */
export function firstFreeRelationshipPair(
  characterIds: readonly Id[],
  relationships: readonly Relationship[],
): { sourceCharacterId: Id; targetCharacterId: Id } | null {
  for (const sourceCharacterId of characterIds) {
    for (const targetCharacterId of characterIds) {
      if (checkRelationshipPair(relationships, sourceCharacterId, targetCharacterId) === null) {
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
