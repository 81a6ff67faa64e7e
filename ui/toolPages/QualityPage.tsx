import { useState } from "react";
import { ChevronRight } from "lucide-react";
import type { BookAuditIssue, Id, Novel, Provider } from "../../store/workspace/types";
import { auditTexts, runBookAudit } from "../../engine/bookAudit";
import { announceDroppedResult } from "../common/ResultNotice";
import {
  bookHealthScore,
  bookIssueSteps,
  countByLevel,
  unreadChaptersMoreThan,
  type BookRuleIssue,
  type BookRuleLevel,
} from "../../engine/bookRules";
import { useStepsValue } from "../common/useSlicedRun";
import { PageFrame } from "../PageFrame";
import { formatDateTime } from "../textHelpers";
import { EmptyState } from "../common/EmptyState";
import "./toolPages.css";
import { ProgressiveList } from "./ProgressiveList";

export interface QualityPageProps {
  novel: Novel;
  providers: Provider[];
  activeProviderId: Id | null;
  /** Changes the novel `novelId`; false when it is gone. */
  updateNovel: (update: (novel: Novel) => Novel, novelId: Id) => boolean;
  /** Makes the chapter active and shows it in the workbench. */
  onOpen: (chapterId: Id) => void;
}

const levelLabels: Record<BookRuleLevel, string> = { error: "严重", warning: "警告", info: "建议" };

/** Chapters whose texts the rules read at once, in the page's task; more are read in slices. */
const readAtOnce = 40;
const fewUnread = (novel: Novel) => !unreadChaptersMoreThan(novel, readAtOnce);

/** The chapter an audit issue opens: the first, in the novel's order, among its numbers. */
export function auditIssueChapter(novel: Novel, issue: BookAuditIssue): Id | null {
  if (issue.chapterNumbers.length === 0) return null;
  const named = new Set(issue.chapterNumbers);
  return novel.chapters.find((chapter) => named.has(chapter.number))?.id ?? null;
}

/** The local book rules and the AI whole-book audit of the open novel. */
export function QualityPage({
  novel,
  providers,
  activeProviderId,
  updateNovel,
  onOpen,
}: QualityPageProps) {
  const [running, setRunning] = useState(false);
  const [status, setStatus] = useState("");
  // The rules walk the whole book, only when the novel changes. On the first
  // opening after a load they read every chapter's text: a long novel is read
  // in slices that give the page back, and until then the page claims no
  // figure, no finding and no clean bill.
  const issues = useStepsValue(bookIssueSteps, fewUnread, [novel] as const);
  const report = novel.bookAuditReport;

  const audit = () =>
    void runBookAudit({
      novel,
      provider: providers.find((provider) => provider.id === activeProviderId) ?? null,
      // A novel deleted meanwhile took this page with it: the window says so.
      updateNovel: (update, novelId) => {
        const stored = updateNovel(update, novelId);
        if (!stored) announceDroppedResult(auditTexts.novelGone(novel.title));
        return stored;
      },
      setStatus,
      setRunning,
    });

  return (
    <PageFrame
      eyebrow="本地规则 + AI 全书审稿"
      title="质量检查"
      action={
        <div className="page-actions tool-actions">
          {issues && <small className="page-summary">{`本地检查 ${issues.length} 项`}</small>}
          <button type="button" className="primary-button" disabled={running} onClick={audit}>
            {running ? "全书审查中…" : "AI 全书审稿"}
          </button>
        </div>
      }
    >
      {status && (
        <p className="page-status audit-message" role="status">
          {status}
        </p>
      )}
      {report && (
        <section className="audit-report">
          <header>
            <div>
              <small>最近一次 AI 全书审稿</small>
              <strong>{report.summary || "审稿完成"}</strong>
            </div>
            <span>
              {formatDateTime(report.createdAt)} · {report.issues.length} 项
            </span>
          </header>
          <ProgressiveList
            className="finding-list"
            items={report.issues}
            renderItem={(issue, index) => {
              const target = auditIssueChapter(novel, issue);
              return (
                <button
                  key={index}
                  type="button"
                  className={`finding severity-${issue.severity}`}
                  onClick={() => target && onOpen(target)}
                >
                  <span className="finding-text">
                    <small>{issue.category}</small>
                    <strong>{issue.title}</strong>
                    {issue.detail && <span>{issue.detail}</span>}
                    {issue.evidence && <span>{`证据：${issue.evidence}`}</span>}
                    {issue.suggestion && <span>{`建议：${issue.suggestion}`}</span>}
                  </span>
                  {target && (
                    <ChevronRight className="finding-arrow" size={18} aria-label="打开章节" />
                  )}
                </button>
              );
            }}
          />
        </section>
      )}
      {issues && <LocalFindings issues={issues} onOpen={onOpen} />}
    </PageFrame>
  );
}

/** The figures and the findings of the local book rules. */
function LocalFindings({
  issues,
  onOpen,
}: {
  issues: BookRuleIssue[];
  onOpen: (chapterId: Id) => void;
}) {
  const counts = countByLevel(issues);
  const score = bookHealthScore(counts);
  const figures: Array<[string, number, string]> = [
    ["严重问题", counts.error, "error"],
    ["需要确认", counts.warning, "warning"],
    ["优化建议", counts.info, "info"],
    ["基础健康度", score, score < 60 ? "error" : score < 85 ? "warning" : "score"],
  ];
  return (
    <>
      <div className="quality-figures">
        {figures.map(([label, value, kind]) => (
          <div key={label} className={`quality-card figure-${kind}`}>
            <small>{label}</small>
            <strong>{value}</strong>
          </div>
        ))}
      </div>
      {issues.length === 0 ? (
        <EmptyState
          title="没有发现明显问题"
          text="人物登记、时间线、伏笔、章节摘要与重复段落检查均已通过。"
        />
      ) : (
        <ProgressiveList
          className="finding-list"
          items={issues}
          renderItem={(issue, index) => (
            <button
              key={index}
              type="button"
              className={`finding severity-${issue.level}`}
              onClick={() => issue.chapterId && onOpen(issue.chapterId)}
            >
              <span className="finding-level">{levelLabels[issue.level]}</span>
              <span className="finding-text">
                <strong>{issue.title}</strong>
                <span>{issue.detail}</span>
              </span>
              {issue.chapterId && (
                <ChevronRight className="finding-arrow" size={18} aria-label="打开章节" />
              )}
            </button>
          )}
        />
      )}
    </>
  );
}
