import { randomUuid } from "../../engine/ids";
import { nowIso } from "../../store/clock";
import type { CanonCategory } from "../../store/workspace/types";
import { formatDateTime } from "../textHelpers";
import {
  addCanonEntry,
  deleteCanonEntry,
  emptyCanonForm,
  patchCanonEntry,
  restoreCanonVersion,
  snapshotCanonEntry,
  type CanonForm,
} from "./canon";
import { ChapterSelect } from "./ChapterSelect";
import { MemoryConsistencyCenter } from "./MemoryConsistencyCenter";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { canonTexts as texts } from "./texts";

/** "故事圣经": the memory centre, a form for new canon entries, and every entry with its versions. */
export function CanonTab({ novel, updateNovel, openChapter }: StudioTabProps) {
  const [form, setForm] = useStudioMemory<CanonForm>("canon.form", emptyCanonForm());
  const entries = novel.canonEntries ?? [];
  const edit = (fields: Partial<CanonForm>) => setForm((current) => ({ ...current, ...fields }));

  const add = () => {
    const id = randomUuid();
    const now = nowIso();
    if (!addCanonEntry(novel, form, id, now)) return;
    const submitted = form;
    updateNovel((current) => addCanonEntry(current, submitted, id, now) ?? current);
    setForm(emptyCanonForm());
  };

  return (
    <div className="studio-grid">
      <MemoryConsistencyCenter novel={novel} updateNovel={updateNovel} openChapter={openChapter} />
      <section className="studio-card">
        <h2>{texts.addHeading}</h2>
        <label className="form-field">
          <span>{texts.category}</span>
          <select
            value={form.category}
            onChange={(event) => edit({ category: event.target.value as CanonCategory })}
          >
            {texts.categories.map((category) => (
              <option key={category}>{category}</option>
            ))}
          </select>
        </label>
        <label className="form-field">
          <span>{texts.title}</span>
          <input value={form.title} onChange={(event) => edit({ title: event.target.value })} />
        </label>
        <label className="form-field">
          <span>{texts.content}</span>
          <textarea
            rows={4}
            value={form.content}
            onChange={(event) => edit({ content: event.target.value })}
          />
        </label>
        <ChapterSelect
          label={texts.source}
          chapters={novel.chapters}
          none={texts.noSource}
          optionLabel={(chapter) => `第${chapter.number}章`}
          value={form.sourceChapterId}
          onChange={(sourceChapterId) => edit({ sourceChapterId })}
        />
        <button type="button" className="primary-button" onClick={add}>
          {texts.add}
        </button>
      </section>
      <section className="studio-card studio-span">
        <h2>
          {texts.listHeading} <small>{texts.count(entries.length)}</small>
        </h2>
        {entries.length === 0 ? (
          <p className="studio-empty">{texts.empty}</p>
        ) : (
          <ProgressiveList
            className="studio-entry-list"
            items={entries}
            renderItem={(entry) => {
              const history = entry.history ?? [];
              const change = (update: Parameters<typeof patchCanonEntry>[2]) =>
                updateNovel((current) => patchCanonEntry(current, entry.id, update));
              return (
                <article key={entry.id} className="studio-entry" data-canon-entry={entry.id}>
                  <strong>{entry.title}</strong>
                  <small>{`${entry.category} · ${entry.locked ? texts.locked : texts.evolving}`}</small>
                  <textarea
                    aria-label={`${entry.title} ${texts.content}`}
                    rows={3}
                    disabled={entry.locked}
                    value={entry.content}
                    onChange={(event) =>
                      change({ content: event.target.value, updatedAt: nowIso() })
                    }
                  />
                  <div className="page-actions start">
                    <button
                      type="button"
                      className="secondary-button small"
                      onClick={() => {
                        const id = randomUuid();
                        const now = nowIso();
                        updateNovel((current) => snapshotCanonEntry(current, entry.id, id, now));
                      }}
                    >
                      {texts.snapshot}
                    </button>
                    <button
                      type="button"
                      className="secondary-button small"
                      onClick={() => change({ locked: !entry.locked })}
                    >
                      {entry.locked ? texts.unlock : texts.lock}
                    </button>
                    <button
                      type="button"
                      className="secondary-button small danger"
                      onClick={() => updateNovel((current) => deleteCanonEntry(current, entry.id))}
                    >
                      {texts.remove}
                    </button>
                  </div>
                  {history.length > 0 && (
                    <details className="studio-fold">
                      <summary>{texts.history(history.length)}</summary>
                      {history.map((item) => (
                        <button
                          key={item.id}
                          type="button"
                          className="link-button"
                          onClick={() => {
                            const keptId = randomUuid();
                            const now = nowIso();
                            updateNovel((current) =>
                              restoreCanonVersion(current, entry.id, item.id, keptId, now),
                            );
                          }}
                        >
                          {`${texts.restore} ${formatDateTime(item.createdAt)}`}
                        </button>
                      ))}
                    </details>
                  )}
                </article>
              );
            }}
          />
        )}
      </section>
    </div>
  );
}
