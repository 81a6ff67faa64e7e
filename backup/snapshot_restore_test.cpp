#include "backup/snapshot_restore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "backup/database_snapshot.h"
#include "frame/command.h"
#include "frame/dispatcher.h"
#include "store/connection_pool.h"
#include "store/migration.h"
#include "store/schema_migrations.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::RawDb;
using testing::read_file;

// The library set up through the real SQL bridge with its migrations.
class SnapshotRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override { bridge_.setup(); }

  AppHandle& app() { return bridge_.test.app(); }
  fs::path config() const { return bridge_.config(); }
  fs::path database() const { return bridge_.app_db_file(); }
  fs::path snapshots() const { return config() / "database-snapshots"; }

  void add_novel(const std::string& id, const std::string& title) {
    bridge_.execute(
        "INSERT INTO novels (id, title, created_at, updated_at) VALUES (?, ?, 't', 't')",
        {id, title});
  }
  std::string titles() {
    bridge_.ok("load", {{"db", testing::kAppDb}});
    std::string all;
    for (const auto& row : bridge_.select("SELECT title FROM novels ORDER BY id")) {
      all += row["title"].get<std::string>() + ";";
    }
    return all;
  }
  std::string snapshot() {
    const SnapshotLock lock;
    return write_database_snapshot(app(), 20, lock).filename;
  }
  BackupFileEntry restore(const std::string& filename) {
    const SnapshotLock lock;
    return restore_database_snapshot(app(), filename, lock);
  }
  std::set<std::string> safety_copies() {
    std::set<std::string> names;
    for (const auto& name : testing::names_in(snapshots())) {
      if (name.starts_with("before-restore-")) names.insert(name);
    }
    return names;
  }
  // The library's latest commit (novel n2, "只在日志里") is in its
  // write-ahead log only, and the last page of its file, one of a filler
  // table's, turns to garbage. `before_commit` runs just before that commit.
  // Answers the writer, which keeps the log from being folded in on close.
  std::unique_ptr<RawDb> damage_with_a_commit_in_the_log(
      const std::function<void()>& before_commit = {}) {
    bridge_.ok("close", {{"db", testing::kAppDb}});
    auto writer = std::make_unique<RawDb>(database(), false);
    writer->exec("PRAGMA wal_autocheckpoint=0");
    writer->exec(
        "CREATE TABLE filler (body TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO filler SELECT hex(randomblob(500)) FROM n;"
        "PRAGMA wal_checkpoint(TRUNCATE)");
    if (before_commit) before_commit();
    writer->exec(
        "INSERT INTO novels (id, title, created_at, updated_at) VALUES ('n2', '只在日志里', 't', "
        "'t')");
    EXPECT_GT(fs::file_size(database().string() + "-wal"), 0u);
    const auto size = fs::file_size(database());
    std::fstream file(database(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size - 4096));
    file << std::string(4096, '\x5a');
    return writer;
  }
  // Nothing of a restore is left beside the database.
  void expect_no_side_files() {
    for (const auto& name : testing::names_in(config())) {
      EXPECT_FALSE(name.starts_with("inkmeadow.restore.")) << name;
      EXPECT_NE(name, "inkmeadow.db-wal");
      EXPECT_NE(name, "inkmeadow.db-shm");
    }
  }

  testing::Bridge bridge_;
};

TEST_F(SnapshotRestoreTest, RestoreReplacesTheDatabaseTheBridgeHasOpen) {
  add_novel("n1", "旧稿");
  const auto name = snapshot();
  add_novel("n2", "删掉也能找回");
  // The page's pools stay open: the restore closes them itself.
  const auto entry = restore(name);
  EXPECT_TRUE(entry.filename.starts_with("before-restore-"));
  EXPECT_EQ(
      bridge_.error("select",
                    {{"db", testing::kAppDb}, {"query", "SELECT 1"}, {"values", Json::array()}}),
      "attempted to acquire a connection on a closed pool");
  expect_no_side_files();
  EXPECT_EQ(titles(), "旧稿;");
  {
    RawDb safety(snapshots() / entry.filename, false);
    EXPECT_EQ(
        safety.text("SELECT group_concat(title, ';') FROM (SELECT title FROM novels ORDER BY id)"),
        "旧稿;删掉也能找回");
    EXPECT_EQ(safety.text("PRAGMA integrity_check"), "ok");
  }
  // The snapshot is unchanged and can be restored again; the safety copy can
  // be restored too and gets one of its own.
  restore(name);
  restore(entry.filename);
  EXPECT_EQ(titles(), "旧稿;删掉也能找回;");
  EXPECT_EQ(safety_copies().size(), 3u);
}

TEST_F(SnapshotRestoreTest, AnOldWriteAheadLogIsNeverReplayedIntoTheNewFile) {
  add_novel("n1", "快照里的");
  const auto name = snapshot();
  // Another program reads the old file and keeps its log from being folded in.
  RawDb other(database(), false);
  other.exec("PRAGMA wal_autocheckpoint=0");
  other.exec(
      "INSERT INTO novels (id, title, created_at, updated_at) VALUES ('n2', '只在日志里', 't', "
      "'t')");
  RawDb reader(database(), false);
  reader.exec("BEGIN");
  EXPECT_EQ(reader.text("SELECT count(*) FROM novels"), "2");
  ASSERT_GT(fs::file_size(database().string() + "-wal"), 0u);

  const auto entry = restore(name);
  EXPECT_FALSE(fs::exists(database().string() + "-wal"));
  EXPECT_EQ(titles(), "快照里的;");
  RawDb restored(database(), false);
  EXPECT_EQ(restored.text("PRAGMA integrity_check"), "ok");
  // The safety copy holds what was only in the old log.
  RawDb safety(snapshots() / entry.filename, false);
  EXPECT_EQ(safety.text("SELECT count(*) FROM novels"), "2");
  reader.exec("COMMIT");
}

TEST_F(SnapshotRestoreTest, AFailureAtAnyStepLeavesTheOldDatabase) {
  add_novel("n1", "快照");
  const auto name = snapshot();
  add_novel("n2", "当前");
  const char* steps[] = {"restore.staged",          "restore.safety-copied",
                         "restore.previous-linked", "restore.log-set-aside",
                         "restore.swapped",         "restore.synced"};
  for (const char* step : steps) {
    testing::ScopedEnv failpoint("INKMEADOW_FAILPOINT", std::string(step) + ":error");
    EXPECT_EQ(error_of([&] { restore(name); }), std::string("failpoint ") + step);
    expect_no_side_files();
    EXPECT_EQ(titles(), "快照;当前;") << step;
  }
  // Once the new file is in place the restore stands, even when a later
  // clean-up step fails.
  testing::ScopedEnv failpoint("INKMEADOW_FAILPOINT", "restore.previous-removed:error");
  EXPECT_EQ(error_of([&] { restore(name); }), "failpoint restore.previous-removed");
  EXPECT_EQ(titles(), "快照;");
}

TEST_F(SnapshotRestoreTest, ASnapshotWithGarbagePagesIsRefusedAndNothingIsWritten) {
  add_novel("n1", "保留");
  const auto name = snapshot();
  // A valid header followed by garbage.
  const auto damaged = snapshots() / "inkmeadow-1.db";
  {
    const auto good = read_file(snapshots() / name);
    std::ofstream out(damaged, std::ios::binary);
    out << good.substr(0, 100);
    for (std::size_t i = 100; i < good.size(); ++i) out.put(static_cast<char>((i * 7919) % 251));
  }
  bridge_.ok("close", {{"db", testing::kAppDb}});
  const auto before = read_file(database());
  const auto error = error_of([&] { restore("inkmeadow-1.db"); });
  EXPECT_TRUE(error.starts_with("快照完整性检查失败：")) << error;
  EXPECT_EQ(read_file(database()), before);
  EXPECT_TRUE(safety_copies().empty());
  expect_no_side_files();
}

TEST_F(SnapshotRestoreTest, WithoutADatabaseNoSafetyCopyIsWritten) {
  add_novel("n1", "唯一");
  const auto name = snapshot();
  fs::last_write_time(snapshots() / name,
                      fs::file_time_type(std::chrono::seconds(1700000000)) +
                          (fs::file_time_type::clock::now().time_since_epoch() -
                           std::chrono::duration_cast<fs::file_time_type::duration>(
                               std::chrono::system_clock::now().time_since_epoch())));
  bridge_.ok("close", {{"db", testing::kAppDb}});
  fs::remove(database());
  const auto entry = restore(name);
  EXPECT_EQ(entry.filename, "inkmeadow.db");
  EXPECT_EQ(entry.modified_at, 1700000000u);
  EXPECT_TRUE(safety_copies().empty());
  EXPECT_EQ(titles(), "唯一;");
}

TEST_F(SnapshotRestoreTest, ALibraryLinkedFromAnotherDiskIsRestoredWhereItLies) {
  // The author keeps the library on another disk and links it into the
  // configuration folder; the bridge reads and writes it through the link.
  add_novel("n1", "快照");
  const auto name = snapshot();
  add_novel("n2", "快照之后");
  bridge_.ok("close", {{"db", testing::kAppDb}});
  const auto elsewhere = config().parent_path() / "library-disk";
  fs::create_directories(elsewhere);
  fs::rename(database(), elsewhere / "inkmeadow.db");
  fs::create_symlink(elsewhere / "inkmeadow.db", database());

  restore(name);
  for (const auto& left : testing::names_in(elsewhere)) {
    EXPECT_EQ(left, "inkmeadow.db") << "nothing of the restore is left beside the library";
  }
  expect_no_side_files();
  // The link still leads to the library, which now holds the snapshot, and
  // the library it replaced was kept first.
  EXPECT_TRUE(fs::is_symlink(database()));
  EXPECT_EQ(titles(), "快照;");
  ASSERT_EQ(safety_copies().size(), 1u);
  {
    RawDb kept(snapshots() / *safety_copies().begin(), false);
    EXPECT_EQ(kept.text("SELECT count(*) FROM novels"), "2");
  }
}

// The author keeps the whole data folder on another disk and links it into
// place (or links ~/.config, as dotfile managers do): the library opens through
// the link, and so must its snapshots and restores.
TEST_F(SnapshotRestoreTest, ADataFolderLinkedFromAnotherDiskTakesAndRestoresSnapshots) {
  add_novel("n1", "快照");
  bridge_.ok("close", {{"db", testing::kAppDb}});
  const auto elsewhere = config().parent_path() / "data-disk";
  fs::rename(config(), elsewhere);
  fs::create_directory_symlink(elsewhere, config());

  const auto name = snapshot();
  bridge_.ok("load", {{"db", testing::kAppDb}});
  add_novel("n2", "快照之后");
  restore(name);
  EXPECT_TRUE(fs::is_symlink(config()));
  EXPECT_EQ(titles(), "快照;");
  ASSERT_EQ(safety_copies().size(), 1u);
  RawDb kept(elsewhere / "database-snapshots" / *safety_copies().begin(), false);
  EXPECT_EQ(kept.text("SELECT count(*) FROM novels"), "2");
}

TEST_F(SnapshotRestoreTest, ADamagedDatabaseIsKeptByteForByteBeforeItIsReplaced) {
  add_novel("n1", "快照");
  const auto name = snapshot();
  bridge_.ok("close", {{"db", testing::kAppDb}});
  fs::remove(database());
  std::ofstream(database()) << "this was a database once";
  const auto entry = restore(name);
  EXPECT_EQ(read_file(snapshots() / entry.filename), "this was a database once");
  EXPECT_EQ(titles(), "快照;");
}

// A library with one broken page still has its latest commits in the
// write-ahead log; the before-restore copy must keep them. Another program
// may read the file meanwhile, since the commit: the log cannot be emptied
// then, but every commit of it is in the file.
TEST_F(SnapshotRestoreTest, ADamagedDatabaseIsKeptWithTheCommitsOfItsLog) {
  add_novel("n1", "快照");
  const auto name = snapshot();
  for (const bool reading : {false, true}) {
    auto writer = damage_with_a_commit_in_the_log();
    std::unique_ptr<RawDb> reader;
    if (reading) {
      reader = std::make_unique<RawDb>(database(), false);
      reader->exec("BEGIN");
      EXPECT_EQ(reader->text("SELECT count(*) FROM novels"), "2");
    }

    const auto entry = restore(name);
    reader.reset();
    writer.reset();
    EXPECT_EQ(titles(), "快照;") << reading;
    RawDb safety(snapshots() / entry.filename, false);
    EXPECT_EQ(
        safety.text("SELECT group_concat(title, ';') FROM (SELECT title FROM novels ORDER BY id)"),
        "快照;只在日志里")
        << reading;
  }
}

// Another program reads the damaged library from before its last commit, so
// the log cannot be folded into the file: the restore stops before anything
// changes, rather than keep a copy without that commit and drop the log.
TEST_F(SnapshotRestoreTest, ADamagedDatabaseWhoseLogCannotBeFoldedInIsLeftAsItIs) {
  add_novel("n1", "快照");
  const auto name = snapshot();
  std::unique_ptr<RawDb> reader;
  const auto writer = damage_with_a_commit_in_the_log([&] {
    reader = std::make_unique<RawDb>(database(), false);
    reader->exec("BEGIN");
    EXPECT_EQ(reader->text("SELECT count(*) FROM novels"), "1");
  });

  const auto error = error_of([&] { restore(name); });
  EXPECT_TRUE(error.starts_with("保护当前数据库失败：")) << error;
  EXPECT_TRUE(safety_copies().empty());
  reader->exec("COMMIT");
  reader.reset();
  EXPECT_EQ(titles(), "快照;只在日志里;");
  for (const auto& left : testing::names_in(config())) {
    EXPECT_FALSE(left.starts_with("inkmeadow.restore.")) << left;
  }
}

TEST_F(SnapshotRestoreTest, SafetyCopiesOfDamagedDatabasesKeepTheNewestFifty) {
  add_novel("n1", "快照");
  const auto name = snapshot();
  for (int i = 0; i <= 50; ++i) {
    bridge_.ok("close", {{"db", testing::kAppDb}});
    fs::remove(database());
    std::ofstream(database()) << "damaged " << i;
    restore(name);
  }
  const auto kept = safety_copies();
  ASSERT_EQ(kept.size(), 50u);
  std::set<std::string> texts;
  for (const auto& copy : kept) texts.insert(read_file(snapshots() / copy));
  EXPECT_TRUE(texts.contains("damaged 50"));
  EXPECT_EQ(titles(), "快照;");
}

TEST_F(SnapshotRestoreTest, RefusedNamesChangeNothing) {
  const auto before = read_file(database());
  for (const auto& [name, error] : std::vector<std::pair<std::string, std::string>>{
           {"../inkmeadow.db", "数据库快照文件名不安全"},
           {"inkmeadow-1.sqlite", "数据库快照文件名不安全"},
           {"inkmeadow-404.db", "数据库快照不存在"}}) {
    EXPECT_EQ(error_of([&] { restore(name); }), error);
  }
  EXPECT_EQ(read_file(database()), before);
}

// A snapshot written by an earlier version: the first `versions` migrations,
// and a workspace document stored whole as that version stored it.
void write_old_snapshot(const fs::path& file, std::size_t versions) {
  auto definitions = schema_migrations();
  definitions.resize(versions);
  fs::create_directories(file.parent_path());
  RawDb(file).exec("PRAGMA journal_mode=WAL");
  {
    auto pool = ConnectionPool::open(file.string());
    migrate_database(*pool, resolve_migrations(definitions));
    pool->close();
  }
  RawDb db(file, false);
  db.exec(
      "INSERT INTO novels (id, title, created_at, updated_at) VALUES ('n1', '旧版本', 't', 't');"
      "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, '{\"novels\":[]}', 't');"
      "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The page reads the restored library right after the restore, before any
// start: the file must already have the current schema.
TEST_F(SnapshotRestoreTest, ASnapshotOfAnOlderSchemaIsMigratedBeforeTheBridgeServesIt) {
  add_novel("n1", "当前");
  // Version 13 stored the document whole, before it was kept in pieces.
  write_old_snapshot(snapshots() / "inkmeadow-1.db", 13);
  restore("inkmeadow-1.db");
  expect_no_side_files();
  EXPECT_EQ(titles(), "旧版本;");
  const auto state = bridge_.select("SELECT parts, generation FROM workspace_state WHERE id = 1");
  ASSERT_EQ(state.size(), 1u);
  EXPECT_EQ(state[0]["generation"], 0);
  EXPECT_EQ(bridge_.select("SELECT count(*) AS n FROM _schema_migrations")[0]["n"],
            schema_migrations().size());
  // The snapshot itself stays as it was, for another restore.
  RawDb snapshot(snapshots() / "inkmeadow-1.db", false);
  EXPECT_EQ(snapshot.text("SELECT count(*) FROM pragma_table_info('workspace_state') WHERE name = "
                          "'parts'"),
            "0");
}

// A snapshot of a later version (a migration this program does not know) is
// refused before anything changes.
TEST_F(SnapshotRestoreTest, ASnapshotThisVersionCannotMigrateIsRefused) {
  add_novel("n1", "当前");
  const auto later = snapshots() / "inkmeadow-1.db";
  fs::copy_file(snapshots() / snapshot(), later);
  RawDb(later, false)
      .exec(
          "INSERT INTO _schema_migrations (version, description, success, checksum, "
          "execution_time) "
          "VALUES (99, 'from a later version', 1, x'00', 0)");
  bridge_.ok("close", {{"db", testing::kAppDb}});
  const auto before = read_file(database());
  EXPECT_EQ(error_of([&] { restore("inkmeadow-1.db"); }),
            "快照无法升级到当前的数据库结构：migration 99 was previously applied but is missing in "
            "the resolved migrations");
  EXPECT_EQ(read_file(database()), before);
  EXPECT_TRUE(safety_copies().empty());
  expect_no_side_files();
}

// The page's command waits while a protection or another snapshot holds the
// lock.
TEST_F(SnapshotRestoreTest, TheCommandsWaitForTheSnapshotLock) {
  add_novel("n1", "一");
  const auto name = snapshot();
  GenerationState state;
  auto restoring = std::make_shared<testing::WaitingResponder>();
  auto snapshotting = std::make_shared<testing::WaitingResponder>();
  {
    const SnapshotLock held;
    ASSERT_TRUE(
        invoke_handler(app(), state, "restore_database_snapshot", {{"filename", name}}, restoring));
    ASSERT_TRUE(
        invoke_handler(app(), state, "write_database_snapshot", {{"maxBackups", 5}}, snapshotting));
    EXPECT_FALSE(restoring->wait(std::chrono::milliseconds(300)));
    EXPECT_FALSE(snapshotting->wait(std::chrono::milliseconds(1)));
  }
  const auto restored = restoring->wait();
  ASSERT_TRUE(restored && restored->ok) << (restored ? restored->text : "no answer");
  const auto snapshotted = snapshotting->wait();
  ASSERT_TRUE(snapshotted && snapshotted->ok) << (snapshotted ? snapshotted->text : "no answer");
}

}  // namespace
}  // namespace inkmeadow
