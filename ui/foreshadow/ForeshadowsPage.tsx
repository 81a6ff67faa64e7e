// The foreshadow page: a filter by status, the foreshadows that pass it, and
// the selected one's form.
import { useState } from "react";
import { Plus, Trash2 } from "lucide-react";
import { newId } from "../../store/workspace/constants";
import { deleteForeshadow, firstOtherId, patchRecord } from "../../store/workspace";
import type { Foreshadow, ForeshadowStatus, Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { useSelection } from "../common/useSelection";
import { ForeshadowCard } from "./ForeshadowCard";
import { ForeshadowForm, foreshadowStatuses } from "./ForeshadowForm";
import { newForeshadow } from "./newRecords";
import { foreshadowTexts } from "./texts";
import "../common/storyPages.css";
import "./foreshadow.css";

export interface ForeshadowsPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
  onOpen: (chapterId: string) => void;
}

type Filter = "全部" | ForeshadowStatus;

export function ForeshadowsPage({ novel, updateNovel, onOpen }: ForeshadowsPageProps) {
  const { selected, select } = useSelection(novel.foreshadows);
  const [filter, setFilter] = useState<Filter>("全部");
  const listed = novel.foreshadows.filter(
    (foreshadow) => filter === "全部" || foreshadow.status === filter,
  );
  const countOf = (value: Filter) =>
    value === "全部"
      ? novel.foreshadows.length
      : novel.foreshadows.filter((foreshadow) => foreshadow.status === value).length;

  const add = () => {
    const foreshadow = newForeshadow(newId());
    updateNovel((current) => ({ ...current, foreshadows: [...current.foreshadows, foreshadow] }));
    select(foreshadow.id);
  };

  const remove = () => {
    if (!selected || !window.confirm(foreshadowTexts.confirmDelete(selected.title))) return;
    select(firstOtherId(novel.foreshadows, selected.id));
    updateNovel((current) => deleteForeshadow(current, selected.id));
  };

  const patch = (fields: Partial<Foreshadow>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      foreshadows: patchRecord(current.foreshadows, selected.id, fields),
    }));
  };

  return (
    <PageFrame
      eyebrow="线索与回收"
      title="伏笔管理"
      action={
        <div className="page-actions">
          <button type="button" className="primary-button" onClick={add}>
            <Plus size={16} /> 新建伏笔
          </button>
          <button type="button" className="secondary-button" disabled={!selected} onClick={remove}>
            <Trash2 size={15} /> 删除伏笔
          </button>
        </div>
      }
    >
      <div className="foreshadow-filters" role="group" aria-label="按状态筛选">
        {(["全部", ...foreshadowStatuses] as Filter[]).map((value) => (
          <button
            key={value}
            type="button"
            className={value === filter ? "filter-chip active" : "filter-chip"}
            aria-pressed={value === filter}
            onClick={() => setFilter(value)}
          >
            {value} <b>{countOf(value)}</b>
          </button>
        ))}
      </div>
      <div className="record-page">
        <div className="record-list">
          {novel.foreshadows.length === 0 ? (
            <EmptyState title={foreshadowTexts.emptyTitle} text={foreshadowTexts.emptyText} />
          ) : (
            listed.length === 0 && <p className="muted-line">{foreshadowTexts.emptyFilter}</p>
          )}
          {listed.map((foreshadow) => (
            <ForeshadowCard
              key={foreshadow.id}
              foreshadow={foreshadow}
              chapters={novel.chapters}
              active={foreshadow.id === selected?.id}
              onSelect={() => select(foreshadow.id)}
            />
          ))}
        </div>
        {selected && (
          <ForeshadowForm
            key={selected.id}
            foreshadow={selected}
            chapters={novel.chapters}
            onPatch={patch}
            onOpen={onOpen}
          />
        )}
      </div>
    </PageFrame>
  );
}
