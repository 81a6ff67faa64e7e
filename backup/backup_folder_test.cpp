#include "backup/backup_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <fstream>
#include <set>

#include "backup/testing/backup_families.h"
#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;

using testing::kAuto;
constexpr std::array<std::string_view, 1> kInkmeadow{"inkmeadow-"};
using testing::kSnapshots;

// Writes `bytes` bytes and sets the last-write time to `seconds` + `nanos`.
void make_file(const fs::path& path, long seconds, long nanos = 0, std::size_t bytes = 3) {
  std::ofstream(path) << std::string(bytes, 'x');
  testing::set_mtime(path, seconds, nanos);
}

std::vector<std::string> names(const std::vector<BackupFileEntry>& entries) {
  std::vector<std::string> result;
  for (const auto& entry : entries) result.push_back(entry.filename);
  return result;
}

class BackupFolderTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path folder() const { return dir_.path(); }
};

TEST_F(BackupFolderTest, EntryRecordsSizeAndWholeSeconds) {
  make_file(folder() / "auto-1.json", 1700000000, 999999999, 17);
  const auto entry = backup_file_entry(folder() / "auto-1.json");
  EXPECT_EQ(entry.to_json().dump(),
            R"({"filename":"auto-1.json","size":17,"modifiedAt":1700000000})");
  EXPECT_THROW(backup_file_entry(folder() / "missing.json"), CommandError);
}

TEST_F(BackupFolderTest, EntryRefusesANameThatIsNotUtf8) {
  make_file(folder() / "auto-\xff.json", 100);
  try {
    backup_file_entry(folder() / "auto-\xff.json");
    FAIL() << "expected an error";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "备份文件名不是有效 Unicode");
  }
}

TEST_F(BackupFolderTest, ListsNewestFirstWithTiesByDescendingName) {
  make_file(folder() / "auto-100.json", 100);
  make_file(folder() / "auto-300.json", 300);
  make_file(folder() / "auto-200.json", 200, 100);
  make_file(folder() / "auto-200-1.json", 200, 900);  // same whole second
  make_file(folder() / "auto-2000.json", 200);
  EXPECT_EQ(names(list_dir_entries(folder(), kAuto, ".json")),
            (std::vector<std::string>{"auto-300.json", "auto-2000.json", "auto-200.json",
                                      "auto-200-1.json", "auto-100.json"}));
}

// After the clock was set back, the files written before carry dates still to
// come; listed first, the oldest snapshot was the one the self-check's
// 校验并恢复最近快照 restored as the newest.
TEST_F(BackupFolderTest, ListsFilesDatedAfterThePresentAfterThoseWrittenSince) {
  const long now = static_cast<long>(::time(nullptr));
  make_file(folder() / "inkmeadow-91.db", 4000000001);
  make_file(folder() / "inkmeadow-92.db", 4000000002);
  make_file(folder() / "inkmeadow-1.db", now - 200);
  make_file(folder() / "before-restore-2.db", now - 100);
  EXPECT_EQ(names(list_dir_entries(folder(), kSnapshots, ".db")),
            (std::vector<std::string>{"before-restore-2.db", "inkmeadow-1.db", "inkmeadow-92.db",
                                      "inkmeadow-91.db"}));
}

TEST_F(BackupFolderTest, ListingLeavesOutEverythingButPlainFamilyFiles) {
  make_file(folder() / "auto-1.json", 100);
  fs::create_directory(folder() / "auto-dir.json");
  fs::create_symlink(folder() / "auto-1.json", folder() / "auto-link.json");
  fs::create_symlink(folder() / "nowhere", folder() / "auto-dangling.json");
  make_file(folder() / "auto-2.json.tmp", 100);
  make_file(folder() / "AUTO-3.json", 100);
  make_file(folder() / "auto-4.JSON", 100);
  make_file(folder() / "notes.json", 100);
  make_file(folder() / "auto-\xff.json", 100);
  // Inspecting a pipe's content or size would hang the listing's caller.
  ASSERT_EQ(::mkfifo((folder() / "auto-pipe.json").c_str(), 0600), 0);
  EXPECT_EQ(names(list_dir_entries(folder(), kAuto, ".json")),
            std::vector<std::string>{"auto-1.json"});
}

TEST_F(BackupFolderTest, ListingAnEmptyFolderGivesNothingAndAMissingOneFails) {
  EXPECT_TRUE(list_dir_entries(folder(), kAuto, ".json").empty());
  EXPECT_THROW(list_dir_entries(folder() / "missing", kAuto, ".json"), CommandError);
}

TEST_F(BackupFolderTest, SnapshotListingTakesBothPrefixes) {
  make_file(folder() / "inkmeadow-1.db", 100);
  make_file(folder() / "before-restore-2.db", 200);
  make_file(folder() / "auto-3.db", 300);
  EXPECT_EQ(names(list_dir_entries(folder(), kSnapshots, ".db")),
            (std::vector<std::string>{"before-restore-2.db", "inkmeadow-1.db"}));
}

TEST_F(BackupFolderTest, PruneDeletesTheOldestDownToKeep) {
  for (int i = 1; i <= 5; ++i) {
    make_file(folder() / ("auto-" + std::to_string(i) + ".json"), 100 * (6 - i));
  }
  prune_old_files(folder(), kAuto, ".json", 2);
  EXPECT_EQ(testing::names_in(folder()), (std::set<std::string>{"auto-1.json", "auto-2.json"}));
  // At or under the bound nothing goes.
  prune_old_files(folder(), kAuto, ".json", 2);
  prune_old_files(folder(), kAuto, ".json", 10);
  EXPECT_EQ(testing::names_in(folder()).size(), 2u);
}

TEST_F(BackupFolderTest, PruneComparesTimesInTicksOf100NsThenAscendingName) {
  make_file(folder() / "auto-a.json", 100, 500);
  make_file(folder() / "auto-b.json", 100, 400);  // older by one tick
  make_file(folder() / "auto-c.json", 100, 599);  // same tick as a, larger name
  make_file(folder() / "auto-d.json", 100, 501);  // same tick as a and c
  prune_old_files(folder(), kAuto, ".json", 1);
  EXPECT_EQ(testing::names_in(folder()), std::set<std::string>{"auto-d.json"});
}

TEST_F(BackupFolderTest, PruneLeavesOtherFamiliesFoldersAndLinksAlone) {
  make_file(folder() / "inkmeadow-1.db", 100);
  make_file(folder() / "inkmeadow-2.db", 200);
  make_file(folder() / "inkmeadow-3.db", 300);
  make_file(folder() / "before-restore-1.db", 1);
  make_file(folder() / "inkmeadow-4.db.tmp", 1);
  fs::create_directory(folder() / "inkmeadow-0.db");
  fs::create_symlink(folder() / "inkmeadow-1.db", folder() / "inkmeadow-00.db");
  ASSERT_EQ(::mkfifo((folder() / "inkmeadow-000.db").c_str(), 0600), 0);
  prune_old_files(folder(), kInkmeadow, ".db", 2);
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"inkmeadow-2.db", "inkmeadow-3.db", "before-restore-1.db",
                                   "inkmeadow-4.db.tmp", "inkmeadow-0.db", "inkmeadow-00.db",
                                   "inkmeadow-000.db"}));
}

TEST_F(BackupFolderTest, PruneNeverDeletesTheFileJustWritten) {
  // Same-millisecond names tie on time and the suffixed, newer one sorts first;
  // a clock set back makes the newest file look oldest.
  make_file(folder() / "auto-500.json", 500);
  make_file(folder() / "auto-500-1.json", 500);
  make_file(folder() / "auto-900.json", 900);
  make_file(folder() / "auto-50.json", 50);
  prune_old_files(folder(), kAuto, ".json", 2, folder() / "auto-500-1.json");
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"auto-500-1.json", "auto-900.json"}));

  prune_old_files(folder(), kAuto, ".json", 0, folder() / "auto-500-1.json");
  EXPECT_EQ(testing::names_in(folder()), std::set<std::string>{"auto-500-1.json"});
}

// After the clock was set back, the backups written before carry dates still
// to come: they are older than anything written since, and go first. Ranked
// by their dates, they stayed while each new backup deleted the one before it.
TEST_F(BackupFolderTest, PruneTakesFilesDatedAfterThePresentForTheOldest) {
  const long now = static_cast<long>(::time(nullptr));
  for (int i = 1; i <= 3; ++i) {
    make_file(folder() / ("auto-9" + std::to_string(i) + ".json"), 4000000000 + i);
    make_file(folder() / ("auto-" + std::to_string(i) + ".json"), now - 400 + 100 * i);
  }
  prune_old_files(folder(), kAuto, ".json", 4, folder() / "auto-3.json");
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"auto-1.json", "auto-2.json", "auto-3.json", "auto-93.json"}));
}

// Marks `path` immutable (nobody may delete it); false where the file system
// or the user's rights allow no such mark.
bool mark_immutable(const fs::path& path, bool immutable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// An old backup that cannot be deleted (an author may mark one immutable to
// keep it) is passed over: the other old ones still go, or the family would
// grow by one file with every backup written.
TEST_F(BackupFolderTest, PruneGoesOnPastAFileThatCannotBeDeletedAndReportsIt) {
  for (int i = 1; i <= 5; ++i) {
    make_file(folder() / ("auto-" + std::to_string(i) + ".json"), 100 * (6 - i));
  }
  const auto oldest = folder() / "auto-5.json";
  if (!mark_immutable(oldest, true)) GTEST_SKIP() << "no immutable files here";
  struct Unmark {
    fs::path path;
    ~Unmark() { mark_immutable(path, false); }
  } unmark{oldest};
  try {
    prune_old_files(folder(), kAuto, ".json", 2);
    ADD_FAILURE() << "the failed deletion was not reported";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "清理旧备份失败：Operation not permitted");
  }
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"auto-1.json", "auto-2.json", "auto-5.json"}));
}

TEST_F(BackupFolderTest, PruneOfAMissingFolderFailsWithoutDeleting) {
  EXPECT_THROW(prune_old_files(folder() / "missing", kAuto, ".json", 2), CommandError);
}

}  // namespace
}  // namespace inkmeadow
