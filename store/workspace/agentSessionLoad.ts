// Loading a stored agent task record: damaged lists and entries left out, a
// run that a restart cut off failed.

import { agentRecordFields } from "./agentRecordFields";
import { newId } from "./constants";
import { clipNameList } from "./proposalLimits";
import { isRecord, recordsIn, withOptionalFields } from "./recordFields";
import { restartTexts } from "./texts";
import { withUniqueIds } from "./uniqueIds";
import type {
  AgentChapterChange,
  AgentProposal,
  AgentRecordChange,
  AgentRecordKind,
  AgentSession,
  AgentStep,
  AgentUndoSnapshot,
  Id,
  Novel,
} from "./types";

/** The steps of a run that ended before its end: the step it was on failed. */
export function failRunningSteps(steps: readonly AgentStep[]): AgentStep[] {
  return steps.map((step) => (step.status === "running" ? { ...step, status: "failed" } : step));
}

/**
 * A session still "planning" becomes "failed", with the step it was on; any
 * other session is returned itself.
 */
export function recoverAgentSessionAfterRestart(session: AgentSession, now: string): AgentSession {
  if (session.status !== "planning") return session;
  return {
    ...session,
    status: "failed",
    error: restartTexts.agentInterrupted,
    updatedAt: now,
    steps: failRunningSteps(session.steps),
  };
}

type Loose = Record<string, unknown>;

const proposalLists = [
  "characterChanges",
  "plotLineChanges",
  "foreshadowChanges",
  "timelineChanges",
] as const;

/**
 * The texts, numbers and flags of a proposal's items, each kind holding some
 * of them: a value of another type is read as its type or left out.
 */
const proposalItemFields = {
  title: "",
  goal: "",
  conflict: "",
  turningPoint: "",
  outline: "",
  content: "",
  name: "",
  role: "",
  age: "",
  identity: "",
  personality: "",
  bio: "",
  status: "",
  type: "",
  summary: "",
  nextEvent: "",
  description: "",
  plannedResolution: "",
  date: "",
  premise: "",
  worldview: "",
  chapterNumber: 0,
  progress: 0,
  selected: false,
  mustAppearNext: false,
} as const;

/**
 * The entries of a stored list of changes, their fields sound and their name
 * lists as lists of names; a chapter they aim at that is no id is left out
 * (the change then aims by number).
 */
function changesIn<T>(value: unknown): T[] {
  return recordsIn<Loose>(value).map((item) => {
    const entry = withOptionalFields({ ...item }, proposalItemFields);
    for (const key of nameLists) {
      if (key in entry) entry[key] = clipNameList(entry[key]);
    }
    if ("chapterId" in entry && typeof entry.chapterId !== "string") delete entry.chapterId;
    return entry as T;
  });
}

const nameLists = ["characterNames", "plotLineNames", "foreshadowTitles", "clues"];

/**
 * What each kind of item must hold for the apply, as the model's answer is
 * read: an operation other than "create" is an update, a missing text is
 * empty, a missing name list is empty; a memory item without its name is left
 * out (an update would find nothing, a create would add a nameless record).
 */
const itemShapes = {
  changes: {
    name: null,
    texts: ["title", "goal", "conflict", "turningPoint", "outline"],
    lists: ["characterNames", "plotLineNames", "foreshadowTitles"],
  },
  characterChanges: { name: "name", texts: [], lists: [] },
  plotLineChanges: { name: "name", texts: [], lists: ["clues"] },
  foreshadowChanges: { name: "title", texts: [], lists: [] },
  timelineChanges: { name: "title", texts: [], lists: ["characterNames", "plotLineNames"] },
} as const;

/**
 * The items of one of a proposal's lists, each with an id of its own there:
 * the agent tab edits and ticks an item by its id, and one edit changed every
 * item of a repeated or missing id.
 */
function itemsIn<T>(value: unknown, key: keyof typeof itemShapes): T[] {
  const { name, texts, lists } = itemShapes[key];
  const items = changesIn<Loose>(value).filter(
    (item) => name === null || (typeof item[name] === "string" && item[name] !== ""),
  );
  return withUniqueIds(items, new Set(), newId).map((item) => {
    const entry: Loose = {
      ...item,
      operation: item.operation === "create" ? "create" : "update",
    };
    for (const text of texts) entry[text] ??= "";
    for (const list of lists) entry[list] ??= [];
    return entry as T;
  });
}

function loadedProposal(value: unknown): AgentProposal | undefined {
  if (!isRecord(value)) return undefined;
  const proposal: AgentProposal = {
    ...(value as unknown as AgentProposal),
    summary: typeof value.summary === "string" ? value.summary : "",
    changes: itemsIn<AgentChapterChange>(value.changes, "changes"),
  };
  for (const key of proposalLists) {
    if (value[key] === undefined) delete proposal[key];
    else proposal[key] = itemsIn(value[key], key) as never;
  }
  if (isRecord(value.settingChange)) {
    proposal.settingChange = withOptionalFields(value.settingChange, proposalItemFields) as never;
  } else {
    delete proposal.settingChange;
  }
  return proposal;
}

/** A change entry undo can read: a known kind, an id, and its fields before and after. */
function undoableChange(value: Loose): boolean {
  return (
    typeof value.kind === "string" &&
    Object.hasOwn(agentRecordFields, value.kind) &&
    typeof value.id === "string" &&
    Array.isArray(value.fields) &&
    value.fields.every((field) => typeof field === "string") &&
    isRecord(value.before) &&
    isRecord(value.after)
  );
}

/**
 * A change naming only the fields an apply sets on its kind of record: undo
 * writes back every field named, and a stored record naming others (an id, a
 * chapter number, a version list, the book's chapters) would give two
 * records one id or number, or wipe a list.
 */
function withRecordedFields(change: Loose): AgentRecordChange {
  const recorded = agentRecordFields[change.kind as AgentRecordKind];
  const fields = (change.fields as string[]).filter((field) => recorded.includes(field));
  return { ...change, fields } as unknown as AgentRecordChange;
}

/**
 * The novel before an apply, as an earlier version stored it, without its
 * chapters' texts and versions: undo takes the text of the chapters the apply
 * updated from the snapshot's chapter copies, and every record would
 * otherwise keep a copy of the whole book.
 */
function withoutChapterTexts(novel: Loose): Novel {
  const chapters = recordsIn<Loose>(novel.chapters).map((chapter) => {
    const rest = { ...chapter };
    delete rest.content;
    delete rest.versions;
    return rest;
  });
  return { ...novel, chapters } as unknown as Novel;
}

function loadedSnapshot(value: unknown): AgentUndoSnapshot | undefined {
  if (!isRecord(value)) return undefined;
  const snapshot: AgentUndoSnapshot = {
    previousChapters: recordsIn(value.previousChapters),
    createdChapterIds: Array.isArray(value.createdChapterIds)
      ? value.createdChapterIds.filter((id): id is string => typeof id === "string")
      : [],
  };
  if (Array.isArray(value.changes)) {
    snapshot.changes = recordsIn<Loose>(value.changes)
      .filter(undoableChange)
      .map(withRecordedFields)
      .filter((change) => change.fields.length > 0);
  } else if (isRecord(value.previousNovel)) {
    snapshot.previousNovel = withoutChapterTexts(value.previousNovel);
  }
  return snapshot;
}

type ChapterAim = { operation?: string; chapterNumber?: number; chapterId?: Id };

/** A timeline change of any kind, and a chapter update, aim at the chapter their number names. */
const aimsByNumber = (change: ChapterAim) =>
  change.chapterId === undefined && typeof change.chapterNumber === "number";
const updatesByNumber = (change: ChapterAim) =>
  change.operation === "update" && aimsByNumber(change);

/**
 * A waiting proposal stored before its changes named their chapter aims at
 * chapters by number: once loaded, it names the chapters holding those
 * numbers now, so that a chapter deleted or moved afterwards does not put a
 * change on the chapter that takes its number. Any other record is returned
 * itself.
 */
export function pinProposalChapters(
  session: AgentSession,
  novels: readonly Pick<Novel, "id" | "chapters">[],
): AgentSession {
  const { proposal } = session;
  if (session.status !== "awaiting_confirmation" || !proposal) return session;
  const timeline = proposal.timelineChanges ?? [];
  if (!proposal.changes.some(updatesByNumber) && !timeline.some(aimsByNumber)) return session;
  const chapters = novels.find((novel) => novel.id === session.novelId)?.chapters ?? [];
  const ids = new Map(chapters.map((chapter) => [chapter.number, chapter.id]));
  const pinned =
    (aims: (change: ChapterAim) => boolean) =>
    <C extends ChapterAim>(change: C): C => {
      const id = aims(change) ? ids.get(change.chapterNumber!) : undefined;
      return id === undefined ? change : { ...change, chapterId: id };
    };
  const next: AgentProposal = {
    ...proposal,
    changes: proposal.changes.map(pinned(updatesByNumber)),
  };
  if (proposal.timelineChanges) next.timelineChanges = timeline.map(pinned(aimsByNumber));
  return { ...session, proposal: next };
}

/**
 * A stored record as the pages can show and undo it: lists that are no lists
 * and entries that are no records (a damaged or foreign document) are left
 * out rather than failing the page. A run cut off by a restart is failed.
 */
export function loadAgentSession(session: AgentSession, now: string): AgentSession {
  const loaded: AgentSession = {
    ...session,
    steps: recordsIn(session.steps),
    toolCalls: recordsIn(session.toolCalls),
  };
  const proposal = loadedProposal(session.proposal);
  if (proposal) loaded.proposal = proposal;
  else delete loaded.proposal;
  const snapshot = loadedSnapshot(session.undoSnapshot);
  if (snapshot) loaded.undoSnapshot = snapshot;
  else delete loaded.undoSnapshot;
  if (typeof session.undoneAt !== "string") delete loaded.undoneAt;
  return recoverAgentSessionAfterRestart(loaded, now);
}
