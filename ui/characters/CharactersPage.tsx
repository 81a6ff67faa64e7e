// The character page: every character's card, the selected one's fields and
// its memory history. Changes go straight into the novel.
import { Plus, Trash2 } from "lucide-react";
import { newId } from "../../store/workspace/constants";
import { deleteCharacter, firstOtherId, patchRecord } from "../../store/workspace";
import type { Character, Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { useSelection } from "../common/useSelection";
import { CharacterCard } from "./CharacterCard";
import { CharacterForm } from "./CharacterForm";
import { newCharacter } from "./newRecords";
import { characterTexts } from "./texts";
import "../common/storyPages.css";
import "./characters.css";

export interface CharactersPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
}

export function CharactersPage({ novel, updateNovel }: CharactersPageProps) {
  const { selected, select } = useSelection(novel.characters);

  const add = () => {
    const character = newCharacter(newId());
    updateNovel((current) => ({ ...current, characters: [...current.characters, character] }));
    select(character.id);
  };

  const remove = () => {
    if (!selected || !window.confirm(characterTexts.confirmDelete(selected.name))) return;
    select(firstOtherId(novel.characters, selected.id));
    updateNovel((current) => deleteCharacter(current, selected.id));
  };

  const patch = (fields: Partial<Character>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      characters: patchRecord(current.characters, selected.id, fields),
    }));
  };

  return (
    <PageFrame
      eyebrow="人物与关系"
      title="人物档案"
      action={
        <div className="page-actions">
          <button type="button" className="primary-button" onClick={add}>
            <Plus size={16} /> 新建人物
          </button>
          <button type="button" className="secondary-button" disabled={!selected} onClick={remove}>
            <Trash2 size={15} /> 删除人物
          </button>
        </div>
      }
    >
      <div className="record-page">
        <div className="record-list">
          {novel.characters.length === 0 && (
            <EmptyState title={characterTexts.emptyTitle} text={characterTexts.emptyText} />
          )}
          {novel.characters.map((character) => (
            <CharacterCard
              key={character.id}
              character={character}
              active={character.id === selected?.id}
              onSelect={() => select(character.id)}
            />
          ))}
        </div>
        {selected && (
          <CharacterForm
            key={selected.id}
            character={selected}
            chapters={novel.chapters}
            onPatch={patch}
          />
        )}
      </div>
    </PageFrame>
  );
}
