// The records of an import draft, apart from the code that reads a file into
// one, so that the name mapping can take them without importing the reader.
import type { Novel } from "../store/workspace/types";
import type { ImportFormat } from "./importText";

export interface ImportChapterDraft {
  id: string;
  sourceChapterId: string;
  /** Position in the file, from 0; breaks ties of `number`. */
  sourceIndex: number;
  number: number;
  title: string;
  volumeTitle: string;
  html: string;
  include: boolean;
}

export interface ImportDraft {
  fileName: string;
  format: ImportFormat;
  encoding: string;
  title: string;
  author: string;
  chapters: ImportChapterDraft[];
  warnings: string[];
  totalCharacters: number;
  imageCount: number;
  sourceNovel: Novel;
}
