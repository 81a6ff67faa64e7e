#include "platform/download_names.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/isolated_profile.h"
#include "frame/testing/test_app.h"

namespace inkmeadow::platform {
namespace {

using inkmeadow::testing::ScopedEnv;
using inkmeadow::testing::TempDir;
using inkmeadow::testing::TestApp;

void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

TEST(UniqueDownloadPath, KeepsAFreeNameAndNumbersTakenOnesBeforeTheExtension) {
  TempDir folder;
  const std::string name = "墨甸工作区备份-2026-12-13.json";
  EXPECT_EQ(unique_download_path(folder.path(), name), folder.path() / name);
  touch(folder.path() / name);
  EXPECT_EQ(unique_download_path(folder.path(), name),
            folder.path() / "墨甸工作区备份-2026-12-13 (1).json");
  touch(folder.path() / "墨甸工作区备份-2026-12-13 (1).json");
  EXPECT_EQ(unique_download_path(folder.path(), name),
            folder.path() / "墨甸工作区备份-2026-12-13 (2).json");
  touch(folder.path() / "README");
  EXPECT_EQ(unique_download_path(folder.path(), "README"), folder.path() / "README (1)");
}

// A DOCX of a long Chinese title: WebKit writes it as the name + ".wkdownload"
// first, and every such name must stay within 255 bytes.
TEST(UniqueDownloadPath, LongTitlesAreCutAtACharacterBoundaryBeforeTheExtension) {
  TempDir folder;
  std::string title;
  for (int i = 0; i < 180; ++i) title += "雾";
  const auto first = unique_download_path(folder.path(), title + ".docx");
  const std::string name = first.filename().string();
  EXPECT_TRUE(name.ends_with("雾.docx")) << name;
  EXPECT_LE(name.size() + std::string(" (999).wkdownload").size(), 255u);
  touch(first);
  const std::string second = unique_download_path(folder.path(), title + ".docx").filename();
  EXPECT_EQ(second, name.substr(0, name.size() - 5) + " (1).docx");
  // A "extension" that long is part of the title.
  const std::string dotted = "卷一." + title;
  const std::string kept = unique_download_path(folder.path(), dotted).filename();
  EXPECT_TRUE(kept.starts_with("卷一.雾")) << kept;
  EXPECT_LE(kept.size() + std::string(" (999).wkdownload").size(), 255u);
}

TEST(UniqueDownloadPath, NeverLeavesTheFolder) {
  TempDir folder;
  const struct {
    std::string suggested;
    std::string expected;
  } cases[] = {
      {"../../etc/passwd", "_.._etc_passwd"},
      {"a/b\\c.txt", "a_b_c.txt"},
      {"..", "download"},
      {".", "download"},
      {"", "download"},
      {std::string("x\0y.md", 6), "x_y.md"},
  };
  for (const auto& item : cases) {
    const auto path = unique_download_path(folder.path(), item.suggested);
    EXPECT_EQ(path, folder.path() / item.expected) << item.suggested;
    EXPECT_EQ(path.parent_path(), folder.path()) << item.suggested;
  }
}

// The author finds the file under the name the page told: no control
// character in it, and no leading dot hiding it in the file manager.
TEST(UniqueDownloadPath, ControlCharactersAndLeadingDotsNeverReachTheName) {
  TempDir folder;
  const struct {
    std::string suggested;
    std::string expected;
  } cases[] = {
      {"第一卷\n雾港.txt", "第一卷_雾港.txt"},
      {"a\tb\r\x1b[31m\x7f.md", "a_b__[31m_.md"},
      {"雾港\xc2\x85\xc2\x9b.docx", "雾港__.docx"},
      {".hidden", "hidden"},
      {"...续集.txt", "续集.txt"},
      {".\n.", "_."},
  };
  for (const auto& item : cases) {
    EXPECT_EQ(unique_download_path(folder.path(), item.suggested), folder.path() / item.expected)
        << ::testing::PrintToString(item.suggested);
  }
}

// A direction override in a title turns the end of the name round in the
// file manager: "报告" U+202E "gpj.exe.txt" shows as a picture named
// "报告txt.exe.jpg". Marks, embeddings, overrides and isolates are dropped.
TEST(UniqueDownloadPath, DirectionControlsNeverReachTheName) {
  TempDir folder;
  const struct {
    std::string suggested;
    std::string expected;
  } cases[] = {
      {"报告\u202Egpj.exe.txt", "报告gpj.exe.txt"},
      {"\u200F雾\u2067港\u2069\u061C\u200E.md", "雾港.md"},
      {"\u202A\u202B\u202C\u202D\u2066\u2068", "download"},
      {"\u202E.hidden", "hidden"},
  };
  for (const auto& item : cases) {
    EXPECT_EQ(unique_download_path(folder.path(), item.suggested), folder.path() / item.expected)
        << ::testing::PrintToString(item.suggested);
  }
}

// A test run's downloads stay inside its isolated data root, whatever the
// user's own downloads folder is.
TEST(DownloadFolder, AnIsolatedDataRootKeepsTheDownloadsInside) {
  TestApp test;
  const auto root = *isolation_root_for(kQv1bTestIdentifier);
  std::filesystem::create_directories(root);
  TempDir holder;  // only for a unique name
  const auto data_root = root / ("downloads-test-" + holder.path().filename().string());
  ScopedEnv env("INKMEADOW_DATA_ROOT", data_root.string());
  EXPECT_EQ(download_folder(test.app()), data_root / "downloads");
  EXPECT_TRUE(std::filesystem::is_directory(data_root / "downloads"));
  std::filesystem::remove_all(data_root);
}

}  // namespace
}  // namespace inkmeadow::platform
