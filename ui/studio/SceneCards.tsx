import { randomUuid } from "../../engine/ids";
import {
  addSceneCard,
  deleteSceneCard,
  moveSceneCard,
  sceneEditorState,
  updateSceneCard,
} from "../../store/workspace/sceneCards";
import { sortByOrder } from "../../store/workspace/ordering";
import type { Chapter } from "../../store/workspace/types";
import { ChapterSelect } from "./ChapterSelect";
import { useSceneEditor } from "./useChapterChoices";
import type { StudioTabProps } from "./studioProps";
import { qualityTabTexts as texts, studioTexts } from "./texts";

/** "场景卡": the scene cards of one chapter, with an editor for a new or a chosen card. */
export function SceneCards({ novel, patchChapter, say }: StudioTabProps) {
  const { editor, setEditor, reset } = useSceneEditor(novel.chapters);
  const chapter = novel.chapters.find((item) => item.id === editor.sceneChapterId);
  const cards = sortByOrder(chapter?.sceneCards ?? []);

  /** Writes the chapter's new cards unless it is missing or locked. */
  const write = (change: (chapter: Chapter) => Chapter) => {
    if (!chapter || chapter.locked) {
      say(studioTexts.chapterLockedOrMissing);
      return false;
    }
    return patchChapter(chapter.id, { sceneCards: change(chapter).sceneCards });
  };

  const save = () => {
    if (editor.sceneDraft.title.trim() === "") return;
    const { sceneDraft } = editor;
    // A card this chapter does not hold cannot be updated: the draft becomes a new card.
    const editingSceneId = cards.some((card) => card.id === editor.editingSceneId)
      ? editor.editingSceneId
      : null;
    const written = write((current) =>
      editingSceneId
        ? updateSceneCard(current, editingSceneId, sceneDraft)
        : addSceneCard(current, { ...sceneDraft, id: randomUuid() }),
    );
    if (written) reset(editor.sceneChapterId);
  };

  return (
    <section className="studio-card studio-wide">
      <h2>{texts.scenesHeading}</h2>
      <ChapterSelect
        label={texts.sceneChapter}
        chapters={novel.chapters}
        value={editor.sceneChapterId}
        onChange={reset}
      />
      <div className="studio-scene-form">
        {texts.sceneFields.map(([field, label]) => (
          <label key={field} className="form-field">
            <span>{label}</span>
            <input
              value={editor.sceneDraft[field]}
              onChange={(event) =>
                setEditor((current) => ({
                  ...current,
                  sceneDraft: { ...current.sceneDraft, [field]: event.target.value },
                }))
              }
            />
          </label>
        ))}
      </div>
      <div className="page-actions start">
        <button type="button" className="primary-button" onClick={save}>
          {editor.editingSceneId ? texts.saveScene : texts.addScene}
        </button>
        {editor.editingSceneId && (
          <button
            type="button"
            className="secondary-button"
            onClick={() => reset(editor.sceneChapterId)}
          >
            {texts.cancelEdit}
          </button>
        )}
      </div>
      <div className="studio-scenes">
        {cards.map((card) => (
          <article key={card.id} className="studio-scene" data-scene-id={card.id}>
            <strong>{`${card.order}. ${card.title}`}</strong>
            <small>{`${card.time} · ${card.location} · ${card.viewpoint}`}</small>
            <p>
              {`目标：${card.goal}`}
              <br />
              {`冲突：${card.conflict}`}
              <br />
              {`结果：${card.outcome}`}
            </p>
            <div className="page-actions start">
              <button
                type="button"
                className="secondary-button small"
                onClick={() =>
                  setEditor({
                    sceneChapterId: editor.sceneChapterId,
                    editingSceneId: card.id,
                    sceneDraft: {
                      title: card.title,
                      location: card.location,
                      time: card.time,
                      viewpoint: card.viewpoint,
                      goal: card.goal,
                      conflict: card.conflict,
                      outcome: card.outcome,
                    },
                  })
                }
              >
                {texts.edit}
              </button>
              <button
                type="button"
                className="secondary-button small"
                disabled={card.order <= 1}
                onClick={() => write((current) => moveSceneCard(current, card.id, -1))}
              >
                {texts.up}
              </button>
              <button
                type="button"
                className="secondary-button small"
                disabled={card.order >= cards.length}
                onClick={() => write((current) => moveSceneCard(current, card.id, 1))}
              >
                {texts.down}
              </button>
              <button
                type="button"
                className="secondary-button small"
                onClick={() => {
                  if (!window.confirm(texts.removeQuestion)) return;
                  if (
                    write((current) => deleteSceneCard(current, card.id)) &&
                    editor.editingSceneId === card.id
                  )
                    setEditor(sceneEditorState(editor.sceneChapterId));
                }}
              >
                {texts.remove}
              </button>
            </div>
          </article>
        ))}
      </div>
    </section>
  );
}
