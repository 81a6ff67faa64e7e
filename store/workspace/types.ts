// The records of the workspace document: the one JSON object that holds all of
// the author's data in the page. Fields marked optional may be absent in a
// stored document (or in a freshly created record); `normalizeWorkspace` fills
// them with their defaults when the document is loaded.

import type { PromptVersion, Provider, ProviderProtocol } from "../../gateway/providers";

export type { PromptVersion, Provider, ProviderProtocol };

/** Record ids: random UUIDs for new records, fixed texts for built-ins. */
export type Id = string;
/** ISO-8601 time in UTC with milliseconds, as made by `nowIso`. */
export type IsoTime = string;

// ---------------------------------------------------------------------------
// Top level

export interface Workspace {
  novels: Novel[];
  activeNovelId: Id | null;
  activeChapterId: Id | null;
  aiProviders: Provider[];
  activeProviderId: Id | null;
  /** Newest first. */
  generationTasks: GenerationTask[];
  /** Newest first. */
  agentSessions: AgentSession[];
  agentSkills: AgentSkill[];
  activeAgentSkillId: Id | null;
  writingStyles: WritingStyle[];
  activeStyleId: Id | null;
  preferences: Preferences;
}

export type ThemePreference = "system" | "light" | "dark";

/**
 * User settings. A workspace created from scratch holds only the first four
 * fields until its next load; readers use the defaults for absent ones.
 */
export interface Preferences {
  theme: ThemePreference;
  autoBackupMinutes: number;
  maxAutoBackups: number;
  onboardingComplete: boolean;
  monthlyBudget?: number;
  uiScale?: number;
  focusMode?: boolean;
  writingReminderDays?: number;
  syncDirectory?: string;
}

// ---------------------------------------------------------------------------
// Novel and its structure

export interface Novel {
  id: Id;
  title: string;
  author: string;
  genre: string;
  premise: string;
  worldview: string;
  targetWords: number;
  outline: string;
  createdAt: IsoTime;
  updatedAt: IsoTime;
  coverDataUrl?: string;
  archived?: boolean;
  bookAuditReport?: BookAuditReport | null;
  summary?: string;
  volumes: Volume[];
  chapters: Chapter[];
  characters: Character[];
  relationships: Relationship[];
  plotLines: PlotLine[];
  timeline: TimelineEvent[];
  foreshadows: Foreshadow[];
  contextSummaries?: ContextSummary[];
  /** Newest first. */
  canonEntries?: CanonEntry[];
  /** Newest first. */
  storyBranches?: StoryBranch[];
  memoryIssueResolutions?: MemoryIssueResolution[];
  dailyWordGoal?: number;
  exportTemplates?: ExportTemplate[];
  activeExportTemplateId?: string | null;
}

export interface Volume {
  id: Id;
  title: string;
  outline: string;
  /** 1-based position; lists are shown sorted by it. */
  order: number;
  summary?: string;
}

export type ChapterStatus = "draft" | "writing" | "done";
export type ChapterWorkflowStatus = "planned" | "drafting" | "review" | "done";
export type ChapterPacing = "slow" | "balanced" | "fast";

export interface Chapter {
  id: Id;
  number: number;
  title: string;
  status: ChapterStatus;
  workflowStatus?: ChapterWorkflowStatus;
  targetWords: number;
  outline: string;
  /** HTML paragraphs as the rich-text editor produces them. */
  content: string;
  summary: string;
  updatedAt: IsoTime;
  volumeId?: Id | null;
  goal?: string;
  conflict?: string;
  turningPoint?: string;
  pacing?: ChapterPacing;
  characterIds?: Id[];
  plotLineIds?: Id[];
  foreshadowIds?: Id[];
  dependencyIds?: Id[];
  styleId?: Id | null;
  locked?: boolean;
  bookmarked?: boolean;
  intelligenceDraft?: IntelligenceDraft | null;
  reviewReport?: ReviewReport | null;
  /** Newest first. */
  versions: ChapterVersion[];
  /** Newest first. */
  annotations?: Annotation[];
  /** In `order` 1 to n. */
  sceneCards?: SceneCard[];
}

export interface ChapterVersion {
  id: Id;
  label: string;
  content: string;
  createdAt: IsoTime;
}

export interface Annotation {
  id: Id;
  text: string;
  quote: string;
  resolved: boolean;
  createdAt: IsoTime;
}

export interface SceneCard {
  id: Id;
  title: string;
  location: string;
  time: string;
  viewpoint: string;
  goal: string;
  conflict: string;
  outcome: string;
  order: number;
}

/** The form content of the scene editor: a scene card without id and order. */
export type SceneDraft = Omit<SceneCard, "id" | "order">;

// ---------------------------------------------------------------------------
// Story memory

export type AppearanceStatus = "未出场" | "已出场" | "已退场";

export interface Character {
  id: Id;
  name: string;
  role: string;
  age: string;
  identity: string;
  personality: string;
  bio: string;
  status: string;
  /** "#" and six hexadecimal digits. */
  color: string;
  appearanceStatus?: AppearanceStatus;
  mustAppearNext?: boolean;
  /** Newest first. */
  memories?: CharacterMemory[];
}

export interface CharacterMemory {
  id: Id;
  chapterId: Id | null;
  text: string;
  createdAt: IsoTime;
}

/** Directed from source to target. */
export interface Relationship {
  id: Id;
  sourceCharacterId: Id;
  targetCharacterId: Id;
  label: string;
  /** 0 to 100. */
  closeness: number;
  note: string;
  updatedAt: IsoTime;
  /** Newest first. */
  history?: RelationshipChange[];
}

export interface RelationshipChange {
  id: Id;
  chapterId: Id | null;
  text: string;
  closenessBefore: number;
  closenessAfter: number;
  createdAt: IsoTime;
}

export type PlotLineType = "主线" | "支线" | "感情线" | "势力线";
export type PlotLineStatus = "进行中" | "已完成" | "暂停";

export interface PlotLine {
  id: Id;
  name: string;
  type: PlotLineType;
  status: PlotLineStatus;
  /** 0 to 100 per cent. */
  progress: number;
  summary: string;
  nextEvent: string;
  clues: string[];
  completedEvents?: string[];
  pendingEvents?: string[];
  turningPoints?: string[];
  climax?: string;
  truthReveals?: string[];
}

export interface TimelineEvent {
  id: Id;
  /** Story date as free text, such as "第 1 天 · 22:40". */
  date: string;
  title: string;
  chapterId: Id | null;
  description: string;
  characterIds?: Id[];
  plotLineIds?: Id[];
}

export type ForeshadowStatus = "待推进" | "推进中" | "已回收";

export interface Foreshadow {
  id: Id;
  title: string;
  status: ForeshadowStatus;
  description: string;
  introducedChapterId: Id | null;
  latestChapterId: Id | null;
  plannedResolution: string;
}

export type CanonKind = "rule" | "location" | "organization" | "item" | "secret" | "fact";
export type CanonCategory = "不可更改" | "允许演化" | "秘密设定";

/** An entry of the story bible. */
export interface CanonEntry {
  id: Id;
  kind?: CanonKind;
  category: CanonCategory;
  title: string;
  content: string;
  sourceChapterId: Id | null;
  sourceChapterIds?: Id[];
  evidence?: string;
  locked: boolean;
  updatedAt: IsoTime;
  /** Earlier contents, newest first. */
  history?: CanonVersion[];
}

export interface CanonVersion {
  id: Id;
  content: string;
  createdAt: IsoTime;
}

/** A summary of a range of chapters kept by the story memory. */
export interface ContextSummary {
  id: Id;
  fromChapter: number;
  toChapter: number;
  summary: string;
  majorEvents: string[];
  characterChanges: string[];
  plotProgress: string[];
  foreshadows: string[];
  unresolvedConflicts: string[];
  createdAt: IsoTime;
  sourceFingerprint?: string;
  stale: boolean;
}

export interface MemoryIssueResolution {
  issueKey: string;
  issueFingerprint: string;
  disposition: "acknowledged" | "ignored";
  note: string;
  resolvedAt: IsoTime;
}

export type ExportPageSize = "网文" | "A5" | "A4";

export interface ExportTemplate {
  id: string;
  name: string;
  pageSize: ExportPageSize;
  fontFamily: string;
  fontSize: number;
  lineHeight: number;
  paragraphIndent: number;
}

export type StoryBranchStatus = "试验中" | "已采用" | "已放弃";

/** A trial direction for a chapter, kept beside the manuscript. */
export interface StoryBranch {
  id: Id;
  name: string;
  fromChapterId: Id;
  targetChapterId: Id;
  premise: string;
  content: string;
  status: StoryBranchStatus;
  createdAt: IsoTime;
  updatedAt: IsoTime;
}

// ---------------------------------------------------------------------------
// Model results stored on chapters and novels

export type IntelligenceItemType =
  "character_status" | "new_character" | "relationship" | "plot" | "foreshadow" | "timeline";

/** One proposed change of a story-fact draft. */
export interface IntelligenceItem {
  id: Id;
  type: IntelligenceItemType;
  title: string;
  description: string;
  selected: boolean;
  characterName?: string;
  status?: string;
  role?: string;
  identity?: string;
  appearanceStatus?: AppearanceStatus;
  mustAppearNext?: boolean;
  sourceName?: string;
  targetName?: string;
  label?: string;
  closenessDelta?: number;
  plotName?: string;
  progressDelta?: number;
  nextEvent?: string;
  foreshadowStatus?: ForeshadowStatus;
  date?: string;
  characterNames?: string[];
  plotNames?: string[];
}

/** Story facts extracted from a chapter, waiting to be applied or discarded. */
export interface IntelligenceDraft {
  id: Id;
  createdAt: IsoTime;
  summary: string;
  items: IntelligenceItem[];
  sourceTaskId?: Id;
}

export interface ReviewDimension {
  name: string;
  score: number;
  issues: string[];
  suggestions: string[];
}

export interface ReviewReport {
  id: Id;
  createdAt: IsoTime;
  overallScore: number;
  summary: string;
  dimensions: ReviewDimension[];
}

export type BookAuditSeverity = "error" | "warning" | "info";

export interface BookAuditIssue {
  category: string;
  severity: BookAuditSeverity;
  title: string;
  detail: string;
  chapterNumbers: number[];
  evidence: string;
  suggestion: string;
}

export interface BookAuditReport {
  id: Id;
  createdAt: IsoTime;
  summary: string;
  issues: BookAuditIssue[];
}

// ---------------------------------------------------------------------------
// Generation queue

export type GenerationAction =
  "outline" | "draft" | "continue" | "polish" | "rewrite" | "expand" | "shrink" | "sync" | "review";

export type GenerationTaskStatus = "queued" | "running" | "completed" | "failed" | "cancelled";
export type PreviewDisposition = "pending" | "accepted" | "discarded";

export interface GenerationTask {
  id: Id;
  novelId: Id;
  chapterId: Id;
  action: GenerationAction;
  status: GenerationTaskStatus;
  providerId: Id;
  error?: string;
  createdAt: IsoTime;
  updatedAt: IsoTime;
  promptTokens?: number;
  completionTokens?: number;
  estimatedCost?: number;
  /** Larger runs first; absent counts as 0. */
  priority?: number;
  partialOutput?: string;
  /** Absent counts as 0. */
  recoveryAttempts?: number;
  previewDisposition?: PreviewDisposition;
  previewResolvedAt?: IsoTime;
  cancelledAt?: IsoTime;
}

// ---------------------------------------------------------------------------
// Agents, skills and styles

export type AgentTool =
  | "read_novel_setting"
  | "read_chapter"
  | "read_characters"
  | "read_plot_lines"
  | "read_foreshadows"
  | "propose_chapter_change"
  | "propose_memory_change";

export interface AgentSkill {
  id: Id;
  name: string;
  description: string;
  instructions: string;
  /** Tool names; stored documents may hold names this version does not know. */
  allowedTools: string[];
  requireConfirmation: boolean;
  builtin: boolean;
}

export interface WritingStyle {
  id: Id;
  name: string;
  description: string;
  tropes: string;
  vocabulary: string;
  bannedWords: string;
  dialogueRequirements: string;
  descriptionPreferences: string;
}

export type AgentChangeOperation = "update" | "create";

export interface AgentChapterChange {
  id: Id;
  selected: boolean;
  operation: AgentChangeOperation;
  chapterNumber?: number;
  /**
   * The chapter an update aims at: the one numbered `chapterNumber` when the
   * proposal was made, whatever its number is by the time it is applied.
   * Absent in proposals stored before it was kept.
   */
  chapterId?: Id;
  title: string;
  goal: string;
  conflict: string;
  turningPoint: string;
  outline: string;
  content?: string;
  characterNames: string[];
  plotLineNames: string[];
  foreshadowTitles: string[];
}

export interface AgentCharacterChange {
  id: Id;
  selected: boolean;
  operation: AgentChangeOperation;
  name: string;
  role: string;
  age: string;
  identity: string;
  personality: string;
  bio: string;
  status: string;
  /** Absent when an update does not name it: the character keeps its own. */
  mustAppearNext?: boolean;
}

/** Type, status and progress are absent when an update does not give them (a create always has them). */
export interface AgentPlotLineChange {
  id: Id;
  selected: boolean;
  operation: AgentChangeOperation;
  name: string;
  type?: PlotLineType;
  status?: PlotLineStatus;
  progress?: number;
  summary: string;
  nextEvent: string;
  clues: string[];
}

export interface AgentForeshadowChange {
  id: Id;
  selected: boolean;
  operation: AgentChangeOperation;
  title: string;
  /** Absent when an update does not give it (a create always has it). */
  status?: ForeshadowStatus;
  description: string;
  plannedResolution: string;
}

export interface AgentTimelineChange {
  id: Id;
  selected: boolean;
  operation: AgentChangeOperation;
  title: string;
  date: string;
  description: string;
  chapterNumber?: number;
  /** As on `AgentChapterChange`: the chapter numbered `chapterNumber` when proposed. */
  chapterId?: Id;
  characterNames: string[];
  plotLineNames: string[];
}

export interface AgentSettingChange {
  id: Id;
  selected: boolean;
  premise?: string;
  worldview?: string;
  outline?: string;
}

export interface AgentProposal {
  summary: string;
  changes: AgentChapterChange[];
  characterChanges?: AgentCharacterChange[];
  plotLineChanges?: AgentPlotLineChange[];
  foreshadowChanges?: AgentForeshadowChange[];
  timelineChanges?: AgentTimelineChange[];
  settingChange?: AgentSettingChange;
}

export type AgentRecordKind =
  "chapter" | "character" | "plotLine" | "foreshadow" | "timeline" | "setting";

/**
 * One record an agent apply changed: the fields it set, as they were before
 * (a field missing from `before` was absent) and as the apply left them. The
 * setting record is the novel's premise, worldview and outline; its id is
 * the novel's.
 */
export interface AgentRecordChange {
  kind: AgentRecordKind;
  id: Id;
  /** The apply created the record; undo removes it. */
  created: boolean;
  fields: string[];
  before: Record<string, unknown>;
  after: Record<string, unknown>;
}

export interface AgentUndoSnapshot {
  /** The chapters the apply updated, as they were before. */
  previousChapters: Chapter[];
  createdChapterIds: Id[];
  /** Every record the apply changed; undo restores those the author has not changed since. */
  changes?: AgentRecordChange[];
  /**
   * The whole novel before the apply, as an earlier version stored it in
   * place of `changes`; undo works the changes out from it.
   */
  previousNovel?: Novel;
}

export type AgentSessionStatus =
  "planning" | "awaiting_confirmation" | "completed" | "cancelled" | "failed";
export type AgentStepStatus = "pending" | "running" | "completed" | "failed";

export interface AgentStep {
  id: Id;
  label: string;
  status: AgentStepStatus;
  detail?: string;
}

export interface AgentToolCall {
  id: Id;
  name: string;
  status: "completed";
  summary: string;
  createdAt: IsoTime;
}

/** One agent run on a chapter, from the author's request to the proposal and its apply. */
export interface AgentSession {
  id: Id;
  novelId: Id;
  chapterId: Id;
  providerId: Id;
  skillId?: Id | null;
  request: string;
  status: AgentSessionStatus;
  proposal?: AgentProposal;
  undoSnapshot?: AgentUndoSnapshot;
  /** When the author undid the apply (the record keeps status `completed`). */
  undoneAt?: IsoTime;
  error?: string;
  /** The proposal answer, cut to its first 16,000 characters. */
  streamedText?: string;
  createdAt: IsoTime;
  updatedAt: IsoTime;
  steps: AgentStep[];
  toolCalls: AgentToolCall[];
}
