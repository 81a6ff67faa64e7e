// The workbench's two answers to a pending preview: confirm writes it into
// the chapter (keeping the old text as a version where the text changes),
// discard drops it. Both mark the preview's task with the outcome.
import type { Chapter, Id, Novel } from "../store/workspace/types";
import { errorText } from "../store/errorText";
import {
  applyContinueOrPolish,
  applyDraftPreview,
  applyOutlinePreview,
  applySelectionEdit,
  planSelectionEdit,
} from "./preview";
import { pendingPreviewFor, previewDispositionPatch } from "./taskQueue";
import {
  confirmTexts,
  discardedMessage,
  editConfirmedMessage,
  previewErrors,
} from "./texts/results";
import { locateChapter, type ChapterWorkbench } from "./workbench";

export interface FlowDeps {
  now: () => string;
  makeId: () => Id;
}

function withChapterContent(novel: Novel, chapterId: Id, content: string): Novel {
  return {
    ...novel,
    chapters: novel.chapters.map((chapter) =>
      chapter.id === chapterId ? { ...chapter, content } : chapter,
    ),
  };
}

/** The preview of the workbench's own chapter, when one is pending. */
function pendingHere(workbench: ChapterWorkbench) {
  const { novelId, chapterId } = workbench.chapterRef();
  const state = workbench.getPendingPreview();
  const preview = pendingPreviewFor(state, novelId, chapterId);
  return preview && state ? { state, preview, novelId, chapterId } : null;
}

export function confirmPreview(workbench: ChapterWorkbench, deps: FlowDeps): void {
  const pending = pendingHere(workbench);
  if (!pending) return;
  const { state, preview, novelId, chapterId } = pending;
  const time = deps.now();
  const editor = workbench.editor();
  let restoreEditor: string | null = null;
  try {
    const found = locateChapter(workbench.getWorkspace(), novelId, chapterId);
    if (!found) throw new Error(previewErrors.noChapter);
    const { novel } = found;
    let next: Novel;
    let message: string;
    let editorHtml: string | null = null;
    if (preview.action === "outline") {
      next = applyOutlinePreview(novel, chapterId, preview, time);
      message = confirmTexts.outline;
    } else if (preview.action === "draft") {
      next = applyDraftPreview(novel, chapterId, preview, deps.makeId(), time);
      message = confirmTexts.draft;
    } else if (preview.action === "continue" || preview.action === "polish") {
      const asEdited = withChapterContent(novel, chapterId, workbench.currentEditorHtml());
      next = applyContinueOrPolish(asEdited, chapterId, preview, deps.makeId(), time);
      message = editConfirmedMessage(preview.action);
    } else {
      // Everything is checked before the editor changes; should anything
      // fail after it changed, the editor gets its text back.
      const asEdited = withChapterContent(novel, chapterId, workbench.currentEditorHtml());
      const chapter = asEdited.chapters.find((item) => item.id === chapterId) as Chapter;
      const plan = planSelectionEdit(chapter, preview);
      if (!editor || !editor.isAvailable()) throw new Error(previewErrors.editorUnavailable);
      if (!editor.isValidRange(plan.from, plan.to)) throw new Error(previewErrors.selectionLost);
      const before = editor.getHtml();
      editor.replaceRange(plan.from, plan.to, plan.content);
      restoreEditor = before;
      next = applySelectionEdit(
        asEdited,
        chapterId,
        preview,
        editor.getHtml(),
        deps.makeId(),
        time,
      );
      message = editConfirmedMessage(preview.action);
    }
    if (
      preview.action === "draft" ||
      preview.action === "continue" ||
      preview.action === "polish"
    ) {
      editorHtml = next.chapters.find((item) => item.id === chapterId)?.content ?? null;
    }
    workbench.replaceNovel(next);
    restoreEditor = null;
    if (editorHtml !== null && editor?.isAvailable()) editor.setHtml(editorHtml);
    if (state.taskId) workbench.updateTask(state.taskId, previewDispositionPatch("accepted", time));
    workbench.setPendingPreview(null);
    workbench.showView(preview.action === "outline" ? "outline" : "content");
    workbench.showMessage(message);
  } catch (error) {
    if (restoreEditor !== null && editor?.isAvailable()) editor.setHtml(restoreEditor);
    workbench.showMessage(confirmTexts.failed + errorText(error));
  }
}

export function discardPreview(workbench: ChapterWorkbench, deps: FlowDeps): void {
  const pending = pendingHere(workbench);
  if (!pending) return;
  if (pending.state.taskId) {
    workbench.updateTask(pending.state.taskId, previewDispositionPatch("discarded", deps.now()));
  }
  workbench.setPendingPreview(null);
  workbench.showMessage(discardedMessage(pending.preview.action));
}
