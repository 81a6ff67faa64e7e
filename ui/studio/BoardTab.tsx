import { useMemo, useState } from "react";
import type { Chapter, ChapterWorkflowStatus, Id } from "../../store/workspace/types";
import { dependencyRows, moveChapterOnBoard, moveChaptersToVolume } from "./chapterEdits";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { boardTexts as texts, studioTexts } from "./texts";

const dragType = "text/chapter";

/** "大纲看板": chapter cards to sort by dragging, batch moves to a volume, the dependency map. */
export function BoardTab({ novel, updateNovel, openChapter, patchChapter }: StudioTabProps) {
  const [chosen, setSelected] = useStudioMemory<Id[]>("board.selected", []);
  // The chapters still in the novel: a pull, a restore or a deletion elsewhere
  // may have taken chosen ones away since.
  const selected = useMemo(() => {
    const present = new Set(novel.chapters.map((chapter) => chapter.id));
    return chosen.filter((id) => present.has(id));
  }, [chosen, novel.chapters]);
  const [dropTarget, setDropTarget] = useState<Id | null>(null);
  const volumes = [...novel.volumes].sort((a, b) => a.order - b.order);
  const rows = dependencyRows(novel.chapters);

  const toggle = (id: Id, on: boolean) =>
    setSelected((current) => (on ? [...current, id] : current.filter((item) => item !== id)));

  return (
    <div className="studio-grid">
      <section className="studio-card studio-wide">
        <h2>{texts.heading}</h2>
        <p className="muted-line">{texts.note}</p>
        <div className="studio-batch">
          <strong>{texts.selected(selected.length)}</strong>
          {volumes.map((volume) => (
            <button
              key={volume.id}
              type="button"
              className="secondary-button small"
              disabled={selected.length === 0}
              onClick={() => {
                const ids = selected;
                updateNovel((current) => moveChaptersToVolume(current, ids, volume.id));
                setSelected([]);
              }}
            >
              {texts.moveTo(volume.title)}
            </button>
          ))}
        </div>
        <ProgressiveList
          className="studio-board"
          items={novel.chapters}
          renderItem={(chapter) => (
            <div
              key={chapter.id}
              data-chapter-id={chapter.id}
              className={[
                "studio-board-card",
                chapter.locked ? "locked" : "",
                dropTarget === chapter.id ? "drop-target" : "",
              ].join(" ")}
              draggable
              onDragStart={(event) => {
                event.dataTransfer.setData(dragType, chapter.id);
                event.dataTransfer.effectAllowed = "move";
              }}
              onDragOver={(event) => {
                if (!event.dataTransfer.types.includes(dragType)) return;
                event.preventDefault();
                setDropTarget(chapter.id);
              }}
              onDragLeave={() =>
                setDropTarget((current) => (current === chapter.id ? null : current))
              }
              onDrop={(event) => {
                event.preventDefault();
                setDropTarget(null);
                const dragged = event.dataTransfer.getData(dragType);
                if (dragged)
                  updateNovel((current) => moveChapterOnBoard(current, dragged, chapter.id));
              }}
            >
              <BoardCard
                chapter={chapter}
                volumes={volumes}
                selected={selected.includes(chapter.id)}
                onSelect={(on) => toggle(chapter.id, on)}
                onOpen={() => openChapter(chapter.id)}
                onPatch={(patch) => patchChapter(chapter.id, patch)}
              />
            </div>
          )}
        />
      </section>
      <section className="studio-card studio-wide">
        <h2>{texts.dependencies}</h2>
        <p className="muted-line">{texts.dependenciesNote}</p>
        {rows.length === 0 ? (
          <p className="studio-empty">{texts.noDependencies}</p>
        ) : (
          <ul className="studio-dependencies">
            {rows.map(({ prerequisite, dependent }) => (
              <li key={`${prerequisite.id}-${dependent.id}`}>
                <button
                  type="button"
                  className="link-button"
                  onClick={() => openChapter(prerequisite.id)}
                >
                  {studioTexts.chapterLabel(prerequisite)}
                </button>
                <span aria-hidden>→</span>
                <button
                  type="button"
                  className="link-button"
                  onClick={() => openChapter(dependent.id)}
                >
                  {studioTexts.chapterLabel(dependent)}
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}

function BoardCard({
  chapter,
  volumes,
  selected,
  onSelect,
  onOpen,
  onPatch,
}: {
  chapter: Chapter;
  volumes: Array<{ id: Id; title: string }>;
  selected: boolean;
  onSelect: (on: boolean) => void;
  onOpen: () => void;
  onPatch: (patch: Partial<Chapter>) => void;
}) {
  return (
    <>
      <input
        type="checkbox"
        aria-label={`选择第${chapter.number}章`}
        checked={selected}
        onChange={(event) => onSelect(event.target.checked)}
      />
      <button type="button" className="link-button studio-board-title" onClick={onOpen}>
        {studioTexts.chapterLabel(chapter)}
      </button>
      <select
        aria-label="写作状态"
        value={chapter.workflowStatus ?? "planned"}
        onChange={(event) =>
          onPatch({ workflowStatus: event.target.value as ChapterWorkflowStatus })
        }
      >
        {texts.workflow.map(([value, label]) => (
          <option key={value} value={value}>
            {label}
          </option>
        ))}
      </select>
      <select
        aria-label="所属分卷"
        value={chapter.volumeId ?? ""}
        onChange={(event) => onPatch({ volumeId: event.target.value || null })}
      >
        {!volumes.some((volume) => volume.id === chapter.volumeId) && <option value="">—</option>}
        {volumes.map((volume) => (
          <option key={volume.id} value={volume.id}>
            {volume.title}
          </option>
        ))}
      </select>
      <button
        type="button"
        className={chapter.bookmarked ? "toggle-button on" : "toggle-button"}
        onClick={() => onPatch({ bookmarked: !chapter.bookmarked })}
      >
        {chapter.bookmarked ? texts.bookmarked : texts.bookmark}
      </button>
      <button
        type="button"
        className={chapter.locked ? "toggle-button on" : "toggle-button"}
        onClick={() => onPatch({ locked: !chapter.locked })}
      >
        {chapter.locked ? texts.locked : texts.lock}
      </button>
    </>
  );
}
