// The database search over the mirror's full-text table: one row per text of a
// chapter (its own, and each saved version's), as the live search reads it,
// lower-cased. A query of three characters or more is a phrase of the trigram
// index, ranked by it; one of two characters is found through the index's
// instances of the trigrams that begin with it; a single character is looked
// for in the novel's texts, chapter by chapter, until enough are found. The
// database answers the chapters' own hits in rank order (chapter order below
// three characters), the versions' hits in chapter order, and for each the
// passage around its first match, never a whole text.

import { isDesktopShell } from "../../frame/desktop";
import { openDatabase, type SqlHandle } from "../persistence/connection";
import { databaseUrl } from "../workspace/constants";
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

/** The query as one full-text phrase: double quotes doubled, the whole quoted. */
const phrase = (value: string) => `'"' || replace(${value}, '"', '""') || '"'`;

/**
 * The chapters of the novel to search: $2, their ids as JSON. A column that
 * an index could look the list up in is given as \`+column\`: probing the
 * index for each id of a long list costs far more than testing each row.
 */
const searched = (column: string) => `${column} IN (SELECT value FROM json_each($2))`;

/** The texts of the novel to search, ordered for the first ones to come first. */
const textsInOrder = (own: boolean) =>
  `SELECT t.id, 0 FROM chapters c JOIN chapter_search_texts t ON t.chapter_id = c.id AND t.version_id ${own ? "=" : "<>"} '' WHERE c.novel_id = $1 AND ${searched("+c.id")} AND instr(t.text, $3) > 0 ORDER BY c.chapter_number`;

/** The rows found ($1 novel id, $2 the ids of the chapters to search as JSON, $3 the query), by path. */
const matchedRows = {
  phrase: `SELECT rowid, rank FROM chapter_search WHERE chapter_search MATCH ${phrase("$3")}`,
  // The indexed texts end with two line feeds, so every occurrence of two
  // characters begins a trigram.
  pair: "SELECT DISTINCT doc, 0 FROM chapter_search_instances WHERE term >= $3 AND term < $3 || char(1114111)",
  // The chapters' own texts until 100 hold it; the versions' only when fewer do.
  single: `SELECT * FROM (${textsInOrder(true)} LIMIT ${searchResultLimit}) UNION ALL SELECT * FROM (${textsInOrder(false)}) WHERE (SELECT count(*) FROM (${textsInOrder(true)} LIMIT ${searchResultLimit})) < ${searchResultLimit}`,
};

export type SearchPath = keyof typeof matchedRows;

/**
 * Of the rows found, the chapters' own (`part` 0) by rank and chapter number,
 * at most 100; and while they are fewer, the versions' (`part` 1) of the
 * chapters in order up to and with the one that holds the 100th: the page
 * orders a chapter's versions as its document lists them, and keeps the
 * first 100 hits. Each with the chapter's length, from its own row.
 */
function searchSql(path: SearchPath): string {
  const limit = searchResultLimit;
  const source = "coalesce(f.original, f.text)";
  // The indexed text ends with two line feeds that its original does not have.
  const sourceLength = `length(${source}) - CASE WHEN f.original IS NULL THEN 2 ELSE 0 END`;
  const width = `${cutBefore + cutAfter} + length($3)`;
  return `WITH matched(id, score) AS MATERIALIZED (${matchedRows[path]}),
hits AS MATERIALIZED (SELECT t.id, t.version_id, m.score, c.chapter_number AS number FROM matched m JOIN chapter_search_texts t INDEXED BY idx_chapter_search_texts_row ON t.id = m.id JOIN chapters c ON c.id = t.chapter_id WHERE c.novel_id = $1 AND ${searched("+t.chapter_id")}),
chosen(id, part, position) AS (SELECT id, 0, position FROM (SELECT id, row_number() OVER (ORDER BY score, number) AS position FROM hits WHERE version_id = '') WHERE position <= ${limit} UNION ALL SELECT id, 1, position FROM (SELECT id, row_number() OVER (ORDER BY number, id) AS position, count(*) OVER (ORDER BY number RANGE BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING) AS before FROM hits WHERE version_id <> '' AND (SELECT count(*) FROM hits WHERE version_id = '') < ${limit}) WHERE before < ${limit}),
found AS (SELECT t.chapter_id, t.version_id, t.text, t.original, chosen.part, chosen.position, max(1, instr(t.text, $3) - ${cutBefore}) AS start FROM chosen JOIN chapter_search_texts t ON t.id = chosen.id)
SELECT f.chapter_id AS chapterId, f.version_id AS versionId, own.words AS words, substr(${source}, f.start, ${width}) AS cut, f.start > 1 AS cutBefore, f.start + ${width} <= ${sourceLength} AS cutAfter FROM found f LEFT JOIN chapter_search_texts own ON own.chapter_id = f.chapter_id AND own.version_id = '' ORDER BY f.part, f.position`;
}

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
  chapterId: string;
  versionId: string | null;
  /** The chapter's length, as its own full-text row says. */
  words: number;
  /** The text around the first match, and whether the text went on before and after it. */
  cut: string;
  cutBefore: boolean;
  cutAfter: boolean;
}

export interface IndexAnswer {
  /** The chapters' own texts, ranked: by the index from three characters, else in chapter order. */
  chapters: IndexHit[];
  /** The versions' texts of the first chapters in order, enough for the first 100 hits. */
  versions: IndexHit[];
}

interface IndexRow {
  chapterId: string;
  versionId: string;
  words: number | null;
  cut: string | null;
  cutBefore: number;
  cutAfter: number;
}

/**
 * The texts of the chapters `chapterIds` of a novel whose lower-cased text
 * holds `needle` (the query lower-cased and trimmed). Opening the database or
 * a failing query fails the call. Given the open `handle`, the query is on its
 * way before the call returns.
 */
export async function searchChaptersSql(
  novelId: string,
  needle: string,
  chapterIds: readonly string[],
  handle?: SqlHandle,
): Promise<IndexAnswer> {
  if (!isDesktopShell() || needle === "" || chapterIds.length === 0)
    return { chapters: [], versions: [] };
  handle ??= await openDatabase(databaseUrl);
  const rows = await handle.select<IndexRow>(searchStatements[searchPath(needle)], [
    novelId,
    JSON.stringify(chapterIds),
    needle,
  ]);
  const answer: IndexAnswer = { chapters: [], versions: [] };
  for (const row of rows) {
    const hit: IndexHit = {
      chapterId: String(row.chapterId),
      versionId: row.versionId === "" ? null : String(row.versionId),
      words: Number(row.words ?? 0),
      cut: String(row.cut ?? ""),
      cutBefore: row.cutBefore === 1,
      cutAfter: row.cutAfter === 1,
    };
    (hit.versionId === null ? answer.chapters : answer.versions).push(hit);
  }
  return answer;
}
