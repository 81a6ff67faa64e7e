// Previews: the result of a writing action as it waits for the author, the
// builders that make one from model text, and the pure checks and apply
// functions that write a confirmed preview into the novel. Confirming a text
// change first keeps the old text as a chapter version with a fixed label.
import { addChapterVersion } from "../store/workspace/chapterVersions";
import type { Chapter, GenerationAction, Id, Novel } from "../store/workspace/types";
import { countTextChars } from "../store/textCount";
import { matchChapterReferences } from "./foreshadows";
import { selectionActions } from "../store/workspace/taskRecovery";
import {
  isPlaceholderTitle,
  parseOutlineJson,
  splitChapterTitle,
  textToChapterHtml,
} from "./outputParsers";
import { markSummariesStale } from "./storyMemory";
import type {
  DraftPreview,
  EditAction,
  EditPreview,
  OutlineBriefField,
  OutlinePreview,
  Preview,
  PreviewSelection,
} from "./previewTypes";
import { previewErrors, versionLabels } from "./texts/results";

export type { DraftPreview, EditAction, EditPreview, OutlinePreview, Preview, PreviewSelection };

export function isSelectionAction(action: GenerationAction | string): boolean {
  return (selectionActions as readonly string[]).includes(action);
}

export function isEditAction(action: GenerationAction | string): action is EditAction {
  return ["continue", "polish", "rewrite", "expand", "shrink"].includes(action);
}

/** The label of the version that keeps the text before a confirmed change. */
export function versionLabelForAction(action: EditAction | "draft"): string {
  return versionLabels[action];
}

// ---------------------------------------------------------------------------
// Builders

const outlineBriefFields: readonly OutlineBriefField[] = [
  "title",
  "goal",
  "conflict",
  "turningPoint",
];

export function buildOutlinePreview(text: string, chapter: Chapter): OutlinePreview {
  const raw = text.trim();
  if (!raw) throw new Error(previewErrors.noOutline);
  const fallback = {
    title: chapter.title ?? "",
    goal: chapter.goal ?? "",
    conflict: chapter.conflict ?? "",
    turningPoint: chapter.turningPoint ?? "",
  };
  try {
    const parsed = parseOutlineJson(raw);
    const fields = { ...fallback };
    const fromChapter: OutlinePreview["fromChapter"] = {};
    for (const key of outlineBriefFields) {
      if (parsed[key]) fields[key] = parsed[key];
      else fromChapter[key] = fallback[key];
    }
    return { action: "outline", ...fields, outline: parsed.outline, raw, fromChapter };
  } catch {
    // Not a usable JSON outline: the answer is offered as a plain outline.
    return { action: "outline", ...fallback, outline: raw, raw, fromChapter: { ...fallback } };
  }
}

export function buildDraftPreview(text: string, chapter: Chapter): DraftPreview {
  const raw = text.trim();
  if (!raw) throw new Error(previewErrors.noDraft);
  const split = splitChapterTitle(raw);
  const content = split.content.trim();
  if (!content) throw new Error(previewErrors.emptyDraft);
  return {
    action: "draft",
    title: split.title || chapter.title,
    content,
    wordCount: countTextChars(content),
    raw,
  };
}

export function buildEditPreview(
  action: EditAction,
  text: string,
  sourceContent: string,
  selection?: PreviewSelection | null,
): EditPreview {
  const raw = text.trim();
  if (!raw) throw new Error(previewErrors.noEdit);
  const preview: EditPreview = {
    action,
    content: raw,
    wordCount: countTextChars(raw),
    raw,
    sourceContent,
  };
  if (!isSelectionAction(action)) return preview;
  if (
    !selection ||
    selection.from < 0 ||
    selection.to <= selection.from ||
    selection.text.trim() === ""
  ) {
    throw new Error(previewErrors.selectionLost);
  }
  return { ...preview, selection: { ...selection } };
}

// ---------------------------------------------------------------------------
// Checks and apply functions

/** Refuses an edit preview that may no longer be written into this chapter. */
export function guardEditPreview(chapter: Chapter, preview: EditPreview): void {
  if (chapter.locked) throw new Error(previewErrors.locked);
  if (chapter.content !== preview.sourceContent) throw new Error(previewErrors.changedSince);
  if (preview.content.trim() === "") throw new Error(previewErrors.emptyEdit);
}

function chapterOf(novel: Novel, chapterId: Id): Chapter {
  const chapter = novel.chapters.find((candidate) => candidate.id === chapterId);
  if (!chapter) throw new Error(previewErrors.noChapter);
  return chapter;
}

/** The novel with the chapter replaced, summaries covering it stale, both stamped. */
function withChapter(novel: Novel, next: Chapter, time: string): Novel {
  const chapter = { ...next, updatedAt: time };
  return {
    ...novel,
    updatedAt: time,
    contextSummaries: markSummariesStale(novel.contextSummaries, chapter.number),
    chapters: novel.chapters.map((item) => (item.id === chapter.id ? chapter : item)),
  };
}

function keptVersion(chapter: Chapter, id: Id, label: string, time: string): Chapter {
  return addChapterVersion(chapter, { id, label, createdAt: time });
}

export function applyOutlinePreview(
  novel: Novel,
  chapterId: Id,
  preview: OutlinePreview,
  time: string,
): Novel {
  const chapter = chapterOf(novel, chapterId);
  if (chapter.locked) throw new Error(previewErrors.locked);
  const outline = preview.outline.trim();
  if (!outline) throw new Error(previewErrors.emptyOutline);
  const matches = matchChapterReferences(novel, { ...chapter, outline });
  // Only what the model proposed or the author wrote into the preview is
  // written: the chapter keeps what the author changed in it meanwhile.
  const keep = (key: OutlineBriefField) =>
    preview[key] === preview.fromChapter?.[key]
      ? chapter[key]
      : preview[key].trim() || chapter[key];
  const next: Chapter = {
    ...chapter,
    outline,
    title: keep("title") ?? "",
    goal: keep("goal"),
    conflict: keep("conflict"),
    turningPoint: keep("turningPoint"),
  };
  if (matches.characterIds.length > 0) next.characterIds = matches.characterIds;
  if (matches.plotLineIds.length > 0) next.plotLineIds = matches.plotLineIds;
  if (matches.foreshadowIds.length > 0) next.foreshadowIds = matches.foreshadowIds;
  return withChapter(novel, next, time);
}

/** A draft replaces the whole text; there is no check against later edits. */
export function applyDraftPreview(
  novel: Novel,
  chapterId: Id,
  preview: DraftPreview,
  versionId: Id,
  time: string,
): Novel {
  const chapter = chapterOf(novel, chapterId);
  if (chapter.locked) throw new Error(previewErrors.locked);
  const content = preview.content.trim();
  if (!content) throw new Error(previewErrors.emptyContent);
  const title = preview.title.trim();
  const versioned = keptVersion(chapter, versionId, versionLabelForAction("draft"), time);
  return withChapter(
    novel,
    {
      ...versioned,
      content: textToChapterHtml(content),
      title: title && isPlaceholderTitle(chapter.title, chapter.number) ? title : chapter.title,
    },
    time,
  );
}

export function applyContinueOrPolish(
  novel: Novel,
  chapterId: Id,
  preview: EditPreview,
  versionId: Id,
  time: string,
): Novel {
  const chapter = chapterOf(novel, chapterId);
  if (preview.action !== "continue" && preview.action !== "polish") {
    throw new Error(previewErrors.notContinueOrPolish);
  }
  guardEditPreview(chapter, preview);
  const written = textToChapterHtml(preview.content);
  const content =
    preview.action === "continue"
      ? preview.sourceContent + written
      : written + (preview.keptAfter ?? "");
  const versioned = keptVersion(chapter, versionId, versionLabelForAction(preview.action), time);
  return withChapter(novel, { ...versioned, content }, time);
}

export interface SelectionEditPlan {
  from: number;
  to: number;
  content: string;
  versionLabel: string;
  sourceContent: string;
}

export function planSelectionEdit(chapter: Chapter, preview: EditPreview): SelectionEditPlan {
  guardEditPreview(chapter, preview);
  if (!isSelectionAction(preview.action) || !preview.selection) {
    throw new Error(previewErrors.notSelectionEdit);
  }
  return {
    from: preview.selection.from,
    to: preview.selection.to,
    content: preview.content,
    versionLabel: versionLabelForAction(preview.action),
    sourceContent: preview.sourceContent,
  };
}

export function applySelectionEdit(
  novel: Novel,
  chapterId: Id,
  preview: EditPreview,
  resultingHtml: string,
  versionId: Id,
  time: string,
): Novel {
  const chapter = chapterOf(novel, chapterId);
  const plan = planSelectionEdit(chapter, preview);
  const versioned = keptVersion(chapter, versionId, plan.versionLabel, time);
  return withChapter(novel, { ...versioned, content: resultingHtml }, time);
}
