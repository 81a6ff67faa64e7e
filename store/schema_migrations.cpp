// The schema migrations of the application database, in version order.
// Every applied text is checksummed into the database, so each text here is
// stored data: never change one byte of a text that has shipped.
#include "store/schema_migrations.h"

namespace inkmeadow {

namespace {

// Version 1 builds the core tables. CHECK (id = 1) lets workspace_state hold one row at most, so a
// second insert with id 2 is refused. Deleting a novel cascades to its characters and chapters,
// and deleting a chapter cascades to its saved versions. UNIQUE(novel_id, chapter_number) refuses
// a second chapter with the same number in one novel. chapter_search is an FTS5 table with the
// unicode61 tokenizer, and its chapter_id is stored but not searchable. IF NOT EXISTS makes each
// CREATE a no-op on a database that already has the object.
constexpr const char* kMigration1 = R"sql(PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS workspace_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  payload TEXT NOT NULL,
  updated_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS novels (
  id TEXT PRIMARY KEY,
  title TEXT NOT NULL,
  author TEXT NOT NULL DEFAULT '',
  genre TEXT NOT NULL DEFAULT '',
  premise TEXT NOT NULL DEFAULT '',
  worldview TEXT NOT NULL DEFAULT '',
  target_words INTEGER NOT NULL DEFAULT 200000,
  outline TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS characters (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  role TEXT NOT NULL DEFAULT '',
  age TEXT NOT NULL DEFAULT '',
  identity_text TEXT NOT NULL DEFAULT '',
  personality TEXT NOT NULL DEFAULT '',
  biography TEXT NOT NULL DEFAULT '',
  current_status TEXT NOT NULL DEFAULT '',
  color TEXT NOT NULL DEFAULT '#766A5F'
);

CREATE TABLE IF NOT EXISTS chapters (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  chapter_number INTEGER NOT NULL,
  title TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'draft',
  target_words INTEGER NOT NULL DEFAULT 3000,
  outline TEXT NOT NULL DEFAULT '',
  content TEXT NOT NULL DEFAULT '',
  summary TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL,
  UNIQUE(novel_id, chapter_number)
);

CREATE TABLE IF NOT EXISTS chapter_versions (
  id TEXT PRIMARY KEY,
  chapter_id TEXT NOT NULL REFERENCES chapters(id) ON DELETE CASCADE,
  label TEXT NOT NULL,
  content TEXT NOT NULL,
  created_at TEXT NOT NULL
);

CREATE VIRTUAL TABLE IF NOT EXISTS chapter_search USING fts5(
  chapter_id UNINDEXED,
  title,
  content,
  summary,
  tokenize = 'unicode61'
);

CREATE INDEX IF NOT EXISTS idx_characters_novel ON characters(novel_id);
CREATE INDEX IF NOT EXISTS idx_chapters_novel_number ON chapters(novel_id, chapter_number);
CREATE INDEX IF NOT EXISTS idx_versions_chapter ON chapter_versions(chapter_id, created_at DESC);
)sql";

// Version 2 adds relationships, plot lines, timeline events and foreshadows, each tied to a novel
// by a cascading key. closeness and progress are each checked to the range 0 to 100, so 101 is
// refused. Chapter references in timeline_events and foreshadows use ON DELETE SET NULL, so
// deleting a chapter keeps the row and clears the link. List fields are JSON arrays kept as TEXT,
// with '[]' as their default.
constexpr const char* kMigration2 = R"sql(PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS character_relationships (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  source_character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  target_character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  label TEXT NOT NULL DEFAULT '',
  closeness INTEGER NOT NULL DEFAULT 50 CHECK (closeness BETWEEN 0 AND 100),
  note TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS plot_lines (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  line_type TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT '进行中',
  progress INTEGER NOT NULL DEFAULT 0 CHECK (progress BETWEEN 0 AND 100),
  summary TEXT NOT NULL DEFAULT '',
  next_event TEXT NOT NULL DEFAULT '',
  clues_json TEXT NOT NULL DEFAULT '[]'
);

CREATE TABLE IF NOT EXISTS timeline_events (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  event_date TEXT NOT NULL DEFAULT '',
  title TEXT NOT NULL,
  chapter_id TEXT REFERENCES chapters(id) ON DELETE SET NULL,
  description TEXT NOT NULL DEFAULT '',
  character_ids_json TEXT NOT NULL DEFAULT '[]',
  plot_line_ids_json TEXT NOT NULL DEFAULT '[]'
);

CREATE TABLE IF NOT EXISTS foreshadows (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT '待推进',
  description TEXT NOT NULL DEFAULT '',
  introduced_chapter_id TEXT REFERENCES chapters(id) ON DELETE SET NULL,
  latest_chapter_id TEXT REFERENCES chapters(id) ON DELETE SET NULL,
  planned_resolution TEXT NOT NULL DEFAULT ''
);

CREATE INDEX IF NOT EXISTS idx_relationships_novel ON character_relationships(novel_id);
CREATE INDEX IF NOT EXISTS idx_plot_lines_novel ON plot_lines(novel_id);
CREATE INDEX IF NOT EXISTS idx_timeline_novel_date ON timeline_events(novel_id, event_date);
CREATE INDEX IF NOT EXISTS idx_foreshadows_novel_status ON foreshadows(novel_id, status);
)sql";

// Version 3 widens existing tables with ALTER TABLE ADD COLUMN. SQLite has no IF NOT EXISTS form
// of that statement, so running this text twice fails on the first duplicate column. It relies on
// the runner's bookkeeping applying each version once. SQLite also requires a non-NULL default for
// any NOT NULL column added this way, which is why every such column here carries a DEFAULT. The
// new tables store providers, styles and generation tasks. generation_tasks declares no foreign
// keys.
constexpr const char* kMigration3 = R"sql(PRAGMA foreign_keys = ON;

ALTER TABLE novels ADD COLUMN cover_data_url TEXT;
ALTER TABLE novels ADD COLUMN archived INTEGER NOT NULL DEFAULT 0;

ALTER TABLE characters ADD COLUMN appearance_status TEXT NOT NULL DEFAULT '未出场';
ALTER TABLE characters ADD COLUMN must_appear_next INTEGER NOT NULL DEFAULT 0;

ALTER TABLE chapters ADD COLUMN volume_id TEXT;
ALTER TABLE chapters ADD COLUMN goal TEXT NOT NULL DEFAULT '';
ALTER TABLE chapters ADD COLUMN conflict_text TEXT NOT NULL DEFAULT '';
ALTER TABLE chapters ADD COLUMN turning_point TEXT NOT NULL DEFAULT '';
ALTER TABLE chapters ADD COLUMN character_ids_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE chapters ADD COLUMN plot_line_ids_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE chapters ADD COLUMN foreshadow_ids_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE chapters ADD COLUMN style_id TEXT;
ALTER TABLE chapters ADD COLUMN intelligence_draft_json TEXT;
ALTER TABLE chapters ADD COLUMN review_report_json TEXT;

ALTER TABLE plot_lines ADD COLUMN completed_events_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE plot_lines ADD COLUMN pending_events_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE plot_lines ADD COLUMN turning_points_json TEXT NOT NULL DEFAULT '[]';
ALTER TABLE plot_lines ADD COLUMN climax TEXT NOT NULL DEFAULT '';
ALTER TABLE plot_lines ADD COLUMN truth_reveals_json TEXT NOT NULL DEFAULT '[]';

CREATE TABLE IF NOT EXISTS volumes (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL REFERENCES novels(id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  outline TEXT NOT NULL DEFAULT '',
  sort_order INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE IF NOT EXISTS character_memories (
  id TEXT PRIMARY KEY,
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  chapter_id TEXT REFERENCES chapters(id) ON DELETE SET NULL,
  memory_text TEXT NOT NULL,
  created_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS relationship_history (
  id TEXT PRIMARY KEY,
  relationship_id TEXT NOT NULL REFERENCES character_relationships(id) ON DELETE CASCADE,
  chapter_id TEXT REFERENCES chapters(id) ON DELETE SET NULL,
  change_text TEXT NOT NULL,
  closeness_before INTEGER,
  closeness_after INTEGER,
  created_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS ai_providers (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  base_url TEXT NOT NULL,
  model TEXT NOT NULL,
  temperature REAL NOT NULL DEFAULT 0.75,
  max_tokens INTEGER NOT NULL DEFAULT 4096,
  requires_api_key INTEGER NOT NULL DEFAULT 1,
  is_active INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS writing_styles (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  payload_json TEXT NOT NULL,
  is_active INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS generation_tasks (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL,
  chapter_id TEXT NOT NULL,
  action TEXT NOT NULL,
  status TEXT NOT NULL,
  provider_id TEXT NOT NULL,
  error TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS idx_volumes_novel_order ON volumes(novel_id, sort_order);
CREATE INDEX IF NOT EXISTS idx_character_memories_character ON character_memories(character_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_relationship_history_relation ON relationship_history(relationship_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_generation_tasks_status ON generation_tasks(status, created_at DESC);
)sql";

// Version 4 replaces the search table with one using the trigram tokenizer. Trigram matches any
// run of three or more characters, which suits text written without spaces between words. Dropping
// the table discards its indexed rows, and nothing is copied into the new table. The plain CREATE
// is safe to run because the DROP just ran.
constexpr const char* kMigration4 = R"sql(DROP TABLE IF EXISTS chapter_search;

CREATE VIRTUAL TABLE chapter_search USING fts5(
  chapter_id UNINDEXED,
  title,
  content,
  summary,
  tokenize = 'trigram'
);
)sql";

// Price columns default to 0 so existing provider rows get a number. Token counts and cost stay
// NULL until a task records them.
constexpr const char* kMigration5 =
    R"sql(ALTER TABLE ai_providers ADD COLUMN input_price_per_million REAL NOT NULL DEFAULT 0;
ALTER TABLE ai_providers ADD COLUMN output_price_per_million REAL NOT NULL DEFAULT 0;

ALTER TABLE generation_tasks ADD COLUMN prompt_tokens INTEGER;
ALTER TABLE generation_tasks ADD COLUMN completion_tokens INTEGER;
ALTER TABLE generation_tasks ADD COLUMN estimated_cost REAL;
ALTER TABLE generation_tasks ADD COLUMN priority INTEGER NOT NULL DEFAULT 0;
)sql";

// Existing provider rows take the protocol 'openai' through the default.
constexpr const char* kMigration6 =
    R"sql(ALTER TABLE ai_providers ADD COLUMN protocol TEXT NOT NULL DEFAULT 'openai';
)sql";

// The audit report stays NULL until one is stored.
constexpr const char* kMigration7 = R"sql(ALTER TABLE novels ADD COLUMN book_audit_report_json TEXT;
)sql";

// Version 8 adds the agent log tables and context summaries, with table-level foreign keys. These
// CREATEs have no IF NOT EXISTS, so the version fails if any of these names already exists. A
// session must reference an existing novel and chapter when foreign keys are enforced. Deleting
// either removes the session, and through it its steps and tool calls. The indexes order steps by
// sort_order and summaries by their last chapter, newest first.
constexpr const char* kMigration8 = R"sql(CREATE TABLE agent_sessions (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL,
  chapter_id TEXT NOT NULL,
  provider_id TEXT NOT NULL,
  skill_id TEXT,
  request TEXT NOT NULL,
  status TEXT NOT NULL,
  proposal_json TEXT,
  undo_snapshot_json TEXT,
  error TEXT,
  streamed_text TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (novel_id) REFERENCES novels(id) ON DELETE CASCADE,
  FOREIGN KEY (chapter_id) REFERENCES chapters(id) ON DELETE CASCADE
);

CREATE TABLE agent_steps (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  label TEXT NOT NULL,
  status TEXT NOT NULL,
  detail TEXT,
  sort_order INTEGER NOT NULL DEFAULT 0,
  FOREIGN KEY (session_id) REFERENCES agent_sessions(id) ON DELETE CASCADE
);

CREATE TABLE agent_tool_calls (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  tool_name TEXT NOT NULL,
  status TEXT NOT NULL,
  summary TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES agent_sessions(id) ON DELETE CASCADE
);

CREATE TABLE context_summaries (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL,
  from_chapter INTEGER NOT NULL,
  to_chapter INTEGER NOT NULL,
  summary TEXT NOT NULL,
  major_events_json TEXT NOT NULL,
  character_changes_json TEXT NOT NULL,
  plot_progress_json TEXT NOT NULL,
  foreshadows_json TEXT NOT NULL,
  unresolved_conflicts_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (novel_id) REFERENCES novels(id) ON DELETE CASCADE
);

CREATE INDEX idx_agent_sessions_novel_updated
  ON agent_sessions(novel_id, updated_at DESC);
CREATE INDEX idx_agent_steps_session
  ON agent_steps(session_id, sort_order);
CREATE INDEX idx_agent_tool_calls_session
  ON agent_tool_calls(session_id, created_at);
CREATE INDEX idx_context_summaries_novel_range
  ON context_summaries(novel_id, to_chapter DESC);
)sql";

// stale and recovery_attempts default to 0 so rows written earlier read as fresh and not yet
// retried. The fingerprint and partial output stay NULL.
constexpr const char* kMigration9 =
    R"sql(ALTER TABLE context_summaries ADD COLUMN source_fingerprint TEXT;
ALTER TABLE context_summaries ADD COLUMN stale INTEGER NOT NULL DEFAULT 0;
ALTER TABLE generation_tasks ADD COLUMN partial_output TEXT;
ALTER TABLE generation_tasks ADD COLUMN recovery_attempts INTEGER NOT NULL DEFAULT 0;
)sql";

// All four columns are nullable, so rows written earlier read NULL.
constexpr const char* kMigration10 = R"sql(ALTER TABLE novels ADD COLUMN summary TEXT;
ALTER TABLE volumes ADD COLUMN summary TEXT;
ALTER TABLE ai_providers ADD COLUMN system_prompt_suffix TEXT;
ALTER TABLE ai_providers ADD COLUMN prompt_history_json TEXT;
)sql";

// Version 11 rebuilds the search table again, now with an outline column. Unlike version 4, it
// fills the table at once with one row per chapter and empty text in place of NULL. The FTS rowids
// are new values, so each row links back to its chapter only through chapter_id.
constexpr const char* kMigration11 = R"sql(DROP TABLE IF EXISTS chapter_search;

CREATE VIRTUAL TABLE chapter_search USING fts5(
  chapter_id UNINDEXED,
  title,
  outline,
  content,
  summary,
  tokenize = 'trigram'
);

INSERT INTO chapter_search (chapter_id, title, outline, content, summary)
SELECT
  id,
  title,
  coalesce(outline, ''),
  coalesce(content, ''),
  coalesce(summary, '')
FROM chapters;
)sql";

// Three nullable columns; a task written earlier reads NULL for each.
constexpr const char* kMigration12 =
    R"sql(ALTER TABLE generation_tasks ADD COLUMN preview_disposition TEXT;
ALTER TABLE generation_tasks ADD COLUMN preview_resolved_at TEXT;
ALTER TABLE generation_tasks ADD COLUMN cancelled_at TEXT;
)sql";

// canon_entries keep source chapters two ways: a single key that becomes NULL when the chapter is
// deleted, and a JSON list that no constraint checks. memory_issue_resolutions has the primary key
// (novel_id, issue_key), so each issue of a novel has at most one resolution, and a second insert
// with the same pair conflicts.
constexpr const char* kMigration13 = R"sql(CREATE TABLE canon_entries (
  id TEXT PRIMARY KEY,
  novel_id TEXT NOT NULL,
  kind TEXT NOT NULL DEFAULT 'fact',
  authority_category TEXT NOT NULL,
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  source_chapter_id TEXT,
  source_chapter_ids_json TEXT NOT NULL DEFAULT '[]',
  evidence_text TEXT NOT NULL DEFAULT '',
  locked INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  history_json TEXT NOT NULL DEFAULT '[]',
  FOREIGN KEY (novel_id) REFERENCES novels(id) ON DELETE CASCADE,
  FOREIGN KEY (source_chapter_id) REFERENCES chapters(id) ON DELETE SET NULL
);

CREATE INDEX idx_canon_entries_novel_title
  ON canon_entries(novel_id, title);
CREATE INDEX idx_canon_entries_novel_kind
  ON canon_entries(novel_id, kind);

CREATE TABLE memory_issue_resolutions (
  novel_id TEXT NOT NULL,
  issue_key TEXT NOT NULL,
  issue_fingerprint TEXT NOT NULL,
  disposition TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  resolved_at TEXT NOT NULL,
  PRIMARY KEY (novel_id, issue_key),
  FOREIGN KEY (novel_id) REFERENCES novels(id) ON DELETE CASCADE
);

CREATE INDEX idx_memory_issue_resolutions_novel_resolved
  ON memory_issue_resolutions(novel_id, resolved_at DESC);
)sql";

// The workspace document kept in pieces (store/stored_document.h). A row
// written before keeps its whole document in `payload` and `parts` NULL.
constexpr const char* kMigration14 = R"sql(CREATE TABLE IF NOT EXISTS workspace_pieces (
  id INTEGER PRIMARY KEY,
  text TEXT NOT NULL
);

ALTER TABLE workspace_state ADD COLUMN parts TEXT;
)sql";

// Counts the saves of the workspace document (store/stored_document.h): a
// save that names stored pieces says which generation stored them.
constexpr const char* kMigration15 =
    R"sql(ALTER TABLE workspace_state ADD COLUMN generation INTEGER NOT NULL DEFAULT 0;
)sql";

// The library's shelf (store/stored_document.h): what the library shows of
// each novel, stored with each save, so that the library appears before the
// whole document is read.
constexpr const char* kMigration16 = R"sql(ALTER TABLE workspace_state ADD COLUMN shelf TEXT;
)sql";

// Chapter search reads one row per searchable text of a chapter (its own, and
// each saved version's) as the page's search reads it: plain text, lower-cased,
// written by the mirror. The full-text index keeps no copy of the texts; its
// instances find the texts that hold a trigram beginning with a query of two
// characters. What a search reads of each text found (its chapter and version)
// and of each chapter (its novel and number) it reads from indexes alone. The
// tables no longer mirror the stored document until the mirror rebuilds them:
// it finds no record of which document they mirror, and fewer search texts
// than chapters and versions.
constexpr const char* kMigration17 = R"sql(DROP TABLE IF EXISTS chapter_search;

CREATE TABLE chapter_search_texts (
  id INTEGER PRIMARY KEY,
  chapter_id TEXT NOT NULL,
  version_id TEXT NOT NULL,
  words INTEGER,
  text TEXT NOT NULL,
  original TEXT
);

CREATE UNIQUE INDEX idx_chapter_search_texts_source
  ON chapter_search_texts(chapter_id, version_id);

CREATE INDEX idx_chapter_search_texts_row
  ON chapter_search_texts(id, chapter_id, version_id);

CREATE VIRTUAL TABLE chapter_search USING fts5(
  text,
  content = 'chapter_search_texts',
  content_rowid = 'id',
  tokenize = 'trigram case_sensitive 1'
);

CREATE VIRTUAL TABLE chapter_search_instances USING fts5vocab(chapter_search, 'instance');

CREATE INDEX idx_chapters_id_novel_number ON chapters(id, novel_id, chapter_number);

DROP TABLE IF EXISTS mirror_state;

DROP TABLE IF EXISTS mirror_position;
)sql";

}  // namespace

// Returns versions 1 to 17 in ascending order, each of kind Up. The caller passes the list through
// resolve_migrations before migrate_database.
std::vector<MigrationDefinition> schema_migrations() {
  // Each entry's text is checksummed, and the checksum and description are recorded in
  // `_schema_migrations`. Editing a shipped text makes its recorded checksum disagree, and the
  // runner then refuses the database as modified. Entries are appended at the end with the next
  // version number.
  return {
      {1, "create_initial_novel_schema", kMigration1, MigrationKind::Up},
      {2, "create_long_term_memory_schema", kMigration2, MigrationKind::Up},
      {3, "normalize_complete_workspace_schema", kMigration3, MigrationKind::Up},
      {4, "enable_chinese_trigram_full_text_search", kMigration4, MigrationKind::Up},
      {5, "track_generation_usage_and_cost", kMigration5, MigrationKind::Up},
      {6, "support_native_model_provider_protocols", kMigration6, MigrationKind::Up},
      {7, "persist_full_book_ai_audits", kMigration7, MigrationKind::Up},
      {8, "persist_agent_logs_and_context_summaries", kMigration8, MigrationKind::Up},
      {9, "persist_recovery_and_context_metadata", kMigration9, MigrationKind::Up},
      {10, "persist_hierarchical_summaries_and_prompt_versions", kMigration10, MigrationKind::Up},
      {11, "index_chapter_outlines_for_full_text_search", kMigration11, MigrationKind::Up},
      {12, "persist_generation_task_confirmation_lifecycle", kMigration12, MigrationKind::Up},
      {13, "persist_longform_memory_consistency", kMigration13, MigrationKind::Up},
      {14, "keep_workspace_document_in_pieces", kMigration14, MigrationKind::Up},
      {15, "count_workspace_document_generations", kMigration15, MigrationKind::Up},
      {16, "keep_library_shelf", kMigration16, MigrationKind::Up},
      {17, "search_chapter_and_version_texts", kMigration17, MigrationKind::Up},
  };
}

}  // namespace inkmeadow
