// Story branches: trial copies of a chapter, compared paragraph by paragraph
// and merged into the manuscript (after a version of the old text) or dropped.
import { htmlToLines, linesToParagraphHtml } from "../../engine/studioText";
import { chapterHtmlToText } from "../../io/exportText";
import type { Id, Novel, StoryBranch } from "../../store/workspace/types";
import { branchTexts } from "./texts";

export interface BranchForm {
  name: string;
  startChapterId: Id;
  premise: string;
}

/** The novel with a new open branch first; null for a blank name or a novel without chapters. */
export function createStoryBranch(
  novel: Novel,
  form: BranchForm,
  id: Id,
  now: string,
): { novel: Novel; chapterId: Id } | null {
  if (form.name.trim() === "" || novel.chapters.length === 0) return null;
  const chapter =
    novel.chapters.find((item) => item.id === form.startChapterId) ?? novel.chapters[0];
  const branch: StoryBranch = {
    id,
    name: form.name,
    fromChapterId: chapter.id,
    targetChapterId: chapter.id,
    premise: form.premise,
    content: chapter.content,
    status: "试验中",
    createdAt: now,
    updatedAt: now,
  };
  return {
    novel: { ...novel, storyBranches: [branch, ...(novel.storyBranches ?? [])] },
    chapterId: chapter.id,
  };
}

/**
 * The branch's text as the author edits it: one paragraph of the chapter a
 * line, a blank line between paragraphs, every character as it reads (the
 * HTML is parsed in an inert document, never shown as markup).
 */
export function branchEditText(html: string): string {
  return chapterHtmlToText(html);
}

/**
 * Chapter HTML of the edited text: each non-empty line one paragraph, every
 * character escaped, so nothing typed can become markup of the manuscript;
 * then `clean` (the program's sanitiser) as for any HTML that is stored.
 */
export function branchHtmlOfText(text: string, clean: (html: string) => string): string {
  return clean(linesToParagraphHtml(text));
}

/** Markup the text editing of a branch would drop: anything beyond paragraphs and line breaks. */
export function holdsFormatting(html: string): boolean {
  return /<(?!\/?(?:p|br)[\s/>])[a-z]/i.test(html);
}

export function patchBranch(novel: Novel, id: Id, patch: Partial<StoryBranch>): Novel {
  return {
    ...novel,
    storyBranches: (novel.storyBranches ?? []).map((branch) =>
      branch.id === id ? { ...branch, ...patch } : branch,
    ),
  };
}

/** The branch and its target chapter when a merge may go ahead, else null. */
export function mergeTarget(novel: Novel, branchId: Id) {
  const branch = novel.storyBranches?.find((item) => item.id === branchId);
  const chapter = branch && novel.chapters.find((item) => item.id === branch.targetChapterId);
  if (!branch || !chapter || chapter.locked || branch.status !== "试验中") return null;
  return { branch, chapter };
}

/**
 * Writes the branch into its chapter after keeping the chapter's text as a
 * version; the branch becomes "已采用". The novel itself when the merge may not
 * go ahead (no branch, no chapter, a locked chapter, a branch no longer open).
 * The branch's HTML goes through `clean` (the program's sanitiser) on its way
 * into the manuscript: a branch stored by an earlier version may hold
 * whatever was typed into it as markup.
 */
export function mergeStoryBranch(
  novel: Novel,
  branchId: Id,
  versionId: Id,
  now: string,
  clean: (html: string) => string = (html) => html,
): Novel {
  const target = mergeTarget(novel, branchId);
  if (!target) return novel;
  const { branch, chapter } = target;
  return {
    ...patchBranch(novel, branch.id, { status: "已采用", updatedAt: now }),
    chapters: novel.chapters.map((item) =>
      item.id === chapter.id
        ? {
            ...item,
            content: clean(branch.content),
            updatedAt: now,
            versions: [
              {
                id: versionId,
                label: branchTexts.mergeVersionLabel(branch.name),
                content: item.content,
                createdAt: now,
              },
              ...(item.versions ?? []),
            ],
          }
        : item,
    ),
  };
}

export interface DiffRow {
  before: string;
  after: string;
  changed: boolean;
}

const paragraphsOf = (html: string) =>
  htmlToLines(html)
    .split(/\n+/)
    .map((line) => line.trim())
    .filter((line) => line !== "");

/** The two texts side by side, paragraph against paragraph. */
export function paragraphDiff(beforeHtml: string, afterHtml: string): DiffRow[] {
  const before = paragraphsOf(beforeHtml);
  const after = paragraphsOf(afterHtml);
  return Array.from({ length: Math.max(before.length, after.length) }, (_, index) => {
    const left = before[index] ?? "";
    const right = after[index] ?? "";
    return { before: left, after: right, changed: left !== right };
  });
}
