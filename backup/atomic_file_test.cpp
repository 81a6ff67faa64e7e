/*
 * Checks replace_file_atomically and sync_existing_file in a fresh temporary folder for each test.
 * The tests cover exact bytes, links planted under either name, failing steps and a missing file.
 * Every expected error is a step prefix followed by the system's text.
 */
#include "backup/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using testing::error_of;
using testing::read_file;

namespace fs = std::filesystem;

// Each step gets a distinct prefix, so an expected error shows which step failed.
const AtomicWriteTexts kTexts{"create: ", "write: ", "sync: ", "commit: "};

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path target_ = dir_.path() / "file.json";
  fs::path temp_ = dir_.path() / "file.tmp";
};

TEST_F(AtomicFileTest, ReplacesTheTargetWithTheExactBytesAndLeavesNoTemporaryFile) {
  // Both names start out with longer content, so any leftover tail would show in the result.
  std::ofstream(target_) << "old and longer";
  std::ofstream(temp_) << "stale and even longer";
  // The explicit length keeps the bytes after the embedded NUL, where the C-string constructor
  // would stop.
  const std::string data = std::string("{\"novels\":[]}\0\xe4\xb8\xad", 16);
  replace_file_atomically(target_, temp_, data, kTexts);
  EXPECT_EQ(read_file(target_), data);
  EXPECT_FALSE(fs::exists(temp_));
}

TEST_F(AtomicFileTest, LinksUnderEitherNameAreReplacedNotWrittenThrough) {
  const auto outside = dir_.path() / "outside.txt";
  std::ofstream(outside) << "keep";
  // Links under both names point to the same outside file, which must keep its content.
  fs::create_symlink(outside, temp_);
  fs::create_symlink(outside, target_);
  replace_file_atomically(target_, temp_, "new", kTexts);
  EXPECT_EQ(read_file(outside), "keep");
  EXPECT_FALSE(fs::is_symlink(target_));
  EXPECT_EQ(read_file(target_), "new");
  // symlink_status is needed because exists() follows a link and would look at the outside file.
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp_)));
}

TEST_F(AtomicFileTest, FailedStepsLeaveTheTargetAndNoTemporaryFile) {
  const auto folder = dir_.path() / "missing";
  // The folder does not exist, so the first step, create, fails.
  EXPECT_EQ(error_of([&] { replace_file_atomically(folder / "a", folder / "a.tmp", "x", kTexts); }),
            "create: No such file or directory");
  // A folder in the target's place cannot be replaced by a file.
  fs::create_directory(target_);
  // The temporary file is written, but renaming it onto a folder fails at commit; the cleanup then
  // removes it.
  EXPECT_EQ(error_of([&] { replace_file_atomically(target_, temp_, "x", kTexts); }),
            "commit: Is a directory");
  EXPECT_FALSE(fs::exists(temp_));
  EXPECT_TRUE(fs::is_directory(target_));
}

TEST_F(AtomicFileTest, SyncExistingFileReportsAMissingFile) {
  EXPECT_EQ(error_of([&] { sync_existing_file(target_, "sync: "); }),
            "sync: No such file or directory");
  // The file is flushed only once it exists, and its content is left unchanged.
  std::ofstream(target_) << "x";
  sync_existing_file(target_, "sync: ");
  EXPECT_EQ(read_file(target_), "x");
}

}  // namespace
}  // namespace inkmeadow
