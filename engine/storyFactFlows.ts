// The workbench's answers to a chapter's story-fact draft: apply merges the
// selected items into the novel's records, discard drops the draft, and an
// item edit replaces one item. Apply and discard mark the draft's task.
import type { Id } from "../store/workspace/types";
import { applyIntelligenceDraft, updateIntelligenceItem } from "./storyFactDraft";
import { appliedMessage, storyFactTexts } from "./texts/results";
import { previewDispositionPatch } from "./taskQueue";
import { locateChapter, type ChapterWorkbench } from "./workbench";
import type { FlowDeps } from "./previewFlows";

export type IntelligenceItemFields = Parameters<typeof updateIntelligenceItem>[2];

function currentChapter(workbench: ChapterWorkbench) {
  const { novelId, chapterId } = workbench.chapterRef();
  const found = locateChapter(workbench.getWorkspace(), novelId, chapterId);
  return found ? { ...found, novelId, chapterId } : null;
}

export function applyDraft(workbench: ChapterWorkbench, deps: FlowDeps): void {
  const found = currentChapter(workbench);
  if (!found) return;
  const applied = applyIntelligenceDraft(found.novel, found.chapterId, deps);
  if (!applied) return;
  workbench.replaceNovel(applied.novel);
  if (applied.sourceTaskId) {
    workbench.updateTask(applied.sourceTaskId, previewDispositionPatch("accepted", deps.now()));
  }
  workbench.showMessage(appliedMessage(applied.selectedCount));
}

export function discardDraft(workbench: ChapterWorkbench, deps: FlowDeps): void {
  const found = currentChapter(workbench);
  const draft = found?.chapter.intelligenceDraft;
  if (!found || !draft) return;
  if (draft.sourceTaskId) {
    workbench.updateTask(draft.sourceTaskId, previewDispositionPatch("discarded", deps.now()));
  }
  workbench.updateChapter(found.novelId, found.chapterId, { intelligenceDraft: null });
  workbench.showMessage(storyFactTexts.discarded);
}

export function updateDraftItem(
  workbench: ChapterWorkbench,
  itemId: Id,
  fields: IntelligenceItemFields,
): void {
  const found = currentChapter(workbench);
  const draft = found?.chapter.intelligenceDraft;
  if (!found || !draft) return;
  workbench.updateChapter(found.novelId, found.chapterId, {
    intelligenceDraft: updateIntelligenceItem(draft, itemId, fields),
  });
}
