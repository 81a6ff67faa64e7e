// The foreshadow page: a filter by status, the foreshadows that pass it (only
// those in view rendered: syncs and the planner leave hundreds), and the
// selected one's form.
import { useState } from "react";
import { newId } from "../../store/workspace/constants";
import { deleteForeshadow } from "../../store/workspace";
import type { ForeshadowStatus, Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { RecordActions } from "../common/RecordActions";
import { WindowedList } from "../common/WindowedList";
import { useRecordList } from "../common/useRecordList";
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
  const list = useRecordList(novel, updateNovel, "foreshadows");
  const { selected } = list;
  const [filter, setFilter] = useState<Filter>("全部");
  const listed = list.records.filter(
    (foreshadow) => filter === "全部" || foreshadow.status === filter,
  );
  const countOf = (value: Filter) =>
    value === "全部"
      ? list.records.length
      : list.records.filter((foreshadow) => foreshadow.status === value).length;

  return (
    <PageFrame
      eyebrow="线索与回收"
      title="伏笔管理"
      action={
        <RecordActions
          addLabel="新建伏笔"
          deleteLabel="删除伏笔"
          onAdd={() => list.add(newForeshadow(newId(), list.records))}
          onDelete={() =>
            list.removeSelected(
              (foreshadow) => foreshadowTexts.confirmDelete(foreshadow.title),
              deleteForeshadow,
            )
          }
          canDelete={selected !== null}
        />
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
          {list.records.length === 0 ? (
            <EmptyState title={foreshadowTexts.emptyTitle} text={foreshadowTexts.emptyText} />
          ) : (
            listed.length === 0 && <p className="muted-line">{foreshadowTexts.emptyFilter}</p>
          )}
          <WindowedList
            className="record-cards"
            items={listed}
            itemKey={(foreshadow) => foreshadow.id}
            estimatedHeight={128}
            gap={10}
            arrowKeys
            renderItem={(foreshadow) => (
              <ForeshadowCard
                foreshadow={foreshadow}
                chapters={novel.chapters}
                active={foreshadow.id === selected?.id}
                onSelect={() => list.select(foreshadow.id)}
              />
            )}
          />
        </div>
        {selected && (
          <ForeshadowForm
            key={selected.id}
            foreshadow={selected}
            foreshadows={list.records}
            chapters={novel.chapters}
            onPatch={list.patch}
            onOpen={onOpen}
          />
        )}
      </div>
    </PageFrame>
  );
}
