import { useMemo, useState } from "react";
import { Ban, CircleCheck, CircleX, Clock, LoaderCircle, type LucideIcon } from "lucide-react";
import type {
  GenerationAction,
  GenerationTask,
  GenerationTaskStatus,
  Id,
  Novel,
  Provider,
} from "../../store/workspace/types";
import {
  actionLabels,
  dispositionLabels,
  runnerTexts,
  taskStatusLabels,
} from "../../engine/texts/tasks";
import { cancelGenerationTask } from "../../engine/actionRunner";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import "./toolPages.css";
import { ProgressiveList } from "./ProgressiveList";
import { onFirstClick } from "../common/firstClick";
import { formatDateTime } from "../textHelpers";
import { grouped } from "../workbench/numbers";
import { batchOutcomeText } from "./texts";
import { plainErrorText } from "../../store/errorText";
import { unknownProviderName } from "../../gateway/providers";

export interface GenerationTasksPageProps {
  tasks: GenerationTask[];
  novels: Novel[];
  /** The workspace's providers, whose names the cards show. */
  providers: Provider[];
  onOpen: (task: GenerationTask) => void;
  onRetry: (task: GenerationTask) => void;
  onUpdate: (id: Id, patch: Partial<GenerationTask>) => void;
  /** Queues a batch; answers how many chapters got a task, null without a novel or model. */
  onBatch: (action: GenerationAction) => number | null;
}

const statusIcons: Record<GenerationTaskStatus, LucideIcon> = {
  completed: CircleCheck,
  running: LoaderCircle,
  failed: CircleX,
  cancelled: Ban,
  queued: Clock,
};

/**
 * The cards the page opens with: several screens' worth at the tallest
 * window; the rest follow as the author scrolls.
 */
export const tasksPageSize = 20;

/** Priority first, then the newest. */
export function sortTasks(tasks: readonly GenerationTask[]): GenerationTask[] {
  return [...tasks].sort(
    (a, b) =>
      (b.priority ?? 0) - (a.priority ?? 0) ||
      (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0),
  );
}

/** "{a} 个进行中 · {t} tokens · ¥{c}" over all tasks. */
export function taskTotals(tasks: readonly GenerationTask[]): string {
  let active = 0;
  let tokens = 0;
  let cost = 0;
  for (const task of tasks) {
    if (task.status === "queued" || task.status === "running") active += 1;
    tokens += (task.promptTokens ?? 0) + (task.completionTokens ?? 0);
    cost += task.estimatedCost ?? 0;
  }
  return `${active} 个进行中 · ${grouped(tokens)} tokens · ¥${cost.toFixed(4)}`;
}

/** Every generation task of the workspace, with its cost, and the queue's controls. */
export function GenerationTasksPage({
  tasks,
  novels,
  providers,
  onOpen,
  onRetry,
  onUpdate,
  onBatch,
}: GenerationTasksPageProps) {
  // Names of every novel and chapter, looked up once per render of the list.
  const names = useMemo(() => {
    const map = new Map<
      Id,
      { title: string; chapters: Map<Id, { number: number; title: string }> }
    >();
    for (const novel of novels) {
      map.set(novel.id, {
        title: novel.title,
        chapters: new Map(novel.chapters.map((chapter) => [chapter.id, chapter])),
      });
    }
    return map;
  }, [novels]);
  const providerNames = useMemo(
    () => new Map(providers.map((provider) => [provider.id, provider.name])),
    [providers],
  );
  const sorted = useMemo(() => sortTasks(tasks), [tasks]);
  // What the last batch did, beside its buttons: a batch with nothing to do
  // says so; so does opening a task whose chapter is gone.
  const [message, setMessage] = useState("");
  const batch = (action: "outline" | "review") =>
    setMessage(batchOutcomeText(action, onBatch(action)));
  // A restored document can hold tasks of a deleted chapter or novel: opening
  // one would make a novel active that is not there.
  const openIfThere = (task: GenerationTask, open: (task: GenerationTask) => void) => {
    if (names.get(task.novelId)?.chapters.has(task.chapterId)) open(task);
    else setMessage(runnerTexts.noLongerWanted);
  };

  const targetLabel = (task: GenerationTask) => {
    const novel = names.get(task.novelId);
    const chapter = novel?.chapters.get(task.chapterId);
    return `${novel?.title ?? "未知作品"} · ${chapter ? `第${chapter.number}章 ${chapter.title}` : "未知章节"}`;
  };

  return (
    <PageFrame
      eyebrow="本地持久化队列"
      title="生成任务"
      action={
        <div className="page-actions tool-actions">
          <button type="button" className="secondary-button" onClick={() => batch("outline")}>
            批量补齐章纲
          </button>
          <button type="button" className="secondary-button" onClick={() => batch("review")}>
            批量审稿已完成章节
          </button>
          <small className="page-summary">{taskTotals(tasks)}</small>
        </div>
      }
    >
      {message && (
        <p className="page-status" role="status">
          {message}
        </p>
      )}
      {sorted.length === 0 ? (
        <EmptyState
          title="还没有生成任务"
          text="在章节工作台运行 AI 操作后，任务进度和失败原因会保存在这里。"
        />
      ) : (
        <ProgressiveList
          className="task-list"
          items={sorted}
          pageSize={tasksPageSize}
          renderItem={(task) => {
            const Icon = statusIcons[task.status] ?? Clock;
            const usage =
              task.promptTokens !== undefined && task.promptTokens !== null
                ? ` · 输入 ${task.promptTokens} / 输出 ${task.completionTokens ?? 0} tokens · ¥${(task.estimatedCost ?? 0).toFixed(4)}`
                : "";
            // A disposition this version does not know (a stored document may hold one) has no label.
            const disposition =
              task.previewDisposition && Object.hasOwn(dispositionLabels, task.previewDisposition)
                ? ` · ${dispositionLabels[task.previewDisposition]}`
                : "";
            return (
              <article
                key={task.id}
                className={`task-card status-${task.status}`}
                data-task-id={task.id}
              >
                <Icon className="task-status-icon" size={20} aria-hidden="true" />
                <div className="task-body">
                  <div className="task-title">
                    <strong>{actionLabels[task.action] ?? task.action}</strong>
                    <span className="task-status">
                      {taskStatusLabels[task.status] ?? task.status}
                    </span>
                  </div>
                  <button
                    type="button"
                    className="link-button"
                    onClick={() => openIfThere(task, onOpen)}
                  >
                    {targetLabel(task)}
                  </button>
                  <small className="task-meta">
                    {formatDateTime(task.createdAt)} ·{" "}
                    {providerNames.get(task.providerId) ?? unknownProviderName}
                    {usage}
                    {disposition}
                  </small>
                  {task.error && <p className="task-error">{plainErrorText(task.error)}</p>}
                </div>
                <div className="task-buttons">
                  {task.status === "queued" && (
                    <>
                      <button
                        type="button"
                        className="icon-button"
                        title="提高优先级"
                        aria-label="提高优先级"
                        onClick={() => onUpdate(task.id, { priority: (task.priority ?? 0) + 1 })}
                      >
                        ↑
                      </button>
                      <button
                        type="button"
                        className="icon-button"
                        title="降低优先级"
                        aria-label="降低优先级"
                        onClick={() => onUpdate(task.id, { priority: (task.priority ?? 0) - 1 })}
                      >
                        ↓
                      </button>
                    </>
                  )}
                  {(task.status === "queued" || task.status === "running") && (
                    <button
                      type="button"
                      className="secondary-button"
                      onClick={() => cancelGenerationTask(onUpdate, task.id)}
                    >
                      取消
                    </button>
                  )}
                  {task.status === "failed" && (
                    <button
                      type="button"
                      className="secondary-button"
                      onClick={() => openIfThere(task, onRetry)}
                    >
                      重试
                    </button>
                  )}
                  {(task.status === "completed" || task.status === "cancelled") && (
                    <button
                      type="button"
                      className="secondary-button"
                      // It takes the place of 取消 once the task is cancelled.
                      onClick={onFirstClick(() => openIfThere(task, onOpen))}
                    >
                      打开章节
                    </button>
                  )}
                </div>
              </article>
            );
          }}
        />
      )}
    </PageFrame>
  );
}
