// The console's pure chapter operations: the shared patch that respects the
// lock, the board's drag and drop, the batch move to a volume and the
// dependency rows.
import type { Chapter, Id, Novel } from "../../store/workspace/types";
import { withAuditFollowingChapters } from "../../store/workspace/auditNumbers";

/**
 * The novel with one chapter patched and both stamped `now`; null when the
 * chapter is locked and the patch does not touch the lock (the caller says so).
 * A chapter that does not exist, or a patch that changes nothing, leaves the
 * novel as it is: its time stamps feed the day's figures.
 */
export function patchChapterIn(
  novel: Novel,
  chapterId: Id,
  patch: Partial<Chapter>,
  now: string,
): Novel | null {
  const target = novel.chapters.find((chapter) => chapter.id === chapterId);
  if (!target) return novel;
  if (target.locked && !("locked" in patch)) return null;
  const same = (Object.keys(patch) as Array<keyof Chapter>).every(
    (key) => JSON.stringify(patch[key]) === JSON.stringify(target[key]),
  );
  if (same) return novel;
  return {
    ...novel,
    updatedAt: now,
    chapters: novel.chapters.map((chapter) =>
      chapter.id === chapterId ? { ...chapter, ...patch, updatedAt: now } : chapter,
    ),
  };
}

/**
 * Moves the dragged chapter to the target's place (after it when dragged down,
 * before it when dragged up) and numbers every chapter by its position. A
 * locked dragged chapter, or a drop on itself, changes nothing.
 */
export function moveChapterOnBoard(novel: Novel, draggedId: Id, targetId: Id): Novel {
  const from = novel.chapters.findIndex((chapter) => chapter.id === draggedId);
  const to = novel.chapters.findIndex((chapter) => chapter.id === targetId);
  if (from < 0 || to < 0 || from === to || novel.chapters[from].locked) return novel;
  const chapters = [...novel.chapters];
  const [dragged] = chapters.splice(from, 1);
  chapters.splice(to, 0, dragged);
  return withAuditFollowingChapters(novel, {
    ...novel,
    chapters: chapters.map((chapter, index) =>
      chapter.number === index + 1 ? chapter : { ...chapter, number: index + 1 },
    ),
  });
}

/** Puts every selected chapter that is not locked into the volume. */
export function moveChaptersToVolume(novel: Novel, chapterIds: readonly Id[], volumeId: Id): Novel {
  const selected = new Set(chapterIds);
  return {
    ...novel,
    chapters: novel.chapters.map((chapter) =>
      selected.has(chapter.id) && !chapter.locked ? { ...chapter, volumeId } : chapter,
    ),
  };
}

export interface DependencyRow {
  prerequisite: Chapter;
  dependent: Chapter;
}

/** One row per dependency that names an existing chapter, in chapter order. */
export function dependencyRows(chapters: readonly Chapter[]): DependencyRow[] {
  const byId = new Map(chapters.map((chapter) => [chapter.id, chapter]));
  return chapters.flatMap((dependent) =>
    (dependent.dependencyIds ?? []).flatMap((id) => {
      const prerequisite = byId.get(id);
      return prerequisite ? [{ prerequisite, dependent }] : [];
    }),
  );
}
