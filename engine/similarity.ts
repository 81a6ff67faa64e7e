// Local similarity search over a novel's chapters: character-bigram vectors
// compared by cosine similarity. Nothing leaves the machine.
import type { Chapter } from "../store/workspace/types";
import { htmlToLines } from "./studioText";

export interface SimilarityHit {
  chapter: Chapter;
  /** Above 0, at most 1. */
  score: number;
}

export const similarityLimits = { minQuery: 2, documentText: 12000, results: 12 } as const;

/** Counts of every two adjacent characters of the text, lower-cased and without whitespace. */
export function bigramVector(text: string): Map<string, number> {
  const compact = text.toLowerCase().replace(/\s/g, "");
  const vector = new Map<string, number>();
  for (let index = 0; index + 1 < compact.length; index += 1) {
    const piece = compact.slice(index, index + 2);
    vector.set(piece, (vector.get(piece) ?? 0) + 1);
  }
  return vector;
}

function squaredLength(vector: Map<string, number>): number {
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

/** The chapters most like the query, best first (ties keep the chapter order), at most 12. */
export function semanticSearchResults(
  query: string,
  chapters: readonly Chapter[],
): SimilarityHit[] {
  if (query.trim().length < similarityLimits.minQuery) return [];
  const queryVector = bigramVector(query);
  const hits: SimilarityHit[] = [];
  for (const chapter of chapters) {
    const text = htmlToLines(chapter.content ?? "").slice(0, similarityLimits.documentText);
    const document = `${chapter.title}${chapter.summary ?? ""}${chapter.outline ?? ""}${text}`;
    const score = cosineSimilarity(queryVector, bigramVector(document));
    if (score > 0) hits.push({ chapter, score });
  }
  // Array sort is stable: equal scores keep the chapter order.
  return hits.sort((a, b) => b.score - a.score).slice(0, similarityLimits.results);
}
