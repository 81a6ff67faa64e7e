// The version history of a chapter's text (newest first).

import type { Chapter, ChapterVersion, Id } from "./types";

export const manualSnapshotLabel = "手动快照";
export const restoreProtectionLabelPrefix = "恢复前保护 · ";

/** Saves the chapter's current text as the newest version; `updatedAt` stays. */
export function addChapterVersion(
  chapter: Chapter,
  version: { id: Id; label: string; createdAt: string },
): Chapter {
  const saved: ChapterVersion = {
    id: version.id,
    label: version.label.trim() || manualSnapshotLabel,
    content: chapter.content,
    createdAt: version.createdAt,
  };
  return { ...chapter, versions: [saved, ...(chapter.versions ?? [])] };
}

/**
 * Brings back a version's text after saving the current text as a protection
 * version. The restored version stays in the list. The input itself when no
 * version has that id.
 */
export function restoreChapterVersion(
  chapter: Chapter,
  versionId: Id,
  options: { protectionId: Id; restoredAt: string },
): Chapter {
  const versions = chapter.versions ?? [];
  const restored = versions.find((version) => version.id === versionId);
  if (!restored) return chapter;
  const protection: ChapterVersion = {
    id: options.protectionId,
    label: restoreProtectionLabelPrefix + restored.label,
    content: chapter.content,
    createdAt: options.restoredAt,
  };
  return {
    ...chapter,
    versions: [protection, ...versions],
    content: restored.content,
    updatedAt: options.restoredAt,
  };
}

/** The chapter without that version; the input itself when no version has that id. */
export function deleteChapterVersion(chapter: Chapter, versionId: Id): Chapter {
  const versions = chapter.versions ?? [];
  if (!versions.some((version) => version.id === versionId)) return chapter;
  return { ...chapter, versions: versions.filter((version) => version.id !== versionId) };
}
