import { useCallback, useEffect, useMemo, useState } from "react";
import type { RecoveryScreen } from "../../backup/recovery";
import type { Chapter, Id, Novel, Workspace } from "../../store/workspace/types";
import { nowIso } from "../../store/clock";
import type { SearchFocus } from "../search/searchFocus";
import { patchChapterIn } from "./chapterEdits";
import { StudioMemoryContext, useStudioMemoryStore } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import type { LabRuns } from "./labRun";
import { studioTabs, studioTexts, type StudioTab } from "./texts";
import { DashboardTab } from "./DashboardTab";
import { BoardTab } from "./BoardTab";
import { CanonTab } from "./CanonTab";
import { BranchesTab } from "./BranchesTab";
import { EditingTab } from "./EditingTab";
import { LabTab } from "./LabTab";
import { QualityTab } from "./QualityTab";
import { ExtensionsTab } from "./ExtensionsTab";
import { DeliveryTab } from "./DeliveryTab";
import { useChapterChoices } from "./useChapterChoices";
import "../common/storyPages.css";
import "./studio.css";

export interface StudioConsoleProps {
  workspace: Workspace;
  novel: Novel;
  /** Changes the shown novel, or the novel `novelId`; false when that novel is gone. */
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => boolean;
  updateData: (updater: (workspace: Workspace) => Workspace) => void;
  openChapter: (chapterId: Id) => void;
  /** The search hit that brought the author here, when it names an annotation or a scene card. */
  focusTarget: SearchFocus | null;
  /** The latest workspace, not a render's copy. */
  currentWorkspace: () => Workspace;
  /** Replaces the whole workspace (a restored backup or sync copy). */
  replaceWorkspace: (next: Workspace) => void;
  /** The writing lab's run under way, kept by the root so that it outlives the page. */
  labRuns: LabRuns;
}

const tabPages: Record<StudioTab, (props: StudioTabProps) => React.ReactNode> = {
  dashboard: DashboardTab,
  board: BoardTab,
  canon: CanonTab,
  branches: BranchesTab,
  editing: EditingTab,
  lab: LabTab,
  quality: QualityTab,
  extensions: ExtensionsTab,
  delivery: DeliveryTab,
};

/**
 * The author's console for the whole book (section `studio`). Its tab and
 * message line stay when the novel shown changes (a restore opening another
 * one); the page memory of forms and choices starts afresh for each novel.
 */
export function StudioConsole(props: StudioConsoleProps) {
  const memory = useStudioMemoryStore(props.novel.id);
  return (
    <StudioMemoryContext.Provider value={memory}>
      <ConsoleBody {...props} />
    </StudioMemoryContext.Provider>
  );
}

function ConsoleBody({
  workspace,
  novel,
  updateNovel,
  updateData,
  openChapter,
  focusTarget,
  currentWorkspace,
  replaceWorkspace,
  labRuns,
}: StudioConsoleProps) {
  const [tab, setTab] = useState<StudioTab>("dashboard");
  const [message, say] = useState("");
  const choices = useChapterChoices(novel.chapters);
  const recovery: RecoveryScreen = useMemo(
    () => ({
      current: currentWorkspace,
      replace: replaceWorkspace,
      setStatus: say,
      confirm: (question) => window.confirm(question),
    }),
    [currentWorkspace, replaceWorkspace],
  );

  const patchChapter = useCallback(
    (chapterId: Id, patch: Partial<Chapter>) => {
      const target = novel.chapters.find((chapter) => chapter.id === chapterId);
      if (target?.locked && !("locked" in patch)) {
        say(studioTexts.chapterLocked);
        return false;
      }
      const now = nowIso();
      updateNovel((current) => patchChapterIn(current, chapterId, patch, now) ?? current);
      return true;
    },
    [novel.chapters, updateNovel],
  );

  const focusKey =
    focusTarget && (focusTarget.hitType === "annotation" || focusTarget.hitType === "scene")
      ? `${focusTarget.hitType}:${focusTarget.id}:${focusTarget.hitId ?? ""}`
      : "";
  useEffect(() => {
    if (!focusTarget || !focusKey) return;
    const annotation = focusTarget.hitType === "annotation";
    if (annotation) {
      setTab("editing");
      choices.setEditingChapter(focusTarget.id);
    } else {
      setTab("quality");
      choices.resetScenes(focusTarget.id);
    }
    const attribute = annotation ? "data-annotation-id" : "data-scene-id";
    const timer = setTimeout(() => {
      const element = document.querySelector(
        `[${attribute}="${CSS.escape(focusTarget.hitId ?? "")}"]`,
      );
      element?.scrollIntoView({ block: "center" });
    }, 0);
    return () => clearTimeout(timer);
    // Only a new target moves the console; the choices' setters are stable.
  }, [focusKey]);

  const Page = tabPages[tab];
  return (
    <div className="page-frame studio-console">
      <header>
        <div>
          <span>{studioTexts.kicker}</span>
          <h1>{studioTexts.title}</h1>
          <p className="studio-lead">{studioTexts.lead}</p>
        </div>
      </header>
      {message && (
        <p className="page-status studio-message" role="status">
          {message}
        </p>
      )}
      <nav className="studio-tabs" role="tablist">
        {studioTabs.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={tab === id ? "active" : undefined}
            onClick={() => setTab(id)}
          >
            {label}
          </button>
        ))}
      </nav>
      <div className={`studio-tab studio-tab-${tab}`}>
        <Page
          workspace={workspace}
          novel={novel}
          updateNovel={updateNovel}
          updateData={updateData}
          openChapter={openChapter}
          currentWorkspace={currentWorkspace}
          patchChapter={patchChapter}
          say={say}
          recovery={recovery}
          labRuns={labRuns}
        />
      </div>
    </div>
  );
}
