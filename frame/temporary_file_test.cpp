#include "frame/temporary_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "frame/testing/test_app.h"
#include "frame/utf8.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;

void touch(const fs::path& path, const std::string& text = "x") { std::ofstream(path) << text; }

void age(const fs::path& path) { testing::set_mtime(path, std::time(nullptr) - 3600); }

TEST(TemporaryName, StaysWithinTheFileSystemsLimitAndKeepsItsTag) {
  std::string title;
  for (int i = 0; i < 100; ++i) title += "雾";  // 300 bytes
  for (const std::string tag : {".pdf.4194304-4294967295.part", ".tmp", ""}) {
    const std::string name = temporary_name_for(title, tag);
    EXPECT_LE(name.size(), kMaxFileNameBytes) << tag;
    EXPECT_TRUE(name.starts_with(".雾")) << tag;
    EXPECT_TRUE(name.ends_with("雾" + tag)) << "cut at a character boundary: " << tag;
    EXPECT_TRUE(is_valid_utf8(name));
  }
  EXPECT_EQ(temporary_name_for("书", ".tmp"), ".书.tmp");
}

TEST(TemporaryFile, IsCreatedAfreshAndRemovedUnlessCommitted) {
  TempDir dir;
  const auto path = (dir.path() / "a.tmp").string();
  {
    auto file = TemporaryFile::create(AT_FDCWD, path, "create: ");
    ASSERT_TRUE(file);
    // The name is taken while a writer has it.
    EXPECT_FALSE(TemporaryFile::create(AT_FDCWD, path, "create: "));
  }
  EXPECT_TRUE(testing::names_in(dir.path()).empty());

  // A link under the name is neither followed nor replaced.
  touch(dir.path() / "outside", "keep");
  fs::create_symlink(dir.path() / "outside", path);
  EXPECT_FALSE(TemporaryFile::create(AT_FDCWD, path, "create: "));
  EXPECT_EQ(read_file(dir.path() / "outside"), "keep");
  EXPECT_EQ(testing::error_of([&] {
              TemporaryFile::create(AT_FDCWD, (dir.path() / "no/a.tmp").string(), "create: ");
            }),
            "create: No such file or directory");
}

TEST(TemporaryFile, CommitToNeverReplacesATakenName) {
  TempDir dir;
  touch(dir.path() / "taken.pdf", "theirs");
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling.pdf");
  auto file = TemporaryFile::create(AT_FDCWD, (dir.path() / ".mine.part").string(), "create: ");
  ASSERT_TRUE(file);
  ::write(file->fd(), "mine", 4);
  EXPECT_FALSE(file->commit_to((dir.path() / "taken.pdf").string(), "commit: "));
  EXPECT_FALSE(file->commit_to((dir.path() / "dangling.pdf").string(), "commit: "));
  EXPECT_TRUE(file->commit_to((dir.path() / "free.pdf").string(), "commit: "));
  file.reset();  // a committed file stays
  EXPECT_EQ(read_file(dir.path() / "taken.pdf"), "theirs");
  EXPECT_EQ(read_file(dir.path() / "free.pdf"), "mine");
  EXPECT_EQ(testing::names_in(dir.path()),
            (std::set<std::string>{"taken.pdf", "dangling.pdf", "free.pdf"}));
}

TEST(RemoveAbandonedTemporaryFiles, RemovesOnlyOwnFilesThatNoWriterHolds) {
  TempDir dir;
  const auto own = [](std::string_view name) { return name.ends_with(".own"); };
  touch(dir.path() / "crashed.own");
  age(dir.path() / "crashed.own");
  // Left by a crash before the clock was set back: its date is still to come.
  touch(dir.path() / "crashed-ahead.own");
  testing::set_mtime(dir.path() / "crashed-ahead.own", std::time(nullptr) + 3600);
  touch(dir.path() / "fresh.own");  // a writer may be about to lock it
  touch(dir.path() / "notes.txt");  // the author's
  age(dir.path() / "notes.txt");
  // A live writer whose file looks old (a snapshot takes its database's time).
  auto live = TemporaryFile::create(AT_FDCWD, (dir.path() / "live.own").string(), "create: ");
  age(dir.path() / "live.own");
  // Links and folders under own names are never removed nor followed.
  touch(dir.path() / "target.txt");
  age(dir.path() / "target.txt");
  fs::create_symlink(dir.path() / "target.txt", dir.path() / "link.own");
  fs::create_directory(dir.path() / "folder.own");
  age(dir.path() / "folder.own");
  // SQLite's side files: of a temporary file that is gone, and of a live one.
  touch(dir.path() / "gone.own-journal");
  age(dir.path() / "gone.own-journal");
  touch(dir.path() / "live.own-journal");
  age(dir.path() / "live.own-journal");
  touch(dir.path() / "notes.txt-journal");
  age(dir.path() / "notes.txt-journal");

  remove_abandoned_temporary_files(dir.path(), own, kTemporaryFileStaleAfter);
  EXPECT_EQ(testing::names_in(dir.path()),
            (std::set<std::string>{"fresh.own", "notes.txt", "live.own", "target.txt", "link.own",
                                   "folder.own", "live.own-journal", "notes.txt-journal"}));
  live.reset();
  age(dir.path() / "live.own-journal");
  remove_abandoned_temporary_files(dir.path(), own, kTemporaryFileStaleAfter);
  EXPECT_FALSE(fs::exists(dir.path() / "live.own-journal"));
}

}  // namespace
}  // namespace inkmeadow
