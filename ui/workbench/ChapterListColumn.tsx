import { memo, useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";
import { Copy, Lock, Plus, Trash2 } from "lucide-react";
import type { Chapter, Id, Novel } from "../../store/workspace/types";
import { WindowedList, type WindowedListHandle } from "../common/WindowedList";
import { chapterLength } from "../common/chapterLength";
import { lockTexts, plotProgress, timelineCard, volumeGroups } from "./chapterOps";
import { grouped } from "./numbers";

export interface ChapterListColumnProps {
  novel: Novel;
  chapter: Chapter;
  busy: boolean;
  selectChapter: (id: Id) => void;
  onNewChapter: () => void;
  onNewVolume: () => void;
  onDuplicate: () => void;
  onDelete: () => void;
  /** A volume made just now starts expanded. */
  collapsed: ReadonlySet<Id>;
  setCollapsed: (next: Set<Id>) => void;
}

/**
 * One chapter on two lines, number and count above the title, so a narrow
 * column still shows a title's first words beside a four-digit number. Counts
 * by chapter record: typing replaces only the edited chapter's record.
 */
const ChapterRow = memo(function ChapterRow({
  chapter,
  active,
  onSelect,
}: {
  chapter: Chapter;
  active: boolean;
  onSelect: (id: Id) => void;
}) {
  return (
    <button
      type="button"
      className={`chapter-row${active ? " active" : ""}`}
      title={`第${chapter.number}章 ${chapter.title}${chapter.locked ? `（${lockTexts.badge}）` : ""}`}
      onClick={() => onSelect(chapter.id)}
    >
      <span className={`status-dot ${chapter.status}`} />
      <span className="chapter-row-number">
        第{chapter.number}章
        {chapter.locked && (
          <Lock className="chapter-row-lock" size={11} aria-label={lockTexts.badge} />
        )}
      </span>
      <small>{grouped(chapterLength(chapter))}</small>
      <span className="chapter-row-title">{chapter.title}</span>
    </button>
  );
});

/** A row's height as laid out (two lines), before the list has measured one. */
const rowHeight = 47;

interface VolumeRowsProps {
  volumeId: Id;
  chapters: Chapter[];
  activeId: Id;
  onSelect: (id: Id) => void;
  /** Tells the column the handle of this volume's list, and null when it goes. */
  register: (volumeId: Id, handle: WindowedListHandle | null) => void;
}

/**
 * A volume's chapters; only the rows in view and a screen's worth around them
 * are rendered, so a volume of 1,500 chapters opens, and leaves, with a few
 * dozen rows. A save after a key replaces one chapter's record: its row alone
 * renders again.
 */
function VolumeRows({ volumeId, chapters, activeId, onSelect, register }: VolumeRowsProps) {
  const ref = useCallback(
    (handle: WindowedListHandle | null) => register(volumeId, handle),
    [register, volumeId],
  );
  return (
    <WindowedList
      ref={ref}
      className="chapter-rows"
      items={chapters}
      itemKey={(item) => item.id}
      estimatedHeight={rowHeight}
      gap={0}
      renderItem={(item) => (
        <ChapterRow chapter={item} active={item.id === activeId} onSelect={onSelect} />
      )}
    />
  );
}

/** The first column: chapter search and tools, chapters by volume, plot and timeline cards. */
export function ChapterListColumn(props: ChapterListColumnProps) {
  const { novel, chapter, busy, collapsed } = props;
  const [query, setQuery] = useState("");
  const searching = query.trim() !== "";
  // Filtered again only when the chapters, the volumes or the query change:
  // the workbench renders on every streamed piece of a running generation.
  const { chapters, volumes } = novel;
  const groups = useMemo(
    () => volumeGroups({ chapters, volumes }, query),
    [chapters, volumes, query],
  );
  const toggle = (id: Id) => {
    const next = new Set(collapsed);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    props.setCollapsed(next);
  };
  const timeline = timelineCard(novel);
  const activate = (id: Id | undefined) => id && props.selectChapter(id);
  // The open chapter's row comes into view when the chapter changes by any
  // way (a start on chapter 1,500, the arrows, search), in the frame that
  // first shows it: the list shows where the author is.
  const volumeRows = useRef(new Map<Id, WindowedListHandle>());
  const register = useCallback((volumeId: Id, handle: WindowedListHandle | null) => {
    if (handle) volumeRows.current.set(volumeId, handle);
    else volumeRows.current.delete(volumeId);
  }, []);
  useLayoutEffect(() => {
    if (chapter.volumeId) volumeRows.current.get(chapter.volumeId)?.reveal(chapter.id);
  }, [chapter.id]);
  return (
    <aside className="chapter-list">
      <div className="chapter-tools">
        <input
          className="chapter-search"
          placeholder="搜索章节"
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
        <button type="button" className="icon-button" title="新建章节" onClick={props.onNewChapter}>
          <Plus size={15} />
        </button>
        <button
          type="button"
          className="icon-button"
          title="新建分卷"
          aria-label="新建分卷"
          onClick={props.onNewVolume}
        >
          卷
        </button>
        <button
          type="button"
          className="icon-button"
          title="复制当前章节"
          onClick={props.onDuplicate}
        >
          <Copy size={15} />
        </button>
        <button
          type="button"
          className="icon-button"
          title={busy ? "请先停止当前生成任务，再删除章节" : "删除当前章节"}
          disabled={novel.chapters.length <= 1 || busy}
          onClick={props.onDelete}
        >
          <Trash2 size={15} />
        </button>
      </div>
      <div className="chapter-groups">
        {groups.map(({ volume, chapters }) => {
          const open = searching || !collapsed.has(volume.id);
          return (
            <div key={volume.id} className="volume-group">
              <button type="button" className="volume-toggle" onClick={() => toggle(volume.id)}>
                {volume.title} ({chapters.length})
              </button>
              {open &&
                (chapters.length === 0 ? (
                  <p className="volume-empty">暂无章节</p>
                ) : (
                  <VolumeRows
                    volumeId={volume.id}
                    register={register}
                    chapters={chapters}
                    activeId={chapter.id}
                    onSelect={props.selectChapter}
                  />
                ))}
            </div>
          );
        })}
      </div>
      <section className="side-card">
        <h4>剧情线进度</h4>
        {plotProgress(novel).map((row) => (
          <div key={row.type} className="plot-progress">
            <span>{row.type}</span>
            <div className="plot-track">
              <div style={{ width: `${row.value}%`, background: row.color }} />
            </div>
            <span>{row.value}%</span>
          </div>
        ))}
      </section>
      <section className="side-card">
        <h4>
          时间线 <small>关键事件</small>
        </h4>
        {timeline.length === 0 && <p>暂无时间线事件</p>}
        {timeline.map(({ event, chapter: linked }) => {
          const body = (
            <>
              <strong>{event.title}</strong>
              <span>{linked ? `第${linked.number}章` : "未关联"}</span>
              <small>{event.date}</small>
            </>
          );
          const current = linked?.id === chapter.id ? " current" : "";
          return linked ? (
            <button
              key={event.id}
              type="button"
              className={`timeline-row${current}`}
              onClick={() => activate(linked.id)}
            >
              {body}
            </button>
          ) : (
            <div key={event.id} className="timeline-row">
              {body}
            </div>
          );
        })}
      </section>
    </aside>
  );
}
