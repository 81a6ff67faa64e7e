#include "backup/backup_names.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

constexpr std::array<std::string_view, 1> kAuto{"auto-"};
constexpr std::array<std::string_view, 2> kSnapshots{"inkmeadow-", "before-restore-"};

TEST(BackupNameTest, AcceptsOnlyPlainNamesOfTheFamily) {
  struct Case {
    std::string name;
    bool accepted;
  };
  const Case cases[] = {
      {"auto-1700000000000.json", true},
      {"auto-1700000000000-7.json", true},
      {"auto-.json", true},
      {"auto-abc.json", true},
      {"auto-\xe5\xa4\x87\xe4\xbb\xbd.json", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../auto-1.json", false},
      {"..\\auto-1.json", false},
      {"auto-1/../../x.json", false},
      {"auto-1\\x.json", false},
      {"/etc/auto-1.json", false},
      {"C:auto-1.json", false},
      {"AUTO-1.json", false},
      {"auto-1.JSON", false},
      {"auto-1.json.tmp", false},
      {"x-auto-1.json", false},
      {"auto-", false},
      {std::string("auto-1\0.json", 12), false},
      {"auto-\xff.json", false},
      {"auto-\xc0\xaf.json", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_safe_backup_name(c.name, kAuto, ".json"), c.accepted) << c.name;
  }
}

TEST(BackupNameTest, FirstMatchingPrefixDecidesAmongSeveral) {
  EXPECT_TRUE(is_safe_backup_name("inkmeadow-1.db", kSnapshots, ".db"));
  EXPECT_TRUE(is_safe_backup_name("before-restore-1.db", kSnapshots, ".db"));
  EXPECT_FALSE(is_safe_backup_name("before-restore-1.DB", kSnapshots, ".db"));
  EXPECT_FALSE(is_safe_backup_name("auto-1.db", kSnapshots, ".db"));
  // Names found on disk keep their bytes: only the UTF-8 rule is dropped.
  EXPECT_TRUE(matches_backup_family("inkmeadow-\xff.db", kSnapshots, ".db"));
  EXPECT_FALSE(matches_backup_family("inkmeadow-1/x.db", kSnapshots, ".db"));
}

void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

TEST(BackupNameTest, UniqueNameAddsASuffixWithinOneMillisecond) {
  testing::TempDir dir;
  const auto now = system_clock::time_point(milliseconds(1700000000123));
  const auto first = unique_backup_name(dir.path(), "auto-", "json", now);
  EXPECT_EQ(first, dir.path() / "auto-1700000000123.json");
  touch(first);
  const auto second = unique_backup_name(dir.path(), "auto-", "json", now);
  EXPECT_EQ(second, dir.path() / "auto-1700000000123-1.json");
  touch(second);
  EXPECT_EQ(unique_backup_name(dir.path(), "auto-", "json", now),
            dir.path() / "auto-1700000000123-2.json");
  // Sub-millisecond parts are dropped, not rounded.
  EXPECT_EQ(
      unique_backup_name(dir.path(), "inkmeadow-", "db", now + std::chrono::microseconds(999)),
      dir.path() / "inkmeadow-1700000000123.db");
}

TEST(BackupNameTest, DanglingLinkAndFolderOccupyTheirNames) {
  testing::TempDir dir;
  const auto now = system_clock::time_point(milliseconds(5));
  std::filesystem::create_symlink(dir.path() / "missing", dir.path() / "auto-5.json");
  std::filesystem::create_directory(dir.path() / "auto-5-1.json");
  EXPECT_EQ(unique_backup_name(dir.path(), "auto-", "json", now), dir.path() / "auto-5-2.json");
}

TEST(BackupNameTest, FailsWhenAllThousandNamesAreTaken) {
  testing::TempDir dir;
  const auto now = system_clock::time_point(milliseconds(42));
  touch(dir.path() / "auto-42.json");
  for (int n = 1; n < 1000; ++n) touch(dir.path() / ("auto-42-" + std::to_string(n) + ".json"));
  try {
    unique_backup_name(dir.path(), "auto-", "json", now);
    FAIL() << "expected an error";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "无法生成唯一备份文件名");
  }
}

TEST(BackupNameTest, ClockBeforeTheEpochIsAnError) {
  testing::TempDir dir;
  EXPECT_THROW(
      unique_backup_name(dir.path(), "auto-", "json", system_clock::time_point(milliseconds(-1))),
      CommandError);
}

}  // namespace
}  // namespace inkmeadow
