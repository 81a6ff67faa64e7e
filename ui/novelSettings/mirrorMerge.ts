// Merging the chapters an edited Markdown mirror changed back into the novel:
// each unlocked chapter keeps its old text as a version first.
import { textToChapterHtml } from "../../engine/outputParsers";
import { basicEntities } from "../../io/importText";
import type { MirrorChange } from "../../io/markdownMirror";
import type { Id, Novel } from "../../store/workspace/types";
import { settingsTexts } from "./texts";
import { isolated } from "../../store/isolated";

const listedChanges = 20;

// The mirror shows a chapter's text with the quote references the program
// writes (a text import stores `"` as &quot;) as they are: read back, they
// are the quotes again, or an edited chapter would show their letters.
const quoteReferences = /&(?:quot|#39);/g;

function withQuotes(text: string): string {
  return text.replace(quoteReferences, (reference) => basicEntities[reference]);
}

/** The files of chapters renumbered since the mirror was written: the first 20, one a line. */
function movedLines(changes: readonly MirrorChange[]): string[] {
  const moved = changes.filter((change) => change.moved);
  return moved
    .slice(0, listedChanges)
    .map((change) => settingsTexts.mirrorMovedFile(change.chapterNumber, change.title));
}

/**
 * The question before a merge: the first 20 changes, one a line, and the
 * files that are not merged because the chapters were renumbered since.
 */
export function mirrorMergeQuestion(changes: readonly MirrorChange[]): string {
  const merged = changes.filter((change) => !change.moved);
  const lines = merged
    .slice(0, listedChanges)
    .map(
      (change) =>
        `第${change.chapterNumber}章《${isolated(change.title)}》：${change.oldLength} → ${change.newLength} 字`,
    );
  const moved = movedLines(changes);
  const movedPart =
    moved.length > 0
      ? ["", settingsTexts.mirrorMovedBeside(changes.length - merged.length), ...moved]
      : [];
  return [
    `检测到 ${merged.length} 个章节变化：`,
    "",
    ...lines,
    ...movedPart,
    "",
    "合并前会为每章建立历史版本。确定应用吗？",
  ].join("\n");
}

/** What the author is told when every file found changed is of a renumbered chapter. */
export function mirrorOnlyMovedMessage(changes: readonly MirrorChange[]): string {
  const count = changes.filter((change) => change.moved).length;
  return [settingsTexts.mirrorOnlyMoved(count), "", ...movedLines(changes)].join("\n");
}

export interface MirrorMergeResult {
  novel: Novel;
  /** Chapters whose text was replaced. */
  applied: number;
  /** Changes of locked chapters, left as they were. */
  skippedLocked: number;
}

/**
 * The novel with every change applied to the unlocked chapter it was read
 * for. The text is replaced, after keeping the old one as a version, only
 * when the file holds a different text: a file whose title alone changed, or
 * whose text part was emptied, renames the chapter and leaves its text (with
 * its formatting) as it is. The novel itself (its `updatedAt`
 * untouched) when nothing could be applied.
 */
export function mergeMirrorChanges(
  novel: Novel,
  changes: readonly MirrorChange[],
  now: string,
  newId: () => Id,
): MirrorMergeResult {
  // A file of a renumbered chapter may hold a neighbour's text: never merged.
  const byChapter = new Map(
    changes.filter((change) => !change.moved).map((change) => [change.chapterId, change]),
  );
  let applied = 0;
  let skippedLocked = 0;
  const chapters = novel.chapters.map((chapter) => {
    const change = byChapter.get(chapter.id);
    if (!change) return chapter;
    if (chapter.locked) {
      skippedLocked += 1;
      return chapter;
    }
    applied += 1;
    if (!change.textChanged) {
      return { ...chapter, title: change.title, updatedAt: now };
    }
    return {
      ...chapter,
      title: change.title,
      content: textToChapterHtml(withQuotes(change.content)),
      updatedAt: now,
      versions: [
        { id: newId(), createdAt: now, label: "Markdown 镜像合并前", content: chapter.content },
        ...chapter.versions,
      ],
    };
  });
  if (applied === 0) return { novel, applied, skippedLocked };
  return { novel: { ...novel, chapters, updatedAt: now }, applied, skippedLocked };
}

/** What the merge did, locked chapters named apart. */
export function mirrorMergedMessage({ applied, skippedLocked }: MirrorMergeResult): string {
  const skipped = skippedLocked > 0 ? `${skippedLocked} 个锁定章节未修改。` : "";
  if (applied === 0) return `没有合并任何章节。${skipped}`;
  return `已安全合并 ${applied} 个章节，可从版本历史恢复。${skipped}`;
}
