#include "backup/sync_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <set>

#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::read_file;

class SyncFolderTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path root() const { return dir_.path(); }
  fs::path folder() const { return root() / "云盘" / "同步"; }
  fs::path latest() const { return folder() / "inkmeadow-sync-latest.json"; }
  fs::path previous() const { return folder() / "inkmeadow-sync-previous.json"; }
};

TEST_F(SyncFolderTest, FolderTextsThatAreRefused) {
  fs::create_directories(root() / "real");
  fs::create_symlink(root() / "real", root() / "link");
  std::ofstream(root() / "file.txt") << "x";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "同步目录不能为空"},
      {" \t\u3000 ", "同步目录不能为空"},
      {"relative/folder", "同步目录必须是非根目录的规范绝对路径"},
      {"/", "同步目录必须是非根目录的规范绝对路径"},
      {"///", "同步目录必须是非根目录的规范绝对路径"},
      {(root() / "a" / ".." / "b").string(), "同步目录必须是非根目录的规范绝对路径"},
      {(root() / "." / "b").string(), "同步目录必须是非根目录的规范绝对路径"},
      {root().string() + std::string("/a\0b", 4), "同步目录必须是非根目录的规范绝对路径"},
      {(root() / "link").string(), "同步目录不得包含符号链接"},
      {(root() / "link" / "deeper").string(), "同步目录不得包含符号链接"},
      {(root() / "file.txt").string(), "同步目录必须是普通的非根目录"},
      {(root() / "file.txt" / "below").string(), "创建同步目录失败：Not a directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of([&] { write_sync_snapshot(c.text, "{}"); }), c.error) << c.text;
  }
  // Nothing was created through the link.
  EXPECT_TRUE(fs::is_empty(root() / "real"));
  EXPECT_EQ(error_of([&] { read_sync_snapshot((root() / "link").string()); }),
            "同步目录不得包含符号链接");
}

TEST_F(SyncFolderTest, PushCreatesTheFolderAndKeepsThePreviousPush) {
  const auto typed = "  " + root().string() + "//云盘/同步/ \n";
  for (const auto* payload : {"第一次", "第二次", "第三次"}) {
    EXPECT_EQ(write_sync_snapshot(typed, payload), latest().string());
  }
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"inkmeadow-sync-latest.json", "inkmeadow-sync-previous.json"}));
  EXPECT_EQ(read_file(latest()), "第三次");
  EXPECT_EQ(read_file(previous()), "第二次");
  EXPECT_EQ(read_sync_snapshot(typed), "第三次");
}

TEST_F(SyncFolderTest, PullFromAMissingFolderDoesNotCreateIt) {
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "无法检查同步目录路径组件：No such file or directory");
  EXPECT_FALSE(fs::exists(root() / "云盘"));
  fs::create_directories(folder());
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：No such file or directory");
}

TEST_F(SyncFolderTest, LinksPlantedInTheFolderAreNeverWrittenThrough) {
  fs::create_directories(folder());
  const auto target = root() / "victim.txt";
  std::ofstream(target) << "keep";
  for (const char* name : {"inkmeadow-sync-latest.tmp", "inkmeadow-sync-previous.json",
                           "inkmeadow-sync-previous.tmp"}) {
    fs::create_symlink(target, folder() / name);
  }
  write_sync_snapshot(folder().string(), "一");
  write_sync_snapshot(folder().string(), "二");
  EXPECT_EQ(read_file(target), "keep");
  EXPECT_EQ(read_file(previous()), "一");
  EXPECT_FALSE(fs::is_symlink(previous()));

  // A link under the latest name is refused, for the previous copy and for a
  // pull, and its target stays as it was.
  fs::remove(latest());
  fs::create_symlink(target, latest());
  EXPECT_EQ(error_of([&] { write_sync_snapshot(folder().string(), "三"); }),
            "保存上一版同步快照失败：Too many levels of symbolic links");
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：Too many levels of symbolic links");
  EXPECT_EQ(read_file(target), "keep");
  EXPECT_EQ(read_file(previous()), "一");
  EXPECT_FALSE(fs::exists(folder() / "inkmeadow-sync-latest.tmp"));
}

TEST_F(SyncFolderTest, APipeUnderTheLatestNameAnswersAtOnce) {
  fs::create_directories(folder());
  ASSERT_EQ(::mkfifo(latest().c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：Invalid argument");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(SyncFolderTest, TextThatIsNotUtf8IsRefusedOnPull) {
  fs::create_directories(folder());
  std::ofstream(latest()) << "{\"novels\":[\"\xff\"]}";
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：stream did not contain valid UTF-8");
}

}  // namespace
}  // namespace inkmeadow
