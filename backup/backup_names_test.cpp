/*
 * Tests the name rules and the new-file names of backup/backup_names.h on the kAuto and kSnapshots
 * families from the test helpers. A table sends names through is_safe_backup_name, each paired
 * with whether it must pass. Further cases cover choosing among several prefixes, what the raw
 * matches_backup_family drops, and how a stem and its candidates are built from a time point.
 */
#include "backup/backup_names.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "backup/testing/backup_families.h"
#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

using testing::kAuto;
using testing::kSnapshots;

TEST(BackupNameTest, AcceptsOnlyPlainNamesOfTheFamily) {
  struct Case {
    std::string name;
    bool accepted;
  };
  // "auto-.json" passes because only the prefix and extension are tested, while "auto-" lacks the
  // extension; "C:auto-1.json" fails on its prefix alone.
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
  // Streaming the name into the failure message shows which row broke.
  for (const auto& c : cases) {
    EXPECT_EQ(is_safe_backup_name(c.name, kAuto, ".json"), c.accepted) << c.name;
  }
}

TEST(BackupNameTest, FirstMatchingPrefixDecidesAmongSeveral) {
  EXPECT_TRUE(is_safe_backup_name("inkmeadow-1.db", kSnapshots, ".db"));
  EXPECT_TRUE(is_safe_backup_name("before-restore-1.db", kSnapshots, ".db"));
  // The extension is compared byte for byte, so ".DB" is refused even though the prefix fits.
  EXPECT_FALSE(is_safe_backup_name("before-restore-1.DB", kSnapshots, ".db"));
  EXPECT_FALSE(is_safe_backup_name("auto-1.db", kSnapshots, ".db"));
  // Names found on disk keep their bytes: only the UTF-8 rule is dropped.
  EXPECT_TRUE(matches_backup_family("inkmeadow-\xff.db", kSnapshots, ".db"));
  // Dropping the UTF-8 rule still leaves the separator rule, so a folder part is refused here too.
  EXPECT_FALSE(matches_backup_family("inkmeadow-1/x.db", kSnapshots, ".db"));
}

// 1700000000123 ms gives the stem "auto-1700000000123"; candidate 0 adds no "-n" part, and 999 is
// the last of kBackupNameCandidates.
TEST(BackupNameTest, CandidatesCountUpAfterTheMilliseconds) {
  const auto now = system_clock::time_point(milliseconds(1700000000123));
  const auto stem = backup_name_stem("auto-", now);
  EXPECT_EQ(stem, "auto-1700000000123");
  EXPECT_EQ(backup_candidate_name(stem, 0, ".json"), "auto-1700000000123.json");
  EXPECT_EQ(backup_candidate_name(stem, 999, ".json"), "auto-1700000000123-999.json");
  // Sub-millisecond parts are dropped, not rounded.
  EXPECT_EQ(backup_name_stem("inkmeadow-", now + std::chrono::microseconds(999)),
            "inkmeadow-1700000000123");
  // One millisecond before the epoch makes the count negative, which is refused before any
  // conversion to an unsigned value.
  EXPECT_THROW(backup_name_stem("auto-", system_clock::time_point(milliseconds(-1))), CommandError);
}

}  // namespace
}  // namespace inkmeadow
