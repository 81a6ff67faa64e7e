// The outline page: the story core and the whole book's structure, the
// progress figures, and the AI planner that drafts the book from one idea.
import { Sparkles } from "lucide-react";
import type { Provider } from "../../gateway/providers";
import type { Id, Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { PlannerDialog } from "./PlannerDialog";
import { useBookPlanner } from "./useBookPlanner";
import "../common/storyPages.css";
import "./outline.css";

export interface OutlinePageProps {
  novel: Novel;
  providers: readonly Provider[];
  activeProviderId: string | null;
  /** Changes the shown novel, or the novel `novelId`. */
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => void;
  /** Removes the generation tasks and the waiting preview of chapters that go (as deleting them does). */
  dropChapterWork: (novelId: Id, chapterIds: readonly Id[]) => void;
}

const grouped = (value: number) => value.toLocaleString("zh-CN");

export function OutlinePage(props: OutlinePageProps) {
  const { novel, updateNovel } = props;
  const planner = useBookPlanner(props);
  const figures: Array<[string, string]> = [
    ["目标字数", grouped(novel.targetWords)],
    ["章节数", grouped(novel.chapters.length)],
    ["人物数", grouped(novel.characters.length)],
    ["已完成章节", grouped(novel.chapters.filter((chapter) => chapter.status === "done").length)],
  ];
  return (
    <PageFrame
      eyebrow="故事结构"
      title="全书大纲"
      action={
        <button type="button" className="primary-button" onClick={planner.show}>
          <Sparkles size={16} /> AI 辅助构思
        </button>
      }
    >
      <div className="outline-page">
        <div className="outline-fields">
          <label className="form-field">
            <span>故事核心</span>
            <textarea
              className="premise-field"
              value={novel.premise}
              onChange={(event) =>
                updateNovel((current) => ({ ...current, premise: event.target.value }))
              }
            />
          </label>
          <label className="form-field">
            <span>全书结构</span>
            <textarea
              className="outline-field"
              value={novel.outline}
              placeholder="按卷或故事阶段写下关键剧情……"
              onChange={(event) =>
                updateNovel((current) => ({ ...current, outline: event.target.value }))
              }
            />
          </label>
        </div>
        <aside className="outline-progress">
          <h3>创作进度</h3>
          <dl>
            {figures.map(([label, value]) => (
              <div key={label}>
                <dt>{label}</dt>
                <dd>{value}</dd>
              </div>
            ))}
          </dl>
        </aside>
      </div>
      {planner.open && <PlannerDialog planner={planner} />}
    </PageFrame>
  );
}
