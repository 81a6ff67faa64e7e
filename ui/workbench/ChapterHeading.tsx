import type { ReactNode } from "react";
import { Lock } from "lucide-react";
import { lockTexts } from "./chapterOps";
import type { Chapter } from "../../store/workspace/types";

export interface ChapterHeadingProps {
  chapter: Chapter;
  /** The count of the editor's text. */
  count: ReactNode;
  onTitle: (title: string) => void;
  onMove: (step: -1 | 1) => void;
  onUndo: () => void;
  onRedo: () => void;
  onContext: () => void;
}

/** A small square tool button whose tooltip says what it does. */
export function ToolButton(props: {
  title: string;
  symbol: string;
  onClick: () => void;
  labelled?: boolean;
}) {
  return (
    <button
      type="button"
      className="icon-button"
      title={props.title}
      aria-label={props.labelled === false ? undefined : props.title}
      onClick={props.onClick}
    >
      {props.symbol}
    </button>
  );
}

/**
 * The chapter's number, title and count with its tools, on one line: the
 * title gives way before the tools move, ellipsised with the whole title as
 * its tooltip.
 */
export function ChapterHeading(props: ChapterHeadingProps) {
  const { chapter } = props;
  return (
    <div className="chapter-heading">
      <span className="chapter-number">第{chapter.number}章</span>
      <input
        className="chapter-title-input"
        aria-label="章节标题"
        title={chapter.title}
        value={chapter.title}
        onChange={(event) => props.onTitle(event.target.value)}
      />
      {chapter.locked && (
        <span className="chapter-lock" title={lockTexts.badgeTitle}>
          <Lock size={12} aria-hidden="true" />
          {lockTexts.badge}
        </span>
      )}
      <span className="chapter-count">{props.count} 字</span>
      <div className="heading-tools">
        <ToolButton title="章节上移" symbol="↑" onClick={() => props.onMove(-1)} labelled={false} />
        <ToolButton title="章节下移" symbol="↓" onClick={() => props.onMove(1)} labelled={false} />
        <ToolButton title="撤销" symbol="↶" onClick={props.onUndo} />
        <ToolButton title="重做" symbol="↷" onClick={props.onRedo} />
        <ToolButton title="上下文预览" symbol="◎" onClick={props.onContext} />
      </div>
    </div>
  );
}
