// The local book rules of the quality page: ten fixed tests over a novel's
// records, recomputed whenever the page shows and never stored, and the basic
// health score of their findings.
import type { BookAuditSeverity, Chapter, Character, Id, Novel } from "../store/workspace/types";
import { countTextChars } from "../store/textCount";
import { detachedText } from "./studioText";
import { headText } from "../store/workspace/textCuts";
import { anyTag } from "../store/htmlTags";
import { finish, type Steps } from "../store/workspace/steps";
import { namesOccurring } from "./foreshadows";
import { sentenceMatchText } from "./sentenceMatchText";
import { normalizeMatchText } from "../store/workspace/matchText";

export type BookRuleLevel = BookAuditSeverity;

export interface BookRuleIssue {
  level: BookRuleLevel;
  title: string;
  detail: string;
  /** The chapter a click opens. */
  chapterId?: Id;
}

export const bookRuleLimits = {
  duplicateLineLength: 15,
  duplicateShown: 90,
  shortChapterShare: 0.55,
  staleForeshadowChapters: 10,
} as const;

/**
 * Minutes of a story date: its runs of ASCII digits read as day, hour and
 * minute; negative when the date says "前" (ago). Null without any digit.
 */
export function timelineMinutes(date: string): number | null {
  const numbers = (date.match(/[0-9]+/g) ?? []).map(Number);
  if (numbers.length === 0) return null;
  const [day, hour = 0, minute = 0] = numbers;
  const minutes = day * 1440 + hour * 60 + minute;
  return date.includes("前") ? -minutes : minutes;
}

export interface FindingCounts {
  error: number;
  warning: number;
  info: number;
}

export function countByLevel(issues: ReadonlyArray<{ level: BookRuleLevel }>): FindingCounts {
  const counts: FindingCounts = { error: 0, warning: 0, info: 0 };
  for (const issue of issues) counts[issue.level] += 1;
  return counts;
}

/** 100 without findings, else 100 − 15 per error − 6 per warning − 2 per info, at least 0. */
export function bookHealthScore(counts: FindingCounts): number {
  return Math.max(0, 100 - 15 * counts.error - 6 * counts.warning - 2 * counts.info);
}

function firstDuplicateLine(content: string): string | null {
  const lines = content
    .replace(/<\/p>/g, "\n")
    .replace(anyTag, "")
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line.length > bookRuleLimits.duplicateLineLength);
  const seen = new Set<string>();
  for (const line of lines) {
    if (seen.has(line)) return line;
    seen.add(line);
  }
  return null;
}

interface ChapterTextFacts {
  duplicate: string | null;
  /** Counted when a rule first asks. */
  length?: number;
  /** The character names the text holds, of the names listed in `key`. */
  names?: { key: string; found: Set<string> };
}

/** The names to look for in every chapter, by the unit each begins with. */
interface NameIndex {
  /** The names, as one text: a chapter's findings hold while it is the same. */
  key: string;
  starts: Uint8Array;
  byStart: Map<number, string[]>;
}

/** A character's name as it is looked for in the chapter's text. */
const matchName = (character: Character) => normalizeMatchText(character.name);

/** Characters without a name would be "found" in every chapter. */
const namedCast = (novel: Novel) =>
  novel.characters.filter((character) => matchName(character) !== "");

const castKey = (names: readonly string[]) => JSON.stringify(names);

function nameIndex(names: readonly string[]): NameIndex {
  const starts = new Uint8Array(0x10000);
  const byStart = new Map<number, string[]>();
  for (const name of new Set(names)) {
    const start = name.charCodeAt(0);
    starts[start] = 1;
    byStart.set(start, [...(byStart.get(start) ?? []), name]);
  }
  return { key: castKey(names), starts, byStart };
}

/**
 * The names of the index that occur in the text other than as a part of a
 * longer name found (a chapter about 李明月 does not name 李明): one pass over
 * the text, a position tried against the names beginning with its unit.
 * Looking for each name in turn read a 1,500-chapter book once per character.
 */
function namesIn(text: string, index: NameIndex): Set<string> {
  const found = new Set<string>();
  for (let at = 0; at < text.length; at += 1) {
    const unit = text.charCodeAt(at);
    if (index.starts[unit] === 0) continue;
    for (const name of index.byStart.get(unit) as string[]) {
      if (text.startsWith(name, at)) found.add(name);
    }
  }
  const names = [...found];
  const withinAnother = (name: string) =>
    names.some((other) => other.length > name.length && other.includes(name));
  if (!names.some(withinAnother)) return found;
  const occurring = namesOccurring(text, names);
  return new Set(names.filter((_, at) => occurring[at]));
}

/**
 * The names of the index in the chapter's text as the author reads it, one
 * sentence at a time (not in tags, pictures or across a sentence end), as
 * the chapter's references are matched; kept with the chapter record.
 */
function namesInChapter(chapter: Chapter, facts: ChapterTextFacts, index: NameIndex): Set<string> {
  if (facts.names?.key !== index.key) {
    const text = sentenceMatchText([], chapter.content);
    facts.names = { key: index.key, found: namesIn(text, index) };
  }
  return facts.names.found;
}

// What the rules read from each chapter record's text. An edit replaces a
// chapter record rather than changing it, so an entry stays true, and opening
// the page again on a long novel reads only the chapters edited since.
const textFacts = new WeakMap<Chapter, ChapterTextFacts>();

function chapterTextFacts(chapter: Chapter): ChapterTextFacts {
  let facts = textFacts.get(chapter);
  if (!facts) {
    facts = { duplicate: firstDuplicateLine(chapter.content ?? "") };
    textFacts.set(chapter, facts);
  }
  return facts;
}

/**
 * Whether the rules would read the texts of more than `limit` chapters: those
 * not read since their record was made (every chapter on the first opening
 * after a load) or since the cast's names changed.
 */
export function unreadChaptersMoreThan(novel: Novel, limit: number): boolean {
  const named = namedCast(novel);
  const key = named.length > 0 ? castKey(named.map(matchName)) : null;
  let unread = 0;
  for (const chapter of novel.chapters) {
    const facts = textFacts.get(chapter);
    const read =
      facts !== undefined &&
      (key === null || facts.names?.key === key) &&
      (chapter.status !== "done" || facts.length !== undefined);
    if (!read && ++unread > limit) return true;
  }
  return false;
}

/** The findings in the order of the rules. */
export function localBookIssues(novel: Novel): BookRuleIssue[] {
  return finish(bookIssueSteps(novel));
}

/** localBookIssues, yielding after each chapter. */
export function* bookIssueSteps(novel: Novel): Steps<BookRuleIssue[]> {
  const issues: BookRuleIssue[] = [];
  const named = namedCast(novel);
  const castNames = nameIndex(named.map(matchName));

  for (const chapter of novel.chapters) {
    const add = (level: BookRuleLevel, title: string, detail: string) =>
      issues.push({ level, title, detail, chapterId: chapter.id });
    const { number } = chapter;
    const content = chapter.content ?? "";
    const facts = chapterTextFacts(chapter);
    const { duplicate } = facts;
    if (duplicate !== null) {
      add(
        "warning",
        `第${number}章存在重复段落`,
        detachedText(headText(duplicate, bookRuleLimits.duplicateShown)),
      );
    }
    if (chapter.status === "done" && (chapter.summary ?? "") === "") {
      add("warning", `第${number}章缺少章节摘要`, "完成章节没有摘要，会削弱后续生成的连续性。");
    }
    if (content !== "" && (chapter.outline ?? "") === "") {
      add("info", `第${number}章正文没有对应章纲`, "建议补充本章目标、冲突和转折。");
    }
    if (chapter.status === "done") {
      const length = (facts.length ??= countTextChars(content));
      if (length < bookRuleLimits.shortChapterShare * chapter.targetWords) {
        add(
          "info",
          `第${number}章明显短于目标字数`,
          `当前 ${length} 字，目标 ${chapter.targetWords} 字。`,
        );
      }
    }
    const listed = new Set(chapter.characterIds ?? []);
    const found = named.length > 0 ? namesInChapter(chapter, facts, castNames) : null;
    for (const character of named) {
      if (!listed.has(character.id) && found?.has(matchName(character))) {
        add(
          "info",
          `第${number}章出场人物未登记：${character.name}`,
          "正文出现了该人物，但章纲的出场人物列表中没有选择。",
        );
      }
    }
    yield;
  }

  const byDate = new Map<string, Array<{ chapterId: Id | null }>>();
  for (const event of novel.timeline) {
    const group = byDate.get(event.date) ?? [];
    group.push(event);
    byDate.set(event.date, group);
  }
  for (const [date, group] of byDate) {
    if (group.length > 1 && group.some((event) => event.chapterId !== group[0].chapterId)) {
      issues.push({
        level: "warning",
        title: `时间线日期重复：${date}`,
        detail: `${group.length} 个事件使用同一时间标记，请确认先后顺序。`,
        chapterId: group[0].chapterId ?? undefined,
      });
    }
  }

  const numberOf = new Map(novel.chapters.map((chapter) => [chapter.id, chapter.number]));
  const dated = novel.timeline
    .filter((event) => event.chapterId !== null && timelineMinutes(event.date) !== null)
    .map((event) => ({
      event,
      minutes: timelineMinutes(event.date) as number,
      number: numberOf.get(event.chapterId as Id) ?? 0,
    }))
    .sort((a, b) => a.number - b.number);
  for (let index = 1; index < dated.length; index += 1) {
    const previous = dated[index - 1];
    const { event, minutes } = dated[index];
    if (minutes < previous.minutes) {
      issues.push({
        level: "error",
        title: `时间线倒退：${event.title}`,
        detail: `章节顺序中“${event.date}”早于上一事件“${previous.event.date}”。`,
        chapterId: event.chapterId ?? undefined,
      });
    }
  }

  const names = new Set<string>();
  for (const character of novel.characters) {
    if (names.has(character.name)) {
      issues.push({
        level: "error",
        title: `人物重名或重复档案：${character.name}`,
        detail: "存在多个同名人物卡，可能导致 AI 长期记忆混淆。",
      });
    }
    names.add(character.name);
  }

  const last = novel.chapters.reduce<(typeof novel.chapters)[number] | null>(
    (highest, chapter) => (!highest || chapter.number > highest.number ? chapter : highest),
    null,
  );
  if (last) {
    const listed = new Set(last.characterIds ?? []);
    for (const character of novel.characters) {
      if (character.mustAppearNext && !listed.has(character.id)) {
        issues.push({
          level: "warning",
          title: `下章必现人物未加入章纲：${character.name}`,
          detail: `当前最后章节“${last.title}”未选择该人物。`,
          chapterId: last.id,
        });
      }
    }
  }

  const highest = last?.number ?? 0;
  for (const foreshadow of novel.foreshadows) {
    if (foreshadow.status === "已回收" || foreshadow.introducedChapterId === null) continue;
    const introduced = numberOf.get(foreshadow.introducedChapterId);
    if (
      introduced !== undefined &&
      highest - introduced >= bookRuleLimits.staleForeshadowChapters
    ) {
      issues.push({
        level: "warning",
        title: `伏笔长期未处理：${foreshadow.title}`,
        detail: `自第${introduced}章出现后已超过 10 章。`,
        chapterId: foreshadow.latestChapterId ?? undefined,
      });
    }
  }
  return issues;
}
