// A novel as the e-book and word-processor exports write it: the front
// matter's fields and the chapters in order, each chapter's HTML already
// turned into its text paragraphs. Preparing it needs the page's HTML parser;
// writing the files from it needs nothing of the page, so that part can run
// on a worker thread.
import type { Chapter, Novel } from "../store/workspace/types";
import { chapterParagraphs } from "./chapterParagraphs";
import { chaptersInOrder } from "./exportTemplate";
import { workSlices } from "./yieldToPage";

export type ExportNovel = Pick<
  Novel,
  "id" | "title" | "author" | "coverDataUrl" | "exportTemplates" | "activeExportTemplateId"
> & { chapters: ReadonlyArray<Pick<Chapter, "number" | "title" | "content">> };

export type ExportFrontMatter = Omit<ExportNovel, "chapters">;

export interface ExportChapter {
  number: number;
  title: string;
  paragraphs: string[];
}

export interface ExportBook extends ExportFrontMatter {
  chapters: ExportChapter[];
}

/** The front matter's fields alone (a plain copy that a worker can be sent). */
export function frontMatter(novel: ExportNovel): ExportFrontMatter {
  return {
    id: novel.id,
    title: novel.title,
    author: novel.author,
    coverDataUrl: novel.coverDataUrl,
    exportTemplates: novel.exportTemplates,
    activeExportTemplateId: novel.activeExportTemplateId,
  };
}

/** A batch is handed on once it holds this many characters of text. */
const BATCH_CHARACTERS = 1_000_000;

/**
 * The chapters in order with their paragraphs, handed to `receive` a batch at
 * a time (one per slice of work, never much above a million characters); the
 * page gets a turn between slices.
 */
export async function prepareChapters(
  novel: ExportNovel,
  receive: (batch: ExportChapter[]) => void,
): Promise<void> {
  const slices = workSlices();
  let batch: ExportChapter[] = [];
  let characters = 0;
  for (const chapter of chaptersInOrder(novel.chapters)) {
    const paragraphs = chapterParagraphs(chapter.content);
    batch.push({ number: chapter.number, title: chapter.title, paragraphs });
    characters += paragraphs.reduce((sum, text) => sum + text.length, chapter.title.length);
    if (characters >= BATCH_CHARACTERS || slices.due()) {
      receive(batch);
      batch = [];
      characters = 0;
      await slices.pause();
    }
  }
  if (batch.length > 0) receive(batch);
}

/** The whole book, prepared in the page. */
export async function prepareExportBook(novel: ExportNovel): Promise<ExportBook> {
  const chapters: ExportChapter[] = [];
  await prepareChapters(novel, (batch) => chapters.push(...batch));
  return { ...frontMatter(novel), chapters };
}
