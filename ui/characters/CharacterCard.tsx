import type { Character } from "../../store/workspace/types";
import { Avatar } from "./Avatar";
import { characterTexts } from "./texts";

/** One character in the card grid; a click selects it. */
export function CharacterCard({
  character,
  active,
  onSelect,
}: {
  character: Character;
  active: boolean;
  onSelect: () => void;
}) {
  return (
    <button
      type="button"
      className={active ? "record-card character-card active" : "record-card character-card"}
      onClick={onSelect}
    >
      <Avatar name={character.name} color={character.color} />
      <span className="character-card-text">
        <strong>{character.name}</strong>
        <span>
          {character.role} · {character.identity || characterTexts.noIdentity}
        </span>
        <span className="muted-line">{character.status || characterTexts.noStatus}</span>
        <span className="appearance-line">
          {character.appearanceStatus || "未出场"}
          {character.mustAppearNext ? characterTexts.mustAppearNext : ""}
        </span>
      </span>
    </button>
  );
}
