import { ChevronRight } from "lucide-react";
import { SyncFolderCard } from "../preferences/SyncFolderCard";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { useQualityFindings } from "./qualityFindings";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { daysSinceLastEdit, defaultReminderDays, travelTime } from "./studioTools";
import { SceneCards } from "./SceneCards";
import { qualityTabTexts as texts } from "./texts";

/** "质量与场景": local checks, scene cards, the travel calculator and the writing reminder. */
export function QualityTab(props: StudioTabProps) {
  return (
    <div className="studio-grid">
      <Findings {...props} />
      <SceneCards {...props} />
      <Calculator />
      <Reminder {...props} />
      <SyncFolderCard
        syncDirectory={props.workspace.preferences.syncDirectory ?? ""}
        setSyncDirectory={(syncDirectory) =>
          props.updateData((current) => ({
            ...current,
            preferences: { ...current.preferences, syncDirectory },
          }))
        }
        screen={props.recovery}
      />
    </div>
  );
}

function Findings({ workspace, novel, openChapter }: StudioTabProps) {
  const [filter, setFilter] = useStudioMemory("quality.filter", "");
  const findings = useQualityFindings(novel, workspace.writingStyles, workspace.activeStyleId);
  // Until the novel's chapters are checked: no count and no list.
  return (
    <section className="studio-card studio-wide">
      <h2>
        {texts.findingsHeading}
        {findings && (
          <>
            {" "}
            <small>{texts.findingsCount(findings.length)}</small>
          </>
        )}
      </h2>
      <input
        className="studio-filter"
        aria-label="筛选"
        placeholder={texts.filterPlaceholder}
        value={filter}
        onChange={(event) => setFilter(event.target.value)}
      />
      {findings === null ? null : findings.length === 0 ? (
        <p className="studio-empty">{texts.noFindings}</p>
      ) : (
        <ProgressiveList
          className="studio-findings"
          items={
            filter
              ? findings.filter((finding) => `${finding.label}${finding.detail}`.includes(filter))
              : findings
          }
          renderItem={(finding, index) => (
            <button
              key={index}
              type="button"
              className="studio-finding"
              onClick={() => finding.chapterId && openChapter(finding.chapterId)}
            >
              <strong>{finding.label}</strong>
              <span>{finding.detail}</span>
              {finding.chapterId && <ChevronRight size={16} aria-hidden />}
            </button>
          )}
        />
      )}
    </section>
  );
}

function Calculator() {
  const [distance, setDistance] = useStudioMemory("quality.distance", "100");
  const [speed, setSpeed] = useStudioMemory("quality.speed", "5");
  const { hours, days } = travelTime(Number(distance) || 0, Number(speed) || 0);
  return (
    <section className="studio-card">
      <h2>{texts.calculatorHeading}</h2>
      <div className="studio-row">
        <label className="form-field">
          <span>{texts.distance}</span>
          <input
            type="number"
            value={distance}
            onChange={(event) => setDistance(event.target.value)}
          />
        </label>
        <label className="form-field">
          <span>{texts.speed}</span>
          <input type="number" value={speed} onChange={(event) => setSpeed(event.target.value)} />
        </label>
      </div>
      <p className="studio-result-line">{texts.travel(hours, days)}</p>
    </section>
  );
}

function Reminder({ workspace, novel }: StudioTabProps) {
  const days = daysSinceLastEdit(novel.chapters, Date.now());
  const threshold = workspace.preferences.writingReminderDays ?? defaultReminderDays;
  return (
    <section className="studio-card">
      <h2>{texts.reminderHeading}</h2>
      <p>{texts.reminder(days, threshold)}</p>
      {days >= threshold && <p className="studio-warning">{texts.reminderReached}</p>}
    </section>
  );
}
