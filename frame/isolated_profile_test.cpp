/*
 * Tests the isolated profile functions on the real file system. Each test gets a fresh, randomly
 * named folder inside the qv1b identifier's isolation root and a temporary folder outside it, and
 * starts with both environment variables unset. Cases set the variables in nested scopes and
 * compare the exact refusal texts. Several tests then check that nothing was created where a
 * refusal had to stop creation.
 */
#include "frame/isolated_profile.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "frame/command.h"
#include "frame/config_dir.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

namespace fs = std::filesystem;
using testing::error_of;
using testing::ScopedEnv;
using testing::TempDir;

// An identifier outside the test set, which must never get an isolation root.
constexpr std::string_view kShippedIdentifier = "com.inkmeadow.desktop";

// A fresh folder inside the test identifier's isolation root, removed with the
// object (links inside it are removed, never followed).
class IsolationSandbox {
 public:
  // The isolation root is created first so the sandbox folder can be made directly inside it; the
  // random number keeps runs from sharing a folder.
  IsolationSandbox() : root_(*isolation_root_for(kQv1bTestIdentifier)) {
    fs::create_directories(root_);
    std::random_device random;
    path_ = root_ / ("frame-test-" + std::to_string(random()));
    fs::create_directory(path_);
  }
  ~IsolationSandbox() { fs::remove_all(path_); }
  const fs::path& root() const { return root_; }
  const fs::path& path() const { return path_; }

 private:
  fs::path root_;
  fs::path path_;
};

class IsolatedProfileTest : public ::testing::Test {
 protected:
  // Constructed with no value, so each test begins with the variable unset, which the first check
  // of the shipped-identifier test relies on.
  ScopedEnv data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  ScopedEnv webview_root_{"INKMEADOW_WEBVIEW_DATA_ROOT", std::nullopt};
  IsolationSandbox sandbox_;
  TempDir outside_;
};

TEST_F(IsolatedProfileTest, IsolationRootsBelongToTheTwoTestIdentifiers) {
  const fs::path base(INKMEADOW_ISOLATION_BASE);
  EXPECT_EQ(isolation_root_for(kQv1bTestIdentifier), base / "QV1B-Isolated");
  EXPECT_EQ(isolation_root_for(kQv1cTestIdentifier), base / "QV1C-Isolated");
  // The second identifier differs from a test identifier only by a trailing space, which shows the
  // match is exact.
  for (std::string_view other :
       {kShippedIdentifier, std::string_view("com.inkmeadow.desktop.qv1btest ")}) {
    EXPECT_FALSE(isolation_root_for(other));
    EXPECT_FALSE(is_isolated_test_identifier(other));
  }
}

TEST_F(IsolatedProfileTest, ShippedIdentifierIgnoresAnUnsetVariableAndRefusesASetOne) {
  EXPECT_FALSE(resolve_isolated_data_root(kShippedIdentifier));
  const fs::path would_be = sandbox_.path() / "never-created";
  // An empty value still counts as set: the refusal depends on the identifier, not the value, and
  // the would-be folder is never created.
  for (const std::string& value : {std::string(), would_be.string()}) {
    ScopedEnv env("INKMEADOW_DATA_ROOT", value);
    EXPECT_EQ(error_of([] { resolve_isolated_data_root(kShippedIdentifier); }),
              "only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT")
        << value;
  }
  EXPECT_FALSE(fs::exists(would_be));
}

TEST_F(IsolatedProfileTest, DataRootMustBeANormalizedNonRootAbsolutePath) {
  const std::string inside = sandbox_.path().string();
  // Relative values, values naming only the root ("/", "//", and "/." whose dot is dropped) and
  // values containing ".." are all refused before anything is created, so the sandbox stays empty.
  for (const std::string& value :
       {std::string(), std::string("data"), std::string("./data"), std::string("/"),
        std::string("//"), std::string("/."),
        inside + "/../" + sandbox_.path().filename().string() + "/run", inside + "/run/.."}) {
    ScopedEnv env("INKMEADOW_DATA_ROOT", value);
    EXPECT_EQ(error_of([] { resolve_isolated_data_root(kQv1bTestIdentifier); }),
              "isolated data root must be a normalized non-root absolute path")
        << value;
  }
  EXPECT_TRUE(fs::is_empty(sandbox_.path()));
}

TEST_F(IsolatedProfileTest, DataRootMustBeStrictlyInsideItsOwnIsolationRoot) {
  const fs::path other_root = *isolation_root_for(kQv1cTestIdentifier);
  const fs::path in_other_root = other_root / sandbox_.path().filename();
  const fs::path elsewhere = outside_.path() / "run";
  // The isolation root itself is not a strict child, the other identifier's root is a different
  // root, and the third path lies outside both.
  for (const fs::path& value : {sandbox_.root(), in_other_root, elsewhere}) {
    ScopedEnv env("INKMEADOW_DATA_ROOT", value.string());
    EXPECT_EQ(error_of([] { resolve_isolated_data_root(kQv1bTestIdentifier); }),
              "isolated data root must be a child of its fixed isolation root")
        << value;
  }
  // Both folders have been created by the time the child rule refuses.
  EXPECT_TRUE(fs::is_directory(in_other_root));
  EXPECT_TRUE(fs::is_directory(elsewhere));
  // That folder lies outside this test's sandbox, so the sandbox's removal would not delete it.
  fs::remove_all(in_other_root);
}

TEST_F(IsolatedProfileTest, DataRootThroughALinkIsRefusedWithoutCreatingAtItsTarget) {
  fs::create_directory_symlink(outside_.path(), sandbox_.path() / "link");
  // The prefix walk catches both the link as the last name and a name beyond it before any folder
  // is created.
  for (const fs::path& value : {sandbox_.path() / "link", sandbox_.path() / "link" / "run1"}) {
    ScopedEnv env("INKMEADOW_DATA_ROOT", value.string());
    EXPECT_EQ(error_of([] { resolve_isolated_data_root(kQv1bTestIdentifier); }),
              "isolated data root must not contain links or reparse points")
        << value;
  }
  EXPECT_TRUE(fs::is_empty(outside_.path())) << "nothing may be created through the link";
}

TEST_F(IsolatedProfileTest, GoodDataRootIsCreatedAndReturnedAsWritten) {
  // Doubled and trailing separators are accepted and kept in the returned path.
  const std::string value = sandbox_.path().string() + "//runs/run1/";
  ScopedEnv env("INKMEADOW_DATA_ROOT", value);
  const auto root = resolve_isolated_data_root(kQv1bTestIdentifier);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->string(), value);
  EXPECT_TRUE(fs::is_directory(sandbox_.path() / "runs" / "run1"));

  // The path parser drops a "." between names, so it is no component.
  for (const std::string& dotted :
       {sandbox_.path().string() + "/./run3", sandbox_.path().string() + "/run4/."}) {
    ScopedEnv dotted_env("INKMEADOW_DATA_ROOT", dotted);
    const auto dotted_root = resolve_isolated_data_root(kQv1bTestIdentifier);
    ASSERT_TRUE(dotted_root) << dotted;
    EXPECT_EQ(dotted_root->string(), dotted);
  }
  EXPECT_TRUE(fs::is_directory(sandbox_.path() / "run3"));
  EXPECT_TRUE(fs::is_directory(sandbox_.path() / "run4"));

  // Start-up turns it into the database URL of the isolated database.
  const fs::path plain = sandbox_.path() / "run2";
  ScopedEnv plain_env("INKMEADOW_DATA_ROOT", plain.string());
  EXPECT_EQ(sqlite_url(*resolve_isolated_data_root(kQv1bTestIdentifier) / "inkmeadow.db"),
            "sqlite:" + plain.string() + "/inkmeadow.db");
}

TEST_F(IsolatedProfileTest, WebViewFolderNeedsATestIdentifierAndItsVariable) {
  ScopedEnv env("INKMEADOW_WEBVIEW_DATA_ROOT", (sandbox_.path() / "wv").string());
  // The identifier is checked first, so the shipped identifier is refused even though the variable
  // is set.
  EXPECT_EQ(error_of([] { prepare_webview_data_dir(kShippedIdentifier); }),
            "current identifier is not an isolated Inkmeadow test profile");
  ScopedEnv unset("INKMEADOW_WEBVIEW_DATA_ROOT", std::nullopt);
  ScopedEnv data("INKMEADOW_DATA_ROOT", (sandbox_.path() / "data").string());
  // A set INKMEADOW_DATA_ROOT does not stand in for the web view variable.
  EXPECT_EQ(error_of([] { prepare_webview_data_dir(kQv1bTestIdentifier); }),
            "INKMEADOW_WEBVIEW_DATA_ROOT is required for isolated test identifiers");
}

TEST_F(IsolatedProfileTest, WebViewFolderRefusals) {
  const std::string inside = sandbox_.path().string();
  // The "./" case is relative and hits the absolute rule before the dot rule. The root itself
  // passes every walk and then fails the strict-child rule. The outside path is walked up to "/",
  // created, and only then refused by the canonical comparison.
  const struct {
    std::string value;
    const char* error;
  } cases[] = {
      {"", "isolated WebView data directory must be absolute"},
      {"webview", "isolated WebView data directory must be absolute"},
      {inside + "/../wv", "isolated WebView data directory contains unsafe components"},
      {inside + "/wv/..", "isolated WebView data directory contains unsafe components"},
      {"./" + inside, "isolated WebView data directory must be absolute"},
      {sandbox_.root().string(),
       "isolated WebView data directory must be a child of its isolation root"},
      {(outside_.path() / "wv").string(),
       "isolated WebView data directory must be a child of its isolation root"},
  };
  for (const auto& c : cases) {
    ScopedEnv env("INKMEADOW_WEBVIEW_DATA_ROOT", c.value);
    EXPECT_EQ(error_of([] { prepare_webview_data_dir(kQv1bTestIdentifier); }), c.error) << c.value;
  }
}

TEST_F(IsolatedProfileTest, WebViewFolderThroughALinkIsRefusedWithoutCreatingAtItsTarget) {
  // "inner-link" points inside the sandbox, so even a link whose target lies within the isolation
  // root is refused.
  fs::create_directory_symlink(outside_.path(), sandbox_.path() / "link");
  fs::create_directory(sandbox_.path() / "real");
  fs::create_directory_symlink(sandbox_.path() / "real", sandbox_.path() / "inner-link");
  // The first walk meets each link before any folder is created: a missing wv under a link is
  // passed over, and the link entry above it throws.
  for (const fs::path& value :
       {sandbox_.path() / "link" / "wv", sandbox_.path() / "inner-link" / "wv",
        sandbox_.path() / "inner-link"}) {
    ScopedEnv env("INKMEADOW_WEBVIEW_DATA_ROOT", value.string());
    EXPECT_EQ(error_of([] { prepare_webview_data_dir(kQv1bTestIdentifier); }),
              "isolated WebView path must not contain symlinks")
        << value;
  }
  EXPECT_TRUE(fs::is_empty(outside_.path()));
  // Neither link target gets a wv folder.
  EXPECT_TRUE(fs::is_empty(sandbox_.path() / "real"));
}

TEST_F(IsolatedProfileTest, GoodWebViewFolderIsCreatedAndReturnedAsWritten) {
  const fs::path value = sandbox_.path() / "profiles" / "wv";
  ScopedEnv env("INKMEADOW_WEBVIEW_DATA_ROOT", value.string());
  EXPECT_EQ(prepare_webview_data_dir(kQv1bTestIdentifier), value);
  EXPECT_TRUE(fs::is_directory(value));

  // The parser drops these dots, so the upward walk still matches the isolation root name by name,
  // and the folder is made as profiles/wv2.
  const std::string dotted = sandbox_.path().string() + "/./profiles/./wv2";
  ScopedEnv dotted_env("INKMEADOW_WEBVIEW_DATA_ROOT", dotted);
  EXPECT_EQ(prepare_webview_data_dir(kQv1bTestIdentifier).string(), dotted);
  EXPECT_TRUE(fs::is_directory(sandbox_.path() / "profiles" / "wv2"));
}

TEST_F(IsolatedProfileTest, PathComponentCheck) {
  // "/" has no names to inspect; the sandbox path contains no links.
  EXPECT_FALSE(check_path_components("/"));
  EXPECT_FALSE(check_path_components(sandbox_.path()));
  fs::create_directory_symlink(outside_.path(), sandbox_.path() / "link");
  fs::create_directory(outside_.path() / "deeper");
  EXPECT_TRUE(check_path_components(sandbox_.path() / "link"));
  // The link is reported at its own prefix, before the walk reaches "deeper" at the link's target.
  EXPECT_TRUE(check_path_components(sandbox_.path() / "link" / "deeper"));
  // A missing folder throws instead of returning false; the message ends with the system's text
  // for a missing entry.
  EXPECT_EQ(error_of([&] { check_path_components(sandbox_.path() / "missing" / "child"); }),
            "无法检查同步目录路径组件：No such file or directory");
}

}  // namespace
}  // namespace inkmeadow
