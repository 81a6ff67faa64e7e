// The library's shelf: what the library shows of each novel (its card and
// figures), stored with every save beside the document (`shelf` of row 1 of
// `workspace_state`, store/stored_document.h). The page reads it at start-up
// in one small answer and shows the library while the whole document, which a
// long novel makes tens of megabytes, is still being read. A long cover is
// kept once, as the document's own piece of its text, and named here.

import type { Id, IsoTime, Novel, Workspace } from "../workspace/types";
import type { SqlHandle } from "./connection";

/** What the library shows of one novel. */
export interface NovelCard {
  id: Id;
  title: string;
  author: string;
  genre: string;
  premise: string;
  coverDataUrl?: string;
  archived?: boolean;
  updatedAt: IsoTime;
  chapterCount: number;
  doneCount: number;
}

/** The shelf as it is read: the cards, and what the shell needs to know at start. */
export interface Shelf {
  novels: NovelCard[];
  onboardingComplete: boolean;
}

/** A card as stored: a long cover named by the number of its piece. */
type StoredCard = Omit<NovelCard, "coverDataUrl"> & { coverDataUrl?: string; coverPiece?: number };

interface StoredShelf {
  /** The save that stored it with its document. */
  savedAt: string;
  novels: StoredCard[];
  onboardingComplete: boolean;
  /** The pieces of the covers, read along with the shelf. */
  covers: number[];
}

export function novelCard(novel: Novel): NovelCard {
  let doneCount = 0;
  for (const chapter of novel.chapters) if (chapter.status === "done") doneCount += 1;
  return {
    id: novel.id,
    title: novel.title,
    author: novel.author,
    genre: novel.genre,
    premise: novel.premise,
    ...(novel.coverDataUrl ? { coverDataUrl: novel.coverDataUrl } : {}),
    ...(novel.archived ? { archived: true } : {}),
    updatedAt: novel.updatedAt,
    chapterCount: novel.chapters.length,
    doneCount,
  };
}

/**
 * The shelf of `workspace`, saved at `savedAt`, as stored; `coverPiece` names
 * the piece that holds a cover's text, when the document keeps it as one.
 */
export function shelfText(
  workspace: Workspace,
  savedAt: string,
  coverPiece: (cover: string) => number | undefined,
): string {
  const covers: number[] = [];
  const novels = workspace.novels.map((novel): StoredCard => {
    const { coverDataUrl, ...card } = novelCard(novel);
    const piece = coverDataUrl === undefined ? undefined : coverPiece(coverDataUrl);
    if (piece === undefined) return coverDataUrl === undefined ? card : { ...card, coverDataUrl };
    covers.push(piece);
    return { ...card, coverPiece: piece };
  });
  const shelf: StoredShelf = {
    savedAt,
    novels,
    onboardingComplete: workspace.preferences.onboardingComplete === true,
    covers,
  };
  return JSON.stringify(shelf);
}

/**
 * The shelf and the texts of its covers, in one statement: of the same save.
 * Rows of a document stored whole, or by a version before the shelf, have none.
 */
const selectShelfSql = `SELECT shelf, updated_at,
  (SELECT json_group_object(id, text) FROM workspace_pieces WHERE id IN (
    SELECT value FROM json_each(workspace_state.shelf, '$.covers'))) AS covers
  FROM workspace_state WHERE id = 1 AND json_valid(shelf)`;

function isStoredCard(card: unknown): card is StoredCard {
  if (typeof card !== "object" || card === null) return false;
  const { id, title, chapterCount, doneCount } = card as Record<string, unknown>;
  return (
    typeof id === "string" &&
    typeof title === "string" &&
    Number.isInteger(chapterCount) &&
    Number.isInteger(doneCount)
  );
}

/**
 * The stored shelf, or null when there is none that belongs to the stored
 * document (or it cannot be read: the library then waits for the document).
 */
export async function readShelf(handle: Pick<SqlHandle, "select">): Promise<Shelf | null> {
  try {
    const [row] = await handle.select<{ shelf: unknown; updated_at: unknown; covers: unknown }>(
      selectShelfSql,
    );
    if (!row || typeof row.shelf !== "string") return null;
    const stored = JSON.parse(row.shelf) as StoredShelf;
    if (stored.savedAt !== row.updated_at || !Array.isArray(stored.novels)) return null;
    const covers = JSON.parse(typeof row.covers === "string" ? row.covers : "{}") as Record<
      string,
      string
    >;
    const novels = stored.novels.filter(isStoredCard).map(({ coverPiece, ...card }): NovelCard => {
      if (coverPiece === undefined) return card;
      const text = covers[String(coverPiece)];
      return text === undefined ? card : { ...card, coverDataUrl: JSON.parse(text) as string };
    });
    return { novels, onboardingComplete: stored.onboardingComplete === true };
  } catch {
    return null;
  }
}
