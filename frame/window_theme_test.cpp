/*
 * Tests the window-theme hint file: writing and reading back both themes, rejecting any content
 * but an exact theme name with at most one line end, refusing links, folders and pipes on reading,
 * and the atomic replace's handling of a link and of a missing folder. Each test works in its own
 * TempDir, so files never leak between tests.
 */
#include "frame/window_theme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::names_in;
using testing::read_file;

// Writes the bytes as given, with no line end added; the temporary stream closes at the end of the
// statement, so the file is complete before the next read.
void write_raw(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WindowTheme, KeepsTheThemeForTheNextStart) {
  testing::TempDir dir;
  const auto file = dir.path() / "window-theme";
  EXPECT_EQ(read_window_theme(file), std::nullopt);  // a first start
  write_window_theme(file, WindowTheme::kDark);
  EXPECT_EQ(read_window_theme(file), WindowTheme::kDark);
  EXPECT_EQ(read_file(file), "dark\n");
  write_window_theme(file, WindowTheme::kLight);
  EXPECT_EQ(read_window_theme(file), WindowTheme::kLight);
  // Nothing left beside it.
  EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"window-theme"});
}

TEST(WindowTheme, AnythingButAThemeNameIsNoHint) {
  testing::TempDir dir;
  const auto file = dir.path() / "window-theme";
  write_raw(file, "dark");
  // The reader strips at most one trailing '\n', so a hint without one is still read.
  EXPECT_EQ(read_window_theme(file), WindowTheme::kDark) << "a hand-written hint without line end";
  // Case, spaces, CR, a second line end, NUL and extra text all fail the name match; 1 << 20 bytes
  // is over the six-byte limit and is refused by size before any read.
  for (const std::string& bytes : std::initializer_list<std::string>{
           "", "Dark\n", "system\n", " dark\n", "dark\r\n", "dark\n\n", std::string("dark\0", 5),
           "darkness", "dark\nlight\n", std::string(1 << 20, 'd')}) {
    write_raw(file, bytes);
    EXPECT_EQ(read_window_theme(file), std::nullopt) << bytes.substr(0, 12);
  }
}

TEST(WindowTheme, ReadsOnlyARegularFileOfItsOwn) {
  testing::TempDir dir;
  const auto elsewhere = dir.path() / "elsewhere";
  write_raw(elsewhere, "dark\n");
  const auto link = dir.path() / "link";
  fs::create_symlink(elsewhere, link);
  // O_NOFOLLOW makes the open of a link fail even though its target holds a valid hint.
  EXPECT_EQ(read_window_theme(link), std::nullopt);
  const auto folder = dir.path() / "folder";
  fs::create_directory(folder);
  EXPECT_EQ(read_window_theme(folder), std::nullopt);
  // A pipe nobody writes to must not hold the start.
  const auto pipe = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // O_NONBLOCK lets the open of the FIFO return without a writer, and the not-regular check then
  // refuses it.
  EXPECT_EQ(read_window_theme(pipe), std::nullopt);
}

TEST(WindowTheme, WritingReplacesALinkItselfAndFailsWithoutItsFolder) {
  testing::TempDir dir;
  const auto elsewhere = dir.path() / "elsewhere";
  write_raw(elsewhere, "kept");
  const auto file = dir.path() / "window-theme";
  fs::create_symlink(elsewhere, file);
  // The replace renames over the link itself, so the link's target keeps its old content.
  write_window_theme(file, WindowTheme::kDark);
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(read_window_theme(file), WindowTheme::kDark);
  EXPECT_EQ(read_file(elsewhere), "kept");

  // With the folder missing, creating the temporary file fails first, so the message is the first
  // of kWriteTexts followed by the system's error text.
  EXPECT_EQ(error_of([&] {
              write_window_theme(dir.path() / "gone" / "window-theme", WindowTheme::kDark);
            }),
            "创建窗口主题临时文件失败：No such file or directory");
}

}  // namespace
}  // namespace inkmeadow
