// The timeline page: the story's events in the order the author sets, and the
// selected event's form.
import { newId } from "../../store/workspace/constants";
import { deleteTimelineEvent, swapWithNeighbour } from "../../store/workspace";
import type { Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { RecordActions } from "../common/RecordActions";
import { useRecordList } from "../common/useRecordList";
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
  const list = useRecordList(novel, updateNovel, "timeline");
  const { selected } = list;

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
        <RecordActions
          addLabel="新建事件"
          deleteLabel="删除事件"
          onAdd={() => list.add(newTimelineEvent(newId()))}
          onDelete={() =>
            list.removeSelected(
              (event) => timelineTexts.confirmDelete(event.title),
              deleteTimelineEvent,
            )
          }
          canDelete={selected !== null}
        />
      }
    >
      <div className="record-page">
        <div className="record-list">
          {list.records.length === 0 && (
            <EmptyState title={timelineTexts.emptyTitle} text={timelineTexts.emptyText} />
          )}
          <TimelineStream
            events={list.records}
            chapters={novel.chapters}
            selectedId={selected?.id ?? null}
            onSelect={list.select}
          />
        </div>
        {selected && (
          <TimelineEventForm
            key={selected.id}
            event={selected}
            novel={novel}
            onPatch={list.patch}
            onMove={move}
            onOpen={onOpen}
          />
        )}
      </div>
    </PageFrame>
  );
}
