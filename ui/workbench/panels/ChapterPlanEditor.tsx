import { useState } from "react";
import type {
  Chapter,
  ChapterPacing,
  ChapterStatus,
  Id,
  Novel,
} from "../../../store/workspace/types";
import { matchChapterReferences } from "../../../engine/foreshadows";
import { sortByOrder } from "../../../store/workspace/ordering";
import { lockTexts, targetWordsFrom } from "../chapterOps";

export interface PlanChecklistProps {
  title: string;
  items: Array<{ id: Id; label: string }>;
  selected: readonly Id[];
  onToggle: (id: Id) => void;
  emptyText?: string;
  emptyAction?: { label: string; onClick: () => void };
}

export function PlanChecklist(props: PlanChecklistProps) {
  const { title, items, selected, onToggle, emptyText = "暂无可选项目", emptyAction } = props;
  return (
    <fieldset className="plan-checklist">
      <legend>{title}</legend>
      {items.length === 0 ? (
        <div className="plan-checklist-empty">
          <span>{emptyText}</span>
          {emptyAction && (
            <button type="button" className="secondary-button" onClick={emptyAction.onClick}>
              {emptyAction.label}
            </button>
          )}
        </div>
      ) : (
        items.map((item) => (
          <label key={item.id}>
            <input
              type="checkbox"
              checked={selected.includes(item.id)}
              onChange={() => onToggle(item.id)}
            />
            <span>{item.label}</span>
          </label>
        ))
      )}
    </fieldset>
  );
}

function toggled(list: readonly Id[] | undefined, id: Id): Id[] {
  const current = list ?? [];
  return current.includes(id) ? current.filter((item) => item !== id) : [...current, id];
}

export interface ChapterPlanEditorProps {
  novel: Novel;
  chapter: Chapter;
  updateChapter: (patch: Partial<Chapter>) => void;
  openPlotLines: () => void;
}

const pacingOptions: Array<[ChapterPacing, string]> = [
  ["slow", "慢：少推进，多展开"],
  ["balanced", "均衡：单目标完整推进"],
  ["fast", "快：连续推进两个节点"],
];

const statusOptions: Array<[ChapterStatus, string]> = [
  ["draft", "草稿"],
  ["writing", "写作中"],
  ["done", "已完成"],
];

/** The 章纲 tab's plan fields, meta fields and link checklists. */
export function ChapterPlanEditor({
  novel,
  chapter,
  updateChapter,
  openPlotLines,
}: ChapterPlanEditorProps) {
  const [matchMessage, setMatchMessage] = useState("");
  const [targetDraft, setTargetDraft] = useState<string | null>(null);
  const rematch = () => {
    const patch = matchChapterReferences(novel, chapter);
    updateChapter(patch);
    setMatchMessage(
      `已按本章内容匹配：人物 ${patch.characterIds?.length ?? 0}、剧情线 ${patch.plotLineIds?.length ?? 0}、伏笔 ${patch.foreshadowIds?.length ?? 0}`,
    );
  };
  const field = (label: string, key: "goal" | "conflict" | "turningPoint", placeholder: string) => (
    <label className="form-field">
      <span>{label}</span>
      <input
        value={chapter[key] ?? ""}
        placeholder={placeholder}
        onChange={(event) => updateChapter({ [key]: event.target.value })}
      />
    </label>
  );
  return (
    <div className="chapter-plan-editor">
      {chapter.locked ? (
        <p className="plan-note plan-locked">{lockTexts.planNote}</p>
      ) : (
        <p className="plan-note">
          下面内容可以由你填写；点击“生成章纲”后，AI
          会自动填写章节标题、目标、冲突和转折，你仍可随时修改。
        </p>
      )}
      {/* A locked chapter's plan is shown, not edited. */}
      <fieldset className="plan-fieldset" disabled={chapter.locked === true}>
        <div className="plan-grid">
          <div className="plan-fields">
            {field("本章目标", "goal", "这一章必须完成什么？")}
            {field("核心冲突", "conflict", "谁与谁、什么与什么发生冲突？")}
            {field("关键转折", "turningPoint", "章节中段或结尾发生什么变化？")}
            <label className="form-field plan-outline">
              <span>详细章纲</span>
              <textarea
                rows={8}
                value={chapter.outline}
                placeholder="按场景写下事件顺序、人物行动、信息揭示和结尾钩子……"
                onChange={(event) => updateChapter({ outline: event.target.value })}
              />
            </label>
          </div>
          <aside className="plan-side">
            <button type="button" className="secondary-button" onClick={rematch}>
              {" 按本章内容重新匹配"}
            </button>
            {matchMessage && <small>{matchMessage}</small>}
            <label className="form-field">
              <span>所属分卷</span>
              <select
                value={chapter.volumeId ?? ""}
                onChange={(event) => updateChapter({ volumeId: event.target.value || null })}
              >
                {sortByOrder(novel.volumes).map((volume) => (
                  <option key={volume.id} value={volume.id}>
                    {volume.title}
                  </option>
                ))}
              </select>
            </label>
            <label className="form-field">
              <span>目标字数</span>
              <input
                type="number"
                min={300}
                step={100}
                value={targetDraft ?? chapter.targetWords}
                onChange={(event) => {
                  // Each keystroke stores at least 300, but the field keeps what
                  // is being typed, so "2500" can be entered digit by digit.
                  if (!chapter.locked) setTargetDraft(event.target.value);
                  updateChapter({ targetWords: targetWordsFrom(event.target.value) });
                }}
                onBlur={() => setTargetDraft(null)}
              />
            </label>
            <label className="form-field">
              <span>叙事节奏</span>
              <select
                value={chapter.pacing ?? "slow"}
                onChange={(event) => updateChapter({ pacing: event.target.value as ChapterPacing })}
              >
                {pacingOptions.map(([value, label]) => (
                  <option key={value} value={value}>
                    {label}
                  </option>
                ))}
              </select>
            </label>
            <label className="form-field">
              <span>章节状态</span>
              <select
                value={chapter.status}
                onChange={(event) => updateChapter({ status: event.target.value as ChapterStatus })}
              >
                {statusOptions.map(([value, label]) => (
                  <option key={value} value={value}>
                    {label}
                  </option>
                ))}
              </select>
            </label>
          </aside>
        </div>
        <div className="plan-checklists">
          <PlanChecklist
            title="出场人物"
            items={novel.characters.map((item) => ({ id: item.id, label: item.name }))}
            selected={chapter.characterIds ?? []}
            onToggle={(id) => updateChapter({ characterIds: toggled(chapter.characterIds, id) })}
          />
          <PlanChecklist
            title="推进剧情线"
            items={novel.plotLines.map((item) => ({ id: item.id, label: item.name }))}
            selected={chapter.plotLineIds ?? []}
            onToggle={(id) => updateChapter({ plotLineIds: toggled(chapter.plotLineIds, id) })}
            emptyText="当前作品还没有剧情线"
            emptyAction={{ label: "去创建剧情线", onClick: openPlotLines }}
          />
          <PlanChecklist
            title="推进 / 回收伏笔"
            items={novel.foreshadows
              .filter((item) => item.status !== "已回收")
              .map((item) => ({ id: item.id, label: item.title }))}
            selected={chapter.foreshadowIds ?? []}
            onToggle={(id) => updateChapter({ foreshadowIds: toggled(chapter.foreshadowIds, id) })}
          />
        </div>
      </fieldset>
    </div>
  );
}
