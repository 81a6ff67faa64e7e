// The order an import writes its chapters in. Text files often number their
// chapters anew in every volume (第一卷 第1章 … 第二卷 第1章 …): ordered by
// number alone, the volumes' chapters would interleave. So a text file's
// volumes keep the order in which they first appear, and within a volume the
// chapters go by the number the author sees, their place in the file breaking
// ties. The other formats' numbers are the book's own reading order (a
// project's volumes may interleave): they go by number alone.
import type { ImportChapterDraft, ImportDraft } from "./importDraftTypes";

/** The volume a chapter is written into: its volume title, or the first volume when blank. */
export const importVolumeTitle = (title: string) => title.trim() || "第一卷";

/** `chapters` (not changed) of a draft of `format` in the order the import writes them. */
export function inImportOrder<T extends ImportChapterDraft>(
  format: ImportDraft["format"],
  chapters: readonly T[],
): T[] {
  const volumeRank = new Map<string, number>();
  if (format === "txt" || format === "md")
    for (const chapter of chapters) {
      const volume = importVolumeTitle(chapter.volumeTitle);
      if (!volumeRank.has(volume)) volumeRank.set(volume, volumeRank.size);
    }
  const rank = (chapter: T) => volumeRank.get(importVolumeTitle(chapter.volumeTitle)) ?? 0;
  return [...chapters].sort(
    (a, b) => rank(a) - rank(b) || a.number - b.number || a.sourceIndex - b.sourceIndex,
  );
}
