// The novels an import writes: the draft's chapters in the author's order with
// the mappings applied, the mapped people added as characters, and every
// record given a fresh id, so that nothing shares an id with the library.
// The work yields after each record (steps.ts), so that the page can build a
// long novel a slice at a time; it never changes the draft, and the novels it
// answers share nothing with it.
import { nowIso } from "../store/clock";
import { matchChapterReferences } from "../engine/foreshadows";
import { copyNovelWithNewIdsSteps } from "../store/workspace/novelCopy";
import { finish, mapSteps, type Steps } from "../store/workspace/steps";
import { createNovel, newId, normalizeNovelSteps } from "../store/workspace";
import type {
  Chapter,
  Character,
  Novel,
  Relationship,
  Volume,
  Workspace,
} from "../store/workspace/types";
import {
  mappingTokens,
  replaceHtmlWithTokens,
  replaceWithTokens,
  validateImport,
  type EntityMapping,
  type ImportRelationshipDraft,
  type MappingToken,
} from "./entityMapping";
import type { ImportDraft } from "./importDraftTypes";
import { mappingMessages } from "./importMessages";
import { importVolumeTitle, inImportOrder } from "./importOrder";

export type ImportMode = "direct" | "remix";

/**
 * The source novel reduced to the included chapters, in the order the wizard
 * shows, renumbered 1, 2, ... Records it leaves unchanged are the draft's own.
 */
function* outputNovelSteps(draft: ImportDraft): Steps<Novel> {
  const source = yield* normalizeNovelSteps(draft.sourceNovel);
  const chosen = inImportOrder(
    draft.format,
    draft.chapters.filter((chapter) => chapter.include),
  );
  const sourceChapters = new Map(source.chapters.map((chapter) => [chapter.id, chapter]));
  const sourceVolumes = new Map(source.volumes.map((volume) => [volume.id, volume]));

  const volumes: Volume[] = [];
  const volumeIds = new Map<string, string>();
  for (const chapter of chosen) {
    const title = importVolumeTitle(chapter.volumeTitle);
    if (volumeIds.has(title)) continue;
    const template =
      sourceVolumes.get(sourceChapters.get(chapter.sourceChapterId)?.volumeId ?? "") ??
      source.volumes.find((volume) => volume.title === title);
    const volume: Volume = {
      ...template,
      id: newId(),
      title,
      outline: template?.outline ?? "",
      order: volumes.length + 1,
    };
    volumes.push(volume);
    volumeIds.set(title, volume.id);
  }

  const now = nowIso();
  const fallback = source.chapters[0] ?? createNovel().chapters[0];
  const chapters = yield* mapSteps(chosen, (chapter, index): Chapter => {
    const found = sourceChapters.get(chapter.sourceChapterId);
    return {
      ...(found ?? fallback),
      id: found ? found.id : newId(),
      number: index + 1,
      title: chapter.title.trim() || `第${index + 1}章`,
      content: chapter.html,
      volumeId: volumeIds.get(importVolumeTitle(chapter.volumeTitle)) ?? volumes[0]?.id ?? null,
      updatedAt: now,
    };
  });

  return yield* normalizeNovelSteps({
    ...source,
    title: draft.title.trim(),
    author: draft.author.trim(),
    volumes,
    chapters,
    updatedAt: now,
  });
}

/** `outputNovelSteps` at once. */
export function buildOutputNovel(draft: ImportDraft): Novel {
  return finish(outputNovelSteps(draft));
}

type TextMap = (text: unknown) => string;

function mapOptional<T extends object, K extends keyof T>(
  record: T,
  keys: readonly K[],
  map: TextMap,
): T {
  const copy = { ...record };
  for (const key of keys) if (typeof copy[key] === "string") copy[key] = map(copy[key]) as T[K];
  return copy;
}

const mapList = (list: unknown, map: TextMap): string[] =>
  Array.isArray(list) ? list.map(map) : [];

function mapChapter(chapter: Chapter, text: TextMap, html: (value: string) => string): Chapter {
  const draft = chapter.intelligenceDraft;
  const report = chapter.reviewReport;
  return {
    ...chapter,
    title: text(chapter.title),
    outline: text(chapter.outline),
    summary: text(chapter.summary),
    goal: text(chapter.goal),
    conflict: text(chapter.conflict),
    turningPoint: text(chapter.turningPoint),
    content: html(chapter.content ?? ""),
    versions: (chapter.versions ?? []).map((version) => ({
      ...version,
      label: text(version.label),
      content: html(version.content ?? ""),
    })),
    annotations: (chapter.annotations ?? []).map((note) => ({
      ...note,
      text: text(note.text),
      quote: text(note.quote),
    })),
    sceneCards: (chapter.sceneCards ?? []).map((card) =>
      mapOptional(
        card,
        ["title", "location", "time", "viewpoint", "goal", "conflict", "outcome"],
        text,
      ),
    ),
    intelligenceDraft: draft
      ? {
          ...draft,
          summary: text(draft.summary),
          items: (draft.items ?? []).map((item) => {
            const mapped = mapOptional(
              item,
              [
                "title",
                "description",
                "characterName",
                "status",
                "role",
                "identity",
                "sourceName",
                "targetName",
                "label",
                "plotName",
                "nextEvent",
                "date",
              ],
              text,
            );
            if (Array.isArray(item.characterNames))
              mapped.characterNames = item.characterNames.map(text);
            if (Array.isArray(item.plotNames)) mapped.plotNames = item.plotNames.map(text);
            return mapped;
          }),
        }
      : draft,
    reviewReport: report
      ? {
          ...report,
          summary: text(report.summary),
          dimensions: (report.dimensions ?? []).map((dimension) => ({
            ...dimension,
            name: text(dimension.name),
            issues: mapList(dimension.issues, text),
            suggestions: mapList(dimension.suggestions, text),
          })),
        }
      : report,
  };
}

/** The novel with the enabled mappings applied to every text the author reads; the novel itself when none is. */
function* mappedNovelSteps(novel: Novel, mappings: readonly EntityMapping[]): Steps<Novel> {
  const tokens: MappingToken[] = mappingTokens(mappings);
  if (tokens.length === 0) return novel;
  const text: TextMap = (value) =>
    replaceWithTokens(typeof value === "string" ? value : "", tokens);
  const html = (value: string) => replaceHtmlWithTokens(value, tokens);
  const volumes = yield* mapSteps(novel.volumes, (volume) => ({
    ...volume,
    title: text(volume.title),
    outline: text(volume.outline),
    summary: text(volume.summary),
  }));
  const characters = yield* mapSteps(novel.characters, (character) => ({
    ...character,
    name: text(character.name),
    role: text(character.role),
    age: text(character.age),
    identity: text(character.identity),
    personality: text(character.personality),
    bio: text(character.bio),
    status: text(character.status),
    memories: (character.memories ?? []).map((memory) => ({
      ...memory,
      text: text(memory.text),
    })),
  }));
  const chapters = yield* mapSteps(novel.chapters, (chapter) => mapChapter(chapter, text, html));
  const relationships = yield* mapSteps(novel.relationships, (relationship) => ({
    ...relationship,
    label: text(relationship.label),
    note: text(relationship.note),
    history: (relationship.history ?? []).map((change) => ({
      ...change,
      text: text(change.text),
    })),
  }));
  const plotLines = yield* mapSteps(novel.plotLines, (plotLine) => ({
    ...plotLine,
    name: text(plotLine.name),
    summary: text(plotLine.summary),
    nextEvent: text(plotLine.nextEvent),
    clues: mapList(plotLine.clues, text),
    completedEvents: mapList(plotLine.completedEvents, text),
    pendingEvents: mapList(plotLine.pendingEvents, text),
    turningPoints: mapList(plotLine.turningPoints, text),
    climax: text(plotLine.climax),
    truthReveals: mapList(plotLine.truthReveals, text),
  }));
  const timeline = yield* mapSteps(novel.timeline, (event) => ({
    ...event,
    date: text(event.date),
    title: text(event.title),
    description: text(event.description),
  }));
  const foreshadows = yield* mapSteps(novel.foreshadows, (foreshadow) => ({
    ...foreshadow,
    title: text(foreshadow.title),
    description: text(foreshadow.description),
    plannedResolution: text(foreshadow.plannedResolution),
  }));
  const contextSummaries = yield* mapSteps(novel.contextSummaries ?? [], (summary) => ({
    ...summary,
    summary: text(summary.summary),
    majorEvents: mapList(summary.majorEvents, text),
    characterChanges: mapList(summary.characterChanges, text),
    plotProgress: mapList(summary.plotProgress, text),
    foreshadows: mapList(summary.foreshadows, text),
    unresolvedConflicts: mapList(summary.unresolvedConflicts, text),
  }));
  const canonEntries = yield* mapSteps(novel.canonEntries ?? [], (entry) => ({
    ...entry,
    title: text(entry.title),
    content: text(entry.content),
    history: (entry.history ?? []).map((version) => ({
      ...version,
      content: text(version.content),
    })),
  }));
  const storyBranches = yield* mapSteps(novel.storyBranches ?? [], (branch) => ({
    ...branch,
    name: text(branch.name),
    premise: text(branch.premise),
    content: text(branch.content),
  }));
  const audit = novel.bookAuditReport;
  return {
    ...novel,
    title: text(novel.title),
    author: text(novel.author),
    genre: text(novel.genre),
    premise: text(novel.premise),
    worldview: text(novel.worldview),
    outline: text(novel.outline),
    summary: text(novel.summary),
    volumes,
    characters,
    chapters,
    relationships,
    plotLines,
    timeline,
    foreshadows,
    contextSummaries,
    canonEntries,
    storyBranches,
    bookAuditReport: audit
      ? {
          ...audit,
          summary: text(audit.summary),
          issues: (audit.issues ?? []).map((issue) => ({
            ...issue,
            category: text(issue.category),
            title: text(issue.title),
            detail: text(issue.detail),
            evidence: text(issue.evidence),
            suggestion: text(issue.suggestion),
          })),
        }
      : audit,
  };
}

const mappedCharacterColor = "#766A5F";

/** The enabled person mappings become characters, the relationship drafts relationships between them. */
function* mappedCharactersSteps(
  novel: Novel,
  mappings: readonly EntityMapping[],
  relationships: readonly ImportRelationshipDraft[],
): Steps<Novel> {
  const characters: Character[] = [...novel.characters];
  const persons = mappings.filter(
    (mapping) => mapping.enabled && mapping.kind === "person" && mapping.target.trim() !== "",
  );
  for (const mapping of persons) {
    const name = mapping.target.trim();
    if (characters.some((character) => character.name === name)) continue;
    characters.push({
      id: newId(),
      name,
      role: mappingMessages.mappedCharacterRole,
      age: "",
      identity: "",
      personality: "",
      bio: mappingMessages.mappedCharacterBio(mapping.source.trim()),
      status: mappingMessages.mappedCharacterStatus,
      color: mappedCharacterColor,
      appearanceStatus: "已出场",
      mustAppearNext: false,
      memories: [],
    });
  }

  const byId = new Map(mappings.map((mapping) => [mapping.id, mapping]));
  const characterNamed = (mappingId: string) => {
    const name = byId.get(mappingId)?.target.trim();
    return name ? characters.find((character) => character.name === name) : undefined;
  };
  const links: Relationship[] = [...novel.relationships];
  const now = nowIso();
  for (const draft of relationships) {
    const from = characterNamed(draft.sourceMappingId);
    const to = characterNamed(draft.targetMappingId);
    if (!from || !to || from.id === to.id) continue;
    if (
      links.some((link) => link.sourceCharacterId === from.id && link.targetCharacterId === to.id)
    )
      continue;
    links.push({
      id: newId(),
      sourceCharacterId: from.id,
      targetCharacterId: to.id,
      label: draft.label.trim(),
      closeness: Math.min(100, Math.max(0, Math.round(draft.closeness))),
      note: draft.note.trim(),
      updatedAt: now,
      history: [],
    });
  }

  const withPeople: Novel = { ...novel, characters, relationships: links };
  const chapters = yield* mapSteps(withPeople.chapters, (chapter) => ({
    ...chapter,
    ...matchChapterReferences(withPeople, chapter),
  }));
  return yield* normalizeNovelSteps({ ...withPeople, chapters });
}

interface RemapOverrides {
  title?: string;
  summary?: string;
  locked?: boolean;
}

/**
 * A copy of the novel in which the novel and every record inside it has a
 * new id and every reference (chapter ids of summaries and canon entries
 * included) points at the copies; references that point at nothing are
 * dropped.
 */
function* renewedNovelSteps(novel: Novel, overrides: RemapOverrides): Steps<Novel> {
  const copy = yield* copyNovelWithNewIdsSteps(yield* normalizeNovelSteps(novel), newId);
  const templateIds = new Map(
    (copy.exportTemplates ?? []).map((template) => [template.id, newId()]),
  );
  const chapterIds = new Set(copy.chapters.map((chapter) => chapter.id));
  const now = nowIso();
  const chapters = yield* mapSteps(copy.chapters, (chapter) => ({
    ...chapter,
    updatedAt: now,
    locked: overrides.locked ?? chapter.locked,
  }));
  return yield* normalizeNovelSteps({
    ...copy,
    title: overrides.title ?? copy.title,
    summary: overrides.summary ?? copy.summary,
    archived: false,
    createdAt: now,
    updatedAt: now,
    exportTemplates: (copy.exportTemplates ?? []).map((template) => ({
      ...template,
      id: templateIds.get(template.id)!,
    })),
    activeExportTemplateId: templateIds.get(copy.activeExportTemplateId ?? "") ?? null,
    storyBranches: (copy.storyBranches ?? []).filter(
      (branch) => chapterIds.has(branch.fromChapterId) && chapterIds.has(branch.targetChapterId),
    ),
    chapters,
  });
}

export interface ImportOutputOptions {
  mode: ImportMode;
  sourceLabel?: string;
}

/**
 * The one or two novels an import writes, a record at a time; refuses a draft
 * that still has issues before any work.
 */
export function* importOutputSteps(
  draft: ImportDraft,
  mappings: readonly EntityMapping[],
  relationships: readonly ImportRelationshipDraft[],
  options: ImportOutputOptions,
): Steps<Novel[]> {
  const issues = validateImport(draft, mappings, relationships);
  if (issues.length > 0) throw new Error(issues.map((issue) => issue.message).join("\n"));
  const label = options.sourceLabel || draft.fileName;
  const base = yield* outputNovelSteps(draft);
  const mapped = yield* mappedCharactersSteps(
    yield* mappedNovelSteps(base, mappings),
    mappings,
    relationships,
  );
  const title = mapped.title.trim() || draft.title.trim();
  if (options.mode === "direct")
    return [
      yield* renewedNovelSteps(mapped, {
        title,
        locked: false,
        summary: mappingMessages.directSummary(label),
      }),
    ];
  return [
    yield* renewedNovelSteps(base, {
      title: mappingMessages.referenceTitle(draft.title.trim()),
      locked: true,
      summary: mappingMessages.referenceSummary(label),
    }),
    yield* renewedNovelSteps(mapped, {
      title: mappingMessages.remixTitle(title),
      locked: false,
      summary: mappingMessages.remixSummary(label),
    }),
  ];
}

/** `importOutputSteps` at once. */
export function buildImportOutput(
  draft: ImportDraft,
  mappings: readonly EntityMapping[],
  relationships: readonly ImportRelationshipDraft[],
  options: ImportOutputOptions,
): Novel[] {
  return finish(importOutputSteps(draft, mappings, relationships, options));
}

/** The workspace with the novels added at the end; the last of them becomes the open one. */
export function appendImportedNovels(workspace: Workspace, novels: readonly Novel[]): Workspace {
  if (novels.length === 0) return workspace;
  const last = novels[novels.length - 1];
  return {
    ...workspace,
    novels: [...workspace.novels, ...novels],
    activeNovelId: last.id,
    activeChapterId: last.chapters[0]?.id ?? null,
  };
}
