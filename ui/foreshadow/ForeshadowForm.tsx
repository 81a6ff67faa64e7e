import { BookOpen } from "lucide-react";
import type { Chapter, Foreshadow, ForeshadowStatus } from "../../store/workspace/types";
import { FormField } from "../FormField";
import { SelectField, textOptions } from "../common/SelectField";
import { chapterById, chapterOptions } from "../common/chapterChoices";
import { foreshadowTexts } from "./texts";

export const foreshadowStatuses: ForeshadowStatus[] = ["待推进", "推进中", "已回收"];
const statusOptions = textOptions(foreshadowStatuses);

/** The detail form of the selected foreshadow; every control patches it at once. */
export function ForeshadowForm({
  foreshadow,
  chapters,
  onPatch,
  onOpen,
}: {
  foreshadow: Foreshadow;
  chapters: readonly Chapter[];
  onPatch: (patch: Partial<Foreshadow>) => void;
  onOpen: (chapterId: string) => void;
}) {
  const options = chapterOptions(chapters, foreshadowTexts.unlinkedChapter);
  const introduced = chapterById(chapters, foreshadow.introducedChapterId);
  const latest = chapterById(chapters, foreshadow.latestChapterId);
  return (
    <div className="record-detail foreshadow-detail">
      <div className="detail-heading">
        <h2>{foreshadow.title}</h2>
      </div>
      <div className="field-row">
        <FormField
          label="伏笔名称"
          value={foreshadow.title}
          onChange={(title) => onPatch({ title })}
        />
        <SelectField
          label="状态"
          value={foreshadow.status}
          options={statusOptions}
          onChange={(status) => onPatch({ status: status as ForeshadowStatus })}
        />
      </div>
      <FormField
        label="伏笔内容"
        value={foreshadow.description}
        onChange={(description) => onPatch({ description })}
        multiline
      />
      <div className="field-row">
        <SelectField
          label="首次出现章节"
          value={foreshadow.introducedChapterId ?? ""}
          options={options}
          onChange={(id) => onPatch({ introducedChapterId: id || null })}
        />
        <SelectField
          label="最新推进章节"
          value={foreshadow.latestChapterId ?? ""}
          options={options}
          onChange={(id) => onPatch({ latestChapterId: id || null })}
        />
      </div>
      <FormField
        label="计划回收方式"
        value={foreshadow.plannedResolution}
        onChange={(plannedResolution) => onPatch({ plannedResolution })}
        multiline
      />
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
