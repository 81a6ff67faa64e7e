// The volumes page: the volumes in their order with their size, and the
// selected volume's title, place, outline and chapters.
import { useCallback, useDeferredValue, useMemo, useState } from "react";
import { ArrowDown, ArrowUp, Plus, Trash2 } from "lucide-react";
import { newId } from "../../store/workspace/constants";
import {
  deleteVolume,
  moveVolume,
  newVolume,
  patchRecord,
  previewVolumeDeletion,
  listedVolumeOf,
  volumesByOrder,
} from "../../store/workspace";
import type { Id, Novel, Volume } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { FormField } from "../FormField";
import { chapterLength } from "../common/chapterLength";
import { volumeTexts } from "./texts";
import { VolumeChapters } from "./VolumeChapters";
import { onFirstClick } from "../common/firstClick";
import "../common/storyPages.css";
import "./volumes.css";

export interface VolumesPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
  /** Makes the chapter active and shows it in the workbench. */
  selectChapter: (chapterId: Id) => void;
}

export function VolumesPage({ novel, updateNovel, selectChapter }: VolumesPageProps) {
  const ordered = useMemo(() => volumesByOrder(novel.volumes), [novel.volumes]);
  const [selectedId, select] = useState<Id | null>(() => ordered[0]?.id ?? null);
  const selected = novel.volumes.find((volume) => volume.id === selectedId) ?? null;

  // Which volume lists a chapter depends on the volumes' ids and order alone:
  // typing a volume's title or outline keeps the chapter list as it is.
  const idsKey = ordered.map((volume) => volume.id).join("\n");
  const listedVolume = useMemo(() => listedVolumeOf(ordered), [idsKey]);
  const figures = useMemo(() => {
    const byVolume = new Map<Id, { chapters: number; chars: number }>();
    for (const chapter of novel.chapters) {
      const volumeId = listedVolume(chapter);
      if (!volumeId) continue;
      const figure = byVolume.get(volumeId) ?? { chapters: 0, chars: 0 };
      figure.chapters += 1;
      figure.chars += chapterLength(chapter);
      byVolume.set(volumeId, figure);
    }
    return byVolume;
  }, [novel.chapters, listedVolume]);

  // The chapter list depends on the volumes' names only, and follows a title
  // being typed a moment later rather than on every key.
  const namesKey = ordered.map((volume) => `${volume.id}\n${volume.title}`).join("\n\n");
  const volumeOptions = useMemo(
    () => ordered.map((volume) => ({ value: volume.id, label: volume.title })),
    [namesKey],
  );
  const deferredOptions = useDeferredValue(volumeOptions);
  const chapters = useMemo(
    () => novel.chapters.filter((chapter) => listedVolume(chapter) === selectedId),
    [novel.chapters, selectedId, listedVolume],
  );

  const add = () => {
    const volume = newVolume(novel, newId());
    updateNovel((current) => ({ ...current, volumes: [...current.volumes, volume] }));
    select(volume.id);
  };

  const patch = (fields: Partial<Volume>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      volumes: patchRecord(current.volumes, selected.id, fields),
    }));
  };

  const remove = () => {
    if (!selected) return;
    const preview = previewVolumeDeletion(novel, selected.id);
    if (!preview) return;
    const question = volumeTexts.confirmDelete(
      preview.removedTitle,
      preview.chapterCount,
      preview.fallbackTitle,
    );
    if (!window.confirm(question)) return;
    updateNovel((current) => deleteVolume(current, preview.removedVolumeId));
    select(preview.fallbackVolumeId);
  };

  // A locked chapter keeps its volume, as everywhere else it is moved from.
  const moveChapter = useCallback(
    (chapterId: Id, volumeId: Id) =>
      updateNovel((current) =>
        current.chapters.some((chapter) => chapter.id === chapterId && !chapter.locked)
          ? { ...current, chapters: patchRecord(current.chapters, chapterId, { volumeId }) }
          : current,
      ),
    [updateNovel],
  );

  const single = novel.volumes.length <= 1;

  return (
    <PageFrame
      eyebrow="长篇结构"
      title="分卷管理"
      action={
        // The second click of a double click would add a second volume.
        <button type="button" className="primary-button" onClick={onFirstClick(add)}>
          <Plus size={16} /> 新建分卷
        </button>
      }
    >
      <div className="record-page volumes-page">
        <div className="record-list">
          {ordered.map((volume) => {
            const figure = figures.get(volume.id) ?? { chapters: 0, chars: 0 };
            return (
              <button
                key={volume.id}
                type="button"
                className={
                  volume.id === selectedId
                    ? "record-card volume-card active"
                    : "record-card volume-card"
                }
                onClick={() => select(volume.id)}
              >
                <span className="volume-order">{volume.order}</span>
                <span className="volume-card-text">
                  <strong>{volume.title}</strong>
                  <span className="muted-line">
                    {volumeTexts.volumeSize(figure.chapters, figure.chars)}
                  </span>
                </span>
              </button>
            );
          })}
        </div>
        {selected && (
          <div className="record-detail volume-detail">
            <div className="detail-heading">
              <div className="volume-title-field">
                <FormField
                  label="分卷名称"
                  value={selected.title}
                  onChange={(title) => patch({ title })}
                />
              </div>
              <span className="volume-place">第 {selected.order} 卷</span>
            </div>
            <div className="page-actions start">
              <button
                type="button"
                className="secondary-button small"
                disabled={single}
                onClick={() => updateNovel((current) => moveVolume(current, selected.id, -1))}
              >
                <ArrowUp size={14} /> 上移
              </button>
              <button
                type="button"
                className="secondary-button small"
                disabled={single}
                onClick={() => updateNovel((current) => moveVolume(current, selected.id, 1))}
              >
                <ArrowDown size={14} /> 下移
              </button>
              <button
                type="button"
                className="secondary-button small danger-text"
                disabled={single}
                onClick={remove}
              >
                <Trash2 size={14} /> 删除
              </button>
            </div>
            <label className="form-field">
              <span>分卷大纲</span>
              <textarea
                value={selected.outline}
                placeholder={volumeTexts.outlinePlaceholder}
                onChange={(event) => patch({ outline: event.target.value })}
              />
            </label>
            <section className="detail-section">
              <h3>章节</h3>
              <VolumeChapters
                chapters={chapters}
                volumeOptions={deferredOptions}
                onOpen={selectChapter}
                onMove={moveChapter}
              />
            </section>
          </div>
        )}
      </div>
    </PageFrame>
  );
}
