import type { Chapter, Character, Novel } from "../../store/workspace/types";
import { isolated } from "../../store/isolated";
import { ChapterPlanEditor } from "./panels/ChapterPlanEditor";

export interface OutlineViewProps {
  novel: Novel;
  chapter: Chapter;
  updateChapter: (patch: Partial<Chapter>) => boolean;
  openPlotLines: () => void;
}

/**
 * The chapter's cast as one line of names. Each name keeps its direction to
 * itself: one holding a right-to-left override would turn the names after it
 * round.
 */
export function castLine(characters: ReadonlyArray<Pick<Character, "name">>): string {
  return characters.length > 0
    ? characters.map((item) => isolated(item.name)).join("、")
    : "尚未选择";
}

/** The 章纲 view: the chapter brief at a glance over the plan editor. */
export function OutlineView({ novel, chapter, updateChapter, openPlotLines }: OutlineViewProps) {
  const linkedCharacters = novel.characters.filter((item) =>
    chapter.characterIds?.includes(item.id),
  );
  const linkedPlots = novel.plotLines.filter((item) => chapter.plotLineIds?.includes(item.id));
  const linkedForeshadows = novel.foreshadows.filter((item) =>
    chapter.foreshadowIds?.includes(item.id),
  );
  return (
    <div className="outline-view">
      <div className="brief-grid">
        <div>
          <small>本章目标</small>
          <p>{chapter.goal || "尚未设置本章目标"}</p>
        </div>
        <div>
          <small>出场人物</small>
          <p>
            {linkedCharacters.slice(0, 4).map((item) => (
              <span key={item.id} className="character-badge" style={{ background: item.color }}>
                {Array.from(item.name).at(-1)}
              </span>
            ))}
            {castLine(linkedCharacters)}
          </p>
        </div>
        <div>
          <small>推进线路</small>
          <p>
            {linkedPlots.map((item) => (
              <mark key={item.id}>{item.name}</mark>
            ))}
          </p>
        </div>
        <div>
          <small>推进伏笔</small>
          {linkedForeshadows.length > 0 ? (
            linkedForeshadows.map((item) => <p key={item.id}>• {item.title}</p>)
          ) : (
            <p>尚未选择</p>
          )}
        </div>
      </div>
      <ChapterPlanEditor
        novel={novel}
        chapter={chapter}
        updateChapter={updateChapter}
        openPlotLines={openPlotLines}
      />
    </div>
  );
}
