// Pure operations of the application root on the workspace document. Each one
// answers a new workspace and never changes its input.
import type {
  AgentSession,
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Workspace,
} from "../../store/workspace/types";

export const taskListCap = 100;
export const batchTaskListCap = 500;
export const agentSessionCap = 100;

export function activeNovelOf(workspace: Workspace): Novel | undefined {
  return workspace.novels.find((novel) => novel.id === workspace.activeNovelId);
}

export function activeChapterOf(
  workspace: Workspace,
  novel = activeNovelOf(workspace),
): Chapter | undefined {
  if (!novel) return undefined;
  return (
    novel.chapters.find((chapter) => chapter.id === workspace.activeChapterId) ?? novel.chapters[0]
  );
}

export function replaceActiveNovel(
  workspace: Workspace,
  updater: (novel: Novel) => Novel,
): Workspace {
  const activeId = activeNovelOf(workspace)?.id;
  if (activeId === undefined) return workspace;
  return {
    ...workspace,
    novels: workspace.novels.map((novel) => (novel.id === activeId ? updater(novel) : novel)),
  };
}

export function addTask(workspace: Workspace, task: GenerationTask): Workspace {
  return {
    ...workspace,
    generationTasks: [task, ...workspace.generationTasks].slice(0, taskListCap),
  };
}

export function patchTask(
  workspace: Workspace,
  id: Id,
  patch: Partial<GenerationTask>,
  now: string,
): Workspace {
  if (!workspace.generationTasks.some((task) => task.id === id)) return workspace;
  return {
    ...workspace,
    generationTasks: workspace.generationTasks.map((task) =>
      task.id === id ? { ...task, ...patch, updatedAt: now } : task,
    ),
  };
}

export function replaceAgentSessions(
  workspace: Workspace,
  update: (sessions: AgentSession[]) => AgentSession[],
): Workspace {
  return { ...workspace, agentSessions: update(workspace.agentSessions).slice(0, agentSessionCap) };
}

/**
 * Queues one task of `action` for every chapter of the active novel that needs
 * it and has none queued or running. Times are `nowMs` + i milliseconds so the
 * oldest-first queue keeps the chapter order.
 */
export function enqueueChapterBatch(
  workspace: Workspace,
  action: GenerationAction,
  nowMs: number,
  makeId: () => string,
): Workspace {
  const novel = activeNovelOf(workspace);
  const providerId = workspace.activeProviderId;
  if (!novel || !providerId) return workspace;
  const busy = new Set(
    workspace.generationTasks
      .filter(
        (task) => task.action === action && (task.status === "queued" || task.status === "running"),
      )
      .map((task) => task.chapterId),
  );
  const candidates = novel.chapters.filter((chapter) =>
    action === "outline"
      ? chapter.outline.trim() === ""
      : chapter.status === "done" && chapter.content !== "",
  );
  const tasks: GenerationTask[] = candidates
    .filter((chapter) => !busy.has(chapter.id))
    .map((chapter, index) => {
      const time = new Date(nowMs + index).toISOString();
      return {
        id: makeId(),
        novelId: novel.id,
        chapterId: chapter.id,
        action,
        status: "queued",
        providerId,
        createdAt: time,
        updatedAt: time,
        priority: 0,
      };
    });
  if (tasks.length === 0) return workspace;
  return {
    ...workspace,
    generationTasks: [...tasks, ...workspace.generationTasks].slice(0, batchTaskListCap),
  };
}

/** Makes the novel active with its first chapter. */
export function openNovelIn(workspace: Workspace, novel: Novel): Workspace {
  return { ...workspace, activeNovelId: novel.id, activeChapterId: novel.chapters[0]?.id ?? null };
}

/** The novel for the library's settings button: the active one, else the first. */
export function focusSettingsNovel(workspace: Workspace): Workspace | null {
  const novel = activeNovelOf(workspace) ?? workspace.novels[0];
  if (!novel) return null;
  const keepChapter = novel.chapters.some((chapter) => chapter.id === workspace.activeChapterId);
  return {
    ...workspace,
    activeNovelId: novel.id,
    activeChapterId: keepChapter ? workspace.activeChapterId : (novel.chapters[0]?.id ?? null),
  };
}

/** Novels whose title, author and genre contain the search text, in any letter case. */
export function filterLibraryNovels(novels: readonly Novel[], search: string): Novel[] {
  const needle = search.toLowerCase();
  return novels.filter((novel) =>
    [novel.title, novel.author, novel.genre].join(" ").toLowerCase().includes(needle),
  );
}

/** Share of chapters marked done, as a whole per cent. */
export function novelProgress(novel: Novel): number {
  const done = novel.chapters.filter((chapter) => chapter.status === "done").length;
  return Math.min(100, Math.round((100 * done) / Math.max(1, novel.chapters.length)));
}

export function deleteNovelQuestion(title: string, dropsPreview: boolean): string {
  return dropsPreview
    ? `确定删除《${title}》吗？此操作会同时放弃该作品尚未确认的 AI 预览，且不可撤销。`
    : `确定删除《${title}》吗？此操作不可撤销。`;
}

/** Whether the workbench of the task's chapter is what the root shows now. */
export function isShowingTask(
  view: { workspace: Workspace; screen: string; section: string },
  task: Pick<GenerationTask, "novelId" | "chapterId">,
): boolean {
  return (
    view.workspace.activeNovelId === task.novelId &&
    view.workspace.activeChapterId === task.chapterId &&
    view.screen === "workspace" &&
    view.section === "chapters"
  );
}
