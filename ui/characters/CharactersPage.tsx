// The character page: every character's card, the selected one's fields and
// its memory history. Changes go straight into the novel.
import { newId } from "../../store/workspace/constants";
import { deleteCharacter } from "../../store/workspace";
import type { Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { RecordActions } from "../common/RecordActions";
import { WindowedList } from "../common/WindowedList";
import { useRecordList } from "../common/useRecordList";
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
  const list = useRecordList(novel, updateNovel, "characters");
  const { selected } = list;
  return (
    <PageFrame
      eyebrow="人物与关系"
      title="人物档案"
      action={
        <RecordActions
          addLabel="新建人物"
          deleteLabel="删除人物"
          onAdd={() => list.add(newCharacter(newId()))}
          onDelete={() =>
            list.removeSelected(
              (character) => characterTexts.confirmDelete(character.name),
              deleteCharacter,
            )
          }
          canDelete={selected !== null}
        />
      }
    >
      <div className="record-page">
        <div className="record-list">
          {list.records.length === 0 && (
            <EmptyState title={characterTexts.emptyTitle} text={characterTexts.emptyText} />
          )}
          <WindowedList
            className="record-cards"
            items={list.records}
            itemKey={(character) => character.id}
            estimatedHeight={112}
            gap={10}
            arrowKeys
            renderItem={(character) => (
              <CharacterCard
                character={character}
                active={character.id === selected?.id}
                onSelect={() => list.select(character.id)}
              />
            )}
          />
        </div>
        {selected && (
          <CharacterForm
            key={selected.id}
            character={selected}
            chapters={novel.chapters}
            onPatch={list.patch}
          />
        )}
      </div>
    </PageFrame>
  );
}
