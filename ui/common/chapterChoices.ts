// How the story pages name and offer chapters.
import type { Chapter, Id } from "../../store/workspace/types";

/** "第 {number} 章 · {title}", the label of a chapter in every chapter choice. */
export function chapterChoiceLabel(chapter: Pick<Chapter, "number" | "title">): string {
  return `第 ${chapter.number} 章 · ${chapter.title}`;
}

/** The chapter an id names, if it still exists. */
export function chapterById(chapters: readonly Chapter[], id: Id | null | undefined) {
  return id ? chapters.find((chapter) => chapter.id === id) : undefined;
}

/** A time as the zh-CN locale writes date and time; the text itself when it is no time. */
export function localeDateTime(iso: string): string {
  const time = new Date(iso);
  return Number.isNaN(time.getTime()) ? iso : time.toLocaleString("zh-CN");
}

/** A time's date as the zh-CN locale writes it. */
export function localeDate(iso: string): string {
  const time = new Date(iso);
  return Number.isNaN(time.getTime()) ? iso : time.toLocaleDateString("zh-CN");
}
