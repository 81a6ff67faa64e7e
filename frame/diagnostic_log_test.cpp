#include "frame/diagnostic_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "frame/config_dir.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TestApp;

std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(DiagnosticLine, FormatsTimeLevelAndMessage) {
  const std::string line = format_diagnostic_line(1718000000, "ERROR", "x");
  EXPECT_EQ(line, "[1718000000] [ERROR] x\n");
  EXPECT_EQ(line.size(), 23u);
  EXPECT_EQ(format_diagnostic_line(7, "", ""), "[7] [] \n");
}

TEST(DiagnosticLine, CutsAndCleansByCharacters) {
  const struct {
    std::string level, message, expected_level, expected_message;
  } cases[] = {
      {"ABCDEFGHIJKLMN", "m", "ABCDEFGHIJKL", "m"},
      {repeat("错", 12), "m", repeat("错", 12), "m"},
      {repeat("错", 13), "m", repeat("错", 12), "m"},
      {repeat("\U0001F600", 13), "m", repeat("\U0001F600", 12), "m"},
      {"LINE\nBREAK", "m", "LINE\nBREAK", "m"},
      {"I", "a\r\nb", "I", "a  b"},
      {"I", "a\rb\nc", "I", "a b c"},
      {"I", "tab\there\x01", "I", "tab\there\x01"},
      {"I", repeat("x", 2001), "I", repeat("x", 2000)},
      {"I", repeat("x", 999) + "\n\n" + repeat("y", 999), "I",
       repeat("x", 999) + "  " + repeat("y", 999)},
      {"I", repeat("字", 1999) + "\U0001F600\U0001F600", "I", repeat("字", 1999) + "\U0001F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_diagnostic_line(1, c.level, c.message),
              "[1] [" + c.expected_level + "] " + c.expected_message + "\n")
        << c.level;
  }
}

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

  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  TestApp test_;
};

TEST_F(DiagnosticLogTest, ReadingWithoutALogAnswersEmptyAndCreatesTheFolder) {
  EXPECT_EQ(read_diagnostic_log(test_.app()), "");
  EXPECT_TRUE(fs::is_directory(test_.config_home() / "logs"));
  EXPECT_FALSE(fs::exists(log_file()));
}

TEST_F(DiagnosticLogTest, WritesAppendOneStampedLineEach) {
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  write_diagnostic_log(test_.app(), "ERROR", "mirror failed");
  write_diagnostic_log(test_.app(), "WARN", "second\nline");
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

TEST_F(DiagnosticLogTest, ReadAnswersTheLastTwentyThousandCharacters) {
  write_file("a" + repeat("b", 19999));
  EXPECT_EQ(read_diagnostic_log(test_.app()).size(), 20000u);
  write_file("a" + repeat("b", 20000));
  EXPECT_EQ(read_diagnostic_log(test_.app()), repeat("b", 20000));
  // Four-byte characters count one each; the cut never splits one.
  write_file("a" + repeat("\U0001F600", 20000));
  EXPECT_EQ(read_diagnostic_log(test_.app()), repeat("\U0001F600", 20000));
}

TEST_F(DiagnosticLogTest, NonUtf8LogFailsToReadButStillTakesWrites) {
  write_file("old \xff\xfe bytes\n");
  EXPECT_THROW(read_diagnostic_log(test_.app()), CommandError);
  write_diagnostic_log(test_.app(), "ERROR", "after");
  const std::string text = file_text();
  EXPECT_EQ(text.rfind("old \xff\xfe bytes\n[", 0), 0u);
  EXPECT_TRUE(text.ends_with("] [ERROR] after\n"));
}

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
