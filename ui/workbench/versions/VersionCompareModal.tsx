import { useMemo } from "react";
import { WorkbenchDialog } from "../WorkbenchDialog";
import type { ChapterVersion } from "../../../store/workspace/types";
import { compareVersion } from "./versionOps";
import { grouped } from "../numbers";
import { ProgressiveList } from "../../toolPages/ProgressiveList";

/** Paragraphs a column adds at a time: a few screens of text. */
const comparePageSize = 20;

export interface VersionCompareModalProps {
  currentHtml: string;
  version: ChapterVersion;
  onRestoreParagraph: (index: number, text: string) => void;
  onClose: () => void;
}

/**
 * A version beside the current draft, paragraph by paragraph. Each column
 * shows its first paragraphs and more as the author scrolls to its end: the
 * hundreds of paragraphs of a long chapter, laid out at once, held the page
 * for seconds.
 */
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
    <WorkbenchDialog
      backdropClassName="compare-backdrop"
      className="compare-modal"
      label="版本对比"
      kicker="版本对比"
      title={`${version.label} 与当前草稿`}
      onClose={onClose}
    >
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
          <ProgressiveList
            className="compare-paragraphs"
            pageSize={comparePageSize}
            items={result.oldParagraphs}
            renderItem={(text, index) => (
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
            )}
          />
        </section>
        <section>
          <h4>当前草稿</h4>
          <ProgressiveList
            className="compare-paragraphs"
            pageSize={comparePageSize}
            items={result.currentParagraphs}
            renderItem={(text, index) => (
              <div
                key={index}
                className={`compare-paragraph${result.addedFlags[index] ? " added" : ""}`}
              >
                <p>{text}</p>
              </div>
            )}
          />
        </section>
      </div>
    </WorkbenchDialog>
  );
}
