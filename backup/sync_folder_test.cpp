#include "backup/sync_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "backup/atomic_file.h"
#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::read_file;

const std::string kLatestIsLink =
    "同步目录中的 inkmeadow-sync-latest.json "
    "是符号链接，不是同步文件；请把它移出同步目录或改名后再试";
const std::string kLatestIsFolder =
    "同步目录中的 inkmeadow-sync-latest.json "
    "是文件夹，不是同步文件；请把它移出同步目录或改名后再试";
const std::string kLatestIsOther =
    "同步目录中的 inkmeadow-sync-latest.json 不是普通文件；请把它移出同步目录或改名后再试";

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
            "保存上一版同步快照失败：" + kLatestIsLink);
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：" + kLatestIsLink);
  EXPECT_EQ(read_file(target), "keep");
  EXPECT_EQ(read_file(previous()), "一");
  // The failed push left no temporary file; the planted links stay links.
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"inkmeadow-sync-latest.json", "inkmeadow-sync-previous.json",
                                   "inkmeadow-sync-latest.tmp", "inkmeadow-sync-previous.tmp"}));
  EXPECT_TRUE(fs::is_symlink(folder() / "inkmeadow-sync-latest.tmp"));
}

// Something else under the latest file's name (a link, a folder) stops every
// push and pull until it goes: the author is told what is in the way and what
// to do, and nothing in the folder changes.
TEST_F(SyncFolderTest, SomethingElseUnderTheLatestNameIsNamedInPlainWords) {
  const auto target = root() / "victim.txt";
  std::ofstream(target) << "keep";
  const struct {
    const char* what;
    std::function<void()> plant;
    const std::string& text;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(target, latest()); }, kLatestIsLink},
      {"a folder", [&] { fs::create_directories(latest() / "inner"); }, kLatestIsFolder},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(latest().c_str(), 0600), 0); }, kLatestIsOther},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder());
    fs::create_directories(folder());
    c.plant();
    EXPECT_EQ(error_of([&] { write_sync_snapshot(folder().string(), "新"); }),
              "保存上一版同步快照失败：" + c.text)
        << c.what;
    EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
              "读取同步快照失败：" + c.text)
        << c.what;
    EXPECT_EQ(testing::names_in(folder()), std::set<std::string>{"inkmeadow-sync-latest.json"})
        << c.what;
    // Once the author has moved it away, the push goes through.
    fs::remove_all(latest());
    write_sync_snapshot(folder().string(), "新");
    EXPECT_EQ(read_file(latest()), "新") << c.what;
  }
  EXPECT_EQ(read_file(target), "keep");
}

// Two pushes into one folder at once (a shared network folder, two profiles):
// each that answers has its own text in the latest file at that moment, so
// after both the folder holds one of them as the latest and the other as the
// previous, whole.
TEST_F(SyncFolderTest, TwoPushesAtOnceNeverMixTheirTexts) {
  for (int round = 0; round < 15; ++round) {
    const std::string first = std::to_string(round) + std::string(200000, 'a');
    const std::string second = std::to_string(round) + std::string(200000, 'b');
    std::string errors[2];
    std::thread pushes[2];
    const std::string* payloads[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      pushes[i] = std::thread([&, i] {
        errors[i] = error_of([&] { write_sync_snapshot(folder().string(), *payloads[i]); });
      });
    }
    for (auto& push : pushes) push.join();
    EXPECT_EQ(errors[0], "(no error)") << round;
    EXPECT_EQ(errors[1], "(no error)") << round;
    const std::set<std::string> kept{read_file(latest()), read_file(previous())};
    EXPECT_EQ(kept, (std::set<std::string>{first, second})) << round;
    EXPECT_EQ(testing::names_in(folder()),
              (std::set<std::string>{"inkmeadow-sync-latest.json", "inkmeadow-sync-previous.json"}))
        << round;
  }
}

TEST_F(SyncFolderTest, TemporaryFilesOfAKilledPushGoAtTheNextPush) {
  fs::create_directories(folder());
  const auto old = [&](const std::string& name) {
    std::ofstream(folder() / name) << "half";
    testing::set_mtime(folder() / name, std::time(nullptr) - 2 * 3600);
  };
  old("inkmeadow-sync-latest.0123456789ab.tmp");
  old("inkmeadow-sync-previous.ffffffffffff.tmp");
  old("inkmeadow-sync-latest.tmp");        // an earlier version's name
  old("inkmeadow-sync-latest.notes.tmp");  // not a name the program makes
  old("mine.tmp");
  // Left before the clock was set back: its date is still hours away.
  std::ofstream(folder() / "inkmeadow-sync-previous.0000000000ff.tmp") << "half";
  testing::set_mtime(folder() / "inkmeadow-sync-previous.0000000000ff.tmp",
                     std::time(nullptr) + 2 * 3600);
  // Another machine's push may still be writing these: one whose clock runs
  // a few minutes ahead.
  std::ofstream(folder() / "inkmeadow-sync-latest.00000000abcd.tmp") << "writing";
  std::ofstream(folder() / "inkmeadow-sync-latest.0000000000ee.tmp") << "writing";
  testing::set_mtime(folder() / "inkmeadow-sync-latest.0000000000ee.tmp",
                     std::time(nullptr) + 5 * 60);
  write_sync_snapshot(folder().string(), "新");
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"inkmeadow-sync-latest.json", "inkmeadow-sync-latest.notes.tmp",
                                   "mine.tmp", "inkmeadow-sync-latest.00000000abcd.tmp",
                                   "inkmeadow-sync-latest.0000000000ee.tmp"}));
}

// A folder text far past the system's limits is refused before any folder is
// made (a 50 MB one used to create thousands of nested folders).
TEST_F(SyncFolderTest, PathsPastTheSystemsLimitsAreRefusedBeforeAnythingIsMade) {
  std::string deep = root().string();
  while (deep.size() < 50 * 1024 * 1024) deep += "/a";
  const std::string long_name = (root() / std::string(256, 'n')).string();
  for (const auto& text : {deep, long_name, root().string() + "/" + std::string(4096, 'x')}) {
    EXPECT_EQ(error_of([&] { write_sync_snapshot(text, "{}"); }),
              "同步目录路径过长：整个路径最多 4095 字节，每一级名称最多 255 字节");
    EXPECT_EQ(error_of([&] { read_sync_snapshot(text); }),
              "同步目录路径过长：整个路径最多 4095 字节，每一级名称最多 255 字节");
  }
  EXPECT_TRUE(fs::is_empty(root()));
}

TEST_F(SyncFolderTest, APipeUnderTheLatestNameAnswersAtOnce) {
  fs::create_directories(folder());
  ASSERT_EQ(::mkfifo(latest().c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：" + kLatestIsOther);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(SyncFolderTest, TextThatIsNotUtf8IsRefusedOnPull) {
  fs::create_directories(folder());
  std::ofstream(latest()) << "{\"novels\":[\"\xff\"]}";
  EXPECT_EQ(error_of([&] { read_sync_snapshot(folder().string()); }),
            "读取同步快照失败：stream did not contain valid UTF-8");
  EXPECT_EQ(error_of([&] { read_sync_snapshot_slice(folder().string(), 0, std::nullopt); }),
            "读取同步快照失败：stream did not contain valid UTF-8");
}

// A pull a slice at a time joins the slices of one push, never of two.
TEST_F(SyncFolderTest, PullInSlicesRefusesAPushThatCameBetweenTwoSlices) {
  std::string text;
  while (text.size() < kFileSliceBytes * 2) text += "第一次推送";
  write_sync_snapshot(folder().string(), text);
  std::string joined;
  for (auto slice = read_sync_snapshot_slice(folder().string(), 0, std::nullopt);;
       slice = read_sync_snapshot_slice(folder().string(), *slice.next, slice.file)) {
    joined += slice.text;
    if (!slice.next) break;
  }
  EXPECT_EQ(joined, text);

  const auto first = read_sync_snapshot_slice(folder().string(), 0, std::nullopt);
  write_sync_snapshot(folder().string(), text);
  EXPECT_EQ(error_of([&] { read_sync_snapshot_slice(folder().string(), *first.next, first.file); }),
            "读取同步快照失败：文件在分段读取期间被替换或修改");
  fs::remove(latest());
  EXPECT_EQ(error_of([&] { read_sync_snapshot_slice(folder().string(), 0, std::nullopt); }),
            "读取同步快照失败：No such file or directory");
}

// A push whose text fails on the way (the database cannot be read) leaves
// the latest push and the previous one as they were, and no temporary file.
TEST_F(SyncFolderTest, AStreamedPushThatFailsChangesNothing) {
  write_sync_snapshot(folder().string(), "第一次");
  write_sync_snapshot(folder().string(), "第二次");
  EXPECT_EQ(error_of([&] {
              write_sync_snapshot_with(folder().string(), [](int fd, const std::string& prefix) {
                write_fully(fd, "第三次的开头", prefix);
                throw CommandError("存储的工作区数据不完整：piece 3 is missing");
              });
            }),
            "存储的工作区数据不完整：piece 3 is missing");
  EXPECT_EQ(testing::names_in(folder()),
            (std::set<std::string>{"inkmeadow-sync-latest.json", "inkmeadow-sync-previous.json"}));
  EXPECT_EQ(read_file(latest()), "第二次");
  EXPECT_EQ(read_file(previous()), "第一次");
}

}  // namespace
}  // namespace inkmeadow
