import { ArrowDown, ArrowUp, BookOpen } from "lucide-react";
import type { Novel, TimelineEvent } from "../../store/workspace/types";
import { FormField } from "../FormField";
import { SelectField } from "../common/SelectField";
import { chapterById, chapterOptions } from "../common/chapterChoices";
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
        <FormField label="事件时间" value={event.date} onChange={(date) => onPatch({ date })} />
        <FormField label="事件标题" value={event.title} onChange={(title) => onPatch({ title })} />
      </div>
      <SelectField
        label="关联章节"
        value={event.chapterId ?? ""}
        options={chapterOptions(novel.chapters, timelineTexts.backgroundEvent)}
        onChange={(chapterId) => onPatch({ chapterId: chapterId || null })}
      />
      <FormField
        label="事件说明"
        value={event.description}
        onChange={(description) => onPatch({ description })}
        multiline
      />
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
