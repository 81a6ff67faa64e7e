// The steps of reading an imported file that need the page's HTML parser and
// its one sanitiser. The readers themselves need neither and run off the
// page in the import's worker; they hand these steps to the page through this
// interface (see ./pageWorkInPage for the page's side and ./importOffPage for
// the worker's link to it).
import type { RichChapter } from "./richChapter";

/** A page of an EPUB's reading order: its archive path and its text. */
export interface EpubPage {
  path: string;
  html: string;
}

/**
 * Data URLs of archive pictures by path (null for a path the archive lacks).
 * Each path named counts as one showing against the read's budget, so a
 * picture shown twice is named twice.
 */
export type PictureSource = (paths: string[]) => Promise<Record<string, string | null>>;

export interface PageWork {
  /** Each chapter's HTML through the allowlist sanitiser, in order. */
  sanitize(htmls: string[]): Promise<string[]>;
  /**
   * The chapters of EPUB pages, in order: each page parsed as HTML, cleaned,
   * its archive pictures embedded, its first heading taken as the title; null
   * for a page with neither text nor heading. An untitled chapter is named by
   * its position among the chapters found; `first` is the position of the
   * first chapter these pages may make.
   */
  epubChapters(
    pages: EpubPage[],
    first: number,
    pictures: PictureSource,
  ): Promise<Array<RichChapter | null>>;
}
