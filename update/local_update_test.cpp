// Opening a local installer: what starts is the private copy whose own bytes
// matched the manifest, whatever happens to the file in the update folder
// after it was verified.
#include "update/local_update.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "frame/testing/test_app.h"
#include "update/protection.h"
#include "update/sha256.h"
#include "update/testing/recording_installer.h"

namespace inkmeadow::update {
namespace {

namespace fs = std::filesystem;
using inkmeadow::testing::error_of;
using inkmeadow::testing::read_file;
using inkmeadow::testing::ScopedEnv;
using inkmeadow::testing::TestApp;
using testing::recording_installer;

std::string sha256_of(const std::string& bytes) {
  return sha256_hex({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

class LocalUpdateTest : public ::testing::Test {
 protected:
  fs::path updates() const { return test_.config_home() / "updates"; }

  void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Places `bytes` as the installer `name` with a manifest naming it.
  fs::path place(const std::string& name, const std::string& bytes) {
    fs::create_directories(updates());
    const auto installer = updates() / name;
    write(installer, bytes);
    write(updates() / "latest.json", R"({"version":"2.0.0","installer":")" + name +
                                         R"(","sha256":")" + sha256_file(installer) + R"("})");
    return installer;
  }

  // Whether `record` appears within a while (an installer that was started
  // runs detached).
  bool appears(const std::string& record, int tries = 40) {
    for (int waited = 0; waited < tries; ++waited) {
      if (!read_file(updates() / record).empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  inkmeadow::testing::TempDir config_home_;
  TestApp test_;
};

TEST_F(LocalUpdateTest, AnAppImageOfAnyNameStartsWithTheUpdateArgument) {
  const auto installer = place("inkmeadow-2.0.0.AppImage", recording_installer("ran.txt"));
  open_local_update_installer(test_.app(), installer.string());
  EXPECT_EQ(test_.app().requested_exit(), 0);
  ASSERT_TRUE(appears("ran.txt"));
  EXPECT_EQ(read_file(updates() / "ran.txt"), "1|--update\n");
  EXPECT_EQ(read_file(test_.config_home() / kRollbackFolder / kRollbackProgram),
            read_file("/proc/self/exe"));
}

// The check answers the path as text, a byte that is no UTF-8 (a folder named
// in a legacy encoding) as U+FFFD; the page sends that text back to open it.
TEST_F(LocalUpdateTest, TheInstallerPathTheCheckAnsweredOpensInAFolderNamedInAnotherEncoding) {
  const fs::path home = config_home_.path() / "\xD5\xC5\xC8\xFD";  // 张三 in GB 18030
  fs::create_directories(home);
  const ScopedEnv xdg("XDG_CONFIG_HOME", home.string());
  place("setup", recording_installer("ran.txt"));
  const auto status = check_local_update(test_.app());
  const auto answered = status["installerPath"].get<std::string>();
  EXPECT_NE(answered.find("\uFFFD"), std::string::npos) << answered;

  EXPECT_EQ(error_of([&] { open_local_update_installer(test_.app(), answered); }), "(no error)");
  EXPECT_EQ(test_.app().requested_exit(), 0);
  ASSERT_TRUE(appears("ran.txt"));
  EXPECT_EQ(read_file(updates() / "ran.txt"), "1|--update\n");
}

TEST_F(LocalUpdateTest, AnInstallerRewrittenAfterItsCheckIsRefusedAndNothingStarts) {
  const std::string verified = recording_installer("ran.txt");
  const std::string rewritten = recording_installer("tampered.txt");
  const auto installer = place("setup", verified);
  LocalUpdateHooks hooks;
  hooks.before_staging = [&](const fs::path& checked) { write(checked, rewritten); };

  const auto error =
      error_of([&] { open_local_update_installer(test_.app(), installer.string(), hooks); });
  EXPECT_EQ(error, "更新安装包 SHA256 不匹配：expected=" + sha256_of(verified) +
                       " actual=" + sha256_of(rewritten));
  EXPECT_FALSE(appears("tampered.txt"));
  EXPECT_FALSE(appears("ran.txt", 1));
  EXPECT_FALSE(test_.app().requested_exit());
  EXPECT_FALSE(fs::exists(test_.config_home() / kRollbackFolder));
}

}  // namespace
}  // namespace inkmeadow::update
