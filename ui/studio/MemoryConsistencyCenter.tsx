import { useMemo } from "react";
import {
  memoryHealthCounts,
  openConsistencyIssues,
  resolveConsistencyIssue,
} from "../../engine/consistency";
import { canonKindLabels, canonKindOf, rebuildStageSummaries } from "../../engine/storyMemory";
import { nowIso } from "../../store/clock";
import type { CanonEntry, CanonKind, Id, Novel } from "../../store/workspace/types";
import { patchCanonEntry } from "./canon";
import { ChapterSelect } from "./ChapterSelect";
import { Metric } from "./Metric";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { canonTexts, memoryCentreTexts as texts } from "./texts";

export interface MemoryConsistencyCenterProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
  openChapter: (chapterId: Id) => void;
}

const severityMarks: Record<string, string> = { error: "⛔", warning: "⚠" };

/**
 * The health of the novel's long-form memory: counts, each canon entry's kind,
 * source and evidence, and the consistency issues nobody has dealt with yet.
 * It keeps no state: every control changes the novel at once.
 */
export function MemoryConsistencyCenter({
  novel,
  updateNovel,
  openChapter,
}: MemoryConsistencyCenterProps) {
  const issues = useMemo(() => openConsistencyIssues(novel), [novel]);
  const counts = useMemo(() => memoryHealthCounts(novel, issues), [novel, issues]);
  const entries = novel.canonEntries ?? [];

  const patch = (id: Id, fields: Partial<CanonEntry>) => {
    const now = nowIso();
    updateNovel((current) => patchCanonEntry(current, id, { ...fields, updatedAt: now }));
  };

  return (
    <section className="studio-card studio-wide memory-centre">
      <header className="studio-card-header">
        <div>
          <h2>{texts.heading}</h2>
          <p className="muted-line">{texts.lead}</p>
        </div>
        <button
          type="button"
          className="secondary-button small"
          onClick={() => updateNovel(rebuildStageSummaries)}
        >
          {texts.rebuild}
        </button>
      </header>
      <div className="studio-metrics">
        <Metric label={texts.entries} value={String(counts.knowledgeEntries)} />
        <Metric
          label={texts.summaries}
          value={`${counts.freshSummaries} / ${counts.staleSummaries}`}
        />
        <Metric label={texts.errors} value={String(counts.errors)} />
        <Metric label={texts.warnings} value={String(counts.warnings)} />
      </div>

      <h3>{texts.evidenceHeading}</h3>
      <p className="muted-line">{texts.evidenceLead}</p>
      {entries.length === 0 ? (
        <p className="studio-empty">{texts.noEntries}</p>
      ) : (
        <ProgressiveList
          className="studio-entry-grid"
          items={entries}
          renderItem={(entry) => (
            <article key={entry.id} className="studio-entry" data-canon-id={entry.id}>
              <strong>{entry.title}</strong>
              <small>{`${entry.category} · ${entry.locked ? canonTexts.locked : canonTexts.evolving}`}</small>
              <label className="form-field compact">
                <span>{texts.kind}</span>
                <select
                  value={canonKindOf(entry.kind)}
                  onChange={(event) => patch(entry.id, { kind: event.target.value as CanonKind })}
                >
                  {Object.entries(canonKindLabels).map(([kind, label]) => (
                    <option key={kind} value={kind}>
                      {label}
                    </option>
                  ))}
                </select>
              </label>
              <ChapterSelect
                compact
                label={texts.source}
                chapters={novel.chapters}
                none={texts.novelSource}
                value={entry.sourceChapterId ?? ""}
                onChange={(value) => {
                  const id = value || null;
                  patch(entry.id, { sourceChapterId: id, sourceChapterIds: id ? [id] : [] });
                }}
              />
              <label className="form-field compact">
                <span>{texts.evidence}</span>
                <textarea
                  rows={2}
                  placeholder={texts.evidencePlaceholder}
                  value={entry.evidence ?? ""}
                  onChange={(event) => patch(entry.id, { evidence: event.target.value })}
                />
              </label>
            </article>
          )}
        />
      )}

      <h3>{texts.issuesHeading}</h3>
      <p className="muted-line">{texts.issuesLead}</p>
      {issues.length === 0 ? (
        <p className="studio-empty">{texts.noIssues}</p>
      ) : (
        <ProgressiveList
          className="studio-issues"
          items={issues}
          renderItem={(issue) => (
            <article key={issue.key} className={`studio-issue severity-${issue.severity}`}>
              <strong>{`${severityMarks[issue.severity] ?? "ℹ"} ${issue.title}`}</strong>
              <small>{issue.category}</small>
              <p>{issue.detail}</p>
              <p className="muted-line">{`${texts.evidencePrefix}${issue.evidence}`}</p>
              <div className="page-actions start">
                {issue.chapterId && (
                  <button
                    type="button"
                    className="secondary-button small"
                    onClick={() => openChapter(issue.chapterId!)}
                  >
                    {texts.openEvidence}
                  </button>
                )}
                {(["acknowledged", "ignored"] as const).map((disposition) => (
                  <button
                    key={disposition}
                    type="button"
                    className="secondary-button small"
                    onClick={() =>
                      updateNovel((current) =>
                        resolveConsistencyIssue(current, issue, disposition, "", nowIso()),
                      )
                    }
                  >
                    {disposition === "acknowledged" ? texts.acknowledge : texts.ignore}
                  </button>
                ))}
              </div>
            </article>
          )}
        />
      )}
    </section>
  );
}
