// Find and replace across the book. One rule serves the count and the
// replacement: the find text is matched in the title, the outline and the text
// of the chapter's HTML (the text between tags, read across inline formatting
// as the author reads it, entities read as the characters they stand for),
// never inside a tag, an attribute or an entity, nor across a paragraph or a
// line break. The replacement is literal: "$&", "$1" and "$$" stay as typed.
import { finish, type Steps } from "../../store/workspace/steps";
import type { Chapter, Id, Novel } from "../../store/workspace/types";
import { editingTexts } from "./texts";

const entityPattern = /&(#x[0-9a-f]+|#[0-9]+|[a-z][a-z0-9]*);/gi;
/** A Map, so that a name such as "constructor" finds nothing rather than a member of every object. */
const namedEntities = new Map<string, string>([
  ["amp", "&"],
  ["lt", "<"],
  ["gt", ">"],
  ["quot", '"'],
  ["apos", "'"],
  ["nbsp", "\u00a0"],
]);
/** Stands for an entity this module does not decode, so that no match can enter it. */
const opaque = "\ufffc";

/** Non-overlapping occurrences of `find` in `text`. */
export function countOccurrences(text: string, find: string): number {
  if (find === "") return 0;
  let count = 0;
  for (let at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.length)) count += 1;
  return count;
}

interface TextRun {
  text: string;
  /** The raw forms of the opaque entities, in order. */
  kept: string[];
}

function decodeRun(raw: string): TextRun {
  const kept: string[] = [];
  const text = raw.replace(entityPattern, (entity, body: string) => {
    const lower = body.toLowerCase();
    const code = lower.startsWith("#x")
      ? parseInt(lower.slice(2), 16)
      : lower.startsWith("#")
        ? parseInt(lower.slice(1), 10)
        : NaN;
    if (Number.isInteger(code) && code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff))
      return String.fromCodePoint(code);
    const named = namedEntities.get(lower);
    if (named) return named;
    kept.push(entity);
    return opaque;
  });
  return { text, kept };
}

const escapes: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  "\u00a0": "&nbsp;",
};

/** Text escaped for chapter HTML. */
const escapeText = (text: string) => text.replace(/[&<>\u00a0]/g, (mark) => escapes[mark]);

/** Escapes the pieces of a decoded run, giving back in order the entities its opaque marks stand for. */
function encoder(kept: readonly string[]): (text: string) => string {
  let next = 0;
  return (text) =>
    text.replace(/[&<>\u00a0\ufffc]/g, (mark) =>
      mark === opaque ? (kept[next++] ?? "") : escapes[mark],
    );
}

/** Where the tag or comment that opens at `start` ends (after its ">"); -1 when it never closes. */
function markupEnd(html: string, start: number): number {
  if (html.startsWith("<!--", start)) {
    const end = html.indexOf("-->", start + 4);
    return end < 0 ? -1 : end + 3;
  }
  let quote = 0;
  for (let at = start + 1; at < html.length; at += 1) {
    const code = html.charCodeAt(at);
    if (quote !== 0) {
      if (code === quote) quote = 0;
    } else if (code === 34 || code === 39) quote = code;
    else if (code === 62) return at + 1;
  }
  return -1;
}

/**
 * Walks `html` in order: `text` gets every run between tags, `markup` every
 * tag (whose attribute values may hold ">") and comment. A "<" that never
 * closes is text.
 */
function walkHtml(html: string, text: (raw: string) => void, markup: (raw: string) => void) {
  let at = 0;
  while (at < html.length) {
    const open = html.indexOf("<", at);
    const end = open < 0 ? -1 : markupEnd(html, open);
    if (end < 0) {
      text(html.slice(at));
      return;
    }
    if (open > at) text(html.slice(at, open));
    markup(html.slice(open, end));
    at = end;
  }
}

/** Inline formatting, which a match may run across: "林<strong>墨</strong>" holds "林墨". */
const inlineTag = /^<\/?(?:strong|b|em|i|u|s|del|strike|a|code)(?=[\s/>])/i;
const inlineTagInSource = /<\/?(?:strong|b|em|i|u|s|del|strike|a|code)[\s/>]/i;

/** A piece of a line: a text run (`text` true) or an inline tag. */
interface Piece {
  raw: string;
  text: boolean;
}

/**
 * Walks `html` as lines the author reads: `line` gets each stretch of text
 * runs with only inline tags between them, `markup` every other tag and
 * comment between those stretches.
 */
function walkLines(
  html: string,
  line: (pieces: readonly Piece[]) => void,
  markup: (raw: string) => void,
) {
  let pieces: Piece[] = [];
  const flush = () => {
    if (pieces.length > 0) line(pieces);
    pieces = [];
  };
  walkHtml(
    html,
    (raw) => pieces.push({ raw, text: true }),
    (raw) => {
      if (inlineTag.test(raw)) {
        pieces.push({ raw, text: false });
        return;
      }
      flush();
      markup(raw);
    },
  );
  flush();
}

const readRun = (raw: string): TextRun =>
  raw.includes("&") ? decodeRun(raw) : { text: raw, kept: [] };

/**
 * A line with every occurrence replaced. A match that runs across inline
 * tags leaves them in place: the replacement takes the place of its first
 * character, and the rest of it is taken out of the runs it covers. Runs that
 * no match touches stay byte for byte.
 */
function replaceInLine(pieces: readonly Piece[], find: string, replacement: string): string {
  const runs = pieces.map((piece) => (piece.text ? readRun(piece.raw) : null));
  const text = runs.map((run) => run?.text ?? "").join("");
  const starts: number[] = [];
  for (let at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.length))
    starts.push(at);
  if (starts.length === 0) return pieces.map((piece) => piece.raw).join("");
  const written = escapeText(replacement);
  let result = "";
  let from = 0;
  let match = 0;
  pieces.forEach((piece, index) => {
    const run = runs[index];
    if (!run) {
      result += piece.raw;
      return;
    }
    const to = from + run.text.length;
    while (match < starts.length && starts[match] + find.length <= from) match += 1;
    if (match >= starts.length || starts[match] >= to) {
      result += piece.raw;
      from = to;
      return;
    }
    const encode = encoder(run.kept);
    let at = from;
    while (at < to) {
      const start = starts[match];
      if (start === undefined || start >= to) {
        result += encode(run.text.slice(at - from));
        break;
      }
      if (start > at) result += encode(run.text.slice(at - from, start - from));
      if (start >= at) result += written;
      at = Math.min(to, start + find.length);
      if (at === start + find.length) match += 1;
    }
    from = to;
  });
  return result;
}

/** Characters that an entity in the source may stand for. */
const decodedMarks = /[&<>"'\u00a0]/;

/** Occurrences of `find` in the text of chapter HTML. */
export function countInHtml(html: string, find: string): number {
  if (find === "" || find.includes(opaque)) return 0;
  // Without the find text in the source, only an entity standing for one of its
  // characters, or inline formatting inside it, could make a match.
  if (
    !html.includes(find) &&
    !html.includes("&#") &&
    !decodedMarks.test(find) &&
    !inlineTagInSource.test(html)
  )
    return 0;
  let count = 0;
  // The text of the line being read; a line of one run is that run itself.
  let line = "";
  walkHtml(
    html,
    (raw) => {
      line += raw.includes("&") ? decodeRun(raw).text : raw;
    },
    (raw) => {
      if (inlineTag.test(raw)) return;
      count += countOccurrences(line, find);
      line = "";
    },
  );
  return count + countOccurrences(line, find);
}

/** The HTML with every occurrence in its text replaced; runs without one stay byte for byte. */
export function replaceInHtml(html: string, find: string, replacement: string): string {
  return countInHtml(html, find) === 0 ? html : replaceFound(html, find, replacement);
}

/** `replaceInHtml` of HTML whose text is known to hold the find text. */
function replaceFound(html: string, find: string, replacement: string): string {
  let result = "";
  walkLines(
    html,
    (pieces) => {
      result += replaceInLine(pieces, find, replacement);
    },
    (raw) => {
      result += raw;
    },
  );
  return result;
}

/**
 * Each chapter record's count of the find text counted in it last. Records are
 * never changed in place: a book counted again, after an edit or a
 * replacement, reads only its new records.
 */
const counted = new WeakMap<Chapter, { find: string; count: number }>();

/** Occurrences in one chapter: title, outline and text. */
export function countInChapter(chapter: Chapter, find: string): number {
  if (find === "") return 0;
  const kept = counted.get(chapter);
  if (kept?.find === find) return kept.count;
  const count =
    countOccurrences(chapter.title, find) +
    countOccurrences(chapter.outline, find) +
    countInHtml(chapter.content, find);
  counted.set(chapter, { find, count });
  return count;
}

/** Occurrences in every chapter, locked ones included; yields after each chapter it had to read. */
export function* countSteps(chapters: readonly Chapter[], find: string): Steps<number> {
  let count = 0;
  for (const chapter of chapters) {
    const read = counted.get(chapter)?.find !== find;
    count += countInChapter(chapter, find);
    if (read) yield;
  }
  return count;
}

/** Occurrences in every chapter, locked ones included. */
export function countInBook(chapters: readonly Chapter[], find: string): number {
  return finish(countSteps(chapters, find));
}

export interface ReplaceResult {
  novel: Novel;
  replaced: number;
  chapters: number;
}

/** A chapter with every occurrence replaced and its text kept as a version, or null: nothing to replace. */
interface ReplacedChapter {
  chapter: Chapter;
  count: number;
}

/**
 * What a walk made of each chapter record it read. Records are never changed
 * in place: a walk of a novel changed meanwhile takes its unchanged chapters
 * from here and reads only the new records.
 */
export type WalkedChapters = WeakMap<Chapter, ReplacedChapter | null>;

function replaceInChapter(
  chapter: Chapter,
  find: string,
  replacement: string,
  now: string,
  makeId: () => Id,
): ReplacedChapter | null {
  if (chapter.locked) return null;
  // Most often counted already, for the count the author confirmed.
  const count = countInChapter(chapter, find);
  if (count === 0) return null;
  const inText = countInHtml(chapter.content, find);
  const swap = (text: string) => text.split(find).join(replacement);
  const replaced: Chapter = {
    ...chapter,
    title: swap(chapter.title),
    outline: swap(chapter.outline),
    content: inText > 0 ? replaceFound(chapter.content, find, replacement) : chapter.content,
    updatedAt: now,
    versions: [
      {
        id: makeId(),
        label: editingTexts.versionLabel(find),
        content: chapter.content,
        createdAt: now,
      },
      ...(chapter.versions ?? []),
    ],
  };
  // Counted here, a slice at a time, rather than all at once by the page that
  // shows the count right after.
  countInChapter(replaced, find);
  return { count, chapter: replaced };
}

/**
 * `replaceAcrossBook` a chapter at a time, yielding after each chapter it
 * reads; chapters already in `walked` are taken from there.
 */
export function* replaceSteps(
  novel: Novel,
  find: string,
  replacement: string,
  now: string,
  makeId: () => Id,
  walked: WalkedChapters = new WeakMap(),
): Steps<ReplaceResult> {
  let replaced = 0;
  let changed = 0;
  const chapters: Chapter[] = [];
  for (const chapter of novel.chapters) {
    let done = walked.get(chapter);
    if (done === undefined) {
      done = replaceInChapter(chapter, find, replacement, now, makeId);
      walked.set(chapter, done);
      yield;
    }
    chapters.push(done?.chapter ?? chapter);
    if (done) {
      replaced += done.count;
      changed += 1;
    }
  }
  if (changed === 0) return { novel, replaced: 0, chapters: 0 };
  return { novel: { ...novel, chapters, updatedAt: now }, replaced, chapters: changed };
}

/**
 * Replaces in every unlocked chapter that holds the find text; each such
 * chapter first keeps its text as a version. Chapters without a match are
 * left as they are (the same object).
 */
export function replaceAcrossBook(
  novel: Novel,
  find: string,
  replacement: string,
  now: string,
  makeId: () => Id,
): ReplaceResult {
  return finish(replaceSteps(novel, find, replacement, now, makeId));
}
