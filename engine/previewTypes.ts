// The result of a writing action as it waits for the author: its records
// only, which the result texts name as the preview module does.

export interface PreviewSelection {
  from: number;
  to: number;
  text: string;
}

export type OutlineBriefField = "title" | "goal" | "conflict" | "turningPoint";

export interface OutlinePreview {
  action: "outline";
  title: string;
  goal: string;
  conflict: string;
  turningPoint: string;
  outline: string;
  raw: string;
  /**
   * The fields the model left unsaid, as copied from the chapter when the
   * answer came. One still holding that copy on confirmation was neither
   * proposed nor edited in the preview: the chapter keeps its current value.
   */
  fromChapter?: Partial<Record<OutlineBriefField, string>>;
}

export interface DraftPreview {
  action: "draft";
  title: string;
  /** Plain model text; it becomes paragraph HTML on confirmation. */
  content: string;
  wordCount: number;
  raw: string;
}

export type EditAction = "continue" | "polish" | "rewrite" | "expand" | "shrink";

export interface EditPreview {
  action: EditAction;
  content: string;
  wordCount: number;
  raw: string;
  /** The chapter HTML the edit was made against. */
  sourceContent: string;
  /** Only for the selection actions. */
  selection?: PreviewSelection;
  /**
   * The chapter HTML after the part a shortened 润色 worked on: the result
   * stands for that part alone, and confirmation keeps this after it.
   */
  keptAfter?: string;
}

export type Preview = OutlinePreview | DraftPreview | EditPreview;
