import type { Chapter, Id } from "../../store/workspace/types";
import { ChapterPicker } from "../common/ChapterPicker";
import { studioTexts } from "./texts";

export interface ChapterSelectProps {
  label: string;
  chapters: readonly Chapter[];
  value: Id;
  onChange: (id: Id) => void;
  /** The label of a first choice for no chapter (value ""). */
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
    <ChapterPicker
      label={label}
      chapters={chapters}
      value={value}
      noneLabel={none}
      onChange={onChange}
      choiceLabel={optionLabel}
      className={compact ? "compact" : undefined}
    />
  );
}
