/*
 * Tests pin the migration list and check the runner against real database files. The first tests
 * check each text's length and SHA-384 against a fixed table, plus line-ending normalisation and
 * resolution. The FreshProfile tests start the application through the Bridge fixture, then
 * inspect the file for the whole schema, its search index and its constraints. The MigrationRunner
 * tests reopen, tamper with or partly migrate a database to check idempotence, CRLF checksum
 * repair, the three refusal messages, resuming, and rollback of a failing migration.
 */
#include "store/schema_migrations.h"

#include <gtest/gtest.h>

#include <set>

#include "store/connection_pool.h"
#include "store/migration.h"
#include "store/sql_error.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Bridge;
using testing::RawDb;

// Writes each byte as two lowercase hex digits, high nibble first: the byte 0xAB becomes "ab".
// Reading bytes as unsigned char keeps `byte >> 4` within 0 to 15 for bytes of 0x80 and above.
std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// One row of the pinned table: the version, the description, the text's byte length and its
// SHA-384 in lowercase hex.
struct Expected {
  std::int64_t version;
  const char* description;
  std::size_t bytes;
  const char* sha384;
};

// The published length and digest of every migration text: a database that
// recorded these checksums must keep opening.
constexpr Expected kExpected[] = {
    {1, "create_initial_novel_schema", 2033,
     "3d1c026a140938f58f88835d487efbb0e57bc518a141d43a7eab93cc21fe74ecf39bc5825721d6c6d8fd8551920a1"
     "0dd"},
    {2, "create_long_term_memory_schema", 2094,
     "dbe4b46289aa4f9e06f7422d92667058685f860689f6a00d4dcbb7bfd46f93b2ac888a353a0a9d6f2887a2ce7bc57"
     "2d0"},
    {3, "normalize_complete_workspace_schema", 3373,
     "1c96c0d014d26abde12255ea09dcdcbdf5cacd2aac1d9b35c083993ff37064a112096903aaca026d0f3639e5ae865"
     "cb9"},
    {4, "enable_chinese_trigram_full_text_search", 167,
     "d2cd3a393a9e37bd22bb3e813fd619ee539ca9cf769ee9299283576d530485fe8958251e720e14ee6764469ddef7d"
     "39f"},
    {5, "track_generation_usage_and_cost", 440,
     "ef59cf72720bed290226a64ed4356a30bffbdc198c901a681091685043bf44ddde03d274a0c8a602ffbb7159b19bf"
     "b96"},
    {6, "support_native_model_provider_protocols", 77,
     "b1095ca2afb472b2a8b7f33a029b0bb270b02b20cf4739ee617c3928c54a2621c8641a03cad4a4be2edd9be613525"
     "dce"},
    {7, "persist_full_book_ai_audits", 59,
     "6aa4679a5b8c86936cf3d964ab500415f7719892e1693886d5e15fc5ac49ba111cd061c9adf70e4bb6c2a99f6c901"
     "c6a"},
    {8, "persist_agent_logs_and_context_summaries", 1824,
     "20f5af1cc330cf142bc7b66f4e3c9ddb19bdab396c514182be7cc658b3d65d63d0f8c097bc50d13555af7b44a9ab3"
     "b1a"},
    {9, "persist_recovery_and_context_metadata", 288,
     "cf5dd34ac2acce25768016dc4434638f6d77f076065e1543a08cfcff8c2de1c1fdf607038ce9b95ae71dacb046e86"
     "0d4"},
    {10, "persist_hierarchical_summaries_and_prompt_versions", 214,
     "8203378bea8d0b635902ca6c15613bba925b247c2c77e75e14a31a93706937099d866a0d0049bf338b5c4b40f69bf"
     "553"},
    {11, "index_chapter_outlines_for_full_text_search", 364,
     "80519ae8537a68c21554089c64d4483072873fb6cee7e78f0a5021cb12bbfd41238216786c568b7e957bf1c6bc08a"
     "b13"},
    {12, "persist_generation_task_confirmation_lifecycle", 191,
     "6348df465118e4cfa19ec17a74d1ceeea47bcae32895dbe958295e9c23f614a3d02cf0fa15cb7f2f01d43cf88a2ef"
     "aaf"},
    {13, "persist_longform_memory_consistency", 1176,
     "17f7aa668766853d2b6f0f273eafa01c92304271c880edb88baad1177bde7811421faea48a66f833b7ae3d91785ab"
     "ba5"},
    {14, "keep_workspace_document_in_pieces", 148,
     "c2bf0439371cbfe0dd6ecdfa8cf327c5bb63a647dbcbab40d16c50ad4d5495c997429bf50250dc8def163cc14f1b2"
     "728"},
    {15, "count_workspace_document_generations", 78,
     "0f213241e19f13d398fce38ba1f10e6a264cfdc5a0686a5649904f66802b8ede53ec404b95c492f953cef71922fdf"
     "392"},
    {16, "keep_library_shelf", 51,
     "2000e674701737000068718d1cb35cc6e940093682deb34da9321f40fdb6b26ed499cdc9e00a0305b85bd24eb7d"
     "547b9"},
    {17, "search_chapter_and_version_texts", 829,
     "86310dedef475b943166c142f7417067c550e29f20575a6354d396e755607533bf3e13394a3e885f68303e7ee4fcc"
     "d1c"},
};

// A changed byte in any text changes its length or digest here before it can reach a user's
// database.
TEST(SchemaMigrations, TextsMatchThePublishedLengthsAndDigests) {
  const auto list = schema_migrations();
  // Comparing sizes first keeps the indexed loop inside both arrays.
  ASSERT_EQ(list.size(), std::size(kExpected));
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].version);
    EXPECT_EQ(list[i].version, kExpected[i].version);
    EXPECT_EQ(list[i].description, kExpected[i].description);
    EXPECT_EQ(list[i].kind, MigrationKind::Up);
    EXPECT_EQ(list[i].sql.size(), kExpected[i].bytes);
    EXPECT_EQ(hex(sha384(list[i].sql)), kExpected[i].sha384);
    // A CR in a text would make its raw digest differ from the digest of its normalised form.
    // These checks also keep tabs and trailing spaces out, and require each text to end with
    // ";\n".
    EXPECT_EQ(list[i].sql.find('\r'), std::string::npos);
    EXPECT_EQ(list[i].sql.find('\t'), std::string::npos);
    EXPECT_EQ(list[i].sql.find(" \n"), std::string::npos);
    EXPECT_TRUE(list[i].sql.ends_with(";\n"));
  }
}

// Each CRLF pair becomes one LF, and any other CR becomes LF on its own. "a\r\r\nb" gives "a\n\nb"
// because the first CR stands alone and the pair that follows is one break.
TEST(SchemaMigrations, LineEndingsNormalise) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\nb", "a\nb"},   {"a\rb", "a\nb"},       {"a\r\r\nb", "a\n\nb"},
      {"a\n\rb", "a\n\nb"}, {"plain\n", "plain\n"}, {"\r", "\n"},
  };
  for (const auto& [input, output] : cases) EXPECT_EQ(normalize_line_endings(input), output);
}

// The Down entry is dropped, and the checksum is taken over the LF text, not the CRLF input.
TEST(SchemaMigrations, ResolveDropsDownAndChecksumsTheLfText) {
  const auto resolved = resolve_migrations({{1, "one", "SELECT 1;\r\n", MigrationKind::Up},
                                            {2, "two", "SELECT 2;", MigrationKind::Down}});
  ASSERT_EQ(resolved.size(), 1u);
  EXPECT_EQ(resolved[0].sql, "SELECT 1;\n");
  EXPECT_EQ(resolved[0].checksum, sha384("SELECT 1;\n"));
  EXPECT_EQ(resolved[0].checksum.size(), 48u);
}

// The fixture's setup creates the application database and migrates it.
TEST(FreshProfile, SetupCreatesAWalDatabaseWithTheWholeSchema) {
  Bridge bridge;
  bridge.setup();
  ASSERT_TRUE(std::filesystem::exists(bridge.app_db_file()));

  RawDb db(bridge.app_db_file(), false);
  EXPECT_EQ(db.text("PRAGMA journal_mode"), "wal");
  // Every pinned version must have exactly one successful row.
  EXPECT_EQ(db.text("SELECT count(*) FROM _schema_migrations WHERE success = 1 AND "
                    "execution_time >= 0"),
            std::to_string(std::size(kExpected)));
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(expected.version);
    const auto v = std::to_string(expected.version);
    // SQLite's hex() prints uppercase digits, so the pinned lowercase digest is upper-cased before
    // comparing.
    EXPECT_EQ(db.text("SELECT hex(checksum) FROM _schema_migrations WHERE version = " + v), [&] {
      std::string upper = expected.sha384;
      for (auto& c : upper) c = static_cast<char>(std::toupper(c));
      return upper;
    }());
    EXPECT_EQ(db.text("SELECT description FROM _schema_migrations WHERE version = " + v),
              expected.description);
  }

  // Each table created by some version, including one that was dropped and recreated, must exist
  // once.
  const std::set<std::string> tables = {"workspace_state",
                                        "workspace_pieces",
                                        "novels",
                                        "volumes",
                                        "chapters",
                                        "chapter_versions",
                                        "chapter_search",
                                        "chapter_search_texts",
                                        "characters",
                                        "character_memories",
                                        "character_relationships",
                                        "relationship_history",
                                        "plot_lines",
                                        "timeline_events",
                                        "foreshadows",
                                        "canon_entries",
                                        "context_summaries",
                                        "memory_issue_resolutions",
                                        "ai_providers",
                                        "writing_styles",
                                        "generation_tasks",
                                        "agent_sessions",
                                        "agent_steps",
                                        "agent_tool_calls"};
  for (const auto& table : tables) {
    EXPECT_EQ(db.text("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                      table + "'"),
              "1")
        << table;
  }
  const std::set<std::string> indexes = {"idx_characters_novel",
                                         "idx_chapters_novel_number",
                                         "idx_versions_chapter",
                                         "idx_relationships_novel",
                                         "idx_plot_lines_novel",
                                         "idx_timeline_novel_date",
                                         "idx_foreshadows_novel_status",
                                         "idx_volumes_novel_order",
                                         "idx_character_memories_character",
                                         "idx_relationship_history_relation",
                                         "idx_generation_tasks_status",
                                         "idx_agent_sessions_novel_updated",
                                         "idx_agent_steps_session",
                                         "idx_agent_tool_calls_session",
                                         "idx_context_summaries_novel_range",
                                         "idx_canon_entries_novel_title",
                                         "idx_canon_entries_novel_kind",
                                         "idx_memory_issue_resolutions_novel_resolved",
                                         "idx_chapter_search_texts_source",
                                         "idx_chapters_id_novel_number",
                                         "idx_chapter_search_texts_row"};
  // Counting all idx_ indexes against the set's size also catches an index that no version should
  // leave behind.
  EXPECT_EQ(db.text("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE "
                    "'idx_%'"),
            std::to_string(indexes.size()));
  for (const auto& index : indexes) {
    EXPECT_EQ(db.text("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '" +
                      index + "'"),
              "1")
        << index;
  }
  // After version 17 the search table's only column is text.
  EXPECT_EQ(db.text("SELECT group_concat(name, ',') FROM pragma_table_info('chapter_search')"),
            "text");
}

// Rows are added to the content table directly, so the external-content index sees nothing until
// the FTS5 'rebuild' command reindexes them.
TEST(FreshProfile, TrigramIndexFindsPhrasesAndNamesTheTrigramsOfAPair) {
  Bridge bridge;
  bridge.setup();
  const auto add = [&](const char* chapter, const char* text) {
    bridge.execute(
        "INSERT INTO chapter_search_texts (chapter_id, version_id, text) VALUES ($1, '', $2)",
        {chapter, text});
  };
  add("c1", "少年在雪夜里拔出了长剑，山门外风声呼啸。ab");
  add("c2", "清晨的集市人声鼎沸。AB");
  bridge.execute("INSERT INTO chapter_search (chapter_search) VALUES ('rebuild')");
  const auto found = [&](const std::string& match) {
    return bridge.select(
        "SELECT t.chapter_id FROM chapter_search JOIN chapter_search_texts t ON t.id = "
        "chapter_search.rowid WHERE chapter_search MATCH $1 ORDER BY t.chapter_id",
        {match});
  };
  EXPECT_EQ(found("拔出了"), OrderedJson::parse(R"([{"chapter_id":"c1"}])"));
  // The texts are indexed as written, case and all: the page lower-cases them.
  EXPECT_EQ(found("\"。ab\""), OrderedJson::parse(R"([{"chapter_id":"c1"}])"));
  // Two characters are below the trigram size: the index finds nothing, and
  // its instances name the texts with a trigram that begins with them.
  EXPECT_EQ(found("集市"), OrderedJson::array());
  // The fts5vocab instance table lists each indexed trigram with its row. The range from the pair
  // up to the pair followed by char(1114111), the highest code point, selects every trigram that
  // starts with the pair.
  EXPECT_EQ(bridge.select("SELECT t.chapter_id, i.term FROM chapter_search_instances i JOIN "
                          "chapter_search_texts t ON t.id = i.doc WHERE i.term >= $1 AND i.term < "
                          "$1 || char(1114111)",
                          {"集市"}),
            OrderedJson::parse(R"([{"chapter_id":"c2","term":"集市人"}])"));
}

// Each statement in the refused list breaks one rule: the single-row check, the unique chapter
// number per novel, the 0 to 100 progress check, and the chapter foreign key of agent sessions.
TEST(FreshProfile, SchemaRulesHold) {
  Bridge bridge;
  bridge.setup();
  bridge.execute(
      "INSERT INTO novels (id, title, created_at, updated_at) VALUES ('n', '书', 't', 't')");
  bridge.execute(
      "INSERT INTO chapters (id, novel_id, chapter_number, title, updated_at) "
      "VALUES ('c', 'n', 1, '一', 't')");
  bridge.execute(
      "INSERT INTO timeline_events (id, novel_id, title, chapter_id) VALUES ('e', 'n', 'x', 'c')");
  const std::string refused[] = {
      "INSERT INTO workspace_state (id, payload, updated_at) VALUES (2, '{}', 't')",
      "INSERT INTO chapters (id, novel_id, chapter_number, title, updated_at) "
      "VALUES ('c2', 'n', 1, '重复', 't')",
      "INSERT INTO plot_lines (id, novel_id, name, line_type, progress) "
      "VALUES ('p', 'n', 'x', '主线', 101)",
      "INSERT INTO agent_sessions (id, novel_id, chapter_id, provider_id, request, status, "
      "created_at, updated_at) VALUES ('s', 'n', 'missing', 'p', 'r', 's', 't', 't')",
  };
  for (const auto& sql : refused) {
    const auto text = bridge.error(
        "execute", {{"db", testing::kAppDb}, {"query", sql}, {"values", Json::array()}});
    // Only the database error prefix is checked, so any of the four constraint codes passes.
    EXPECT_TRUE(text.starts_with("error returned from database: (code: ")) << text;
  }
  // Deleting the chapter clears the event's link; deleting the novel then cascades to the event
  // itself.
  bridge.execute("DELETE FROM chapters WHERE id = 'c'");
  EXPECT_EQ(bridge.select("SELECT chapter_id FROM timeline_events"),
            OrderedJson::parse(R"([{"chapter_id":null}])"));
  bridge.execute("DELETE FROM novels");
  EXPECT_EQ(bridge.select("SELECT count(*) AS n FROM timeline_events"),
            OrderedJson::parse(R"([{"n":0}])"));
}

// A database migrated by the application, then closed.
void migrate_fresh(Bridge& bridge) {
  // on_exit closes the database, so later opens see the file as the application left it.
  bridge.setup();
  bridge.plugin->on_exit(bridge.test.app());
}

// If the second start rewrote or added any row, installed_on or execution_time would differ from
// the first snapshot.
TEST(MigrationRunner, SecondOpenChangesNothing) {
  Bridge first;
  migrate_fresh(first);
  const std::string before = RawDb(first.app_db_file(), false)
                                 .text(
                                     "SELECT group_concat(version || ':' || installed_on || ':' "
                                     "|| execution_time, ',') FROM _schema_migrations");
  auto again = testing::Bridge::default_builder();
  auto plugin = build_sql_plugin(std::move(again));
  // Preloading the application database makes this new plugin run the migrations again.
  plugin->setup(first.test.app(), Json{{"preload", Json::array({testing::kAppDb})}});
  plugin->on_exit(first.test.app());
  EXPECT_EQ(RawDb(first.app_db_file(), false)
                .text("SELECT group_concat(version || ':' || installed_on || ':' || "
                      "execution_time, ',') FROM _schema_migrations"),
            before);
}

// Each stored checksum is replaced by the digest of the text with every LF written as CRLF, the
// form the runner repairs on start.
TEST(MigrationRunner, CrlfChecksumsAreRepairedAtStart) {
  Bridge bridge;
  migrate_fresh(bridge);
  {
    RawDb db(bridge.app_db_file(), false);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db.handle(), "UPDATE _schema_migrations SET checksum = ? WHERE version = ?",
                       -1, &update, nullptr);
    for (const auto& migration : schema_migrations()) {
      std::string crlf;
      for (char c : migration.sql) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
      const auto digest = sha384(crlf);
      // SQLITE_TRANSIENT makes SQLite copy the digest, which dies at the end of the loop body.
      sqlite3_bind_blob(update, 1, digest.data(), static_cast<int>(digest.size()),
                        SQLITE_TRANSIENT);
      sqlite3_bind_int64(update, 2, migration.version);
      ASSERT_EQ(sqlite3_step(update), SQLITE_DONE);
      // Resetting lets the one prepared statement run again for the next version.
      sqlite3_reset(update);
    }
    sqlite3_finalize(update);
  }
  // A second start on the same configuration folder.
  auto plugin = build_sql_plugin(testing::Bridge::default_builder());
  plugin->setup(bridge.test.app(), Json{{"preload", Json::array({testing::kAppDb})}});
  plugin->on_exit(bridge.test.app());
  RawDb db(bridge.app_db_file(), false);
  for (const auto& expected : kExpected) {
    EXPECT_EQ(db.text("SELECT lower(hex(checksum)) FROM _schema_migrations WHERE version = " +
                      std::to_string(expected.version)),
              expected.sha384);
  }
  // The repair rewrites rows in place: the row count stays at one per version.
  EXPECT_EQ(db.text("SELECT count(*) FROM _schema_migrations"),
            std::to_string(std::size(kExpected)));
}

struct BrokenCase {
  const char* name;
  const char* tamper;
  const char* error;
};

// gtest prints the case by this name instead of dumping its bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenDatabase : public ::testing::TestWithParam<BrokenCase> {};

// Each case tampers with a migrated file, then expects the next setup to throw a Migration error
// with the exact runner text.
TEST_P(BrokenDatabase, SetupFailsWithTheRunnerText) {
  Bridge bridge;
  migrate_fresh(bridge);
  RawDb(bridge.app_db_file(), false).exec(GetParam().tamper);
  auto plugin = build_sql_plugin(testing::Bridge::default_builder());
  try {
    plugin->setup(bridge.test.app(), Json{{"preload", Json::array({testing::kAppDb})}});
    ADD_FAILURE() << "setup succeeded";
  } catch (const SqlBridgeError& error) {
    EXPECT_EQ(error.kind(), SqlErrorKind::Migration);
    EXPECT_EQ(std::string(error.what()), GetParam().error);
  }
  plugin->on_exit(bridge.test.app());
}

// The cases are a recorded version absent from the list, a changed checksum, and rows marked
// unsuccessful from 12 on. The message names 12, the lowest of those versions.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDatabase,
    ::testing::Values(
        BrokenCase{"unknown_version",
                   "INSERT INTO _schema_migrations (version, description, success, checksum, "
                   "execution_time) VALUES (99, 'later', TRUE, x'00', 1)",
                   "migration 99 was previously applied but is missing in the resolved "
                   "migrations"},
        BrokenCase{"modified", "UPDATE _schema_migrations SET checksum = x'0102' WHERE version = 3",
                   "migration 3 was previously applied but has been modified"},
        BrokenCase{"partial", "UPDATE _schema_migrations SET success = FALSE WHERE version >= 12",
                   "migration 12 is partially applied; fix and remove row from "
                   "`_schema_migrations` table"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MigrationRunner, ResumesFromTheFirstMissingVersion) {
  testing::TempDir dir;
  const auto file = dir.path() / "x.db";
  auto list = schema_migrations();
  SqliteConnection::create_file(file.string());
  {
    auto pool = ConnectionPool::open(file.string());
    // Applies versions 1 to 7 only: begin() + 7 stops before the eighth entry.
    migrate_database(*pool, resolve_migrations({list.begin(), list.begin() + 7}));
    pool->close();
  }
  RawDb(file, false)
      .exec(
          "INSERT INTO novels (id, title, created_at, updated_at) VALUES "
          "('n', 't', 'a', 'a'); INSERT INTO chapters (id, novel_id, "
          "chapter_number, title, content, updated_at) VALUES ('c', 'n', 1, "
          "'章', '<p>正文</p>', 'a')");
  auto pool = ConnectionPool::open(file.string());
  migrate_database(*pool, resolve_migrations(list));
  pool->close();
  RawDb db(file, false);
  // Ordering by installed_on then version must list 1 to 17, so the second run applied 8 to 17 in
  // order after the first seven.
  EXPECT_EQ(db.text("SELECT group_concat(version, ',') FROM (SELECT version FROM "
                    "_schema_migrations ORDER BY installed_on, version)"),
            [] {
              std::string versions;
              for (const auto& expected : kExpected)
                versions += (versions.empty() ? "" : ",") + std::to_string(expected.version);
              return versions;
            }());
  // The search texts wait for the mirror, which finds no record of what the
  // tables mirror and so writes them all.
  EXPECT_EQ(db.text("SELECT count(*) FROM chapter_search_texts"), "0");
  // Version 17 drops both mirror tables.
  EXPECT_EQ(db.text("SELECT count(*) FROM sqlite_master WHERE name IN ('mirror_state', "
                    "'mirror_position')"),
            "0");
}

TEST(MigrationRunner, AFailingStatementKeepsEarlierMigrationsAndRetriesLater) {
  testing::TempDir dir;
  const auto file = dir.path() / "x.db";
  SqliteConnection::create_file(file.string());
  // Version 2 creates a table and then fails on its second statement.
  const std::vector<MigrationDefinition> broken = {
      {1, "one", "CREATE TABLE a (x);\n", MigrationKind::Up},
      {2, "two", "CREATE TABLE b (x);\nINSERT INTO missing VALUES (1);\n", MigrationKind::Up},
  };
  auto pool = ConnectionPool::open(file.string());
  try {
    migrate_database(*pool, resolve_migrations(broken));
    ADD_FAILURE() << "migration succeeded";
  } catch (const SqlBridgeError& error) {
    // The runner prefixes the database error with the version that failed.
    EXPECT_EQ(std::string(error.what()),
              "while executing migration 2: error returned from database: (code: 1) no such "
              "table: missing");
  }
  pool->close();
  RawDb db(file, false);
  // Only version 1 has a row, and table b is gone, so version 2 rolled back as a whole. With no
  // row for it, a later run tries version 2 again.
  EXPECT_EQ(db.text("SELECT group_concat(version) FROM _schema_migrations"), "1");
  EXPECT_EQ(db.text("SELECT count(*) FROM sqlite_master WHERE name = 'b'"), "0");
}

}  // namespace
}  // namespace inkmeadow
