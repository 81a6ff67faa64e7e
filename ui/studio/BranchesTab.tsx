import { useEffect, useMemo, useRef, useState } from "react";
import { randomUuid } from "../../engine/ids";
import { sanitizeHtml } from "../../io/htmlSanitizer";
import { nowIso } from "../../store/clock";
import type { Novel, StoryBranch } from "../../store/workspace/types";
import {
  branchEditText,
  branchHtmlOfText,
  createStoryBranch,
  holdsFormatting,
  mergeStoryBranch,
  mergeTarget,
  paragraphDiff,
  patchBranch,
  type BranchForm,
} from "./branches";
import { ChapterSelect } from "./ChapterSelect";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { branchTexts as texts } from "./texts";

/** "分支沙盘": trial copies of a chapter, compared with the manuscript and merged or dropped. */
export function BranchesTab({ novel, updateNovel }: StudioTabProps) {
  const [form, setForm] = useStudioMemory<BranchForm>("branches.form", {
    name: "",
    startChapterId: novel.chapters[0]?.id ?? "",
    premise: "",
  });
  const branches = novel.storyBranches ?? [];
  const edit = (fields: Partial<BranchForm>) => setForm((current) => ({ ...current, ...fields }));

  const create = () => {
    const id = randomUuid();
    const now = nowIso();
    const made = createStoryBranch(novel, form, id, now);
    if (!made) return;
    const submitted = form;
    updateNovel((current) => createStoryBranch(current, submitted, id, now)?.novel ?? current);
    setForm({ name: "", startChapterId: made.chapterId, premise: "" });
  };

  return (
    <div className="studio-grid">
      <section className="studio-card">
        <h2>{texts.createHeading}</h2>
        <label className="form-field">
          <span>{texts.name}</span>
          <input value={form.name} onChange={(event) => edit({ name: event.target.value })} />
        </label>
        <ChapterSelect
          label={texts.start}
          chapters={novel.chapters}
          value={form.startChapterId}
          onChange={(startChapterId) => edit({ startChapterId })}
        />
        <label className="form-field">
          <span>{texts.premise}</span>
          <textarea
            rows={3}
            value={form.premise}
            onChange={(event) => edit({ premise: event.target.value })}
          />
        </label>
        <button type="button" className="primary-button" onClick={create}>
          {texts.create}
        </button>
      </section>
      <section className="studio-card studio-span">
        <h2>{texts.sandbox}</h2>
        {branches.length === 0 ? (
          <p className="studio-empty">{texts.empty}</p>
        ) : (
          branches.map((branch) => (
            <BranchCard key={branch.id} novel={novel} branch={branch} updateNovel={updateNovel} />
          ))
        )}
      </section>
    </div>
  );
}

function BranchCard({
  novel,
  branch,
  updateNovel,
}: {
  novel: Novel;
  branch: StoryBranch;
  updateNovel: StudioTabProps["updateNovel"];
}) {
  const open = branch.status === "试验中";
  const target = novel.chapters.find((chapter) => chapter.id === branch.targetChapterId);
  // The comparison is built only while its fold is open, and again only when
  // one of its two texts changes: a long chapter has thousands of paragraphs,
  // and every branch card redrew them all on each key typed anywhere.
  const [diffOpen, setDiffOpen] = useState(false);
  const before = target?.content ?? "";
  const diff = useMemo(
    () =>
      diffOpen && (
        <div className="studio-diff">
          {paragraphDiff(before, branch.content).map((row, index) => (
            <div key={index} className={row.changed ? "changed" : "same"}>
              <p>
                <small>{texts.before}</small>
                {row.before || texts.emptyBefore}
              </p>
              <p>
                <small>{texts.after}</small>
                {row.after || texts.emptyAfter}
              </p>
            </div>
          ))}
        </div>
      ),
    [diffOpen, before, branch.content],
  );

  const merge = () => {
    const ready = mergeTarget(novel, branch.id);
    if (!ready || !window.confirm(texts.mergeQuestion(branch.name, ready.chapter.number))) return;
    const versionId = randomUuid();
    const now = nowIso();
    updateNovel((current) => mergeStoryBranch(current, branch.id, versionId, now, sanitizeHtml));
  };

  // The branch is edited as text paragraphs, never as markup: the text being
  // typed stays as typed (blank lines, spaces), and its paragraphs are what
  // is stored. A change from elsewhere (the revision loop) shows anew.
  const [text, setText] = useState(() => branchEditText(branch.content));
  const stored = useRef(branch.content);
  useEffect(() => {
    if (branch.content === stored.current) return;
    stored.current = branch.content;
    setText(branchEditText(branch.content));
  }, [branch.content]);
  const editText = (next: string) => {
    setText(next);
    const content = branchHtmlOfText(next, sanitizeHtml);
    stored.current = content;
    const now = nowIso();
    updateNovel((current) => patchBranch(current, branch.id, { content, updatedAt: now }));
  };

  return (
    <article
      className={`studio-branch status-${open ? "open" : "closed"}`}
      data-branch-id={branch.id}
    >
      <header>
        <strong>{branch.name}</strong>
        <span className="studio-chip">{branch.status}</span>
      </header>
      <textarea
        aria-label={`${branch.name} 正文`}
        rows={8}
        readOnly={!open}
        value={text}
        onChange={(event) => editText(event.target.value)}
      />
      {open && (
        <small className="muted-line">
          {holdsFormatting(branch.content) ? texts.formattingDropped : texts.textHint}
        </small>
      )}
      <details className="studio-fold">
        <summary>{texts.premiseFold}</summary>
        <pre className="studio-pre">{branch.premise}</pre>
      </details>
      <details className="studio-fold" onToggle={(event) => setDiffOpen(event.currentTarget.open)}>
        <summary>{texts.diffFold}</summary>
        {diff}
      </details>
      <div className="page-actions start">
        <button
          type="button"
          className="primary-button small"
          disabled={!mergeTarget(novel, branch.id)}
          onClick={merge}
        >
          {texts.merge}
        </button>
        <button
          type="button"
          className="secondary-button small"
          onClick={() =>
            updateNovel((current) => patchBranch(current, branch.id, { status: "已放弃" }))
          }
        >
          {texts.abandon}
        </button>
      </div>
    </article>
  );
}
