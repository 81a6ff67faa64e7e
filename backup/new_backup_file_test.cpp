#include "backup/new_backup_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <set>

#include "backup/atomic_file.h"
#include "backup/testing/backup_families.h"
#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::system_clock;
using testing::error_of;
using testing::read_file;

using testing::kAuto;
const auto kNow = system_clock::time_point(milliseconds(1700000000123));

void touch(const fs::path& path) { std::ofstream(path) << "x"; }

void age(const fs::path& path, long seconds_ago) {
  testing::set_mtime(path, std::time(nullptr) - seconds_ago);
}

fs::path write(const fs::path& folder, const std::string& text,
               system_clock::time_point now = kNow) {
  NewBackupFile file(folder, "auto-", "json", now, "create: ");
  write_fully(file.fd(), text, "write: ");
  file.sync("sync: ");
  return file.commit("commit: ");
}

TEST(NewBackupFileTest, NamesTakenByFilesFoldersOrLinksArePassedOver) {
  testing::TempDir dir;
  EXPECT_EQ(write(dir.path(), "a"), dir.path() / "auto-1700000000123.json");
  fs::create_symlink(dir.path() / "missing", dir.path() / "auto-1700000000123-1.json");
  fs::create_directory(dir.path() / "auto-1700000000123-2.json");
  EXPECT_EQ(write(dir.path(), "b"), dir.path() / "auto-1700000000123-3.json");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123.json"), "a");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123-3.json"), "b");
}

TEST(NewBackupFileTest, TwoWritersInOneMillisecondKeepBothFiles) {
  testing::TempDir dir;
  // The first writer has created its temporary file and not committed yet.
  NewBackupFile first(dir.path(), "auto-", "json", kNow, "create: ");
  write_fully(first.fd(), "first", "write: ");
  // The second moves on to the next name instead of failing on, or deleting,
  // the first one's temporary file.
  EXPECT_EQ(write(dir.path(), "second"), dir.path() / "auto-1700000000123-1.json");
  EXPECT_TRUE(fs::exists(first.temp_path()));
  EXPECT_EQ(first.commit("commit: "), dir.path() / "auto-1700000000123.json");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123.json"), "first");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123-1.json"), "second");
}

TEST(NewBackupFileTest, CommitMovesOnWhenTheNameWasTakenMeanwhile) {
  testing::TempDir dir;
  NewBackupFile file(dir.path(), "auto-", "json", kNow, "create: ");
  write_fully(file.fd(), "mine", "write: ");
  touch(dir.path() / "auto-1700000000123.json");
  EXPECT_EQ(file.commit("commit: "), dir.path() / "auto-1700000000123-1.json");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123.json"), "x");
  EXPECT_EQ(read_file(dir.path() / "auto-1700000000123-1.json"), "mine");
}

TEST(NewBackupFileTest, DroppedWithoutCommitLeavesNothing) {
  testing::TempDir dir;
  { NewBackupFile file(dir.path(), "auto-", "json", kNow, "create: "); }
  EXPECT_TRUE(testing::names_in(dir.path()).empty());
}

TEST(NewBackupFileTest, FailsWhenAllThousandNamesAreTaken) {
  testing::TempDir dir;
  touch(dir.path() / "auto-1700000000123.json");
  for (int n = 1; n < 999; ++n) {
    touch(dir.path() / ("auto-1700000000123-" + std::to_string(n) + ".json"));
  }
  // The last name is only taken by another writer's temporary file.
  touch(dir.path() / "auto-1700000000123-999.json.tmp");
  EXPECT_EQ(error_of([&] { write(dir.path(), "late"); }), "无法生成唯一备份文件名");
  EXPECT_EQ(error_of([&] { write(dir.path() / "missing", "x"); }),
            "create: No such file or directory");
}

TEST(NewBackupFileTest, StaleTemporaryFilesGoUnlessAWriterHoldsThem) {
  testing::TempDir dir;
  const auto crashed = dir.path() / "auto-1.json.tmp";
  const auto fresh = dir.path() / "auto-2.json.tmp";
  const auto foreign = dir.path() / "notes.json.tmp";
  touch(crashed);
  age(crashed, 3600);
  touch(fresh);
  touch(foreign);
  age(foreign, 3600);
  // A live writer whose file looks old (a snapshot takes its database's time).
  NewBackupFile live(dir.path(), "auto-", "json", kNow, "create: ");
  age(live.temp_path(), 3600);
  // A link under a temporary name is not followed nor removed.
  fs::create_symlink(dir.path() / "auto-1.json", dir.path() / "auto-3.json.tmp");
  // The journal SQLite keeps beside a snapshot's copy while it writes it: of a
  // copy killed midway, and of the live writer's.
  const auto killed_journal = dir.path() / "auto-4.json.tmp-journal";
  const auto live_journal = dir.path() / "auto-1700000000123.json.tmp-journal";
  touch(killed_journal);
  age(killed_journal, 3600);
  touch(live_journal);
  age(live_journal, 3600);

  remove_stale_temporary_files(dir.path(), kAuto, ".json");
  EXPECT_EQ(
      testing::names_in(dir.path()),
      (std::set<std::string>{"auto-2.json.tmp", "notes.json.tmp", "auto-1700000000123.json.tmp",
                             "auto-3.json.tmp", "auto-1700000000123.json.tmp-journal"}));
}

}  // namespace
}  // namespace inkmeadow
