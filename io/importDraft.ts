// The import draft: an in-memory preview of a novel read from one file, which
// the author corrects in the wizard before anything is written.
import { nowIso } from "../store/clock";
import { createNovel, newId, normalizeNovel } from "../store/workspace";
import type { Chapter, Novel, Volume } from "../store/workspace/types";
import { detectTitleAuthor, splitImportChapters, type SplitChapter } from "./chapterHeadings";
import { textImportMessages } from "./importMessages";
import {
  countImportChars,
  decodeImportText,
  detectImportFormat,
  fallbackTitleOf,
  maxTextFileBytes,
  type ImportFormat,
} from "./importText";
import { extractNameCandidates } from "./entityMapping";
import type { PageWork } from "./pageWork";
import { readProjectNovel } from "./packages";
import { defaultReadLimits, type ReadLimits } from "./readBudget";
import { extractRichDocument } from "./richDocument";
import type { ChosenFile } from "./zipArchive";
import type { ImportChapterDraft, ImportDraft } from "./importDraftTypes";

/** A chapter as a reader produced it, before it becomes part of a novel. */
export interface ParsedChapter {
  title: string;
  volumeTitle: string;
  html: string;
  sourceChapterId?: string;
}

const firstVolume = "第一卷";

/** A new novel holding the parsed chapters in order, numbered 1, 2, ... */
export function buildDraftNovel(
  title: string,
  author: string,
  parsed: readonly ParsedChapter[],
): Novel {
  const novel = createNovel(title);
  const template = novel.chapters[0];
  const volumes: Volume[] = [];
  const volumeIds = new Map<string, string>();
  for (const chapter of parsed) {
    const volumeTitle = chapter.volumeTitle || firstVolume;
    if (volumeIds.has(volumeTitle)) continue;
    const volume: Volume = {
      id: newId(),
      title: volumeTitle,
      outline: "",
      order: volumes.length + 1,
    };
    volumes.push(volume);
    volumeIds.set(volumeTitle, volume.id);
  }
  if (volumes.length === 0) volumes.push(...novel.volumes);
  const now = nowIso();
  const chapters: Chapter[] = parsed.map((chapter, index) => ({
    ...structuredClone(template),
    id: chapter.sourceChapterId || newId(),
    number: index + 1,
    title: chapter.title,
    content: chapter.html,
    volumeId: volumeIds.get(chapter.volumeTitle || firstVolume) ?? volumes[0].id,
    updatedAt: now,
  }));
  return normalizeNovel({ ...novel, author, volumes, chapters });
}

const imageTag = /<img\b/gi;

/** The draft of a (normalised) novel: one row per chapter, in the novel's order. */
export function buildImportDraft(
  fileName: string,
  format: ImportFormat,
  encoding: string,
  storedNovel: Novel,
  warnings: string[],
): ImportDraft {
  const novel = normalizeNovel(storedNovel);
  const volumeTitles = new Map(novel.volumes.map((volume) => [volume.id, volume.title]));
  let totalCharacters = 0;
  let imageCount = 0;
  const chapters = novel.chapters.map((chapter, index): ImportChapterDraft => {
    const html = chapter.content || "<p></p>";
    const characters = countImportChars(html);
    totalCharacters += characters;
    imageCount += html.match(imageTag)?.length ?? 0;
    return {
      id: newId(),
      sourceChapterId: chapter.id,
      sourceIndex: index,
      number: chapter.number || index + 1,
      title: chapter.title || `第${index + 1}章`,
      volumeTitle: volumeTitles.get(chapter.volumeId ?? "") || firstVolume,
      html,
      include: characters > 0,
    };
  });
  return {
    fileName,
    format,
    encoding,
    title: novel.title,
    author: novel.author ?? "",
    chapters,
    warnings,
    totalCharacters,
    imageCount,
    sourceNovel: novel,
  };
}

function fromSplit(split: SplitChapter): ParsedChapter {
  return { title: split.title, volumeTitle: split.volumeTitle, html: split.html };
}

/**
 * Reads one chosen file into a draft; nothing is written. `pageWork` does the
 * steps that need the page (cleaning HTML, parsing EPUB pages).
 */
export async function readImportFile(
  file: ChosenFile,
  pageWork: PageWork,
  limits: ReadLimits = defaultReadLimits,
): Promise<ImportDraft> {
  const format = detectImportFormat(file.name);
  const fallbackTitle = fallbackTitleOf(file.name);

  if (format === "zip") {
    const novel = await readProjectNovel(file, pageWork);
    return buildImportDraft(file.name, format, "Inkmeadow 工程包", novel, []);
  }

  if (format === "docx" || format === "epub") {
    const document = await extractRichDocument(file, pageWork, limits);
    const parsed = document.chapters.map((chapter, index) => ({
      title: chapter.title || `第${index + 1}章`,
      volumeTitle: firstVolume,
      html: chapter.html || "<p></p>",
    }));
    const novel = buildDraftNovel(document.title || fallbackTitle, document.author || "", parsed);
    const anyEmpty = parsed.some((chapter) => countImportChars(chapter.html) === 0);
    return buildImportDraft(
      file.name,
      format,
      format === "docx" ? "DOCX XML" : "EPUB XHTML",
      novel,
      anyEmpty ? [textImportMessages.emptyRichChapters] : [],
    );
  }

  if (file.size > maxTextFileBytes)
    throw new Error(textImportMessages.tooLarge(maxTextFileBytes / 1024 / 1024));
  const decoded = decodeImportText(new Uint8Array(await file.arrayBuffer()));
  const { title, author } = detectTitleAuthor(decoded.text, fallbackTitle);
  const split = splitImportChapters(decoded.text);
  const draft = buildImportDraft(
    file.name,
    format,
    decoded.encoding,
    buildDraftNovel(title, author, split.chapters.map(fromSplit)),
    [...decoded.warnings, ...split.warnings],
  );
  // The parsed numbers, titles and volumes stay visible, repeated or missing numbers included.
  draft.chapters.forEach((chapter, index) => {
    const parsed = split.chapters[index];
    chapter.number = parsed.number;
    chapter.title = parsed.title;
    chapter.volumeTitle = parsed.volumeTitle;
    chapter.include = parsed.include;
  });
  return draft;
}

/** How many names the wizard offers to map at first. */
export const maxInitialNames = 30;

/** A file read for the wizard: its draft and the names first offered to map. */
export interface ImportRead {
  draft: ImportDraft;
  /**
   * The source novel's character names, then the names found in the text,
   * each once, at most `maxInitialNames`.
   */
  names: string[];
}

export async function readImport(
  file: ChosenFile,
  pageWork: PageWork,
  limits: ReadLimits = defaultReadLimits,
): Promise<ImportRead> {
  const draft = await readImportFile(file, pageWork, limits);
  const names = [
    ...draft.sourceNovel.characters
      .map((character) => character.name)
      .filter((name) => name && name.trim() !== ""),
    ...extractNameCandidates(draft.chapters),
  ];
  return { draft, names: [...new Set(names)].slice(0, maxInitialNames) };
}
