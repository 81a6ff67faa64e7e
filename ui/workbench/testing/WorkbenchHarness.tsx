// A small application root for the workbench's tests and benchmark: it holds
// one workspace in state and hands the workbench the same patch operations as
// the real root, with the workspace read back through a ref set on render.
import { useCallback, useEffect, useRef, useState } from "react";
import type { Chapter, GenerationTask, Id, Novel, Workspace } from "../../../store/workspace/types";
import {
  addTaskToList,
  patchTaskList,
  tasksAwaitingAuthor,
  type PendingPreviewState,
} from "../../../engine/taskQueue";
import { pendingPreviewBlockMessage, registerAiCallBlocker } from "../../../gateway/aiGate";
import { replaceActiveNovel, replaceAgentSessions } from "../../root/operations";
import { ChapterWorkbench } from "../ChapterWorkbench";

export interface HarnessHandle {
  workspace: () => Workspace;
  pending: () => PendingPreviewState | null;
  novel: () => Novel;
  chapter: (id?: Id) => Chapter;
  /** Opens another novel on its first chapter, as the library does. */
  openNovel: (id: Id) => void;
  /** Closes the workbench, as opening another section does. */
  close: () => void;
}

export function WorkbenchHarness({
  initial,
  handle,
  initialShowVersions,
  initialVersionId = null,
  openPlotLines = () => undefined,
  onChange,
}: {
  initial: Workspace;
  handle: { current: HarnessHandle | null };
  initialShowVersions?: boolean;
  initialVersionId?: Id | null;
  openPlotLines?: () => void;
  /** Hears every workspace rendered, as the real root's saving does. */
  onChange?: (workspace: Workspace) => void;
}) {
  const [workspace, setWorkspace] = useState(initial);
  const [pending, setPending] = useState<PendingPreviewState | null>(null);
  const [shown, setShown] = useState(true);
  const latest = useRef(workspace);
  latest.current = workspace;
  const pendingLatest = useRef(pending);
  pendingLatest.current = pending;

  useEffect(() => onChange?.(workspace), [onChange, workspace]);

  useEffect(
    () => registerAiCallBlocker(() => (pending ? pendingPreviewBlockMessage : null)),
    [pending],
  );

  const novel = workspace.novels.find((item) => item.id === workspace.activeNovelId) as Novel;
  const chapter =
    novel.chapters.find((item) => item.id === workspace.activeChapterId) ?? novel.chapters[0];

  handle.current = {
    workspace: () => latest.current,
    pending: () => pendingLatest.current,
    novel: () => latest.current.novels.find((item) => item.id === novel.id) as Novel,
    chapter: (id = chapter.id) =>
      (latest.current.novels.find((item) => item.id === novel.id) as Novel).chapters.find(
        (item) => item.id === id,
      ) as Chapter,
    openNovel: (id) =>
      setWorkspace((current) => ({
        ...current,
        activeNovelId: id,
        activeChapterId: current.novels.find((item) => item.id === id)?.chapters[0]?.id ?? null,
      })),
    close: () => setShown(false),
  };

  const updateNovel = useCallback(
    (update: (novel: Novel) => Novel, novelId?: Id) =>
      setWorkspace((current) => replaceActiveNovel(current, update, novelId)),
    [],
  );

  const selectChapter = useCallback(
    (id: Id) => setWorkspace((current) => ({ ...current, activeChapterId: id })),
    [],
  );

  if (!shown) return null;
  return (
    <ChapterWorkbench
      key={chapter.id}
      novel={novel}
      chapter={chapter}
      initialShowVersions={initialShowVersions}
      initialVersionId={initialVersionId}
      selectChapter={selectChapter}
      updateNovel={updateNovel}
      updateWorkspace={setWorkspace}
      providers={workspace.aiProviders}
      activeProviderId={workspace.activeProviderId}
      createTask={(task: GenerationTask) =>
        setWorkspace((current) => ({
          ...current,
          generationTasks: addTaskToList(
            current.generationTasks,
            task,
            tasksAwaitingAuthor(current, pendingLatest.current),
          ),
        }))
      }
      updateTask={(id, patch) =>
        setWorkspace((current) => ({
          ...current,
          generationTasks: patchTaskList(
            current.generationTasks,
            id,
            patch,
            new Date().toISOString(),
          ),
        }))
      }
      getGenerationWorkspace={() => latest.current}
      deleteChapterFromWorkspace={() => undefined}
      writingStyles={workspace.writingStyles}
      activeStyleId={workspace.activeStyleId}
      tasks={workspace.generationTasks}
      pendingPreviewState={pending}
      setPendingPreviewState={setPending}
      openPlotLines={openPlotLines}
      agentSessions={workspace.agentSessions.filter((session) => session.novelId === novel.id)}
      updateAgentSessions={(update) =>
        setWorkspace((current) => replaceAgentSessions(current, update))
      }
      agentSkills={workspace.agentSkills}
      activeAgentSkillId={workspace.activeAgentSkillId}
      selectAgentSkill={(id) => setWorkspace((current) => ({ ...current, activeAgentSkillId: id }))}
    />
  );
}
