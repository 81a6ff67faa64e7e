// The values of a novel's active export template as every export uses them:
// numbers the author typed are clamped to what a page can hold, so a
// negative indent, NaN or a text never reaches a writer.
import type { Chapter, ExportTemplate, Novel } from "../store/workspace/types";

export interface TemplateValues {
  /** "A5" or "A4" ("网文" and anything else print as A4). */
  pageSize: "A4" | "A5";
  /** Points, 8..22. */
  fontSize: number;
  /** Factor, 1..3. */
  lineHeight: number;
  /** Characters, whole, 0..8. */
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

/**
 * The active template's values, clamped; defaults where a value is missing
 * (the font size's default differs by format: points in print, pixels in
 * e-books).
 */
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

/** Chapters by number; equal numbers keep their stored order. */
export function chaptersInOrder<T extends Pick<Chapter, "number">>(chapters: readonly T[]): T[] {
  return [...chapters].sort((a, b) => a.number - b.number);
}
