// The timeline page: the story's events in the order the author sets, and the
// selected event's form.
import { Plus, Trash2 } from "lucide-react";
import { newId } from "../../store/workspace/constants";
import {
  deleteTimelineEvent,
  firstOtherId,
  patchRecord,
  swapWithNeighbour,
} from "../../store/workspace";
import type { Novel, TimelineEvent } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { useSelection } from "../common/useSelection";
import { TimelineEventForm } from "./TimelineEventForm";
import { TimelineStream } from "./TimelineStream";
import { newTimelineEvent } from "./newRecords";
import { timelineTexts } from "./texts";
import "../common/storyPages.css";
import "./timeline.css";

export interface TimelinePageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
  onOpen: (chapterId: string) => void;
}

export function TimelinePage({ novel, updateNovel, onOpen }: TimelinePageProps) {
  const { selected, select } = useSelection(novel.timeline);

  const add = () => {
    const event = newTimelineEvent(newId());
    updateNovel((current) => ({ ...current, timeline: [...current.timeline, event] }));
    select(event.id);
  };

  const remove = () => {
    if (!selected || !window.confirm(timelineTexts.confirmDelete(selected.title))) return;
    select(firstOtherId(novel.timeline, selected.id));
    updateNovel((current) => deleteTimelineEvent(current, selected.id));
  };

  const patch = (fields: Partial<TimelineEvent>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      timeline: patchRecord(current.timeline, selected.id, fields),
    }));
  };

  const move = (step: -1 | 1) => {
    if (!selected) return;
    updateNovel((current) => {
      const timeline = swapWithNeighbour(current.timeline, selected.id, step);
      return timeline === current.timeline ? current : { ...current, timeline };
    });
  };

  return (
    <PageFrame
      eyebrow="故事时序"
      title="时间线"
      action={
        <div className="page-actions">
          <button type="button" className="primary-button" onClick={add}>
            <Plus size={16} /> 新建事件
          </button>
          <button type="button" className="secondary-button" disabled={!selected} onClick={remove}>
            <Trash2 size={15} /> 删除事件
          </button>
        </div>
      }
    >
      <div className="record-page">
        <div className="record-list">
          {novel.timeline.length === 0 && (
            <EmptyState title={timelineTexts.emptyTitle} text={timelineTexts.emptyText} />
          )}
          <TimelineStream
            events={novel.timeline}
            chapters={novel.chapters}
            selectedId={selected?.id ?? null}
            onSelect={select}
          />
        </div>
        {selected && (
          <TimelineEventForm
            key={selected.id}
            event={selected}
            novel={novel}
            onPatch={patch}
            onMove={move}
            onOpen={onOpen}
          />
        )}
      </div>
    </PageFrame>
  );
}
