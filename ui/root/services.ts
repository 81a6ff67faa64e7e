// Everything the shell and the root use of the other subsystems, in one place,
// so that tests can stand in for the store and the back-end.
import type { Novel } from "../../store/workspace/types";

export {
  createInitialWorkspace,
  createNovel,
  deleteChapter,
  deleteNovel,
  newId,
  normalizeNovel,
} from "../../store/workspace";
export { nowIso } from "../../store/clock";
export {
  allowReplacingStoredWorkspace,
  loadWorkspace,
  saveWorkspace,
} from "../../store/persistence/workspacePersistence";
export { writeProtectionBackup } from "../../store/persistence/backupNow";
export { parseRestoredBackup } from "../../backup/restoredBackup";
export { stopMirrorRun } from "../../store/persistence/mirror";
export { registerAiCallBlocker, pendingPreviewBlockMessage } from "../../gateway/aiGate";
export {
  addTaskToList,
  dropChapterTasks,
  dropPendingPreviewFor,
  chapterBatchTargets,
  enqueueChapterBatch,
  nextDispatchableTask,
  patchTaskList,
  tasksAwaitingAuthor,
  type PendingPreviewState,
} from "../../engine/taskQueue";
export { downloadText } from "../textHelpers";
export { invoke } from "../../frame/ipc";
export { isDesktopShell } from "../../frame/desktop";
export { exportPdfDirect } from "../exportModule";
export { pdfFailedMessage } from "../../io/exportMessages";

/** The library's quick import of one file into a new novel; its readers load on first use. */
export async function importFileToLibrary(file: File): Promise<Novel> {
  return (await import("../../io/libraryImport")).importFileToLibrary(file);
}
