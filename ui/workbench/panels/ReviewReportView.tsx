import type { ReviewReport } from "../../../store/workspace/types";
import { isLongText, TextPieces } from "../../common/TextPieces";
import { ProgressiveList } from "../../toolPages/ProgressiveList";

/** Dimensions laid out at first: the six asked for, with room for a few more. */
const dimensionsShown = 12;

/**
 * One text of the report after its `prefix` (问题, 建议), or a runaway one (a
 * model that ignored its limit) a piece at a time in a box named `name`.
 */
function ReportText(props: { text: string; name: string; prefix?: string; className?: string }) {
  const { text, name, prefix, className } = props;
  const lead = prefix ? `${prefix}：` : "";
  if (!isLongText(text)) return <p className={className}>{lead + text}</p>;
  return (
    <div className={className}>
      {lead}
      <TextPieces text={text} label={name} />
    </div>
  );
}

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
      <ReportText text={report.summary} name="总体评价" />
      {/* A page at a time: a model caught repeating itself may list thousands. */}
      <ProgressiveList
        items={report.dimensions}
        className="review-dimensions"
        pageSize={dimensionsShown}
        renderItem={(dimension, index) => (
          <div key={index} className="review-dimension">
            <div className="review-dimension-head">
              <strong>{dimension.name}</strong>
              <span>{dimension.score}</span>
            </div>
            <ProgressiveList
              items={[
                ...dimension.issues.map((text) => ({ text, prefix: "问题" })),
                ...dimension.suggestions.map((text) => ({ text, prefix: "建议" })),
              ]}
              className="review-dimension-notes"
              renderItem={({ text, prefix }, i) => (
                <ReportText
                  key={i}
                  text={text}
                  name={prefix}
                  prefix={prefix}
                  className={prefix === "问题" ? "review-issue" : "review-suggestion"}
                />
              )}
            />
          </div>
        )}
      />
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
