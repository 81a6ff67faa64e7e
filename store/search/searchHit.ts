// One result of the chapter search, as the search page shows it.

import type { Id } from "../workspace/types";

export type SearchHitType = "chapter" | "version" | "annotation" | "scene";
export type SearchTargetSection = "chapters" | "versions" | "studio";

export interface SearchHit {
  /** The chapter's id. */
  id: Id;
  number: number;
  title: string;
  snippet: string;
  updatedAt: string;
  /** The chapter's length; absent on a hit that only the database found. */
  words?: number;
  searchKey: string;
  /** Absent counts as "chapter". */
  hitType?: SearchHitType;
  /** The version, annotation or scene card that matched. */
  hitId?: Id;
  hitLabel: string;
  targetSection: SearchTargetSection;
  targetStudioTab?: "editing" | "quality";
}

/** A chapter found by the database search. */
export interface DatabaseChapterHit {
  id: Id;
  number: number;
  title: string;
  snippet: string;
  updatedAt: string;
}

/** At most this many hits are shown, and asked of the database. */
export const searchResultLimit = 100;
