// Reads the planner's model answers: the skeleton of the book and the chapter
// catalogue of one batch. Every value is read as text; anything malformed is
// dropped rather than trusted.
import type { PlotLineType } from "../../store/workspace/types";
import { repairModelJson, stripJsonFences } from "../outputParsers";
import {
  plannedListLimit,
  plannedNameLimit,
  plannedTextLimit,
  type BookPlan,
  type PlannedChapter,
  type PlannedCharacter,
  type PlannedPlotLine,
  type PlannedVolume,
} from "./bookPlan";
import { plannerTexts } from "./texts";
import { headText } from "../../store/workspace/textCuts";

type JsonObject = Record<string, unknown>;

/** The JSON object of a model answer, between its first "{" and its last "}". */
export function extractModelJson(text: string, message: string): JsonObject {
  const bare = stripJsonFences(text);
  const start = bare.indexOf("{");
  const end = bare.lastIndexOf("}");
  if (start < 0 || end <= start) throw new Error(message);
  return repairModelJson(bare.slice(start, end + 1));
}

function isObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** The elements of a list that are JSON objects; not a list gives none. */
export function objectItems(value: unknown): JsonObject[] {
  return Array.isArray(value) ? value.filter(isObject) : [];
}

/** A model value as text, cut to `plannedTextLimit`: absent is "", objects keep their JSON. */
export function asText(value: unknown): string {
  if (value === null || value === undefined) return "";
  if (typeof value === "string") return headText(value, plannedTextLimit);
  if (typeof value === "object") return headText(JSON.stringify(value), plannedTextLimit);
  return String(value);
}

/** A name or title: the value as trimmed text, cut to `plannedNameLimit`. */
function nameText(value: unknown): string {
  return headText(asText(value).trim(), plannedNameLimit).trim();
}

/** A list's elements as trimmed texts, empty ones dropped; not a list gives none. */
export function cleanTextList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value.map((item) => asText(item).trim()).filter((item) => item !== "");
}

/** The first `plannedListLimit` entries that `read` makes of a list's objects, dropping those `keep` refuses. */
function firstEntries<T>(
  value: unknown,
  read: (item: JsonObject) => T,
  keep: (entry: T) => boolean,
): T[] {
  const entries: T[] = [];
  for (const item of objectItems(value)) {
    const entry = read(item);
    if (keep(entry)) entries.push(entry);
    if (entries.length === plannedListLimit) break;
  }
  return entries;
}

const plotLineTypes: readonly PlotLineType[] = ["主线", "支线", "感情线", "势力线"];

function plotLineType(value: unknown): PlotLineType {
  const text = asText(value);
  return (plotLineTypes as readonly string[]).includes(text) ? (text as PlotLineType) : "支线";
}

/** A model field, or the default when it is missing or blank. */
function textOr(value: unknown, fallback: string): string {
  const text = asText(value);
  return text.trim() === "" ? fallback : text;
}

function chapterOf(item: JsonObject): PlannedChapter {
  return {
    title: nameText(item.title),
    volumeTitle: nameText(item.volumeTitle),
    goal: asText(item.goal),
    conflict: asText(item.conflict),
    turningPoint: asText(item.turningPoint),
    outline: asText(item.outline),
  };
}

function catalogueOf(value: unknown): PlannedChapter[] {
  const chapters = objectItems(value)
    .map(chapterOf)
    .filter((chapter) => chapter.title !== "");
  if (chapters.length === 0) throw new Error(plannerTexts.noValidChapters);
  return chapters;
}

/** The chapters of one catalogue answer; fails when none has a title. */
export function parseChapterCatalogue(text: string): PlannedChapter[] {
  return catalogueOf(extractModelJson(text, plannerTexts.invalidCatalogueJson).chapters);
}

/**
 * The skeleton of the book. Chapters the skeleton carries are read like a
 * catalogue (the run replaces them by the batches' chapters).
 */
export function parseBookPlan(text: string): BookPlan {
  const answer = extractModelJson(text, plannerTexts.invalidPlanJson);
  const volumes: PlannedVolume[] = firstEntries(
    answer.volumes,
    (item) => ({ title: nameText(item.title), outline: asText(item.outline).trim() }),
    (volume) => volume.title !== "",
  );
  const characters: PlannedCharacter[] = firstEntries(
    answer.characters,
    (item) => ({
      name: nameText(item.name),
      role: textOr(item.role, "配角"),
      age: asText(item.age),
      identity: asText(item.identity),
      personality: asText(item.personality),
      bio: asText(item.bio),
      status: textOr(item.status, "故事开始前"),
    }),
    (character) => character.name !== "",
  );
  const plotLines: PlannedPlotLine[] = firstEntries(
    answer.plotLines,
    (item) => ({
      name: nameText(item.name),
      type: plotLineType(item.type),
      summary: asText(item.summary),
      nextEvent: asText(item.nextEvent),
      clues: cleanTextList(item.clues).slice(0, plannedListLimit),
    }),
    (plotLine) => plotLine.name !== "",
  );
  const chapters = objectItems(answer.chapters).length > 0 ? catalogueOf(answer.chapters) : [];
  const plan: BookPlan = {
    premise: asText(answer.premise).trim(),
    worldview: asText(answer.worldview).trim(),
    outline: asText(answer.outline).trim(),
    volumes,
    characters,
    plotLines,
    chapters,
  };
  if (!plan.premise || !plan.outline || volumes.length === 0 || characters.length === 0) {
    throw new Error(plannerTexts.incompletePlan);
  }
  return plan;
}
