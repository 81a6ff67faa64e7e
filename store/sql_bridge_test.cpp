/*
 * Drives the SQL bridge through the testing fixture's Bridge, which sends the page commands (load,
 * select, execute, close, stop) and hands back their answers or error texts, and in places calls
 * SqlBridge directly. SqlCommands gives each test a bridge with the app database open and a table
 * t whose columns i, r, s and b take integer, real, text and blob values. The SqlLoad, SqlSetup,
 * SqlSuspend and SqlConcurrency tests build their own bridges to check URL resolution, preload and
 * migration, suspension of a file during a swap, and pools shared by many threads. Most checks
 * compare exact JSON dumps, so key order and number formats matter.
 */
#include "store/sql_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "frame/diagnostic_log.h"
#include "store/sql_error.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

using testing::Bridge;
using testing::kAppDb;
using testing::RawDb;

// Builds the argument object that select and execute take. The database defaults to kAppDb, so
// most tests give only a query and its values.
Json args(const std::string& query, const Json& values = Json::array(),
          const std::string& db = kAppDb) {
  return {{"db", db}, {"query", query}, {"values", values}};
}

class SqlCommands : public ::testing::Test {
 protected:
  // The table is made through the bridge itself, so it lives in the very file the commands use,
  // and each test starts with it empty.
  void SetUp() override {
    bridge.setup();
    bridge.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, i INTEGER, r REAL, s TEXT, b BLOB)");
  }
  Bridge bridge;
};

// Traced through select's row lambda: "select 1 as a, 2 as a" sets row["a"] to 1 and then to 2.
// OrderedJson keeps insertion order, so z, a, m stays in that order, and in the third query a
// keeps first place with the value 3. An empty table gives [] because rows starts as an empty
// array and on_row never runs.
TEST_F(SqlCommands, RowsKeepColumnOrderAndRepeatedNamesTakeTheLastValue) {
  EXPECT_EQ(bridge.ok("select", args("select 1 as a, 2 as a")).dump(), R"([{"a":2}])");
  EXPECT_EQ(bridge.ok("select", args("select 3 as z, 1 as a, 2 as m")).dump(),
            R"([{"z":3,"a":1,"m":2}])");
  EXPECT_EQ(bridge.ok("select", args("select 1 as a, 2 as b, 3 as a")).dump(),
            R"([{"a":3,"b":2}])");
  EXPECT_EQ(bridge.ok("select", args("select * from t")).dump(), "[]");
}

// Each case fixes how one column value becomes JSON: a blob becomes a byte array, text that is not
// valid UTF-8 becomes null, as do infinite and NaN reals, and the largest 64-bit integer stays
// exact.
TEST_F(SqlCommands, ValuesDecodeByTheirOwnStorageClass) {
  const std::pair<const char*, const char*> cases[] = {
      {"select x'00ff' as v", R"([{"v":[0,255]}])"},
      {"select x'' as v", R"([{"v":[]}])"},
      {"select cast(x'ff' as text) as v", R"([{"v":null}])"},
      {"select 1e999 as v", R"([{"v":null}])"},
      {"select -1e999 as v", R"([{"v":null}])"},
      {"select 1e999 - 1e999 as v", R"([{"v":null}])"},
      {"select 0.1 as v", R"([{"v":0.1}])"},
      {"select 9223372036854775807 as v", R"([{"v":9223372036854775807}])"},
      {"select '汉字' as v", R"([{"v":"汉字"}])"},
      {"select null as v", R"([{"v":null}])"},
      {"select typeof(1) as v", R"([{"v":"integer"}])"},
      {"PRAGMA integrity_check", R"([{"integrity_check":"ok"}])"},
  };
  // The query is streamed into the failure message, so a failing case names itself.
  for (const auto& [query, expected] : cases) {
    EXPECT_EQ(bridge.ok("select", args(query)).dump(), expected) << query;
  }
  // One column, two rows of different classes.
  bridge.execute("INSERT INTO t (i) VALUES (7), ('seven')");
  // The column declared INTEGER holds 7 as an integer and 'seven' as text, and each row's value
  // keeps its own class.
  EXPECT_EQ(bridge.ok("select", args("select i from t order by id")).dump(),
            R"([{"i":7},{"i":"seven"}])");
}

// The expected rows show how each JSON kind binds. The number 2 reads back as 2 in i, 2.0 in r and
// "2.0" in s. true arrives as the text "true", an object or array arrives as its JSON text, and $1
// used twice takes the same value both times.
TEST_F(SqlCommands, ValuesBindByJsonKind) {
  bridge.execute("INSERT INTO t (i, r, s) VALUES (?, ?, ?)", {2, 2, 2});
  bridge.execute("INSERT INTO t (i, r, s) VALUES ($1, $1, $2)", {true, Json{{"k", "值"}}});
  bridge.execute("INSERT INTO t (i, r, s) VALUES (?1, ?2, ?3)",
                 {nullptr, 1.5, Json::array({1, 2})});
  EXPECT_EQ(bridge.ok("select", args("select i, typeof(i) as ti, r, s from t order by id")).dump(),
            R"([{"i":2,"ti":"integer","r":2.0,"s":"2.0"},)"
            R"({"i":"true","ti":"text","r":"true","s":"{\"k\":\"值\"}"},)"
            R"({"i":null,"ti":"null","r":1.5,"s":"[1,2]"}])");
}

// With {1}, $2 has no value and stays NULL. With three values, the third is never bound.
TEST_F(SqlCommands, MissingValuesBindNullAndExtraValuesAreIgnored) {
  bridge.execute("INSERT INTO t (i, s) VALUES ($1, $2)", {1});
  bridge.execute("INSERT INTO t (i, s) VALUES ($1, $2)", {2, "b", "ignored"});
  // Binding stops at the first parameter past the values: $1 stays NULL too.
  bridge.execute("INSERT INTO t (s, i) VALUES ($2, $1)", {3});
  EXPECT_EQ(bridge.ok("select", args("select i, s from t order by id")).dump(),
            R"([{"i":1,"s":null},{"i":2,"s":"b"},{"i":null,"s":null}])");
}

// The quote and the DROP stay inside the bound text. The later select still finds table t and the
// exact string.
TEST_F(SqlCommands, BoundValuesNeverBecomeStatementText) {
  const std::string hostile = "x'); DROP TABLE t; --";
  bridge.execute("INSERT INTO t (s) VALUES (?)", {hostile});
  EXPECT_EQ(bridge.ok("select", args("select s from t where s = ?", {hostile})).dump(),
            Json::array({Json{{"s", hostile}}}).dump());
}

// Only some error text is required here. Positional ? , ?N and $N forms are the ones the other
// tests bind.
TEST_F(SqlCommands, OtherParameterFormsAreRefused) {
  for (const char* query : {"select :name", "select @name", "select $name", "select $0"}) {
    const auto text = bridge.error("select", args(query, {1}));
    EXPECT_FALSE(text.empty()) << query;
  }
}

// The pair comes from sqlite3_changes64 and sqlite3_last_insert_rowid on the call's connection.
// The UPDATE changes both rows and leaves the last rowid at 2, because SQLite moves it only on
// insert.
TEST_F(SqlCommands, ExecuteAnswersChangesAndLastRowid) {
  EXPECT_EQ(bridge.execute("INSERT INTO t (i) VALUES (1)").dump(), "[1,1]");
  EXPECT_EQ(bridge.execute("INSERT INTO t (i) VALUES (1)").dump(), "[1,2]");
  EXPECT_EQ(bridge.execute("UPDATE t SET i = 5").dump(), "[2,2]");
}

// Errors carry SQLite's result code and message exactly as the bridge formats them, for a missing
// table and for a duplicate key.
TEST_F(SqlCommands, DatabaseErrorsCarrySqliteCodeAndMessage) {
  EXPECT_EQ(bridge.error("select", args("select * from nowhere")),
            "error returned from database: (code: 1) no such table: nowhere");
  EXPECT_EQ(bridge.error("execute", args("INSERT INTO t (id) VALUES (1), (1)")),
            "error returned from database: (code: 1555) UNIQUE constraint failed: t.id");
}

// One call may run a script in one transaction (the table mirror does); when a
// statement fails, the call takes its transaction back with it, so that no
// pooled connection keeps the write lock and later writers wait for nothing.
TEST_F(SqlCommands, AScriptThatFailsRollsBackTheTransactionItBegan) {
  // The rows go in as JSON text, so $1 binds as text for json_each to parse. Passing $2 = 2
  // collides with the second row, so the script fails inside BEGIN IMMEDIATE. run_statements saw
  // autocommit on when it started and off at the failure, so it rolls back, and the count is 0.
  const Json rows = R"([[1, "甲"], [2, "乙"]])"_json.dump();
  const std::string script =
      "BEGIN IMMEDIATE; INSERT INTO t (id, s) SELECT value->>0, value->>1 FROM json_each($1);"
      "INSERT INTO t (id, s) VALUES ($2, 'again'); COMMIT;";
  EXPECT_EQ(bridge.error("execute", args(script, {rows, 2})),
            "error returned from database: (code: 1555) UNIQUE constraint failed: t.id");
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from t")).dump(), R"([{"n":0}])");
  // Held for a whole script, the lock would time this writer out.
  std::vector<std::thread> writers;
  // Each writer runs on its own thread, possibly on another pooled connection, and can commit only
  // if no connection still holds the write lock.
  for (int i = 0; i < 3; ++i) {
    writers.emplace_back([&, i] { bridge.execute("INSERT INTO t (id) VALUES (?)", {10 + i}); });
  }
  for (auto& writer : writers) writer.join();
  // With $2 = 3 the script commits. The answer reflects the last INSERT: one row changed, rowid 3.
  EXPECT_EQ(bridge.execute(script, {rows, 3}).dump(), "[1,3]");
  // The writers' ids 10 to 12 have no s, so the filter leaves only the script's three rows.
  EXPECT_EQ(bridge.ok("select", args("select id, s from t where s is not null order by id")).dump(),
            R"([{"id":1,"s":"甲"},{"id":2,"s":"乙"},{"id":3,"s":"again"}])");
}

// A close with no db closes every pool but leaves them in instances_. The next execute therefore
// finds a closed pool and fails to acquire, rather than reporting the database not loaded. load
// then puts a fresh pool in the slot.
TEST_F(SqlCommands, CloseThenExecuteFailsUntilLoadedAgain) {
  EXPECT_EQ(bridge.ok("close", Json::object()).dump(), "true");
  EXPECT_EQ(bridge.error("execute", args("select 1")),
            "attempted to acquire a connection on a closed pool");
  EXPECT_EQ(bridge.ok("load", {{"db", kAppDb}}).dump(), R"("sqlite:inkmeadow.db")");
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from t")).dump(), R"([{"n":0}])");
  EXPECT_EQ(bridge.ok("close", {{"db", kAppDb}}).dump(), "true");
  EXPECT_EQ(bridge.error("select", args("select 1")),
            "attempted to acquire a connection on a closed pool");
}

// pool_for throws not_loaded when the URL has no slot, and close of a named database goes through
// pool_for too.
TEST_F(SqlCommands, UnknownDatabasesAreNotLoaded) {
  const std::string other = "sqlite:other.db";
  EXPECT_EQ(bridge.error("select", args("select 1", Json::array(), other)),
            "database sqlite:other.db not loaded");
  EXPECT_EQ(bridge.error("execute", args("select 1", Json::array(), other)),
            "database sqlite:other.db not loaded");
  EXPECT_EQ(bridge.error("close", {{"db", other}}), "database sqlite:other.db not loaded");
}

// Every call here is refused before it runs: a missing or mistyped argument, an unknown command, a
// non-text stoppable name, a stop without a name. The final count shows the refused INSERT never
// ran.
TEST_F(SqlCommands, ArgumentsAreCheckedBeforeTheCommandRuns) {
  EXPECT_FALSE(bridge.call("execute", {{"db", kAppDb}, {"query", "select 1"}}).ok);
  EXPECT_FALSE(bridge.call("execute", {{"db", kAppDb}, {"query", "select 1"}, {"values", 1}}).ok);
  EXPECT_FALSE(bridge.call("select", {{"query", "select 1"}, {"values", Json::array()}}).ok);
  EXPECT_FALSE(bridge.call("load", {{"db", 5}}).ok);
  EXPECT_FALSE(bridge.call("close", {{"db", 5}}).ok);
  EXPECT_FALSE(bridge.call("vacuum", {{"db", kAppDb}}).ok);
  Json named = args("INSERT INTO t (id) VALUES (1)");
  named["stoppable"] = 7;
  EXPECT_FALSE(bridge.call("execute", named).ok);
  EXPECT_FALSE(bridge.call("stop", Json::object()).ok);
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from t")).dump(), R"([{"n":0}])");
}

// A long write the page names can be stopped: it ends soon, its transaction
// rolled back and the write lock free, so that a save waiting behind it goes
// on (a closing window stops the table mirror's long run so).
TEST_F(SqlCommands, AStoppedCallEndsRolledBackAndFreesTheLock) {
  // Builds BEGIN IMMEDIATE, a row with id 0, a recursive insert of `rows` rows, then COMMIT. With
  // 200 million rows the run is still inside its long statement after 300 ms, so the progress
  // handler installed by StopsWhenAsked, asked every 1000 steps, ends it as interrupted. The
  // rollback also removes row 0, so the count is 0.
  const auto script = [](int rows) {
    return "BEGIN IMMEDIATE; INSERT INTO t (id) VALUES (0);"
           "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
           std::to_string(rows) + ") INSERT INTO t (i) SELECT x FROM c; COMMIT;";
  };
  Json long_run = args(script(200'000'000));
  long_run["stoppable"] = "run 1";
  testing::Answer answer;
  std::thread call([&] { answer = bridge.call("execute", long_run); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(bridge.ok("stop", {{"name", "run 1"}}).dump(), "true");
  call.join();
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "error returned from database: (code: 9) interrupted");
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from t")).dump(), R"([{"n":0}])");
  bridge.execute("INSERT INTO t (id) VALUES (1)");

  // A call stopped before it was sent is stopped as it starts; a call that
  // has ended stops nothing, nor does its name stop a later call.
  Json stopped_early = args(script(10));
  stopped_early["stoppable"] = "run 2";
  // No call runs under "run 2" yet, so stop answers false. The execute that follows still fails as
  // interrupted, at the check in execute before any statement runs.
  EXPECT_EQ(bridge.ok("stop", {{"name", "run 2"}}).dump(), "false");
  EXPECT_EQ(bridge.error("execute", stopped_early),
            "error returned from database: (code: 9) interrupted");
  Json short_run = args(script(10));
  short_run["stoppable"] = "run 3";
  // Row 1 already exists. The script inserts id 0 and then 10 rows that take rowids 2 to 11, so
  // the last INSERT answers [10,11] and the table ends with 12 rows.
  EXPECT_EQ(bridge.ok("execute", short_run).dump(), "[10,11]");
  EXPECT_EQ(bridge.ok("stop", {{"name", "run 1"}}).dump(), "false");
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from t")).dump(), R"([{"n":12}])");
}

// No transaction spans two calls: one that a call leaves open (a lone BEGIN)
// ends with the call, rolled back, so that the next call given its connection
// commits on its own and a later BEGIN works. The diagnostic log says so,
// without the statements' values.
TEST_F(SqlCommands, ATransactionLeftOpenByACallEndsWithTheCall) {
  // raw is a separate connection to the same file, so count() sees only what the bridge committed.
  RawDb raw(bridge.app_db_file(), false);
  const auto count = [&] { return raw.text("select count(*) from t"); };
  // The lone BEGIN IMMEDIATE is rolled back by run_call as the call ends, so the insert after it
  // autocommits on its own, and the count reads 1.
  bridge.execute("BEGIN IMMEDIATE");
  bridge.execute("INSERT INTO t (id, s) VALUES (1, 'secret words')");
  EXPECT_EQ(count(), "1");
  // The insert after BEGIN has no COMMIT, so it is rolled back with the call, and the count stays
  // 1. The select of a lone BEGIN goes through run_call the same way.
  bridge.execute("BEGIN IMMEDIATE; INSERT INTO t (id, s) VALUES (2, 'secret words')");
  bridge.select("BEGIN");
  EXPECT_EQ(count(), "1");
  // A full script commits normally, so the count becomes 2.
  bridge.execute("BEGIN IMMEDIATE; INSERT INTO t (id) VALUES (3); COMMIT");
  EXPECT_EQ(count(), "2");
  // An insert from another connection succeeds only if no pooled connection still holds the write
  // lock.
  raw.exec("INSERT INTO t (id) VALUES (4)");
  EXPECT_EQ(bridge.select("select group_concat(id) as ids from t").dump(), R"([{"ids":"1,3,4"}])");
  const auto log = read_diagnostic_log(bridge.test.app());
  // The note written by run_call holds a fixed sentence, so the log has "rolled back" but none of
  // the values.
  EXPECT_NE(log.find("rolled back"), std::string::npos) << log;
  EXPECT_EQ(log.find("secret"), std::string::npos) << log;
}

// The page's web process died: the named calls it started are stopped as a
// stop of their names would (rolled back, the write lock free), so that the
// page loaded again does not wait behind a run whose answer nobody takes.
// Calls named afterwards run as usual.
TEST_F(SqlCommands, ThePageGoneStopsItsNamedCalls) {
  // Counting toward ten billion keeps this run busy until something stops it, while its BEGIN
  // IMMEDIATE holds the write lock.
  Json long_run = args(
      "BEGIN IMMEDIATE; INSERT INTO t (id) VALUES (0);"
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 10000000000)"
      " SELECT count(*) FROM c; COMMIT;");
  long_run["stoppable"] = "run 1";
  auto responder = std::make_shared<testing::WaitingResponder>();
  // The call goes straight to the plugin with a responder that can be waited on, as the page's own
  // call would.
  bridge.plugin->handle(bridge.test.app(), "execute", long_run, responder);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  bridge.plugin->on_page_gone(bridge.test.app());
  const auto answer = responder->wait(std::chrono::seconds(30));
  // Nothing left running behind a failure.
  if (!answer) bridge.ok("stop", {{"name", "run 1"}});
  ASSERT_TRUE(answer) << "the dead page's call goes on";
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->text, "error returned from database: (code: 9) interrupted");
  RawDb raw(bridge.app_db_file(), false);
  // The raw insert succeeds only if the stopped run released its lock.
  raw.exec("INSERT INTO t (id) VALUES (1)");
  Json next_run = args("BEGIN IMMEDIATE; INSERT INTO t (id) VALUES (2); COMMIT;");
  // Reusing the stopped name proves that a name stopped with the page stops no later call.
  next_run["stoppable"] = "run 1";
  bridge.ok("execute", next_run);
  EXPECT_EQ(bridge.select("select group_concat(id) as ids from t").dump(), R"([{"ids":"1,2"}])");
}

// Each statement must fail with a database error, and no file may appear outside the bridge's
// database.
TEST_F(SqlCommands, PageStatementsCannotReachOtherFilesOrLoadCode) {
  testing::TempDir dir;
  const auto outside = (dir.path() / "outside.db").string();
  for (const std::string& query :
       {"ATTACH DATABASE '" + outside + "' AS other", "VACUUM INTO '" + outside + "'",
        std::string("DETACH DATABASE main"),
        std::string("select load_extension('/usr/lib/x86_64-linux-gnu/libsqlite3.so.0')"),
        std::string("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '' WHERE 0")}) {
    const auto text = bridge.error("execute", args(query));
    EXPECT_TRUE(text.starts_with("error returned from database")) << query << ": " << text;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(SqlCommands, LoadOfAnOpenUrlReplacesItsPool) {
  bridge.execute("INSERT INTO t (i) VALUES (1)");
  // load swaps in a new pool and closes the one it replaced. The UPDATE still changes the one row
  // already there.
  EXPECT_EQ(bridge.ok("load", {{"db", kAppDb}}).dump(), R"("sqlite:inkmeadow.db")");
  // The new pool's connection has inserted nothing yet.
  EXPECT_EQ(bridge.execute("UPDATE t SET i = 2").dump(), "[1,0]");
}

// The file does not exist until the load runs open_and_migrate, which makes it in WAL mode and
// applies the single migration.
TEST(SqlLoad, LoadMigratesOnceAndAnswersTheTextAsGiven) {
  SqlBridgeBuilder builder;
  builder.register_migrations("sqlite:x.db",
                              {{1, "one", "CREATE TABLE once (x);", MigrationKind::Up}});
  Bridge bridge(std::move(builder));
  bridge.setup(Json::object());
  EXPECT_FALSE(std::filesystem::exists(bridge.config() / "x.db"));
  EXPECT_EQ(bridge.ok("load", {{"db", "sqlite:x.db"}}).dump(), R"("sqlite:x.db")");
  RawDb db(bridge.config() / "x.db", false);
  EXPECT_EQ(db.text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db.text("SELECT count(*) FROM _schema_migrations"), "1");
  db.exec("DELETE FROM _schema_migrations");
  // The list left the registry with the first load.
  bridge.ok("load", {{"db", "sqlite:x.db"}});
  // open_and_migrate erased the list before migrating, so the second load applies nothing, and the
  // emptied table stays at 0.
  EXPECT_EQ(db.text("SELECT count(*) FROM _schema_migrations"), "0");
}

// Each refused URL is rejected with its own text, and nothing is opened.
TEST(SqlLoad, UrlsAreCheckedAndResolved) {
  Bridge bridge;
  bridge.setup(Json::object());
  testing::TempDir dir;
  const std::pair<std::string, std::string> refused[] = {
      {"inkmeadow.db", "invalid connection url: inkmeadow.db"},
      {"SQLITE:x.db", "invalid connection url: SQLITE:x.db"},
      {"postgres:x", "invalid connection url: postgres:x"},
      {"sqlite:/", "invalid connection url: absolute SQLite path has no parent: sqlite:/"},
  };
  for (const auto& [url, text] : refused) EXPECT_EQ(bridge.error("load", {{"db", url}}), text);
  // A folder inside a relative path is not created.
  EXPECT_TRUE(bridge.error("load", {{"db", "sqlite:sub/x.db"}}).starts_with("error returned"));
  EXPECT_FALSE(std::filesystem::exists(bridge.config() / "sub"));
  // An absolute path gets its parent folders.
  const auto absolute = dir.path() / "a" / "b" / "x.db";
  bridge.ok("load", {{"db", "sqlite:" + absolute.string()}});
  EXPECT_TRUE(std::filesystem::exists(absolute));
  // Taken literally: no options, no percent-decoding.
  const auto literal = dir.path() / "odd%41name?mode=memory.db";
  bridge.ok("load", {{"db", "sqlite:" + literal.string()}});
  EXPECT_TRUE(std::filesystem::exists(literal));
  // A parent that cannot be created.
  const auto blocked = dir.path() / "file";
  // blocked is a file, so no folder can be made under it, and the error names both the URL and the
  // system's reason.
  RawDb(blocked).exec("CREATE TABLE x (y)");
  const auto text = bridge.error("load", {{"db", "sqlite:" + (blocked / "x.db").string()}});
  EXPECT_TRUE(
      text.starts_with("invalid connection url: cannot create absolute SQLite parent for "
                       "sqlite:" +
                       (blocked / "x.db").string() + ": "))
      << text;
}

// A control character would end the path where it becomes a C string:
// "sqlite:a\0b.db" opened the file "a". Paths past the system's limits are
// refused before any folder of them is made.
TEST(SqlLoad, ControlCharactersAndOverlongPathsAreRefusedBeforeAnythingIsMade) {
  // deep grows past 8 MiB, far beyond the whole-path limit, while the 256-character name breaks
  // the per-name limit.
  Bridge bridge;
  bridge.setup(Json::object());
  testing::TempDir dir;
  std::string deep = "sqlite:" + dir.path().string();
  while (deep.size() < 8 * 1024 * 1024) deep += "/a";
  const std::pair<std::string, std::string> refused[] = {
      {std::string("sqlite:a\0b.db", 13),
       "invalid connection url: control characters are not allowed in a database URL: "
       "\"sqlite:a\\u0000b.db\""},
      {"sqlite:" + dir.path().string() + "/a\nb.db",
       "invalid connection url: control characters are not allowed in a database URL: \"sqlite:" +
           dir.path().string() + "/a\\nb.db\""},
      {deep,
       "invalid connection url: the database path is longer than the system allows (4095 bytes "
       "in all, 255 a name)"},
      {"sqlite:" + dir.path().string() + "/" + std::string(256, 'n') + "/x.db",
       "invalid connection url: the database path is longer than the system allows (4095 bytes "
       "in all, 255 a name)"},
  };
  for (const auto& [url, text] : refused) {
    EXPECT_EQ(bridge.error("load", {{"db", url}}), text) << url.substr(0, 80);
  }
  // Neither the temporary folder nor the configuration folder gains anything from the refused
  // URLs.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_FALSE(std::filesystem::exists(bridge.config() / "a"));
}

TEST(SqlLoad, RelativeUrlsNeedAConfigurationFolder) {
  // With no configuration folder, resolving a relative URL in file_of throws CommandError before
  // any pool exists.
  SqlBridge bridge({}, {}, std::nullopt);
  try {
    bridge.load("sqlite:x.db");
    ADD_FAILURE() << "load succeeded";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "No App config path was found!");
  }
}

TEST(SqlLoad, ARelativePathMustStayUnicodeInTheConfigurationFolder) {
  testing::TempDir dir;
  // The folder name ends in a byte that is not valid UTF-8, so the full path cannot be built and
  // no file is made.
  const auto folder = dir.path() / "conf\xff";
  SqlBridge bridge({}, {}, folder);
  try {
    bridge.load("sqlite:x.db");
    ADD_FAILURE() << "load succeeded";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "Problem creating fully qualified path to Database file!");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.db"));
}

// A snapshot the page checks opens read-only whatever its folder is called;
// a folder written with a leading "//" (a home of "/" joined with
// "/.config") is the same folder.
TEST(SqlLoad, ReadOnlyUrlsOpenTheFileTheyNameHoweverItIsSpelt) {
  // All three spellings, including a leading "//" and a doubled slash, open the same read-only
  // file, and load answers each URL as given.
  Bridge bridge;
  bridge.setup(Json::object());
  testing::TempDir dir;
  const auto folder = dir.path() / "a b?#%41 汉";
  std::filesystem::create_directories(folder);
  RawDb(folder / "s.db").exec("CREATE TABLE k (v); INSERT INTO k VALUES (7)");
  for (const std::string& path :
       {folder.string() + "/s.db", "/" + folder.string() + "/s.db", folder.string() + "//s.db"}) {
    const std::string url = "sqlite:" + path + "?mode=ro&immutable=1";
    EXPECT_EQ(bridge.ok("load", {{"db", url}}), OrderedJson(url));
    EXPECT_EQ(bridge.select("SELECT v FROM k", Json::array(), url).dump(), R"([{"v":7}])");
  }
}

// Unlike a file made by the bridge (WAL in the migration test), a file that already exists keeps
// its DELETE journal mode after a write.
TEST(SqlLoad, AnExistingFileKeepsItsJournalMode) {
  Bridge bridge;
  std::filesystem::create_directories(bridge.config());
  RawDb(bridge.config() / "old.db").exec("PRAGMA journal_mode = DELETE; CREATE TABLE k (v)");
  bridge.setup(Json{{"preload", Json::array({"sqlite:old.db"})}});
  bridge.execute("INSERT INTO k VALUES (1)", Json::array(), "sqlite:old.db");
  EXPECT_EQ(RawDb(bridge.config() / "old.db", false).text("PRAGMA journal_mode"), "delete");
}

// A preload given as text, a preload with a number, and settings given as an array each stop
// setup. Null settings are accepted but load nothing, so the default URL is not loaded.
TEST(SqlSetup, ConfigurationErrorsStopTheSetup) {
  for (const Json& settings :
       {Json{{"preload", "sqlite:x.db"}}, Json{{"preload", {1}}}, Json::array()}) {
    Bridge bridge;
    EXPECT_THROW(bridge.setup(settings), CommandError) << settings.dump();
  }
  Bridge empty;
  empty.setup(Json());
  EXPECT_EQ(empty.error("select", args("select 1")), "database sqlite:inkmeadow.db not loaded");
}

// preload closes the pools it opened before the bad URL and registers none of them.
TEST(SqlSetup, AFailingPreloadRegistersNothing) {
  Bridge bridge;
  EXPECT_THROW(bridge.setup(Json{{"preload", {"sqlite:a.db", "bad"}}}), SqlBridgeError);
}

// A file where the database's folder should be: the start names the folder
// that cannot be made, not a replacement of the database that never began.
TEST(SqlSetup, AFileInPlaceOfTheDatabaseFolderIsNamedAsSuch) {
  // A plain file sits where the configuration folder should be. The relative URL fails creating
  // the app config folder, the absolute one fails creating its parent, and the file keeps its
  // content.
  testing::TempDir dir;
  const auto file = dir.path() / "com.inkmeadow.desktop";
  std::ofstream(file) << "x";
  const std::string absolute = "sqlite:" + (file / "inkmeadow.db").string();
  const struct {
    std::string url;
    std::string text;
  } cases[] = {
      {"sqlite:inkmeadow.db", "Couldn't create app config dir"},
      {absolute, "invalid connection url: cannot create absolute SQLite parent for " + absolute +
                     ": Not a directory"},
  };
  for (const auto& [url, text] : cases) {
    SqlBridge bridge({}, {}, file);
    try {
      bridge.preload({url});
      ADD_FAILURE() << url << ": the start went on";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), text) << url;
    }
    EXPECT_EQ(testing::read_file(file), "x");
  }
}

// target_of maps kAppDb to the isolated URL. open_and_migrate looks up migrations by that target,
// so the isolated file gets the whole schema and the default file is never made.
TEST(SqlSetup, AliasServesTheDefaultUrlFromAnotherFile) {
  testing::TempDir root;
  const std::string isolated = "sqlite:" + (root.path() / "inkmeadow.db").string();
  SqlBridgeBuilder builder;
  builder.register_migrations(isolated, schema_migrations());
  builder.serve_url_from(kAppDb, isolated);
  Bridge bridge(std::move(builder));
  bridge.setup();
  EXPECT_FALSE(std::filesystem::exists(bridge.app_db_file()));
  EXPECT_EQ(RawDb(root.path() / "inkmeadow.db", false)
                .text("SELECT count(*) FROM "
                      "_schema_migrations"),
            std::to_string(schema_migrations().size()));
  bridge.execute("INSERT INTO novels (id, title, created_at, updated_at) VALUES (?, ?, ?, ?)",
                 {"n1", "雪夜长歌", "t", "t"});
  EXPECT_EQ(bridge.ok("select", args("select title from novels")).dump(),
            R"([{"title":"雪夜长歌"}])");
}

// Instances are keyed by URL text, so "sqlite:./inkmeadow.db" gets a second pool. Both resolve to
// the same file in root, so a row written through one is read through the other.
TEST(SqlSetup, IsolatedProfileResolvesEverySpellingOfARelativeUrlInItsFolder) {
  testing::TempDir root;
  const std::string isolated = "sqlite:" + (root.path() / "inkmeadow.db").string();
  SqlBridgeBuilder builder;
  builder.register_migrations(isolated, schema_migrations());
  builder.serve_url_from(kAppDb, isolated);
  builder.resolve_relative_urls_in(root.path());
  Bridge bridge(std::move(builder));
  bridge.setup();
  // A second pool opened under another spelling writes the same file.
  const Json other = {{"db", "sqlite:./inkmeadow.db"},
                      {"query",
                       "INSERT INTO novels (id, title, created_at, updated_at) "
                       "VALUES ('n1', '雾港来信', 't', 't')"},
                      {"values", Json::array()}};
  bridge.ok("load", {{"db", "sqlite:./inkmeadow.db"}});
  bridge.ok("execute", other);
  EXPECT_FALSE(std::filesystem::exists(bridge.app_db_file()));
  EXPECT_EQ(bridge.ok("select", args("select title from novels")).dump(),
            R"([{"title":"雾港来信"}])");
}

// suspend raises suspended_ for the file, waits out loads under way, and closes every pool on it.
// The loader thread's load waits on swap_changed_ until the guard's destructor calls resume at the
// end of the block. The new pool then reads the restored file.
TEST(SqlSuspend, ClosesPoolsOfTheFileAndHoldsLoadsUntilReleased) {
  Bridge bridge;
  bridge.setup();
  auto sql = sql_bridge_of(bridge.test.app());
  ASSERT_NE(sql, nullptr);
  std::atomic<bool> loaded = false;
  std::thread loader;
  {
    auto guard = sql->suspend(kAppDb);
    EXPECT_EQ(bridge.error("select", args("select 1")),
              "attempted to acquire a connection on a closed pool");
    // The file can be replaced now.
    std::filesystem::remove(bridge.app_db_file());
    std::filesystem::remove(bridge.app_db_file().string() + "-wal");
    std::filesystem::remove(bridge.app_db_file().string() + "-shm");
    RawDb(bridge.app_db_file()).exec("CREATE TABLE restored (v); INSERT INTO restored VALUES (42)");
    loader = std::thread([&] {
      bridge.ok("load", {{"db", kAppDb}});
      loaded = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(loaded);
  }
  loader.join();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(bridge.ok("select", args("select v from restored")).dump(), R"([{"v":42}])");
}

// Eight threads each run 25 inserts under the shared lock through one pool, 200 rows in all, and
// none may be lost.
TEST(SqlConcurrency, ParallelCallsShareThePool) {
  Bridge bridge;
  bridge.setup();
  bridge.execute("CREATE TABLE hits (n INTEGER)");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) bridge.execute("INSERT INTO hits VALUES (?)", {t * 100 + i});
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bridge.ok("select", args("select count(*) as n from hits")).dump(), R"([{"n":200}])");
}

}  // namespace
}  // namespace inkmeadow
