// The chapters of the 1,500-chapter novels the benchmarks grow: repeatable
// filler text, the same seed giving the same chapter.
import { sampleText } from "./sampleText.mjs";

/** Chapter HTML of `length` characters in paragraphs of 150. */
export function chapterHtml(length, seed) {
  const text = sampleText(length, seed);
  const paragraphs = [];
  for (let at = 0; at < text.length; at += 150)
    paragraphs.push(`<p>${text.slice(at, at + 150)}</p>`);
  return paragraphs.join("");
}

/**
 * Stored chapter `index` (0-based) of a grown novel: 3,000 characters with
 * an outline and a summary, no versions; `fields` replace any of it.
 */
export function largeChapter(index, volumeId, fields = {}) {
  return {
    id: `bench-chapter-${index + 1}`,
    number: index + 1,
    title: `第${index + 1}章 ${sampleText(6, index + 7)}`,
    status: "draft",
    targetWords: 3000,
    outline: sampleText(120, index + 11),
    summary: sampleText(200, index + 13),
    content: "content" in fields ? fields.content : chapterHtml(3000, index + 17),
    updatedAt: "2026-01-01T00:00:00.000Z",
    volumeId,
    versions: [],
    ...fields,
  };
}

/** 1,500 chapters of `largeChapter` in the first volume of the workspace's first novel. */
export function largeChapters(workspace) {
  const volumeId = workspace.novels[0].volumes[0].id;
  return Array.from({ length: 1500 }, (_, i) => largeChapter(i, volumeId));
}

/** Two saved versions of chapter `index`, each of `length` characters. */
export function largeVersions(index, length = 3000) {
  return [1, 2].map((v) => ({
    id: `bench-chapter-${index + 1}-v${v}`,
    label: `版本 ${v}`,
    content: chapterHtml(length, index * 3 + v),
    createdAt: "2026-01-01T00:00:00.000Z",
  }));
}
