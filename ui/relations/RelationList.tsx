import type { Character, Relationship } from "../../store/workspace/types";
import { Avatar } from "../characters/Avatar";
import { useAfterFirstPaint } from "../common/useAfterFirstPaint";
import { characterNamer } from "./relationRecords";

/**
 * The cards the list's first frame holds: more than a tall window shows of
 * the list (which starts below the graph); the others follow that frame.
 */
export const firstFrameCards = 20;

/** Every relationship as a card: both people, its label and its closeness. */
export function RelationList({
  relationships,
  characters,
  selectedId,
  onSelect,
}: {
  relationships: readonly Relationship[];
  characters: readonly Character[];
  selectedId: string | null;
  onSelect: (id: string) => void;
}) {
  const people = characterNamer(characters);
  const painted = useAfterFirstPaint();
  const shown = painted ? relationships : relationships.slice(0, firstFrameCards);
  return (
    <div className="record-list">
      {shown.map((relationship) => {
        const source = people.name(relationship.sourceCharacterId);
        const target = people.name(relationship.targetCharacterId);
        return (
          <button
            key={relationship.id}
            type="button"
            className={
              relationship.id === selectedId
                ? "record-card relation-card active"
                : "record-card relation-card"
            }
            onClick={() => onSelect(relationship.id)}
          >
            <span className="relation-pair" aria-hidden="true">
              <Avatar name={source} color={people.color(relationship.sourceCharacterId)} />
              <Avatar name={target} color={people.color(relationship.targetCharacterId)} />
            </span>
            <span className="relation-card-text">
              <strong>
                {source} × {target}
              </strong>
              <span>{relationship.label}</span>
              <span className="meter-line">
                <span className="progress-track">
                  <i style={{ width: `${relationship.closeness}%` }} />
                </span>
                <b>{relationship.closeness}</b>
              </span>
            </span>
          </button>
        );
      })}
    </div>
  );
}
