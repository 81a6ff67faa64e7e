// Every record of a kind has an id of its own. The page finds, edits and
// deletes records by id, and the database's tables key their rows by it: a
// document that repeats an id (a backup edited by hand, records copied outside
// the program) would have one edit change two records and fail every update of
// the tables. The first record keeps the id, and every reference to it; a
// later one gets a new id, which nothing refers to yet, so no record is lost.

/**
 * `records` with each record's id one that no earlier record of the kind has
 * (`seen`, which this adds to): a record whose id is not a non-empty text, or
 * repeats one, gets a new id from `makeId`; entries that are not records pass
 * as they are. The list itself when none needed one.
 */
export function withUniqueIds<T>(
  records: readonly T[],
  seen: Set<string>,
  makeId: () => string,
): T[] {
  let out: T[] | null = null;
  records.forEach((record, index) => {
    // Not a record: left for the reader of the list to refuse or skip.
    if (typeof record !== "object" || record === null) {
      out?.push(record);
      return;
    }
    const id = (record as { id?: unknown }).id;
    if (typeof id === "string" && id !== "" && !seen.has(id)) {
      seen.add(id);
      out?.push(record);
      return;
    }
    const fresh = makeId();
    seen.add(fresh);
    out ??= records.slice(0, index);
    out.push({ ...record, id: fresh });
  });
  return out ?? (records as T[]);
}

/**
 * `parents` with the records of each one's list `key` given ids unique across
 * all of them (a chapter's versions among the novel's, say). The list itself
 * when none needed one.
 */
export function withUniqueChildIds<P, K extends keyof P>(
  parents: readonly P[],
  key: K,
  makeId: () => string,
): P[] {
  const seen = new Set<string>();
  let changed = false;
  const out = parents.map((parent) => {
    const children = parent[key];
    if (!Array.isArray(children)) return parent;
    const unique = withUniqueIds(children, seen, makeId);
    if (unique === children) return parent;
    changed = true;
    return { ...parent, [key]: unique };
  });
  return changed ? out : (parents as P[]);
}

/**
 * One past `highest`, or, past the whole numbers a double holds exactly (a
 * hand-edited document), where one more is `highest` itself, the lowest whole
 * number above 0 that is not `taken`.
 */
function numberAfter(highest: number, taken: ReadonlySet<number>): number {
  if (highest + 1 > highest) return highest + 1;
  let free = 1;
  while (taken.has(free)) free += 1;
  return free;
}

const highestOf = (chapters: readonly { number: number }[]) =>
  chapters.reduce((most, chapter) => Math.max(most, chapter.number), 0);

/**
 * The number of a chapter added after `chapters`: past the highest rather
 * than the count, since a stored novel may skip numbers, and counting on from
 * the count gave two chapters one number.
 */
export function nextChapterNumber(chapters: readonly { number: number }[]): number {
  return chapterNumbersAfter(chapters, 1)[0];
}

/** The numbers of `count` chapters added one after another after `chapters`. */
export function chapterNumbersAfter(
  chapters: readonly { number: number }[],
  count: number,
): number[] {
  const taken = new Set(chapters.map((chapter) => chapter.number));
  let highest = highestOf(chapters);
  const numbers: number[] = [];
  for (let index = 0; index < count; index += 1) {
    const number = numberAfter(highest, taken);
    taken.add(number);
    highest = Math.max(highest, number);
    numbers.push(number);
  }
  return numbers;
}

/**
 * The chapters with numbers of their own: a chapter whose number an earlier
 * chapter of the novel has (a hand-edited or merged document) is numbered
 * after the highest, in list order, so that no other chapter changes. The
 * tables allow a number once in a novel; a repeat failed every update of them.
 * The list itself when no number repeats.
 */
export function withUniqueChapterNumbers<C extends { number: number }>(
  chapters: readonly C[],
): C[] {
  const taken = new Set(chapters.map((chapter) => chapter.number));
  if (taken.size === chapters.length) return chapters as C[];
  const seen = new Set<number>();
  let highest = highestOf(chapters);
  return chapters.map((chapter) => {
    if (!seen.has(chapter.number)) {
      seen.add(chapter.number);
      return chapter;
    }
    const number = numberAfter(highest, taken);
    taken.add(number);
    highest = Math.max(highest, number);
    return { ...chapter, number };
  });
}
