import { useMemo } from "react";
import type { Chapter, Novel } from "../../store/workspace/types";
import { chapterMemoryDigest } from "../../engine/foreshadows";
import { isSummaryFresh } from "../../engine/storyMemory";
import { MemoryCard } from "./panels/MemoryCard";

const memoryKinds = [
  ["characters", "人物状态更新", "#c76d51", "◉"],
  ["relationships", "关系变化", "#e77b20", "⇄"],
  ["foreshadows", "伏笔更新", "#4ba247", "✦"],
  ["plots", "剧情推进", "#7355d9", "➜"],
  ["timeline", "时间线事件", "#2b7ee7", "◷"],
] as const;

export interface MemoryTabProps {
  novel: Novel;
  chapter: Chapter;
  /** Runs 同步进展 on the chapter. */
  onSync: () => void;
  onSaveSummary: () => void;
}

/** The AI panel's memory tab: what the chapter changed in the story memory, and the stage summary. */
export function MemoryTab({ novel, chapter, onSync, onSaveSummary }: MemoryTabProps) {
  const digest = useMemo(() => chapterMemoryDigest(novel, chapter), [novel, chapter]);
  const newestSummary = [...(novel.contextSummaries ?? [])].sort(
    (a, b) => b.toChapter - a.toChapter,
  )[0];
  // Stale is what the contexts say: a summary whose source changed since is
  // left out of them as much as one marked stale.
  const stale = useMemo(
    () => (newestSummary ? !isSummaryFresh(novel, newestSummary) : false),
    [novel, newestSummary],
  );
  return (
    <div className="memory-tab">
      <header className="memory-head">
        <h4>本章记忆</h4>
        <button
          type="button"
          className="secondary-button"
          title="从当前章节正文重新提取人物、关系、伏笔、剧情线与时间线变化"
          onClick={onSync}
        >
          {" 手动同步"}
        </button>
      </header>
      {memoryKinds.every(([key]) => digest[key].length === 0) ? (
        <div className="memory-empty">
          <strong>本章还没有记忆更新</strong>
          <p>写完正文后点击“手动同步”，提取结果确认后才会写入长期记忆。</p>
        </div>
      ) : (
        memoryKinds
          .filter(([key]) => digest[key].length > 0)
          .map(([key, title, color, icon]) => (
            <MemoryCard
              key={key}
              icon={icon}
              color={color}
              title={`${title} (${digest[key].length})`}
              lines={digest[key]}
            />
          ))
      )}
      <div className="memory-card stage-summary">
        <strong>阶段性长篇摘要</strong>
        <span>
          {newestSummary
            ? `${stale ? "需重算" : "最近"}${stale ? " · " : "："}第${newestSummary.fromChapter}—${newestSummary.toChapter}章`
            : "尚未建立阶段摘要"}
        </span>
        <button type="button" className="secondary-button" onClick={onSaveSummary}>
          生成至本章
        </button>
        {newestSummary && <p>{newestSummary.summary}</p>}
      </div>
    </div>
  );
}
