// The pre-update protection against a real configuration folder and a real
// SQLite library.
#include "update/protection.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"

namespace inkmeadow::update {
namespace {

namespace fs = std::filesystem;
using inkmeadow::testing::error_of;
using inkmeadow::testing::names_in;
using inkmeadow::testing::RawDb;
using inkmeadow::testing::read_file;

class ProtectionTest : public ::testing::Test {
 protected:
  inkmeadow::testing::ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  inkmeadow::testing::TestApp test_;
  fs::path home() const { return test_.config_home(); }
  fs::path database() const { return home() / "inkmeadow.db"; }
  fs::path snapshots() const { return home() / "database-snapshots"; }
  fs::path rollback() const { return home() / kRollbackFolder; }

  void SetUp() override { fs::create_directories(home()); }

  void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(ProtectionTest, CopiesTheRunningProgramAndWritesTheNoteWithoutADatabase) {
  protect_before_update(test_.app());
  EXPECT_FALSE(fs::exists(snapshots()));
  const auto copy = rollback() / kRollbackProgram;
  EXPECT_EQ(read_file(copy), read_file("/proc/self/exe"));
  EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, static_cast<fs::perms>(0755));
  const auto note = read_file(rollback() / kRollbackNoteName);
  EXPECT_EQ(note, kRollbackNote);
  // Only the two files: no temporary file is left behind.
  EXPECT_EQ(names_in(rollback()),
            (std::set<std::string>{std::string(kRollbackProgram), std::string(kRollbackNoteName)}));

  // A second update replaces both.
  write(copy, "an older program");
  write(rollback() / kRollbackNoteName,
        "old note, longer than the new one ......................"
        "..........................................................");
  protect_before_update(test_.app());
  EXPECT_EQ(read_file(copy), read_file("/proc/self/exe"));
  EXPECT_EQ(read_file(rollback() / kRollbackNoteName), kRollbackNote);
}

TEST_F(ProtectionTest, TheSnapshotHoldsCommitsStillOnlyInTheWriteAheadLog) {
  RawDb db(database());
  db.exec("PRAGMA journal_mode=WAL");
  db.exec("PRAGMA wal_autocheckpoint=0");
  db.exec(
      "CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT);"
      "CREATE TABLE chapters (id TEXT);"
      "CREATE TABLE ai_providers (id TEXT);"
      "CREATE TABLE workspace_state (id INTEGER PRIMARY KEY, payload TEXT)");
  db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  db.exec("INSERT INTO novels VALUES ('n1', '只在日志里的书')");
  ASSERT_GT(fs::file_size(home() / "inkmeadow.db-wal"), 0u);

  // 30 older protection snapshots and one safety copy of a restore.
  fs::create_directories(snapshots());
  for (int n = 0; n < 30; ++n) {
    const auto name = snapshots() / ("inkmeadow-" + std::to_string(1000 + n) + ".db");
    fs::copy_file(database(), name);
    inkmeadow::testing::set_mtime(name, 1000 + n);
  }
  write(snapshots() / "before-restore-5.db", "kept");
  inkmeadow::testing::set_mtime(snapshots() / "before-restore-5.db", 1);

  protect_before_update(test_.app());
  auto names = names_in(snapshots());
  EXPECT_TRUE(names.erase("before-restore-5.db"));
  EXPECT_EQ(names.size(), 20u);
  // The newest: the protection's own and the 19 newest older ones.
  for (int n = 0; n < 11; ++n) {
    EXPECT_FALSE(names.contains("inkmeadow-" + std::to_string(1000 + n) + ".db")) << n;
  }
  std::string newest;
  for (const auto& name : names) {
    if (name.size() > newest.size() || (name.size() == newest.size() && name > newest)) {
      newest = name;
    }
  }
  RawDb copy(snapshots() / newest, false);
  EXPECT_EQ(copy.text("SELECT title FROM novels WHERE id = 'n1'"), "只在日志里的书");
}

TEST_F(ProtectionTest, EachFailureStopsWithItsTextAndKeepsWhatEarlierStepsWrote) {
  // A file that is not a database: the snapshot refuses it, and nothing else
  // is written.
  write(database(), std::string(4096, 'x'));
  const auto snapshot_error = error_of([&] { protect_before_update(test_.app()); });
  EXPECT_TRUE(snapshot_error.starts_with("更新前数据库保护快照失败：")) << snapshot_error;
  EXPECT_FALSE(fs::exists(rollback()));

  // No rollback folder can be made: the snapshot is already written.
  fs::remove(database());
  {
    RawDb db(database());
    db.exec(
        "CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT);"
        "CREATE TABLE chapters (id TEXT);"
        "CREATE TABLE ai_providers (id TEXT);"
        "CREATE TABLE workspace_state (id INTEGER PRIMARY KEY, payload TEXT)");
  }
  write(rollback(), "a file where the folder belongs");
  const auto folder_error = error_of([&] { protect_before_update(test_.app()); });
  EXPECT_FALSE(folder_error.starts_with("更新前数据库保护快照失败")) << folder_error;
  EXPECT_NE(folder_error, "(no error)");
  EXPECT_EQ(names_in(snapshots()).size(), 1u);

  // The program copy cannot take its name: a folder is in the way. Its
  // temporary file does not stay behind.
  fs::remove(rollback());
  fs::create_directories(rollback() / kRollbackProgram / "inside");
  EXPECT_EQ(error_of([&] { protect_before_update(test_.app()); }),
            "保存升级前程序副本失败：Is a directory");
  EXPECT_EQ(names_in(rollback()), std::set<std::string>{std::string(kRollbackProgram)});
}

TEST_F(ProtectionTest, ALibraryReachedThroughALinkIsNotLeftUnprotected) {
  // The author keeps the library on another disk and links it into the
  // configuration folder; the program reads and writes it through the link.
  const auto elsewhere = home().parent_path() / "library-disk";
  fs::create_directories(elsewhere);
  {
    RawDb db(elsewhere / "inkmeadow.db");
    db.exec("CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT)");
  }
  fs::create_symlink(elsewhere / "inkmeadow.db", database());

  const auto error = error_of([&] { protect_before_update(test_.app()); });
  EXPECT_TRUE(error.starts_with("更新前数据库保护快照失败：")) << error;
  // The update stops there: no program copy says a way back was secured.
  EXPECT_FALSE(fs::exists(rollback()));
}

}  // namespace
}  // namespace inkmeadow::update
