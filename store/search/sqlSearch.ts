// The database search over the mirror tables: the full-text (trigram) index
// for queries of three or more characters, LIKE on `chapters` for shorter
// ones, which the trigram index cannot match. The database answers each hit
// with a cut-out of its text around the match, never the whole chapter.

import { isDesktopShell } from "../../frame/desktop";
import { openDatabase, type SqlHandle } from "../persistence/connection";
import { databaseUrl } from "../workspace/constants";
import { escapeLike } from "./plainText";
import type { DatabaseChapterHit } from "./searchHit";
import { makeSnippet } from "./snippet";

/** The text of a chapter that the LIKE search matches and cuts its snippet from. */
const likeText =
  "coalesce(summary, '') || ' ' || coalesce(outline, '') || ' ' || coalesce(content, '')";

/**
 * How much of the text around a LIKE match the database answers, in
 * characters of HTML: enough for the snippet's 55 plain characters before
 * the match and 110 after, with room for markup.
 */
export const likeWindowBefore = 300;
export const likeWindowAfter = 600;

const likeWindow = `${likeWindowBefore + likeWindowAfter} + length($3)`;

export const likeSearchSql = `SELECT id, number, title, substr(text, start, ${likeWindow}) AS snippet, start > 1 AS cutBefore, start + ${likeWindow} <= length(text) AS cutAfter, updatedAt FROM (SELECT id, chapter_number AS number, title, updated_at AS updatedAt, text, max(1, instr(lower(text), lower($3)) - ${likeWindowBefore}) AS start FROM (SELECT id, chapter_number, title, updated_at, ${likeText} AS text FROM chapters WHERE novel_id = $1 AND (title LIKE $2 ESCAPE '\\' OR outline LIKE $2 ESCAPE '\\' OR content LIKE $2 ESCAPE '\\' OR summary LIKE $2 ESCAPE '\\') ORDER BY chapter_number LIMIT 100)) ORDER BY number`;

export const fullTextSearchSql =
  "SELECT c.id, c.chapter_number AS number, c.title, snippet(chapter_search, -1, '【', '】', '…', 28) AS snippet, c.updated_at AS updatedAt FROM chapter_search JOIN chapters c ON c.id = chapter_search.chapter_id WHERE c.novel_id = $1 AND chapter_search MATCH $2 ORDER BY rank LIMIT 100";

/** The trigram index cannot match fewer characters than this. */
export const fullTextMinimumLength = 3;

/** The query as one full-text phrase: double quotes doubled, the whole quoted. */
export function fullTextPhrase(query: string): string {
  return `"${query.replace(/"/g, '""')}"`;
}

interface LikeRow extends DatabaseChapterHit {
  cutBefore: number;
  cutAfter: number;
}

/**
 * The snippet of a LIKE hit from the part of its HTML the database cut out: a
 * tag cut in two at either end is dropped, and an end where the text went on
 * is marked "…" like any cut.
 */
export function snippetOfCut(cut: string, query: string, before: boolean, after: boolean): string {
  let text = cut;
  if (before) text = text.replace(/^[^<]*>/, "");
  if (after) text = text.replace(/<[^>]*$/, "");
  let snippet = makeSnippet(text, query);
  if (before && !snippet.startsWith("…")) snippet = `…${snippet}`;
  if (after && !snippet.endsWith("…")) snippet = `${snippet}…`;
  return snippet;
}

/**
 * Chapters of a novel whose mirrored text holds the query, at most 100. A
 * query of three or more characters is answered by the full-text index alone;
 * opening the database or a failing query fails the call. Given the open
 * `handle`, the query is on its way before the call returns.
 */
export async function searchChaptersSql(
  novelId: string,
  query: string,
  handle?: SqlHandle,
): Promise<DatabaseChapterHit[]> {
  const q = query.trim();
  if (!isDesktopShell() || q === "") return [];
  handle ??= await openDatabase(databaseUrl);
  if ([...q].length >= fullTextMinimumLength) {
    const rows = await handle.select<DatabaseChapterHit>(fullTextSearchSql, [
      novelId,
      fullTextPhrase(q),
    ]);
    return rows.map((row) => ({ ...row, snippet: makeSnippet(String(row.snippet ?? ""), query) }));
  }
  const rows = await handle.select<LikeRow>(likeSearchSql, [novelId, `%${escapeLike(q)}%`, q]);
  return rows.map(({ cutBefore, cutAfter, ...hit }) => ({
    ...hit,
    snippet: snippetOfCut(String(hit.snippet ?? ""), query, cutBefore === 1, cutAfter === 1),
  }));
}
