// Shared ground of the front-end exports: safe file names, unique paths inside
// ZIP archives, chapter HTML to plain text, downloads and the TXT / Markdown
// export of a whole novel.

import { CONTROL_CHARS, offerDownload } from "../frame/downloads";
import type { Chapter, Novel } from "../store/workspace/types";
import { anyTag } from "../store/htmlTags";
import { runInSlices } from "../store/persistence/slices";
import { finish, type Steps } from "../store/workspace/steps";
import { wellFormedText } from "../store/wellFormedText";
import { chaptersInOrder } from "./exportTemplate";
import { textBlobInPieces } from "./yieldToPage";

const DEFAULT_FALLBACK = "Inkmeadow-导出";
const FORBIDDEN_CHARS = /[\u0000-\u001f\u0080-\u009f<>:"/\\|?*]/g;
const RESERVED_NAME = /^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\..*)?$/i;
const TRAILING_DOTS_AND_SPACES = /[. ]+$/;
// Marks, embeddings, overrides and isolates of the writing direction: kept in
// a name, they turn its end round on screen ("报告\u202Egpj.exe.txt" reads
// as a picture's name), so the file looks like another kind than it is.
const DIRECTION_CONTROLS = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

/** Code points, so a character outside the Basic Multilingual Plane counts once. */
function codePoints(text: string): string[] {
  return Array.from(text);
}

// A lone surrogate becomes U+FFFD here, as a file's or an archive's UTF-8 name
// holds it: two names that differ only there are one name on disk.
function cleanName(text: string): string {
  return wellFormedText(text)
    .normalize("NFKC")
    .replace(DIRECTION_CONTROLS, "")
    .replace(FORBIDDEN_CHARS, "_")
    .replace(/\s+/g, " ")
    .trim()
    .replace(TRAILING_DOTS_AND_SPACES, "");
}

/** "_" before a name that Windows keeps for a device (CON, aux.log, LPT3 and the like). */
export function guardReservedName(name: string): string {
  return RESERVED_NAME.test(name) ? `_${name}` : name;
}

/** A file-name base (without extension) that every common file system accepts. */
export function safeFileBaseName(
  text: string,
  fallback: string = DEFAULT_FALLBACK,
  maxLength = 120,
): string {
  const cleanFallback = cleanName(fallback) || DEFAULT_FALLBACK;
  const cleaned = guardReservedName(cleanName(text) || cleanFallback);
  const limit = Math.max(1, Math.floor(maxLength));
  const cut = codePoints(cleaned).slice(0, limit).join("").replace(TRAILING_DOTS_AND_SPACES, "");
  return guardReservedName(cut || cleanFallback);
}

function extensionToken(extension: string): string {
  const token = extension
    .replace(/^\.+/, "")
    .replace(/[^A-Za-z0-9]/g, "")
    .toLowerCase();
  return token || "dat";
}

/** base + "." + extension, at most 180 characters in all. */
export function exportFileName(
  title: string,
  extension: string,
  fallback: string = DEFAULT_FALLBACK,
): string {
  const token = extensionToken(extension);
  const base = safeFileBaseName(title, fallback, Math.max(1, 180 - token.length - 1));
  return `${base}.${token}`;
}

/** The longest file name most file systems take, in UTF-8 bytes. */
const MAX_NAME_BYTES = 255;
const utf8 = new TextEncoder();

/**
 * `name` cut at a character boundary so that it and `ending` (suffix and
 * extension, ASCII) make a file name of at most 255 UTF-8 bytes.
 */
export function fitFileName(name: string, ending: string): string {
  const room = MAX_NAME_BYTES - ending.length;
  let bytes = 0;
  let kept = "";
  for (const character of name) {
    bytes += utf8.encode(character).length;
    if (bytes > room) break;
    kept += character;
  }
  return kept;
}

/**
 * A path inside one archive that is not yet among `usedPaths` (held in lower
 * case); the answer is added to the set. The name is cut to 120 characters
 * and, for a file system to take it, to 255 bytes with its suffix and
 * extension.
 */
export function uniqueZipPath(
  folder: string,
  name: string,
  extension: string,
  usedPaths: Set<string>,
  fallback = "chapter",
): string {
  const prefix = folder
    .split("/")
    .map((part) => safeFileBaseName(part, "files", 60))
    .join("/");
  const token = extensionToken(extension);
  const base = codePoints(safeFileBaseName(name, fallback, 120));
  for (let n = 1; ; n += 1) {
    const suffix = n === 1 ? "" : ` (${n})`;
    const keep = Math.max(1, 120 - codePoints(suffix).length);
    const ending = `${suffix}.${token}`;
    const candidate = `${prefix}/${fitFileName(base.slice(0, keep).join(""), ending)}${ending}`;
    const key = candidate.toLocaleLowerCase("en");
    if (!usedPaths.has(key)) {
      usedPaths.add(key);
      return candidate;
    }
  }
}

/** Replaces the characters that Windows refuses in file names by "_". */
export function replaceFileNameChars(text: string): string {
  return text.replace(/[\\/:*?"<>|]/g, "_");
}

/**
 * A name made safe for a path inside an archive: the characters Windows
 * refuses, control characters among them (a line feed of a title), as "_";
 * without direction marks, which turn the end of the name round in a file
 * manager; a lone surrogate as U+FFFD, as the archive's UTF-8 name holds it,
 * so that two names that differ only there are seen to be one path.
 */
export function archiveName(text: string): string {
  return wellFormedText(
    replaceFileNameChars(text).replace(DIRECTION_CONTROLS, "").replace(CONTROL_CHARS, "_"),
  );
}

const SKIPPED_ELEMENTS = new Set([
  "script",
  "style",
  "iframe",
  "object",
  "embed",
  "form",
  "input",
  "textarea",
  "select",
  "button",
  "link",
  "meta",
  "svg",
  "math",
]);

const BLOCK_ELEMENTS = new Set([
  "address",
  "article",
  "aside",
  "blockquote",
  "div",
  "footer",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "header",
  "li",
  "main",
  "nav",
  "p",
  "pre",
  "section",
]);

function nodeText(node: Node, out: string[]): void {
  if (node.nodeType === 3) {
    out.push(node.nodeValue ?? "");
    return;
  }
  if (node.nodeType !== 1) return;
  const tag = (node as Element).localName.toLowerCase();
  if (SKIPPED_ELEMENTS.has(tag)) return;
  if (tag === "br") {
    out.push("\n");
    return;
  }
  const block = BLOCK_ELEMENTS.has(tag);
  if (block) out.push("\n");
  for (const child of Array.from(node.childNodes)) nodeText(child, out);
  if (block) out.push("\n");
}

/**
 * Plain text of chapter HTML: block elements on lines of their own, paragraphs
 * separated by one blank line. The HTML is parsed in an inert document.
 */
export function chapterHtmlToText(html: string): string {
  const doc = new DOMParser().parseFromString(html, "text/html");
  const out: string[] = [];
  for (const child of Array.from(doc.body.childNodes)) nodeText(child, out);
  return out
    .join("")
    .replace(/\u00a0/g, " ")
    .replace(/[ \t]*\n[ \t]*/g, "\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}

const SIMPLE_ENTITIES: Record<string, string> = {
  "&nbsp;": " ",
  "&amp;": "&",
  "&lt;": "<",
  "&gt;": ">",
};

// The closing tags of the blocks the editor writes (a heading, a list item, a
// quote): each ends a paragraph of the text, or two list items would read as
// one word.
const BLOCK_END = /<\/(?:p|h[1-6]|li|blockquote|pre|div)\s*>/gi;
const PARAGRAPH_END = /<\/p\s*>/gi;

/** Text of chapter HTML by simple tag removal; each reference is decoded once. */
export function stripChapterTags(html: string): string {
  return tagsStripped(html, BLOCK_END);
}

/**
 * The text `stripChapterTags` gave when only a paragraph's end ended a
 * paragraph: Markdown mirrors exported then hold their chapters so.
 */
export function stripParagraphTags(html: string): string {
  return tagsStripped(html, PARAGRAPH_END);
}

function tagsStripped(html: string, blockEnd: RegExp): string {
  return html
    .replace(blockEnd, "\n\n")
    .replace(/<br\s*\/?>/gi, "\n")
    .replace(anyTag, "")
    .replace(/&(?:nbsp|amp|lt|gt);/g, (entity) => SIMPLE_ENTITIES[entity])
    .trim();
}

/**
 * Starts the browser download of a blob under the given file name; answers
 * the name it was saved under (frame/downloads.ts).
 */
export function saveBlob(filename: string, blob: Blob): Promise<string> {
  return offerDownload(filename, blob);
}

export type PlainTextKind = "txt" | "md";

export interface PlainTextExport {
  filename: string;
  content: string;
  mimeType: string;
}

/** The fields of a novel that the plain-text export reads. */
export type PlainTextNovel = Pick<Novel, "title" | "author"> & {
  chapters: ReadonlyArray<Pick<Chapter, "number" | "title" | "content">>;
};

/** Runs of line breaks, with the spaces and tabs around them. */
const LINE_BREAKS = /[ \t]*(?:[\n\r\v\f\u0085\u2028\u2029][ \t]*)+/g;

/**
 * A title as the one line a heading is: each run of line breaks in it (an
 * imported e-book's heading may hold them) becomes one space.
 */
export function titleLine(title: string): string {
  return title.replace(LINE_BREAKS, " ");
}

/** The export's content in pieces, which joined are the whole text. */
interface PlainTextPieces {
  filename: string;
  pieces: string[];
  mimeType: string;
}

/** `pieces` without the line feeds that end their joined text. */
function withoutTrailingLineFeeds(pieces: string[]): string[] {
  while (pieces.length > 0) {
    const last = pieces[pieces.length - 1].replace(/\n+$/, "");
    if (last !== "") {
      pieces[pieces.length - 1] = last;
      break;
    }
    pieces.pop();
  }
  return pieces;
}

/** The TXT or Markdown export in pieces, a chapter at a time (each chapter's HTML is parsed). */
function* plainTextSteps(novel: PlainTextNovel, kind: PlainTextKind): Steps<PlainTextPieces> {
  const markdown = kind === "md";
  const author = novel.author || "未署名";
  const title = titleLine(novel.title);
  const pieces = [markdown ? `# ${title}\n\n作者：${author}\n\n` : `${title}\n作者：${author}\n\n`];
  for (const [index, chapter] of chaptersInOrder(novel.chapters).entries()) {
    const heading = `${markdown ? "## " : ""}第${chapter.number}章 ${titleLine(chapter.title)}`;
    const text = chapterHtmlToText(chapter.content);
    pieces.push(`${index > 0 ? "\n\n" : ""}${heading}\n\n${text}`);
    yield;
  }
  return {
    filename: exportFileName(novel.title, kind, "Inkmeadow-作品"),
    pieces: withoutTrailingLineFeeds(pieces),
    mimeType: markdown ? "text/markdown;charset=utf-8" : "text/plain;charset=utf-8",
  };
}

/** The TXT or Markdown export of a whole novel. */
export function buildPlainTextExport(novel: PlainTextNovel, kind: PlainTextKind): PlainTextExport {
  const { filename, pieces, mimeType } = finish(plainTextSteps(novel, kind));
  return { filename, content: pieces.join(""), mimeType };
}

/**
 * The TXT or Markdown export as a file, made a chapter at a time and encoded
 * a piece at a time, with the page given back between slices: a long book's
 * chapters parsed and its text encoded at once held the page for seconds.
 */
export async function plainTextExportFile(
  novel: PlainTextNovel,
  kind: PlainTextKind,
): Promise<{ filename: string; blob: Blob }> {
  const { value } = await runInSlices(plainTextSteps(novel, kind));
  return { filename: value.filename, blob: await textBlobInPieces(value.pieces, value.mimeType) };
}
