// The rows that the workspace document gives each mirrored table: one row per
// record, its values in the order of the table's columns (`mirrorColumns`).

import type {
  AgentSession,
  CanonEntry,
  Chapter,
  ChapterVersion,
  Character,
  CharacterMemory,
  ContextSummary,
  Foreshadow,
  GenerationTask,
  MemoryIssueResolution,
  Novel,
  PlotLine,
  Provider,
  Relationship,
  RelationshipChange,
  TimelineEvent,
  Volume,
  Workspace,
  WritingStyle,
} from "../workspace/types";
import { finish, mapSteps, type Steps } from "../workspace/steps";
import { mirrorDeleteOrder, type MirrorTable } from "./mirrorSql";

/** A value as the SQL bridge binds it: NULL, TEXT or a number. */
export type SqlValue = string | number | null;

/**
 * The tables whose rows come from the records; `chapter_search_texts` follows
 * from the chapters and their versions (`MirrorRows.chapters`).
 */
export type RecordTable = Exclude<MirrorTable, "chapter_search_texts">;

/** A table's rows in document order, and by key (the values of its primary key). */
export interface TableRows {
  list: SqlValue[][];
  byKey: Map<string, SqlValue[]>;
}

/** A chapter of the document with its novel's id. */
export interface MirroredChapter {
  novelId: string;
  chapter: Chapter;
}

/**
 * The rows of every table but `chapter_search_texts`, and each chapter by id,
 * from which that table's rows follow (`store/search/searchTexts.ts`): they
 * are made only for the chapters and versions that a run writes.
 * `consistent` is false when the document gives two rows one key, or a
 * relationship names a character that the document does not hold: rows that
 * the tables cannot take.
 */
export interface MirrorRows {
  tables: Record<RecordTable, TableRows>;
  chapters: Map<string, MirroredChapter>;
  consistent: boolean;
}

const compositeKeyTables: Partial<Record<RecordTable, number>> = { memory_issue_resolutions: 2 };

/** The key of a row of `table`: its first value, or its first two for a two-column key. */
function keyOf(table: RecordTable, values: SqlValue[]): string {
  const width = compositeKeyTables[table] ?? 1;
  return width === 1 ? String(values[0]) : JSON.stringify(values.slice(0, width));
}

const orNull = (value: string | number | null | undefined): SqlValue => value ?? null;
const flag = (value: boolean | null | undefined): number => (value === true ? 1 : 0);
const jsonOrNull = (value: unknown): SqlValue =>
  value === undefined || value === null ? null : JSON.stringify(value);
const jsonList = (value: unknown[] | null | undefined): string => JSON.stringify(value ?? []);
const textOrEmpty = (value: string | null | undefined): string => value ?? "";

/**
 * The rows are checked against the chapters that this same run writes: a
 * chapter reference that names no mirrored chapter (a chapter deleted since
 * the record was made) would fail its foreign key and with it every later run,
 * so a nullable reference is written as NULL and an agent session, whose
 * chapter is required, is left out of the tables with its steps and tool calls.
 */
class MirrorBuilder {
  readonly rows: MirrorRows;
  private readonly chapterIds = new Set<string>();
  private readonly novelIds = new Set<string>();
  private readonly characterIds = new Set<string>();

  constructor(private readonly workspace: Workspace) {
    const tables = {} as MirrorRows["tables"];
    for (const table of mirrorDeleteOrder) {
      if (table !== "chapter_search_texts") tables[table] = { list: [], byKey: new Map() };
    }
    this.rows = { tables, chapters: new Map(), consistent: true };
    for (const novel of workspace.novels) {
      this.novelIds.add(novel.id);
      for (const chapter of novel.chapters) this.chapterIds.add(chapter.id);
      for (const character of novel.characters) this.characterIds.add(character.id);
    }
  }

  /** Makes the rows, yielding after each record. */
  *steps(): Steps<MirrorRows> {
    for (const novel of this.workspace.novels) yield* this.novel(novel);
    yield* mapSteps(this.workspace.aiProviders, (provider) => this.provider(provider));
    yield* mapSteps(this.workspace.writingStyles, (style) => this.style(style));
    yield* mapSteps(this.workspace.generationTasks, (task) => this.task(task));
    yield* mapSteps(this.workspace.agentSessions, (session) => this.session(session));
    return this.rows;
  }

  private row(table: RecordTable, values: SqlValue[]): void {
    const rows = this.rows.tables[table];
    const key = keyOf(table, values);
    if (rows.byKey.has(key)) this.rows.consistent = false;
    rows.list.push(values);
    rows.byKey.set(key, values);
  }

  private chapterRef(id: string | null | undefined): SqlValue {
    return id != null && this.chapterIds.has(id) ? id : null;
  }

  private *novel(novel: Novel): Steps<void> {
    this.row("novels", [
      novel.id,
      novel.title,
      novel.author,
      novel.genre,
      novel.premise,
      novel.worldview,
      novel.targetWords,
      novel.outline,
      novel.createdAt,
      novel.updatedAt,
      orNull(novel.coverDataUrl),
      flag(novel.archived),
      jsonOrNull(novel.bookAuditReport),
      orNull(novel.summary),
    ]);
    yield;
    yield* mapSteps(novel.volumes, (volume) => this.volume(novel, volume));
    yield* mapSteps(novel.characters, (character) => this.character(novel, character));
    yield* mapSteps(novel.chapters, (chapter) => this.chapter(novel, chapter));
    for (const character of novel.characters) {
      yield* mapSteps(character.memories ?? [], (memory) => this.memory(character, memory));
    }
    yield* mapSteps(novel.relationships, (relationship) => this.relationship(novel, relationship));
    yield* mapSteps(novel.plotLines, (plotLine) => this.plotLine(novel, plotLine));
    yield* mapSteps(novel.timeline, (event) => this.timelineEvent(novel, event));
    yield* mapSteps(novel.foreshadows, (foreshadow) => this.foreshadow(novel, foreshadow));
    yield* mapSteps(novel.contextSummaries ?? [], (summary) => this.contextSummary(novel, summary));
    yield* mapSteps(novel.canonEntries ?? [], (entry) => this.canonEntry(novel, entry));
    yield* mapSteps(novel.memoryIssueResolutions ?? [], (resolution) =>
      this.issueResolution(novel, resolution),
    );
  }

  private volume(novel: Novel, volume: Volume): void {
    this.row("volumes", [
      volume.id,
      novel.id,
      volume.title,
      volume.outline,
      volume.order,
      orNull(volume.summary),
    ]);
  }

  private character(novel: Novel, character: Character): void {
    this.row("characters", [
      character.id,
      novel.id,
      character.name,
      character.role,
      character.age,
      character.identity,
      character.personality,
      character.bio,
      character.status,
      character.color,
      character.appearanceStatus ?? "未出场",
      flag(character.mustAppearNext),
    ]);
  }

  private chapter(novel: Novel, chapter: Chapter): void {
    this.row("chapters", [
      chapter.id,
      novel.id,
      chapter.number,
      chapter.title,
      chapter.status,
      chapter.targetWords,
      chapter.outline,
      chapter.content,
      chapter.summary,
      chapter.updatedAt,
      orNull(chapter.volumeId),
      textOrEmpty(chapter.goal),
      textOrEmpty(chapter.conflict),
      textOrEmpty(chapter.turningPoint),
      jsonList(chapter.characterIds),
      jsonList(chapter.plotLineIds),
      jsonList(chapter.foreshadowIds),
      orNull(chapter.styleId),
      jsonOrNull(chapter.intelligenceDraft),
      jsonOrNull(chapter.reviewReport),
    ]);
    this.rows.chapters.set(chapter.id, { novelId: novel.id, chapter });
    for (const version of chapter.versions) this.version(chapter, version);
  }

  private version(chapter: Chapter, version: ChapterVersion): void {
    this.row("chapter_versions", [
      version.id,
      chapter.id,
      version.label,
      version.content,
      version.createdAt,
    ]);
  }

  private memory(character: Character, memory: CharacterMemory): void {
    this.row("character_memories", [
      memory.id,
      character.id,
      this.chapterRef(memory.chapterId),
      memory.text,
      memory.createdAt,
    ]);
  }

  private relationship(novel: Novel, relationship: Relationship): void {
    if (
      !this.characterIds.has(relationship.sourceCharacterId) ||
      !this.characterIds.has(relationship.targetCharacterId)
    ) {
      this.rows.consistent = false;
    }
    this.row("character_relationships", [
      relationship.id,
      novel.id,
      relationship.sourceCharacterId,
      relationship.targetCharacterId,
      relationship.label,
      relationship.closeness,
      relationship.note,
      relationship.updatedAt,
    ]);
    for (const change of relationship.history ?? []) this.relationshipChange(relationship, change);
  }

  private relationshipChange(relationship: Relationship, change: RelationshipChange): void {
    this.row("relationship_history", [
      change.id,
      relationship.id,
      this.chapterRef(change.chapterId),
      change.text,
      orNull(change.closenessBefore),
      orNull(change.closenessAfter),
      change.createdAt,
    ]);
  }

  private plotLine(novel: Novel, plotLine: PlotLine): void {
    this.row("plot_lines", [
      plotLine.id,
      novel.id,
      plotLine.name,
      plotLine.type,
      plotLine.status,
      plotLine.progress,
      plotLine.summary,
      plotLine.nextEvent,
      jsonOrNull(plotLine.clues),
      jsonList(plotLine.completedEvents),
      jsonList(plotLine.pendingEvents),
      jsonList(plotLine.turningPoints),
      textOrEmpty(plotLine.climax),
      jsonList(plotLine.truthReveals),
    ]);
  }

  private timelineEvent(novel: Novel, event: TimelineEvent): void {
    this.row("timeline_events", [
      event.id,
      novel.id,
      event.date,
      event.title,
      this.chapterRef(event.chapterId),
      event.description,
      jsonOrNull(event.characterIds),
      jsonOrNull(event.plotLineIds),
    ]);
  }

  private foreshadow(novel: Novel, foreshadow: Foreshadow): void {
    this.row("foreshadows", [
      foreshadow.id,
      novel.id,
      foreshadow.title,
      foreshadow.status,
      foreshadow.description,
      this.chapterRef(foreshadow.introducedChapterId),
      this.chapterRef(foreshadow.latestChapterId),
      foreshadow.plannedResolution,
    ]);
  }

  private contextSummary(novel: Novel, summary: ContextSummary): void {
    this.row("context_summaries", [
      summary.id,
      novel.id,
      summary.fromChapter,
      summary.toChapter,
      summary.summary,
      jsonOrNull(summary.majorEvents),
      jsonOrNull(summary.characterChanges),
      jsonOrNull(summary.plotProgress),
      jsonOrNull(summary.foreshadows),
      jsonOrNull(summary.unresolvedConflicts),
      summary.createdAt,
      orNull(summary.sourceFingerprint),
      flag(summary.stale),
    ]);
  }

  private canonEntry(novel: Novel, entry: CanonEntry): void {
    this.row("canon_entries", [
      entry.id,
      novel.id,
      entry.kind ?? "fact",
      entry.category,
      entry.title,
      entry.content,
      this.chapterRef(entry.sourceChapterId),
      jsonList(entry.sourceChapterIds),
      textOrEmpty(entry.evidence),
      flag(entry.locked),
      entry.updatedAt,
      jsonList(entry.history),
    ]);
  }

  private issueResolution(novel: Novel, resolution: MemoryIssueResolution): void {
    this.row("memory_issue_resolutions", [
      novel.id,
      resolution.issueKey,
      resolution.issueFingerprint,
      resolution.disposition,
      resolution.note,
      resolution.resolvedAt,
    ]);
  }

  private provider(provider: Provider): void {
    this.row("ai_providers", [
      provider.id,
      provider.name,
      provider.baseUrl,
      provider.model,
      provider.temperature,
      provider.maxTokens,
      flag(provider.requiresApiKey),
      provider.id === this.workspace.activeProviderId ? 1 : 0,
      provider.inputPricePerMillion ?? 0,
      provider.outputPricePerMillion ?? 0,
      provider.protocol ?? "openai",
      orNull(provider.systemPromptSuffix),
      jsonList(provider.promptHistory),
    ]);
  }

  private style(style: WritingStyle): void {
    this.row("writing_styles", [
      style.id,
      style.name,
      JSON.stringify(style),
      style.id === this.workspace.activeStyleId ? 1 : 0,
    ]);
  }

  private task(task: GenerationTask): void {
    this.row("generation_tasks", [
      task.id,
      task.novelId,
      task.chapterId,
      task.action,
      task.status,
      task.providerId,
      orNull(task.error),
      task.createdAt,
      task.updatedAt,
      orNull(task.promptTokens),
      orNull(task.completionTokens),
      orNull(task.estimatedCost),
      task.priority ?? 0,
      orNull(task.partialOutput),
      task.recoveryAttempts ?? 0,
      orNull(task.previewDisposition),
      orNull(task.previewResolvedAt),
      orNull(task.cancelledAt),
    ]);
  }

  private session(session: AgentSession): void {
    if (!this.novelIds.has(session.novelId) || !this.chapterIds.has(session.chapterId)) return;
    this.row("agent_sessions", [
      session.id,
      session.novelId,
      session.chapterId,
      session.providerId,
      orNull(session.skillId),
      session.request,
      session.status,
      jsonOrNull(session.proposal),
      jsonOrNull(session.undoSnapshot),
      orNull(session.error),
      orNull(session.streamedText),
      session.createdAt,
      session.updatedAt,
    ]);
    session.steps.forEach((step, position) => {
      this.row("agent_steps", [
        step.id,
        session.id,
        step.label,
        step.status,
        orNull(step.detail),
        position,
      ]);
    });
    for (const call of session.toolCalls) {
      this.row("agent_tool_calls", [
        call.id,
        session.id,
        call.name,
        call.status,
        call.summary,
        call.createdAt,
      ]);
    }
  }
}

/** The rows of every mirrored table for `workspace`, made a record at a time. */
export function* mirrorRowSteps(workspace: Workspace): Steps<MirrorRows> {
  return yield* new MirrorBuilder(workspace).steps();
}

/** The rows of every mirrored table for `workspace`. */
export function buildMirrorRows(workspace: Workspace): MirrorRows {
  return finish(mirrorRowSteps(workspace));
}
