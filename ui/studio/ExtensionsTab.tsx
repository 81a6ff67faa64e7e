import { errorText } from "../../store/errorText";
import { labTexts } from "../../engine/writingLab";
import { useAnswerLine } from "../common/useCardAnswer";
import { htmlToLines } from "../../engine/studioText";
import { headText } from "../../store/workspace/textCuts";
import { addOllamaProvider } from "../../store/workspace/ollamaProvider";
import {
  buildCoverDataUrl,
  coverGeneratedMessage,
  exportMobileReadingPage,
} from "../../io/localPublishing";
import type { Preferences } from "../../store/workspace/types";
import { ChapterSelect } from "./ChapterSelect";
import { useDebouncedValue } from "./useDebouncedValue";
import { useSimilaritySearch } from "./useSimilaritySearch";
import { useLab } from "./useLab";
import { useSceneEditor } from "./useChapterChoices";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { defaultReminderDays, reminderDays } from "./studioTools";
import { extensionTexts as texts, studioTexts } from "./texts";

const searchDelayMs = 250;

/** "扩展能力": similarity search, local model and workflows, read-aloud and access, publishing. */
export function ExtensionsTab(props: StudioTabProps) {
  return (
    <div className="studio-grid">
      <Search {...props} />
      <Workflows {...props} />
      <Access {...props} />
      <Publishing {...props} />
    </div>
  );
}

function Search({ novel, openChapter }: StudioTabProps) {
  const [query, setQuery] = useStudioMemory("extensions.query", "");
  const settled = useDebouncedValue(query, searchDelayMs);
  const hits = useSimilaritySearch(settled, novel.chapters);
  return (
    <section className="studio-card studio-wide">
      <h2>{texts.searchHeading}</h2>
      <p className="muted-line">{texts.searchNote}</p>
      <input
        className="studio-filter"
        aria-label={texts.searchHeading}
        placeholder={texts.searchPlaceholder}
        value={query}
        onChange={(event) => setQuery(event.target.value)}
      />
      <div className="studio-findings">
        {hits.map((hit) => (
          <button
            key={hit.chapter.id}
            type="button"
            className="studio-finding"
            onClick={() => openChapter(hit.chapter.id)}
          >
            <strong>{studioTexts.chapterLabel(hit.chapter)}</strong>
            <small>{texts.similarity(hit.score)}</small>
            <span>{hit.chapter.summary || headText(htmlToLines(hit.chapter.content), 100)}</span>
          </button>
        ))}
      </div>
    </section>
  );
}

function Workflows(props: StudioTabProps) {
  const lab = useLab(props);
  const { updateData, say, workspace } = props;
  return (
    <section className="studio-card">
      <h2>{texts.workflowHeading}</h2>
      <button
        type="button"
        className="secondary-button"
        onClick={() => {
          say(addOllamaProvider(workspace).message);
          updateData((current) => addOllamaProvider(current).workspace);
        }}
      >
        {texts.addOllama}
      </button>
      <label className="form-field">
        <span>{texts.workflowName}</span>
        <input
          value={lab.workflowName}
          onChange={(event) => lab.setWorkflowName(event.target.value)}
        />
      </label>
      <label className="form-field">
        <span>{texts.workflowSteps}</span>
        <textarea
          rows={3}
          placeholder={texts.workflowPlaceholder}
          value={lab.workflowSteps}
          onChange={(event) => lab.setWorkflowSteps(event.target.value)}
        />
      </label>
      <button type="button" className="primary-button" onClick={lab.saveWorkflow}>
        {texts.saveWorkflow}
      </button>
    </section>
  );
}

function Access({ workspace, novel, updateData, say }: StudioTabProps) {
  const { editor, setEditor } = useSceneEditor(novel.chapters);
  const preferences = workspace.preferences;
  const setPreference = (patch: Partial<Preferences>) =>
    updateData((current) => ({ ...current, preferences: { ...current.preferences, ...patch } }));
  const speech = typeof window !== "undefined" ? window.speechSynthesis : undefined;

  const speak = () => {
    if (!speech) {
      say(texts.noSpeech);
      return;
    }
    const chapter = novel.chapters.find((item) => item.id === editor.sceneChapterId);
    speech.cancel();
    if (chapter) speech.speak(new SpeechSynthesisUtterance(htmlToLines(chapter.content)));
  };

  return (
    <section className="studio-card">
      <h2>{texts.accessHeading}</h2>
      <ChapterSelect
        label={texts.readChapter}
        chapters={novel.chapters}
        value={editor.sceneChapterId}
        // Read-aloud shares the scene chapter but keeps the scene draft. A card
        // in editing belongs to the chapter left: the edit ends, and the draft
        // is added as a card of the chosen chapter if the author saves it.
        onChange={(sceneChapterId) =>
          setEditor((current) => ({ ...current, sceneChapterId, editingSceneId: null }))
        }
      />
      <div className="page-actions start">
        <button type="button" className="secondary-button small" onClick={speak}>
          {texts.speak}
        </button>
        <button type="button" className="secondary-button small" onClick={() => speech?.cancel()}>
          {texts.stop}
        </button>
      </div>
      <label className="form-field">
        <span>{texts.uiScale}</span>
        <select
          value={String(preferences.uiScale ?? 1)}
          onChange={(event) => setPreference({ uiScale: Number(event.target.value) })}
        >
          {texts.scales.map(([scale, label]) => (
            <option key={scale} value={String(scale)}>
              {label}
            </option>
          ))}
        </select>
      </label>
      <label className="studio-check">
        <input
          type="checkbox"
          checked={Boolean(preferences.focusMode)}
          onChange={(event) => setPreference({ focusMode: event.target.checked })}
        />
        {texts.focusMode}
      </label>
      <label className="form-field">
        <span>{texts.reminderDays}</span>
        <input
          type="number"
          min={1}
          value={preferences.writingReminderDays ?? defaultReminderDays}
          onChange={(event) => {
            const days = reminderDays(event.target.value);
            if (days !== null) setPreference({ writingReminderDays: days });
          }}
        />
      </label>
    </section>
  );
}

const publishingFailed = (text: string) =>
  text.startsWith(texts.readingPageFailed) || text.startsWith(labTexts.copyFailed(""));

function Publishing(props: StudioTabProps) {
  // Each answer shows under these buttons as well as on the console's line.
  const [say, answer] = useAnswerLine(props.say, (text) => !publishingFailed(text));
  const lab = useLab({ ...props, say });
  const { novel, updateNovel } = props;
  return (
    <section className="studio-card">
      <h2>{texts.publishingHeading}</h2>
      <p className="muted-line">{texts.publishingNote}</p>
      <div className="page-actions start">
        <button
          type="button"
          className="secondary-button"
          onClick={() => {
            const cover = buildCoverDataUrl(novel);
            updateNovel((current) => ({ ...current, coverDataUrl: cover }));
            say(coverGeneratedMessage);
          }}
        >
          {texts.cover}
        </button>
        <button
          type="button"
          className="secondary-button"
          onClick={() =>
            void exportMobileReadingPage(novel).then(
              (name) => say(texts.readingPageSaved(name)),
              (error: unknown) => say(texts.readingPageFailed + errorText(error)),
            )
          }
        >
          {texts.readingPage}
        </button>
        <button
          type="button"
          className="primary-button"
          disabled={lab.busy}
          onClick={() => void lab.publicationCopy()}
        >
          {texts.publicationCopy}
        </button>
      </div>
      {answer}
    </section>
  );
}
