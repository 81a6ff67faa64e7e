#include "backup/database_snapshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <ctime>
#include <fstream>
#include <set>
#include <thread>

#include "backup/sqlite_file.h"
#include "frame/command.h"
#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::RawDb;
using testing::read_file;

// A database in write-ahead-log mode with the core tables of the library.
void make_library(const fs::path& file) {
  RawDb db(file);
  db.exec("PRAGMA journal_mode=WAL");
  db.exec(
      "CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT);"
      "CREATE TABLE chapters (id TEXT);"
      "CREATE TABLE ai_providers (id TEXT);"
      "CREATE TABLE workspace_state (id INTEGER PRIMARY KEY, payload TEXT)");
}

class DatabaseSnapshotTest : public ::testing::Test {
 protected:
  testing::ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  testing::TestApp test_;
  AppHandle& app() { return test_.app(); }
  fs::path database() const { return test_.config_home() / "inkmeadow.db"; }
  fs::path folder() const { return test_.config_home() / "database-snapshots"; }

  void SetUp() override { fs::create_directories(test_.config_home()); }

  BackupFileEntry snapshot(std::uint64_t max_backups = 20) {
    const SnapshotLock lock;
    return write_database_snapshot(app(), max_backups, lock);
  }
};

TEST_F(DatabaseSnapshotTest, SnapshotTakenWhileAnotherConnectionWritesHoldsEveryCommittedRow) {
  make_library(database());
  {
    RawDb db(database());
    db.exec("CREATE TABLE rows (n INTEGER PRIMARY KEY, filler BLOB)");
  }
  std::atomic<long> committed = 0;
  std::atomic<bool> stop = false;
  std::thread writer([&] {
    RawDb db(database());
    db.exec("PRAGMA wal_autocheckpoint=0");
    for (long n = 1; !stop; ++n) {
      db.exec("INSERT INTO rows VALUES (" + std::to_string(n) + ", randomblob(2000))");
      committed = n;
      // Checkpoints run while the copy reads.
      if (n % 40 == 0) db.exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
  });
  while (committed < 200) std::this_thread::yield();
  std::vector<std::pair<fs::path, long>> taken;
  for (int i = 0; i < 8; ++i) {
    const long before = committed;
    const auto entry = snapshot(50);
    taken.emplace_back(folder() / entry.filename, before);
  }
  stop = true;
  writer.join();
  for (const auto& [file, before] : taken) {
    RawDb copy(file, false);
    EXPECT_EQ(copy.text("PRAGMA integrity_check"), "ok") << file;
    const long count = std::stol(copy.text("SELECT count(*) FROM rows"));
    EXPECT_GE(count, before) << file;
    // Whole transactions only: the rows run from 1 without a gap.
    EXPECT_EQ(copy.text("SELECT max(n) FROM rows"), std::to_string(count)) << file;
  }
  EXPECT_FALSE(fs::exists(folder() / (taken.front().first.filename().string() + "-wal")));
}

TEST_F(DatabaseSnapshotTest, SnapshotIsDatedWhenTheDatabaseWasLastWritten) {
  make_library(database());
  fs::remove(database().string() + "-wal");
  testing::set_mtime(database(), 1000);
  EXPECT_EQ(snapshot().modified_at, 1000u);
  // Commits still in the write-ahead log count as writes.
  RawDb keep_open(database());
  keep_open.exec("PRAGMA wal_autocheckpoint=0");
  keep_open.exec("INSERT INTO novels VALUES ('n1', '雪')");
  testing::set_mtime(database(), 1000);
  testing::set_mtime(database().string() + "-wal", 2000);
  const auto entry = snapshot();
  EXPECT_EQ(entry.modified_at, 2000u);
  RawDb copy(folder() / entry.filename, false);
  EXPECT_EQ(copy.text("SELECT title FROM novels"), "雪");
}

// After the clock was set back, a file dated after the present was written
// before anything written since. Dated by its database's future time, the
// snapshot of commits made since was listed as the oldest, and went first
// when retention next ran.
TEST_F(DatabaseSnapshotTest, AfterTheClockWasSetBackTheWriteMadeSinceDatesTheSnapshot) {
  make_library(database());
  RawDb keep_open(database());
  keep_open.exec("PRAGMA wal_autocheckpoint=0");
  keep_open.exec("INSERT INTO novels VALUES ('n1', '雪')");
  const long now = static_cast<long>(std::time(nullptr));
  const auto wal = database().string() + "-wal";
  const struct {
    long database;
    long log;
    long written;
  } cases[] = {
      {4000000000, now - 60, now - 60},      // commits in the log since
      {now - 60, 4000000000, now - 60},      // checkpointed into the file since
      {4000000000, 4000000001, 4000000001},  // nothing written since: the later
  };
  for (const auto& c : cases) {
    testing::set_mtime(database(), c.database);
    testing::set_mtime(wal, c.log);
    EXPECT_EQ(snapshot().modified_at, static_cast<std::uint64_t>(c.written))
        << c.database << " " << c.log;
  }
}

TEST_F(DatabaseSnapshotTest, RetentionKeepsTheNewestOfItsPrefixAndNeverTheOneJustWritten) {
  make_library(database());
  fs::create_directories(folder());
  for (int i = 0; i < 25; ++i) {
    const auto file = folder() / ("inkmeadow-" + std::to_string(100 + i) + ".db");
    fs::copy_file(database(), file);
    testing::set_mtime(file, 5000 + i);
  }
  for (int i = 0; i < 3; ++i) {
    const auto file = folder() / ("before-restore-" + std::to_string(i) + ".db");
    fs::copy_file(database(), file);
    testing::set_mtime(file, 1 + i);
  }
  // The database was last written before every existing snapshot: the new
  // one looks oldest, and still stays.
  fs::remove(database().string() + "-wal");
  testing::set_mtime(database(), 10);
  const auto entry = snapshot(20);
  const auto names = testing::names_in(folder());
  EXPECT_EQ(names.size(), 23u);
  EXPECT_TRUE(names.contains(entry.filename));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(names.contains("before-restore-" + std::to_string(i) + ".db"));
  }
  EXPECT_FALSE(names.contains("inkmeadow-105.db"));
  EXPECT_TRUE(names.contains("inkmeadow-106.db"));
  const auto listed = list_database_snapshots(app());
  EXPECT_EQ(listed.size(), 23u);
  EXPECT_EQ(listed.front()["filename"], "inkmeadow-124.db");
  EXPECT_EQ(listed.back()["filename"], "before-restore-0.db");
}

// The bound is maxBackups clamped to 2..50: never fewer than two snapshots,
// never more than fifty.
TEST_F(DatabaseSnapshotTest, RetentionKeepsMaxBackupsBetweenTwoAndFifty) {
  make_library(database());
  const std::pair<std::uint64_t, std::size_t> bounds[] = {{0, 2}, {1, 2}, {100, 50}, {7, 7}};
  for (const auto& [max_backups, kept] : bounds) {
    fs::remove_all(folder());
    fs::create_directories(folder());
    for (int i = 0; i < 60; ++i) {
      const auto file = folder() / ("inkmeadow-" + std::to_string(100 + i) + ".db");
      fs::copy_file(database(), file);
      testing::set_mtime(file, 5000 + i);
    }
    snapshot(max_backups);
    EXPECT_EQ(testing::names_in(folder()).size(), kept) << "maxBackups " << max_backups;
  }
}

TEST_F(DatabaseSnapshotTest, MissingOrDamagedDatabasesWriteNothing) {
  struct Case {
    std::string name;
    std::function<void()> make;
    std::string error;
  };
  const Case cases[] = {
      {"missing", [] {}, "SQLite 数据库尚未创建"},
      {"folder", [&] { fs::create_directory(database()); }, "SQLite 数据库尚未创建"},
      {"link",
       [&] {
         make_library(test_.config_home() / "elsewhere.db");
         fs::create_symlink(test_.config_home() / "elsewhere.db", database());
       },
       "SQLite 数据库尚未创建"},
      {"short", [&] { std::ofstream(database()) << "SQLite"; },
       "SQLite 文件过短或损坏：file is shorter than 16 bytes"},
      {"text", [&] { std::ofstream(database()) << std::string(200, 'x'); },
       "文件不是有效 SQLite 3 数据库"},
  };
  for (const auto& c : cases) {
    fs::remove_all(database());
    c.make();
    EXPECT_EQ(error_of([&] { snapshot(); }), c.error) << c.name;
  }
  EXPECT_TRUE(testing::names_in(folder()).empty());
}

// A library damaged inside (SQLite's check finds broken pages; the header is
// sound and the copy reads through) used to be copied as a new snapshot, which
// pushed the oldest, sound snapshot out of retention: two 「SQLite 快照」
// clicks, or two updates, and no sound snapshot was left to restore from.
TEST_F(DatabaseSnapshotTest, ADamagedLibraryIsNotCopiedAndItsSoundSnapshotsStay) {
  make_library(database());
  {
    RawDb db(database());
    db.exec(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000) "
        "INSERT INTO novels SELECT x, hex(randomblob(150)) FROM n");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  const auto sound = snapshot(2).filename;
  {
    // The cell pointers of a page in the middle point outside it.
    std::fstream file(database(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 * 50 + 8);
    file << std::string(12, '\xff');
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(error_of([&] { snapshot(2); }), "当前数据库已损坏，未写入快照，保留的旧快照不受影响");
  }
  EXPECT_EQ(testing::names_in(folder()), std::set<std::string>{sound});
}

TEST_F(DatabaseSnapshotTest, SnapshotNamesThePageMayOpen) {
  make_library(database());
  const auto entry = snapshot();
  const auto url = database_snapshot_url(app(), entry.filename);
  EXPECT_EQ(url, "sqlite:" + (folder() / entry.filename).string() + "?mode=ro&immutable=1");
  fs::copy_file(folder() / entry.filename, folder() / "before-restore-1.db");
  EXPECT_EQ(database_snapshot_url(app(), "before-restore-1.db"),
            "sqlite:" + (folder() / "before-restore-1.db").string() + "?mode=ro&immutable=1");

  std::ofstream(folder() / "inkmeadow-1.db") << "plain text, not a database";
  fs::create_symlink(folder() / entry.filename, folder() / "inkmeadow-2.db");
  fs::create_directory(folder() / "inkmeadow-3.db");
  const std::pair<std::string, std::string> refused[] = {
      {"inkmeadow-1.db", "文件不是有效 SQLite 3 数据库"},
      {"inkmeadow-2.db", "数据库快照不存在"},
      {"inkmeadow-3.db", "数据库快照不存在"},
      {"inkmeadow-4.db", "数据库快照不存在"},
      {"inkmeadow-1.DB", "数据库快照文件名不安全"},
      {"../inkmeadow.db", "数据库快照文件名不安全"},
      {"auto-1.db", "数据库快照文件名不安全"},
  };
  for (const auto& [name, error] : refused) {
    EXPECT_EQ(error_of([&] { database_snapshot_url(app(), name); }), error) << name;
  }
  // The text file is listed all the same.
  EXPECT_EQ(list_database_snapshots(app()).size(), 3u);
}

TEST(VerifyDatabaseFile, NamesWhatIsWrong) {
  testing::TempDir dir;
  const auto good = dir.path() / "good.db";
  make_library(good);
  fs::remove(good.string() + "-wal");
  verify_database_file(good);
  EXPECT_FALSE(fs::exists(good.string() + "-wal")) << "the check writes no side file";

  const auto partial = dir.path() / "partial.db";
  {
    RawDb db(partial);
    db.exec("CREATE TABLE novels (id); CREATE TABLE chapters (id); CREATE TABLE ai_providers (id)");
  }
  EXPECT_EQ(error_of([&] { verify_database_file(partial); }),
            "快照完整性检查失败：缺少核心表 workspace_state");

  // The stored document kept in pieces: sound, then with two named pieces gone.
  const auto pieces = dir.path() / "pieces.db";
  make_library(pieces);
  {
    RawDb db(pieces);
    db.exec(
        "ALTER TABLE workspace_state ADD COLUMN parts TEXT;"
        "CREATE TABLE workspace_pieces (id INTEGER PRIMARY KEY, text TEXT NOT NULL);"
        "INSERT INTO workspace_pieces VALUES (1, '{\"a\":'), (2, '1'), (3, '}');"
        "INSERT INTO workspace_state VALUES (1, '', '[1,2,\",\",2,3]');"
        "PRAGMA wal_checkpoint(TRUNCATE)");
  }
  verify_database_file(pieces);
  RawDb(pieces).exec("DELETE FROM workspace_pieces WHERE id > 1; PRAGMA wal_checkpoint(TRUNCATE)");
  EXPECT_EQ(error_of([&] { verify_database_file(pieces); }),
            "快照完整性检查失败：工作区数据缺少 3 个片段");

  // A list of parts the page cannot read, and no table of pieces at all: the
  // settings page's self-check finds the same (store/integrity.ts).
  const struct {
    const char* parts;
    const char* error;
  } unreadable[] = {
      {"[1, ", "快照完整性检查失败：工作区数据的片段清单无法读取"},
      {"\"[1]\"", "快照完整性检查失败：工作区数据的片段清单无法读取"},
      {"[{\"id\":1}]", "快照完整性检查失败：工作区数据的片段清单无法读取"},
      {"[-1]", "快照完整性检查失败：工作区数据的片段清单无法读取"},
      {"[1, \"\"]", "(no error)"},
  };
  for (const auto& c : unreadable) {
    RawDb(pieces).exec(std::string("UPDATE workspace_state SET parts = '") + c.parts +
                       "'; PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(error_of([&] { verify_database_file(pieces); }), c.error) << c.parts;
  }
  RawDb(pieces).exec("DROP TABLE workspace_pieces; PRAGMA wal_checkpoint(TRUNCATE)");
  EXPECT_EQ(error_of([&] { verify_database_file(pieces); }),
            "快照完整性检查失败：缺少数据表 workspace_pieces");

  // The header and the first page stay; every later page is overwritten.
  const auto garbage = dir.path() / "garbage.db";
  {
    RawDb db(garbage);
    db.exec(
        "PRAGMA page_size=1024; CREATE TABLE novels (id, t); CREATE TABLE chapters (id);"
        "CREATE TABLE ai_providers (id); CREATE TABLE workspace_state (id, payload)");
    for (int i = 0; i < 50; ++i) {
      db.exec("INSERT INTO novels VALUES (" + std::to_string(i) + ", randomblob(500))");
    }
  }
  {
    std::fstream file(garbage, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(1024);
    for (int i = 0; i < 20 * 1024; ++i) file.put(static_cast<char>((i * 7919) % 251));
  }
  const auto error = error_of([&] { verify_database_file(garbage); });
  EXPECT_TRUE(error.starts_with("快照完整性检查失败：")) << error;
  EXPECT_NE(error, "快照完整性检查失败：ok");
}

}  // namespace
}  // namespace inkmeadow
