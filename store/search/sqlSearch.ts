// The database search over the mirror tables: full-text (trigram) for queries
// of three or more characters, LIKE on `chapters` otherwise and as fallback.

import { isDesktopShell } from "../../frame/desktop";
import { openDatabase, type SqlHandle } from "../persistence/connection";
import { databaseUrl } from "../workspace/constants";
import { escapeLike } from "./plainText";
import type { DatabaseChapterHit } from "./searchHit";
import { makeSnippet } from "./snippet";

export const likeSearchSql =
  "SELECT id, chapter_number AS number, title, coalesce(summary, '') || ' ' || coalesce(outline, '') || ' ' || coalesce(content, '') AS snippet, updated_at AS updatedAt FROM chapters WHERE novel_id = $1 AND (title LIKE $2 ESCAPE '\\' OR outline LIKE $2 ESCAPE '\\' OR content LIKE $2 ESCAPE '\\' OR summary LIKE $2 ESCAPE '\\') ORDER BY chapter_number LIMIT 100";

export const fullTextSearchSql =
  "SELECT c.id, c.chapter_number AS number, c.title, snippet(chapter_search, -1, '【', '】', '…', 28) AS snippet, c.updated_at AS updatedAt FROM chapter_search JOIN chapters c ON c.id = chapter_search.chapter_id WHERE c.novel_id = $1 AND chapter_search MATCH $2 ORDER BY rank LIMIT 100";

/** The trigram index cannot match fewer characters than this. */
const fullTextMinimumLength = 3;

/** The query as one full-text phrase: double quotes doubled, the whole quoted. */
export function fullTextPhrase(query: string): string {
  return `"${query.replace(/"/g, '""')}"`;
}

async function run(
  handle: SqlHandle,
  sql: string,
  values: string[],
  query: string,
): Promise<DatabaseChapterHit[]> {
  const rows = await handle.select<DatabaseChapterHit>(sql, values);
  return rows.map((row) => ({ ...row, snippet: makeSnippet(String(row.snippet ?? ""), query) }));
}

/**
 * Chapters of a novel whose mirrored text holds the query, at most 100. Only
 * opening the database or the LIKE search can make it fail; a full-text query
 * that fails or finds nothing falls back to LIKE.
 */
export async function searchChaptersSql(
  novelId: string,
  query: string,
): Promise<DatabaseChapterHit[]> {
  const q = query.trim();
  if (!isDesktopShell() || q === "") return [];
  const handle = await openDatabase(databaseUrl);
  const likeSearch = () => run(handle, likeSearchSql, [novelId, `%${escapeLike(q)}%`], query);
  if ([...q].length < fullTextMinimumLength) return likeSearch();
  try {
    const hits = await run(handle, fullTextSearchSql, [novelId, fullTextPhrase(q)], query);
    if (hits.length > 0) return hits;
  } catch {
    // An expression the full-text engine cannot read: LIKE answers instead.
  }
  return likeSearch();
}
