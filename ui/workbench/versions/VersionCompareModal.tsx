import { useMemo } from "react";
import type { ChapterVersion } from "../../../store/workspace/types";
import { compareVersion } from "./versionOps";
import { grouped } from "../numbers";

export interface VersionCompareModalProps {
  currentHtml: string;
  version: ChapterVersion;
  onRestoreParagraph: (index: number, text: string) => void;
  onClose: () => void;
}

/** A version beside the current draft, paragraph by paragraph. */
export function VersionCompareModal({
  currentHtml,
  version,
  onRestoreParagraph,
  onClose,
}: VersionCompareModalProps) {
  const result = useMemo(
    () => compareVersion(version.content, currentHtml),
    [version.content, currentHtml],
  );
  return (
    <div className="modal-backdrop compare-backdrop" onMouseDown={onClose}>
      <div
        className="compare-modal"
        role="dialog"
        aria-label="版本对比"
        onMouseDown={(event) => event.stopPropagation()}
      >
        <header className="modal-header">
          <div>
            <span className="panel-kicker">版本对比</span>
            <h3>{version.label} 与当前草稿</h3>
          </div>
          <button type="button" className="icon-button" aria-label="关闭" onClick={onClose}>
            ×
          </button>
        </header>
        <p className="compare-figures">
          <span>旧版 {grouped(result.oldCount)} 字</span>
          <span>当前 {grouped(result.currentCount)} 字</span>
          <span>
            新增 {result.added} 段 · 删除 {result.removed} 段 · 字数变化 {result.delta}
          </span>
        </p>
        <div className="compare-columns">
          <section>
            <h4>{version.label}</h4>
            {result.oldParagraphs.map((text, index) => (
              <div
                key={index}
                className={`compare-paragraph${result.removedFlags[index] ? " removed" : ""}`}
              >
                <p>{text}</p>
                <button
                  type="button"
                  className="secondary-button"
                  onClick={() => onRestoreParagraph(index, text)}
                >
                  恢复此段
                </button>
              </div>
            ))}
          </section>
          <section>
            <h4>当前草稿</h4>
            {result.currentParagraphs.map((text, index) => (
              <div
                key={index}
                className={`compare-paragraph${result.addedFlags[index] ? " added" : ""}`}
              >
                <p>{text}</p>
              </div>
            ))}
          </section>
        </div>
      </div>
    </div>
  );
}
