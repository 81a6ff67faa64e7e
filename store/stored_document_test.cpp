// The workspace document kept in pieces, through the real SQL bridge plugin on
// a real SQLite file: the page stages pieces, store_document writes them in one
// transaction, and read_stored_document joins them again.
#include "store/stored_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/task_runtime.h"
#include "store/connection_pool.h"
#include "store/migration.h"
#include "store/schema_migrations.h"
#include "store/sql_bridge.h"
#include "store/sql_plugin.h"
#include "store/sqlite_connection.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Answer;
using testing::Bridge;
using testing::kAppDb;
using testing::RawDb;

// The value of an integer PRAGMA on `connection`.
std::int64_t pragma_value(SqliteConnection& connection, const std::string& pragma) {
  std::size_t tail = 0;
  auto* statement = connection.prepare("PRAGMA " + pragma, tail);
  sqlite3_step(statement);
  const auto value = sqlite3_column_int64(statement, 0);
  sqlite3_reset(statement);
  return value;
}

// What the process has written through its system calls: a count that
// depends on no clock.
std::uint64_t bytes_written() {
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") return value;
  }
  return 0;
}

class StoredDocument : public ::testing::Test {
 protected:
  void SetUp() override { bridge.setup(); }

  void stage(const std::string& session, const Json& pieces) {
    bridge.ok("stage", {{"session", session}, {"pieces", pieces}});
  }

  Answer store(const std::string& session, const Json& parts, const std::string& saved_at,
               const Json& basis = nullptr) {
    return bridge.call("store_document", {{"db", kAppDb},
                                          {"session", session},
                                          {"parts", parts},
                                          {"basis", basis},
                                          {"savedAt", saved_at}});
  }

  std::optional<std::string> read() {
    return sql_bridge_of(bridge.test.app())->read_document(kAppDb);
  }

  std::string text(const std::string& query) {
    return RawDb(bridge.app_db_file(), false).text(query);
  }

  Bridge bridge;
};

TEST_F(StoredDocument, StoresPiecesJoinedAndKeepsOnlyThoseTheDocumentNames) {
  EXPECT_EQ(read(), std::nullopt);
  stage("page-a", {{1, "{\"chapters\":[\"第一章"}, {2, "第二章\"]"}});
  const auto first = store("page-a", {1, "\",\"", 2, "}"}, "t1");
  ASSERT_TRUE(first.ok) << first.text;
  EXPECT_EQ(first.text, "1");
  EXPECT_EQ(read(), "{\"chapters\":[\"第一章\",\"第二章\"]}");
  EXPECT_EQ(text("SELECT payload || '|' || parts || '|' || updated_at || '|' || generation "
                 "FROM workspace_state"),
            "|[1,\"\\\",\\\"\",2,\"}\"]|t1|1");

  // The next document names the stored piece 2 under its basis and sends only piece 3.
  stage("page-a", {{3, "{\"chapters\":[\"改过的第一章"}});
  EXPECT_EQ(store("page-a", {3, "\",\"", 2, "}"}, "t2", 1).text, "2");
  EXPECT_EQ(read(), "{\"chapters\":[\"改过的第一章\",\"第二章\"]}");
  // Piece 1 is no part of the stored document: it is gone.
  EXPECT_EQ(text("SELECT group_concat(id) FROM workspace_pieces"), "2,3");

  const auto stale = store("page-a", {1, "}"}, "t3", 2);
  EXPECT_FALSE(stale.ok);
  EXPECT_EQ(stale.text.rfind(StagedTexts::kMissingText, 0), 0u) << stale.text;
  EXPECT_EQ(read(), "{\"chapters\":[\"改过的第一章\",\"第二章\"]}");
}

// The shelf goes with the save that stores its document, and a save without
// one leaves none behind that could stand for another document.
TEST_F(StoredDocument, KeepsTheShelfOfTheDocumentItStores) {
  const auto store_with = [&](const Json& shelf, const std::string& saved_at) {
    stage("page-a", {{1, "[]"}});
    return bridge.call("store_document", {{"db", kAppDb},
                                          {"session", "page-a"},
                                          {"parts", {1}},
                                          {"basis", nullptr},
                                          {"savedAt", saved_at},
                                          {"shelf", shelf}});
  };
  const auto shelf = [&] {
    return text("SELECT coalesce(shelf, '<null>') || '|' || updated_at FROM workspace_state");
  };
  ASSERT_TRUE(store_with(R"({"novels":["长夜"]})", "t1").ok);
  EXPECT_EQ(shelf(), R"({"novels":["长夜"]}|t1)");
  ASSERT_TRUE(store_with(nullptr, "t2").ok);
  EXPECT_EQ(shelf(), "<null>|t2");
  const auto refused = store_with(3, "t3");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.text.find("`shelf`"), std::string::npos) << refused.text;
  EXPECT_EQ(shelf(), "<null>|t2");
}

TEST_F(StoredDocument, RefusesPiecesOfAnotherStoredDocumentAndWritesNothing) {
  stage("page-a", {{1, "[\"甲\"]"}});
  ASSERT_EQ(store("page-a", {1}, "t1").text, "1");
  // Another page load stored its document meanwhile, in the same millisecond:
  // piece 1 holds its text now.
  stage("page-b", {{1, "[\"乙\"]"}});
  ASSERT_EQ(store("page-b", {1}, "t1").text, "2");
  const auto refused = store("page-a", {1}, "t1", 1);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, std::string(StagedTexts::kMissingText) + ": " + kStoredDocumentChanged);
  EXPECT_EQ(read(), "[\"乙\"]");
  EXPECT_EQ(text("SELECT generation FROM workspace_state"), "2");

  // Sent whole again, without a basis, it is stored.
  stage("page-a", {{1, "[\"丙\"]"}});
  ASSERT_EQ(store("page-a", {1}, "t1").text, "3");
  EXPECT_EQ(read(), "[\"丙\"]");
}

TEST_F(StoredDocument, AFailedSaveLeavesTheStoredDocumentWholeAndItsPiecesStaged) {
  stage("page-a", {{1, "[\"旧\"]"}});
  ASSERT_TRUE(store("page-a", {1}, "t1").ok);

  // The last statement of the save fails: the pieces written before it go too.
  bridge.execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON workspace_state BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");
  stage("page-a", {{2, "[\"新"}, {3, "\"]"}});
  const auto failed = store("page-a", {2, 3}, "t2", 1);
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.text.find("disk full"), std::string::npos) << failed.text;
  EXPECT_EQ(read(), "[\"旧\"]");
  EXPECT_EQ(text("SELECT group_concat(id) FROM workspace_pieces"), "1");

  // The pieces are still staged for the next try.
  bridge.execute("DROP TRIGGER refuse");
  EXPECT_EQ(store("page-a", {2, 3}, "t2", 1).text, "2");
  EXPECT_EQ(read(), "[\"新\"]");
}

// The page sends a batch's texts joined as the call's raw text, each named by
// its length: stored, they are the texts as given.
TEST_F(StoredDocument, StagesPiecesSentAsOneRawText) {
  bridge.ok("stage", {{"session", "page-a"},
                      {"lengths", {{1, 17}, {2, 6}}},
                      {kRawTextKey, "{\"书\":[\"第一章\",\"第二章\"\"😀\"]}"}});
  ASSERT_TRUE(store("page-a", {1, "+", 2}, "t1").ok);
  EXPECT_EQ(read(), "{\"书\":[\"第一章\",\"第二章\"+\"😀\"]}");

  // Lengths that do not cut the text into its pieces stage nothing.
  const auto refused =
      bridge.call("stage", {{"session", "page-a"}, {"lengths", {{3, 5}}}, {kRawTextKey, "短"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.text.find("`lengths`"), std::string::npos) << refused.text;
  EXPECT_FALSE(store("page-a", {3}, "t2", 1).ok);
}

TEST_F(StoredDocument, ANewPageLoadsStagingDropsTheOneBefore) {
  stage("page-a", {{1, "old"}});
  stage("page-b", {{2, "new"}});
  EXPECT_FALSE(store("page-a", {1}, "t1").ok);
  ASSERT_TRUE(store("page-b", {2}, "t1").ok);
  EXPECT_EQ(read(), "new");
}

// A save of many megabytes is durable in the write-ahead log when it is
// answered: copying the log into the database file, as long as writing it,
// comes after the answer. The connection's automatic checkpoint is its own
// again for the commits that follow.
TEST_F(StoredDocument, ALargeSaveLeavesCopyingItsLogToAfterTheAnswer) {
  const auto file = bridge.app_db_file();
  const auto file_size = [&] { return std::filesystem::file_size(file); };
  constexpr std::size_t kLarge = std::size_t{6} << 20;  // past 1,000 pages of 4 KB
  const auto write = [&](SqliteConnection& connection, std::size_t length) {
    const std::vector<DocumentPiece> pieces = {{1, "\"" + std::string(length, 'x') + "\""}};
    const Json parts = {1};
    const std::optional<std::int64_t> basis;
    const std::optional<std::string> shelf;
    return write_stored_document(connection, {parts, pieces, basis, "t", shelf});
  };
  SqliteConnection connection(file.string());
  const auto threshold = [&] { return pragma_value(connection, "wal_autocheckpoint"); };
  const auto default_threshold = threshold();
  ASSERT_GT(default_threshold, 0);

  const auto small = write(connection, 100);
  EXPECT_FALSE(small.checkpoint_due);
  const auto before = file_size();
  const auto large = write(connection, kLarge);
  EXPECT_TRUE(large.checkpoint_due);
  EXPECT_EQ(large.generation, small.generation + 1);
  EXPECT_LT(file_size(), before + kLarge / 2) << "the commit copied the log";
  EXPECT_EQ(read()->size(), kLarge + 2);
  EXPECT_EQ(threshold(), default_threshold);

  checkpoint_stored_document(connection);
  EXPECT_GT(file_size(), before + kLarge);
}

// Through the bridge: the save is answered, and the checkpoint follows on its own.
TEST_F(StoredDocument, TheBridgeCheckpointsALargeSaveAfterAnsweringIt) {
  const auto before = std::filesystem::file_size(bridge.app_db_file());
  constexpr std::size_t kLarge = std::size_t{6} << 20;
  stage("page-a", {{1, std::string(kLarge, 'y')}});
  ASSERT_EQ(store("page-a", {1}, "t1").text, "1");
  bridge.test.app().runtime().wait_idle();
  EXPECT_GT(std::filesystem::file_size(bridge.app_db_file()), before + kLarge);
  EXPECT_EQ(read()->size(), kLarge);
}

// A library whose table of pieces is gone cannot be loaded; the author starts
// afresh or restores a JSON backup, and that document must be stored.
TEST_F(StoredDocument, ASaveStoresItsDocumentWhenTheTableOfPiecesIsGone) {
  const struct {
    const char* what;
    const char* row;
  } cases[] = {
      {"a document in pieces", "UPDATE workspace_state SET parts = '[1, 2]' WHERE id = 1"},
      {"a document stored whole", "UPDATE workspace_state SET parts = NULL, payload = '{}'"},
      {"no document", "DELETE FROM workspace_state"},
  };
  for (const auto& each : cases) {
    stage("page-a", {{1, "[\"旧"}, {2, "\"]"}});
    ASSERT_TRUE(store("page-a", {1, 2}, "t1").ok) << each.what;
    bridge.execute(each.row);
    bridge.execute("DROP TABLE workspace_pieces");

    stage("page-b", {{1, "{\"novels\":[\"重新开始\""}});
    const auto fresh = store("page-b", {1, "]}"}, "t2");
    ASSERT_TRUE(fresh.ok) << each.what << ": " << fresh.text;
    EXPECT_EQ(read(), "{\"novels\":[\"重新开始\"]}") << each.what;
    EXPECT_EQ(text("SELECT count(*) FROM sqlite_master WHERE name = 'workspace_pieces'"), "1");
    // Later saves name the stored pieces as usual.
    stage("page-b", {{2, "\"又一部\"]}"}});
    ASSERT_TRUE(store("page-b", {1, ",", 2}, "t3", std::stoll(fresh.text)).ok) << each.what;
    EXPECT_EQ(read(), "{\"novels\":[\"重新开始\",\"又一部\"]}") << each.what;
  }
}

// A save that replaces every piece of a document larger than the connection's
// page cache (a restore whose every chapter differs) writes each page it
// changes once: the pages its deletes free, which the program's SQLite
// overwrites with zeros, must not go out to the log before the new pieces are
// written into them.
TEST_F(StoredDocument, ReplacingEveryPieceWritesTheDocumentOnce) {
  constexpr std::size_t kPieces = 300;
  constexpr std::size_t kPieceBytes = 20000;  // 6 MB in all, past the 2 MB cache
  // Answers the bytes written by the save (its checkpoint after it not counted).
  const auto save = [&](SqliteConnection& connection, std::uint64_t first, char letter) {
    std::vector<DocumentPiece> pieces;
    Json parts = Json::array();
    for (std::uint64_t number = first; number < first + kPieces; ++number) {
      pieces.emplace_back(number, "\"" + std::string(kPieceBytes, letter) + "\",");
      parts.push_back(number);
    }
    const std::optional<std::int64_t> basis;
    const std::optional<std::string> shelf;
    const auto before = bytes_written();
    write_stored_document(connection, {parts, pieces, basis, "t", shelf});
    const auto bytes = bytes_written() - before;
    checkpoint_stored_document(connection);
    return bytes;
  };
  SqliteConnection connection(bridge.app_db_file().string());
  save(connection, 1, 'a');
  save(connection, 1 + kPieces, 'b');

  // The log takes the pieces' pages and their frames' headers.
  const auto bytes = save(connection, 1 + 2 * kPieces, 'c');
  EXPECT_LT(bytes, kPieces * kPieceBytes * 3 / 2) << bytes << " bytes written";
  EXPECT_EQ(read()->size(), kPieces * (kPieceBytes + 3));
}

// Splitting a document stored whole by an earlier version frees it and
// writes its pieces into the pages it held, each page once, as a save does.
TEST_F(StoredDocument, SplittingALargeDocumentStoredWholeWritesItOnce) {
  constexpr std::size_t kChapters = 300;
  constexpr std::size_t kChapterBytes = 20000;  // 6 MB in all, past the 2 MB cache
  std::string whole = R"({"novels":[{"id":"n","chapters":[)";
  for (std::size_t chapter = 0; chapter < kChapters; ++chapter) {
    whole += (chapter > 0 ? "," : "") + std::string(R"({"id":"c)") + std::to_string(chapter) +
             R"(","content":")" + std::string(kChapterBytes, 'a') + "\"}";
  }
  whole += "]}]}";
  SqliteConnection connection(bridge.app_db_file().string());
  {
    std::size_t tail = 0;
    auto* insert = connection.prepare(
        "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, ?1, 't0')", tail);
    sqlite3_bind_text64(insert, 1, whole.data(), whole.size(), SQLITE_STATIC, SQLITE_UTF8);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_reset(insert);
  }
  checkpoint_stored_document(connection);
  // The transaction's own writes, without the checkpoint its commit would run.
  connection.execute_script("PRAGMA wal_autocheckpoint = 0");

  const auto before = bytes_written();
  ASSERT_TRUE(split_whole_stored_document(connection));
  const auto bytes = bytes_written() - before;
  EXPECT_LT(bytes, whole.size() * 3 / 2) << bytes << " bytes written";
  EXPECT_EQ(read(), whole);
}

// The room a save takes in the page cache is the connection's own again after
// it, whether it was stored or refused.
TEST_F(StoredDocument, ASaveGivesBackItsRoomInThePageCache) {
  SqliteConnection connection(bridge.app_db_file().string());
  connection.execute_script("PRAGMA cache_size = -3000");
  const auto cache_size = [&] { return pragma_value(connection, "cache_size"); };
  const std::vector<DocumentPiece> pieces = {{1, "\"a\""}};
  const std::optional<std::string> shelf;
  const std::optional<std::int64_t> none;
  const Json stored = {1};
  write_stored_document(connection, {stored, pieces, none, "t", shelf});
  EXPECT_EQ(cache_size(), -3000);

  const std::optional<std::int64_t> stale = 99;
  EXPECT_THROW(write_stored_document(connection, {stored, pieces, stale, "t", shelf}),
               CommandError);
  EXPECT_EQ(cache_size(), -3000);
}

TEST_F(StoredDocument, ReadingRefusesADocumentWithAMissingPiece) {
  stage("page-a", {{1, "{\"a\":"}, {2, "1}"}});
  ASSERT_TRUE(store("page-a", {1, 2}, "t1").ok);
  bridge.execute("DELETE FROM workspace_pieces WHERE id = 2");
  try {
    read();
    FAIL() << "read an incomplete document";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "存储的工作区数据不完整：piece 2 is missing");
  }
}

// Its parts may name one piece again and again: a small database can stand
// for a text far larger than memory. The bound holds before anything is joined.
TEST_F(StoredDocument, ReadingRefusesADocumentLargerThanTheBound) {
  const std::string piece(100, 'x');
  const auto sql = sql_bridge_of(bridge.test.app());
  const auto read_within = [&](std::size_t max_bytes) -> std::string {
    try {
      return sql->read_document(kAppDb, max_bytes).value_or("<none>");
    } catch (const CommandError& error) {
      return error.what();
    }
  };
  const std::string refused = "存储的工作区数据过大：the document would take more than 1000 bytes";
  const struct {
    const char* what;
    Json parts;
    std::string read;
  } cases[] = {
      {"exactly the bound", {1, 1, 1, 1, 1, 1, 1, 1, 1, std::string(100, 'y')}, ""},
      {"one piece named too often", Json(std::vector<int>(11, 1)), refused},
      {"a piece past the texts", {std::string(950, 'y'), 1}, refused},
  };
  for (const auto& each : cases) {
    stage("page-a", {{1, piece}});
    ASSERT_TRUE(store("page-a", each.parts, "t").ok) << each.what;
    const auto read = read_within(1000);
    if (each.read.empty()) {
      EXPECT_EQ(read.size(), 1000u) << each.what;
    } else {
      EXPECT_EQ(read, each.read) << each.what;
    }
  }

  // A document stored whole, as before it was kept in pieces.
  bridge.execute("UPDATE workspace_state SET parts = NULL, payload = '" + std::string(1001, 'z') +
                 "'");
  EXPECT_EQ(read_within(1000), refused);
  EXPECT_EQ(read_within(1001).size(), 1001u);

  // A list of parts too long to be a document within the bound.
  bridge.execute("UPDATE workspace_state SET parts = '[" + std::string(1000, ' ') + "]'");
  EXPECT_EQ(read_within(1000),
            "存储的工作区数据过大：the list of parts would take more than 1000 bytes");
}

TEST_F(StoredDocument, MalformedArgumentsAreRefusedBeforeAnythingRuns) {
  const Json good = {{"db", kAppDb},
                     {"session", "s"},
                     {"parts", Json::array()},
                     {"basis", nullptr},
                     {"savedAt", "t"}};
  const std::pair<const char*, Json> bad[] = {
      {"parts", "x"},       {"parts", {-1}},
      {"parts", {1.5}},     {"parts", Json::array({Json::array()})},
      {"basis", "t1"},      {"basis", -1},
      {"savedAt", nullptr}, {"session", 1},
      {"db", nullptr},
  };
  for (const auto& [key, value] : bad) {
    Json args = good;
    args[key] = value;
    const auto answer = bridge.call("store_document", args);
    EXPECT_FALSE(answer.ok) << args.dump();
    EXPECT_NE(answer.text.find(std::string("`") + key + "`"), std::string::npos) << answer.text;
  }
  for (const Json& pieces : {Json("x"), Json{{1}}, Json{{-1, "a"}}, Json{{1, 2}}}) {
    EXPECT_FALSE(bridge.call("stage", {{"session", "s"}, {"pieces", pieces}}).ok) << pieces.dump();
  }
  for (const Json& lengths : {Json("x"), Json{{1}}, Json{{1, -1}}, Json{{1, "a"}}}) {
    const auto answer =
        bridge.call("stage", {{"session", "s"}, {"lengths", lengths}, {kRawTextKey, "a"}});
    EXPECT_FALSE(answer.ok) << lengths.dump();
    EXPECT_NE(answer.text.find("`lengths`"), std::string::npos) << answer.text;
  }
  EXPECT_NE(bridge.error("stage", {{"session", "s"}, {"lengths", {{1, 1}}}}).find("`rawText`"),
            std::string::npos);
  EXPECT_FALSE(bridge.call("stage", {{"pieces", Json::array()}}).ok);
  EXPECT_EQ(text("SELECT count(*) FROM workspace_state"), "0");
}

// A database migrated up to `version`, with `row` written into it, as an
// earlier version of the program left it.
void write_earlier_file(Bridge& bridge, std::int64_t version, const std::string& row) {
  auto earlier = schema_migrations();
  std::erase_if(earlier, [&](const auto& migration) { return migration.version > version; });
  std::filesystem::create_directories(bridge.app_db_file().parent_path());
  SqliteConnection::create_file(bridge.app_db_file().string());
  auto pool = ConnectionPool::open(bridge.app_db_file().string());
  migrate_database(*pool, resolve_migrations(earlier));
  pool->close();
  RawDb(bridge.app_db_file(), false).exec(row);
}

// A file written before the document was kept in pieces: migrated, its row
// still reads whole, and the first save replaces it with pieces.
TEST(StoredDocumentOfAnEarlierVersion, StoredWholeOpensAndIsReplacedByTheFirstSave) {
  Bridge bridge;
  write_earlier_file(bridge, 13,
                     "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, "
                     "'{\"novels\":[\"旧版\"]}', 't0')");
  bridge.setup();
  auto sql = sql_bridge_of(bridge.test.app());
  EXPECT_EQ(sql->read_document(kAppDb), "{\"novels\":[\"旧版\"]}");

  bridge.ok("stage", {{"session", "s"}, {"pieces", {{1, "\"新版\""}}}});
  // Nothing of the old row can serve as a piece.
  EXPECT_FALSE(bridge
                   .call("store_document", {{"db", kAppDb},
                                            {"session", "s"},
                                            {"parts", {"{\"novels\":[", 1, 2, "]}"}},
                                            {"basis", 0},
                                            {"savedAt", "t1"}})
                   .ok);
  bridge.ok("stage", {{"session", "s"}, {"pieces", {{1, "\"新版\""}}}});
  bridge.ok("store_document", {{"db", kAppDb},
                               {"session", "s"},
                               {"parts", {"{\"novels\":[", 1, "]}"}},
                               {"basis", nullptr},
                               {"savedAt", "t1"}});
  EXPECT_EQ(sql->read_document(kAppDb), "{\"novels\":[\"新版\"]}");
  EXPECT_EQ(RawDb(bridge.app_db_file(), false).text("SELECT payload FROM workspace_state"), "");
}

// A document an earlier version stored whole is split into the pieces the
// page's save would make as the database opens: the same text, save time and
// generation, so that the page's first save sends only what changed and the
// mirror still knows the document. Any piece row left over goes.
TEST(StoredDocumentOfAnEarlierVersion, StoredWholeIsSplitIntoPiecesAsItsDatabaseOpens) {
  const std::string whole =
      R"({"novels":[{"id":"n1","chapters":[{"id":"c1","content":"雨"},{"id":"c2"}]}],)"
      R"("preferences":{"theme":"dark"}})";
  Bridge bridge;
  write_earlier_file(bridge, 16,
                     "INSERT INTO workspace_pieces (id, text) VALUES (9, 'left over'); "
                     "INSERT INTO workspace_state (id, payload, updated_at, generation) VALUES "
                     "(1, '" +
                         whole + "', 't0', 4)");
  bridge.setup();
  RawDb db(bridge.app_db_file(), false);
  EXPECT_EQ(db.text("SELECT payload || '|' || parts || '|' || updated_at || '|' || generation "
                    "FROM workspace_state"),
            R"(|["{\"novels\":[{\"id\":\"n1\",\"chapters\":[",1,",",2,"]}],)"
            R"(\"preferences\":{\"theme\":\"dark\"}}"]|t0|4)");
  EXPECT_EQ(db.text("SELECT group_concat(id || ':' || text, ' ') FROM workspace_pieces"),
            R"(1:{"id":"c1","content":"雨"} 2:{"id":"c2"})");
  EXPECT_EQ(sql_bridge_of(bridge.test.app())->read_document(kAppDb), whole);

  // The page's first save names the pieces under the row's generation.
  bridge.ok("stage", {{"session", "s"}, {"pieces", {{3, R"({"id":"c2","content":"改"})"}}}});
  const Json parts = {R"({"novels":[{"id":"n1","chapters":[)", 1, ",", 3,
                      R"(]}],"preferences":{"theme":"dark"}})"};
  bridge.ok("store_document",
            {{"db", kAppDb}, {"session", "s"}, {"parts", parts}, {"basis", 4}, {"savedAt", "t1"}});
  EXPECT_EQ(sql_bridge_of(bridge.test.app())->read_document(kAppDb),
            R"({"novels":[{"id":"n1","chapters":[{"id":"c1","content":"雨"},)"
            R"({"id":"c2","content":"改"}]}],"preferences":{"theme":"dark"}})");
}

// A stored text that is not one well-formed JSON object is left whole, as it
// was: the page reads it, and refuses it, as before.
TEST(StoredDocumentOfAnEarlierVersion, StoredWholeButMalformedIsLeftAsItWas) {
  for (const std::string whole : {R"({"novels":[{"chapters":[{"id":"c1"})", R"([{"id":"c1"}])"}) {
    Bridge bridge;
    write_earlier_file(
        bridge, 16,
        "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, '" + whole + "', 't0')");
    bridge.setup();
    EXPECT_EQ(RawDb(bridge.app_db_file(), false)
                  .text("SELECT payload || '|' || (parts IS NULL) || '|' || generation "
                        "FROM workspace_state"),
              whole + "|1|0");
  }
}

// The first save of a large document stored whole writes its pieces into the
// pages the whole document held, rather than after them: the file does not
// grow by the document's size, nor does the save log it twice (the pieces,
// then the freed pages zeroed).
TEST(StoredDocumentOfAnEarlierVersion, TheFirstSaveWritesItsPiecesWhereTheWholeDocumentWas) {
  constexpr int kPieces = 200;
  const std::string chapter = [] {
    std::string text = "\"";
    for (int i = 0; i < 6000; ++i) text += "雨";
    return text + "\"";
  }();
  std::string whole = "[";
  Json parts = Json::array({"["});
  Json pieces = Json::array();
  for (int number = 1; number <= kPieces; ++number) {
    whole += (number > 1 ? "," : "") + chapter;
    if (number > 1) parts.push_back(",");
    parts.push_back(number);
    pieces.push_back({number, chapter});
  }
  whole += "]";
  parts.push_back("]");

  Bridge bridge;
  write_earlier_file(bridge, 13, "SELECT 1");
  {
    RawDb db(bridge.app_db_file(), false);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db.handle(),
                       "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, ?1, 't0')",
                       -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, whole.data(), static_cast<int>(whole.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  const auto pages = [&] {
    return std::stoll(RawDb(bridge.app_db_file(), false).text("PRAGMA page_count"));
  };
  const auto before = pages();
  const auto document_pages = static_cast<long long>(whole.size() / 4096);
  bridge.setup();

  bridge.ok("stage", {{"session", "s"}, {"pieces", pieces}});
  bridge.ok(
      "store_document",
      {{"db", kAppDb}, {"session", "s"}, {"parts", parts}, {"basis", nullptr}, {"savedAt", "t1"}});
  EXPECT_EQ(sql_bridge_of(bridge.test.app())->read_document(kAppDb), whole);
  EXPECT_LT(pages() - before, document_pages / 10) << "the pieces were written after the document";
  const auto wal = bridge.app_db_file().string() + "-wal";
  EXPECT_LT(std::filesystem::file_size(wal), whole.size() * 3 / 2) << "the save logged it twice";
}

// A file whose pieces were stored before saves were counted: generation 0,
// and a save that names its pieces under that basis keeps them.
TEST(StoredDocumentOfAnEarlierVersion, InPiecesUncountedIsGenerationNought) {
  Bridge bridge;
  write_earlier_file(bridge, 14,
                     "INSERT INTO workspace_pieces (id, text) VALUES (4, '\"第一章\"'); "
                     "INSERT INTO workspace_state (id, payload, parts, updated_at) VALUES (1, '', "
                     "'[\"[\", 4, \"]\"]', 't0')");
  bridge.setup();
  auto sql = sql_bridge_of(bridge.test.app());
  EXPECT_EQ(sql->read_document(kAppDb), "[\"第一章\"]");
  bridge.ok("stage", {{"session", "s"}, {"pieces", {{5, "\"第二章\""}}}});
  const auto stored = bridge.call("store_document", {{"db", kAppDb},
                                                     {"session", "s"},
                                                     {"parts", {"[", 4, ",", 5, "]"}},
                                                     {"basis", 0},
                                                     {"savedAt", "t1"}});
  EXPECT_EQ(stored.text, "1");
  EXPECT_EQ(sql->read_document(kAppDb), "[\"第一章\",\"第二章\"]");
}

// The page counts a text's length in UTF-16 code units: a character beyond
// the Basic Multilingual Plane counts two, and no piece may end inside one.
TEST(StagedTexts, SplitsARawTextByThePagesLengths) {
  const std::string text = "{\"a\":\"雨\"}[\"😀\\\"x\"]\"\"";
  using Pieces = std::vector<DocumentPiece>;
  const struct {
    const char* what;
    std::string text;
    Json lengths;
    std::optional<Pieces> pieces;
  } cases[] = {
      {"pieces one after the other",
       text,
       {{1, 9}, {2, 9}, {7, 2}},
       Pieces{{1, "{\"a\":\"雨\"}"}, {2, "[\"😀\\\"x\"]"}, {7, "\"\""}}},
      {"an empty piece", "ab", {{1, 0}, {2, 2}}, Pieces{{1, ""}, {2, "ab"}}},
      {"no pieces, no text", "", Json::array(), Pieces{}},
      {"a length ending inside a character", "😀", {{1, 1}, {2, 1}}, std::nullopt},
      {"text left over", "abc", {{1, 2}}, std::nullopt},
      {"text missing", "ab", {{1, 3}}, std::nullopt},
      {"ill-formed UTF-8", "a\xff", {{1, 2}}, std::nullopt},
      {"a cut-off character", "\xe9\x9b", {{1, 1}}, std::nullopt},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(StagedTexts::split(each.text, each.lengths), each.pieces) << each.what;
  }
}

TEST(StagedTexts, RefusesMoreThanItsBoundAndKeepsWhatItHad) {
  StagedTexts staged(100);
  staged.stage("s", {{1, std::string(50, 'a')}});
  EXPECT_THROW(staged.stage("s", {{2, std::string(51, 'b')}}), CommandError);
  EXPECT_EQ(staged.bytes(), 50u);
  // Replacing a piece counts only the difference.
  staged.stage("s", {{1, std::string(51, 'c')}, {2, std::string(49, 'd')}});
  EXPECT_EQ(staged.bytes(), 100u);
  const auto taken = staged.take("s", {"<", 2, ">"});
  EXPECT_EQ(taken, (std::vector<DocumentPiece>{{2, std::string(49, 'd')}}));
  EXPECT_EQ(staged.bytes(), 0u);
  staged.put_back("s", taken);
  EXPECT_EQ(staged.bytes(), 49u);
}

}  // namespace
}  // namespace inkmeadow
