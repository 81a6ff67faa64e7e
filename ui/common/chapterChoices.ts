// How the story pages name and offer chapters.
import type { Chapter, Id } from "../../store/workspace/types";
import { formatDate, formatDateTime } from "../textHelpers";

/** "第 {number} 章 · {title}", the label of a chapter in every chapter choice. */
export function chapterChoiceLabel(chapter: Pick<Chapter, "number" | "title">): string {
  return `第 ${chapter.number} 章 · ${chapter.title}`;
}

/** The chapter an id names, if it still exists. */
export function chapterById(chapters: readonly Chapter[], id: Id | null | undefined) {
  return id ? chapters.find((chapter) => chapter.id === id) : undefined;
}

/**
 * A time as the zh-CN locale writes date and time; the text itself when it is
 * no time. Through one shared formatter: a new one for each time shown costs
 * the web view about a millisecond.
 */
export function localeDateTime(iso: string): string {
  return formatDateTime(iso);
}

/** A time's date as the zh-CN locale writes it; the text itself when it is no time. */
export function localeDate(iso: string): string {
  return formatDate(iso) || iso;
}
