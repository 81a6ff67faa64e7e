// The order an import writes its chapters in. Books often number their
// chapters anew in every volume (第一卷 第1章 … 第二卷 第1章 …): ordered by
// number alone, the volumes' chapters would interleave. So the volumes keep
// the order in which they first appear, and within a volume the chapters go
// by the number the author sees, their place in the file breaking ties.
import type { ImportChapterDraft } from "./importDraftTypes";

/** The volume a chapter is written into: its volume title, or the first volume when blank. */
export const importVolumeTitle = (title: string) => title.trim() || "第一卷";

/** `chapters` (not changed) in the order the import writes them. */
export function inImportOrder<T extends ImportChapterDraft>(chapters: readonly T[]): T[] {
  const volumeRank = new Map<string, number>();
  for (const chapter of chapters) {
    const volume = importVolumeTitle(chapter.volumeTitle);
    if (!volumeRank.has(volume)) volumeRank.set(volume, volumeRank.size);
  }
  const rank = (chapter: T) => volumeRank.get(importVolumeTitle(chapter.volumeTitle))!;
  return [...chapters].sort(
    (a, b) => rank(a) - rank(b) || a.number - b.number || a.sourceIndex - b.sourceIndex,
  );
}
