import { useRef, type KeyboardEvent, type PointerEvent } from "react";
import type { Chapter, Character, Relationship } from "../../store/workspace/types";
import { FormField } from "../FormField";
import { SelectField } from "../common/SelectField";
import { RelationHistory } from "./RelationHistory";
import { characterNamer } from "./relationRecords";

export interface RelationFormProps {
  relationship: Relationship;
  characters: readonly Character[];
  chapters: readonly Chapter[];
  /** Applies an edit unless the pair it would give is refused. */
  onEdit: (patch: Partial<Relationship>) => void;
  /** The slider was released at a new closeness. */
  onClosenessMoved: (before: number) => void;
  onRecord: () => void;
}

/** The detail form of the selected relationship with its change history. */
export function RelationForm(props: RelationFormProps) {
  const { relationship, characters, onEdit } = props;
  const people = characterNamer(characters);
  const options = characters.map((character) => ({ value: character.id, label: character.name }));
  // The closeness when the slider was taken hold of.
  const heldAt = useRef<number | null>(null);

  const hold = () => {
    heldAt.current ??= relationship.closeness;
  };
  const release = (event: PointerEvent<HTMLInputElement> | KeyboardEvent<HTMLInputElement>) => {
    const before = heldAt.current;
    heldAt.current = null;
    if (before !== null && Number(event.currentTarget.value) !== before) {
      props.onClosenessMoved(before);
    }
  };

  return (
    <div className="record-detail relation-detail">
      <div className="detail-heading">
        <h2>
          {people.name(relationship.sourceCharacterId)} 与{" "}
          {people.name(relationship.targetCharacterId)}
        </h2>
      </div>
      <div className="field-row">
        <SelectField
          label="人物 A"
          value={relationship.sourceCharacterId}
          options={options}
          onChange={(sourceCharacterId) => onEdit({ sourceCharacterId })}
        />
        <SelectField
          label="人物 B"
          value={relationship.targetCharacterId}
          options={options}
          onChange={(targetCharacterId) => onEdit({ targetCharacterId })}
        />
      </div>
      <FormField
        label="关系定义"
        value={relationship.label}
        onChange={(label) => onEdit({ label })}
      />
      <label className="range-field">
        <span>
          亲密 / 信任程度 <b>{relationship.closeness}</b>
        </span>
        <input
          type="range"
          min={0}
          max={100}
          value={relationship.closeness}
          onPointerDown={hold}
          onPointerUp={release}
          onKeyDown={hold}
          onKeyUp={release}
          onChange={(event) => onEdit({ closeness: Number(event.target.value) })}
        />
      </label>
      <FormField
        label="关系变化与最新记忆"
        value={relationship.note}
        onChange={(note) => onEdit({ note })}
        multiline
      />
      <div>
        <button type="button" className="secondary-button" onClick={props.onRecord}>
          记录当前手工变化
        </button>
      </div>
      <section className="detail-section">
        <h3>关系变化记录</h3>
        <RelationHistory history={relationship.history ?? []} chapters={props.chapters} />
      </section>
    </div>
  );
}
