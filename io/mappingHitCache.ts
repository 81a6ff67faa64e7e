// The wizard's hit counts, kept between renders: the included chapters' plain
// texts are made once per chapter text, and the counts are recomputed only
// when the included chapters or the mappings' names change, never on a render
// that changed neither.
import {
  countMappingHitsIn,
  tokensOf,
  type EntityMapping,
  type HitTexts,
  type MappingHitStat,
} from "./entityMapping";
import type { ImportChapterDraft } from "./importDraftTypes";
import { importHtmlToText } from "./importText";

export class MappingHitCache {
  private readonly plainTexts = new Map<string, { html: string; text: string }>();
  /** The chapters the texts were made from, with what the counts depend on. */
  private seen: Array<{ chapter: ImportChapterDraft; include: boolean; title: string }> = [];
  private texts: HitTexts = [];
  private statsKey = "";
  private stats: MappingHitStat[] = [];
  /** How often the counts were computed (for the benchmark and the tests). */
  computations = 0;

  private unchanged(chapters: readonly ImportChapterDraft[]): boolean {
    return (
      chapters.length === this.seen.length &&
      chapters.every((chapter, index) => {
        const seen = this.seen[index];
        return (
          seen.chapter === chapter &&
          seen.include === chapter.include &&
          seen.title === chapter.title
        );
      })
    );
  }

  private textsOf(chapters: readonly ImportChapterDraft[]): HitTexts {
    if (this.unchanged(chapters)) return this.texts;
    const included = chapters.filter((chapter) => chapter.include);
    this.texts = included.map((chapter) => {
      let cached = this.plainTexts.get(chapter.id);
      if (!cached || cached.html !== chapter.html) {
        cached = { html: chapter.html, text: importHtmlToText(chapter.html) };
        this.plainTexts.set(chapter.id, cached);
      }
      return { title: chapter.title, text: cached.text };
    });
    this.seen = chapters.map((chapter) => ({
      chapter,
      include: chapter.include,
      title: chapter.title,
    }));
    this.statsKey = "";
    return this.texts;
  }

  /** The same answer as `countMappingHits` of the draft's chapters and the mappings. */
  count(
    chapters: readonly ImportChapterDraft[],
    mappings: readonly EntityMapping[],
  ): MappingHitStat[] {
    const texts = this.textsOf(chapters);
    const key = JSON.stringify(
      mappings.map((mapping) => [mapping.id, mapping.enabled, tokensOf(mapping)]),
    );
    if (key !== this.statsKey) {
      this.stats = countMappingHitsIn(texts, mappings);
      this.statsKey = key;
      this.computations += 1;
    }
    return this.stats;
  }
}
