// What the import's worker does: it reads the chosen file into the wizard's
// draft off the page (archive, XML, text decoding, chapter split, draft and
// name candidates), and hands the steps that need the page's HTML parser and
// sanitiser to the page over `channel`. Kept apart from the worker's entry so
// that the page's tests can run it in-process.
//
// What crosses to the page is copied there on the page's thread, in one piece
// per message: so the chapters go in pieces of about `pieceCharacters`, both
// the pages the page cleans and the draft it takes in at the end.
import type { ImportRead } from "./importDraft";
import type { ImportChapterDraft, ImportDraft } from "./importDraftTypes";
import { readImport } from "./importDraft";
import type { EpubPage, PageWork, PictureSource } from "./pageWork";
import type { RichChapter } from "./richChapter";
import type { Chapter } from "../store/workspace/types";
import type { WorkerChannel } from "./workerChannel";

/** The file and its name (a file sent to a thread may arrive as a plain Blob). */
export interface ImportFileMessage {
  name: string;
  data: Blob;
}

/** The read's answer without its chapters, which follow in `pieces` pieces. */
export interface ImportReadHead {
  read: ImportRead;
  pieces: number;
}

/** One piece of the draft's chapters: its rows and the source novel's chapters they come from. */
export interface ImportReadPiece {
  rows: ImportChapterDraft[];
  sources: Chapter[];
}

/** Characters of chapter text per message to the page: its copy takes a few milliseconds. */
export const pieceCharacters = 256 * 1024;

/** Consecutive runs of `items`, each of about `pieceCharacters` by `size` (at least one item). */
export function inPieces<T>(items: readonly T[], size: (item: T) => number): T[][] {
  const pieces: T[][] = [];
  let piece: T[] = [];
  let characters = 0;
  for (const item of items) {
    if (piece.length > 0 && characters + size(item) > pieceCharacters) {
      pieces.push(piece);
      piece = [];
      characters = 0;
    }
    piece.push(item);
    characters += size(item);
  }
  if (piece.length > 0) pieces.push(piece);
  return pieces;
}

/** The page's steps, asked for over the channel a piece at a time; the page asks back for pictures. */
function pageWorkOver(channel: WorkerChannel): PageWork {
  return {
    async sanitize(htmls) {
      const cleaned: string[] = [];
      for (const piece of inPieces(htmls, (html) => html.length))
        cleaned.push(...(await channel.call<string[]>("sanitize", piece)));
      return cleaned;
    },
    async epubChapters(pages, first, pictures: PictureSource) {
      const stop = channel.handle("pictures", pictures);
      try {
        const chapters: Array<RichChapter | null> = [];
        let position = first;
        for (const piece of inPieces(pages, (page: EpubPage) => page.html.length)) {
          const made = await channel.call<Array<RichChapter | null>>(
            "epubChapters",
            piece,
            position,
          );
          position += made.filter((chapter) => chapter !== null).length;
          chapters.push(...made);
        }
        return chapters;
      } finally {
        stop();
      }
    },
  };
}

export function serveImport(channel: WorkerChannel): void {
  let pieces: ImportReadPiece[] = [];
  channel.handle("read", async ({ name, data }: ImportFileMessage): Promise<ImportReadHead> => {
    const read = await readImport(
      {
        name,
        size: data.size,
        arrayBuffer: () => data.arrayBuffer(),
        slice: (start, end) => data.slice(start, end),
      },
      pageWorkOver(channel),
    );
    const { draft } = read;
    // A draft row and the source chapter it comes from are at the same place.
    const indexes = inPieces(
      draft.chapters.map((_, index) => index),
      (index) => draft.chapters[index].html.length,
    );
    pieces = indexes.map((piece) => ({
      rows: piece.map((index) => draft.chapters[index]),
      sources: piece.map((index) => draft.sourceNovel.chapters[index]),
    }));
    const head: ImportDraft = {
      ...draft,
      chapters: [],
      sourceNovel: { ...draft.sourceNovel, chapters: [] },
    };
    return { read: { ...read, draft: head }, pieces: pieces.length };
  });
  channel.handle("piece", (index: number) => pieces[index]);
}
