import { randomUuid } from "../../engine/ids";
import { nowIso } from "../../store/clock";
import {
  addAnnotation,
  deleteAnnotation,
  toggleAnnotationResolved,
  updateAnnotation,
} from "../../store/workspace/annotations";
import type { Chapter, Id } from "../../store/workspace/types";
import { useSlicedRun } from "../common/useSlicedRun";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { ChapterSelect } from "./ChapterSelect";
import { countSteps } from "./findReplace";
import { replaceInSlices } from "./replaceInSlices";
import { useEditingChapter } from "./useChapterChoices";
import { useDebouncedValue } from "./useDebouncedValue";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { editingTexts as texts, studioTexts } from "./texts";

/** How long the find field waits after the last key before the book is counted again. */
export const findDelayMs = 250;

/** "编辑工具": find and replace across the book, chapter dependencies, annotations. */
export function EditingTab(props: StudioTabProps) {
  return (
    <div className="studio-grid">
      <FindReplace {...props} />
      <Dependencies {...props} />
      <Annotations {...props} />
    </div>
  );
}

function FindReplace({ novel, updateNovel, say, currentWorkspace }: StudioTabProps) {
  const [find, setFind] = useStudioMemory("editing.find", "");
  const [replacement, setReplacement] = useStudioMemory("editing.replacement", "");
  const settledFind = useDebouncedValue(find, findDelayMs);
  // Counted once per settled find text and chapter list, not on every key,
  // in slices: a long book's text at once held the page after each word.
  const counted = useSlicedRun(countSteps, [novel.chapters, settledFind] as const);
  // The last count of the text in the field; one of an older book only until
  // the book is counted again, and never offered for a replacement.
  const count = counted?.inputs[1] === find ? counted.value : 0;
  // In page memory: a replacement still walking the book when the author
  // comes back from another tab keeps the button disabled until it ends.
  const [replacing, setReplacing] = useStudioMemory("editing.replacing", false);
  const ready = counted?.inputs[0] === novel.chapters && count > 0 && !replacing;

  const replace = async () => {
    if (!find || !ready || !window.confirm(texts.replaceQuestion(count, find, replacement))) return;
    setReplacing(true);
    try {
      const novelId = novel.id;
      const result = await replaceInSlices(
        {
          current: () => currentWorkspace().novels.find((item) => item.id === novelId),
          update: (change) => updateNovel(change, novelId),
        },
        find,
        replacement,
        nowIso(),
        randomUuid,
      );
      if (result) say(texts.replaced(result.replaced, result.chapters));
    } finally {
      setReplacing(false);
    }
  };

  return (
    <section className="studio-card studio-wide">
      <h2>{texts.findHeading}</h2>
      <div className="studio-row">
        <label className="form-field">
          <span>{texts.find}</span>
          <input value={find} onChange={(event) => setFind(event.target.value)} />
        </label>
        <label className="form-field">
          <span>{texts.replace}</span>
          <input value={replacement} onChange={(event) => setReplacement(event.target.value)} />
        </label>
      </div>
      <p className="muted-line studio-count">{texts.found(count)}</p>
      <button
        type="button"
        className="primary-button"
        disabled={!ready}
        onClick={() => void replace()}
      >
        {texts.replaceButton}
      </button>
    </section>
  );
}

function Dependencies({ novel, patchChapter }: StudioTabProps) {
  const { chapterId, setChapterId } = useEditingChapter(novel.chapters);
  const current = novel.chapters.find((chapter) => chapter.id === chapterId);
  const dependencies = current?.dependencyIds ?? [];
  return (
    <section className="studio-card">
      <h2>{texts.dependencyHeading}</h2>
      <ChapterSelect
        label={texts.currentChapter}
        chapters={novel.chapters}
        value={chapterId}
        onChange={setChapterId}
      />
      {current && (
        <ProgressiveList
          className="studio-checklist"
          items={novel.chapters.filter((chapter) => chapter.id !== current.id)}
          renderItem={(chapter) => (
            <label key={chapter.id}>
              <input
                type="checkbox"
                checked={dependencies.includes(chapter.id)}
                onChange={(event) =>
                  patchChapter(current.id, {
                    dependencyIds: event.target.checked
                      ? [...dependencies, chapter.id]
                      : dependencies.filter((id) => id !== chapter.id),
                  })
                }
              />
              {texts.dependsOn(chapter)}
            </label>
          )}
        />
      )}
    </section>
  );
}

function Annotations({ novel, patchChapter, say }: StudioTabProps) {
  const { chapterId, setChapterId, draft, setDraft } = useEditingChapter(novel.chapters);
  const current = novel.chapters.find((chapter) => chapter.id === chapterId);
  const annotations = current?.annotations ?? [];

  /** Writes the chapter's new annotations unless it is missing or locked. */
  const write = (change: (chapter: Chapter) => Chapter) => {
    const chapter = novel.chapters.find((item) => item.id === chapterId);
    if (!chapter || chapter.locked) {
      say(studioTexts.chapterLockedOrMissing);
      return false;
    }
    return patchChapter(chapter.id, { annotations: change(chapter).annotations });
  };

  const add = () => {
    if (draft.text.trim() === "") return;
    const note = { id: randomUuid(), text: draft.text, quote: draft.quote, createdAt: nowIso() };
    if (write((chapter) => addAnnotation(chapter, note))) setDraft({ text: "", quote: "" });
  };

  const edit = (id: Id, text: string, quote: string) => {
    const nextText = window.prompt(texts.editQuestion, text);
    if (nextText === null || nextText.trim() === "") return;
    const nextQuote = window.prompt(texts.editQuoteQuestion, quote);
    if (nextQuote === null) return;
    write((chapter) => updateAnnotation(chapter, id, { text: nextText, quote: nextQuote }));
  };

  return (
    <section className="studio-card">
      <h2>{texts.annotationHeading}</h2>
      <ChapterSelect
        label={texts.chapter}
        chapters={novel.chapters}
        value={chapterId}
        onChange={setChapterId}
      />
      <label className="form-field">
        <span>{texts.newAnnotation}</span>
        <textarea
          rows={2}
          placeholder={texts.annotationPlaceholder}
          value={draft.text}
          onChange={(event) => setDraft({ ...draft, text: event.target.value })}
        />
      </label>
      <label className="form-field">
        <span>{texts.quote}</span>
        <textarea
          rows={2}
          placeholder={texts.quotePlaceholder}
          value={draft.quote}
          onChange={(event) => setDraft({ ...draft, quote: event.target.value })}
        />
      </label>
      <button type="button" className="primary-button" onClick={add}>
        {texts.addAnnotation}
      </button>
      <div className="studio-annotations">
        {annotations.map((annotation) => (
          <article
            key={annotation.id}
            data-annotation-id={annotation.id}
            className={annotation.resolved ? "studio-annotation resolved" : "studio-annotation"}
          >
            <p>{annotation.text}</p>
            {annotation.quote && <blockquote>{annotation.quote}</blockquote>}
            <div className="page-actions start">
              <button
                type="button"
                className="secondary-button small"
                onClick={() => edit(annotation.id, annotation.text, annotation.quote)}
              >
                {texts.edit}
              </button>
              <button
                type="button"
                className="secondary-button small"
                onClick={() => write((chapter) => toggleAnnotationResolved(chapter, annotation.id))}
              >
                {annotation.resolved ? texts.reopen : texts.resolve}
              </button>
              <button
                type="button"
                className="secondary-button small"
                onClick={() => {
                  if (window.confirm(texts.removeQuestion))
                    write((chapter) => deleteAnnotation(chapter, annotation.id));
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
