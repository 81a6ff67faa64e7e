import { useEffect } from "react";
import { WorkbenchDialog } from "../WorkbenchDialog";
import type { Chapter, Id } from "../../../store/workspace/types";
import { formatClockTime, formatDateTime } from "../../textHelpers";
import { countTextChars } from "../../../store/textCount";
import { grouped } from "../numbers";

export interface VersionModalProps {
  chapter: Chapter;
  /** Row to bring into view once the window is shown. */
  focusVersionId: Id | null;
  onClose: () => void;
  onSave: () => void;
  onRestore: (id: Id) => void;
  onCompare: (id: Id) => void;
  onDelete: (id: Id) => void;
}

/** The version management window of the open chapter. */
export function VersionModal(props: VersionModalProps) {
  const { chapter, focusVersionId } = props;
  useEffect(() => {
    if (!focusVersionId) return;
    const frame = requestAnimationFrame(() => {
      const row = Array.from(document.querySelectorAll("[data-version-id]")).find(
        (element) => element.getAttribute("data-version-id") === focusVersionId,
      );
      row?.scrollIntoView?.({ block: "center" });
    });
    return () => cancelAnimationFrame(frame);
  }, [focusVersionId]);
  return (
    <WorkbenchDialog
      className="version-modal"
      label="版本管理"
      kicker="版本管理"
      title={`第 ${chapter.number} 章 · ${chapter.title}`}
      onClose={props.onClose}
    >
      <div className="version-toolbar">
        <button type="button" className="primary-button" onClick={props.onSave}>
          保存当前版本
        </button>
      </div>
      <ul className="version-list">
        <li className="version-row current">
          <strong>当前草稿</strong>
          <span>最后编辑 {formatClockTime(chapter.updatedAt)}</span>
          <span>{grouped(countTextChars(chapter.content))} 字</span>
        </li>
        {(chapter.versions ?? []).map((version) => (
          <li key={version.id} className="version-row" data-version-id={version.id}>
            <button
              type="button"
              className="version-restore"
              onClick={() => props.onRestore(version.id)}
            >
              <strong>{version.label}</strong>
              <span>{formatDateTime(version.createdAt)}</span>
              <span>{grouped(countTextChars(version.content))} 字 · 点击恢复</span>
            </button>
            <button
              type="button"
              className="secondary-button"
              title="与当前草稿对比"
              onClick={() => props.onCompare(version.id)}
            >
              对比
            </button>
            <button
              type="button"
              className="secondary-button danger"
              title="删除历史版本"
              onClick={() => props.onDelete(version.id)}
            >
              删除
            </button>
          </li>
        ))}
      </ul>
    </WorkbenchDialog>
  );
}
