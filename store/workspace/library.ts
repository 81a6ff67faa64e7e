// Operations on the structure of the library: the active novel and chapter,
// and deleting novels, volumes and chapters with what points at them. Pure:
// arguments are never changed; "the input itself" is returned when nothing
// changes, and callers test for that identity.

import { nowIso } from "../clock";
import type { Chapter, Id, Novel, Workspace } from "./types";
import { listedVolumeOf, volumesByOrder } from "./volumes";
import { withAuditFollowingChapters } from "./auditNumbers";

/** The active novel (else the first) and its active chapter (else its first), or the input itself. */
export function repairActiveIds(workspace: Workspace): Workspace {
  const novel =
    workspace.novels.find((candidate) => candidate.id === workspace.activeNovelId) ??
    workspace.novels[0];
  const chapters = novel?.chapters ?? [];
  const chapter =
    chapters.find((candidate) => candidate.id === workspace.activeChapterId) ?? chapters[0];
  const activeNovelId = novel?.id ?? null;
  const activeChapterId = chapter?.id ?? null;
  if (workspace.activeNovelId === activeNovelId && workspace.activeChapterId === activeChapterId)
    return workspace;
  return { ...workspace, activeNovelId, activeChapterId };
}

/** Removes the novel with its generation tasks and agent runs, then repairs the active ids. */
export function deleteNovel(workspace: Workspace, novelId: Id): Workspace {
  if (!workspace.novels.some((novel) => novel.id === novelId)) return repairActiveIds(workspace);
  const wasActive = workspace.activeNovelId === novelId;
  return repairActiveIds({
    ...workspace,
    novels: workspace.novels.filter((novel) => novel.id !== novelId),
    generationTasks: workspace.generationTasks.filter((task) => task.novelId !== novelId),
    agentSessions: workspace.agentSessions.filter((session) => session.novelId !== novelId),
    activeNovelId: wasActive ? null : workspace.activeNovelId,
    activeChapterId: wasActive ? null : workspace.activeChapterId,
  });
}

export interface VolumeDeletionPreview {
  removedVolumeId: Id;
  removedTitle: string;
  fallbackVolumeId: Id;
  fallbackTitle: string;
  chapterCount: number;
}

/**
 * What deleting a volume would do: its chapters move to the next volume in
 * order, or to the previous one when it is the last. Null when the novel has
 * one volume or fewer or no volume has that id.
 */
export function previewVolumeDeletion(novel: Novel, volumeId: Id): VolumeDeletionPreview | null {
  if (novel.volumes.length <= 1) return null;
  const ordered = volumesByOrder(novel.volumes);
  const index = ordered.findIndex((volume) => volume.id === volumeId);
  if (index < 0) return null;
  const removed = ordered[index];
  const fallback = index + 1 < ordered.length ? ordered[index + 1] : ordered[index - 1];
  return {
    removedVolumeId: removed.id,
    removedTitle: removed.title,
    fallbackVolumeId: fallback.id,
    fallbackTitle: fallback.title,
    chapterCount: chaptersListedIn(novel, removed.id).size,
  };
}

/** The chapters listed under the volume: its own, and for the first volume those whose volume is gone or unset. */
function chaptersListedIn(novel: Novel, volumeId: Id): Set<Chapter> {
  const listedVolume = listedVolumeOf(volumesByOrder(novel.volumes));
  return new Set(novel.chapters.filter((chapter) => listedVolume(chapter) === volumeId));
}

/** Deletes a volume, moving its chapters to the fallback volume; the input itself when there is nothing to delete. */
export function deleteVolume(novel: Novel, volumeId: Id, updatedAt: string = nowIso()): Novel {
  const preview = previewVolumeDeletion(novel, volumeId);
  if (!preview) return novel;
  const moved = chaptersListedIn(novel, volumeId);
  return {
    ...novel,
    volumes: volumesByOrder(novel.volumes)
      .filter((volume) => volume.id !== volumeId)
      .map((volume, index) => ({ ...volume, order: index + 1 })),
    chapters: novel.chapters.map((chapter) =>
      moved.has(chapter) ? { ...chapter, volumeId: preview.fallbackVolumeId } : chapter,
    ),
    updatedAt,
  };
}

/**
 * Deletes a chapter: the others are renumbered 1 to n in number order, lose
 * their dependency on it, and memories, relationship changes, timeline events,
 * foreshadows and story-bible entries that named it name no chapter (as a
 * load of the novel would leave them), and the last audit's findings follow
 * the chapters' new numbers. The caller removes the
 * chapter's generation tasks and picks the next active chapter.
 */
export function deleteChapter(novel: Novel, chapterId: Id, updatedAt: string = nowIso()): Novel {
  const remaining = novel.chapters
    .filter((chapter) => chapter.id !== chapterId)
    .sort((a, b) => a.number - b.number);
  const remainingIds = new Set(remaining.map((chapter) => chapter.id));
  const unlink = (id: Id | null | undefined) => (id === chapterId ? null : (id ?? null));
  return withAuditFollowingChapters(novel, {
    ...novel,
    updatedAt,
    chapters: remaining.map((chapter, index) => {
      const dependencyIds = [
        ...new Set(
          (chapter.dependencyIds ?? []).filter((id) => id !== chapter.id && remainingIds.has(id)),
        ),
      ];
      return { ...chapter, number: index + 1, dependencyIds };
    }),
    characters: novel.characters.map((character) => ({
      ...character,
      memories: (character.memories ?? []).map((memory) =>
        memory.chapterId === chapterId ? { ...memory, chapterId: null } : memory,
      ),
    })),
    relationships: novel.relationships.map((relationship) => ({
      ...relationship,
      history: (relationship.history ?? []).map((change) =>
        change.chapterId === chapterId ? { ...change, chapterId: null } : change,
      ),
    })),
    timeline: novel.timeline.map((event) =>
      event.chapterId === chapterId ? { ...event, chapterId: null } : event,
    ),
    foreshadows: novel.foreshadows.map((foreshadow) =>
      foreshadow.introducedChapterId === chapterId || foreshadow.latestChapterId === chapterId
        ? {
            ...foreshadow,
            introducedChapterId: unlink(foreshadow.introducedChapterId),
            latestChapterId: unlink(foreshadow.latestChapterId),
          }
        : foreshadow,
    ),
    ...(novel.canonEntries && {
      canonEntries: novel.canonEntries.map((entry) =>
        entry.sourceChapterId === chapterId || entry.sourceChapterIds?.includes(chapterId)
          ? {
              ...entry,
              sourceChapterId: unlink(entry.sourceChapterId),
              sourceChapterIds: entry.sourceChapterIds?.filter((id) => id !== chapterId),
            }
          : entry,
      ),
    }),
  });
}

/**
 * A deep copy of the chapter with the changes laid over it, without its
 * history, notes, scenes, dependencies, bookmark, lock, review or story-fact draft.
 */
export function copyChapter(chapter: Chapter, changes: Partial<Chapter>): Chapter {
  return {
    ...structuredClone(chapter),
    ...structuredClone(changes),
    versions: [],
    annotations: [],
    sceneCards: [],
    dependencyIds: [],
    bookmarked: false,
    locked: false,
    reviewReport: null,
    intelligenceDraft: null,
  };
}
