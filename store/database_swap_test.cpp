// A swap of the database file cut off at each of its steps, as a crash leaves
// it, and what the next start makes of it: the old database whole, with the
// commits only its write-ahead log held, or the new one whole.
#include "store/database_swap.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "store/testing/bridge_fixture.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::RawDb;

// Commits `sql` from a child process that ends without closing the database,
// as a writer killed right after its commit does: the commit stays in the
// write-ahead log.
void commit_and_die(const fs::path& database, const std::string& sql) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) ::_exit(2);
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    ::_exit(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

std::string titles(const fs::path& database) {
  RawDb db(database, false);
  EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok") << database;
  return db.text("SELECT group_concat(title, ';') FROM (SELECT title FROM novels ORDER BY id)");
}

// The cases of the table below reach the fixture's members and steps.
class DatabaseSwapTest : public ::testing::Test {
 public:
  // An old database whose last commit is only in its log, and a new file.
  void prepare() {
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    {
      RawDb old(files_.database);
      old.exec(
          "PRAGMA journal_mode=WAL; CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT);"
          "INSERT INTO novels VALUES ('n1', '旧稿')");
    }
    commit_and_die(files_.database, "INSERT INTO novels VALUES ('n2', '只在日志里')");
    ASSERT_GT(fs::file_size(files_.wal), 0u);
    RawDb(new_file_).exec(
        "CREATE TABLE novels (id TEXT PRIMARY KEY, title TEXT);"
        "INSERT INTO novels VALUES ('n1', '快照')");
  }

  // The swap's own steps, as backup/snapshot_restore.cpp takes them.
  void link_previous() { ASSERT_EQ(::link(files_.database.c_str(), files_.previous.c_str()), 0); }
  void set_log_aside() {
    ASSERT_EQ(::rename(files_.wal.c_str(), files_.previous_wal.c_str()), 0);
    ASSERT_EQ(::rename(files_.shm.c_str(), files_.previous_shm.c_str()), 0);
  }
  void swap_in(const fs::path& file) {
    ASSERT_EQ(::rename(file.c_str(), files_.database.c_str()), 0);
  }

  // Nothing of a swap is left, and no old log beside a new file.
  void expect_clean(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".restore."), std::string::npos)
          << name << ": " << entry.path();
    }
  }

  testing::TempDir dir_;
  DatabaseSwapFiles files_{dir_.path() / "inkmeadow.db"};
  fs::path new_file_ = dir_.path() / "new.db";
};

constexpr const char* kOldWhole = "旧稿;只在日志里";
constexpr const char* kNewWhole = "快照";

TEST_F(DatabaseSwapTest, EachStepOfACutOffSwapEndsInTheOldOrTheNewDatabaseWhole) {
  struct Case {
    const char* name;
    std::function<void(DatabaseSwapTest&)> cut_off;
    SwapRecovery outcome;
    const char* titles;
  };
  const Case cases[] = {
      {"a copy was being staged",
       [](DatabaseSwapTest& t) {
         fs::copy_file(t.new_file_, t.files_.staged);
         std::ofstream(t.files_.staged.string() + "-journal") << "hot";
       },
       SwapRecovery::kNothing, kOldWhole},
      {"the old file was linked aside", [](DatabaseSwapTest& t) { t.link_previous(); },
       SwapRecovery::kRolledBack, kOldWhole},
      // Another program read the old file, so its log could not be folded in.
      {"the old log was set aside",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
       },
       SwapRecovery::kRolledBack, kOldWhole},
      {"the old log was set aside, and a reader opened the old file again",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         std::ofstream(t.files_.wal);
         std::ofstream(t.files_.shm) << std::string(32768, '\0');
       },
       SwapRecovery::kRolledBack, kOldWhole},
      {"the new file was renamed in",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         t.swap_in(t.new_file_);
       },
       SwapRecovery::kRolledForward, kNewWhole},
      {"the new file was in, and the old log already gone",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         t.swap_in(t.new_file_);
         fs::remove(t.files_.previous_wal);
       },
       SwapRecovery::kRolledForward, kNewWhole},
      {"the file renamed in is no database",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         std::ofstream(t.dir_.path() / "torn") << "SQLite";
         t.swap_in(t.dir_.path() / "torn");
       },
       SwapRecovery::kRolledBack, kOldWhole},
      {"the database path was left empty",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         fs::remove(t.files_.database);
       },
       SwapRecovery::kRolledBack, kOldWhole},
      {"a roll-back had put the old file back",
       [](DatabaseSwapTest& t) {
         t.link_previous();
         t.set_log_aside();
         t.swap_in(t.new_file_);
         fs::create_hard_link(t.files_.previous, t.files_.rollback);
         t.swap_in(t.files_.rollback);
       },
       SwapRecovery::kRolledBack, kOldWhole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    c.cut_off(*this);
    EXPECT_EQ(finish_interrupted_swap(files_, "recover: "), c.outcome);
    EXPECT_EQ(titles(files_.database), c.titles);
    expect_clean(c.name);
    // A second start finds nothing more to do.
    EXPECT_EQ(finish_interrupted_swap(files_, "recover: "), SwapRecovery::kNothing);
  }
}

TEST_F(DatabaseSwapTest, ARollBackPutsTheOldFileAndItsLogBack) {
  prepare();
  link_previous();
  set_log_aside();
  swap_in(new_file_);
  roll_back_swap(files_);
  EXPECT_EQ(titles(files_.database), kOldWhole);
  expect_clean("roll-back");
}

TEST(SqliteHeader, TellsADatabaseFromOtherFiles) {
  testing::TempDir dir;
  RawDb(dir.path() / "db").exec("CREATE TABLE t (x)");
  std::ofstream(dir.path() / "short") << "SQLite";
  std::ofstream(dir.path() / "text") << std::string(100, 'x');
  fs::create_symlink(dir.path() / "db", dir.path() / "link");
  const std::pair<const char*, SqliteHeaderRead::Kind> cases[] = {
      {"db", SqliteHeaderRead::kSqlite},          {"short", SqliteHeaderRead::kShort},
      {"text", SqliteHeaderRead::kOther},         {"link", SqliteHeaderRead::kUnreadable},
      {"missing", SqliteHeaderRead::kUnreadable},
  };
  for (const auto& [name, kind] : cases) {
    EXPECT_EQ(read_sqlite_header(dir.path() / name).kind, kind) << name;
  }
}

}  // namespace
}  // namespace inkmeadow
