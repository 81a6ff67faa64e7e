// The searchable texts of a chapter: its own (title, outline, summary and the
// plain text of its content) and each saved version's (label and plain text).
// The live search matches them in memory, and the mirror writes the same
// texts into the full-text table, so the two always read one text.

import type { Chapter, ChapterVersion } from "../workspace/types";
import { searchPlainText } from "./plainText";

/** A searchable text with its lower-cased form, which is what a query is matched against. */
export interface SearchText {
  text: string;
  lowerText: string;
}

/** The text of a source's parts, joined by line feeds, empty parts left out. */
export function searchText(parts: string[]): SearchText {
  const text = parts.filter((part) => part !== "").join("\n");
  const lower = text.toLocaleLowerCase();
  // Most Chinese text has no case: share the one string then.
  return { text, lowerText: lower === text ? text : lower };
}

interface ChapterTexts extends SearchText {
  /** The content's non-whitespace characters, the length shown beside a hit. */
  words: number;
}

/**
 * Texts by record. Records are never changed in place (every edit makes a new
 * one), so each record's text is made once: a search or a mirror run after an
 * edit strips the HTML of the edited chapter only.
 */
const chapterTexts = new WeakMap<Chapter, ChapterTexts>();
const versionTexts = new WeakMap<ChapterVersion, SearchText>();

function textsOf(chapter: Chapter): ChapterTexts {
  let texts = chapterTexts.get(chapter);
  if (!texts) {
    const content = searchPlainText(chapter.content);
    texts = {
      ...searchText([chapter.title, chapter.outline, chapter.summary, content]),
      words: content.replace(/\s/g, "").length,
    };
    chapterTexts.set(chapter, texts);
  }
  return texts;
}

/** The chapter's own searchable text: title, outline, summary and content, empty parts left out. */
export function chapterSearchText(chapter: Chapter): SearchText {
  return textsOf(chapter);
}

/** The chapter's length: the non-whitespace characters of its content's plain text. */
export function chapterWords(chapter: Chapter): number {
  return textsOf(chapter).words;
}

/** A saved version's searchable text: its label and its content's plain text. */
export function versionSearchText(version: ChapterVersion): SearchText {
  let texts = versionTexts.get(version);
  if (!texts) {
    texts = searchText([version.label, searchPlainText(version.content)]);
    versionTexts.set(version, texts);
  }
  return texts;
}

/** Whether two records of one chapter give the same text of the chapter itself. */
export function sameChapterText(held: Chapter, chapter: Chapter): boolean {
  return (
    held === chapter ||
    (held.title === chapter.title &&
      held.outline === chapter.outline &&
      held.summary === chapter.summary &&
      held.content === chapter.content)
  );
}

/** Whether two versions give the same searchable text under the same id. */
export function sameVersionText(held: ChapterVersion, version: ChapterVersion): boolean {
  return (
    held === version ||
    (held.id === version.id && held.label === version.label && held.content === version.content)
  );
}

/**
 * Whether the full-text rows and the chapter row written from `held` stand for
 * `chapter`: the same number, the same text and the same versions (in any
 * order: the search orders a chapter's versions as the document lists them).
 */
export function sameSearchedChapter(held: Chapter, chapter: Chapter): boolean {
  if (held === chapter) return true;
  if (held.number !== chapter.number || !sameChapterText(held, chapter)) return false;
  const before = held.versions ?? [];
  const after = chapter.versions ?? [];
  if (before.length !== after.length) return false;
  if (before.every((version, index) => sameVersionText(version, after[index]))) return true;
  const byId = new Map(before.map((version) => [version.id, version]));
  return after.every((version) => {
    const earlier = byId.get(version.id);
    return earlier !== undefined && sameVersionText(earlier, version);
  });
}

/**
 * A row of the full-text table's texts: chapter id, version id ("" for the
 * chapter's own text), the chapter's length (on its own text only), the text
 * lower-cased as it is matched, and the text as written where that differs.
 */
export type SearchIndexRow = [string, string, number | null, string, string | null];

/**
 * Ends every indexed text: the trigram index finds a query of two characters
 * through the trigrams that begin with it, and an occurrence at a text's very
 * end then has one too. A query is trimmed, so it never matches the ending.
 */
export const indexedTextEnd = "\n\n";

function indexRow(
  chapterId: string,
  versionId: string,
  words: number | null,
  { text, lowerText }: SearchText,
): SearchIndexRow {
  return [
    chapterId,
    versionId,
    words,
    lowerText + indexedTextEnd,
    lowerText === text ? null : text,
  ];
}

/** The full-text row of a chapter's own text. */
export function chapterIndexRow(chapter: Chapter): SearchIndexRow {
  return indexRow(chapter.id, "", chapterWords(chapter), chapterSearchText(chapter));
}

/** The full-text row of one of the chapter's versions. */
export function versionIndexRow(chapter: Chapter, version: ChapterVersion): SearchIndexRow {
  return indexRow(chapter.id, version.id, null, versionSearchText(version));
}
