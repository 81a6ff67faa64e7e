// The fields that the pages read and the mirrored tables require of each
// record, with the value a record gets when it lacks one or holds a value of
// another type (a hand-edited backup, a document of another version). A sound
// value is kept: a text, a finite number, a flag, a list of texts; a number
// where a text belongs is read as its text, and a text that holds a number
// where a number belongs as that number. A record whose fields are all sound
// is returned itself.

/**
 * A field's default; its type is the type the field must have. A function
 * gives the default from the record's position in its list.
 */
type FieldDefault = string | number | boolean | readonly string[] | ((position: number) => number);

export type RecordFields = Readonly<Record<string, FieldDefault>>;

type Loose = Record<string, unknown>;

export const isRecord = (value: unknown): value is Loose =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** The entries of a list that are records (none for no list); the list itself when every one is. */
export function recordsIn<T = Loose>(value: unknown): T[] {
  if (!Array.isArray(value)) return [];
  return (value.every(isRecord) ? value : value.filter(isRecord)) as T[];
}

export function soundText(value: unknown): string | undefined {
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return undefined;
}

export function soundNumber(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value === "string" && value.trim() !== "") {
    const number = Number(value);
    return Number.isFinite(number) ? number : undefined;
  }
  return undefined;
}

/** A list of texts: a list keeps its texts and numbers (as texts); anything else is no list. */
export function soundTexts(value: unknown): string[] | undefined {
  if (!Array.isArray(value)) return undefined;
  if (value.every((entry) => typeof entry === "string")) return value as string[];
  return value.map(soundText).filter((entry): entry is string => entry !== undefined);
}

/** `value` as a sound value of the type of `fallback`, or undefined when it can be none. */
export function soundValue(value: unknown, fallback: FieldDefault): unknown {
  if (typeof fallback === "string") return soundText(value);
  if (typeof fallback === "boolean") return typeof value === "boolean" ? value : undefined;
  if (Array.isArray(fallback)) return soundTexts(value);
  return soundNumber(value);
}

/** `record` with each of `fields` sound; `position` is its 0-based place in its list. */
export function withSoundFields<T>(record: T, fields: RecordFields, position = 0): T {
  const stored = record as Loose;
  let sound: Loose | undefined;
  for (const [name, fallback] of Object.entries(fields)) {
    const value = soundValue(stored[name], fallback);
    if (value !== undefined && value === stored[name]) continue;
    sound ??= { ...stored };
    sound[name] =
      value ??
      (typeof fallback === "function"
        ? fallback(position)
        : Array.isArray(fallback)
          ? [...fallback]
          : fallback);
  }
  return (sound ?? record) as T;
}

/**
 * `record` with each of its optional `fields` sound: absent or null stays
 * so, a value of another type is read as `withSoundFields` reads it or, when
 * it can be none, dropped. A record whose fields are all sound is returned
 * itself.
 */
export function withOptionalFields<T>(record: T, fields: RecordFields): T {
  const stored = record as Loose;
  let sound: Loose | undefined;
  for (const [name, type] of Object.entries(fields)) {
    const value = stored[name];
    if (value == null) continue;
    const read = soundValue(value, type);
    if (read === value) continue;
    sound ??= { ...stored };
    if (read === undefined) delete sound[name];
    else sound[name] = read;
  }
  return (sound ?? record) as T;
}

/** A share from 0 to 100 (a closeness, a progress): outside it, the nearest end. */
export function percent(value: number): number {
  return Math.min(100, Math.max(0, value));
}

const listPosition = (position: number) => position + 1;

export const novelFields = {
  title: "",
  author: "",
  genre: "",
  premise: "",
  worldview: "",
  targetWords: 200000,
  outline: "",
  dailyWordGoal: 2000,
} as const satisfies RecordFields;

/** Fields a novel may lack, and keeps lacking. */
export const novelOptionalFields = {
  summary: "",
  coverDataUrl: "",
  archived: false,
} as const satisfies RecordFields;

export const volumeFields = {
  title: "",
  outline: "",
  order: listPosition,
} as const satisfies RecordFields;

export const volumeOptionalFields = { summary: "" } as const satisfies RecordFields;

export const chapterFields = {
  number: listPosition,
  title: "",
  status: "draft",
  outline: "",
  content: "",
  summary: "",
  goal: "",
  conflict: "",
  turningPoint: "",
  pacing: "slow",
  locked: false,
  bookmarked: false,
} as const satisfies RecordFields;

export const characterFields = {
  name: "",
  role: "",
  age: "",
  identity: "",
  personality: "",
  bio: "",
  status: "",
  color: "#766A5F",
  appearanceStatus: "未出场",
  mustAppearNext: false,
} as const satisfies RecordFields;

export const memoryFields = { text: "" } as const satisfies RecordFields;

export const relationshipFields = {
  label: "",
  closeness: 50,
  note: "",
} as const satisfies RecordFields;

export const relationshipChangeFields = { text: "" } as const satisfies RecordFields;

/** The closeness before and after a change, which a change made before they were kept lacks. */
export const relationshipChangeOptionalFields = {
  closenessBefore: 0,
  closenessAfter: 0,
} as const satisfies RecordFields;

export const plotLineFields = {
  name: "",
  type: "支线",
  status: "进行中",
  progress: 0,
  summary: "",
  nextEvent: "",
  clues: [],
  completedEvents: [],
  turningPoints: [],
  climax: "",
  truthReveals: [],
} as const satisfies RecordFields;

export const timelineEventFields = {
  date: "",
  title: "",
  description: "",
} as const satisfies RecordFields;

export const foreshadowFields = {
  title: "",
  status: "待推进",
  description: "",
  plannedResolution: "",
} as const satisfies RecordFields;

export const canonEntryFields = {
  kind: "fact",
  category: "允许演化",
  title: "",
  content: "",
  evidence: "",
  locked: false,
} as const satisfies RecordFields;

export const contextSummaryFields = {
  fromChapter: 0,
  toChapter: 0,
  summary: "",
  majorEvents: [],
  characterChanges: [],
  plotProgress: [],
  foreshadows: [],
  unresolvedConflicts: [],
  stale: false,
} as const satisfies RecordFields;

export const issueResolutionFields = {
  issueKey: "",
  issueFingerprint: "",
  disposition: "acknowledged",
  note: "",
} as const satisfies RecordFields;

export const storyBranchFields = {
  name: "",
  fromChapterId: "",
  targetChapterId: "",
  premise: "",
  content: "",
  status: "试验中",
} as const satisfies RecordFields;

/** The texts of an export template; its numbers are judged by each export, which has its own defaults. */
export const exportTemplateFields = {
  id: "",
  name: "",
  pageSize: "A4",
  fontFamily: "",
} as const satisfies RecordFields;

export const providerFields = {
  name: "",
  baseUrl: "",
  model: "",
  temperature: 0.75,
  maxTokens: 4096,
} as const satisfies RecordFields;

/** Fields a provider may lack, and keeps lacking: absent prices count as 0. */
export const providerOptionalFields = {
  inputPricePerMillion: 0,
  outputPricePerMillion: 0,
  systemPromptSuffix: "",
} as const satisfies RecordFields;

export const promptVersionFields = {
  label: "",
  content: "",
} as const satisfies RecordFields;

export const agentSkillFields = {
  name: "",
  description: "",
  instructions: "",
  allowedTools: [],
  requireConfirmation: true,
} as const satisfies RecordFields;

export const writingStyleFields = {
  name: "",
  description: "",
  tropes: "",
  vocabulary: "",
  bannedWords: "",
  dialogueRequirements: "",
  descriptionPreferences: "",
} as const satisfies RecordFields;

/** A task that says too little to run again is a failed one. */
export const generationTaskFields = {
  novelId: "",
  chapterId: "",
  action: "draft",
  status: "failed",
  providerId: "",
} as const satisfies RecordFields;

/** Texts a task may lack, and keeps lacking. */
export const generationTaskOptionalFields = {
  error: "",
  partialOutput: "",
  previewDisposition: "",
  previewResolvedAt: "",
  cancelledAt: "",
} as const satisfies RecordFields;

export const agentSessionFields = {
  providerId: "",
  request: "",
  status: "failed",
} as const satisfies RecordFields;

/** Texts an agent run may lack, and keeps lacking. */
export const agentSessionOptionalFields = {
  error: "",
  streamedText: "",
} as const satisfies RecordFields;

export const agentStepFields = { label: "", status: "failed" } as const satisfies RecordFields;

export const agentStepOptionalFields = { detail: "" } as const satisfies RecordFields;

export const agentToolCallFields = {
  name: "",
  status: "completed",
  summary: "",
} as const satisfies RecordFields;

/** The time stamp fields of a record: a text, else `fallback`. */
export function withTimes<T>(record: T, names: readonly string[], fallback: string): T {
  const stored = record as Loose;
  const missing = names.filter((name) => typeof stored[name] !== "string");
  if (missing.length === 0) return record;
  const sound: Loose = { ...stored };
  for (const name of missing) sound[name] = fallback;
  return sound as T;
}
