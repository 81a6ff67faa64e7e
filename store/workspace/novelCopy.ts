// Novels that live beside each other with ids of their own. The database
// mirror keys every record by its id, so a duplicated or imported novel gets
// new ids for all of its nested records, a loaded document whose novels share
// record ids gets new ids for the later novel's shared ones, and every
// reference is remapped with them.
import { finish, mapSteps, type Steps } from "./steps";
import type { AgentSession, GenerationTask, Novel, Workspace } from "./types";

type Json = unknown;

/** Lists whose record ids are shared texts rather than per-novel records. */
const keepIdsUnder = new Set(["exportTemplates"]);

function collectIds(value: Json, ids: Set<string>, key = ""): void {
  if (keepIdsUnder.has(key)) return;
  if (Array.isArray(value)) {
    for (const item of value) collectIds(item, ids, key);
    return;
  }
  if (value && typeof value === "object") {
    const record = value as Record<string, Json>;
    if (typeof record.id === "string" && record.id !== "") ids.add(record.id);
    for (const [childKey, child] of Object.entries(record)) {
      if (childKey !== "id") collectIds(child, ids, childKey);
    }
  }
}

/** `collectIds` of a novel, yielding after each record of its lists. */
function* collectNovelIds(novel: Novel, ids: Set<string>): Steps<void> {
  if (typeof novel.id === "string" && novel.id !== "") ids.add(novel.id);
  for (const [key, value] of Object.entries(novel)) {
    if (key === "id") continue;
    if (!Array.isArray(value) || keepIdsUnder.has(key)) {
      collectIds(value, ids, key);
      continue;
    }
    for (const item of value) {
      collectIds(item, ids, key);
      yield;
    }
  }
}

function isIdKey(key: string): boolean {
  return key === "id" || key.endsWith("Id");
}

function isIdListKey(key: string): boolean {
  return key.endsWith("Ids");
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** A record's field `key` with the ids in it replaced, as the record's copy holds it. */
function remapField(
  key: string,
  child: Json,
  map: Map<string, string>,
  keyPattern: RegExp | null,
): Json {
  if (keepIdsUnder.has(key)) return structuredClone(child);
  if (typeof child === "string" && isIdKey(key)) return map.get(child) ?? child;
  // Issue keys embed the ids of the records they are about.
  if (typeof child === "string" && key === "issueKey" && keyPattern)
    return child.replace(keyPattern, (id) => map.get(id) ?? id);
  return remap(child, map, keyPattern, key);
}

function remap(value: Json, map: Map<string, string>, keyPattern: RegExp | null, key = ""): Json {
  if (Array.isArray(value)) {
    if (isIdListKey(key))
      return value.map((item) => (typeof item === "string" ? (map.get(item) ?? item) : item));
    return value.map((item) => remap(item, map, keyPattern, key));
  }
  // Built from entries: a field named "__proto__" (a document from outside may
  // hold one) stays a field instead of becoming the copy's prototype.
  if (value && typeof value === "object")
    return Object.fromEntries(
      Object.entries(value as Record<string, Json>).map(([childKey, child]) => [
        childKey,
        remapField(childKey, child, map, keyPattern),
      ]),
    );
  return value;
}

/** Matches any id of the map inside a text, the longest first. */
function idPattern(map: Map<string, string>): RegExp | null {
  if (map.size === 0) return null;
  return new RegExp(
    [...map.keys()]
      .sort((a, b) => b.length - a.length)
      .map(escapeRegExp)
      .join("|"),
    "g",
  );
}

/** A deep copy of the value with every id and id reference in the map replaced. */
function remapIds<T>(value: T, map: Map<string, string>): T {
  return remap(value, map, idPattern(map)) as T;
}

/** `remapIds` of a novel, yielding after each record of its lists. */
function* remapNovelSteps(novel: Novel, map: Map<string, string>): Steps<Novel> {
  const keyPattern = idPattern(map);
  const fields: Array<[string, Json]> = [];
  for (const [key, child] of Object.entries(novel)) {
    fields.push([
      key,
      Array.isArray(child) && !keepIdsUnder.has(key) && !isIdListKey(key)
        ? yield* mapSteps(child, (item) => remap(item, map, keyPattern, key))
        : remapField(key, child, map, keyPattern),
    ]);
  }
  return Object.fromEntries(fields) as unknown as Novel;
}

/**
 * A deep copy of the novel in which the novel and every record inside it has a
 * new id from `makeId`, with all references (chapter, volume, character, plot
 * line, foreshadow ids and lists of them) pointing at the copies. A record at
 * a time (steps.ts).
 */
export function* copyNovelWithNewIdsSteps(novel: Novel, makeId: () => string): Steps<Novel> {
  const ids = new Set<string>();
  yield* collectNovelIds(novel, ids);
  const map = new Map<string, string>();
  for (const id of ids) map.set(id, makeId());
  return withoutDraftTasks(yield* remapNovelSteps(novel, map));
}

/**
 * The copy's story-fact drafts without the task that left them: that task is
 * the source's, which applying or discarding the copy's draft must not mark.
 */
function withoutDraftTasks(copy: Novel): Novel {
  return {
    ...copy,
    chapters: copy.chapters.map((chapter) => {
      if (!chapter.intelligenceDraft?.sourceTaskId) return chapter;
      const draft = { ...chapter.intelligenceDraft };
      delete draft.sourceTaskId;
      return { ...chapter, intelligenceDraft: draft };
    }),
  };
}

/** `copyNovelWithNewIdsSteps` at once. */
export function copyNovelWithNewIds(novel: Novel, makeId: () => string): Novel {
  return finish(copyNovelWithNewIdsSteps(novel, makeId));
}

type SeparableWorkspace = Pick<
  Workspace,
  "novels" | "generationTasks" | "agentSessions" | "activeNovelId" | "activeChapterId"
>;

/**
 * Gives every novel's records ids that no earlier novel of the document uses.
 * A restored backup may hold two novels that share record ids (one copied
 * from the other outside the program); the later novel's shared ids are
 * replaced, with every reference inside it, in its generation tasks and
 * agent runs, and the active chapter when it is the active novel. When the
 * two novels share their own id too, the tasks and runs cannot tell them
 * apart and stay with the first. The document itself when no ids are shared.
 * A record at a time (steps.ts).
 */
export function* separateSharedIds<T extends SeparableWorkspace>(
  workspace: T,
  makeId: () => string,
): Steps<T> {
  // A lone novel shares ids with no other: its records need no walk.
  if (workspace.novels.length < 2) return workspace;
  const seen = new Set<string>();
  let changed = false;
  const remapsByNovel = new Map<string, Map<string, string>>();
  const novels: Novel[] = [];
  for (const novel of workspace.novels) {
    const ids = new Set<string>();
    yield* collectNovelIds(novel, ids);
    const map = new Map<string, string>();
    for (const id of ids) if (seen.has(id)) map.set(id, makeId());
    const separated = map.size > 0 ? yield* remapNovelSteps(novel, map) : novel;
    if (map.size > 0) {
      changed = true;
      if (!map.has(novel.id)) remapsByNovel.set(novel.id, map);
    }
    for (const id of ids) seen.add(map.get(id) ?? id);
    novels.push(separated);
  }
  if (!changed) return workspace;
  const ofNovel = <R extends { novelId: string }>(record: R): R => {
    const map = remapsByNovel.get(record.novelId);
    return map ? remapIds(record, map) : record;
  };
  const activeMap = workspace.activeNovelId ? remapsByNovel.get(workspace.activeNovelId) : null;
  const activeChapterId = workspace.activeChapterId;
  return {
    ...workspace,
    novels,
    activeChapterId: (activeChapterId && activeMap?.get(activeChapterId)) ?? activeChapterId,
    generationTasks: workspace.generationTasks.map((task: GenerationTask) => ofNovel(task)),
    agentSessions: workspace.agentSessions.map((session: AgentSession) => ofNovel(session)),
  };
}

/** The library's duplicate: new ids throughout, "（副本）" after the title, both times now. */
export function duplicateNovelRecord(novel: Novel, makeId: () => string, now: string): Novel {
  const copy = copyNovelWithNewIds(novel, makeId);
  return { ...copy, title: `${novel.title}（副本）`, createdAt: now, updatedAt: now };
}
