// What the application root hands to the chapter workbench.
import type {
  AgentSession,
  AgentSkill,
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Provider,
  Workspace,
  WritingStyle,
} from "../../store/workspace/types";
import type { PendingPreviewState } from "../../engine/taskQueue";

export interface ChapterWorkbenchProps {
  novel: Novel;
  chapter: Chapter;
  initialShowVersions?: boolean;
  initialVersionId?: Id | null;
  /** Told when the versions window closes, however it was opened. */
  onVersionsClosed?: () => void;
  selectChapter: (id: Id) => void;
  /** Changes the active novel, or the novel `novelId` (a run's own) when given. */
  updateNovel: (update: (novel: Novel) => Novel, novelId?: Id) => void;
  /** Changes the root's document as a whole. */
  updateWorkspace: (change: (workspace: Workspace) => Workspace) => void;
  providers: Provider[];
  activeProviderId: Id | null;
  createTask: (task: GenerationTask) => void;
  updateTask: (id: Id, patch: Partial<GenerationTask>) => void;
  getGenerationWorkspace: () => Workspace;
  deleteChapterFromWorkspace: (chapterId: Id, nextChapterId: Id | null) => void;
  retryAction?: GenerationAction | null;
  onRetryConsumed?: () => void;
  writingStyles: WritingStyle[];
  activeStyleId: Id | null;
  tasks: GenerationTask[];
  pendingPreviewState: PendingPreviewState | null;
  setPendingPreviewState: (state: PendingPreviewState | null) => void;
  openPlotLines: () => void;
  agentSessions: AgentSession[];
  updateAgentSessions: (update: (sessions: AgentSession[]) => AgentSession[]) => void;
  agentSkills: AgentSkill[];
  activeAgentSkillId: Id | null;
  selectAgentSkill: (id: Id) => void;
}

/** The three views of the editor column. */
export type EditorTab = "outline" | "content" | "intel";
/** The three tabs of the AI panel. */
export type AssistantTab = "quick" | "agent" | "memory";
