// The records the relationship page creates and the names it shows.
import type { Character, Id, Relationship, RelationshipChange } from "../../store/workspace/types";
import { relationTexts } from "./texts";

export function newRelationship(
  id: Id,
  pair: { sourceCharacterId: Id; targetCharacterId: Id },
  updatedAt: string,
): Relationship {
  return { id, ...pair, label: "新关系", closeness: 50, note: "", updatedAt, history: [] };
}

/** A change entry put first in a relationship's history. */
export function withChange(
  relationship: Relationship,
  change: Omit<RelationshipChange, "chapterId">,
): Relationship {
  return {
    ...relationship,
    history: [{ ...change, chapterId: null }, ...(relationship.history ?? [])],
  };
}

/** Looks characters up by id, naming a missing one "未知人物". */
export function characterNamer(characters: readonly Character[]) {
  const byId = new Map(characters.map((character) => [character.id, character]));
  return {
    name: (id: Id) => byId.get(id)?.name ?? relationTexts.unknownCharacter,
    color: (id: Id) => byId.get(id)?.color ?? "#9a9188",
  };
}
