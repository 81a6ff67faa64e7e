import type { RecoveryScreen } from "../../backup/recovery";
import type { Chapter, Id, Novel, Workspace } from "../../store/workspace/types";
import type { LabRuns } from "./labRun";

/** What every tab of the studio console receives. */
export interface StudioTabProps {
  workspace: Workspace;
  novel: Novel;
  /** Changes the shown novel, or the novel `novelId`; false when that novel is gone. */
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => boolean;
  updateData: (updater: (workspace: Workspace) => Workspace) => void;
  openChapter: (chapterId: Id) => void;
  /** The latest workspace, not a render's copy. */
  currentWorkspace: () => Workspace;
  /** The console's shared chapter update; false (with the console message) for a locked chapter. */
  patchChapter: (chapterId: Id, patch: Partial<Chapter>) => boolean;
  /** Replaces the console's message line. */
  say: (message: string) => void;
  /** The sync folder's and the encrypted backup's way to the whole workspace. */
  recovery: RecoveryScreen;
  /** The writing lab's run under way, which outlives the console. */
  labRuns: LabRuns;
}
