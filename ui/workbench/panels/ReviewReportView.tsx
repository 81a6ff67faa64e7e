import type { ReviewReport } from "../../../store/workspace/types";

export interface ReviewReportViewProps {
  report: ReviewReport;
  onProposal?: () => void;
}

/** The six-dimension review of a chapter. */
export function ReviewReportView({ report, onProposal }: ReviewReportViewProps) {
  return (
    <section className="review-report">
      <span className="panel-kicker">AI 六维审稿</span>
      <h3>{report.overallScore}</h3>
      <p>{report.summary}</p>
      {report.dimensions.map((dimension, index) => (
        <div key={index} className="review-dimension">
          <div className="review-dimension-head">
            <strong>{dimension.name}</strong>
            <span>{dimension.score}</span>
          </div>
          {dimension.issues.map((issue, i) => (
            <p key={`i${i}`} className="review-issue">
              问题：{issue}
            </p>
          ))}
          {dimension.suggestions.map((suggestion, i) => (
            <p key={`s${i}`} className="review-suggestion">
              建议：{suggestion}
            </p>
          ))}
        </div>
      ))}
      {onProposal && (
        <footer className="review-report-footer">
          <button type="button" onClick={onProposal}>
            {" 生成逐项修改提案"}
          </button>
          <small>提案会先进入安全 Agent，确认后才修改正文</small>
        </footer>
      )}
    </section>
  );
}
