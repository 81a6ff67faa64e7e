// Local similarity search over a novel's chapters: character-bigram vectors
// compared by cosine similarity. Nothing leaves the machine.
import type { Chapter } from "../store/workspace/types";
import { finish, type Steps } from "../store/workspace/steps";
import { htmlToLines } from "./studioText";

export interface SimilarityHit {
  chapter: Chapter;
  /** Above 0, at most 1. */
  score: number;
}

export const similarityLimits = { minQuery: 2, documentText: 12000, results: 12 } as const;

/** The text as the vectors read it: lower-cased, without whitespace. */
function compact(text: string): string {
  return text.toLowerCase().replace(/\s/g, "");
}

/**
 * Counts of every two adjacent characters of the text, lower-cased and without
 * whitespace. A character outside the Basic Multilingual Plane is one
 * character, not its two halves.
 */
export function bigramVector(text: string): Map<string, number> {
  const characters = Array.from(compact(text));
  const vector = new Map<string, number>();
  for (let index = 0; index + 1 < characters.length; index += 1) {
    const piece = characters[index] + characters[index + 1];
    vector.set(piece, (vector.get(piece) ?? 0) + 1);
  }
  return vector;
}

function squaredLength(vector: ReadonlyMap<unknown, number>): number {
  let sum = 0;
  for (const count of vector.values()) sum += count * count;
  return sum;
}

/** Cosine similarity of two bigram vectors; 0 when either is empty. */
export function cosineSimilarity(
  query: Map<string, number>,
  document: Map<string, number>,
): number {
  const norms = squaredLength(query) * squaredLength(document);
  if (norms === 0) return 0;
  let dot = 0;
  for (const [piece, count] of query) dot += count * (document.get(piece) ?? 0);
  return dot / Math.sqrt(norms);
}

/**
 * Two adjacent characters (code points) as one number. Two characters of the
 * Basic Multilingual Plane, nearly every pair of a Chinese text, make a
 * 32-bit integer: the window's script engine keeps such keys in a map several
 * times faster than larger numbers or two-character strings. A pair with a
 * character beyond it makes a larger whole number, above every 32-bit one.
 */
const pairKey = (first: number, second: number) =>
  (first | second) <= 0xffff ? (first << 16) | second : 0x1_0000_0000 + first * 0x11_0000 + second;

/** The code point of the character that starts at `at`; read as a unit, the common case, first. */
function pointAt(text: string, at: number): number {
  const unit = text.charCodeAt(at);
  return unit >= 0xd800 && unit <= 0xdbff ? (text.codePointAt(at) as number) : unit;
}

/** Units of the character whose code point is `point`. */
const widthOf = (point: number) => (point > 0xffff ? 2 : 1);

/** The key of the pair that starts at `at` (a whole character follows it). */
function pairAt(text: string, at: number): number {
  const first = pointAt(text, at);
  return pairKey(first, pointAt(text, at + widthOf(first)));
}

/** The counts of the text's pairs by `pairKey`. */
function pairKeyCounts(compacted: string): Map<number, number> {
  const counts = new Map<number, number>();
  for (let at = 0; at + 1 < compacted.length;) {
    const first = pointAt(compacted, at);
    const next = at + widthOf(first);
    if (next < compacted.length) {
      const key = pairKey(first, pointAt(compacted, next));
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    at = next;
  }
  return counts;
}

/** The query's pairs, with a mark on every unit that starts one. */
interface QueryPairs {
  counts: Map<number, number>;
  starts: Uint8Array;
}

function queryPairs(compacted: string): QueryPairs {
  const starts = new Uint8Array(0x10000);
  for (let at = 0; at + 1 < compacted.length;) {
    const next = at + widthOf(pointAt(compacted, at));
    if (next < compacted.length) starts[compacted.charCodeAt(at)] = 1;
    at = next;
  }
  return { counts: pairKeyCounts(compacted), starts };
}

/**
 * The dot product of the query's vector and the document's, in one pass over
 * the document whatever the length of the query: each pair of the document
 * adds the query's count of that pair. A pasted paragraph as the query costs
 * no more than a word.
 */
function dotWithQuery(document: string, query: QueryPairs): number {
  let dot = 0;
  for (let at = 0; at + 1 < document.length;) {
    const unit = document.charCodeAt(at);
    // The second half of a pair is no character of its own: the walk steps over it.
    const width = unit >= 0xd800 && unit <= 0xdbff ? widthOf(pointAt(document, at)) : 1;
    if (query.starts[unit] !== 0 && at + width < document.length) {
      dot += query.counts.get(pairAt(document, at)) ?? 0;
    }
    at += width;
  }
  return dot;
}

/** The text a chapter is compared by: title, summary, outline and the start of its text. */
function documentOf(chapter: Chapter): string {
  const text = htmlToLines(chapter.content ?? "").slice(0, similarityLimits.documentText);
  return compact(`${chapter.title}${chapter.summary ?? ""}${chapter.outline ?? ""}${text}`);
}

// The squared length of each chapter record's vector. An edit replaces a
// chapter record rather than changing it, so an entry stays true; later
// queries then only pass once over each chapter's text, counting no pairs.
const documentLengths = new WeakMap<Chapter, number>();

/** Whether the query is long enough to search by: two characters, not two halves of one. */
export function isSearchQuery(query: string): boolean {
  let characters = 0;
  for (const _ of query.trim()) if (++characters >= similarityLimits.minQuery) return true;
  return false;
}

/** The chapters most like the query, best first (ties keep the chapter order), at most 12. */
export function semanticSearchResults(
  query: string,
  chapters: readonly Chapter[],
): SimilarityHit[] {
  return finish(semanticSearchSteps(query, chapters));
}

/** semanticSearchResults, yielding after each chapter. */
export function* semanticSearchSteps(
  query: string,
  chapters: readonly Chapter[],
): Steps<SimilarityHit[]> {
  if (!isSearchQuery(query)) return [];
  const pairs = queryPairs(compact(query));
  const queryLength = squaredLength(pairs.counts);
  const hits: SimilarityHit[] = [];
  for (const chapter of chapters) {
    const document = documentOf(chapter);
    const dot = dotWithQuery(document, pairs);
    if (dot > 0) {
      let documentLength = documentLengths.get(chapter);
      if (documentLength === undefined) {
        documentLength = squaredLength(pairKeyCounts(document));
        documentLengths.set(chapter, documentLength);
      }
      hits.push({ chapter, score: dot / Math.sqrt(queryLength * documentLength) });
    }
    yield;
  }
  // Array sort is stable: equal scores keep the chapter order.
  return hits.sort((a, b) => b.score - a.score).slice(0, similarityLimits.results);
}
