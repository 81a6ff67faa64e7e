import type {
  Chapter,
  GenerationTask,
  IntelligenceItem,
  IntelligenceItemType,
} from "../../../store/workspace/types";
import { countTextChars } from "../../../store/textCount";
import { formatDateTime } from "../../textHelpers";
import { isLongText, TextPieces } from "../../common/TextPieces";
import { ProgressiveList } from "../../toolPages/ProgressiveList";
import { ReviewReportView } from "./ReviewReportView";

export const intelligenceTypeLabels: Record<IntelligenceItemType, string> = {
  character_status: "人物状态",
  new_character: "新增人物",
  relationship: "关系变化",
  plot: "剧情推进",
  foreshadow: "伏笔变化",
  timeline: "时间线事件",
};

/**
 * When the chapter's latest reviewed story-fact draft was written into the
 * long-term memory; null when there was none, or the latest was discarded.
 */
export function draftAppliedAt(
  tasks: readonly GenerationTask[],
  novelId: string,
  chapterId: string,
): string | null {
  let latest: GenerationTask | null = null;
  for (const task of tasks) {
    if (task.action !== "sync" || task.novelId !== novelId || task.chapterId !== chapterId)
      continue;
    if (!task.previewResolvedAt || task.previewDisposition === "pending") continue;
    if (!latest || task.previewResolvedAt > latest.previewResolvedAt!) latest = task;
  }
  return latest?.previewDisposition === "accepted" ? latest.previewResolvedAt! : null;
}

export interface IntelligencePanelProps {
  chapter: Chapter;
  /** When the chapter's last draft was applied (see `draftAppliedAt`). */
  appliedAt: string | null;
  generating: boolean;
  onExtract: () => void;
  onItemUpdate: (itemId: string, fields: Partial<IntelligenceItem>) => void;
  onConfirm: () => void;
  onDiscard: () => void;
  onReviewProposal: () => void;
}

/** The 情报 tab: the chapter's story-fact draft for review, or the way to extract one. */
export function IntelligencePanel(props: IntelligencePanelProps) {
  const { chapter, generating } = props;
  const draft = chapter.intelligenceDraft;
  const report = chapter.reviewReport;
  const hasContent = countTextChars(chapter.content) > 0;
  if (!draft) {
    const applied = props.appliedAt;
    return (
      <div className="intelligence-panel">
        {applied ? (
          <>
            <h3>本章情报已写入长期记忆</h3>
            <p>
              {`${formatDateTime(applied)} 确认写入。正文再有变化时，可以重新提取，确认前不会修改长期记忆。`}
            </p>
          </>
        ) : (
          <>
            <h3>本章情报尚未提取</h3>
            <p>
              正文完成后，AI
              将识别人物状态、关系变化、剧情推进、伏笔和时间线事件，并由你确认后写入长期记忆。
            </p>
          </>
        )}
        <div className="intelligence-extract">
          <button
            type="button"
            className="primary-button"
            disabled={generating || !hasContent}
            onClick={props.onExtract}
          >
            {generating ? "正在提取…" : applied ? "重新提取情报" : "提取章节情报"}
          </button>
          <small>{hasContent ? "提取结果不会自动修改长期记忆" : "请先完成本章正文"}</small>
        </div>
        {chapter.summary && (
          <div className="intelligence-summary">
            <strong>当前摘要</strong>
            {isLongText(chapter.summary) ? (
              <TextPieces text={chapter.summary} label="当前摘要" />
            ) : (
              <p>{chapter.summary}</p>
            )}
          </div>
        )}
        {report && <ReviewReportView report={report} onProposal={props.onReviewProposal} />}
      </div>
    );
  }
  const selected = draft.items.filter((item) => item.selected).length;
  return (
    <div className="intelligence-panel">
      <span className="panel-kicker">等待人工确认</span>
      <h3>本章情报更新</h3>
      {isLongText(draft.summary) ? (
        <TextPieces text={draft.summary} label="章节摘要" />
      ) : (
        <p>{draft.summary || "暂无章节摘要"}</p>
      )}
      <p className="intelligence-count">
        {selected} / {draft.items.length} 项将写入
      </p>
      {draft.items.length === 0 && <p>AI 未发现需要更新的长期情报，你仍可以保留本章摘要。</p>}
      {/* Cards a page at a time: a model may answer thousands of items. */}
      <ProgressiveList
        items={draft.items}
        className="intelligence-items"
        renderItem={(item) => (
          <div key={item.id} className={`intelligence-item${item.selected ? "" : " unticked"}`}>
            <label className="intelligence-item-type">
              <input
                type="checkbox"
                checked={item.selected}
                onChange={(event) =>
                  props.onItemUpdate(item.id, { selected: event.target.checked })
                }
              />
              <span>{intelligenceTypeLabels[item.type] ?? item.type}</span>
            </label>
            {/* A runaway text is shown, not edited: in a field it held the window for seconds. */}
            {isLongText(item.title) ? (
              <TextPieces text={item.title} label="情报标题" />
            ) : (
              <input
                value={item.title}
                aria-label="情报标题"
                onChange={(event) => props.onItemUpdate(item.id, { title: event.target.value })}
              />
            )}
            {isLongText(item.description) ? (
              <TextPieces text={item.description} label="情报说明" />
            ) : (
              <textarea
                value={item.description}
                aria-label="情报说明"
                onChange={(event) =>
                  props.onItemUpdate(item.id, { description: event.target.value })
                }
              />
            )}
          </div>
        )}
      />
      <footer className="intelligence-footer">
        <button type="button" className="secondary-button" onClick={props.onDiscard}>
          放弃结果
        </button>
        <button
          type="button"
          className="secondary-button"
          disabled={generating}
          onClick={props.onExtract}
        >
          重新提取
        </button>
        <button type="button" className="primary-button" onClick={props.onConfirm}>
          确认并写入长期记忆
        </button>
      </footer>
      {report && <ReviewReportView report={report} onProposal={props.onReviewProposal} />}
    </div>
  );
}
