// The relationship page: the graph, the list of directed relationships and the
// selected one's form with its closeness history.
import { nowIso } from "../../store/clock";
import { newId } from "../../store/workspace/constants";
import { checkRelationshipPair, firstFreeRelationshipPair } from "../../store/workspace";
import type { Novel, Relationship } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { RecordActions } from "../common/RecordActions";
import { useRecordList } from "../common/useRecordList";
import { RelationForm } from "./RelationForm";
import { RelationList } from "./RelationList";
import { RelationshipGraph } from "./RelationshipGraph";
import { characterNamer, newRelationship, withChange } from "./relationRecords";
import { relationTexts } from "./texts";
import "../common/storyPages.css";
import "./relations.css";

export interface RelationsPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
}

export function RelationsPage({ novel, updateNovel }: RelationsPageProps) {
  const list = useRecordList(novel, updateNovel, "relationships");
  const { selected } = list;
  const people = characterNamer(novel.characters);

  const changeSelected = (change: (relationship: Relationship) => Relationship) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      relationships: current.relationships.map((relationship) =>
        relationship.id === selected.id ? change(relationship) : relationship,
      ),
    }));
  };

  const add = () => {
    if (novel.characters.length < 2) return;
    const pair = firstFreeRelationshipPair(
      novel.characters.map((character) => character.id),
      novel.relationships,
    );
    if (!pair) {
      window.alert(relationTexts.noFreePair);
      return;
    }
    list.add(newRelationship(newId(), pair, nowIso()));
  };

  const remove = () =>
    list.removeSelected(
      (relationship) =>
        relationTexts.confirmDelete(
          people.name(relationship.sourceCharacterId),
          people.name(relationship.targetCharacterId),
        ),
      (current, id) => ({
        ...current,
        relationships: current.relationships.filter((item) => item.id !== id),
      }),
    );

  const edit = (patch: Partial<Relationship>) => {
    if (!selected) return;
    const source = patch.sourceCharacterId ?? selected.sourceCharacterId;
    const target = patch.targetCharacterId ?? selected.targetCharacterId;
    const problem = checkRelationshipPair(novel.relationships, source, target, selected.id);
    if (problem) {
      window.alert(problem === "self" ? relationTexts.samePerson : relationTexts.duplicate);
      return;
    }
    list.patch({ ...patch, updatedAt: nowIso() });
  };

  const recordChange = (before: number | null, text: (label: string) => string) =>
    changeSelected((relationship) =>
      withChange(relationship, {
        id: newId(),
        text: relationship.note || text(relationship.label),
        closenessBefore: before ?? relationship.closeness,
        closenessAfter: relationship.closeness,
        createdAt: nowIso(),
      }),
    );

  return (
    <PageFrame
      eyebrow="人物网络"
      title="人物关系"
      action={
        <RecordActions
          addLabel="新建关系"
          deleteLabel="删除关系"
          onAdd={add}
          onDelete={remove}
          canDelete={selected !== null}
        />
      }
    >
      <div className="relations-body">
        {novel.characters.length >= 2 && (
          <RelationshipGraph characters={novel.characters} relationships={novel.relationships} />
        )}
        {novel.relationships.length === 0 ? (
          <EmptyState
            title={relationTexts.emptyTitle}
            text={
              novel.characters.length >= 2
                ? relationTexts.emptyTextWithCast(novel.characters.length)
                : relationTexts.emptyText
            }
          />
        ) : (
          <div className="record-page">
            <RelationList
              relationships={novel.relationships}
              characters={novel.characters}
              selectedId={selected?.id ?? null}
              onSelect={list.select}
            />
            {selected && (
              <RelationForm
                key={selected.id}
                relationship={selected}
                characters={novel.characters}
                chapters={novel.chapters}
                onEdit={edit}
                onClosenessMoved={(before) => recordChange(before, relationTexts.sliderChange)}
                onRecord={() => recordChange(null, relationTexts.manualChange)}
              />
            )}
          </div>
        )}
      </div>
    </PageFrame>
  );
}
