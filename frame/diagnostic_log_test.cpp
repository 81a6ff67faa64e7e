/*
 * Tests the diagnostic log through its public functions alone. format_diagnostic_line is checked
 * on its own for character-based cuts and cleaned control characters. A fixture over a TestApp
 * then writes and reads the real log file under the test's configuration home, checking the
 * stamped lines, the 20,000-character tail, the U+FFFD replacement, the move into inkmeadow.log.1,
 * and the refusal of links, pipes and a linked logs folder. Calls that could block on a pipe run
 * through ends_in_time, so a hang fails the test instead of stalling the suite.
 */
#include "frame/diagnostic_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <future>
#include <regex>
#include <thread>

#include "frame/config_dir.h"
#include "frame/testing/test_app.h"
#include "frame/utf8.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TestApp;

// Concatenates `piece` `times` times. Zero or a negative count leaves the loop unrun and gives an
// empty string.
std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Worked length: "[1718000000]" is 12, the space 1, "[ERROR]" 7, the space 1, "x" 1 and the
// newline 1, which makes 23. Empty level and message still keep both brackets and the space before
// the message.
TEST(DiagnosticLine, FormatsTimeLevelAndMessage) {
  const std::string line = format_diagnostic_line(1718000000, "ERROR", "x");
  EXPECT_EQ(line, "[1718000000] [ERROR] x\n");
  EXPECT_EQ(line.size(), 23u);
  EXPECT_EQ(format_diagnostic_line(7, "", ""), "[7] [] \n");
}

// Cuts count characters, not bytes: twelve three-byte CJK characters (36 bytes) stay whole, while
// a thirteenth, or a thirteenth four-byte emoji, is dropped. "\r\n" becomes two spaces, not one.
// ESC and the two-byte C1 forms become spaces while the visible "[31m" stays. The 999+2+999 case
// is exactly 2,000 characters after cleaning, so nothing is cut. 1999 + 2 emoji is 2,001
// characters, which keeps one whole emoji.
TEST(DiagnosticLine, CutsAndCleansByCharacters) {
  const struct {
    std::string level, message, expected_level, expected_message;
  } cases[] = {
      {"ABCDEFGHIJKLMN", "m", "ABCDEFGHIJKL", "m"},
      {repeat("错", 12), "m", repeat("错", 12), "m"},
      {repeat("错", 13), "m", repeat("错", 12), "m"},
      {repeat("\U0001F600", 13), "m", repeat("\U0001F600", 12), "m"},
      // Line breaks and other control characters of both fields become
      // spaces, so one call can never write a line of its own.
      {"LINE\nBREAK", "m", "LINE BREAK", "m"},
      {"E] x\n[1] [F", "m", "E] x [1] [F", "m"},
      {"I", "a\r\nb", "I", "a  b"},
      {"I", "a\rb\nc", "I", "a b c"},
      {"I", "tab\there\x01\x7f", "I", "tab here  "},
      {"I",
       "\x1b[31mred\xc2\x9b"
       "0m",
       "I", " [31mred 0m"},
      {"I",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9"
       "c\xc2\x85"
       "d",
       "I", "a b c d"},
      {"I", "bad \xff byte", "I", "bad \xef\xbf\xbd byte"},
      {"I", repeat("x", 2001), "I", repeat("x", 2000)},
      {"I", repeat("x", 999) + "\n\n" + repeat("y", 999), "I",
       repeat("x", 999) + "  " + repeat("y", 999)},
      {"I", repeat("字", 1999) + "\U0001F600\U0001F600", "I", repeat("字", 1999) + "\U0001F600"},
  };
  // Every case uses timestamp 1, so only the level and message vary. Streaming the raw level names
  // the failing case.
  for (const auto& c : cases) {
    EXPECT_EQ(format_diagnostic_line(1, c.level, c.message),
              "[1] [" + c.expected_level + "] " + c.expected_message + "\n")
        << c.level;
  }
}

// log_file is config_home/logs/inkmeadow.log. file_text and write_file use binary mode so bytes
// pass unchanged, and write_file replaces the whole file, creating the folder first.
class DiagnosticLogTest : public ::testing::Test {
 protected:
  fs::path log_file() const { return test_.config_home() / "logs" / "inkmeadow.log"; }
  std::string file_text() const {
    std::ifstream input(log_file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(input), {});
  }
  void write_file(const std::string& text) {
    fs::create_directories(log_file().parent_path());
    std::ofstream(log_file(), std::ios::binary) << text;
  }

  // Declared before test_, so the variable is already cleared when TestApp is built and is
  // restored only after TestApp is destroyed.
  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  TestApp test_;
};

// Reading with no log creates the logs folder but not the file itself.
TEST_F(DiagnosticLogTest, ReadingWithoutALogAnswersEmptyAndCreatesTheFolder) {
  EXPECT_EQ(read_diagnostic_log(test_.app()), "");
  EXPECT_TRUE(fs::is_directory(test_.config_home() / "logs"));
  EXPECT_FALSE(fs::exists(log_file()));
}

// `before` is taken before the first write, so the first stamp must be at or after it, and the
// second stamp must not be earlier than the first.
TEST_F(DiagnosticLogTest, WritesAppendOneStampedLineEach) {
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  write_diagnostic_log(test_.app(), "ERROR", "mirror failed");
  write_diagnostic_log(test_.app(), "WARN", "second\nline");
  // The newline in "second\nline" became a space, so the file holds exactly two lines. The read
  // returns the whole file because it is far below 20,000 characters.
  const std::string text = file_text();
  std::smatch match;
  ASSERT_TRUE(std::regex_match(
      text, match,
      std::regex(R"(\[(\d+)\] \[ERROR\] mirror failed\n\[(\d+)\] \[WARN\] second line\n)")))
      << text;
  EXPECT_GE(std::stoll(match[1]), before);
  EXPECT_LE(std::stoll(match[1]), std::stoll(match[2]));
  EXPECT_EQ(read_diagnostic_log(test_.app()), text);
}

// 20,000 characters come back whole. At 20,001 the leading "a" falls outside the tail.
TEST_F(DiagnosticLogTest, ReadAnswersTheLastTwentyThousandCharacters) {
  write_file("a" + repeat("b", 19999));
  EXPECT_EQ(read_diagnostic_log(test_.app()).size(), 20000u);
  write_file("a" + repeat("b", 20000));
  EXPECT_EQ(read_diagnostic_log(test_.app()), repeat("b", 20000));
  // Four-byte characters count one each; the cut never splits one.
  write_file("a" + repeat("\U0001F600", 20000));
  EXPECT_EQ(read_diagnostic_log(test_.app()), repeat("\U0001F600", 20000));
}

// The write appends after the stored bytes untouched, and only the read replaces them: each of the
// two bad bytes becomes its own U+FFFD.
TEST_F(DiagnosticLogTest, BytesThatAreNotUtf8AreReadAsReplacementCharacters) {
  write_file("old \xff\xfe bytes\n");
  write_diagnostic_log(test_.app(), "ERROR", "after");
  const std::string text = file_text();
  EXPECT_EQ(text.rfind("old \xff\xfe bytes\n[", 0), 0u);
  const std::string read = read_diagnostic_log(test_.app());
  EXPECT_EQ(read.rfind("old \xef\xbf\xbd\xef\xbf\xbd bytes\n[", 0), 0u) << read;
  EXPECT_TRUE(read.ends_with("] [ERROR] after\n"));
}

// seekp past the end leaves a 64 MB hole before "older\n". The tail is 10,000 + 5,000 + 4,999 + 1
// = 20,000 characters, so "older\n" lies just outside it.
TEST_F(DiagnosticLogTest, ReadsTheTailOfALargeLog) {
  // 64 MB of older log (a sparse file), then 20,000 characters of one, three
  // and four bytes.
  fs::create_directories(log_file().parent_path());
  const std::string tail =
      repeat("字", 10000) + repeat("\U0001F600", 5000) + repeat("x", 4999) + "\n";
  {
    std::ofstream file(log_file(), std::ios::binary);
    file.seekp(64 * 1024 * 1024);
    file << "older\n" << tail;
  }
  EXPECT_EQ(read_diagnostic_log(test_.app()), tail);
}

// kLogRotateBytes / 9 is 2,097,152 / 9 = 233,016 lines, or 2,097,144 bytes, 8 short of the limit.
// The next line would cross it, so the whole file moves aside and the new log holds only that
// line.
TEST_F(DiagnosticLogTest, AFullLogMovesAsideAndTheTailGoesOnInIt) {
  write_file(repeat("old line\n", kLogRotateBytes / 9));
  write_diagnostic_log(test_.app(), "E", "first after the move");
  const fs::path previous = log_file().parent_path() / "inkmeadow.log.1";
  EXPECT_EQ(fs::file_size(previous), kLogRotateBytes / 9 * 9);
  EXPECT_TRUE(std::regex_match(file_text(), std::regex(R"(\[\d+\] \[E\] first after the move\n)")));
  // The new log is one short line, so the read fills the remaining characters from the moved file
  // and ends exactly 20,000 characters long.
  const std::string read = read_diagnostic_log(test_.app());
  EXPECT_EQ(utf8_length(read), kLogTailCharacters);
  EXPECT_TRUE(
      std::regex_search(read, std::regex(R"(old line\n\[\d+\] \[E\] first after the move\n$)")));
  // The next move replaces the file moved before.
  write_file(repeat("new line\n", kLogRotateBytes / 9));
  write_diagnostic_log(test_.app(), "E", "second");
  // The moved file now begins with "new line", so the second move replaced the first.
  EXPECT_EQ(testing::read_file(previous).rfind("new line\n", 0), 0u);
}

// Runs `action` on a thread of its own and waits for it at most a few
// seconds: a log that blocks must fail the test, not hold it.
bool ends_in_time(std::function<void()> action) {
  // The promise lives in a shared_ptr, so the detached thread can still set it after this function
  // has returned on a timeout.
  auto done = std::make_shared<std::promise<void>>();
  auto ended = done->get_future();
  std::thread([action = std::move(action), done] {
    // Exceptions are swallowed so that set_value always runs once the action ends, whether it
    // succeeded or threw.
    try {
      action();
    } catch (...) {
    }
    done->set_value();
  }).detach();
  return ended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// Each round rebuilds an empty logs folder and puts one obstacle in place. The write still
// succeeds because only the older log's name is taken.
TEST_F(DiagnosticLogTest, AnOlderLogThatIsNoFileIsLeftOutOfTheTail) {
  // Something other than a file under the older log's name: the log is read
  // without it, and nothing is read through a link or waited for on a pipe.
  const fs::path previous = log_file().parent_path() / "inkmeadow.log.1";
  testing::TempDir elsewhere;
  const fs::path target = elsewhere.path() / "target.txt";
  std::ofstream(target) << "private\n";
  const std::function<void()> obstacles[] = {
      [&] { fs::create_directories(previous / "inside"); },
      [&] { fs::create_symlink(target, previous); },
      [&] { ASSERT_EQ(::mkfifo(previous.c_str(), 0600), 0); },
  };
  for (const auto& obstacle : obstacles) {
    fs::remove_all(log_file().parent_path());
    fs::create_directories(log_file().parent_path());
    obstacle();
    write_diagnostic_log(test_.app(), "E", "short log");
    std::string read;
    // A CommandError text is stored in `read`, so a refusal fails the regex below with its message
    // instead of being swallowed inside ends_in_time.
    ASSERT_TRUE(ends_in_time([&] {
      try {
        read = read_diagnostic_log(test_.app());
      } catch (const CommandError& error) {
        read = error.what();
      }
    }));
    EXPECT_TRUE(std::regex_match(read, std::regex(R"(\[\d+\] \[E\] short log\n)"))) << read;
  }
}

// The same refusal text is expected from write and read for a pipe, a link to a file and a link to
// /dev/zero.
TEST_F(DiagnosticLogTest, OnlyARegularFileOfItsOwnFolderIsUsed) {
  const std::string refused =
      "logs/inkmeadow.log is not a regular file (a link, a pipe or a device is in its place)";
  fs::create_directories(log_file().parent_path());
  // A pipe would block both commands for good.
  ASSERT_EQ(::mkfifo(log_file().c_str(), 0600), 0);
  // Both calls must answer with the refusal rather than wait on the pipe for a writer or reader.
  ASSERT_TRUE(ends_in_time([&] {
    EXPECT_EQ(testing::error_of([&] { write_diagnostic_log(test_.app(), "E", "m"); }), refused);
    EXPECT_EQ(testing::error_of([&] { read_diagnostic_log(test_.app()); }), refused);
  }));
  fs::remove(log_file());

  // A link would append to, and read back, another file.
  testing::TempDir elsewhere;
  const fs::path target = elsewhere.path() / "target.txt";
  std::ofstream(target) << "private\n";
  fs::create_symlink(target, log_file());
  EXPECT_EQ(testing::error_of([&] { write_diagnostic_log(test_.app(), "E", "m"); }), refused);
  EXPECT_EQ(testing::error_of([&] { read_diagnostic_log(test_.app()); }), refused);
  // The linked file's contents are unchanged: nothing was appended through the link.
  EXPECT_EQ(testing::read_file(target), "private\n");
  fs::remove(log_file());
  // A link to /dev/zero would give endless zero bytes to a read from the end. It is refused before
  // any read.
  fs::create_symlink("/dev/zero", log_file());
  ASSERT_TRUE(ends_in_time(
      [&] { EXPECT_EQ(testing::error_of([&] { read_diagnostic_log(test_.app()); }), refused); }));
  fs::remove(log_file());

  // So would a link in place of the logs folder.
  fs::remove(log_file().parent_path());
  fs::create_symlink(elsewhere.path(), log_file().parent_path());
  const std::string folder_refused = "the logs folder is a link or not a folder";
  EXPECT_EQ(testing::error_of([&] { write_diagnostic_log(test_.app(), "E", "m"); }),
            folder_refused);
  EXPECT_EQ(testing::error_of([&] { read_diagnostic_log(test_.app()); }), folder_refused);
  EXPECT_FALSE(fs::exists(elsewhere.path() / "inkmeadow.log"));
}

// A folder stands where the file belongs. The open failure's system text ("Is a directory") is the
// whole CommandError message, with nothing added.
TEST_F(DiagnosticLogTest, UnopenableLogIsReportedWithTheSystemText) {
  fs::create_directories(log_file());  // a folder where the file belongs
  try {
    write_diagnostic_log(test_.app(), "ERROR", "x");
    FAIL() << "writing into a folder must fail";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "Is a directory");
  }
}

}  // namespace
}  // namespace inkmeadow
