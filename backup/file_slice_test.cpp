/*
 * Tests read_file_slice_at on a file in a temporary folder. The fixture chains slices as a client
 * would: each later request hands back the previous answer's next offset and file identity. The
 * tests check three things: joined slices rebuild the file without cutting a character, a
 * replaced, grown or removed file is refused between slices, and only the first slice runs the
 * check callback.
 */
#include "backup/file_slice.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/testing/test_app.h"
#include "frame/utf8.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class FileSliceTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path file() const { return dir_.path() / "长篇.json"; }

  FileSlice slice(
      std::uint64_t from, const std::optional<std::string>& identity,
      const std::function<void(std::string&)>& check = [](std::string&) {}) {
    // AT_FDCWD makes the name a path. The 64 MiB bound is far above every test file, so only the
    // bound test reaches the size refusal.
    return read_file_slice_at(AT_FDCWD, file().c_str(), from, identity, std::size_t{64} << 20,
                              check);
  }

  // Every slice of the file in order.
  std::vector<FileSlice> all_slices() {
    // The first request has no identity; each later one uses the answer before it.
    std::vector<FileSlice> slices{slice(0, std::nullopt)};
    while (slices.back().next) slices.push_back(slice(*slices.back().next, slices.back().file));
    return slices;
  }
};

// A text of three-byte characters after one ASCII byte: every slice's end
// would fall inside a character.
TEST_F(FileSliceTest, SlicesJoinToTheFileAndNeverCutACharacter) {
  std::string text = "{";
  while (text.size() < kFileSliceBytes * 2 + 100) text += "雨";
  // "{}" fits in one slice with no next. The empty file gives one empty slice with no next, since
  // its end 0 is not below its size 0.
  for (const std::string& content : {text, std::string("{}"), std::string()}) {
    write_text(file(), content);
    std::string joined;
    std::uint64_t at = 0;
    for (const auto& each : all_slices()) {
      EXPECT_LE(each.text.size(), kFileSliceBytes);
      EXPECT_TRUE(is_valid_utf8(each.text));
      at += each.text.size();
      if (each.next) {
        // next equals the bytes handed out so far, so no byte is skipped or repeated.
        EXPECT_EQ(*each.next, at);
      }
      joined += each.text;
    }
    EXPECT_EQ(joined, content);
  }
  write_text(file(), text);
  // The slices are 262,144, 262,143 and 102 bytes long. The first ends on a boundary because 1 + 3
  // × 87,381 = 262,144. The second drops the character it would cut.
  EXPECT_EQ(all_slices().size(), 3u);
}

TEST_F(FileSliceTest, RefusesASliceOfAnotherFileThanTheFirst) {
  std::string text;
  while (text.size() < kFileSliceBytes * 2) text += "潮声旧信";
  write_text(file(), text);
  const auto first = slice(0, std::nullopt);
  ASSERT_TRUE(first.next);
  EXPECT_EQ(error_of([&] { slice(*first.next, std::nullopt); }), kFileChangedWhileRead);
  // Any identity other than the first slice's is refused, just as a missing one is.
  EXPECT_EQ(error_of([&] { slice(*first.next, "0:0:0:0.0:0.0"); }), kFileChangedWhileRead);
  EXPECT_EQ(slice(*first.next, first.file).file, first.file);

  // Another file renamed over it, of the same length.
  write_text(dir_.path() / "new.json", text);
  // The rename puts a different inode under the name, so the identity differs even though the size
  // is the same.
  fs::rename(dir_.path() / "new.json", file());
  EXPECT_EQ(error_of([&] { slice(*first.next, first.file); }), kFileChangedWhileRead);
  // Grown in place.
  const auto second = slice(0, std::nullopt);
  // Appending changes the size and the times, so the identity handed back no longer matches.
  std::ofstream(file(), std::ios::binary | std::ios::app) << "尾";
  EXPECT_EQ(error_of([&] { slice(*second.next, second.file); }), kFileChangedWhileRead);
  fs::remove(file());
  // Once the file is removed, the open fails first and its system text is passed on.
  EXPECT_EQ(error_of([&] { slice(*second.next, second.file); }), "No such file or directory");
}

TEST_F(FileSliceTest, TheFirstSliceComesAfterTheWholeFileIsChecked) {
  std::string text = "开头";
  while (text.size() < kFileSliceBytes * 2) text += "x";
  text += "结尾";
  write_text(file(), text);
  std::string checked;
  const auto first = slice(0, std::nullopt, [&](std::string& whole) {
    checked = whole;
    // Two three-byte characters replace the first six bytes, keeping the length as the check must.
    whole.replace(0, 6, "起首");
  });
  EXPECT_EQ(checked, text);
  EXPECT_TRUE(first.text.starts_with("起首"));
  EXPECT_EQ(error_of([&] {
              // An error thrown by the check reaches the caller unchanged.
              slice(0, std::nullopt, [](std::string&) { throw CommandError("不是工作区"); });
            }),
            "不是工作区");
  // A later slice is not checked again.
  slice(*first.next, first.file, [](std::string&) { throw CommandError("checked again"); });
}

TEST_F(FileSliceTest, ReadsOnlyRegularFilesWithinTheBound) {
  fs::create_directory(dir_.path() / "folder");
  fs::create_symlink(dir_.path() / "folder", file());
  // O_NOFOLLOW makes the open fail on the link instead of reaching the folder.
  EXPECT_EQ(error_of([&] { slice(0, std::nullopt); }), "Too many levels of symbolic links");
  fs::remove(file());
  write_text(file(), std::string(100, 'x'));
  EXPECT_EQ(error_of([&] {
              // A bound of 99 bytes is below the 100-byte size, so the file is refused before any
              // byte is read.
              read_file_slice_at(AT_FDCWD, file().c_str(), 0, std::nullopt, 99,
                                 [](std::string&) {});
            }),
            "File too large");
}

TEST(FileSliceJson, NamesTheNextSliceOrNone) {
  EXPECT_EQ(FileSlice({"雨", 3, "1:2"}).to_json().dump(), R"({"text":"雨","next":3,"file":"1:2"})");
  EXPECT_EQ(FileSlice({"", std::nullopt, "1:2"}).to_json().dump(),
            R"({"text":"","next":null,"file":"1:2"})");
}

}  // namespace
}  // namespace inkmeadow
