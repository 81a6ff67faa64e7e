// The database search over the mirror's full-text table: one row per text of a
// chapter (its own, and each saved version's), as the live search reads it,
// lower-cased. A query matches as typed, or with each run of white space in
// it read as one space, as the chapters' own texts hold their paragraph
// breaks and indents (the live search matches alike: `holdsNeedle`). A query
// of three characters or more is a phrase of the trigram index, ranked by it;
// one of one or two characters is found through the index's instances of the
// trigrams that begin with it, or, when it is common, looked for in the
// novel's texts, chapter by chapter, until enough are found.
// The database answers the chapters' own hits in rank order (chapter order
// below three characters), the versions' hits in chapter order, and for each
// the passage around its first match, never a whole text. Only what is shown
// is read: at most 100 chapters, and versions only while fewer hold the query.

import { isDesktopShell } from "../../frame/desktop";
import { openDatabase, type SqlHandle } from "../persistence/connection";
import { databaseUrl } from "../workspace/constants";
import { spacedNeedle } from "./liveSearch";
import { searchResultLimit } from "./searchHit";

/** The trigram index cannot match fewer characters than this. */
export const fullTextMinimumLength = 3;

/**
 * How much of a text around its first match the database answers, in
 * characters: the snippet takes 55 before the match and 110 after it, once
 * the text (plain already) is read as plain text again.
 */
export const cutBefore = 80;
export const cutAfter = 160;

/** A text as one full-text phrase: double quotes doubled, the whole quoted. */
const phrase = (value: string) => `'"' || replace(${value}, '"', '""') || '"'`;

/**
 * The most characters of a query that the full-text index is asked for. The
 * index reads every trigram of a phrase apart, a millisecond or so each in a
 * long novel (seconds for a pasted page, which held a database connection so
 * long that a few such searches held the saves waiting for one); a longer
 * query is asked for by its first characters, and the texts found are then
 * looked through for the whole of it.
 */
export const phraseMaximumLength = 32;

/**
 * The full-text query of the query as typed ($3) or with its runs of white
 * space made one space ($5; null when that is the same), each at most
 * `phraseMaximumLength` characters.
 */
const phrases = (() => {
  const cut = (value: string) => phrase(`substr(${value}, 1, ${phraseMaximumLength})`);
  return `${cut("$3")} || CASE WHEN $5 IS NULL THEN '' ELSE ' OR ' || ${cut("$5")} END`;
})();

/**
 * Where the first match of the query begins in `text` (from 1; 0 without
 * one): of `typed`, or of `spaced` (null when it is the same as typed).
 */
function firstMatch(text: string, typed: string, spaced: string): string {
  const at = (needle: string) => `nullif(instr(${text}, ${needle}), 0)`;
  return `CASE WHEN ${spaced} IS NULL THEN instr(${text}, ${typed}) ELSE coalesce(min(${at(typed)}, ${at(spaced)}), ${at(typed)}, ${at(spaced)}, 0) END`;
}

/**
 * The chapters of the novel ($1) to search: $2, their ids as JSON, or null for
 * every chapter of the novel the tables hold (most searches: a list of 1,500
 * ids costs the call more than the search itself).
 */
const searched = (chapter: string) =>
  `${chapter}.novel_id = $1 AND ($2 IS NULL OR ${chapter}.id IN (SELECT value FROM json_each($2)))`;

/**
 * From this many occurrences of a query of one or two characters, the
 * database walks the novel's chapters in order until 100 hold it, rather than
 * ordering every text it occurs in (a character that common is found within
 * the first lines of most chapters). Below it, the texts are found through
 * the index, which reads each occurrence.
 */
export const walkFrom = 20000;

/**
 * The texts among `source` (the ids found), the chapters' own or the
 * versions', with their `score` and their chapter's number.
 */
const foundTexts = (source: string, own: boolean, score = "0", holds = "1") =>
  `SELECT t.id, ${score}, c.chapter_number FROM ${source} m CROSS JOIN chapter_search_texts t INDEXED BY idx_chapter_search_texts_row ON t.id = m.id AND t.version_id ${own ? "=" : "<>"} '' CROSS JOIN chapters c ON c.id = t.chapter_id WHERE ${searched("c")} AND ${holds}`;

/** The novel's chapters in order, with their own texts or their versions' that hold the query. */
const walkedTexts = (own: boolean) =>
  `SELECT t.id, 0, c.chapter_number FROM chapters c INDEXED BY idx_chapters_novel_number JOIN chapter_search_texts t ON t.chapter_id = c.id AND t.version_id ${own ? "=" : "<>"} '' WHERE ${searched("c")} AND instr(t.text, $3) > 0`;

/**
 * A limit of `rows` (-1: none) while `condition` holds, else 0. SQLite works
 * out a limit once, before the query reads a row, and reads none for a limit
 * of 0; a condition in WHERE would be tested on every row read.
 */
const limitWhile = (condition: string, rows: number) =>
  `LIMIT (SELECT CASE WHEN ${condition} THEN ${rows} ELSE 0 END)`;

const limit = searchResultLimit;

/** The index's instances of the trigrams that begin with the query. */
const instances = "chapter_search_instances WHERE term >= $3 AND term < $3 || char(1114111)";

/**
 * Per path ($3 the query): the tables it reads first (`before`); `own`, the
 * chapters' own texts that hold the query, at most 100 in the order shown (the
 * index's rank and the chapter's number from three characters, else the
 * number); `versions`, the versions' texts that hold it, while `fewer`
 * (fewer than 100 chapters hold it) says to look for them.
 */
const fewer = `(SELECT count(*) FROM own) < ${limit}`;
// A text found by the first characters of a longer query holds the whole of
// it, or is dropped (the text is read only then).
const holdsWhole = `(length($3) <= ${phraseMaximumLength} OR ${firstMatch("t.text", "$3", "$5")} > 0)`;
const phrasePath = {
  before: `matched AS MATERIALIZED (SELECT rowid AS id, rank AS score FROM chapter_search WHERE chapter_search MATCH ${phrases})`,
  own: `${foundTexts("matched", true, "m.score", holdsWhole)} ORDER BY m.score, c.chapter_number LIMIT ${limit}`,
  versions: `${foundTexts("matched", false, "0", holdsWhole)} ${limitWhile(fewer, -1)}`,
};

// Shorter queries: the indexed texts end with two line feeds, so every
// occurrence of one or two characters begins a trigram. A rare query is
// looked up through the index; a common one in the texts themselves, in
// chapter order.
const common = "(SELECT common FROM frequency)";
const rare = `NOT ${common}`;
const shortPath = {
  before: `frequency AS MATERIALIZED (SELECT count(*) >= ${walkFrom} AS common FROM (SELECT 1 FROM ${instances} LIMIT ${walkFrom})),
matched AS MATERIALIZED (SELECT DISTINCT doc AS id FROM ${instances} ${limitWhile(rare, -1)})`,
  own: `SELECT * FROM (${walkedTexts(true)} ORDER BY c.chapter_number ${limitWhile(common, limit)}) UNION ALL SELECT * FROM (${foundTexts("matched", true)} ORDER BY c.chapter_number ${limitWhile(rare, limit)})`,
  versions: `SELECT * FROM (${walkedTexts(false)} ${limitWhile(`${common} AND ${fewer}`, -1)}) UNION ALL SELECT * FROM (${foundTexts("matched", false)} ${limitWhile(`${rare} AND ${fewer}`, -1)})`,
};

const paths = { phrase: phrasePath, pair: shortPath, single: shortPath };

export type SearchPath = keyof typeof paths;

/**
 * The passage around the first match of the query (`needle` as typed and
 * `spaced`, parameters) in the text row `f`, and whether the text goes on
 * before and after it: the columns `cut`, `cutBefore` and `cutAfter`, each
 * null where `when` does not hold.
 */
function cutColumns(needle: string, spaced: string, when = "1"): string {
  const source = "coalesce(f.original, f.text)";
  // The indexed text ends with two line feeds that its original does not have.
  const sourceLength = `length(${source}) - CASE WHEN f.original IS NULL THEN 2 ELSE 0 END`;
  // The match is found in the lower-cased text, and the passage cut from the
  // text as written: lower-casing lengthens a few characters (İ becomes i and
  // a combining dot), which moves the match by up to as many characters as
  // the two texts' lengths differ. The passage is widened by that much.
  const moved =
    "CASE WHEN f.original IS NULL THEN 0 ELSE abs(length(f.text) - 2 - length(f.original)) END";
  const width = `${cutBefore + cutAfter} + length(${needle}) + 2 * ${moved}`;
  const start = `max(1, ${firstMatch("f.text", needle, spaced)} - ${cutBefore} - ${moved})`;
  const column = (value: string, name: string) => `CASE WHEN ${when} THEN ${value} END AS ${name}`;
  return [
    column(`substr(${source}, ${start}, ${width})`, "cut"),
    column(`${start} > 1`, "cutBefore"),
    column(`${start} + ${width} <= ${sourceLength}`, "cutAfter"),
  ].join(", ");
}

/**
 * The chapters' own texts found (`part` 0), at most 100 in their order; and
 * while they are fewer, the versions' (`part` 1) of the chapters in order up
 * to and with the one that holds the 100th: the page orders a chapter's
 * versions as its document lists them, and keeps the first 100 hits. Each
 * with its row's id, the chapter's length, from its own row, and the passage
 * around its first match: for the first $4 of each part only, when $4 is given.
 */
function searchSql(path: SearchPath): string {
  const { before, own, versions } = paths[path];
  return `WITH ${before},
own(id, score, number) AS MATERIALIZED (${own}),
versions(id, score, number) AS MATERIALIZED (${versions}),
chosen(id, part, position) AS (SELECT id, 0, row_number() OVER (ORDER BY score, number) FROM own UNION ALL SELECT id, 1, position FROM (SELECT id, row_number() OVER (ORDER BY number, id) AS position, count(*) OVER (ORDER BY number RANGE BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING) AS before FROM versions) WHERE before < ${limit}),
found AS (SELECT t.id, t.chapter_id, t.version_id, t.words, t.text, t.original, chosen.part, chosen.position FROM chosen JOIN chapter_search_texts t ON t.id = chosen.id)
SELECT f.id AS textId, f.chapter_id AS chapterId, f.version_id AS versionId, coalesce(f.words, (SELECT words FROM chapter_search_texts WHERE chapter_id = f.chapter_id AND version_id = '')) AS words, ${cutColumns("$3", "$5", "$4 IS NULL OR f.position <= $4")} FROM found f ORDER BY f.part, f.position`;
}

/**
 * The passages around the first match of $1 (with its white space made one
 * space: $3, null when the same) in the text rows $2 (their ids as JSON).
 */
export const cutsStatement = `SELECT f.id AS textId, f.chapter_id AS chapterId, f.version_id AS versionId, ${cutColumns("$1", "$3")} FROM json_each($2) j CROSS JOIN chapter_search_texts f ON f.id = j.value WHERE ${firstMatch("f.text", "$1", "$3")} > 0`;

export const searchStatements: Record<SearchPath, string> = {
  phrase: searchSql("phrase"),
  pair: searchSql("pair"),
  single: searchSql("single"),
};

/** Which way the database looks for a query (lower-cased and trimmed). */
export function searchPath(needle: string): SearchPath {
  const length = [...needle].length;
  return length >= fullTextMinimumLength ? "phrase" : length === 2 ? "pair" : "single";
}

/** One text the database found: a chapter's own (`versionId` null) or a version's. */
export interface IndexHit {
  /** The text's row. */
  textId: number;
  chapterId: string;
  versionId: string | null;
  /** The chapter's length, as its own full-text row says. */
  words: number;
  /**
   * The text around the first match (null until it is asked for: `cutTexts`),
   * and whether the text went on before and after it.
   */
  cut: string | null;
  cutBefore: boolean;
  cutAfter: boolean;
}

export interface IndexAnswer {
  /** The chapters' own texts, ranked: by the index from three characters, else in chapter order. */
  chapters: IndexHit[];
  /** The versions' texts of the first chapters in order, enough for the first 100 hits. */
  versions: IndexHit[];
}

interface CutRow {
  textId: number;
  chapterId: string;
  versionId: string;
  cut: string | null;
  cutBefore: number | null;
  cutAfter: number | null;
}

interface IndexRow extends CutRow {
  words: number | null;
}

const cutOf = (row: CutRow) => ({
  cut: row.cut === null ? null : String(row.cut),
  cutBefore: row.cutBefore === 1,
  cutAfter: row.cutAfter === 1,
});

/**
 * The texts of the chapters `chapterIds` of a novel ("all": every chapter of
 * the novel that the tables hold) whose lower-cased text holds `needle` (the
 * query lower-cased and trimmed). With `cutFirst`, only the first that many
 * of the chapters' texts and of the versions' come with their passage: the
 * answer then carries little more than what a page shows at first, and
 * `cutTexts` cuts the others. Opening the database or a failing query fails
 * the call. Given the open `handle`, the query is on its way before the call
 * returns.
 */
export async function searchChaptersSql(
  novelId: string,
  needle: string,
  chapterIds: readonly string[] | "all",
  handle?: SqlHandle,
  cutFirst: number | null = null,
): Promise<IndexAnswer> {
  if (!isDesktopShell() || needle === "" || (chapterIds !== "all" && chapterIds.length === 0))
    return { chapters: [], versions: [] };
  handle ??= await openDatabase(databaseUrl);
  const rows = await handle.select<IndexRow>(searchStatements[searchPath(needle)], [
    novelId,
    chapterIds === "all" ? null : JSON.stringify(chapterIds),
    needle,
    cutFirst,
    spacedNeedle(needle),
  ]);
  const answer: IndexAnswer = { chapters: [], versions: [] };
  for (const row of rows) {
    const hit: IndexHit = {
      textId: Number(row.textId),
      chapterId: String(row.chapterId),
      versionId: row.versionId === "" ? null : String(row.versionId),
      words: Number(row.words ?? 0),
      ...cutOf(row),
    };
    (hit.versionId === null ? answer.chapters : answer.versions).push(hit);
  }
  return answer;
}

/**
 * The hits not cut yet among `hits`, cut as `searchChaptersSql` cuts them.
 * Fails, as a failing query does, when a text is no longer the one that was
 * found (the tables were written since) or no longer holds `needle`.
 */
export async function cutTexts(
  needle: string,
  hits: readonly IndexHit[],
  handle?: SqlHandle,
): Promise<IndexHit[]> {
  const uncut = hits.filter((hit) => hit.cut === null);
  if (uncut.length === 0) return [];
  handle ??= await openDatabase(databaseUrl);
  const rows = await handle.select<CutRow>(cutsStatement, [
    needle,
    JSON.stringify(uncut.map((hit) => hit.textId)),
    spacedNeedle(needle),
  ]);
  const byId = new Map(rows.map((row) => [Number(row.textId), row]));
  return uncut.map((hit) => {
    const row = byId.get(hit.textId);
    const cut = row && cutOf(row);
    if (
      !row ||
      cut?.cut === null ||
      String(row.chapterId) !== hit.chapterId ||
      String(row.versionId) !== (hit.versionId ?? "")
    ) {
      throw new Error("the text found is no longer in the tables as it was");
    }
    return { ...hit, ...cut };
  });
}
