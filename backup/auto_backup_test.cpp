#include "backup/auto_backup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/command.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using testing::error_of;
using testing::read_file;

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::system_clock;

system_clock::time_point at(long long millis) {
  return system_clock::time_point(milliseconds(millis));
}

class AutoBackupTest : public ::testing::Test {
 protected:
  testing::TestApp test_app_;
  AppHandle& app() { return test_app_.app(); }
  fs::path folder() const { return test_app_.config_home() / "backups"; }

  std::set<std::string> files() const { return testing::names_in(folder()); }
};

TEST_F(AutoBackupTest, WritesThePayloadUnchangedAndAnswersItsEntry) {
  const std::string payload = "{ \"novels\" : [ {\"title\":\"长夜\"} ], \"x\": 1 }";
  const auto entry = write_auto_backup_at(app(), payload, 10, at(1700000000123));
  EXPECT_EQ(entry["filename"], "auto-1700000000123.json");
  EXPECT_EQ(entry["size"], payload.size());
  EXPECT_EQ(std::vector<std::string>({"filename", "size", "modifiedAt"}),
            (std::vector<std::string>{entry.begin().key(), std::next(entry.begin()).key(),
                                      std::next(entry.begin(), 2).key()}));
  EXPECT_EQ(read_file(folder() / "auto-1700000000123.json"), payload);
  EXPECT_EQ(files(), std::set<std::string>{"auto-1700000000123.json"});
}

// A chapter title ending in half of a surrogate pair (brought in by an imported
// package) used to make every later backup fail, and with it every restore,
// whose protection backup could not be written.
TEST_F(AutoBackupTest, LoneSurrogateEscapesAreStoredAsReplacementCharacters) {
  const std::string payload =
      R"({"novels":[{"title":"\u6728\ud840","chapters":[{"title":"\ud83d\ude00\\ud840"}]}]})";
  const auto entry = write_auto_backup_at(app(), payload, 10, at(3000));
  const std::string expected =
      R"({"novels":[{"title":"\u6728\ufffd","chapters":[{"title":"\ud83d\ude00\\ud840"}]}]})";
  EXPECT_EQ(entry["size"], expected.size());
  const auto stored = read_file(folder() / "auto-3000.json");
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(Json::parse(stored)["novels"][0]["title"], "木\uFFFD");
  EXPECT_EQ(read_auto_backup(app(), "auto-3000.json"), expected);

  // A file that holds one (written by another tool) reads back mended.
  {
    std::ofstream out(folder() / "auto-3001.json", std::ios::binary);
    out << R"({"novels":[{"title":"\udc00"}]})";
  }
  EXPECT_EQ(read_auto_backup(app(), "auto-3001.json"), R"({"novels":[{"title":"\ufffd"}]})");
}

TEST_F(AutoBackupTest, RefusedPayloadsWriteNothing) {
  struct Case {
    std::string payload;
    std::string error_start;
  };
  const Case cases[] = {
      {R"({"x":1})", "备份缺少有效 novels 数组"},
      {R"({"novels":{}})", "备份缺少有效 novels 数组"},
      {R"({"novels":null})", "备份缺少有效 novels 数组"},
      {R"([{"novels":[]}])", "备份缺少有效 novels 数组"},
      {R"("novels")", "备份缺少有效 novels 数组"},
      {R"({"novels":[]})"
       "trailing",
       "备份 JSON 格式错误："},
      {"{\"novels\":[", "备份 JSON 格式错误："},
      {"", "备份 JSON 格式错误："},
      {"{\"novels\":[\"\xff\"]}", "备份 JSON 格式错误："},
      // A number too large for the parser is a parse failure like any other.
      {R"({"novels":[1e999]})", "备份 JSON 格式错误："},
  };
  for (const auto& c : cases) {
    const auto error = error_of([&] { write_auto_backup(app(), c.payload, 10); });
    EXPECT_TRUE(error.starts_with(c.error_start)) << c.payload << " -> " << error;
  }
  EXPECT_EQ(error_of([&] { write_auto_backup(app(), R"({"x":1})", 10); }),
            "备份缺少有效 novels 数组");
  EXPECT_TRUE(files().empty());
}

TEST_F(AutoBackupTest, ParseErrorCarriesTheParsersMessage) {
  const auto error = error_of([&] { write_auto_backup(app(), "{oops", 10); });
  EXPECT_TRUE(error.starts_with("备份 JSON 格式错误：")) << error;
  EXPECT_GT(error.size(), std::string("备份 JSON 格式错误：").size());
}

TEST_F(AutoBackupTest, TwoWritesInOneMillisecondGetTheSuffix) {
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(1700000000000));
  const auto second = write_auto_backup_at(app(), R"({"novels":[1]})", 10, at(1700000000000));
  EXPECT_EQ(second["filename"], "auto-1700000000000-1.json");
  EXPECT_EQ(read_file(folder() / "auto-1700000000000-1.json"), R"({"novels":[1]})");
  EXPECT_EQ(files(),
            (std::set<std::string>{"auto-1700000000000.json", "auto-1700000000000-1.json"}));
}

TEST_F(AutoBackupTest, RetentionClampsMaxBackups) {
  struct Case {
    std::uint64_t max_backups;
    std::size_t kept;
  };
  for (const Case c : {Case{0, 2}, Case{1, 2}, Case{3, 3}, Case{500, 100}}) {
    fs::remove_all(folder());
    for (int i = 0; i < 104; ++i) {
      write_auto_backup_at(app(), R"({"novels":[]})", 1000, at(1000 + i));
      testing::set_mtime(folder() / ("auto-" + std::to_string(1000 + i) + ".json"), 1000 + i);
    }
    write_auto_backup_at(app(), R"({"novels":[]})", c.max_backups, at(5000));
    EXPECT_EQ(list_auto_backups(app()).size(), c.kept) << c.max_backups;
    EXPECT_TRUE(fs::exists(folder() / "auto-5000.json"));
  }
}

TEST_F(AutoBackupTest, ElevenWritesWithTenKeptDropTheOldest) {
  for (int i = 0; i < 11; ++i) {
    write_auto_backup_at(app(), R"({"novels":[]})", 10, at(2000 + i));
    testing::set_mtime(folder() / ("auto-" + std::to_string(2000 + i) + ".json"), 2000 + i);
  }
  const auto list = list_auto_backups(app());
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front()["filename"], "auto-2010.json");
  EXPECT_EQ(list.back()["filename"], "auto-2001.json");
  EXPECT_FALSE(fs::exists(folder() / "auto-2000.json"));
}

TEST_F(AutoBackupTest, NewBackupSurvivesRetentionWhenItsTimeLooksOldest) {
  fs::create_directories(folder());
  // Backups stamped in the future, as after the clock was set back.
  for (int i = 0; i < 3; ++i) {
    const auto path = folder() / ("auto-" + std::to_string(9000 + i) + ".json");
    std::ofstream(path) << R"({"novels":[]})";
    testing::set_mtime(path, 4000000000 + i);
  }
  const auto entry = write_auto_backup_at(app(), R"({"novels":["new"]})", 2, at(100));
  EXPECT_EQ(entry["filename"], "auto-100.json");
  EXPECT_EQ(files(), (std::set<std::string>{"auto-100.json", "auto-9002.json"}));
}

// A clock set back a year: the ten backups written before it are dated ahead
// of every new one. Each new backup used to delete the one written just before
// it, so that only the last of the author's recent backups was ever kept.
TEST_F(AutoBackupTest, BackupsWrittenAfterTheClockWasSetBackAreKept) {
  fs::create_directories(folder());
  for (int i = 0; i < 10; ++i) {
    const auto path = folder() / ("auto-" + std::to_string(9000 + i) + ".json");
    std::ofstream(path) << R"({"novels":[]})";
    testing::set_mtime(path, 4000000000 + i);
  }
  for (int i = 0; i < 3; ++i) write_auto_backup_at(app(), R"({"novels":[]})", 10, at(100 + i));
  const auto kept = files();
  EXPECT_EQ(kept.size(), 10u);
  for (const auto* name : {"auto-100.json", "auto-101.json", "auto-102.json"}) {
    EXPECT_TRUE(kept.contains(name)) << name;
  }
  EXPECT_FALSE(kept.contains("auto-9002.json"));
  EXPECT_TRUE(kept.contains("auto-9003.json"));
}

TEST_F(AutoBackupTest, ListsNewestFirstAndOnlyPlainBackups) {
  EXPECT_EQ(list_auto_backups(app()), OrderedJson::array());
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(1));
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(2));
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(3));
  testing::set_mtime(folder() / "auto-1.json", 100);
  testing::set_mtime(folder() / "auto-2.json", 300);
  testing::set_mtime(folder() / "auto-3.json", 100);
  fs::create_directory(folder() / "auto-dir.json");
  fs::create_symlink(folder() / "auto-2.json", folder() / "auto-link.json");
  std::ofstream(folder() / "auto-4.json.tmp") << "{}";
  std::ofstream(folder() / "other.json") << "{}";
  const auto list = list_auto_backups(app());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].dump(), R"({"filename":"auto-2.json","size":13,"modifiedAt":300})");
  EXPECT_EQ(list[1]["filename"], "auto-3.json");
  EXPECT_EQ(list[2]["filename"], "auto-1.json");
}

TEST_F(AutoBackupTest, ReadsBackTheTextUnchanged) {
  const std::string payload = "{\"novels\":[{\"title\":\"雪\"}]}\n";
  write_auto_backup_at(app(), payload, 10, at(77));
  EXPECT_EQ(read_auto_backup(app(), "auto-77.json"), payload);
}

TEST_F(AutoBackupTest, ReadRefusesUnsafeNamesBeforeTouchingTheDisk) {
  for (const std::string name : {"../a.json", "..\\x.json", "a.json", "auto-1.JSON", "auto-1",
                                 "auto-1/../../x.json", "", "/tmp/auto-1.json"}) {
    EXPECT_EQ(error_of([&] { read_auto_backup(app(), name); }), "备份文件名不安全") << name;
  }
  EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(AutoBackupTest, ReadFailuresAnswerTheirOwnTexts) {
  fs::create_directories(folder());
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-404.json"); }),
            "备份文件已不存在（可能已被自动清理或移走）：auto-404.json");
  std::ofstream(folder() / "auto-1.json") << R"({"chapters":[]})";
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-1.json"); }), "备份缺少有效 novels 数组");
  std::ofstream(folder() / "auto-2.json") << "{\"novels\":[\"\xff\"]}";
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-2.json"); }),
            "stream did not contain valid UTF-8");
  fs::create_directory(folder() / "auto-3.json");
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-3.json"); }), "Is a directory");
}

TEST_F(AutoBackupTest, AnotherWritersTemporaryFileIsLeftAloneAndACrashedOneRemoved) {
  fs::create_directories(folder());
  // Another writer of the same millisecond is still writing.
  std::ofstream(folder() / "auto-50.json.tmp") << "half";
  // A crash an hour ago left its temporary file.
  std::ofstream(folder() / "auto-7.json.tmp") << "lost";
  testing::set_mtime(folder() / "auto-7.json.tmp", std::time(nullptr) - 3600);
  // And one before the clock was set back: its date is still to come.
  std::ofstream(folder() / "auto-9.json.tmp") << "lost";
  testing::set_mtime(folder() / "auto-9.json.tmp", std::time(nullptr) + 3600);
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(50));
  EXPECT_EQ(files(), (std::set<std::string>{"auto-50.json.tmp", "auto-50-1.json"}));
  EXPECT_EQ(read_file(folder() / "auto-50.json.tmp"), "half");
}

TEST_F(AutoBackupTest, PayloadsWithHiddenEndsAreRefused) {
  struct Case {
    std::string payload;
    std::string error;
  };
  const Case cases[] = {
      // A NUL used to end the parse: the rest was stored and the file could
      // never be restored.
      {std::string("{\"novels\":[]}\0 not json", 23),
       "备份 JSON 格式错误：第 14 个字节是 NUL 字符"},
      {std::string("{\"novels\":[\"a\0b\"]}", 18), "备份 JSON 格式错误：第 14 个字节是 NUL 字符"},
      {"\xEF\xBB\xBF{\"novels\":[]}", "备份 JSON 格式错误：文本以字节顺序标记（BOM）开头"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of([&] { write_auto_backup(app(), c.payload, 10); }), c.error);
  }
  EXPECT_TRUE(files().empty());
}

TEST_F(AutoBackupTest, TheLastNovelsMemberDecidesAndNestedOnesDoNotCount) {
  EXPECT_EQ(error_of([&] { write_auto_backup(app(), R"({"novels":[],"novels":{}})", 10); }),
            "备份缺少有效 novels 数组");
  EXPECT_EQ(error_of([&] { write_auto_backup(app(), R"({"a":{"novels":[]}})", 10); }),
            "备份缺少有效 novels 数组");
  EXPECT_EQ(error_of([&] { write_auto_backup(app(), R"({"novels":{},"novels":[]})", 10); }),
            "(no error)");
  // Deep nesting inside the document is data like any other.
  const std::string deep =
      R"({"novels":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
  EXPECT_EQ(error_of([&] { write_auto_backup(app(), deep, 10); }), "(no error)");
}

TEST_F(AutoBackupTest, ReadsRefuseLinksAndPipes) {
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(1));
  const auto outside = test_app_.config_home() / "outside.json";
  std::ofstream(outside) << R"({"novels":["secret"]})";
  fs::create_symlink(outside, folder() / "auto-2.json");
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-2.json"); }),
            "Too many levels of symbolic links");
  ASSERT_EQ(::mkfifo((folder() / "auto-3.json").c_str(), 0600), 0);
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-3.json"); }), "Invalid argument");
  // Neither is listed, and retention passes them over.
  write_auto_backup_at(app(), R"({"novels":[]})", 2, at(4));
  write_auto_backup_at(app(), R"({"novels":[]})", 2, at(5));
  EXPECT_EQ(files(),
            (std::set<std::string>{"auto-2.json", "auto-3.json", "auto-4.json", "auto-5.json"}));
  EXPECT_EQ(list_auto_backups(app()).size(), 2u);
}

// A disk that fills up in the middle of a backup: the process may write no
// more than a few bytes to any file (the size limit answers like a full disk).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = nullptr;
};

TEST_F(AutoBackupTest, AWriteCutShortLeavesNoFileAndKeepsTheEarlierBackups) {
  const std::string earlier = R"({"novels":[{"title":"旧稿"}]})";
  write_auto_backup_at(app(), earlier, 10, at(1000));
  const std::string payload = R"({"novels":[{"title":")" + std::string(4096, 'x') + R"("}]})";
  std::string error;
  {
    FileSizeLimit limit(1024);
    error = error_of([&] { write_auto_backup_at(app(), payload, 10, at(2000)); });
  }
  EXPECT_EQ(error, "写入临时备份失败：File too large");
  EXPECT_EQ(files(), std::set<std::string>{"auto-1000.json"}) << "no half-written file";
  EXPECT_EQ(read_file(folder() / "auto-1000.json"), earlier);
  // With room again the same backup goes through.
  write_auto_backup_at(app(), payload, 10, at(2000));
  EXPECT_EQ(read_file(folder() / "auto-2000.json"), payload);
}

// A text handed out in the given parts, then the end.
TextParts parts_of(std::vector<std::string> parts) {
  return [parts = std::move(parts), next = std::size_t{0}]() mutable -> std::string_view {
    return next < parts.size() ? std::string_view(parts[next++]) : std::string_view();
  };
}

// Parts cut anywhere: inside a key, between the bytes of one character, inside
// an escape.
TEST_F(AutoBackupTest, AStreamedTextIsWrittenAsItsPartsJoined) {
  const std::vector<std::string> parts = {"{\"nov", "els\":[{\"title\":\"\xE9\x95",
                                          "\xBF\xE5\xA4\x9C\\", "\"\"}],\"x\":1}"};
  const auto entry = write_auto_backup_streamed(app(), parts_of(parts), 10, at(1700000000555));
  const std::string joined = parts[0] + parts[1] + parts[2] + parts[3];
  EXPECT_EQ(joined, R"({"novels":[{"title":"长夜\""}],"x":1})");
  EXPECT_EQ(entry["filename"], "auto-1700000000555.json");
  EXPECT_EQ(entry["size"], joined.size());
  EXPECT_EQ(read_auto_backup(app(), "auto-1700000000555.json"), joined);
}

// A lone surrogate's escape becomes U+FFFD wherever the parts cut it; a
// pair's two escapes, and an escaped backslash before "u", stay as they are.
TEST_F(AutoBackupTest, AStreamedTextMendsLoneSurrogatesAcrossItsParts) {
  const struct {
    std::vector<std::string> parts;
    std::string written;
  } cases[] = {
      {{R"({"novels":["a\ud8)", R"(00b"]})"}, R"({"novels":["a\ufffdb"]})"},
      {{R"({"novels":["\ud83d)", R"(\ude00"]})"}, R"({"novels":["\ud83d\ude00"]})"},
      {{R"({"novels":["\)", R"(\)", R"(ud800"]})"}, R"({"novels":["\\ud800"]})"},
      {{R"({"novels":["x\udc00"]})"}, R"({"novels":["x\ufffd"]})"},
  };
  long long millis = 1700000001000;
  for (const auto& c : cases) {
    const auto entry = write_auto_backup_streamed(app(), parts_of(c.parts), 100, at(++millis));
    EXPECT_EQ(read_file(folder() / entry["filename"].get<std::string>()), c.written) << c.parts[0];
  }
}

TEST_F(AutoBackupTest, ARefusedStreamedTextLeavesNoFileAndKeepsTheEarlierBackups) {
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(1000));
  struct Case {
    std::vector<std::string> parts;
    std::string error;
  };
  const Case cases[] = {
      {{R"({"x":)", "1}"}, "备份缺少有效 novels 数组"},
      {{R"({"novels":[)", "1,"}, "备份 JSON 格式错误："},
      // The NUL's place counts the bytes of the parts before it.
      {{R"({"novels":[)", std::string("\"a\0", 3), "\"]}"},
       "备份 JSON 格式错误：第 14 个字节是 NUL 字符"},
      {{"\xEF", "\xBB\xBF", R"({"novels":[]})"},
       "备份 JSON 格式错误：文本以字节顺序标记（BOM）开头"},
      {{}, "备份 JSON 格式错误："},
  };
  for (const auto& c : cases) {
    const auto error = error_of([&] { write_auto_backup_streamed(app(), parts_of(c.parts), 10); });
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
  // The source's own failure (a piece missing from the database) ends it too.
  const auto failing = [calls = 0]() mutable -> std::string_view {
    if (++calls == 1) return R"({"novels":[)";
    throw CommandError("存储的工作区数据不完整：piece 7 is missing");
  };
  EXPECT_EQ(error_of([&] { write_auto_backup_streamed(app(), failing, 10); }),
            "存储的工作区数据不完整：piece 7 is missing");
  EXPECT_EQ(files(), std::set<std::string>{"auto-1000.json"});
}

TEST_F(AutoBackupTest, BackupsPathThatIsNotAFolderFailsWithoutWriting) {
  fs::create_directories(test_app_.config_home());
  std::ofstream(folder()) << "not a folder";
  EXPECT_ANY_THROW(write_auto_backup(app(), R"({"novels":[]})", 10));
  EXPECT_ANY_THROW(list_auto_backups(app()));
  EXPECT_EQ(read_file(folder()), "not a folder");
}

// A restore writes the protection backup of the workspace it replaces. Many
// restores in a row used to push every earlier backup out of retention.
TEST_F(AutoBackupTest, ProtectionBackupsNeverPushOutAutomaticOnes) {
  for (int i = 0; i < 10; ++i) {
    write_auto_backup_at(app(), R"({"novels":[]})", 10, at(1000 + i));
    testing::set_mtime(folder() / ("auto-" + std::to_string(1000 + i) + ".json"), 1000 + i);
  }
  const auto automatic = files();
  for (int i = 0; i < 5; ++i) {
    const auto entry =
        write_restore_protection_backup(app(), R"({"novels":["保护"]})", at(3000 + i));
    EXPECT_EQ(entry["filename"], "before-restore-" + std::to_string(3000 + i) + ".json");
  }
  auto now = files();
  for (const auto& name : automatic) EXPECT_TRUE(now.contains(name)) << name;
  EXPECT_EQ(now.size(), 15u);
  // Listed and read beside the automatic backups.
  EXPECT_EQ(list_auto_backups(app()).size(), 15u);
  EXPECT_EQ(read_auto_backup(app(), "before-restore-3004.json"), R"({"novels":["保护"]})");
  // The automatic backups' retention counts only their own files.
  write_auto_backup_at(app(), R"({"novels":[]})", 10, at(4000));
  now = files();
  EXPECT_FALSE(now.contains("auto-1000.json"));
  EXPECT_EQ(std::count_if(now.begin(), now.end(),
                          [](const std::string& name) { return name.starts_with("before-"); }),
            5);
}

TEST_F(AutoBackupTest, OnlyTheOldestProtectionBackupsBeyondFiftyGo) {
  write_auto_backup_at(app(), R"({"novels":[]})", 2, at(1));
  for (int i = 0; i < 52; ++i) {
    write_restore_protection_backup(app(), R"({"novels":[]})", at(100 + i));
    testing::set_mtime(folder() / ("before-restore-" + std::to_string(100 + i) + ".json"), 100 + i);
  }
  const auto now = files();
  EXPECT_EQ(now.size(), 51u);
  EXPECT_TRUE(now.contains("auto-1.json"));
  EXPECT_FALSE(now.contains("before-restore-100.json"));
  EXPECT_FALSE(now.contains("before-restore-101.json"));
  EXPECT_TRUE(now.contains("before-restore-102.json"));
}

// What is written must read back: the writer refuses what the reader would.
TEST_F(AutoBackupTest, ABackupAtTheReadBoundReadsBackAndOneByteMoreIsNotWritten) {
  const std::string shell = R"({"novels":[""]})";
  const std::size_t bound = 64;
  const std::string fits = R"({"novels":[")" + std::string(bound - shell.size(), 'x') + R"("]})";
  ASSERT_EQ(fits.size(), bound);
  const auto entry = write_auto_backup_at(app(), fits, 10, at(1), bound);
  EXPECT_EQ(read_auto_backup(app(), entry["filename"], bound), fits);

  const std::string over =
      R"({"novels":[")" + std::string(bound + 1 - shell.size(), 'x') + R"("]})";
  EXPECT_EQ(error_of([&] { write_auto_backup_at(app(), over, 10, at(2), bound); }),
            "工作区超过 1 MB，备份写入后将无法读回，未写入");
  EXPECT_EQ(files(), std::set<std::string>{"auto-1.json"});
  // A larger file put there by other means is refused for its size, by name.
  std::ofstream(folder() / "auto-3.json") << over;
  EXPECT_EQ(error_of([&] { read_auto_backup(app(), "auto-3.json", bound); }),
            "备份文件超过 1 MB，无法读取：auto-3.json");
}

}  // namespace
}  // namespace inkmeadow
