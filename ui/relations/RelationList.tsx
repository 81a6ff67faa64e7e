import type { Character, Relationship } from "../../store/workspace/types";
import { Avatar } from "../characters/Avatar";
import { WindowedList } from "../common/WindowedList";
import { characterNamer } from "./relationRecords";

/** Every relationship as a card: both people, its label and its closeness; only those in view are rendered. */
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
  return (
    <div className="record-list">
      <WindowedList
        className="record-cards"
        items={relationships}
        itemKey={(relationship) => relationship.id}
        estimatedHeight={100}
        gap={10}
        arrowKeys
        renderItem={(relationship) => {
          const source = people.name(relationship.sourceCharacterId);
          const target = people.name(relationship.targetCharacterId);
          return (
            <button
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
        }}
      />
    </div>
  );
}
