// The story memory: text primitives (plain text, token estimate, name
// matching, fingerprints), stage / volume / book summaries and their freshness.
// Every function returns new records and leaves its input unchanged; freshness
// is recomputed from the novel at every use and never stored.
import type { CanonKind, Chapter, ContextSummary, Novel, Volume } from "../store/workspace/types";
import { prefixedId } from "./ids";
import { canonKindLabels, chapterLine, memoryTexts } from "./prompts/texts";
import { headText } from "../store/workspace/textCuts";
import { anyTag, decodeTextEntities } from "../store/htmlTags";
import { MAX_CONTEXT_SUMMARIES } from "../store/workspace/constants";

export { prefixedId } from "./ids";
export { normalizeMatchText } from "../store/workspace/matchText";
export { canonKindLabels } from "./prompts/texts";

/**
 * The kind a canon entry counts as: its own when it is one of the six, else
 * `fact` (none stored, or one of an older or hand-edited document; a stored
 * "constructor" is no kind either).
 */
export function canonKindOf(kind: unknown): CanonKind {
  return typeof kind === "string" && Object.hasOwn(canonKindLabels, kind)
    ? (kind as CanonKind)
    : "fact";
}

const DIGEST_LENGTH = 220;

/**
 * The chapter HTML as one line of its text: tags become spaces, the editor's
 * entities their characters (a typed "&lt;" stays as typed), whitespace runs
 * one space.
 */
export function htmlToPlainText(html: string): string {
  return decodeTextEntities((html ?? "").replace(anyTag, " "))
    .replace(/\s+/g, " ")
    .trim();
}

/**
 * The first `length` characters of `htmlToPlainText(html)`, without converting
 * the whole text when a prefix of the HTML is enough. Every step of the
 * conversion only looks at a few neighbouring characters, so a prefix that
 * does not end inside a tag yields the same text up to its last few
 * characters.
 */
export function plainTextHead(html: string, length: number): string {
  let cut = Math.max(1024, length * 4);
  while (cut < html.length) {
    let prefix = html.slice(0, cut);
    const open = prefix.lastIndexOf("<");
    if (open > prefix.lastIndexOf(">")) prefix = prefix.slice(0, open);
    const text = htmlToPlainText(prefix);
    if (text.length >= length + 16) return headText(text, length);
    cut *= 4;
  }
  return headText(htmlToPlainText(html), length);
}

/** Token estimate of context budgets: max(1, ceil(length / 1.7)). */
export function estimateContextTokens(text: string): number {
  return Math.max(1, Math.ceil(text.length / 1.7));
}

/** 32-bit FNV-1a over the UTF-16 code units, as 8 lowercase hex digits. */
export function fnv1aHex(text: string): string {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i += 1) {
    hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193);
  }
  return (hash >>> 0).toString(16).padStart(8, "0");
}

type CanonicalValue =
  | string
  | number
  | boolean
  | null
  | undefined
  | CanonicalValue[]
  | { [key: string]: CanonicalValue };

const SHORT_ESCAPES: Record<string, string> = {
  '"': '\\"',
  "\\": "\\\\",
  "\b": "\\b",
  "\f": "\\f",
  "\n": "\\n",
  "\r": "\\r",
  "\t": "\\t",
};

function canonicalString(text: string): string {
  const escaped = text.replace(
    /["\\\u0000-\u001f]/g,
    (char) => SHORT_ESCAPES[char] ?? `\\u${char.charCodeAt(0).toString(16).padStart(4, "0")}`,
  );
  return `"${escaped}"`;
}

/**
 * Compact JSON with keys in the order given and absent values omitted.
 * Unlike JSON.stringify it writes lone surrogates literally, so the
 * fingerprint only depends on the code units of the texts.
 */
export function canonicalJson(value: CanonicalValue): string {
  if (value === null || value === undefined) return "null";
  if (typeof value === "string") return canonicalString(value);
  if (typeof value === "number") return Number.isFinite(value) ? String(value) : "null";
  if (typeof value === "boolean") return value ? "true" : "false";
  if (Array.isArray(value)) return `[${value.map(canonicalJson).join(",")}]`;
  const parts: string[] = [];
  for (const [key, item] of Object.entries(value)) {
    if (item !== undefined) parts.push(`${canonicalString(key)}:${canonicalJson(item)}`);
  }
  return `{${parts.join(",")}}`;
}

// Chapter records are replaced, never changed, when a chapter is edited: a
// record's fingerprint is hashed once however many summaries and checks ask.
const chapterFingerprints = new WeakMap<Chapter, string>();

/** The chapter's id, ":" and the hash of the fields a summary is built from. */
export function chapterFingerprint(chapter: Chapter): string {
  const known = chapterFingerprints.get(chapter);
  if (known !== undefined) return known;
  const source = canonicalJson({
    title: chapter.title,
    status: chapter.status,
    targetWords: chapter.targetWords,
    outline: chapter.outline,
    content: chapter.content,
    summary: chapter.summary,
    updatedAt: chapter.updatedAt,
    goal: chapter.goal ?? "",
    conflict: chapter.conflict ?? "",
    turningPoint: chapter.turningPoint ?? "",
    // The load fills a missing pacing with the slow one: a chapter made
    // without it hashes alike before and after a restart.
    pacing: chapter.pacing ?? "slow",
    characterIds: chapter.characterIds ?? [],
    plotLineIds: chapter.plotLineIds ?? [],
    foreshadowIds: chapter.foreshadowIds ?? [],
  });
  const fingerprint = `${chapter.id}:${fnv1aHex(source)}`;
  chapterFingerprints.set(chapter, fingerprint);
  return fingerprint;
}

/** The chapters numbered within [from, to], by number ascending. */
function chaptersInRange(novel: Novel, from: number, to: number): Chapter[] {
  return novel.chapters
    .filter((chapter) => chapter.number >= from && chapter.number <= to)
    .sort((a, b) => a.number - b.number);
}

interface LinkedIds {
  characters: Set<string>;
  plotLines: Set<string>;
  foreshadows: Set<string>;
}

function linkedIds(chapters: readonly Chapter[]): LinkedIds {
  const linked: LinkedIds = { characters: new Set(), plotLines: new Set(), foreshadows: new Set() };
  for (const chapter of chapters) {
    for (const id of chapter.characterIds ?? []) linked.characters.add(id);
    for (const id of chapter.plotLineIds ?? []) linked.plotLines.add(id);
    for (const id of chapter.foreshadowIds ?? []) linked.foreshadows.add(id);
  }
  return linked;
}

function byId<T extends { id: string }>(records: readonly T[], ids: Set<string>): T[] {
  return records.filter((record) => ids.has(record.id)).sort((a, b) => a.id.localeCompare(b.id));
}

/** Fingerprint of everything a summary of chapters from..to is built from. */
export function summarySourceFingerprint(novel: Novel, from: number, to: number): string {
  const chapters = chaptersInRange(novel, from, to);
  const linked = linkedIds(chapters);
  const source = canonicalJson({
    range: [from, to],
    chapters: chapters.map(chapterFingerprint),
    characters: byId(novel.characters, linked.characters).map((character) => ({
      id: character.id,
      status: character.status,
      appearanceStatus: character.appearanceStatus ?? "未出场",
      mustAppearNext: character.mustAppearNext ?? false,
    })),
    plots: byId(novel.plotLines, linked.plotLines).map((plot) => ({
      id: plot.id,
      status: plot.status,
      progress: plot.progress,
      summary: plot.summary,
      nextEvent: plot.nextEvent,
    })),
    foreshadows: byId(novel.foreshadows, linked.foreshadows).map((foreshadow) => ({
      id: foreshadow.id,
      status: foreshadow.status,
      description: foreshadow.description,
      latestChapterId: foreshadow.latestChapterId,
      plannedResolution: foreshadow.plannedResolution,
    })),
  });
  return fnv1aHex(source);
}

/** A summary may enter a context only while its source is unchanged and it is not marked stale. */
export function isSummaryFresh(novel: Novel, summary: ContextSummary): boolean {
  if (summary.stale === true || !summary.sourceFingerprint) return false;
  return (
    summary.sourceFingerprint ===
    summarySourceFingerprint(novel, summary.fromChapter, summary.toChapter)
  );
}

/** One-chapter digest: summary, else outline, else the start of the text. */
export function chapterSummaryText(chapter: Chapter): string {
  const summary = (chapter.summary ?? "").trim();
  if (summary) return summary;
  const outline = headText((chapter.outline ?? "").trim(), DIGEST_LENGTH);
  if (outline) return outline;
  const text = plainTextHead(chapter.content ?? "", DIGEST_LENGTH);
  return text || memoryTexts.noDigest;
}

function hasMaterial(chapter: Chapter): boolean {
  return Boolean(
    (chapter.summary ?? "").trim() ||
    (chapter.outline ?? "").trim() ||
    (chapter.content ?? "").trim(),
  );
}

export interface HierarchicalSummaries {
  volumes: Volume[];
  bookSummary: string;
}

// Stored summaries in the form built below: a volume's starts with a chapter
// line, the book's with a volume's heading over one. When no chapter gives
// them a line any more (all deleted, moved to another volume or emptied),
// such a text only speaks of chapters that are gone from there, under numbers
// that may name other chapters now: it is dropped. Text of another form stays.
const builtVolumeSummary = /^第\d+章：/;
const builtBookSummary = /^[^\n]*：\n第\d+章：/;

function storedUnlessBuilt(stored: string | undefined, built: RegExp): string {
  return stored && !built.test(stored) ? stored : "";
}

/** Volume summaries from their chapters' digests and the book summary from the volumes. */
export function buildVolumeSummaries(novel: Novel): HierarchicalSummaries {
  const byVolume = new Map<string, Chapter[]>();
  for (const chapter of novel.chapters) {
    if (!chapter.volumeId || !hasMaterial(chapter)) continue;
    const list = byVolume.get(chapter.volumeId);
    if (list) list.push(chapter);
    else byVolume.set(chapter.volumeId, [chapter]);
  }
  const volumes = novel.volumes.map((volume) => {
    const chapters = (byVolume.get(volume.id) ?? []).sort((a, b) => a.number - b.number);
    const summary =
      chapters.length > 0
        ? chapters
            .map((chapter) => chapterLine(chapter.number, chapterSummaryText(chapter)))
            .join("\n")
        : storedUnlessBuilt(volume.summary, builtVolumeSummary);
    return { ...volume, summary };
  });
  const blocks = volumes
    .filter((volume) => volume.summary)
    .map((volume) => `${volume.title}：\n${volume.summary}`);
  return {
    volumes,
    bookSummary:
      blocks.length > 0 ? blocks.join("\n\n") : storedUnlessBuilt(novel.summary, builtBookSummary),
  };
}

/** A new stage summary of the chapters in (toChapter − span, toChapter]. */
export function buildRangeSummary(novel: Novel, toChapter: number, span = 10): ContextSummary {
  const lowerBound = Math.max(0, toChapter - span);
  const chapters = novel.chapters
    .filter((chapter) => chapter.number > lowerBound && chapter.number <= toChapter)
    .sort((a, b) => a.number - b.number);
  const fromChapter = chapters.length > 0 ? chapters[0].number : toChapter;
  const digests = chapters.map(chapterSummaryText);
  const linked = linkedIds(chapters);
  return {
    id: prefixedId("context"),
    fromChapter,
    toChapter,
    summary:
      chapters.length > 0
        ? chapters.map((chapter, index) => chapterLine(chapter.number, digests[index])).join("\n")
        : memoryTexts.emptyRange,
    majorEvents: digests.slice(0, 12),
    characterChanges: novel.characters
      .filter((character) => linked.characters.has(character.id))
      .map(
        (character) => `${character.name}：${character.status || memoryTexts.noCharacterStatus}`,
      ),
    plotProgress: novel.plotLines
      .filter((plot) => linked.plotLines.has(plot.id))
      .map(
        (plot) => `${plot.name}：${plot.progress}%｜${plot.nextEvent || memoryTexts.noNextEvent}`,
      ),
    foreshadows: novel.foreshadows
      .filter((foreshadow) => linked.foreshadows.has(foreshadow.id))
      .map((foreshadow) => `${foreshadow.title}：${foreshadow.status}`),
    unresolvedConflicts: chapters
      .map((chapter) => chapter.conflict ?? "")
      .filter((conflict) => conflict.trim() !== "")
      .slice(-8),
    createdAt: new Date().toISOString(),
    sourceFingerprint: summarySourceFingerprint(novel, fromChapter, toChapter),
    stale: false,
  };
}

function sameRange(a: ContextSummary, b: ContextSummary): boolean {
  return a.fromChapter === b.fromChapter && a.toChapter === b.toChapter;
}

/**
 * The ranges a rebuild refreshes: every stored range, then the blocks of five
 * chapters up to the last written chapter (with 12: 1-5, 6-10 and 8-12).
 */
export function plannedSummaryRanges(novel: Novel): Array<{ toChapter: number; span: number }> {
  const plans = new Map<string, { toChapter: number; span: number }>();
  for (const summary of novel.contextSummaries ?? []) {
    plans.set(`${summary.fromChapter}-${summary.toChapter}`, {
      toChapter: summary.toChapter,
      span: Math.max(1, summary.toChapter - summary.fromChapter + 1),
    });
  }
  const last = Math.max(
    0,
    ...novel.chapters
      .filter(
        (chapter) =>
          chapter.workflowStatus === "done" ||
          chapter.status === "done" ||
          (chapter.content ?? "").trim() !== "",
      )
      .map((chapter) => chapter.number),
  );
  const block = (end: number) =>
    plans.set(`${Math.max(1, end - 4)}-${end}`, { toChapter: end, span: 5 });
  for (let end = 5; end <= last; end += 5) block(end);
  if (last > 0 && last % 5 !== 0) block(last);
  return [...plans.values()];
}

/** Refreshes the stage, volume and book summaries; fresh stage summaries stay as they are. */
export function rebuildStageSummaries(novel: Novel): Novel {
  const { volumes, bookSummary } = buildVolumeSummaries(novel);
  const existing = novel.contextSummaries ?? [];
  const rebuilt: ContextSummary[] = [];
  // A long book plans a block of five per five chapters (300 for 1,500), yet
  // only the 50 with the highest end are kept: the ranges are built from the
  // highest end down, and those ending below the 50 built are never built.
  const plans = plannedSummaryRanges(novel).sort((a, b) => b.toChapter - a.toChapter);
  for (const plan of plans) {
    const lowest = rebuilt.at(-1);
    if (rebuilt.length >= MAX_CONTEXT_SUMMARIES && plan.toChapter < lowest!.toChapter) break;
    const built = buildRangeSummary(novel, plan.toChapter, plan.span);
    if (rebuilt.some((summary) => sameRange(summary, built))) continue;
    const previous = existing.find((summary) => sameRange(summary, built));
    if (previous && isSummaryFresh(novel, previous)) rebuilt.push(previous);
    else rebuilt.push(previous ? { ...built, id: previous.id } : built);
  }
  rebuilt.sort((a, b) => b.toChapter - a.toChapter || b.fromChapter - a.fromChapter);
  return {
    ...novel,
    volumes,
    summary: bookSummary,
    contextSummaries: rebuilt.slice(0, MAX_CONTEXT_SUMMARIES),
  };
}

/** Marks every summary that covers chapter `chapterNumber` stale. */
export function markSummariesStale(
  summaries: readonly ContextSummary[] | undefined | null,
  chapterNumber: number,
): ContextSummary[] {
  return (summaries ?? []).map((summary) =>
    summary.fromChapter <= chapterNumber && chapterNumber <= summary.toChapter
      ? { ...summary, stale: true }
      : summary,
  );
}

/**
 * Puts a new summary first, replacing any other summary of the same range.
 * `byAuthor` renews the novel's `updatedAt` (a summary the author saved).
 */
export function storeContextSummary(
  novel: Novel,
  summary: ContextSummary,
  options: { byAuthor?: boolean; now?: string } = {},
): Novel {
  const others = (novel.contextSummaries ?? []).filter((item) => !sameRange(item, summary));
  return {
    ...novel,
    contextSummaries: [summary, ...others].slice(0, MAX_CONTEXT_SUMMARIES),
    ...(options.byAuthor ? { updatedAt: options.now ?? new Date().toISOString() } : {}),
  };
}

/**
 * The stage summary of the last complete block of five finished chapters,
 * stored when it is missing or out of date; null when nothing is due.
 */
export function autoStageSummary(novel: Novel): Novel | null {
  const last = Math.max(
    0,
    ...novel.chapters
      .filter(
        (chapter) =>
          chapter.status === "done" &&
          ((chapter.summary ?? "").trim() !== "" || (chapter.content ?? "").trim() !== ""),
      )
      .map((chapter) => chapter.number),
  );
  const blockEnd = Math.floor(last / 5) * 5;
  if (blockEnd < 5) return null;
  const built = buildRangeSummary(novel, blockEnd, 5);
  const current = (novel.contextSummaries ?? []).find((summary) => sameRange(summary, built));
  if (current && current.stale !== true && current.sourceFingerprint === built.sourceFingerprint) {
    return null;
  }
  return storeContextSummary(novel, built);
}

/** The author's "save stage summary" of the open chapter: the ten chapters up to it. */
export function saveStageSummary(
  novel: Novel,
  chapter: Chapter,
): { novel: Novel; summary: ContextSummary } {
  const summary = buildRangeSummary(novel, chapter.number);
  return { novel: storeContextSummary(novel, summary, { byAuthor: true }), summary };
}
