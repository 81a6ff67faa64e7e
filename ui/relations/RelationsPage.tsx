// The relationship page: the graph, the list of directed relationships and the
// selected one's form with its closeness history.
import { Plus, Trash2 } from "lucide-react";
import { nowIso } from "../../gateway/clock";
import { newId } from "../../store/workspace/constants";
import {
  checkRelationshipPair,
  firstFreeRelationshipPair,
  firstOtherId,
  patchRecord,
} from "../../store/workspace";
import type { Novel, Relationship } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { useSelection } from "../common/useSelection";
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
  const { selected, select } = useSelection(novel.relationships);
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
    const relationship = newRelationship(newId(), pair, nowIso());
    updateNovel((current) => ({
      ...current,
      relationships: [...current.relationships, relationship],
    }));
    select(relationship.id);
  };

  const remove = () => {
    if (!selected) return;
    const question = relationTexts.confirmDelete(
      people.name(selected.sourceCharacterId),
      people.name(selected.targetCharacterId),
    );
    if (!window.confirm(question)) return;
    select(firstOtherId(novel.relationships, selected.id));
    updateNovel((current) => ({
      ...current,
      relationships: current.relationships.filter((item) => item.id !== selected.id),
    }));
  };

  const edit = (patch: Partial<Relationship>) => {
    if (!selected) return;
    const source = patch.sourceCharacterId ?? selected.sourceCharacterId;
    const target = patch.targetCharacterId ?? selected.targetCharacterId;
    const problem = checkRelationshipPair(novel.relationships, source, target, selected.id);
    if (problem) {
      window.alert(problem === "self" ? relationTexts.samePerson : relationTexts.duplicate);
      return;
    }
    updateNovel((current) => ({
      ...current,
      relationships: patchRecord(current.relationships, selected.id, {
        ...patch,
        updatedAt: nowIso(),
      }),
    }));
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
        <div className="page-actions">
          <button type="button" className="primary-button" onClick={add}>
            <Plus size={16} /> 新建关系
          </button>
          <button type="button" className="secondary-button" disabled={!selected} onClick={remove}>
            <Trash2 size={15} /> 删除关系
          </button>
        </div>
      }
    >
      <div className="relations-body">
        {novel.characters.length >= 2 && (
          <RelationshipGraph characters={novel.characters} relationships={novel.relationships} />
        )}
        {novel.relationships.length === 0 ? (
          <EmptyState title={relationTexts.emptyTitle} text={relationTexts.emptyText} />
        ) : (
          <div className="record-page">
            <RelationList
              relationships={novel.relationships}
              characters={novel.characters}
              selectedId={selected?.id ?? null}
              onSelect={select}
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
