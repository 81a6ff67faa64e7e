// A sealed installer starts only as the very file that was written and
// sealed: a file put in its place, under the same name, before or after the
// seal, is refused and runs nothing.
#include "update/staged_installer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "frame/os_error.h"
#include "frame/testing/test_app.h"
#include "update/testing/recording_installer.h"

namespace inkmeadow::update {
namespace {

namespace fs = std::filesystem;
using inkmeadow::testing::error_of;
using inkmeadow::testing::read_file;
using inkmeadow::testing::TempDir;
using testing::recording_installer;

void write_executable(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  fs::permissions(file, fs::perms::owner_all);
}

class StagedInstallerTest : public ::testing::Test {
 protected:
  bool appears(const std::string& record, int tries = 40) {
    for (int waited = 0; waited < tries; ++waited) {
      if (!read_file(dir_.path() / record).empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  TempDir dir_;
};

TEST_F(StagedInstallerTest, TheSealedFileStartsWithTheUpdateArgument) {
  StagedInstaller staged(dir_.path(), "setup", "failed: ");
  staged.write(recording_installer("ran.txt"));
  staged.seal();
  staged.start("failed: ");
  ASSERT_TRUE(appears("ran.txt"));
  EXPECT_EQ(read_file(dir_.path() / "ran.txt"), "1|--update\n");
}

// The file is there: what the system cannot find is what it needs to run it.
TEST_F(StagedInstallerTest, AMissingInterpreterIsNamedAsSuch) {
  StagedInstaller staged(dir_.path(), "setup", "failed: ");
  staged.write("#!/nonexistent/sh\necho\n");
  staged.seal();
  EXPECT_EQ(error_of([&] { staged.start("failed: "); }),
            "failed: 安装包要求的解释器或程序加载器不存在");
}

// The folders of installers started before are cleared out once they are a
// day old; one dated after the present was made before the clock was set
// back, and stayed until that date had come and gone.
TEST_F(StagedInstallerTest, FoldersOfEarlierInstallersGoOnceADayOld) {
  const long now = static_cast<long>(std::time(nullptr));
  const struct {
    const char* name;
    long written;
    bool stays;
  } cases[] = {
      {".installer-aaaaaa", now - 2 * 86400, false},
      {".installer-bbbbbb", 4000000000, false},
      {".installer-cccccc", now - 60, true},
  };
  for (const auto& c : cases) {
    fs::create_directory(dir_.path() / c.name);
    write_executable(dir_.path() / c.name / "setup", "old");
    inkmeadow::testing::set_mtime(dir_.path() / c.name, c.written);
  }
  StagedInstaller staged(dir_.path(), "setup", "failed: ");
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir_.path() / c.name), c.stays) << c.name;
}

TEST_F(StagedInstallerTest, AFileSwappedInBeforeSealingIsRefused) {
  StagedInstaller staged(dir_.path(), "setup", "failed: ");
  staged.write(recording_installer("ran.txt"));
  const auto other = dir_.path() / "other";
  write_executable(other, recording_installer("swapped.txt"));
  fs::rename(other, staged.path());
  EXPECT_EQ(error_of([&] { staged.seal(); }), "failed: " + os_error_text(ESTALE));
}

TEST_F(StagedInstallerTest, AFileSwappedInAfterSealingIsRefused) {
  const struct {
    const char* label;
    void (*swap)(const fs::path& sealed, const fs::path& other);
  } cases[] = {
      {"renamed over it",
       [](const fs::path& sealed, const fs::path& other) { fs::rename(other, sealed); }},
      {"a link in its place",
       [](const fs::path& sealed, const fs::path& other) {
         fs::remove(sealed);
         fs::create_symlink(other, sealed);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StagedInstaller staged(dir_.path(), "setup", "failed: ");
    staged.write(recording_installer("ran.txt"));
    staged.seal();
    const auto other = dir_.path() / "other";
    write_executable(other, recording_installer("swapped.txt"));
    c.swap(staged.path(), other);

    EXPECT_EQ(error_of([&] { staged.start("failed: "); }), "failed: " + os_error_text(ESTALE));
    EXPECT_FALSE(appears("swapped.txt"));
    EXPECT_FALSE(appears("ran.txt", 1));
  }
}

}  // namespace
}  // namespace inkmeadow::update
