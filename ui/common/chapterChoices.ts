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
