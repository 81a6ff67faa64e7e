import type { Chapter } from "../../store/workspace/types";
import { grouped } from "./numbers";

export interface ChapterHeadingProps {
  chapter: Chapter;
  /** The count of the editor's current text. */
  count: number;
  onTitle: (title: string) => void;
  onMove: (step: -1 | 1) => void;
  onUndo: () => void;
  onRedo: () => void;
  onContext: () => void;
  onVersions: () => void;
  onExport: () => void;
}

/** The chapter's number, title and count, with its tools. */
export function ChapterHeading(props: ChapterHeadingProps) {
  const { chapter } = props;
  const tool = (title: string, symbol: string, onClick: () => void, labelled = true) => (
    <button
      type="button"
      className="icon-button"
      title={title}
      aria-label={labelled ? title : undefined}
      onClick={onClick}
    >
      {symbol}
    </button>
  );
  return (
    <div className="chapter-heading">
      <span className="chapter-number">第{chapter.number}章</span>
      <input
        className="chapter-title-input"
        aria-label="章节标题"
        value={chapter.title}
        onChange={(event) => props.onTitle(event.target.value)}
      />
      <span className="chapter-count">{grouped(props.count)} 字</span>
      {tool("章节上移", "↑", () => props.onMove(-1), false)}
      {tool("章节下移", "↓", () => props.onMove(1), false)}
      {tool("撤销", "↶", props.onUndo)}
      {tool("重做", "↷", props.onRedo)}
      {tool("上下文预览", "◎", props.onContext)}
      {tool("版本历史", "⟲", props.onVersions)}
      {tool("导出", "⇩", props.onExport)}
    </div>
  );
}
