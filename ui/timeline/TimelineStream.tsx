import type { Chapter, TimelineEvent } from "../../store/workspace/types";
import { chapterById } from "../common/chapterChoices";
import { WindowedList } from "../common/WindowedList";
import { timelineTexts } from "./texts";

function chapterLine(event: TimelineEvent, chapters: readonly Chapter[]): string {
  if (!event.chapterId) return timelineTexts.backgroundEvent;
  return timelineTexts.linkedChapter(chapterById(chapters, event.chapterId)?.number ?? "-");
}

/** The events in story order, each a button that selects it; only those in view are rendered. */
export function TimelineStream({
  events,
  chapters,
  selectedId,
  onSelect,
}: {
  events: readonly TimelineEvent[];
  chapters: readonly Chapter[];
  selectedId: string | null;
  onSelect: (id: string) => void;
}) {
  return (
    <WindowedList
      as="ol"
      className="timeline-stream"
      items={events}
      itemKey={(event) => event.id}
      estimatedHeight={138}
      gap={10}
      arrowKeys
      renderItem={(event, index) => (
        <>
          <span className="timeline-position">{index + 1}</span>
          <button
            type="button"
            className={event.id === selectedId ? "record-card active" : "record-card"}
            onClick={() => onSelect(event.id)}
          >
            <span className="timeline-card-text">
              <span className="timeline-date">{event.date}</span>
              <strong>{event.title}</strong>
              <span className="muted-line clamp-2">
                {event.description || timelineTexts.noDescription}
              </span>
              <span className="muted-line">{chapterLine(event, chapters)}</span>
            </span>
          </button>
        </>
      )}
    />
  );
}
