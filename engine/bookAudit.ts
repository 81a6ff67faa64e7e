// The AI whole-book audit: the novel's records and its chapters, in batches of
// thirty, go to the model; more than one batch ends with a merge pass that
// also looks for contradictions across batches. The report replaces the
// novel's previous one. Not a generation task: no queue, no preview.
import { callModel } from "../gateway/callModel";
import type {
  BookAuditIssue,
  BookAuditReport,
  BookAuditSeverity,
  Chapter,
  Id,
  Novel,
  Provider,
} from "../store/workspace/types";
import { randomUuid } from "./ids";
import { repairModelJson, stripJsonFences } from "./outputParsers";
import {
  auditBatchSystemPrompt,
  auditBatchUserPrompt,
  auditMergeSystemPrompt,
  auditMergeUserPrompt,
} from "./prompts/auditTexts";
import { headText } from "../store/workspace/textCuts";
import { errorText } from "../store/errorText";
import { htmlToPlainText } from "./storyMemory";
import { auditChapterNumbers, renumberedReport } from "../store/workspace/auditNumbers";

export const auditBatchSize = 30;
export const auditExcerptChars = 260;
/** Findings kept of one answer: a real one lists a few dozen. */
export const auditIssueLimit = 500;
const auditMinTokens = 8192;

export const auditTexts = {
  noProvider: "请先在模型设置中选择当前模型。",
  started: (providerName: string) => `正在使用 ${providerName} 审查全书结构…`,
  batch: (index: number, total: number) => `正在分批审查第 ${index} / ${total} 组章节…`,
  merging: "正在合并各批次结果并检查跨批次矛盾…",
  done: (count: number) => `全书审稿完成，发现 ${count} 项需要检查。`,
  failed: (text: string) => `全书审稿失败：${text}`,
  novelGone: (title: string) => `《${title}》已被删除，全书审稿结果没有保存。`,
  noJson: "模型没有返回有效的全书审稿 JSON",
  noIssues: "全书审稿结果缺少 issues 数组",
  defaultCategory: "综合问题",
  defaultTitle: "未命名问题",
} as const;

const severities: readonly BookAuditSeverity[] = ["error", "warning", "info"];

/**
 * The longest text kept of each field of an answer, in UTF-16 code units:
 * a finding names a category and a problem in a line and explains it, with
 * its evidence from summaries and 260-character excerpts, in a paragraph or
 * two. The quality page lays out the summary and fifty findings at once, on
 * every opening; a model that ran on held it for seconds.
 */
const auditTextLimits = {
  summary: 12000,
  category: 80,
  title: 120,
  detail: 3000,
  evidence: 3000,
  suggestion: 3000,
} as const;

function textOf(value: unknown, field: keyof typeof auditTextLimits): string {
  const text =
    typeof value === "string"
      ? value
      : typeof value === "number" || typeof value === "boolean"
        ? String(value)
        : "";
  return headText(text, auditTextLimits[field]);
}

/** The report of an audit answer; fails with a message for the author. */
export function parseBookAudit(
  text: string,
  options: { makeId?: () => Id; now?: string } = {},
): BookAuditReport {
  const unfenced = stripJsonFences(text);
  const start = unfenced.indexOf("{");
  const end = unfenced.lastIndexOf("}");
  if (start < 0 || end <= start) throw new Error(auditTexts.noJson);
  const parsed = repairModelJson(unfenced.slice(start, end + 1));
  if (!Array.isArray(parsed.issues)) throw new Error(auditTexts.noIssues);
  const issues: BookAuditIssue[] = parsed.issues
    .filter(
      (item): item is Record<string, unknown> =>
        typeof item === "object" && item !== null && !Array.isArray(item),
    )
    .slice(0, auditIssueLimit)
    .map((item) => ({
      category: textOf(item.category, "category") || auditTexts.defaultCategory,
      severity: severities.includes(item.severity as BookAuditSeverity)
        ? (item.severity as BookAuditSeverity)
        : "warning",
      title: textOf(item.title, "title") || auditTexts.defaultTitle,
      detail: textOf(item.detail, "detail"),
      chapterNumbers: Array.isArray(item.chapterNumbers)
        ? auditChapterNumbers(item.chapterNumbers, Number)
        : [],
      evidence: textOf(item.evidence, "evidence"),
      suggestion: textOf(item.suggestion, "suggestion"),
    }));
  return {
    id: (options.makeId ?? randomUuid)(),
    createdAt: options.now ?? new Date().toISOString(),
    summary: textOf(parsed.summary, "summary"),
    issues,
  };
}

/** The first 260 characters of the chapter's text: tags as spaces, whitespace runs as one. */
export function auditExcerpt(content: string): string {
  return headText(htmlToPlainText(content), auditExcerptChars);
}

const byNumber = (chapters: readonly Chapter[]) =>
  [...chapters].sort((a, b) => a.number - b.number);

/** What every batch sends besides its chapters, keys in the order the model reads them. */
export function auditCommonMaterial(novel: Novel) {
  const numberOf = new Map(novel.chapters.map((chapter) => [chapter.id, chapter.number]));
  return {
    setting: {
      title: novel.title,
      genre: novel.genre,
      premise: novel.premise,
      worldview: novel.worldview,
      outline: novel.outline,
    },
    characters: novel.characters.map((character) => ({
      name: character.name,
      role: character.role,
      identity: character.identity,
      personality: character.personality,
      bio: character.bio,
      status: character.status,
      appearanceStatus: character.appearanceStatus,
    })),
    plotLines: novel.plotLines,
    foreshadows: novel.foreshadows.map((foreshadow) => ({
      title: foreshadow.title,
      status: foreshadow.status,
      description: foreshadow.description,
      plannedResolution: foreshadow.plannedResolution,
    })),
    timeline: novel.timeline.map((event) => ({
      date: event.date,
      title: event.title,
      chapter: event.chapterId === null ? undefined : numberOf.get(event.chapterId),
      description: event.description,
    })),
  };
}

/** The chapters in number order, cut into batches of thirty; one empty batch without chapters. */
export function auditBatches(novel: Novel): Chapter[][] {
  const chapters = byNumber(novel.chapters);
  const batches: Chapter[][] = [];
  for (let start = 0; start < chapters.length; start += auditBatchSize) {
    batches.push(chapters.slice(start, start + auditBatchSize));
  }
  return batches.length > 0 ? batches : [[]];
}

/**
 * A chapter as a batch sends it. Made for one batch at a time, just before
 * its call: the excerpts of a whole 1,500-chapter book held the page for a
 * third of a second after the click.
 */
function auditChapter(chapter: Chapter) {
  return {
    number: chapter.number,
    title: chapter.title,
    summary: chapter.summary,
    outline: chapter.outline,
    goal: chapter.goal,
    conflict: chapter.conflict,
    turningPoint: chapter.turningPoint,
    excerpt: auditExcerpt(chapter.content ?? ""),
  };
}

export interface BookAuditRun {
  novel: Novel;
  provider: Provider | null;
  /**
   * Stores the report on the audited novel (named by id: the author may open
   * another meanwhile); false when that novel is gone.
   */
  updateNovel: (update: (novel: Novel) => Novel, novelId: Id) => boolean;
  setStatus: (text: string) => void;
  setRunning: (running: boolean) => void;
  makeId?: () => Id;
  now?: () => string;
}

/**
 * The audit of each novel started last. An audit goes on when the author
 * leaves the page, and the page opened again may start another: only the
 * last one started stores its report, which an earlier one ending after it
 * would otherwise replace with a report of the older text.
 */
const latestAudits = new Map<Id, symbol>();

/** Audits the novel with the provider and stores the report; the outcome goes to the status line. */
export async function runBookAudit(run: BookAuditRun): Promise<void> {
  const { novel, provider, setStatus, setRunning } = run;
  if (!provider) {
    setStatus(auditTexts.noProvider);
    return;
  }
  const audit = Symbol(novel.id);
  latestAudits.set(novel.id, audit);
  const makeId = run.makeId ?? randomUuid;
  const now = run.now ?? (() => new Date().toISOString());
  const maxTokens = Math.max(provider.maxTokens, auditMinTokens);
  setRunning(true);
  setStatus(auditTexts.started(provider.name));
  try {
    const common = auditCommonMaterial(novel);
    const batches = auditBatches(novel);
    const reports: BookAuditReport[] = [];
    for (const [index, chapters] of batches.entries()) {
      setStatus(auditTexts.batch(index + 1, batches.length));
      const material = JSON.stringify({ ...common, chapters: chapters.map(auditChapter) });
      const answer = await callModel(
        provider,
        makeId(),
        auditBatchSystemPrompt,
        auditBatchUserPrompt(material),
        undefined,
        maxTokens,
      );
      reports.push(parseBookAudit(answer.content, { makeId, now: now() }));
    }
    let result = reports[0];
    if (reports.length > 1) {
      setStatus(auditTexts.merging);
      const summaries = byNumber(novel.chapters).map((chapter) => ({
        number: chapter.number,
        title: chapter.title,
        summary: chapter.summary,
        outline: chapter.outline,
      }));
      const answer = await callModel(
        provider,
        makeId(),
        auditMergeSystemPrompt,
        auditMergeUserPrompt(JSON.stringify(reports), JSON.stringify(summaries)),
        undefined,
        maxTokens,
      );
      result = parseBookAudit(answer.content, { makeId, now: now() });
    }
    if (latestAudits.get(novel.id) !== audit) return;
    const time = now();
    const stored = run.updateNovel(
      (current) => ({
        ...current,
        bookAuditReport: renumberedReport(result, novel, current),
        updatedAt: time,
      }),
      novel.id,
    );
    setStatus(stored ? auditTexts.done(result.issues.length) : auditTexts.novelGone(novel.title));
  } catch (error) {
    setStatus(auditTexts.failed(errorText(error)));
  } finally {
    if (latestAudits.get(novel.id) === audit) latestAudits.delete(novel.id);
    setRunning(false);
  }
}
