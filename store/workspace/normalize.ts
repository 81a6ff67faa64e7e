// Turns a stored workspace document, whatever fields it lacks, into one that
// satisfies the record rules: defaults filled, dangling references dropped,
// duplicate foreshadows merged, duplicate relationships removed, a record that
// repeats an earlier one's id given a new one (uniqueIds.ts), built-in
// providers, styles and skills restored, interrupted work ended. Pure apart
// from fresh ids and the current time; records left unchanged may be shared
// with the input. The work yields after each record (steps.ts), so that a
// large document can be normalised a slice at a time.

import { nowIso } from "../clock";
import { defaultProviders } from "../../gateway/providers";
import { loadAgentSession, pinProposalChapters } from "./agentSessionLoad";
import { activeIdIn, loadAgentSkills, loadWritingStyles } from "./builtinSkills";
import { consolidateForeshadows } from "./foreshadowMerge";
import { loadProvider } from "./providerLoad";
import { recoverTaskAfterRestart } from "./taskRecovery";
import {
  normalizeAnnotations,
  normalizeChapterVersions,
  normalizeSceneCards,
} from "./chapterAttachments";
import { defaultChapterTargetWords, MAX_CONTEXT_SUMMARIES, newId } from "./constants";
import { defaultExportTemplateId, defaultExportTemplates, defaultPreferences } from "./defaults";
import { repairActiveIds } from "./library";
import { backupMinutesFrom, maxBackupsFrom } from "./preferenceValues";
import { soundAuditReport, soundIntelligenceDraft, soundReviewReport } from "./modelResults";
import { separateSharedIds } from "./novelCopy";
import {
  agentSessionFields,
  agentSessionOptionalFields,
  agentSkillFields,
  agentStepFields,
  agentStepOptionalFields,
  agentToolCallFields,
  canonEntryFields,
  chapterFields,
  characterFields,
  contextSummaryFields,
  exportTemplateFields,
  foreshadowFields,
  generationTaskFields,
  generationTaskOptionalFields,
  isRecord,
  issueResolutionFields,
  memoryFields,
  novelFields,
  novelOptionalFields,
  percent,
  plotLineFields,
  recordsIn,
  relationshipChangeFields,
  relationshipChangeOptionalFields,
  relationshipFields,
  soundNumber,
  soundText,
  soundTexts,
  soundValue,
  storyBranchFields,
  timelineEventFields,
  volumeFields,
  volumeOptionalFields,
  withOptionalFields,
  withSoundFields,
  withTimes,
  writingStyleFields,
} from "./recordFields";
import { finish, mapSteps, type Steps } from "./steps";
import { withUniqueChapterNumbers, withUniqueChildIds, withUniqueIds } from "./uniqueIds";
import type {
  AgentSession,
  AgentSkill,
  AgentStep,
  AgentToolCall,
  CanonEntry,
  CanonVersion,
  Chapter,
  Character,
  ContextSummary,
  ExportTemplate,
  Foreshadow,
  GenerationTask,
  MemoryIssueResolution,
  Novel,
  PlotLine,
  Preferences,
  Provider,
  Relationship,
  StoryBranch,
  TimelineEvent,
  Volume,
  Workspace,
  WritingStyle,
} from "./types";

type Stored = Record<string, unknown>;

/** A damaged document fails to load with a TypeError that names the place. */
function requireRecord(value: unknown, where: string): Stored {
  if (!isRecord(value)) throw new TypeError(`${where} is not an object`);
  return value;
}

/** The entries of a stored list of records; absent or null is an empty list. */
function recordsOf<T>(value: unknown, where: string): T[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw new TypeError(`${where} is not a list`);
  return value.map((entry, index) => requireRecord(entry, `${where}[${index}]`) as T);
}

/** `recordsOf`, each record with an id of its own in the list (uniqueIds.ts). */
function ownRecordsOf<T>(value: unknown, where: string): T[] {
  return withUniqueIds(recordsOf<T>(value, where), new Set(), newId);
}

/**
 * The author's decisions on consistency issues, one per issue key as the
 * program keeps them (the tables key them so too): of a key stored more than
 * once, the first, since the list is newest first and the checker follows the
 * author's latest decision. Absent: empty.
 */
function onePerIssueKey(
  value: Novel["memoryIssueResolutions"] | null,
): NonNullable<Novel["memoryIssueResolutions"]> {
  if (!Array.isArray(value)) return value ?? [];
  const seen = new Set<unknown>();
  const kept = value.filter((resolution) => {
    if (!isRecord(resolution)) return true;
    if (seen.has(resolution.issueKey)) return false;
    seen.add(resolution.issueKey);
    return true;
  });
  return kept.length === value.length ? value : kept;
}

/** A stored list that is replaced by its defaults when it is not a non-empty list. */
function nonEmptyRecordsOf<T>(value: unknown, where: string): T[] {
  return Array.isArray(value) ? recordsOf<T>(value, where) : [];
}

/** A stored list of ids; absent or null is an empty list. */
function idsOf(value: unknown, where: string): unknown[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw new TypeError(`${where} is not a list`);
  return value;
}

function unique<T>(values: Iterable<T>): T[] {
  return [...new Set(values)];
}

function knownOrNull(id: unknown, known: ReadonlySet<unknown>): string | null {
  return known.has(id) ? (id as string) : null;
}

/** Derived from the stored status and text when the chapter carries none. */
function workflowStatusOf(chapter: Chapter): NonNullable<Chapter["workflowStatus"]> {
  if (chapter.status === "done") return "done";
  return typeof chapter.content === "string" && chapter.content !== "" ? "drafting" : "planned";
}

/**
 * The stored versions of a story-bible entry that hold a text to bring back
 * (a number is read as its text), each with an id of its own in the entry: a
 * restore finds its version by id, and of two of one id brought back the
 * first one's text; one without content would put none in the entry. A
 * version without a time takes `time`.
 */
function canonHistoryOf(stored: unknown, time: string): CanonVersion[] {
  const versions = recordsIn<CanonVersion>(stored).flatMap((version) => {
    const content = soundText(version.content);
    if (content === undefined) return [];
    const sound = content === version.content ? version : { ...version, content };
    return [withTimes(sound, ["createdAt"], time)];
  });
  return withUniqueIds(versions, new Set(), newId);
}

/** A missing target, and the 3000 that earlier versions stored for every chapter, become the current default. */
function chapterTargetWords(stored: unknown): number {
  const target = soundNumber(stored);
  return !target || target === 3000 ? defaultChapterTargetWords : target;
}

/**
 * A novel as stored (from the document, a project package, an import or a
 * duplicate) with every default filled and its references repaired.
 */
export function normalizeNovel(storedNovel: unknown): Novel {
  return finish(normalizeNovelSteps(storedNovel));
}

/** `normalizeNovel` a record at a time. */
export function* normalizeNovelSteps(storedNovel: unknown): Steps<Novel> {
  const record = requireRecord(storedNovel, "novel") as unknown as Novel;
  // The tables key a novel's rows by its id: one that is no text is replaced.
  const given =
    typeof record.id === "string" && record.id !== "" ? record : { ...record, id: newId() };
  // Records that lack a time stamp take the novel's latest one.
  const time = [given.updatedAt, given.createdAt].find((stamp) => typeof stamp === "string");
  const stored = withTimes(
    withOptionalFields(withSoundFields(given, novelFields), novelOptionalFields),
    ["createdAt", "updatedAt"],
    time ?? nowIso(),
  );
  const novelTime = stored.updatedAt;
  const storedVolumes = withUniqueIds(
    nonEmptyRecordsOf<Volume>(stored.volumes, "novel.volumes"),
    new Set(),
    newId,
  );
  const volumes: Volume[] =
    storedVolumes.length > 0
      ? storedVolumes.map((volume, position) =>
          withOptionalFields(withSoundFields(volume, volumeFields, position), volumeOptionalFields),
        )
      : [{ id: newId(), title: "第一卷", outline: "", order: 1 }];

  const storedChapters = ownRecordsOf<Chapter>(stored.chapters, "novel.chapters");
  const storedCharacters = ownRecordsOf<Character>(stored.characters, "novel.characters");
  const storedPlotLines = ownRecordsOf<PlotLine>(stored.plotLines, "novel.plotLines");
  const volumeIds = new Set<unknown>(volumes.map((volume) => volume.id));
  const chapterIds = new Set<unknown>(storedChapters.map((chapter) => chapter.id));
  const characterIds = new Set<unknown>(storedCharacters.map((character) => character.id));
  const plotLineIds = new Set<unknown>(storedPlotLines.map((plotLine) => plotLine.id));

  // A title that is not text (a damaged or hand-edited record) is read as text
  // rather than failing the whole document.
  const storedForeshadows = ownRecordsOf<Foreshadow>(stored.foreshadows, "novel.foreshadows").map(
    (foreshadow) =>
      withSoundFields(
        typeof foreshadow.title === "string" || typeof foreshadow.title === "number"
          ? foreshadow
          : { ...foreshadow, title: String(foreshadow.title ?? "") },
        foreshadowFields,
      ),
  );
  const { consolidated, remappedIds } = consolidateForeshadows({ foreshadows: storedForeshadows });
  const foreshadows = yield* mapSteps(consolidated, (foreshadow) => ({
    ...foreshadow,
    introducedChapterId: knownOrNull(foreshadow.introducedChapterId, chapterIds),
    latestChapterId: knownOrNull(foreshadow.latestChapterId, chapterIds),
  }));
  const foreshadowIds = new Set<unknown>(foreshadows.map((foreshadow) => foreshadow.id));

  // The rules below fill their fields in place; the sound fields then follow,
  // so that a record the program wrote keeps its shape and key order.
  const characters = yield* mapSteps(storedCharacters, (character): Character =>
    withSoundFields(
      {
        ...character,
        appearanceStatus: character.appearanceStatus ?? "未出场",
        mustAppearNext: character.mustAppearNext ?? false,
        memories: recordsOf<NonNullable<Character["memories"]>[number]>(
          character.memories,
          "character.memories",
        )
          .map((memory) =>
            withTimes(withSoundFields(memory, memoryFields), ["createdAt"], novelTime),
          )
          .map((memory) =>
            chapterIds.has(memory.chapterId) ? memory : { ...memory, chapterId: null },
          ),
      },
      characterFields,
    ),
  );

  const chapters = yield* mapSteps(storedChapters, (chapter, position): Chapter => {
    const where = `chapter ${String(chapter.id)}`;
    const updatedAt = typeof chapter.updatedAt === "string" ? chapter.updatedAt : novelTime;
    const filled = {
      ...chapter,
      targetWords: chapterTargetWords(chapter.targetWords),
      // A volume that is gone counts as none: the chapter would be listed nowhere.
      volumeId: volumeIds.has(chapter.volumeId) ? chapter.volumeId : volumes[0].id,
      goal: chapter.goal ?? "",
      conflict: chapter.conflict ?? "",
      turningPoint: chapter.turningPoint ?? "",
      pacing: chapter.pacing ?? "slow",
      characterIds: idsOf(chapter.characterIds, `${where} characterIds`).filter((id) =>
        characterIds.has(id),
      ) as string[],
      plotLineIds: idsOf(chapter.plotLineIds, `${where} plotLineIds`).filter((id) =>
        plotLineIds.has(id),
      ) as string[],
      foreshadowIds: unique(
        idsOf(chapter.foreshadowIds, `${where} foreshadowIds`)
          .map((id) => (typeof id === "string" ? (remappedIds.get(id) ?? id) : id))
          .filter((id) => foreshadowIds.has(id)),
      ) as string[],
      locked: chapter.locked ?? false,
      bookmarked: chapter.bookmarked ?? false,
      workflowStatus: chapter.workflowStatus ?? workflowStatusOf(chapter),
      dependencyIds: unique(
        idsOf(chapter.dependencyIds, `${where} dependencyIds`).filter(
          (id) => id !== chapter.id && chapterIds.has(id),
        ),
      ) as string[],
      versions: normalizeChapterVersions(chapter.versions, updatedAt),
      annotations: normalizeAnnotations(chapter.annotations, updatedAt),
      sceneCards: normalizeSceneCards(chapter.sceneCards),
    };
    if (chapter.reviewReport != null)
      filled.reviewReport = soundReviewReport(chapter.reviewReport, updatedAt);
    if (chapter.intelligenceDraft != null)
      filled.intelligenceDraft = soundIntelligenceDraft(chapter.intelligenceDraft, updatedAt);
    return withTimes(withSoundFields(filled, chapterFields, position), ["updatedAt"], updatedAt);
  });

  const pairs = new Set<string>();
  const storedRelationships = ownRecordsOf<Relationship>(
    stored.relationships,
    "novel.relationships",
  )
    .filter(
      (relationship) =>
        relationship.sourceCharacterId !== relationship.targetCharacterId &&
        characterIds.has(relationship.sourceCharacterId) &&
        characterIds.has(relationship.targetCharacterId),
    )
    .filter((relationship) => {
      const pair = JSON.stringify([relationship.sourceCharacterId, relationship.targetCharacterId]);
      if (pairs.has(pair)) return false;
      pairs.add(pair);
      return true;
    });
  const relationships = yield* mapSteps(storedRelationships, (stored): Relationship => {
    const relationship = withTimes(
      withSoundFields(
        {
          ...stored,
          history: recordsOf<NonNullable<Relationship["history"]>[number]>(
            stored.history,
            "relationship.history",
          )
            .map((change) =>
              withTimes(
                withOptionalFields(
                  withSoundFields(change, relationshipChangeFields),
                  relationshipChangeOptionalFields,
                ),
                ["createdAt"],
                novelTime,
              ),
            )
            .map((change) =>
              chapterIds.has(change.chapterId) ? change : { ...change, chapterId: null },
            ),
        },
        relationshipFields,
      ),
      ["updatedAt"],
      novelTime,
    );
    return { ...relationship, closeness: percent(relationship.closeness) };
  });

  const plotLines = yield* mapSteps(storedPlotLines, (plotLine): PlotLine => {
    const filled = withSoundFields(
      {
        ...plotLine,
        completedEvents: plotLine.completedEvents ?? [],
        pendingEvents:
          soundTexts(plotLine.pendingEvents) ??
          (typeof plotLine.nextEvent === "string" && plotLine.nextEvent !== ""
            ? [plotLine.nextEvent]
            : []),
        turningPoints: plotLine.turningPoints ?? [],
        climax: plotLine.climax ?? "",
        truthReveals: plotLine.truthReveals ?? [],
      },
      plotLineFields,
    );
    return { ...filled, progress: percent(filled.progress) };
  });

  const timeline = yield* mapSteps(
    ownRecordsOf<TimelineEvent>(stored.timeline, "novel.timeline"),
    (event): TimelineEvent =>
      withSoundFields(
        {
          ...event,
          chapterId: knownOrNull(event.chapterId, chapterIds),
          characterIds: idsOf(event.characterIds, "timeline characterIds").filter((id) =>
            characterIds.has(id),
          ) as string[],
          plotLineIds: idsOf(event.plotLineIds, "timeline plotLineIds").filter((id) =>
            plotLineIds.has(id),
          ) as string[],
        },
        timelineEventFields,
      ),
  );

  const canonEntries = yield* mapSteps(
    ownRecordsOf<CanonEntry>(stored.canonEntries, "novel.canonEntries"),
    (entry): CanonEntry =>
      withTimes(
        withSoundFields(
          {
            ...entry,
            kind: entry.kind ?? "fact",
            sourceChapterId: knownOrNull(entry.sourceChapterId, chapterIds),
            sourceChapterIds: unique(
              [
                entry.sourceChapterId,
                ...idsOf(entry.sourceChapterIds, "canon sourceChapterIds"),
              ].filter((id) => typeof id === "string" && chapterIds.has(id)),
            ) as string[],
            evidence: entry.evidence ?? "",
            history: canonHistoryOf(
              entry.history,
              typeof entry.updatedAt === "string" ? entry.updatedAt : novelTime,
            ),
          },
          canonEntryFields,
        ),
        ["updatedAt"],
        novelTime,
      ),
  );

  return {
    ...stored,
    characters: withUniqueChildIds(characters, "memories", newId),
    chapters: withUniqueChapterNumbers(withUniqueChildIds(chapters, "versions", newId)),
    relationships: withUniqueChildIds(relationships, "history", newId),
    plotLines,
    timeline,
    foreshadows,
    volumes,
    bookAuditReport:
      stored.bookAuditReport == null
        ? null
        : (soundAuditReport(stored.bookAuditReport, novelTime) ?? null),
    contextSummaries: withUniqueIds(
      recordsIn<ContextSummary>(stored.contextSummaries).slice(0, MAX_CONTEXT_SUMMARIES),
      new Set(),
      newId,
    ).map((summary) =>
      withTimes(withSoundFields(summary, contextSummaryFields), ["createdAt"], novelTime),
    ),
    canonEntries,
    storyBranches: withUniqueIds(
      recordsIn<StoryBranch>(stored.storyBranches),
      new Set(),
      newId,
    ).map((branch) =>
      withTimes(withSoundFields(branch, storyBranchFields), ["createdAt", "updatedAt"], novelTime),
    ),
    memoryIssueResolutions: recordsIn<MemoryIssueResolution>(
      onePerIssueKey(stored.memoryIssueResolutions),
    ).map((resolution) =>
      withTimes(withSoundFields(resolution, issueResolutionFields), ["resolvedAt"], novelTime),
    ),
    dailyWordGoal: stored.dailyWordGoal ?? 2000,
    exportTemplates: exportTemplatesOf(stored.exportTemplates),
    activeExportTemplateId: stored.activeExportTemplateId ?? defaultExportTemplateId,
  };
}

/**
 * The optional figures of a task, each with the values it may hold; absent
 * means unknown (or 0 for the priority and attempts). Counts are whole and
 * none of them but the priority (which "↓" lowers below 0) is negative.
 */
const taskFigures: Array<[string, (value: number) => number | undefined]> = [
  ["promptTokens", wholeCount],
  ["completionTokens", wholeCount],
  ["estimatedCost", (value) => (value >= 0 ? value : undefined)],
  ["priority", (value) => value],
  ["recoveryAttempts", wholeCount],
];

function wholeCount(value: number): number | undefined {
  return value >= 0 ? Math.floor(value) : undefined;
}

/**
 * The task with each figure a sound number: a text holding one is read as
 * it, any other value is dropped. A cost stored as text would otherwise be
 * added up as text by the pages that sum the costs; a negative cost or count
 * would lower the sums, and a fractional attempt count would let a task be
 * retried past the limit.
 */
function withSoundFigures(task: GenerationTask): GenerationTask {
  const stored = task as unknown as Stored;
  const read = (name: string, sound: (value: number) => number | undefined) => {
    const number = soundNumber(stored[name]);
    return number === undefined ? undefined : sound(number);
  };
  if (taskFigures.every(([name, sound]) => stored[name] === read(name, sound))) return task;
  const figures: Stored = { ...stored };
  for (const [name, sound] of taskFigures) {
    const value = read(name, sound);
    if (value === undefined) delete figures[name];
    else figures[name] = value;
  }
  return figures as unknown as GenerationTask;
}

/**
 * The stored templates that are records, their texts sound, each with an id
 * of its own (the delivery tab picks and edits a template by it); the three
 * defaults when none is. An entry of another kind would stop the delivery
 * tab that lists them.
 */
function exportTemplatesOf(stored: unknown): ExportTemplate[] {
  const templates = withUniqueIds(
    recordsIn<ExportTemplate>(stored).map((template) =>
      withSoundFields(template, exportTemplateFields),
    ),
    new Set(),
    newId,
  );
  return templates.length > 0 ? templates : defaultExportTemplates();
}

/** A stored agent run whose own fields and those of its steps and tool calls are sound. */
function soundSession(stored: AgentSession, now: string): AgentSession {
  const session = withTimes(
    withOptionalFields(withSoundFields(stored, agentSessionFields), agentSessionOptionalFields),
    ["createdAt", "updatedAt"],
    now,
  );
  const steps = recordsIn<AgentStep>(session.steps).map((step) =>
    withOptionalFields(withSoundFields(step, agentStepFields), agentStepOptionalFields),
  );
  const toolCalls = recordsIn<AgentToolCall>(session.toolCalls).map((call) =>
    withTimes(withSoundFields(call, agentToolCallFields), ["createdAt"], session.createdAt),
  );
  return { ...session, steps, toolCalls };
}

function normalizePreferences(stored: unknown): Required<Preferences> {
  const saved = isRecord(stored) ? stored : {};
  const preferences = defaultPreferences();
  for (const key of Object.keys(preferences) as Array<keyof Preferences>) {
    // A value of another type (a text for a number of minutes) counts as absent.
    const value = soundValue(saved[key], preferences[key]);
    if (value !== undefined) (preferences as Record<string, unknown>)[key] = value;
  }
  // As the settings would have stored them: the back-end takes whole counts
  // of backups only.
  preferences.autoBackupMinutes = backupMinutesFrom(preferences.autoBackupMinutes);
  preferences.maxAutoBackups = maxBackupsFrom(preferences.maxAutoBackups);
  return preferences;
}

/**
 * A parsed workspace document (an object whose `novels` is a list) as the page
 * uses it. `now` stamps the tasks and agent runs that a restart interrupted.
 */
export function normalizeWorkspace(document: unknown, now: string = nowIso()): Workspace {
  return finish(normalizeWorkspaceSteps(document, now));
}

/** `normalizeWorkspace` a record at a time. */
export function* normalizeWorkspaceSteps(
  document: unknown,
  now: string = nowIso(),
): Steps<Workspace> {
  const stored = requireRecord(document, "workspace") as unknown as Workspace;
  if (!Array.isArray(stored.novels)) throw new TypeError("workspace.novels is not a list");
  const storedProviders = nonEmptyRecordsOf<Provider>(stored.aiProviders, "workspace.aiProviders");
  const aiProviders = withUniqueIds(
    (storedProviders.length > 0 ? storedProviders : defaultProviders()).map((provider) =>
      loadProvider(provider, now),
    ),
    new Set(),
    newId,
  );
  const agentSkills = loadAgentSkills(
    withUniqueIds(
      nonEmptyRecordsOf<AgentSkill>(stored.agentSkills, "workspace.agentSkills"),
      new Set(),
      newId,
    ).map((skill) => withSoundFields(skill, agentSkillFields)),
  );
  const writingStyles = loadWritingStyles(
    withUniqueIds(
      nonEmptyRecordsOf<WritingStyle>(stored.writingStyles, "workspace.writingStyles"),
      new Set(),
      newId,
    ).map((style) => withSoundFields(style, writingStyleFields)),
  );
  const novels: Novel[] = [];
  for (const [index, novel] of stored.novels.entries()) {
    novels.push(yield* normalizeNovelSteps(requireRecord(novel, `workspace.novels[${index}]`)));
  }
  const withNovels = yield* separateSharedIds(
    {
      ...stored,
      novels,
      generationTasks: ownRecordsOf<GenerationTask>(
        stored.generationTasks,
        "workspace.generationTasks",
      ).map((task) =>
        withSoundFigures(
          withTimes(
            withOptionalFields(
              withSoundFields(task, generationTaskFields),
              generationTaskOptionalFields,
            ),
            ["createdAt", "updatedAt"],
            now,
          ),
        ),
      ),
      // Loaded first: ids are then remapped in records of a sound shape.
      agentSessions: withUniqueChildIds(
        withUniqueChildIds(
          yield* mapSteps(
            ownRecordsOf<AgentSession>(stored.agentSessions, "workspace.agentSessions"),
            (session) => loadAgentSession(soundSession(session, now), now),
          ),
          "steps",
          newId,
        ),
        "toolCalls",
        newId,
      ),
    },
    newId,
  );
  return repairActiveIds({
    ...withNovels,
    agentSessions: withNovels.agentSessions.map((session) =>
      pinProposalChapters(session, withNovels.novels),
    ),
    aiProviders,
    activeProviderId: activeIdIn(aiProviders, stored.activeProviderId),
    generationTasks: yield* mapSteps(withNovels.generationTasks, (task) =>
      recoverTaskAfterRestart(task, now),
    ),
    agentSkills,
    activeAgentSkillId: activeIdIn(agentSkills, stored.activeAgentSkillId),
    writingStyles,
    activeStyleId: activeIdIn(writingStyles, stored.activeStyleId),
    preferences: normalizePreferences(stored.preferences),
  });
}
