// Turns model answers into the program's records: prose into chapter
// paragraphs, tolerant JSON into objects, outlines, chapter titles, story-fact
// drafts and review reports. Every function is pure apart from new ids and
// times, and throws an Error whose message is shown to the author.
import type {
  AppearanceStatus,
  ForeshadowStatus,
  IntelligenceDraft,
  IntelligenceItem,
  IntelligenceItemType,
  ReviewDimension,
  ReviewReport,
} from "../store/workspace/types";
import { randomUuid } from "./ids";
import { parserDefaults, parserErrors } from "./texts/results";
import { nestsTooDeep, tooDeepText } from "../store/workspace/jsonText";

type JsonObject = Record<string, unknown>;

const SENTENCE = /[^。！？!?…]*[。！？!?…]+[”’」』】）)]*|[^。！？!?…]+$/g;
const OPENING_QUOTES = ["“", "「", "『"];
const CLOSING_QUOTES = ["”", "」", "』"];

/** Paragraph texts of model or plain text. */
export function splitParagraphs(text: string): string[] {
  const cleaned = text
    .replace(/```(?:text|markdown)?/gi, "")
    .replace(/\r/g, "")
    .trim();
  const lines = cleaned
    .split(/\n+/)
    .map((line) => line.trim())
    .filter((line) => line !== "");
  if (lines.length >= 2) return lines;
  if (cleaned.length < 120) return cleaned ? [cleaned] : [];

  // One long line: regroup its sentences into paragraphs of readable size.
  // Terminators that follow no other text form sentences of their own, so no
  // character of the answer is lost.
  const paragraphs: string[] = [];
  let current = "";
  for (const match of cleaned.matchAll(SENTENCE)) {
    const sentence = match[0].trim();
    if (!sentence) continue;
    const quoteBreak =
      (OPENING_QUOTES.some((quote) => sentence.startsWith(quote)) ||
        CLOSING_QUOTES.some((quote) => current.endsWith(quote))) &&
      current.length > 45;
    if (current && ((current + sentence).length > 150 || quoteBreak)) {
      paragraphs.push(current);
      current = sentence;
    } else {
      current += sentence;
    }
  }
  if (current) paragraphs.push(current);
  return paragraphs;
}

function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/** Chapter HTML: one paragraph element per paragraph, nothing between. */
export function textToChapterHtml(text: string): string {
  return splitParagraphs(text)
    .map((paragraph) => `<p>${escapeHtml(paragraph)}</p>`)
    .join("");
}

/**
 * `text` without the closing code fence at its end (white space after it
 * allowed) and the white space before it; unchanged without one. A pattern
 * such as /\s*```$/ tries every start in a run of white space, which takes
 * minutes for a model answer with a long one.
 */
export function withoutClosingFence(text: string): string {
  const trimmed = text.trimEnd();
  return trimmed.endsWith("```") ? trimmed.slice(0, -3).trimEnd() : text;
}

/** A model's JSON answer without the code fence around it ("```json" … "```"), trimmed. */
export function stripJsonFences(text: string): string {
  return withoutClosingFence(text.trim().replace(/^```(?:json)?\s*/i, ""));
}

/** The text from the first "{" to the last "}": the object a model answered, or null. */
export function bracedPart(text: string): string | null {
  const start = text.indexOf("{");
  const end = text.lastIndexOf("}");
  return start >= 0 && end > start ? text.slice(start, end + 1) : null;
}

function isObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

const TRAILING_COMMA = /,(?=\s*[}\]])/g;
const BARE_KEY = /([{,]\s*)([A-Za-z_][A-Za-z0-9_-]*|[\u4e00-\u9fa5]+)(\s*:)/g;

function withoutTrailingCommas(text: string): string {
  return text.replace(TRAILING_COMMA, "");
}

function withStraightQuotes(text: string): string {
  return text.replace(/[\u201c\u201d]/g, '"').replace(/[\u2018\u2019]/g, "'");
}

/** A JSON object from model text, repairing the usual slips of models. */
export function repairModelJson(text: string): JsonObject {
  const part = bracedPart(stripJsonFences(text));
  if (part === null) throw new Error(parserErrors.noJsonObject);
  const straight = withStraightQuotes(part);
  // A curly quote made straight may end a text early, so that brackets read as
  // text before become structure: each form is measured before it is parsed.
  if (nestsTooDeep(part) || (straight !== part && nestsTooDeep(straight))) {
    throw new Error(parserErrors.jsonRepairFailed + tooDeepText);
  }
  const candidates = [
    part,
    withoutTrailingCommas(part),
    straight,
    // A line break inside a string is no JSON: each one (CR LF, CR or LF) becomes a space.
    withoutTrailingCommas(straight)
      .replace(BARE_KEY, '$1"$2"$3')
      .replace(/\r\n?|\n/g, " "),
  ];
  let lastError = "";
  // A form no repair changed is not parsed again: each parse of a long answer
  // takes a good part of a second in the window.
  for (const candidate of new Set(candidates)) {
    try {
      const value: unknown = JSON.parse(candidate);
      if (isObject(value)) return value;
      lastError = "not an object";
    } catch (error) {
      lastError = error instanceof Error ? error.message : String(error);
    }
  }
  throw new Error(parserErrors.jsonRepairFailed + lastError);
}

/** A JSON value read as text; absent (undefined) for null and undefined. */
function asText(value: unknown): string | undefined {
  if (value === null || value === undefined) return undefined;
  if (typeof value === "string") return value;
  if (Array.isArray(value)) return value.map((item) => asText(item) ?? "").join("\n");
  if (typeof value === "object") return JSON.stringify(value);
  return String(value);
}

/** A leading 第…章 with its number in digits or Chinese numerals, as the draft's title line allows. */
const LEADING_CHAPTER_NUMBER = /^\s*第\s*[一二三四五六七八九十百千万零〇两\d]+\s*章\s*/;

export interface OutlineFields {
  title: string;
  goal: string;
  conflict: string;
  turningPoint: string;
  outline: string;
}

/** The outline fields of an `outline` answer. */
export function parseOutlineJson(text: string): OutlineFields {
  const value = repairModelJson(text);
  const field = (key: string) => (asText(value[key]) ?? "").trim();
  const outline = field("outline");
  if (!outline) throw new Error(parserErrors.outlineWithoutScenes);
  return {
    title: field("title").replace(LEADING_CHAPTER_NUMBER, ""),
    goal: field("goal"),
    conflict: field("conflict"),
    turningPoint: field("turningPoint"),
    outline,
  };
}

const PLACEHOLDER_TITLES = new Set(["未命名", "未命名章节", "新章节", "章节标题"]);
const NUMBERED_CHAPTER = /^第[一二三四五六七八九十百千万零〇两\d]+章$/;

/** True for a title that only says "untitled" or names the chapter's number. */
export function isPlaceholderTitle(title: string, chapterNumber: number): boolean {
  const bare = title.replace(/\s/g, "");
  return (
    bare === "" ||
    PLACEHOLDER_TITLES.has(bare) ||
    bare === `第${chapterNumber}章` ||
    NUMBERED_CHAPTER.test(bare)
  );
}

// A title is 2 to 40 characters that begin and end with a visible one; the
// spaces around it belong to the line, so "章名：X " has a one-character title.
// Blanks within a line are every white space but the line break, the
// ideographic space (U+3000) included.
const TITLE_LINE_FORMS = [
  /^\s*【\s*(?:章名|章节标题|标题)\s*[：:]\s*([^】\s][^】\r\n]{0,38}[^】\s])\s*】(?:\r?\n)+/,
  /^\s*(?:章名|章节标题|标题)[：:][^\S\r\n]*(\S[^\r\n]{0,38}\S)[^\S\r\n]*(?:\r?\n)+/,
  /^\s*第[一二三四五六七八九十百千万零〇两\d]+章[：:\s]+(\S[^\r\n]{0,38}\S)[^\S\r\n]*(?:\r?\n)+/,
];

/** Splits a draft's title line from its prose. */
export function splitChapterTitle(text: string): { title: string; content: string } {
  const body = withoutClosingFence(text.replace(/^\s*```(?:text|markdown)?\s*/i, "")).trim();
  for (const form of TITLE_LINE_FORMS) {
    const match = form.exec(body);
    if (!match) continue;
    return {
      title: match[1].trim().replace(LEADING_CHAPTER_NUMBER, ""),
      content: body.slice(match[0].length).trim(),
    };
  }
  return { title: "", content: body };
}

function modelObject(text: string, noObjectMessage: string): JsonObject {
  const part = bracedPart(stripJsonFences(text));
  if (part === null) throw new Error(noObjectMessage);
  return repairModelJson(part);
}

const ITEM_TYPES: readonly IntelligenceItemType[] = [
  "character_status",
  "new_character",
  "relationship",
  "plot",
  "foreshadow",
  "timeline",
];
const APPEARANCE_STATUSES: readonly string[] = ["未出场", "已出场", "已退场"];
const FORESHADOW_STATUSES: readonly string[] = ["待推进", "推进中", "已回收"];

type TextField =
  | "characterName"
  | "status"
  | "role"
  | "identity"
  | "sourceName"
  | "targetName"
  | "label"
  | "plotName"
  | "nextEvent"
  | "date";

/** The fields each type of item carries besides the common ones. */
const TYPE_FIELDS: Record<
  IntelligenceItemType,
  {
    text: TextField[];
    numbers?: Array<"closenessDelta" | "progressDelta">;
    character?: true;
    foreshadow?: true;
    lists?: true;
  }
> = {
  character_status: { text: ["characterName", "status"], character: true },
  new_character: { text: ["characterName", "status", "role", "identity"], character: true },
  relationship: { text: ["sourceName", "targetName", "label"], numbers: ["closenessDelta"] },
  plot: { text: ["plotName", "nextEvent"], numbers: ["progressDelta"] },
  foreshadow: { text: [], foreshadow: true },
  timeline: { text: ["date"], lists: true },
};

function textList(value: unknown): string[] | undefined {
  return Array.isArray(value) ? value.map((item) => asText(item) ?? "") : undefined;
}

function intelligenceItem(raw: JsonObject, type: IntelligenceItemType): IntelligenceItem {
  const title = asText(raw.title) ?? "";
  const item: IntelligenceItem = {
    id: randomUuid(),
    type,
    title: title.trim() ? title : parserDefaults.itemTitle,
    description: asText(raw.description) ?? "",
    selected: true,
  };
  const fields = TYPE_FIELDS[type];
  for (const key of fields.text) {
    const value = asText(raw[key]);
    if (value !== undefined) item[key] = value;
  }
  for (const key of fields.numbers ?? []) {
    if (raw[key] !== null && raw[key] !== undefined) item[key] = Number(raw[key]);
  }
  if (fields.character) {
    const appearance = asText(raw.appearanceStatus);
    if (appearance !== undefined && APPEARANCE_STATUSES.includes(appearance)) {
      item.appearanceStatus = appearance as AppearanceStatus;
    }
    if (typeof raw.mustAppearNext === "boolean") item.mustAppearNext = raw.mustAppearNext;
  }
  if (fields.foreshadow) {
    const status = asText(raw.foreshadowStatus);
    if (status !== undefined && FORESHADOW_STATUSES.includes(status)) {
      item.foreshadowStatus = status as ForeshadowStatus;
    }
  }
  if (fields.lists) {
    const characterNames = textList(raw.characterNames);
    const plotNames = textList(raw.plotNames);
    if (characterNames) item.characterNames = characterNames;
    if (plotNames) item.plotNames = plotNames;
  }
  return item;
}

/** The story-fact draft of a `sync` answer (without `sourceTaskId`). */
export function parseIntelligenceDraft(text: string): IntelligenceDraft {
  const value = modelObject(text, parserErrors.noIntelligence);
  if (!Array.isArray(value.items)) throw new Error(parserErrors.intelligenceWithoutItems);
  const items: IntelligenceItem[] = [];
  for (const raw of value.items) {
    if (!isObject(raw)) continue;
    const type = asText(raw.type);
    if (!ITEM_TYPES.includes(type as IntelligenceItemType)) continue;
    items.push(intelligenceItem(raw, type as IntelligenceItemType));
  }
  return {
    id: randomUuid(),
    createdAt: new Date().toISOString(),
    summary: asText(value.summary) ?? "",
    items,
  };
}

function score(value: unknown): number {
  if (typeof value !== "number" || Number.isNaN(value)) return 0;
  return Math.min(100, Math.max(0, value));
}

/** The six-dimension review report of a `review` answer. */
export function parseReviewReport(text: string): ReviewReport {
  const value = modelObject(text, parserErrors.noReview);
  if (!Array.isArray(value.dimensions)) throw new Error(parserErrors.reviewWithoutDimensions);
  const dimensions: ReviewDimension[] = value.dimensions.filter(isObject).map((raw) => {
    const name = asText(raw.name) ?? "";
    return {
      name: name.trim() ? name : parserDefaults.dimensionName,
      score: score(raw.score),
      issues: textList(raw.issues) ?? [],
      suggestions: textList(raw.suggestions) ?? [],
    };
  });
  return {
    id: randomUuid(),
    createdAt: new Date().toISOString(),
    overallScore: score(value.overallScore),
    summary: asText(value.summary) ?? "",
    dimensions,
  };
}
