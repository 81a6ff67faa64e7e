import { memo } from "react";
import type { Chapter, Id } from "../../store/workspace/types";
import type { SelectOption } from "../common/SelectField";
import { WindowedList } from "../common/WindowedList";
import { chapterLength } from "../common/chapterLength";
import { grouped } from "../workbench/numbers";
import { lockTexts } from "../workbench/chapterOps";
import { volumeTexts } from "./texts";

export interface VolumeChaptersProps {
  chapters: readonly Chapter[];
  volumeOptions: readonly SelectOption[];
  onOpen: (chapterId: Id) => void;
  onMove: (chapterId: Id, volumeId: Id) => void;
}

/**
 * The chapters of one volume, each opening its chapter and offering a move to
 * another volume; only those in view are rendered. Kept apart from the
 * volume's fields, so typing a title or an outline does not lay out a long
 * chapter list again.
 */
export const VolumeChapters = memo(function VolumeChapters({
  chapters,
  volumeOptions,
  onOpen,
  onMove,
}: VolumeChaptersProps) {
  if (chapters.length === 0) return <p className="muted-line">{volumeTexts.noChapters}</p>;
  const options = volumeOptions.map((option) => (
    <option key={option.value} value={option.value}>
      {option.label}
    </option>
  ));
  return (
    <WindowedList
      as="ul"
      className="volume-chapters"
      items={chapters}
      itemKey={(chapter) => chapter.id}
      estimatedHeight={36}
      gap={6}
      renderItem={(chapter) => (
        <>
          <button type="button" onClick={() => onOpen(chapter.id)}>
            <i className={`status-dot status-${chapter.status}`} aria-hidden="true" />
            <span className="volume-chapter-title">
              第{chapter.number}章 {chapter.title}
            </span>
            <span className="muted-line">{grouped(chapterLength(chapter))} 字</span>
          </button>
          <select
            aria-label={`第${chapter.number}章所属分卷`}
            value={chapter.volumeId ?? ""}
            disabled={chapter.locked === true}
            title={chapter.locked ? lockTexts.badgeTitle : undefined}
            onChange={(event) => onMove(chapter.id, event.target.value)}
          >
            {options}
          </select>
        </>
      )}
    />
  );
});
