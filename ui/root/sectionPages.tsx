// Which page each workspace section shows, and everything the root hands it.
import type { ReactElement } from "react";
import type {
  AgentSession,
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Workspace,
} from "../../store/workspace/types";
import type { PendingPreviewState } from "./services";
import { ChapterWorkbench } from "../workbench/ChapterWorkbench";
export { prepareWorkbench } from "../workbench/prepareWorkbench";
import { AiSettingsPage } from "../settings/AiSettingsPage";
import { AppSettingsPage } from "../preferences/AppSettingsPage";
import { CharactersPage } from "../characters/CharactersPage";
import { RelationsPage } from "../relations/RelationsPage";
import { PlotLinesPage } from "../plots/PlotLinesPage";
import { TimelinePage } from "../timeline/TimelinePage";
import { ForeshadowsPage } from "../foreshadow/ForeshadowsPage";
import { AgentSkillsPage } from "../toolPages/AgentSkillsPage";
import { AgentTaskCenterPage } from "../toolPages/AgentTaskCenterPage";
import { GenerationTasksPage } from "../toolPages/GenerationTasksPage";
import { QualityPage } from "../toolPages/QualityPage";
import { StyleLibraryPage } from "../toolPages/StyleLibraryPage";
import { StudioConsole } from "../studio/StudioConsole";
import type { LabRuns } from "../studio/labRun";
import { undoSessionIn } from "../../engine/agentSessionUndo";
import { nowIso } from "../../store/clock";
import { GlobalSearchPage } from "../search/GlobalSearchPage";
import { OutlinePage } from "../outline/OutlinePage";
import { VolumesPage } from "../volumes/VolumesPage";
import { NovelSettingsPage } from "../novelSettings/NovelSettingsPage";
import type { WorkspaceSection } from "../sections";
import type { SearchFocus } from "../search/searchFocus";

/** The search hit the author opened last (set by the search page, cleared by the sidebar). */
export interface RetryRequest {
  chapterId: Id;
  action: GenerationAction;
}

/** The root's state and patch operations as the section pages receive them. */
export interface SectionContext {
  section: WorkspaceSection;
  workspace: Workspace;
  novel: Novel;
  chapter: Chapter | undefined;
  searchFocus: SearchFocus | null;
  /** Counts the author's asks for the versions section: each opens its window anew. */
  versionsVisit: number;
  /** Shows the chapters section in place of the versions section, the workbench kept. */
  leaveVersions: () => void;
  retryRequest: RetryRequest | null;
  pendingPreviewState: PendingPreviewState | null;
  /** Changes the active novel, or the novel `novelId`; false when that novel is not there. */
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => boolean;
  updateData: (next: Workspace | ((workspace: Workspace) => Workspace)) => void;
  createTask: (task: GenerationTask) => void;
  updateTask: (id: Id, patch: Partial<GenerationTask>) => void;
  getGenerationWorkspace: () => Workspace;
  /** The latest workspace with any text an open editor holds taken in (what a restore keeps). */
  currentDocument: () => Workspace;
  setPendingPreviewState: (state: PendingPreviewState | null) => void;
  /** Puts a restored workspace in place of the running one. */
  replaceWorkspace: (next: Workspace) => void;
  deleteChapterFromWorkspace: (chapterId: Id, nextActiveChapterId: Id | null) => void;
  /** Removes the generation tasks and the waiting preview of those chapters of the novel. */
  dropChapterWork: (novelId: Id, chapterIds: readonly Id[]) => void;
  updateAgentSessions: (update: (sessions: AgentSession[]) => AgentSession[]) => void;
  selectChapter: (id: Id) => void;
  selectAgentSkill: (id: Id) => void;
  /** Queues a batch; answers how many chapters got a task, null without a novel or model. */
  enqueueChapterBatch: (action: GenerationAction) => number | null;
  openChapter: (chapterId: Id) => void;
  openTask: (task: GenerationTask, retry: boolean) => void;
  openSearchHit: (hit: SearchFocus) => void;
  setSection: (section: WorkspaceSection) => void;
  clearRetryRequest: () => void;
  /** Saves the whole workspace at once; rejects when it was not stored. */
  saveNow: () => Promise<void>;
  /** The writing lab's run under way; it lives as long as the page. */
  labRuns: LabRuns;
}

/**
 * The chapter workbench starts afresh (its local state dropped) whenever the
 * chapter or the opened search hit changes, and each time the versions section
 * is shown. Closing the versions window leaves that section for the chapters
 * section with the workbench kept as it is (a version compared stays open).
 */
export function workbenchKey(context: SectionContext): string {
  const { chapter, searchFocus, versionsVisit } = context;
  return [chapter?.id ?? "", searchFocus?.searchKey ?? "", versionsVisit].join("-");
}

/** The page of the current section. */
export function SectionPage({ context }: { context: SectionContext }) {
  const { section, chapter } = context;
  if (section === "chapters" || section === "versions") {
    if (!chapter) return null;
    const { workspace, novel, searchFocus, retryRequest } = context;
    return (
      <ChapterWorkbench
        key={workbenchKey(context)}
        novel={novel}
        chapter={chapter}
        initialShowVersions={section === "versions"}
        onVersionsClosed={context.leaveVersions}
        initialVersionId={
          section === "versions" && searchFocus?.hitType === "version" ? searchFocus.hitId : null
        }
        selectChapter={context.selectChapter}
        updateNovel={context.updateNovel}
        updateWorkspace={context.updateData}
        providers={workspace.aiProviders}
        activeProviderId={workspace.activeProviderId}
        createTask={context.createTask}
        updateTask={context.updateTask}
        getGenerationWorkspace={context.getGenerationWorkspace}
        deleteChapterFromWorkspace={context.deleteChapterFromWorkspace}
        retryAction={retryRequest?.chapterId === chapter.id ? retryRequest.action : null}
        onRetryConsumed={context.clearRetryRequest}
        writingStyles={workspace.writingStyles}
        activeStyleId={workspace.activeStyleId}
        tasks={workspace.generationTasks}
        pendingPreviewState={context.pendingPreviewState}
        setPendingPreviewState={context.setPendingPreviewState}
        openPlotLines={() => context.setSection("plots")}
        agentSessions={workspace.agentSessions.filter((session) => session.novelId === novel.id)}
        updateAgentSessions={context.updateAgentSessions}
        agentSkills={workspace.agentSkills}
        activeAgentSkillId={workspace.activeAgentSkillId}
        selectAgentSkill={context.selectAgentSkill}
      />
    );
  }
  if (section === "ai-settings") {
    return (
      <AiSettingsPage
        providers={context.workspace.aiProviders}
        activeProviderId={context.workspace.activeProviderId}
        updateData={context.updateData}
        novel={context.novel}
        chapter={chapter ?? null}
      />
    );
  }
  if (section === "preferences") {
    return (
      <AppSettingsPage
        workspace={context.workspace}
        updateData={context.updateData}
        current={context.currentDocument}
        replaceWorkspace={context.replaceWorkspace}
      />
    );
  }
  if (section === "studio") {
    // Not rebuilt for another novel: a restore or sync pull of the console that
    // opens another novel keeps its tab and the outcome it shows. The console
    // starts that novel's drafts afresh itself.
    return (
      <StudioConsole
        workspace={context.workspace}
        novel={context.novel}
        updateNovel={context.updateNovel}
        updateData={context.updateData}
        openChapter={context.openChapter}
        focusTarget={context.searchFocus?.targetSection === "studio" ? context.searchFocus : null}
        currentWorkspace={context.currentDocument}
        replaceWorkspace={context.replaceWorkspace}
        labRuns={context.labRuns}
      />
    );
  }
  // Each novel's pages start afresh: their selection and drafts belong to one novel.
  return <NovelSectionPage key={context.novel.id} section={section} context={context} />;
}

/** The sections whose page shows one novel's records. */
type NovelSection = Exclude<
  WorkspaceSection,
  "chapters" | "versions" | "ai-settings" | "preferences" | "studio"
>;

/** The page of a novel section; every section has one (the switch is checked to be whole). */
function NovelSectionPage({
  section,
  context,
}: {
  section: NovelSection;
  context: SectionContext;
}): ReactElement {
  const { workspace, novel, updateNovel, openChapter } = context;
  switch (section) {
    case "characters":
      return <CharactersPage novel={novel} updateNovel={updateNovel} />;
    case "relations":
      return <RelationsPage novel={novel} updateNovel={updateNovel} />;
    case "plots":
      return <PlotLinesPage novel={novel} updateNovel={updateNovel} />;
    case "timeline":
      return <TimelinePage novel={novel} updateNovel={updateNovel} onOpen={openChapter} />;
    case "foreshadow":
      return <ForeshadowsPage novel={novel} updateNovel={updateNovel} onOpen={openChapter} />;
    case "outline":
      return (
        <OutlinePage
          novel={novel}
          providers={workspace.aiProviders}
          activeProviderId={workspace.activeProviderId}
          updateNovel={updateNovel}
          dropChapterWork={context.dropChapterWork}
        />
      );
    case "volumes":
      return <VolumesPage novel={novel} updateNovel={updateNovel} selectChapter={openChapter} />;
    case "settings":
      return <NovelSettingsPage novel={novel} updateNovel={updateNovel} onSave={context.saveNow} />;
    case "search":
      return (
        <GlobalSearchPage
          novel={novel}
          onOpen={(hit) => context.openSearchHit({ ...hit, hitType: hit.hitType ?? "chapter" })}
        />
      );
    case "quality":
      return (
        <QualityPage
          novel={novel}
          providers={workspace.aiProviders}
          activeProviderId={workspace.activeProviderId}
          updateNovel={context.updateNovel}
          onOpen={context.openChapter}
        />
      );
    case "style":
      return (
        <StyleLibraryPage
          styles={workspace.writingStyles}
          activeStyleId={workspace.activeStyleId}
          updateData={context.updateData}
        />
      );
    case "skills":
      return (
        <AgentSkillsPage
          skills={workspace.agentSkills}
          activeSkillId={workspace.activeAgentSkillId}
          updateData={context.updateData}
        />
      );
    case "agent-tasks":
      return (
        <AgentTaskCenterPage
          sessions={workspace.agentSessions.filter((session) => session.novelId === novel.id)}
          novel={novel}
          onOpen={(session) => context.openChapter(session.chapterId)}
          onUpdate={(id, change) =>
            context.updateAgentSessions((sessions) =>
              sessions.map((session) => (session.id === id ? change(session) : session)),
            )
          }
          onUndo={(session) => {
            const time = nowIso();
            const pending = context.pendingPreviewState;
            const undone = undoSessionIn(workspace, session.id, time, pending);
            if (!undone) return null;
            context.updateData(
              (current) => undoSessionIn(current, session.id, time)?.workspace ?? current,
            );
            if (undone.pending !== pending) context.setPendingPreviewState(undone.pending);
            return undone.message;
          }}
        />
      );
    case "tasks":
      return (
        <GenerationTasksPage
          tasks={workspace.generationTasks}
          novels={workspace.novels}
          providers={workspace.aiProviders}
          onOpen={(task) => context.openTask(task, false)}
          onRetry={(task) => context.openTask(task, true)}
          onUpdate={context.updateTask}
          onBatch={context.enqueueChapterBatch}
        />
      );
  }
}
