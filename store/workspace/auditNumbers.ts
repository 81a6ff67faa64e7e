// The whole-book audit's findings name chapters by number, and a chapter
// deleted, moved or inserted renumbers the others: the numbers are carried
// over by chapter, so that a finding still opens the chapter it was about.
import type { BookAuditReport, Id, Novel } from "./types";

/**
 * How many chapters one finding names at most. An answer may list millions
 * (the model's own or a hostile one): opening the page then compared every
 * chapter with each of them, and the window stood still.
 */
export const auditIssueChapterLimit = 200;

/** The finite numbers `read` makes of `values`, each once, the first 200 in their order. */
export function auditChapterNumbers(
  values: readonly unknown[],
  read: (value: unknown) => number,
): number[] {
  const kept = new Set<number>();
  for (const value of values) {
    if (kept.size === auditIssueChapterLimit) break;
    const number = read(value);
    if (Number.isFinite(number)) kept.add(number);
  }
  return [...kept];
}

/**
 * The report with its chapter numbers as the chapters of `now` are numbered,
 * when they named the chapters of `then`. The number of a chapter that is
 * gone is dropped; one that named no chapter stays as it is.
 */
export function renumberedReport(
  report: BookAuditReport,
  then: Pick<Novel, "chapters">,
  now: Pick<Novel, "chapters">,
): BookAuditReport {
  const idThen = new Map<number, Id>();
  for (const chapter of then.chapters) {
    if (!idThen.has(chapter.number)) idThen.set(chapter.number, chapter.id);
  }
  const numberNow = new Map(now.chapters.map((chapter) => [chapter.id, chapter.number]));
  const carried = (number: number): number[] => {
    const id = idThen.get(number);
    if (id === undefined) return [number];
    const renumbered = numberNow.get(id);
    return renumbered === undefined ? [] : [renumbered];
  };
  return {
    ...report,
    issues: report.issues.map((issue) => ({
      ...issue,
      chapterNumbers: issue.chapterNumbers.flatMap(carried),
    })),
  };
}

/** `after`, a change of `before` that renumbered chapters, with its last audit's findings following them. */
export function withAuditFollowingChapters(before: Novel, after: Novel): Novel {
  const report = after.bookAuditReport;
  return report ? { ...after, bookAuditReport: renumberedReport(report, before, after) } : after;
}
