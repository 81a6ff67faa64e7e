// check_online_update against a loopback HTTPS update server.
#include <gtest/gtest.h>

#include "frame/testing/test_app.h"
#include "update/online_update.h"
#include "update/testing/release_fixture.h"

namespace inkmeadow::update {
namespace {

using inkmeadow::testing::error_of;
using inkmeadow::testing::ScopedEnv;
using inkmeadow::testing::TestApp;
using testing::ReleaseFixture;

class OnlineCheckTest : public ::testing::Test {
 protected:
  // One fixture serves every test in the suite, so files persist between tests; each test writes
  // its own file name or overwrites the one it reuses.
  static void SetUpTestSuite() { release_ = new ReleaseFixture(); }
  static void TearDownTestSuite() {
    delete release_;
    release_ = nullptr;
  }

  // Runs the check with the test app and the shared generation state and returns the text of what
  // it throws.
  std::string check_error(const OnlineUpdates& updates) {
    return error_of([&] { updates.check(test_.app(), running_); });
  }

  static ReleaseFixture* release_;
  ScopedEnv no_proxy_{"NO_PROXY", "127.0.0.1"};
  TestApp test_;
  GenerationState running_;
};

ReleaseFixture* OnlineCheckTest::release_ = nullptr;

TEST_F(OnlineCheckTest, UnconfiguredAnswersAtOnceWithoutARequest) {
  // The request log length is taken before and compared after, proving the unconfigured check
  // never contacts the server.
  const auto requests = release_->server().log().size();
  // An endpoint of one space trims to empty, and with an empty key this counts as unconfigured.
  const OnlineUpdates unconfigured({" ", ""}, {{release_->server().ca_file()}, std::nullopt});
  EXPECT_EQ(unconfigured.check(test_.app(), running_).dump(),
            R"({"source":"unconfigured","configured":false,"currentVersion":"1.4.5",)"
            R"("latestVersion":"1.4.5","available":false,"sha256":null,"size":null,"notes":null})");
  // The shipped build has no endpoint either.
  EXPECT_EQ(OnlineUpdates().check(test_.app(), running_)["source"], "unconfigured");
  // An equal count means neither the trimmed-empty texts nor the default-constructed updater sent
  // a request.
  EXPECT_EQ(release_->server().log().size(), requests);
}

TEST_F(OnlineCheckTest, ANewerSignedReleaseIsOffered) {
  auto manifest = release_->publish("1.5.0", "#!/bin/sh\n");
  // This digest matches no file. The check still succeeds and returns it upper-cased, so a check
  // reads the block without downloading the installer.
  manifest["inkmeadow"]["sha256"] = " " + std::string(64, 'b') + " ";
  release_->serve_manifest("offer.json", manifest);
  const std::string answer =
      R"({"source":"online","configured":true,"currentVersion":"1.4.5","latestVersion":"1.5.0",)"
      R"("available":true,"sha256":")" +
      std::string(64, 'B') + R"(","size":10,"notes":"修复若干问题"})";
  EXPECT_EQ(release_->updates("/files/offer.json").check(test_.app(), running_).dump(), answer);
  // Redirects are followed when they stay on HTTPS.
  EXPECT_EQ(release_->updates("/redirect/offer.json").check(test_.app(), running_).dump(), answer);

  // A manifest without notes still offers the release, with notes null.
  manifest.erase("notes");
  release_->serve_manifest("offer-without-notes.json", manifest);
  EXPECT_TRUE(release_->updates("/files/offer-without-notes.json")
                  .check(test_.app(), running_)["notes"]
                  .is_null());
}

TEST_F(OnlineCheckTest, NothingNewerLeavesTheIntegrityBlockUnexamined) {
  // Equal and older versions, including the two-part "1.4", count as nothing newer. The integrity
  // block is erased and platforms is null, yet no error follows, so neither is read unless an
  // offer is newer.
  for (const std::string version : {"1.4.5", "1.4.4", "1.4"}) {
    auto manifest = release_->publish(version, "#!/bin/sh\n");
    manifest.erase("inkmeadow");
    manifest["platforms"] = nullptr;
    release_->serve_manifest("same.json", manifest);
    EXPECT_EQ(
        release_->updates("/files/same.json").check(test_.app(), running_).dump(),
        R"({"source":"online","configured":true,"currentVersion":"1.4.5",)"
        R"("latestVersion":"1.4.5","available":false,"sha256":null,"size":null,"notes":null})")
        << version;
  }
}

TEST_F(OnlineCheckTest, AnOfferThatFailsItsTestsIsNotAnswered) {
  const auto valid = release_->publish("1.5.0", "#!/bin/sh\n");
  auto http_url = valid;
  http_url["platforms"]["linux-x86_64"]["url"] = "http://127.0.0.1/Inkmeadow_1.5.0_x64-setup.exe";
  auto no_sha = valid;
  no_sha["inkmeadow"].erase("sha256");
  auto bad_name_and_no_sha = no_sha;
  // This builds on no_sha, so it has both faults; its expected text shows the name test runs
  // before the digest test.
  bad_name_and_no_sha["inkmeadow"]["filename"] = "x/Inkmeadow_1.5.0_x64-setup.exe";
  auto no_platform = valid;
  no_platform["platforms"].erase("linux-x86_64");
  const struct {
    Json manifest;
    std::string error;
  } cases[] = {
      {http_url, "官方更新安装包地址必须使用 HTTPS"},
      {no_sha, "官方更新清单缺少 SHA256"},
      {bad_name_and_no_sha, "官方更新安装包文件名不安全"},
      {no_platform, "检查公网更新失败：the update manifest offers no installer for linux-x86_64"},
  };
  for (const auto& c : cases) {
    release_->serve_manifest("faulty.json", c.manifest);
    EXPECT_EQ(check_error(release_->updates("/files/faulty.json")), c.error);
  }
}

// A version that is no version is a broken manifest, not "nothing newer".
TEST_F(OnlineCheckTest, AnOfferedVersionThatIsNoVersionFailsTheCheck) {
  // Every text here, from empty to a trailing hyphen, must fail as "not a version" rather than
  // compare as older.
  for (const std::string version : {"", "latest", "1,5,0", "1.5.x", "1..5", "1.5.0-"}) {
    auto manifest = release_->publish("1.5.0", "#!/bin/sh\n");
    manifest["version"] = version;
    release_->serve_manifest("no-version.json", manifest);
    EXPECT_EQ(check_error(release_->updates("/files/no-version.json")),
              "检查公网更新失败：the update manifest's version `" + version + "` is not a version")
        << version;
  }
  // A long one is quoted in part.
  auto manifest = release_->publish("1.5.0", "#!/bin/sh\n");
  // The quote keeps 64 characters, "1.5.0-" and then 58 underscores, followed by an ellipsis.
  manifest["version"] = "1.5.0-" + std::string(100000, '_');
  release_->serve_manifest("long-version.json", manifest);
  EXPECT_EQ(check_error(release_->updates("/files/long-version.json")),
            "检查公网更新失败：the update manifest's version `1.5.0-" + std::string(58, '_') +
                "…` is not a version");
}

TEST_F(OnlineCheckTest, ManifestsReadApartByTwoReadersAreRefused) {
  const auto valid = release_->publish("1.5.0", "#!/bin/sh\n");
  // A UTF-8 byte-order mark before valid JSON is refused outright.
  release_->server().put("bom.json", "\xEF\xBB\xBF" + valid.dump());
  EXPECT_TRUE(check_error(release_->updates("/files/bom.json"))
                  .starts_with("检查公网更新失败：a byte-order mark"));
  const auto text = valid.dump();
  // substr(1) drops the original opening brace, so the text carries "version" twice, 9.0.0 first
  // and the real one later.
  release_->server().put("twice.json", "{\"version\":\"9.0.0\"," + text.substr(1));
  EXPECT_EQ(check_error(release_->updates("/files/twice.json")),
            "检查公网更新失败：duplicate key `version`");
}

TEST_F(OnlineCheckTest, TransportFailuresCarryTheClientsText) {
  const auto starts_with = [](const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix) ? ::testing::AssertionSuccess()
                                    : ::testing::AssertionFailure() << text;
  };
  EXPECT_TRUE(starts_with(check_error(release_->updates("/redirect-http/offer.json")),
                          "检查公网更新失败：Protocol \"http\""));
  EXPECT_EQ(check_error(release_->updates("/redirect-loop/offer.json")),
            "检查公网更新失败：Maximum (5) redirects followed");
  EXPECT_EQ(check_error(release_->updates("/files/missing.json")), "检查公网更新失败：HTTP 404");
  // The body of /endless is cut off at 1048576 bytes rather than read to its end.
  EXPECT_EQ(check_error(release_->updates("/endless")),
            "检查公网更新失败：the update manifest is larger than 1048576 bytes");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(starts_with(check_error(release_->updates("/stall", std::chrono::seconds(2))),
                          "检查公网更新失败："));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));

  // Without the test's certificate authority the server is not trusted.
  const OnlineUpdates untrusted(
      {release_->server().url("/files/offer.json"), release_->signer().public_key_text()},
      {{}, std::chrono::seconds(5)});
  EXPECT_TRUE(starts_with(check_error(untrusted), "检查公网更新失败：SSL certificate problem"));
}

TEST_F(OnlineCheckTest, AnUnusableKeyStopsTheUpdaterBeforeAnyRequest) {
  const auto requests = release_->server().log().size();
  // "not a key" fails base64 decoding when the updater starts, before any request is made.
  const OnlineUpdates bad_key({release_->server().url("/files/offer.json"), "not a key"},
                              {{release_->server().ca_file()}, std::nullopt});
  EXPECT_EQ(check_error(bad_key), "初始化公网更新器失败：the public key is not valid base64");
  EXPECT_EQ(release_->server().log().size(), requests);
}

}  // namespace
}  // namespace inkmeadow::update
