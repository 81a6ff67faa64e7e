// The page's side of an import: the steps that need its HTML parser and
// sanitiser, done a piece at a time with the page given back between pieces
// (so that a long book never holds it for long), and stopped when the import
// is given up.
import { epubPageChapter } from "./epubPages";
import { sanitizeHtml } from "./htmlSanitizer";
import type { PageWork } from "./pageWork";
import type { RichChapter } from "./richChapter";
import { workSlices } from "./yieldToPage";

function stopWhenAborted(signal: AbortSignal | undefined): void {
  if (signal?.aborted) throw signal.reason ?? new DOMException("aborted", "AbortError");
}

export function pageWorkInPage(signal?: AbortSignal): PageWork {
  return {
    async sanitize(htmls) {
      const slices = workSlices();
      const cleaned: string[] = [];
      for (const html of htmls) {
        await slices.pause();
        stopWhenAborted(signal);
        cleaned.push(sanitizeHtml(html));
      }
      return cleaned;
    },
    async epubChapters(pages, first, pictures) {
      const slices = workSlices();
      const chapters: Array<RichChapter | null> = [];
      let position = first;
      for (const page of pages) {
        await slices.pause();
        stopWhenAborted(signal);
        const chapter = await epubPageChapter(page, position, pictures);
        if (chapter) position += 1;
        chapters.push(chapter);
      }
      return chapters;
    },
  };
}
