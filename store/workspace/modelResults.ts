// The model results that a chapter or a novel keeps (a review, a story-fact
// draft, a whole-book audit) as the pages read them: lists that are no lists
// and entries that are no records are left out, and each field the pages
// read has a value of its type (recordFields.ts). A sound result is kept as
// it is stored.

import {
  isRecord,
  recordsIn,
  withOptionalFields,
  withSoundFields,
  withTimes,
  type RecordFields,
} from "./recordFields";
import { auditChapterNumbers } from "./auditNumbers";
import { newId } from "./constants";
import { withUniqueIds } from "./uniqueIds";
import type { BookAuditReport, IntelligenceDraft, ReviewReport } from "./types";

type Loose = Record<string, unknown>;

/** `record` with its list `key` made by `sound` from the stored entries. */
function withList<T>(record: T, key: string, sound: (entry: Loose) => Loose): T {
  const stored = (record as Loose)[key];
  const entries = recordsIn(stored);
  const list = entries.map(sound);
  const same =
    list.length === (Array.isArray(stored) ? stored.length : -1) &&
    list.every((entry, index) => entry === (stored as unknown[])[index]);
  return same ? record : ({ ...record, [key]: list } as T);
}

/** A stored result that is no record is no result (absent). */
export function soundReviewReport(value: unknown, time: string): ReviewReport | undefined {
  if (!isRecord(value)) return undefined;
  const report = withTimes(
    withSoundFields(value, { id: "", summary: "", overallScore: 0 }),
    ["createdAt"],
    time,
  );
  return withList(report, "dimensions", (dimension) =>
    withSoundFields(dimension, { name: "", score: 0, issues: [], suggestions: [] }),
  ) as unknown as ReviewReport;
}

/**
 * What a draft item of one kind or another may carry into the records its
 * apply writes: a value of another type is read as its type or left out.
 */
const intelligenceItemOptionalFields = {
  characterName: "",
  status: "",
  role: "",
  identity: "",
  appearanceStatus: "",
  mustAppearNext: false,
  sourceName: "",
  targetName: "",
  label: "",
  closenessDelta: 0,
  plotName: "",
  progressDelta: 0,
  nextEvent: "",
  foreshadowStatus: "",
  date: "",
  characterNames: [],
  plotNames: [],
} as const satisfies RecordFields;

export function soundIntelligenceDraft(
  value: unknown,
  time: string,
): IntelligenceDraft | undefined {
  if (!isRecord(value)) return undefined;
  const draft = withTimes(withSoundFields(value, { id: "", summary: "" }), ["createdAt"], time);
  const sound = withList(draft, "items", (item) =>
    withOptionalFields(
      withSoundFields(item, { id: "", type: "plot", title: "", description: "", selected: false }),
      intelligenceItemOptionalFields,
    ),
  ) as unknown as IntelligenceDraft;
  // The workbench edits and ticks an item by its id: each needs one of its own.
  const items = withUniqueIds(sound.items, new Set(), newId);
  return items === sound.items ? sound : { ...sound, items };
}

export function soundAuditReport(value: unknown, time: string): BookAuditReport | undefined {
  if (!isRecord(value)) return undefined;
  const report = withTimes(withSoundFields(value, { id: "", summary: "" }), ["createdAt"], time);
  return withList(report, "issues", (issue) => {
    const sound = withSoundFields(issue, {
      category: "",
      severity: "info",
      title: "",
      detail: "",
      evidence: "",
      suggestion: "",
    });
    const numbers = sound.chapterNumbers;
    const kept = Array.isArray(numbers)
      ? auditChapterNumbers(numbers, (value) => (typeof value === "number" ? value : NaN))
      : [];
    return Array.isArray(numbers) &&
      kept.length === numbers.length &&
      kept.every((number, index) => number === numbers[index])
      ? sound
      : { ...sound, chapterNumbers: kept };
  }) as unknown as BookAuditReport;
}
