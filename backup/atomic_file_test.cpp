#include "backup/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using testing::error_of;
using testing::read_file;

namespace fs = std::filesystem;

const AtomicWriteTexts kTexts{"create: ", "write: ", "sync: ", "commit: "};

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path target_ = dir_.path() / "file.json";
  fs::path temp_ = dir_.path() / "file.json.tmp";
};

TEST_F(AtomicFileTest, WritesTheExactBytesAndLeavesNoTemporaryFile) {
  const std::string data = std::string("{\"novels\":[]}\0\xe4\xb8\xad", 16);
  write_file_atomically(target_, temp_, data, TempFileMode::kCreateNew, CommitMode::kKeepExisting,
                        kTexts);
  EXPECT_EQ(read_file(target_), data);
  EXPECT_FALSE(fs::exists(temp_));
}

TEST_F(AtomicFileTest, StaleTemporaryFileFailsCreateNewAndIsRemoved) {
  std::ofstream(temp_) << "stale";
  EXPECT_EQ(error_of([&] {
              write_file_atomically(target_, temp_, "new", TempFileMode::kCreateNew,
                                    CommitMode::kKeepExisting, kTexts);
            }),
            "create: File exists");
  EXPECT_FALSE(fs::exists(temp_));
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(AtomicFileTest, KeepExistingRefusesToReplaceATargetThatAppeared) {
  std::ofstream(target_) << "other";
  EXPECT_EQ(error_of([&] {
              write_file_atomically(target_, temp_, "new", TempFileMode::kCreateNew,
                                    CommitMode::kKeepExisting, kTexts);
            }),
            "commit: File exists");
  EXPECT_EQ(read_file(target_), "other");
  EXPECT_FALSE(fs::exists(temp_));
}

TEST_F(AtomicFileTest, ReplaceExistingReplacesTargetAndReusesTemporaryName) {
  std::ofstream(target_) << "old";
  std::ofstream(temp_) << "stale and longer";
  write_file_atomically(target_, temp_, "new", TempFileMode::kTruncate,
                        CommitMode::kReplaceExisting, kTexts);
  EXPECT_EQ(read_file(target_), "new");
  EXPECT_FALSE(fs::exists(temp_));
}

TEST_F(AtomicFileTest, TemporaryFileThatIsALinkIsNotWrittenThrough) {
  const auto outside = dir_.path() / "outside.txt";
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, temp_);
  EXPECT_TRUE(error_of([&] {
                write_file_atomically(target_, temp_, "new", TempFileMode::kTruncate,
                                      CommitMode::kReplaceExisting, kTexts);
              }).starts_with("create: "));
  EXPECT_EQ(read_file(outside), "keep");
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(AtomicFileTest, MissingFolderFailsAtCreate) {
  const auto folder = dir_.path() / "missing";
  EXPECT_EQ(error_of([&] {
              write_file_atomically(folder / "a", folder / "a.tmp", "x", TempFileMode::kCreateNew,
                                    CommitMode::kKeepExisting, kTexts);
            }),
            "create: No such file or directory");
}

TEST_F(AtomicFileTest, SyncExistingFileReportsAMissingFile) {
  EXPECT_EQ(error_of([&] { sync_existing_file(target_, "sync: "); }),
            "sync: No such file or directory");
  std::ofstream(target_) << "x";
  sync_existing_file(target_, "sync: ");
  EXPECT_EQ(read_file(target_), "x");
}

}  // namespace
}  // namespace inkmeadow
