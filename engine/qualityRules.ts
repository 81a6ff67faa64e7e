// The studio's local text, logic and to-do checks over a whole novel. They
// need no model and send nothing anywhere; the findings are derived from the
// novel and never stored.
import type { Chapter, Id, Novel, WritingStyle } from "../store/workspace/types";
import { finish, type Steps } from "../store/workspace/steps";
import { detachedText, htmlToLines } from "./studioText";
import { headText } from "../store/workspace/textCuts";

export type QualityLabel =
  | "缺少目标"
  | "缺少摘要"
  | "疑似错字"
  | "标点重复"
  | "长句"
  | "禁用词"
  | "待办"
  | "设定冲突"
  | "人物年龄"
  | "时间拥挤";

export interface QualityFinding {
  /** The chapter a click opens; empty when there is none. */
  chapterId: Id;
  label: QualityLabel;
  detail: string;
}

export const qualityLimits = {
  longSentence: 130,
  longSentenceShown: 55,
  bannedWordsPerChapter: 3,
  highestAge: 150,
  eventsPerDate: 4,
} as const;

/** The first run of one character of U+4E00..U+9FA5 repeated 4 or more times, or null. */
export function firstRepeatedRun(text: string): string | null {
  let start = 0;
  for (let index = 1; index <= text.length; index += 1) {
    const code = text.charCodeAt(start);
    if (index < text.length && text.charCodeAt(index) === code) continue;
    if (index - start >= 4 && code >= 0x4e00 && code <= 0x9fa5) return text.slice(start, index);
    start = index;
  }
  return null;
}

const repeatedPunctuation = /[，。！？、；：]{2,}/;
/** 。！？!? */
const isSentenceEnd = (code: number) =>
  code === 0x3002 || code === 0xff01 || code === 0xff1f || code === 0x21 || code === 0x3f;

/**
 * The first sentence (a piece between the marks 。！？!?) longer than the limit,
 * or null. A scan rather than a regular-expression split, which is many times
 * slower over a whole book.
 */
export function firstLongSentence(
  text: string,
  limit: number = qualityLimits.longSentence,
): string | null {
  let start = 0;
  for (let index = 0; index <= text.length; index += 1) {
    if (index < text.length && !isSentenceEnd(text.charCodeAt(index))) continue;
    if (index - start > limit) return text.slice(start, index);
    start = index + 1;
  }
  return null;
}

/** The banned words of the active style, split at 、 , ， and whitespace. */
export function bannedWordsOf(styles: readonly WritingStyle[], activeStyleId: Id | null): string[] {
  const style = styles.find((item) => item.id === activeStyleId);
  if (!style) return [];
  return (style.bannedWords ?? "").split(/[、,，\s]+/).filter((word) => word !== "");
}

/** The findings of one chapter's own text, goal, summary and notes. */
export function chapterQualityFindings(
  chapter: Chapter,
  bannedWords: readonly string[],
): QualityFinding[] {
  const findings: QualityFinding[] = [];
  const add = (label: QualityLabel, detail: string) =>
    findings.push({ chapterId: chapter.id, label, detail });
  const text = htmlToLines(chapter.content ?? "");
  const number = chapter.number;
  if ((chapter.goal ?? "").trim() === "") add("缺少目标", `第${number}章未设置本章目标`);
  if ((chapter.summary ?? "").trim() === "" && /\S/.test(text)) {
    add("缺少摘要", `第${number}章已有正文但没有摘要`);
  }
  const run = firstRepeatedRun(text);
  if (run !== null) add("疑似错字", `发现连续重复字符“${detachedText(run)}”`);
  if (repeatedPunctuation.test(text)) add("标点重复", "发现连续中文标点");
  const long = firstLongSentence(text);
  if (long !== null) {
    add(
      "长句",
      `${detachedText(headText(long, qualityLimits.longSentenceShown))}…（${long.length}字）`,
    );
  }
  bannedWords
    .filter((word) => text.includes(word))
    .slice(0, qualityLimits.bannedWordsPerChapter)
    .forEach((word) => add("禁用词", `出现文风禁用词“${word}”`));
  const open = (chapter.annotations ?? []).filter((annotation) => !annotation.resolved).length;
  if (open > 0) add("待办", `${open} 条批注尚未完成`);
  return findings;
}

/** The findings in the order of the rules: chapters, canon, ages, crowded dates. */
export function localQualityIssues(
  novel: Novel,
  styles: readonly WritingStyle[],
  activeStyleId: Id | null,
): QualityFinding[] {
  return finish(qualityIssueSteps(novel, styles, activeStyleId));
}

/**
 * localQualityIssues, yielding after each chapter; `ofChapter` answers a
 * chapter's own findings (a caller may answer them from what it kept).
 */
export function* qualityIssueSteps(
  novel: Novel,
  styles: readonly WritingStyle[],
  activeStyleId: Id | null,
  ofChapter: typeof chapterQualityFindings = chapterQualityFindings,
): Steps<QualityFinding[]> {
  const bannedWords = bannedWordsOf(styles, activeStyleId);
  const findings: QualityFinding[] = [];
  for (const chapter of novel.chapters) {
    findings.push(...ofChapter(chapter, bannedWords));
    yield;
  }
  const firstChapterId = novel.chapters[0]?.id ?? "";

  // Canon entries of one title (ignoring case and outer spaces) with differing
  // contents. Each entry of such a title reports the number of its versions
  // (distinct contents): two entries agreeing with each other against a third
  // make two versions, not three.
  const entries = novel.canonEntries ?? [];
  const key = (title: string) => (title ?? "").trim().toLowerCase();
  const versions = new Map<string, Set<string>>();
  for (const entry of entries) {
    const contents = versions.get(key(entry.title)) ?? new Set<string>();
    contents.add((entry.content ?? "").trim());
    versions.set(key(entry.title), contents);
  }
  for (const entry of entries) {
    const count = (versions.get(key(entry.title)) as Set<string>).size;
    if (count > 1) {
      findings.push({
        chapterId: entry.sourceChapterId ?? firstChapterId,
        label: "设定冲突",
        detail: `“${entry.title}”存在 ${count} 个不同版本，请在故事圣经中仲裁并锁定。`,
      });
    }
  }

  for (const character of novel.characters) {
    const age = character.age ?? "";
    if (age === "") continue;
    const digits = /\d+/.exec(age);
    if (!digits || Number(digits[0]) > qualityLimits.highestAge) {
      findings.push({
        chapterId: firstChapterId,
        label: "人物年龄",
        detail: `${character.name}的年龄“${age}”无法用于时间连续性计算`,
      });
    }
  }

  const byDate = new Map<string, { count: number; chapterId: Id | null }>();
  for (const event of novel.timeline) {
    const seen = byDate.get(event.date);
    if (seen) {
      seen.count += 1;
    } else {
      byDate.set(event.date, { count: 1, chapterId: event.chapterId });
    }
  }
  for (const [date, { count, chapterId }] of byDate) {
    if (date !== "" && count > qualityLimits.eventsPerDate) {
      findings.push({
        chapterId: chapterId ?? firstChapterId,
        label: "时间拥挤",
        detail: `${date}记录了 ${count} 个关键事件，请核对先后顺序`,
      });
    }
  }
  return findings;
}
