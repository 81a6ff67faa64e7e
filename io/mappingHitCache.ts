// The wizard's hit counts, kept between renders: the included chapters' plain
// texts are made once per chapter text, and the counts are recomputed only
// when the included chapters or the mappings' names change, never on a render
// that changed neither. The wizard counts a slice at a time (`counted`), so a
// long book's mapping step opens, and takes ticks and typing, while it counts.
import { runInSlices } from "../store/persistence/slices";
import { finish, type Steps } from "../store/workspace/steps";
import {
  countMappingHitsSteps,
  tokensOf,
  type EntityMapping,
  type HitTexts,
  type MappingHitStat,
} from "./entityMapping";
import type { ImportChapterDraft } from "./importDraftTypes";
import { importHtmlToText } from "./importText";

/** A chapter as the counts saw it: what they depend on. */
interface SeenChapter {
  chapter: ImportChapterDraft;
  include: boolean;
  title: string;
}

const seenOf = (chapters: readonly ImportChapterDraft[]): SeenChapter[] =>
  chapters.map((chapter) => ({ chapter, include: chapter.include, title: chapter.title }));

function sameChapters(seen: readonly SeenChapter[], chapters: readonly ImportChapterDraft[]) {
  return (
    chapters.length === seen.length &&
    chapters.every((chapter, index) => {
      const before = seen[index];
      return (
        before.chapter === chapter &&
        before.include === chapter.include &&
        before.title === chapter.title
      );
    })
  );
}

/** What the counts of `mappings` depend on. */
const mappingsKey = (mappings: readonly EntityMapping[]) =>
  JSON.stringify(mappings.map((mapping) => [mapping.id, mapping.enabled, tokensOf(mapping)]));

/** The mappings as they are now: typing in the wizard changes its own records. */
const snapshotOf = (mappings: readonly EntityMapping[]): EntityMapping[] =>
  mappings.map((mapping) => ({ ...mapping, aliases: [...mapping.aliases] }));

export class MappingHitCache {
  private readonly plainTexts = new Map<string, { html: string; text: string }>();
  /** The chapters the texts were made from, with what the counts depend on. */
  private seen: SeenChapter[] = [];
  private texts: HitTexts = [];
  private statsKey = "";
  private stats: MappingHitStat[] = [];
  /** The count under way in slices, and what it counts. */
  private running: {
    seen: SeenChapter[];
    key: string;
    steps: Steps<MappingHitStat[]>;
    answer: Promise<MappingHitStat[] | null>;
  } | null = null;
  /** How often the counts were computed (for the benchmark and the tests). */
  computations = 0;

  private *textsSteps(seen: readonly SeenChapter[]): Steps<HitTexts> {
    const chapters = seen.map(({ chapter }) => chapter);
    if (sameChapters(this.seen, chapters)) return this.texts;
    const texts: Array<{ title: string; text: string }> = [];
    for (const { chapter, include, title } of seen) {
      if (!include) continue;
      let cached = this.plainTexts.get(chapter.id);
      if (!cached || cached.html !== chapter.html) {
        cached = { html: chapter.html, text: importHtmlToText(chapter.html) };
        this.plainTexts.set(chapter.id, cached);
        yield;
      }
      texts.push({ title, text: cached.text });
    }
    this.texts = texts;
    this.seen = [...seen];
    this.statsKey = "";
    return texts;
  }

  private *countSteps(seen: SeenChapter[], mappings: EntityMapping[]): Steps<MappingHitStat[]> {
    const texts = yield* this.textsSteps(seen);
    const key = mappingsKey(mappings);
    if (key !== this.statsKey) {
      const stats = yield* countMappingHitsSteps(texts, mappings);
      this.stats = stats;
      this.statsKey = key;
      this.computations += 1;
    }
    return this.stats;
  }

  /** The same answer as `countMappingHits` of the draft's chapters and the mappings. */
  count(
    chapters: readonly ImportChapterDraft[],
    mappings: readonly EntityMapping[],
  ): MappingHitStat[] {
    return finish(this.countSteps(seenOf(chapters), snapshotOf(mappings)));
  }

  /** The counts when they are known without counting; null when they must be counted. */
  known(
    chapters: readonly ImportChapterDraft[],
    mappings: readonly EntityMapping[],
  ): MappingHitStat[] | null {
    return sameChapters(this.seen, chapters) && mappingsKey(mappings) === this.statsKey
      ? this.stats
      : null;
  }

  /**
   * `count`, a slice at a time with the page given a turn in between. Asked
   * again for the same chapters and names while it counts, it answers the
   * same count; a count for other ones gives the earlier up, which answers null.
   */
  counted(
    chapters: readonly ImportChapterDraft[],
    mappings: readonly EntityMapping[],
  ): Promise<MappingHitStat[] | null> {
    const key = mappingsKey(mappings);
    const running = this.running;
    if (running && running.key === key && sameChapters(running.seen, chapters))
      return running.answer;
    this.stop();
    const seen = seenOf(chapters);
    const steps = this.countSteps(seen, snapshotOf(mappings));
    // A count given up ends where it is, and answers no counts.
    const answer = runInSlices(steps).then(({ value }) => value ?? null);
    const entry = { seen, key, steps, answer };
    this.running = entry;
    void answer.finally(() => {
      if (this.running === entry) this.running = null;
    });
    return answer;
  }

  /** Gives up the count under way (the wizard closed or read another file). */
  stop(): void {
    // Ends the generator: the slices still to come find it done.
    this.running?.steps.return(undefined as unknown as MappingHitStat[]);
    this.running = null;
  }
}
