import { ArrowDown, ArrowUp, BookOpen } from "lucide-react";
import type { Novel, TimelineEvent } from "../../store/workspace/types";
import { ChapterPicker } from "../common/ChapterPicker";
import { RecordField } from "../common/RecordField";
import { chapterById } from "../common/chapterChoices";
import { IdChecklist } from "./IdChecklist";
import { timelineTexts } from "./texts";

export interface TimelineEventFormProps {
  event: TimelineEvent;
  novel: Novel;
  onPatch: (patch: Partial<TimelineEvent>) => void;
  onMove: (step: -1 | 1) => void;
  onOpen: (chapterId: string) => void;
}

/** The detail form of the selected event; every control patches it at once. */
export function TimelineEventForm({
  event,
  novel,
  onPatch,
  onMove,
  onOpen,
}: TimelineEventFormProps) {
  const chapter = chapterById(novel.chapters, event.chapterId);
  const field = { record: event, onPatch };
  return (
    <div className="record-detail timeline-detail">
      <div className="detail-heading">
        <h2>{event.title}</h2>
        <div className="page-actions">
          <button type="button" className="secondary-button small" onClick={() => onMove(-1)}>
            <ArrowUp size={14} /> 顺序上移
          </button>
          <button type="button" className="secondary-button small" onClick={() => onMove(1)}>
            <ArrowDown size={14} /> 顺序下移
          </button>
        </div>
      </div>
      <div className="field-row">
        <RecordField {...field} field="date" label="事件时间" />
        <RecordField {...field} field="title" label="事件标题" />
      </div>
      <ChapterPicker
        label="关联章节"
        chapters={novel.chapters}
        value={event.chapterId ?? ""}
        noneLabel={timelineTexts.backgroundEvent}
        onChange={(chapterId) => onPatch({ chapterId: chapterId || null })}
      />
      <RecordField {...field} field="description" label="事件说明" multiline />
      <IdChecklist
        label="关联人物"
        records={novel.characters}
        selectedIds={event.characterIds ?? []}
        onChange={(characterIds) => onPatch({ characterIds })}
      />
      <IdChecklist
        label="关联剧情线"
        records={novel.plotLines}
        selectedIds={event.plotLineIds ?? []}
        onChange={(plotLineIds) => onPatch({ plotLineIds })}
      />
      {chapter && (
        <div>
          <button type="button" className="secondary-button" onClick={() => onOpen(chapter.id)}>
            <BookOpen size={15} /> 跳转到关联章节
          </button>
        </div>
      )}
    </div>
  );
}
