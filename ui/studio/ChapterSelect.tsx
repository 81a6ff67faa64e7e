import type { Chapter, Id } from "../../store/workspace/types";
import { studioTexts } from "./texts";

export interface ChapterSelectProps {
  label: string;
  chapters: readonly Chapter[];
  value: Id;
  onChange: (id: Id) => void;
  /** The label of a first option for no chapter (value ""). */
  none?: string;
  optionLabel?: (chapter: Chapter) => string;
  compact?: boolean;
}

/** A labelled choice of the novel's chapters, "第{number}章 {title}" by default. */
export function ChapterSelect({
  label,
  chapters,
  value,
  onChange,
  none,
  optionLabel = studioTexts.chapterLabel,
  compact = false,
}: ChapterSelectProps) {
  return (
    <label className={compact ? "form-field compact" : "form-field"}>
      <span>{label}</span>
      <select value={value} onChange={(event) => onChange(event.target.value)}>
        {none !== undefined && <option value="">{none}</option>}
        {chapters.map((chapter) => (
          <option key={chapter.id} value={chapter.id}>
            {optionLabel(chapter)}
          </option>
        ))}
      </select>
    </label>
  );
}
