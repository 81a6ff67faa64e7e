/*
 * Tests config_dir, app_subdir and sqlite_url against a TestApp whose config home starts out
 * absent. Each ConfigDirTest runs with the data-root variable unset, so the platform folder is
 * used unless a test sets it. The tests cover creation on first use, refusal of names that are not
 * one component, the exact texts of resolution and creation failures, the isolated data root
 * standing in for the config folder, and the URL conversion.
 */
#include "frame/config_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/isolated_profile.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::ScopedEnv;
using testing::TempDir;
using testing::TestApp;

class ConfigDirTest : public ::testing::Test {
 protected:
  // Unsetting INKMEADOW_DATA_ROOT makes config_dir fall through to the platform configuration
  // folder.
  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  TestApp test_;
};

TEST_F(ConfigDirTest, FirstSubfolderCallCreatesTheConfigFolderAndTheSubfolder) {
  const fs::path expected = test_.config_home() / "logs";
  ASSERT_FALSE(fs::exists(test_.config_home()));
  EXPECT_EQ(app_subdir(test_.app(), "logs"), expected);
  EXPECT_TRUE(fs::is_directory(expected));
  EXPECT_EQ(config_dir(test_.app()), test_.config_home());
  // A second call finds both in place.
  EXPECT_EQ(app_subdir(test_.app(), "logs"), expected);
}

TEST_F(ConfigDirTest, SubfolderNameMustBeOneComponent) {
  for (const char* name : {"", "a/b", "a\\b", "/logs", "\\logs", "/", "//", "a//b", "a/b/"}) {
    EXPECT_EQ(error_of([&] { app_subdir(test_.app(), name); }), "应用数据子目录名称无效") << name;
  }
  EXPECT_FALSE(fs::exists(test_.config_home())) << "nothing is created for a refused name";
  // A trailing separator is accepted and dropped: "backups/" is one component.
  EXPECT_EQ(app_subdir(test_.app(), "backups/"), test_.config_home() / "backups");
}

TEST_F(ConfigDirTest, UnresolvableOrUncreatableConfigFolderIsReported) {
  {
    ScopedEnv no_xdg("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv no_home("HOME", std::nullopt);
    EXPECT_EQ(error_of([&] { config_dir(test_.app()); }),
              "cannot resolve Inkmeadow config directory: could not determine the configuration "
              "folder: HOME is not set");
  }
  {
    // A relative home would put the library wherever the program is started
    // from: started elsewhere, it would open another, empty one.
    TempDir cwd;
    // The working directory is restored before any expectation runs, so a failing check does not
    // leave later tests in the temporary folder.
    const fs::path before = fs::current_path();
    fs::current_path(cwd.path());
    ScopedEnv relative_xdg("XDG_CONFIG_HOME", "config");
    ScopedEnv relative_home("HOME", "home");
    const auto error = error_of([&] { app_subdir(test_.app(), "logs"); });
    fs::current_path(before);
    EXPECT_EQ(error,
              "cannot resolve Inkmeadow config directory: could not determine the configuration "
              "folder: HOME is not an absolute path");
    // The empty folder shows that nothing was created under the relative paths.
    EXPECT_TRUE(fs::is_empty(cwd.path()));
  }
  // Pointing XDG_CONFIG_HOME at a regular file makes create_directories fail with ENOTDIR. The
  // failure carries the "cannot create" prefix.
  TempDir scratch;
  const fs::path file = scratch.path() / "plain-file";
  std::ofstream(file) << "x";
  ScopedEnv xdg("XDG_CONFIG_HOME", file.string());
  EXPECT_EQ(error_of([&] { app_subdir(test_.app(), "logs"); }),
            "cannot create Inkmeadow config directory: Not a directory");
}

// A failure inside an existing config folder carries only the system text, because app_subdir adds
// no prefix.
TEST_F(ConfigDirTest, SubfolderCreationFailureIsTheSystemTextAlone) {
  fs::create_directories(test_.config_home());
  std::ofstream(test_.config_home() / "exports") << "in the way";
  EXPECT_EQ(error_of([&] { app_subdir(test_.app(), "exports"); }), "Not a directory");
}

TEST_F(ConfigDirTest, IsolatedDataRootTakesThePlaceOfTheConfigFolder) {
  // The data root is placed under the isolation root for the test identifier. The temporary
  // folder's name keeps it unique, and it is removed at the end.
  const fs::path root = *isolation_root_for(kQv1bTestIdentifier);
  fs::create_directories(root);
  TempDir holder;  // only for a unique name
  const fs::path data_root = root / ("config-test-" + holder.path().filename().string());
  ScopedEnv env("INKMEADOW_DATA_ROOT", data_root.string());
  EXPECT_EQ(config_dir(test_.app()), data_root);
  for (const char* name : {"exports", "backups", "logs", "database-snapshots", "update-rollback"}) {
    EXPECT_EQ(app_subdir(test_.app(), name), data_root / name);
  }
  EXPECT_FALSE(fs::exists(test_.config_home()));
  fs::remove_all(data_root);
}

// The text from the data-root check reaches the caller without any prefix.
TEST_F(ConfigDirTest, RefusedDataRootTextPassesUnchanged) {
  ScopedEnv env("INKMEADOW_DATA_ROOT", "relative/data");
  EXPECT_EQ(error_of([&] { app_subdir(test_.app(), "logs"); }),
            "isolated data root must be a normalized non-root absolute path");
}

// Only backslashes change. Spaces, non-ASCII text, '?', '#' and '%' pass through without escaping.
TEST(SqliteUrl, TurnsBackslashesIntoSlashesAndChangesNothingElse) {
  const struct {
    const char* path;
    const char* url;
  } cases[] = {
      {"/home/a/data/x.db", "sqlite:/home/a/data/x.db"},
      {"inkmeadow.db", "sqlite:inkmeadow.db"},
      {"C:\\Users\\A\\data\\x.db", "sqlite:C:/Users/A/data/x.db"},
      {"/home/a b/小说 库.db", "sqlite:/home/a b/小说 库.db"},
      {"/tmp/a?b#c%20.db", "sqlite:/tmp/a?b#c%20.db"},
  };
  for (const auto& c : cases) EXPECT_EQ(sqlite_url(c.path), c.url);
}

TEST(SqliteUrl, RefusesAPathThatIsNotUnicode) {
  EXPECT_EQ(error_of([] { sqlite_url("/tmp/\xff\xfe.db"); }), "SQLite path is not valid Unicode");
  // A lone UTF-16 surrogate written in UTF-8 form is not Unicode either.
  EXPECT_EQ(error_of([] { sqlite_url("/tmp/\xed\xa0\x80.db"); }),
            "SQLite path is not valid Unicode");
}

}  // namespace
}  // namespace inkmeadow
