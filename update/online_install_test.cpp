// install_online_update against a loopback HTTPS update server: nothing is
// written before the download is verified, and what starts is the verified
// file.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "backup/snapshot_lock.h"
#include "frame/testing/test_app.h"
#include "store/testing/bridge_fixture.h"
#include "update/online_update.h"
#include "update/protection.h"
#include "update/testing/release_fixture.h"

namespace inkmeadow::update {
namespace {

namespace fs = std::filesystem;
using inkmeadow::testing::error_of;
using inkmeadow::testing::names_in;
using inkmeadow::testing::RawDb;
using inkmeadow::testing::read_file;
using inkmeadow::testing::ScopedEnv;
using inkmeadow::testing::TestApp;
using testing::ReleaseFixture;
using testing::TestSigner;

// Records how it was started beside the folder it was started from.
const std::string kInstaller = "#!/bin/sh\necho \"$#|$*\" > \"$(dirname \"$0\")/../ran.txt\"\n";

class OnlineInstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { release_ = new ReleaseFixture(); }
  static void TearDownTestSuite() {
    delete release_;
    release_ = nullptr;
  }

  fs::path updates() const { return test_.config_home() / "updates"; }

  std::string install_error(const OnlineUpdates& updates, const std::string& version = "1.5.0") {
    return error_of([&] { updates.install(test_.app(), running_, version); });
  }

  // Serves `manifest` and answers the online update reading it.
  OnlineUpdates serving(const Json& manifest) {
    release_->serve_manifest("release.json", manifest);
    return release_->updates("/files/release.json");
  }

  // Requests for installers so far.
  static std::size_t downloads() {
    std::size_t count = 0;
    for (const auto& line : release_->server().log()) {
      if (line.find("setup.exe") != std::string::npos || line == "/endless") ++count;
    }
    return count;
  }

  // Nothing of an update is left: no protection file, no installer.
  void expect_nothing_written() {
    EXPECT_FALSE(fs::exists(test_.config_home() / kRollbackFolder));
    EXPECT_FALSE(fs::exists(test_.config_home() / "database-snapshots"));
    EXPECT_TRUE(names_in(updates()).empty()) << *names_in(updates()).begin();
    EXPECT_FALSE(test_.app().requested_exit());
  }

  static ReleaseFixture* release_;
  ScopedEnv no_proxy_{"NO_PROXY", "127.0.0.1"};
  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  TestApp test_;
  GenerationState running_;
};

ReleaseFixture* OnlineInstallTest::release_ = nullptr;

TEST_F(OnlineInstallTest, TheVerifiedInstallerStartsAfterTheProtection) {
  const auto updates_before = serving(release_->publish("1.5.0", kInstaller));
  updates_before.install(test_.app(), running_, "1.5.0");
  EXPECT_EQ(test_.app().requested_exit(), 0);
  const auto ran = updates() / "ran.txt";
  for (int waited = 0; !fs::exists(ran) && waited < 600; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (int waited = 0; read_file(ran).empty() && waited < 100; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(read_file(ran), "1|--update\n");
  // It ran from a private folder of its own.
  bool staged = false;
  for (const auto& entry : fs::directory_iterator(updates())) {
    if (!entry.path().filename().string().starts_with(".installer-")) continue;
    EXPECT_EQ(fs::status(entry).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(read_file(entry.path() / "Inkmeadow_1.5.0_x64-setup.exe"), kInstaller);
    staged = true;
  }
  EXPECT_TRUE(staged);
  EXPECT_EQ(read_file(test_.config_home() / kRollbackFolder / kRollbackNoteName), kRollbackNote);
}

TEST_F(OnlineInstallTest, AChangedOrWithdrawnReleaseIsNotDownloaded) {
  const OnlineUpdates unconfigured({"", ""}, {{release_->server().ca_file()}, std::nullopt});
  const auto before = release_->server().log().size();
  EXPECT_EQ(install_error(unconfigured), "当前安装包未配置公网更新信任根，已拒绝在线升级");
  EXPECT_EQ(release_->server().log().size(), before);

  const auto downloads_before = downloads();
  EXPECT_EQ(install_error(serving(release_->publish("1.5.1", kInstaller))),
            "公网更新版本已变化：expected=1.5.0 actual=1.5.1");
  const std::string long_version = "1.5.1-" + std::string(194, 'a');
  EXPECT_EQ(install_error(serving(release_->publish(long_version, kInstaller))),
            "公网更新版本已变化：expected=1.5.0 actual=" + long_version.substr(0, 64) + "…");
  EXPECT_EQ(install_error(serving(release_->publish("1.4.5", kInstaller))),
            "公网更新已变化或当前已是最新版，请重新检查更新");

  auto http = release_->publish("1.5.0", kInstaller);
  http["platforms"]["linux-x86_64"]["url"] = "http://127.0.0.1/Inkmeadow_1.5.0_x64-setup.exe";
  EXPECT_EQ(install_error(serving(http)), "官方更新安装包地址必须使用 HTTPS");
  auto no_sha = release_->publish("1.5.0", kInstaller);
  no_sha["inkmeadow"].erase("sha256");
  EXPECT_EQ(install_error(serving(no_sha)), "官方更新清单缺少 SHA256");
  EXPECT_TRUE(install_error(release_->updates("/files/missing.json"))
                  .starts_with("重新确认公网更新失败：HTTP 404"));
  EXPECT_EQ(downloads(), downloads_before);
  expect_nothing_written();
}

TEST_F(OnlineInstallTest, ADownloadThatFailsAnyTestWritesNothingAndStartsNothing) {
  const std::string name = "Inkmeadow_1.5.0_x64-setup.exe";
  const auto valid = release_->publish("1.5.0", kInstaller);
  const auto short_bytes = kInstaller.substr(0, kInstaller.size() - 1);

  // One byte short, and validly signed for the bytes that came.
  auto short_but_signed = valid;
  release_->server().put("short.exe", short_bytes);
  short_but_signed["platforms"]["linux-x86_64"]["url"] = release_->server().url("/files/short.exe");
  short_but_signed["platforms"]["linux-x86_64"]["signature"] =
      release_->signer().signature_text(short_bytes, true, testing::release_comment("1.5.0"));
  // The right size, but the block's SHA-256 is another file's.
  auto other_sha = valid;
  other_sha["inkmeadow"]["sha256"] = std::string(64, 'A');
  // Signed by another key that claims another id, or the configured key's id.
  const TestSigner stranger;
  const TestSigner impostor(release_->signer().key_id());
  auto foreign = valid;
  foreign["platforms"]["linux-x86_64"]["signature"] = stranger.signature_text(kInstaller);
  auto forged = valid;
  forged["platforms"]["linux-x86_64"]["signature"] = impostor.signature_text(kInstaller);
  // A body that never ends stops one byte past the announced size.
  auto endless = valid;
  endless["platforms"]["linux-x86_64"]["url"] = release_->server().url("/endless");
  // The server announces the whole file and closes one byte early.
  auto truncated = valid;
  truncated["platforms"]["linux-x86_64"]["url"] = release_->server().url("/truncated/" + name);

  const auto size = std::to_string(kInstaller.size());
  const struct {
    const char* label;
    Json manifest;
    std::string error;
  } cases[] = {
      {"short", short_but_signed,
       "官方更新安装包大小不匹配：expected=" + size +
           " actual=" + std::to_string(short_bytes.size())},
      {"other sha", other_sha, "官方更新安装包 SHA256 不匹配：expected=" + std::string(64, 'A')},
      {"foreign key", foreign, "下载或验证官方更新签名失败："},
      {"forged", forged, "下载或验证官方更新签名失败："},
      {"endless", endless,
       "官方更新安装包大小不匹配：expected=" + size +
           " actual=" + std::to_string(kInstaller.size() + 1)},
      {"truncated", truncated, "下载或验证官方更新签名失败："},
  };
  for (const auto& c : cases) {
    const auto error = install_error(serving(c.manifest));
    EXPECT_TRUE(error.starts_with(c.error)) << c.label << ": " << error;
  }
  EXPECT_NE(install_error(serving(foreign)).find("key id"), std::string::npos);
  expect_nothing_written();

  // The endless route was cut off long before it could fill memory or disk.
  for (const auto& line : release_->server().log()) {
    if (!line.starts_with("endless-sent ")) continue;
    EXPECT_LT(std::stoull(line.substr(13)), 64ull << 20) << line;
  }
}

TEST_F(OnlineInstallTest, AnInstallerSignedForAnotherFileStartsNothing) {
  // The manifest is not signed: a server may offer 1.5.0 and serve the
  // installer of an older release, with that release's valid signature, size
  // and SHA-256. Only the signed comment, naming the file signed, tells.
  const std::string old_installer = "#!/bin/sh\n# 1.4.0\nexit 0\n";
  const auto older = release_->publish("1.4.0", old_installer);
  auto replayed = release_->publish("1.5.0", kInstaller);
  replayed["platforms"] = older["platforms"];
  replayed["inkmeadow"]["sha256"] = older["inkmeadow"]["sha256"];
  replayed["inkmeadow"]["size"] = older["inkmeadow"]["size"];
  // Signed with a comment of its own, which names no file.
  auto unnamed = release_->publish("1.5.0", kInstaller);
  unnamed["platforms"]["linux-x86_64"]["signature"] =
      release_->signer().signature_text(kInstaller, true, "release 1.5.0");
  // The name of the file, but inside a longer field.
  auto longer = release_->publish("1.5.0", kInstaller);
  longer["platforms"]["linux-x86_64"]["signature"] = release_->signer().signature_text(
      kInstaller, true, "timestamp:0\tfile:Inkmeadow_1.5.0_x64-setup.exe.old");

  for (const auto& [label, manifest] :
       {std::pair{"older release", replayed}, {"no file", unnamed}, {"longer name", longer}}) {
    const auto error = install_error(serving(manifest));
    EXPECT_TRUE(error.starts_with("下载或验证官方更新签名失败：")) << label << ": " << error;
  }
  expect_nothing_written();
}

TEST_F(OnlineInstallTest, ASignedDownloadThatIsNoProgramStartsNothing) {
  // Signed, of the announced size and SHA-256, but a Windows installer.
  const std::string windows_installer = "MZ\x90" + std::string(500, '\0');
  EXPECT_EQ(install_error(serving(release_->publish("1.5.0", windows_installer))),
            "官方更新安装包不是可执行程序（ELF 程序或以 #! 开头的脚本）");
  expect_nothing_written();
}

TEST_F(OnlineInstallTest, ASignedProgramThisMachineCannotRunStartsNothing) {
  // This program's own ELF header, made for the other of x86-64 (62) and
  // AArch64 (183).
  std::string other_processor = read_file("/proc/self/exe").substr(0, 4096);
  other_processor[18] = other_processor[18] == 62 ? static_cast<char>(183) : 62;
  other_processor[19] = 0;
  const struct {
    std::string installer;
    std::string error;
  } cases[] = {
      {other_processor, "更新安装包是为其他处理器架构编译的程序，不能在本机运行"},
      {"#!/nonexistent/sh\necho\n", "更新安装包要求的解释器不存在或不能运行：/nonexistent/sh"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(install_error(serving(release_->publish("1.5.0", c.installer))), c.error);
    expect_nothing_written();
  }
}

TEST_F(OnlineInstallTest, TheProgramsEndStopsACheckOrADownloadAndStartsNothing) {
  // The server answers the head and then sends nothing, for far longer than a
  // closed program may wait for it: it would stay alive, its library locked,
  // and start the installer once a download ended.
  const auto patient = std::chrono::minutes(2);
  auto stalled = release_->publish("1.5.0", kInstaller);
  stalled["platforms"]["linux-x86_64"]["url"] = release_->server().url("/stall");
  release_->serve_manifest("stalled.json", stalled);
  const auto stalled_check = release_->updates("/stall", patient);
  const auto stalled_download = release_->updates("/files/stalled.json", patient);
  const struct {
    const char* label;
    std::function<void(GenerationState&)> run;
    std::string error;
  } cases[] = {
      {"check", [&](GenerationState& running) { stalled_check.check(test_.app(), running); },
       "检查公网更新失败：the request was cancelled"},
      {"download",
       [&](GenerationState& running) { stalled_download.install(test_.app(), running, "1.5.0"); },
       "下载或验证官方更新签名失败：the request was cancelled"},
  };
  const auto stalls = [] {
    const auto log = release_->server().log();
    return std::count(log.begin(), log.end(), "/stall");
  };
  for (const auto& c : cases) {
    GenerationState running;
    const auto stalls_before = stalls();
    std::string error;
    std::thread call([&] { error = error_of([&] { c.run(running); }); });
    for (int waited = 0; stalls() == stalls_before && waited < 600; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // What the program does once its window is gone.
    running.cancel_all();
    call.join();
    EXPECT_EQ(error, c.error) << c.label;
    EXPECT_EQ(running.size(), 0u) << c.label;
  }
  expect_nothing_written();
}

TEST_F(OnlineInstallTest, ADownloadThatOnlyTricklesEndsWithAFailure) {
  // A few bytes a second never pause the body: the download went on for as
  // long as the server kept sending, with both update buttons resting and no
  // way for the author to stop it.
  auto trickling = release_->publish("1.5.0", kInstaller);
  trickling["platforms"]["linux-x86_64"]["url"] = release_->server().url("/trickle");
  trickling["inkmeadow"]["size"] = 1 << 20;
  release_->serve_manifest("trickling.json", trickling);
  const auto updates_before = release_->updates("/files/trickling.json", std::chrono::seconds(2));
  std::promise<std::string> answered;
  auto error = answered.get_future();
  std::thread call([&] {
    answered.set_value(error_of([&] { updates_before.install(test_.app(), running_, "1.5.0"); }));
  });
  // Far longer than the stall time of the test's updater; only a download
  // that never ends waits this long.
  const bool ended = error.wait_for(std::chrono::seconds(90)) == std::future_status::ready;
  if (!ended) running_.cancel_all();
  call.join();
  EXPECT_TRUE(ended) << "the trickling download did not end";
  const auto text = error.get();
  EXPECT_TRUE(text.starts_with("下载或验证官方更新签名失败：Operation too slow")) << text;
  expect_nothing_written();
}

// Whether this process holds `file` open for reading only: the staged
// installer is reopened so once its download has ended and been sealed.
bool open_for_reading(const fs::path& file) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
    if (fs::read_symlink(entry.path(), error) != file) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string key;
    std::string value;
    while (info >> key >> value) {
      if (key == "flags:" && (std::stoul(value, nullptr, 8) & O_ACCMODE) == O_RDONLY) return true;
    }
  }
  return false;
}

TEST_F(OnlineInstallTest, TheProgramsEndAfterTheDownloadStartsNothing) {
  // The protection waits for a snapshot the page is taking; the program ends
  // meanwhile, after the whole installer arrived.
  fs::create_directories(test_.config_home());
  RawDb(test_.config_home() / "inkmeadow.db").exec("CREATE TABLE novels (id TEXT PRIMARY KEY)");
  const auto updates_before = serving(release_->publish("1.5.0", kInstaller));
  std::optional<SnapshotLock> page_snapshot(std::in_place);
  std::string error;
  std::thread call(
      [&] { error = error_of([&] { updates_before.install(test_.app(), running_, "1.5.0"); }); });
  const auto sealed = [&] {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(updates(), missing)) {
      if (open_for_reading(entry.path() / "Inkmeadow_1.5.0_x64-setup.exe")) return true;
    }
    return false;
  };
  for (int waited = 0; !sealed() && waited < 600; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(sealed());
  running_.cancel_all();
  page_snapshot.reset();
  call.join();
  EXPECT_EQ(error, "下载或验证官方更新签名失败：the request was cancelled");
  EXPECT_FALSE(test_.app().requested_exit());
  EXPECT_TRUE(names_in(updates()).empty()) << *names_in(updates()).begin();
  // The library itself is untouched.
  EXPECT_TRUE(fs::is_regular_file(test_.config_home() / "inkmeadow.db"));
}

TEST_F(OnlineInstallTest, AFailedProtectionStartsNothing) {
  fs::create_directories(test_.config_home());
  std::ofstream(test_.config_home() / "inkmeadow.db") << std::string(4096, 'x');
  const auto error = install_error(serving(release_->publish("1.5.0", kInstaller)));
  EXPECT_TRUE(error.starts_with("更新前数据库保护快照失败：")) << error;
  EXPECT_FALSE(test_.app().requested_exit());
  EXPECT_TRUE(names_in(updates()).empty());
}

}  // namespace
}  // namespace inkmeadow::update
