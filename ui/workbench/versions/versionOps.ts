// The chapter version operations of the workbench, as pure functions of the
// chapter and the editor's current HTML. Each answers the chapter patch to
// write (content and versions) and, when the editor must change, its new HTML.
import type { Chapter, ChapterVersion, Id } from "../../../store/workspace/types";
import { addChapterVersion, restoreChapterVersion } from "../../../store/workspace/chapterVersions";
import { countTextChars } from "../../../store/textCount";

export const versionTexts = {
  manualPrefix: "手动版本 ",
  paragraphRestoreLabel: "单段恢复前",
  created: "版本已创建",
  restored: "历史版本已恢复，恢复前正文已保护",
  confirmDelete: "确定删除这个历史版本吗？当前正文不会改变。",
} as const;

export interface VersionStamp {
  id: Id;
  time: string;
}

/** The manual version of the editor's text: only `versions` changes. */
export function manualVersionPatch(
  chapter: Chapter,
  editorHtml: string,
  stamp: VersionStamp,
): Pick<Chapter, "versions"> {
  const label = versionTexts.manualPrefix + ((chapter.versions ?? []).length + 1);
  const saved = addChapterVersion(
    { ...chapter, content: editorHtml },
    { id: stamp.id, label, createdAt: stamp.time },
  );
  return { versions: saved.versions };
}

/** A whole-version restore over the editor's text; null when no version has that id. */
export function restoreVersionPatch(
  chapter: Chapter,
  editorHtml: string,
  versionId: Id,
  stamp: VersionStamp,
): Pick<Chapter, "content" | "versions"> | null {
  const current = { ...chapter, content: editorHtml };
  const restored = restoreChapterVersion(current, versionId, {
    protectionId: stamp.id,
    restoredAt: stamp.time,
  });
  if (restored === current) return null;
  return { content: restored.content, versions: restored.versions };
}

// ---------------------------------------------------------------------------
// Paragraphs, counted one way for the compare view and for a paragraph restore

const blockSelector = "p, h1, h2, h3, h4, h5, h6, li, pre";

function parse(html: string): Document {
  return new DOMParser().parseFromString(html, "text/html");
}

/** Leaf text blocks of the document, in document order. */
function textBlocks(doc: Document): HTMLElement[] {
  return Array.from(doc.body.querySelectorAll<HTMLElement>(blockSelector)).filter(
    (element) => element.querySelector(blockSelector) === null,
  );
}

/** A block's text with entities decoded and line breaks kept as line feeds. */
function blockText(element: HTMLElement): string {
  const clone = element.cloneNode(true) as HTMLElement;
  for (const br of Array.from(clone.querySelectorAll("br"))) br.replaceWith("\n");
  return (clone.textContent ?? "").replace(/\u00a0/g, " ").trim();
}

/**
 * The paragraphs of chapter HTML as the author reads them: every text block
 * that is not blank, its text decoded. Loose text outside any block counts as
 * one paragraph per blank-line-separated piece.
 */
export function chapterParagraphs(html: string): string[] {
  const doc = parse(html);
  const blocks = textBlocks(doc);
  if (blocks.length === 0) {
    return (doc.body.textContent ?? "")
      .split(/\n{2,}/)
      .map((piece) => piece.trim())
      .filter((piece) => piece !== "");
  }
  return blocks.map(blockText).filter((text) => text !== "");
}

/** Sets a block's text as `blockText` reads it: its line feeds become line breaks again. */
function setBlockText(element: HTMLElement, text: string): void {
  const doc = element.ownerDocument;
  element.replaceChildren(
    ...text
      .split("\n")
      .flatMap((line, index) => (index === 0 ? [line] : [doc.createElement("br"), line])),
  );
}

/**
 * Puts `text` in place of paragraph `index` of the current HTML, counting
 * paragraphs exactly as `chapterParagraphs` does, so the compare view's index
 * names the same paragraph here. With fewer paragraphs the text is appended
 * as a new paragraph. The text is set as text, so "&" stays "&".
 */
export function replaceParagraph(html: string, index: number, text: string): string {
  const doc = parse(html);
  const blocks = textBlocks(doc).filter((element) => blockText(element) !== "");
  const target = blocks[index];
  if (target) {
    setBlockText(target, text);
  } else {
    const paragraph = doc.createElement("p");
    setBlockText(paragraph, text);
    doc.body.appendChild(paragraph);
  }
  return doc.body.innerHTML;
}

/** The paragraph restore: the previous text kept as "单段恢复前", the new HTML written. */
export function restoreParagraphPatch(
  chapter: Chapter,
  editorHtml: string,
  index: number,
  text: string,
  stamp: VersionStamp,
): Pick<Chapter, "content" | "versions"> {
  const version: ChapterVersion = {
    id: stamp.id,
    label: versionTexts.paragraphRestoreLabel,
    content: editorHtml,
    createdAt: stamp.time,
  };
  return {
    content: replaceParagraph(editorHtml, index, text),
    versions: [version, ...(chapter.versions ?? [])],
  };
}

// ---------------------------------------------------------------------------
// Comparison

export interface VersionComparison {
  oldParagraphs: string[];
  currentParagraphs: string[];
  /** Per old paragraph: not among the current ones. */
  removedFlags: boolean[];
  /** Per current paragraph: not among the old ones. */
  addedFlags: boolean[];
  added: number;
  removed: number;
  oldCount: number;
  currentCount: number;
  /** "+12", "+0", "-3". */
  delta: string;
}

export function compareVersion(versionHtml: string, currentHtml: string): VersionComparison {
  const oldParagraphs = chapterParagraphs(versionHtml);
  const currentParagraphs = chapterParagraphs(currentHtml);
  const oldSet = new Set(oldParagraphs);
  const currentSet = new Set(currentParagraphs);
  const added = [...currentSet].filter((text) => !oldSet.has(text)).length;
  const removed = [...oldSet].filter((text) => !currentSet.has(text)).length;
  const oldCount = countTextChars(versionHtml);
  const currentCount = countTextChars(currentHtml);
  const difference = currentCount - oldCount;
  return {
    oldParagraphs,
    currentParagraphs,
    removedFlags: oldParagraphs.map((text) => !currentSet.has(text)),
    addedFlags: currentParagraphs.map((text) => !oldSet.has(text)),
    added,
    removed,
    oldCount,
    currentCount,
    delta: difference >= 0 ? `+${difference}` : String(difference),
  };
}
