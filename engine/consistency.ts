// Contradictions that the structured memory of one novel proves on its own,
// without a model. Issues are computed on demand and never stored; only the
// author's resolutions are, and a resolution hides an issue only while the
// issue says exactly the same thing.
import type {
  CanonEntry,
  Chapter,
  MemoryIssueResolution,
  Novel,
  TimelineEvent,
} from "../store/workspace/types";
import { consistencyTexts as M } from "./texts/memory";
import { normalizeMatchText } from "../store/workspace/matchText";
import { isSummaryFresh, summarySourceFingerprint } from "./storyMemory";
import { headText } from "../store/workspace/textCuts";
import { isolated } from "../store/isolated";

export type ConsistencySeverity = "error" | "warning";
export type ConsistencyCategory =
  "summary" | "knowledge" | "relationship" | "character" | "plot" | "foreshadow" | "timeline";

export interface ConsistencyIssue {
  key: string;
  severity: ConsistencySeverity;
  category: ConsistencyCategory;
  title: string;
  detail: string;
  evidence: string;
  chapterId?: string;
  objectId?: string;
  fingerprint: string;
}

export type IssueDisposition = MemoryIssueResolution["disposition"];

/** Most resolutions a novel keeps. */
export const MAX_ISSUE_RESOLUTIONS = 500;
const FINGERPRINT_SEPARATOR = "\u241f";

export function consistencyIssueFingerprint(
  issue: Pick<ConsistencyIssue, "title" | "detail" | "evidence">,
): string {
  return [issue.title, issue.detail, issue.evidence].join(FINGERPRINT_SEPARATOR);
}

function issue(fields: Omit<ConsistencyIssue, "fingerprint">): ConsistencyIssue {
  const result: ConsistencyIssue = { ...fields, fingerprint: consistencyIssueFingerprint(fields) };
  if (result.chapterId === undefined) delete result.chapterId;
  if (result.objectId === undefined) delete result.objectId;
  return result;
}

const STORY_DAY = /第\s*(\d+)\s*天/;

function summaryIssues(novel: Novel, chapterByNumber: Map<number, Chapter>): ConsistencyIssue[] {
  return (novel.contextSummaries ?? [])
    .filter((summary) => !isSummaryFresh(novel, summary))
    .map((summary) => {
      const current = summarySourceFingerprint(novel, summary.fromChapter, summary.toChapter);
      return issue({
        key: `summary:${summary.id}`,
        severity: "warning",
        category: "summary",
        title: M.staleSummaryTitle(summary.fromChapter, summary.toChapter),
        detail: M.staleSummaryDetail,
        evidence: M.staleSummaryEvidence(summary.sourceFingerprint || "none", current),
        chapterId: chapterByNumber.get(summary.toChapter)?.id,
        objectId: summary.id,
      });
    });
}

/**
 * Each canon entry record's normalised title and content. Records are never
 * changed in place: after an edit only the new record is normalised again,
 * not every entry of a long story bible (one of them may hold a megabyte).
 */
const normalisedEntries = new WeakMap<CanonEntry, { title: string; content: string }>();

function normalisedEntry(entry: CanonEntry): { title: string; content: string } {
  let forms = normalisedEntries.get(entry);
  if (!forms) {
    forms = { title: normalizeMatchText(entry.title), content: normalizeMatchText(entry.content) };
    normalisedEntries.set(entry, forms);
  }
  return forms;
}

function knowledgeIssues(novel: Novel, chapterIds: Set<string>): ConsistencyIssue[] {
  const entries = novel.canonEntries ?? [];
  const normalised = entries.map(normalisedEntry);
  // The entries of each non-empty title, in the novel's order: only these
  // are compared, so a story bible of thousands of distinct titles is not
  // compared pair by pair.
  const byTitle = new Map<string, number[]>();
  normalised.forEach(({ title }, index) => {
    if (!title) return;
    const same = byTitle.get(title);
    if (same) same.push(index);
    else byTitle.set(title, [index]);
  });
  const issues: ConsistencyIssue[] = [];
  entries.forEach((entry, index) => {
    const sources = [entry.sourceChapterId, ...(entry.sourceChapterIds ?? [])].filter(
      (id): id is string => typeof id === "string" && id !== "",
    );
    const missing = [...new Set(sources)].filter((id) => !chapterIds.has(id));
    if (missing.length > 0) {
      issues.push(
        issue({
          key: `knowledge-source:${entry.id}`,
          severity: "warning",
          category: "knowledge",
          title: M.knowledgeSourceTitle(entry.title),
          detail: M.knowledgeSourceDetail,
          evidence: missing.join(", "),
          objectId: entry.id,
        }),
      );
    }
    const own = normalised[index];
    if (!own.title) return;
    const same = byTitle.get(own.title)!;
    for (let at = same.indexOf(index) + 1; at < same.length; at += 1) {
      const later = same[at];
      const other = entries[later];
      if (normalised[later].content === own.content) continue;
      const ids = [entry.id, other.id].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
      issues.push(
        issue({
          key: `knowledge-conflict:${ids.join(":")}`,
          severity: "error",
          category: "knowledge",
          title: M.knowledgeConflictTitle(entry.title),
          detail: M.knowledgeConflictDetail,
          evidence: M.knowledgeConflictEvidence(
            headText(entry.content, 120),
            headText(other.content, 120),
          ),
          // Only a chapter the novel holds can be opened as the evidence.
          chapterId: [entry.sourceChapterId, other.sourceChapterId].find(
            (id): id is string => typeof id === "string" && chapterIds.has(id),
          ),
          objectId: entry.id,
        }),
      );
    }
  });
  return issues;
}

function relationshipIssues(novel: Novel, characterIds: Set<string>): ConsistencyIssue[] {
  const seen = new Set<string>();
  const issues: ConsistencyIssue[] = [];
  for (const relation of novel.relationships) {
    const direction = `${relation.sourceCharacterId}->${relation.targetCharacterId}`;
    const invalid =
      relation.sourceCharacterId === relation.targetCharacterId ||
      !characterIds.has(relation.sourceCharacterId) ||
      !characterIds.has(relation.targetCharacterId);
    if (invalid) {
      issues.push(
        issue({
          key: `relationship-invalid:${relation.id}`,
          severity: "error",
          category: "relationship",
          title: M.relationshipInvalidTitle,
          detail: M.relationshipInvalidDetail(relation.label),
          evidence: direction,
          objectId: relation.id,
        }),
      );
    } else if (seen.has(direction)) {
      issues.push(
        issue({
          key: `relationship-duplicate:${direction}`,
          severity: "warning",
          category: "relationship",
          title: M.relationshipDuplicateTitle,
          detail: M.relationshipDuplicateDetail,
          evidence: direction,
          objectId: relation.id,
        }),
      );
    }
    seen.add(direction);
  }
  return issues;
}

function characterIssues(novel: Novel): ConsistencyIssue[] {
  return novel.characters
    .filter(
      (character) => character.appearanceStatus === "已退场" && character.mustAppearNext === true,
    )
    .map((character) =>
      issue({
        key: `character-exit-next:${character.id}`,
        severity: "error",
        category: "character",
        title: M.characterExitTitle(character.name),
        detail: M.characterExitDetail,
        evidence: M.characterExitEvidence(character.appearanceStatus ?? ""),
        objectId: character.id,
      }),
    );
}

function plotIssues(novel: Novel): ConsistencyIssue[] {
  const issues: ConsistencyIssue[] = [];
  for (const plot of novel.plotLines) {
    if (plot.status !== "已完成") continue;
    const open = [plot.nextEvent ?? "", ...(plot.pendingEvents ?? [])].filter(
      (event) => event.trim() !== "",
    );
    if (open.length === 0) continue;
    issues.push(
      issue({
        key: `plot-completed-pending:${plot.id}`,
        severity: "warning",
        category: "plot",
        title: M.plotCompletedTitle(plot.name),
        detail: M.plotCompletedDetail,
        evidence: open.join("；"),
        objectId: plot.id,
      }),
    );
  }
  return issues;
}

function foreshadowIssues(novel: Novel, chapterById: Map<string, Chapter>): ConsistencyIssue[] {
  const issues: ConsistencyIssue[] = [];
  for (const foreshadow of novel.foreshadows) {
    if (foreshadow.status !== "已回收" || !foreshadow.latestChapterId) continue;
    const latest = chapterById.get(foreshadow.latestChapterId);
    if (!latest) continue;
    const later = novel.chapters.find(
      (chapter) =>
        chapter.number > latest.number && (chapter.foreshadowIds ?? []).includes(foreshadow.id),
    );
    if (!later) continue;
    issues.push(
      issue({
        key: `foreshadow-after-resolution:${foreshadow.id}`,
        severity: "warning",
        category: "foreshadow",
        title: M.foreshadowAfterTitle(foreshadow.title),
        detail: M.foreshadowAfterDetail,
        evidence: M.foreshadowAfterEvidence(latest.number, later.number),
        chapterId: later.id,
        objectId: foreshadow.id,
      }),
    );
  }
  return issues;
}

function timelineOrderIssues(novel: Novel, chapterById: Map<string, Chapter>): ConsistencyIssue[] {
  const dated: Array<{ event: TimelineEvent; chapter: Chapter; day: number }> = [];
  for (const event of novel.timeline) {
    const chapter = event.chapterId ? chapterById.get(event.chapterId) : undefined;
    const match = STORY_DAY.exec(event.date ?? "");
    if (chapter && match) dated.push({ event, chapter, day: Number(match[1]) });
  }
  dated.sort((a, b) => a.chapter.number - b.chapter.number);
  const issues: ConsistencyIssue[] = [];
  for (let i = 1; i < dated.length; i += 1) {
    const earlier = dated[i - 1];
    const later = dated[i];
    if (later.day >= earlier.day) continue;
    issues.push(
      issue({
        key: `timeline-regression:${earlier.event.id}:${later.event.id}`,
        severity: "error",
        category: "timeline",
        title: M.timelineRegressionTitle,
        detail: M.timelineRegressionDetail(earlier.day, later.day),
        // A title holding a right-to-left override would turn the arrow and the other around.
        evidence: `${isolated(earlier.event.title)} → ${isolated(later.event.title)}`,
        chapterId: later.chapter.id,
        objectId: later.event.id,
      }),
    );
  }
  return issues;
}

function timelineReferenceIssues(
  novel: Novel,
  characterIds: Set<string>,
  chapterById: Map<string, Chapter>,
): ConsistencyIssue[] {
  const plotIds = new Set(novel.plotLines.map((plot) => plot.id));
  const issues: ConsistencyIssue[] = [];
  for (const event of novel.timeline) {
    const missingCharacters = (event.characterIds ?? []).filter((id) => !characterIds.has(id));
    const missingPlots = (event.plotLineIds ?? []).filter((id) => !plotIds.has(id));
    if (missingCharacters.length === 0 && missingPlots.length === 0) continue;
    issues.push(
      issue({
        key: `timeline-reference:${event.id}`,
        severity: "warning",
        category: "timeline",
        title: M.timelineReferenceTitle(event.title),
        detail: M.timelineReferenceDetail,
        evidence: M.timelineReferenceEvidence(
          missingCharacters.join(",") || "ok",
          missingPlots.join(",") || "ok",
        ),
        chapterId:
          event.chapterId && chapterById.has(event.chapterId) ? event.chapterId : undefined,
        objectId: event.id,
      }),
    );
  }
  return issues;
}

/** Every issue of the novel, kind by kind in the documented order. */
export function checkConsistency(novel: Novel): ConsistencyIssue[] {
  const chapterById = new Map(novel.chapters.map((chapter) => [chapter.id, chapter]));
  const chapterByNumber = new Map<number, Chapter>();
  for (const chapter of novel.chapters) {
    if (!chapterByNumber.has(chapter.number)) chapterByNumber.set(chapter.number, chapter);
  }
  const characterIds = new Set(novel.characters.map((character) => character.id));
  return [
    ...summaryIssues(novel, chapterByNumber),
    ...knowledgeIssues(novel, new Set(chapterById.keys())),
    ...relationshipIssues(novel, characterIds),
    ...characterIssues(novel),
    ...plotIssues(novel),
    ...foreshadowIssues(novel, chapterById),
    ...timelineOrderIssues(novel, chapterById),
    ...timelineReferenceIssues(novel, characterIds, chapterById),
  ];
}

/**
 * The issues that no resolution of the same key and fingerprint hides. Of two
 * resolutions of one key (a restored document), the first, newest one counts.
 */
export function openConsistencyIssues(novel: Novel): ConsistencyIssue[] {
  const resolutions = new Map<string, MemoryIssueResolution>();
  for (const resolution of novel.memoryIssueResolutions ?? []) {
    if (!resolutions.has(resolution.issueKey)) resolutions.set(resolution.issueKey, resolution);
  }
  return checkConsistency(novel).filter(
    (found) => resolutions.get(found.key)?.issueFingerprint !== found.fingerprint,
  );
}

/** Records the author's decision on an issue, newest first, one per key. */
export function resolveConsistencyIssue(
  novel: Novel,
  found: ConsistencyIssue,
  disposition: IssueDisposition,
  note = "",
  now: string = new Date().toISOString(),
): Novel {
  const resolution: MemoryIssueResolution = {
    issueKey: found.key,
    issueFingerprint: found.fingerprint,
    disposition,
    note,
    resolvedAt: now,
  };
  const others = (novel.memoryIssueResolutions ?? []).filter((item) => item.issueKey !== found.key);
  return {
    ...novel,
    memoryIssueResolutions: [resolution, ...others].slice(0, MAX_ISSUE_RESOLUTIONS),
  };
}

export interface MemoryHealthCounts {
  knowledgeEntries: number;
  freshSummaries: number;
  staleSummaries: number;
  errors: number;
  warnings: number;
}

/** `open`: the novel's open issues, when the caller has them already. */
export function memoryHealthCounts(
  novel: Novel,
  open: readonly ConsistencyIssue[] = openConsistencyIssues(novel),
): MemoryHealthCounts {
  const summaries = novel.contextSummaries ?? [];
  const freshSummaries = summaries.filter((summary) => isSummaryFresh(novel, summary)).length;
  return {
    knowledgeEntries: (novel.canonEntries ?? []).length,
    freshSummaries,
    staleSummaries: summaries.length - freshSummaries,
    errors: open.filter((found) => found.severity === "error").length,
    warnings: open.filter((found) => found.severity === "warning").length,
  };
}
