// The values of a novel's active export template as the exports use them.
// The PDF book clamps the numbers to what its pages hold; DOCX and EPUB take
// them as the author stored them. Either way a value that no format can hold
// (not a number, a size or line height of 0 or less, a negative indent)
// never reaches a writer: the default stands in for it.
import type { Chapter, ExportTemplate, Novel } from "../store/workspace/types";

export interface TemplateValues {
  /** "A5" or "A4" ("网文" and anything else print as A4). */
  pageSize: "A4" | "A5";
  /** Points (clamped: 8..22). */
  fontSize: number;
  /** Factor (clamped: 1..3). */
  lineHeight: number;
  /** Characters (clamped: whole, 0..8). */
  paragraphIndent: number;
  /** As the author typed it, trimmed; "" when there is none. */
  fontFamily: string;
}

export type TemplateNovel = Pick<Novel, "exportTemplates" | "activeExportTemplateId">;

/** The template whose id is the novel's active one, if any. */
export function activeExportTemplate(novel: TemplateNovel): Partial<ExportTemplate> | undefined {
  const id = novel.activeExportTemplateId;
  return (novel.exportTemplates ?? []).find((template) => template?.id === id);
}

function clamped(value: unknown, low: number, high: number, fallback: number): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return fallback;
  return Math.min(high, Math.max(low, value));
}

/** Whether a font size or line height can be written: a number above 0. */
export function isUsableSize(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value) && value > 0;
}

/** Whether a first-line indent can be written: a number of 0 or more. */
export function isUsableIndent(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value) && value >= 0;
}

/** The active template's values clamped for the PDF book; defaults where a value is missing. */
export function templateValues(novel: TemplateNovel, defaultFontSize = 12): TemplateValues {
  const template = activeExportTemplate(novel);
  const family = template?.fontFamily;
  return {
    pageSize: template?.pageSize === "A5" ? "A5" : "A4",
    fontSize: clamped(template?.fontSize, 8, 22, defaultFontSize),
    lineHeight: clamped(template?.lineHeight, 1, 3, 1.8),
    paragraphIndent: Math.round(clamped(template?.paragraphIndent, 0, 8, 2)),
    fontFamily: typeof family === "string" ? family.trim() : "",
  };
}

/**
 * The active template's values as stored (DOCX and EPUB): only a value that
 * cannot be written is replaced by its default.
 */
export function storedTemplateValues(
  novel: TemplateNovel,
  defaultFontSize = 12,
): Omit<TemplateValues, "pageSize"> {
  const template = activeExportTemplate(novel);
  const family = template?.fontFamily;
  return {
    fontSize: isUsableSize(template?.fontSize) ? template.fontSize : defaultFontSize,
    lineHeight: isUsableSize(template?.lineHeight) ? template.lineHeight : 1.8,
    paragraphIndent: isUsableIndent(template?.paragraphIndent) ? template.paragraphIndent : 2,
    fontFamily: typeof family === "string" ? family.trim() : "",
  };
}

/** Chapters by number; equal numbers keep their stored order. */
export function chaptersInOrder<T extends Pick<Chapter, "number">>(chapters: readonly T[]): T[] {
  return [...chapters].sort((a, b) => a.number - b.number);
}
