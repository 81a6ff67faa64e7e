// The studio's local findings of the novel shown. A chapter record is never
// changed in place: its findings are kept by the record, so that an edit of
// one chapter checks that chapter again and no other. A novel whose chapters
// are mostly unchecked (just opened, pulled or restored) is checked in slices
// that give the page back.
import {
  bannedWordsOf,
  chapterQualityFindings,
  qualityIssueSteps,
  type QualityFinding,
} from "../../engine/qualityRules";
import type { Steps } from "../../store/workspace/steps";
import type { Chapter, Id, Novel, WritingStyle } from "../../store/workspace/types";
import { useStepsValue } from "../common/useSlicedRun";

/** Banned words hold no whitespace: joined by a space they stay apart. */
const wordsKey = (bannedWords: readonly string[]) => bannedWords.join(" ");

const kept = new WeakMap<Chapter, { words: string; findings: QualityFinding[] }>();

function keptFindings(chapter: Chapter, bannedWords: readonly string[]): QualityFinding[] {
  const words = wordsKey(bannedWords);
  const entry = kept.get(chapter);
  if (entry && entry.words === words) return entry.findings;
  const findings = chapterQualityFindings(chapter, bannedWords);
  kept.set(chapter, { words, findings });
  return findings;
}

/** Unchecked chapters checked at once, in the page's task; more go in slices. */
const checkedAtOnce = 40;

function uncheckedMoreThan(novel: Novel, bannedWords: readonly string[], limit: number): boolean {
  const words = wordsKey(bannedWords);
  let unchecked = 0;
  for (const chapter of novel.chapters) {
    if (kept.get(chapter)?.words !== words && ++unchecked > limit) return true;
  }
  return false;
}

/** The novel's findings, keeping each chapter's by its record. */
const findingSteps = (
  novel: Novel,
  styles: WritingStyle[],
  activeStyleId: Id | null,
): Steps<QualityFinding[]> => qualityIssueSteps(novel, styles, activeStyleId, keptFindings);

/** Whether the novel's findings are worked out at once: few of its chapters are unchecked. */
const fewUnchecked = (novel: Novel, styles: WritingStyle[], activeStyleId: Id | null) =>
  !uncheckedMoreThan(novel, bannedWordsOf(styles, activeStyleId), checkedAtOnce);

/**
 * The findings of localQualityIssues for the novel, or null while its chapters are checked in
 * slices; never the findings of another novel or of an older record.
 */
export function useQualityFindings(
  novel: Novel,
  styles: WritingStyle[],
  activeStyleId: Id | null,
): QualityFinding[] | null {
  return useStepsValue(findingSteps, fewUnchecked, [novel, styles, activeStyleId] as const);
}
