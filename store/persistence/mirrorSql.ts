// The statement texts of the workspace row and the table mirror, and the
// mirrored tables' columns: the values that `mirrorRows.ts` builds for a row
// are in this column order.

/** Stores a first document whole (store/stored_document.h). */
export const insertWorkspaceSql =
  "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, $1, $2)";

/** The mirrored tables, in the order in which a mirror run empties them. */
export const mirrorDeleteOrder = [
  "agent_tool_calls",
  "agent_steps",
  "agent_sessions",
  "memory_issue_resolutions",
  "canon_entries",
  "context_summaries",
  "relationship_history",
  "character_memories",
  "chapter_versions",
  "character_relationships",
  "timeline_events",
  "foreshadows",
  "plot_lines",
  "chapter_search_texts",
  "chapters",
  "characters",
  "volumes",
  "novels",
  "ai_providers",
  "writing_styles",
  "generation_tasks",
] as const;

export type MirrorTable = (typeof mirrorDeleteOrder)[number];

/** The columns of each mirrored table, in the order of the values of its rows. */
export const mirrorColumns: Record<MirrorTable, string> = {
  novels:
    "id,title,author,genre,premise,worldview,target_words,outline,created_at,updated_at,cover_data_url,archived,book_audit_report_json,summary",
  volumes: "id,novel_id,title,outline,sort_order,summary",
  characters:
    "id,novel_id,name,role,age,identity_text,personality,biography,current_status,color,appearance_status,must_appear_next",
  chapters:
    "id,novel_id,chapter_number,title,status,target_words,outline,content,summary,updated_at,volume_id,goal,conflict_text,turning_point,character_ids_json,plot_line_ids_json,foreshadow_ids_json,style_id,intelligence_draft_json,review_report_json",
  chapter_search_texts: "chapter_id,version_id,words,text,original",
  chapter_versions: "id,chapter_id,label,content,created_at",
  character_memories: "id,character_id,chapter_id,memory_text,created_at",
  character_relationships:
    "id,novel_id,source_character_id,target_character_id,label,closeness,note,updated_at",
  relationship_history:
    "id,relationship_id,chapter_id,change_text,closeness_before,closeness_after,created_at",
  plot_lines:
    "id,novel_id,name,line_type,status,progress,summary,next_event,clues_json,completed_events_json,pending_events_json,turning_points_json,climax,truth_reveals_json",
  timeline_events:
    "id,novel_id,event_date,title,chapter_id,description,character_ids_json,plot_line_ids_json",
  foreshadows:
    "id,novel_id,title,status,description,introduced_chapter_id,latest_chapter_id,planned_resolution",
  context_summaries:
    "id,novel_id,from_chapter,to_chapter,summary,major_events_json,character_changes_json,plot_progress_json,foreshadows_json,unresolved_conflicts_json,created_at,source_fingerprint,stale",
  canon_entries:
    "id,novel_id,kind,authority_category,title,content,source_chapter_id,source_chapter_ids_json,evidence_text,locked,updated_at,history_json",
  memory_issue_resolutions: "novel_id,issue_key,issue_fingerprint,disposition,note,resolved_at",
  ai_providers:
    "id,name,base_url,model,temperature,max_tokens,requires_api_key,is_active,input_price_per_million,output_price_per_million,protocol,system_prompt_suffix,prompt_history_json",
  writing_styles: "id,name,payload_json,is_active",
  generation_tasks:
    "id,novel_id,chapter_id,action,status,provider_id,error,created_at,updated_at,prompt_tokens,completion_tokens,estimated_cost,priority,partial_output,recovery_attempts,preview_disposition,preview_resolved_at,cancelled_at",
  agent_sessions:
    "id,novel_id,chapter_id,provider_id,skill_id,request,status,proposal_json,undo_snapshot_json,error,streamed_text,created_at,updated_at",
  agent_steps: "id,session_id,label,status,detail,sort_order",
  agent_tool_calls: "id,session_id,tool_name,status,summary,created_at",
};

export const createSyncDiagnosticsSql =
  "CREATE TABLE IF NOT EXISTS sync_diagnostics (id INTEGER PRIMARY KEY AUTOINCREMENT, error_text TEXT NOT NULL, created_at TEXT NOT NULL)";

export const insertSyncDiagnosticSql =
  "INSERT INTO sync_diagnostics (error_text, created_at) VALUES ($1,$2)";

/**
 * The full-text index of `chapter_search_texts` exactly as the schema creates
 * it: a full rebuild drops and creates it again, which empties it at once
 * where deleting its entries would read and take apart every indexed text.
 * It keeps no text of its own: the mirror adds and deletes the entries of the
 * rows it writes and deletes (`mirrorScript.ts`).
 */
export const createChapterSearchSql = `CREATE VIRTUAL TABLE chapter_search USING fts5(
  text,
  content = 'chapter_search_texts',
  content_rowid = 'id',
  tokenize = 'trigram case_sensitive 1'
)`;

/**
 * Which saved document the tables mirror, as versions before the mirror kept
 * its position wrote it: the `updated_at` of the save that the last run wrote.
 * Read only to take over tables such a version left (a run drops it).
 */
export const selectMirroredSaveSql = "SELECT document_saved_at FROM mirror_state WHERE id = 1";
export const dropMirrorStateSql = "DROP TABLE IF EXISTS mirror_state";

/**
 * Which stored document the tables mirror: the generation and `updated_at` of
 * the save (store/stored_document.h) whose document the last successful run
 * wrote, stored in that run's transaction.
 */
export const createMirrorPositionSql =
  "CREATE TABLE IF NOT EXISTS mirror_position (id INTEGER PRIMARY KEY CHECK (id = 1), generation INTEGER NOT NULL, document_saved_at TEXT NOT NULL)";

export const upsertMirrorPositionSql =
  "INSERT INTO mirror_position (id, generation, document_saved_at) VALUES (1, $1, $2) ON CONFLICT(id) DO UPDATE SET generation = excluded.generation, document_saved_at = excluded.document_saved_at";

/** Where the tables stand; fails while `mirror_position` does not exist. */
export const selectMirrorPositionSql =
  "SELECT generation, document_saved_at FROM mirror_position WHERE id = 1";

/**
 * A digest of every mirrored row (mirrorDigest.ts), by table and key, kept in
 * step with the rows by every run: a later page load compares its document's
 * rows with them and writes only the rows that differ, whatever the tables
 * missed meanwhile.
 */
export const createMirrorDigestsSql =
  "CREATE TABLE IF NOT EXISTS mirror_digests (table_name TEXT NOT NULL, row_key TEXT NOT NULL, digest TEXT NOT NULL, PRIMARY KEY (table_name, row_key)) WITHOUT ROWID";

export const selectMirrorDigestsSql = "SELECT table_name, row_key, digest FROM mirror_digests";

/**
 * The rows of a mirror run under way (a full rebuild, or an update too large
 * for one short call), handed over a piece at a time before the one
 * transaction that writes them into the tables and deletes them: one large
 * call would hold the page and the window's thread for seconds. `run` names
 * the run; `table_name` the slot of its call that reads them (`slotName` in
 * mirrorScript.ts); `rows` is a JSON array of its rows (or keys, or digests).
 */
export const createRebuildRowsSql =
  "CREATE TABLE IF NOT EXISTS mirror_rebuild_rows (id INTEGER PRIMARY KEY, run TEXT NOT NULL, table_name TEXT NOT NULL, rows TEXT NOT NULL)";

export const insertRebuildRowsSql = `${createRebuildRowsSql};\nINSERT INTO mirror_rebuild_rows (run, table_name, rows) VALUES ($1, $2, $3)`;

/** Deletes the pieces of a run that failed. */
export const deleteRunRowsSql = "DELETE FROM mirror_rebuild_rows WHERE run = $1";
