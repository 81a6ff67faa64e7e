// Pure operations of the application root on the workspace document. Each one
// answers a new workspace and never changes its input.
import type { NovelCard } from "../../store/persistence/shelf";
import type {
  AgentSession,
  Chapter,
  GenerationTask,
  Id,
  Novel,
  Workspace,
} from "../../store/workspace/types";
import { isolated } from "../../store/isolated";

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

/**
 * Replaces the active novel by the updater's result, or the novel `novelId`
 * when given: a run left going in another novel's workbench writes there.
 */
export function replaceActiveNovel(
  workspace: Workspace,
  updater: (novel: Novel) => Novel,
  novelId?: Id,
): Workspace {
  const targetId = novelId ?? activeNovelOf(workspace)?.id;
  if (targetId === undefined) return workspace;
  return {
    ...workspace,
    novels: workspace.novels.map((novel) => (novel.id === targetId ? updater(novel) : novel)),
  };
}

/**
 * Whether the workspace holds the novel `novelId` (else the active novel): a
 * result that arrives after a wait lands only in the novel it was started for.
 */
export function hasNovel(workspace: Workspace, novelId?: Id): boolean {
  const targetId = novelId ?? workspace.activeNovelId;
  return workspace.novels.some((novel) => novel.id === targetId);
}

export function replaceAgentSessions(
  workspace: Workspace,
  update: (sessions: AgentSession[]) => AgentSession[],
): Workspace {
  return { ...workspace, agentSessions: update(workspace.agentSessions).slice(0, agentSessionCap) };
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

/** Novels (or their cards) whose title, author and genre contain the search text, in any letter case. */
export function filterLibraryNovels<T extends Pick<Novel, "title" | "author" | "genre">>(
  novels: readonly T[],
  search: string,
): T[] {
  const needle = search.toLowerCase();
  return novels.filter((novel) =>
    [novel.title, novel.author, novel.genre].join(" ").toLowerCase().includes(needle),
  );
}

/** Share of a novel's chapters marked done, as a whole per cent. */
export function novelProgress(card: Pick<NovelCard, "chapterCount" | "doneCount">): number {
  return Math.min(100, Math.round((100 * card.doneCount) / Math.max(1, card.chapterCount)));
}

export function deleteNovelQuestion(title: string, dropsPreview: boolean): string {
  return dropsPreview
    ? `确定删除《${isolated(title)}》吗？此操作会同时放弃该作品尚未确认的 AI 预览，且不可撤销。`
    : `确定删除《${isolated(title)}》吗？此操作不可撤销。`;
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
