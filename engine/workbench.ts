// What the action runner needs of the chapter workbench. The workbench screen
// implements this interface; the runner never touches the screen otherwise.
import type { Chapter, GenerationTask, Id, Novel, Workspace } from "../store/workspace/types";
import { markSummariesStale } from "./storyMemory";
import type { PendingPreviewState } from "./taskQueue";

/** The three views of the workbench's editor tabs: 章纲, 正文 and 情报. */
export type WorkbenchView = "outline" | "content" | "intel";

export interface EditorSelection {
  from: number;
  to: number;
  /** The text between the two positions, a line feed between blocks. */
  text: string;
}

/** The rich-text editor as the engine uses it. */
export interface WorkbenchEditor {
  /** False once the editor is destroyed. */
  isAvailable(): boolean;
  getHtml(): string;
  setHtml(html: string): void;
  /** True when `from`..`to` is a non-empty range of the current document. */
  isValidRange(from: number, to: number): boolean;
  /** Replaces the range with plain text through the editor's own content insertion. */
  replaceRange(from: number, to: number, text: string): void;
}

export interface ChapterWorkbench {
  /** The novel and chapter the workbench shows now. */
  chapterRef(): { novelId: Id; chapterId: Id };
  /**
   * The workspace as the root holds it (`getGenerationWorkspace`). It must
   * show the runner's own `createTask` and `updateTask` at once, not only
   * after the next render: every delta is checked against it.
   */
  getWorkspace(): Workspace;
  createTask(task: GenerationTask): void;
  /** Merges the patch; a field set to undefined is removed; `updatedAt` becomes now. */
  updateTask(id: Id, patch: Partial<GenerationTask>): void;
  /** The chapter patch of `applyChapterPatch`, applied to that novel and chapter. */
  updateChapter(novelId: Id, chapterId: Id, patch: Partial<Chapter>): void;
  /** Puts this novel in place of the novel with its id. */
  replaceNovel(novel: Novel): void;
  /** The editor's HTML as it is now; the chapter's stored content when no editor is open. */
  currentEditorHtml(): string;
  /** The editor's non-empty selection, or null. */
  currentSelection(): EditorSelection | null;
  editor(): WorkbenchEditor | null;
  getPendingPreview(): PendingPreviewState | null;
  setPendingPreview(state: PendingPreviewState | null): void;
  /**
   * The assistant message line of the chapter's workbench: ignored while the
   * author is on another chapter or page, shown again once back on this one.
   */
  showMessage(text: string): void;
  showView(view: WorkbenchView): void;
  /** Told whenever the generating flag or the running task id changes. */
  onGeneratingChange?(generating: boolean, runningTaskId: Id | null): void;
}

/** A chapter with its novel, as a workspace holds them now. */
export interface LocatedChapter {
  workspace: Workspace;
  novel: Novel;
  chapter: Chapter;
}

export function locateChapter(
  workspace: Workspace,
  novelId: Id,
  chapterId: Id,
): LocatedChapter | null {
  const novel = workspace.novels.find((item) => item.id === novelId);
  const chapter = novel?.chapters.find((item) => item.id === chapterId);
  return novel && chapter ? { workspace, novel, chapter } : null;
}

/** The fields a chapter patch may change on a locked chapter. */
const lockedChapterFields = new Set<keyof Chapter>([
  "reviewReport",
  "intelligenceDraft",
  "summary",
]);

/**
 * The workbench's chapter patch: on a locked chapter only the review report,
 * the story-fact draft and the summary pass. Stamps the chapter and the novel
 * and marks the stage summaries that cover the chapter stale. The novel
 * itself when nothing passes or the chapter is missing.
 */
export function applyChapterPatch(
  novel: Novel,
  chapterId: Id,
  patch: Partial<Chapter>,
  now: string,
): Novel {
  const chapter = novel.chapters.find((item) => item.id === chapterId);
  if (!chapter) return novel;
  const allowed = chapter.locked
    ? Object.fromEntries(
        Object.entries(patch).filter(([key]) => lockedChapterFields.has(key as keyof Chapter)),
      )
    : patch;
  if (Object.keys(allowed).length === 0) return novel;
  const next: Chapter = { ...chapter, ...allowed, id: chapter.id, updatedAt: now };
  return {
    ...novel,
    updatedAt: now,
    contextSummaries: markSummariesStale(novel.contextSummaries, next.number),
    chapters: novel.chapters.map((item) => (item.id === chapterId ? next : item)),
  };
}
