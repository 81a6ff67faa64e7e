import { useMemo } from "react";
import {
  dashboardFigures,
  defaultMonthlyBudget,
  groupDigits,
  modelRanking,
  monthSpend,
  nonNegativeNumber,
} from "./dashboard";
import { providerLabel } from "../../gateway/providers";
import { Metric } from "./Metric";
import type { StudioTabProps } from "./studioProps";
import { dashboardTexts as texts } from "./texts";

/** "统计与预算": progress, the last seven days, the models' record and the month's spend. */
export function DashboardTab({ workspace, novel, updateNovel, updateData }: StudioTabProps) {
  // The figures walk every chapter: only when the chapters change.
  const figures = useMemo(() => dashboardFigures(novel, new Date()), [novel]);
  const ranking = useMemo(
    () => modelRanking(workspace.aiProviders, workspace.generationTasks, novel.id),
    [workspace.aiProviders, workspace.generationTasks, novel.id],
  );
  const spend = monthSpend(workspace.generationTasks, novel.id, new Date());
  const budget = workspace.preferences.monthlyBudget ?? defaultMonthlyBudget;

  return (
    <div className="studio-grid">
      <section className="studio-card studio-metrics">
        <Metric label={texts.bookLength} value={groupDigits(figures.bookLength)} />
        <Metric label={texts.finished} value={`${figures.finished}/${figures.chapterCount}`} />
        <Metric
          label={texts.today}
          value={groupDigits(figures.today)}
          note={texts.goalLine(figures.goal)}
        />
        <Metric label={texts.reviewLocked} value={`${figures.review} / ${figures.locked}`} />
      </section>
      <section className="studio-card">
        <h2>{texts.dailyGoal}</h2>
        <label className="form-field compact">
          <span>{texts.dailyGoal}</span>
          <input
            type="number"
            min={0}
            value={figures.goal}
            onChange={(event) => {
              const goal = nonNegativeNumber(event.target.value);
              if (goal !== null) updateNovel((current) => ({ ...current, dailyWordGoal: goal }));
            }}
          />
        </label>
        <div className="studio-progress" aria-hidden>
          <span style={{ width: `${Math.min(100, figures.goalPercent)}%` }} />
        </div>
        <strong className="studio-percent">{`${Math.round(figures.goalPercent)}%`}</strong>
      </section>
      <section className="studio-card">
        <h2>{texts.trend}</h2>
        <p className="muted-line">{texts.trendNote}</p>
        <div className="studio-trend">
          {figures.trend.map((day) => (
            <div key={day.key} className="studio-trend-day" title={day.key}>
              <small>{groupDigits(day.value)}</small>
              <div className="studio-trend-track">
                <span style={{ height: `${day.height}%` }} />
              </div>
              <small>{day.label}</small>
            </div>
          ))}
        </div>
      </section>
      <section className="studio-card">
        <h2>{texts.budgetHeading}</h2>
        <label className="form-field compact">
          <span>{texts.budget}</span>
          <input
            type="number"
            min={0}
            value={budget}
            onChange={(event) => {
              const value = nonNegativeNumber(event.target.value);
              if (value !== null)
                updateData((current) => ({
                  ...current,
                  preferences: { ...current.preferences, monthlyBudget: value },
                }));
            }}
          />
        </label>
        <p className={spend > budget ? "studio-budget over" : "studio-budget"}>
          <strong>{texts.spend(spend)}</strong>
          <span>{spend > budget ? texts.overBudget : texts.budgetFine}</span>
        </p>
      </section>
      <section className="studio-card studio-wide">
        <h2>{texts.ranking}</h2>
        <p className="muted-line">{texts.rankingNote}</p>
        <table className="studio-table">
          <thead>
            <tr>
              {texts.rankingColumns.map((column) => (
                <th key={column}>{column}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {ranking.map((row) => (
              <tr key={row.provider.id}>
                <td>
                  <span className="studio-table-name">{providerLabel(row.provider)}</span>
                </td>
                <td>{row.tasks}</td>
                <td>{`${row.success}%`}</td>
                <td>{groupDigits(row.tokens)}</td>
                <td>{`¥${row.cost.toFixed(3)}`}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </section>
    </div>
  );
}
