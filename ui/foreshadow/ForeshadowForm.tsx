import { BookOpen } from "lucide-react";
import type { Chapter, Foreshadow, ForeshadowStatus } from "../../store/workspace/types";
import { ChapterPicker } from "../common/ChapterPicker";
import { RecordField } from "../common/RecordField";
import { textOptions } from "../common/SelectField";
import { chapterById } from "../common/chapterChoices";
import { sameForeshadow } from "../../store/workspace/foreshadowMerge";
import { foreshadowTexts } from "./texts";

export const foreshadowStatuses: ForeshadowStatus[] = ["待推进", "推进中", "已回收"];
const statusOptions = textOptions(foreshadowStatuses);

/**
 * The detail form of the selected foreshadow; every control patches it at
 * once. A title that the load takes for the same foreshadow as another's is
 * kept as typed, with a note: at the next load the two become one.
 */
export function ForeshadowForm({
  foreshadow,
  foreshadows,
  chapters,
  onPatch,
  onOpen,
}: {
  foreshadow: Foreshadow;
  /** Every foreshadow of the novel. */
  foreshadows: readonly Foreshadow[];
  chapters: readonly Chapter[];
  onPatch: (patch: Partial<Foreshadow>) => void;
  onOpen: (chapterId: string) => void;
}) {
  const mergesWith = foreshadows.find(
    (other) => other.id !== foreshadow.id && sameForeshadow(other.title, foreshadow.title),
  );
  const introduced = chapterById(chapters, foreshadow.introducedChapterId);
  const latest = chapterById(chapters, foreshadow.latestChapterId);
  const field = { record: foreshadow, onPatch };
  return (
    <div className="record-detail foreshadow-detail">
      <div className="detail-heading">
        <h2>{foreshadow.title}</h2>
      </div>
      <div className="field-row">
        <RecordField {...field} field="title" label="伏笔名称" />
        <RecordField {...field} field="status" label="状态" options={statusOptions} />
      </div>
      {mergesWith && (
        <p className="foreshadow-merge-note" role="status">
          {foreshadowTexts.mergesWith(mergesWith.title)}
        </p>
      )}
      <RecordField {...field} field="description" label="伏笔内容" multiline />
      <div className="field-row">
        <ChapterPicker
          label="首次出现章节"
          chapters={chapters}
          value={foreshadow.introducedChapterId ?? ""}
          noneLabel={foreshadowTexts.unlinkedChapter}
          onChange={(id) => onPatch({ introducedChapterId: id || null })}
        />
        <ChapterPicker
          label="最新推进章节"
          chapters={chapters}
          value={foreshadow.latestChapterId ?? ""}
          noneLabel={foreshadowTexts.unlinkedChapter}
          onChange={(id) => onPatch({ latestChapterId: id || null })}
        />
      </div>
      <RecordField {...field} field="plannedResolution" label="计划回收方式" multiline />
      {(introduced || latest) && (
        <div className="page-actions start">
          {introduced && (
            <button
              type="button"
              className="secondary-button"
              onClick={() => onOpen(introduced.id)}
            >
              <BookOpen size={15} /> 跳转首次出现
            </button>
          )}
          {latest && (
            <button type="button" className="secondary-button" onClick={() => onOpen(latest.id)}>
              <BookOpen size={15} /> 跳转最新推进
            </button>
          )}
        </div>
      )}
    </div>
  );
}
