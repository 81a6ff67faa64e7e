// The chapter files of a Markdown mirror are named by number and title
// ("章节/0003-雨夜.md"). A file that is not at the path the chapter of its
// number has now was written under another title: a rename explains that,
// and so does a renumbering of the chapters since the mirror was written,
// after which the file may hold a neighbour of the chapter of its number.

export const CHAPTER_FOLDER = "章节";
// Four digits (numbers below 10000 are padded to four) or the plain number
// from 10000 on; the title part may be empty.
export const CHAPTER_ENTRY = /^章节\/(\d{4}|[1-9]\d{4,9})-.*\.md$/s;

/** The number and the title part of a chapter file's path. */
function chapterPath(path: string): { number: number; titlePart: string } | null {
  const match = CHAPTER_ENTRY.exec(path);
  if (!match) return null;
  const start = CHAPTER_FOLDER.length + 1 + match[1].length + 1;
  return { number: Number(match[1]), titlePart: path.slice(start, -".md".length) };
}

/** The numbers under which each title part occurs among `paths`. */
function numbersByTitlePart(paths: Iterable<string>): Map<string, Set<number>> {
  const numbers = new Map<string, Set<number>>();
  for (const path of paths) {
    const part = chapterPath(path);
    if (!part) continue;
    numbers.set(part.titlePart, (numbers.get(part.titlePart) ?? new Set()).add(part.number));
  }
  return numbers;
}

/**
 * Whether a mirror file, found by its number alone for the chapter whose path
 * is now `chapterFile`, was written before a renumbering: its title part is
 * that of a chapter of another number now, or the chapter's own title part is
 * that of a mirror file of another number. `chapterFiles` are the paths of
 * every chapter now, `mirrorFiles` the chapter files of the mirror.
 */
export function renumberedSince(
  chapterFiles: Iterable<string>,
  mirrorFiles: Iterable<string>,
): (mirrorFile: string, chapterFile: string) => boolean {
  const chapterNumbers = numbersByTitlePart(chapterFiles);
  const mirrorNumbers = numbersByTitlePart(mirrorFiles);
  const elsewhere = (numbers: Map<string, Set<number>>, path: string, number: number) => {
    const part = chapterPath(path);
    return part !== null && [...(numbers.get(part.titlePart) ?? [])].some((n) => n !== number);
  };
  return (mirrorFile, chapterFile) => {
    const number = chapterPath(mirrorFile)?.number;
    return (
      number !== undefined &&
      (elsewhere(chapterNumbers, mirrorFile, number) ||
        elsewhere(mirrorNumbers, chapterFile, number))
    );
  };
}
