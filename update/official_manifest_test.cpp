// The online update's compiled-in configuration and the integrity block of
// the update manifest.
#include "update/official_manifest.h"

#include <gtest/gtest.h>

#include "frame/testing/test_app.h"
#include "update/online_config.h"

namespace inkmeadow::update {
namespace {

using inkmeadow::testing::error_of;

// Sixty-four lower-case hex digits, a digest of valid length that the check returns upper-cased.
const std::string kSha(64, 'a');

// The block text is spliced in raw, so it must already be valid JSON; the version beside it plays
// no part in the block check.
Json manifest_with(const std::string& block) {
  return Json::parse("{\"version\": \"1.5.0\", \"inkmeadow\": " + block + "}");
}

// Each argument is a raw JSON fragment, and an empty one leaves its key out. A comma is added only
// once text holds more than "{". For example, block("", "\"x\"", "1") gives {"sha256": "x",
// "size": 1}.
std::string block(const std::string& filename, const std::string& sha, const std::string& size) {
  std::string text = "{";
  if (!filename.empty()) text += "\"filename\": " + filename;
  if (!sha.empty()) text += std::string(text.size() > 1 ? ", " : "") + "\"sha256\": " + sha;
  if (!size.empty()) text += std::string(text.size() > 1 ? ", " : "") + "\"size\": " + size;
  return text + "}";
}

TEST(OfficialManifestTest, AcceptsAValidBlockAndNormalisesItsDigest) {
  // The digest is padded with spaces and in lower case, and the size is exactly
  // kMaxInstallerBytes, the largest accepted.
  const auto integrity = verify_official_manifest(
      manifest_with(block("\"Inkmeadow_1.5.0_x64-setup.exe\"", "\"  " + kSha + " \"", "536870912")),
      "1.5.0");
  EXPECT_EQ(integrity.filename, "Inkmeadow_1.5.0_x64-setup.exe");
  EXPECT_EQ(integrity.sha256, std::string(64, 'A'));
  EXPECT_EQ(integrity.size, 536870912u);
}

// Cases are stored as text; built manifests pass through dump() and are parsed again in the loop.
// Several cases break more than one rule to pin down which check reports first.
TEST(OfficialManifestTest, RefusesEachFaultWithItsTextInOrder) {
  const std::string name = "\"Inkmeadow_1.5.0_x64-setup.exe\"";
  const std::string sha = "\"" + kSha + "\"";
  const struct {
    std::string manifest;
    std::string error;
  } cases[] = {
      {"[]", "官方更新清单缺少 inkmeadow 完整性元数据"},
      {"{\"inkmeadow\": null}", "官方更新清单缺少 inkmeadow 完整性元数据"},
      {"{\"inkmeadow\": [1]}", "官方更新清单缺少 inkmeadow 完整性元数据"},
      {"{\"inkmeadow\": \"x\"}", "官方更新清单缺少 inkmeadow 完整性元数据"},
      {manifest_with(block("", sha, "1")).dump(), "官方更新清单缺少 filename"},
      {manifest_with(block("12", sha, "1")).dump(), "官方更新清单缺少 filename"},
      {manifest_with(block("\"\"", sha, "1")).dump(), "官方更新安装包文件名无效"},
      {manifest_with(block("\"..\"", sha, "1")).dump(), "官方更新安装包文件名无效"},
      {manifest_with(block("\"downloads/Inkmeadow_1.5.0_x64-setup.exe\"", sha, "1")).dump(),
       "官方更新安装包文件名不安全"},
      {manifest_with(block("\"Inkmeadow_1.5.0_x64-setup.msi\"", sha, "1")).dump(),
       "官方更新安装包文件名不安全"},
      // The extension test passes in any letter case, the name test does not.
      {manifest_with(block("\"Inkmeadow_1.5.0_x64-setup.EXE\"", sha, "1")).dump(),
       "官方更新安装包与清单版本不一致：expected=Inkmeadow_1.5.0_x64-setup.exe "
       "actual=Inkmeadow_1.5.0_x64-setup.EXE"},
      {manifest_with(block("\"Inkmeadow_1.4.9_x64-setup.exe\"", sha, "1")).dump(),
       "官方更新安装包与清单版本不一致：expected=Inkmeadow_1.5.0_x64-setup.exe "
       "actual=Inkmeadow_1.4.9_x64-setup.exe"},
      // A long name is quoted in part.
      {manifest_with(block("\"" + std::string(100000, 'x') + ".exe\"", sha, "1")).dump(),
       "官方更新安装包与清单版本不一致：expected=Inkmeadow_1.5.0_x64-setup.exe actual=" +
           std::string(64, 'x') + "…"},
      // A bad name is reported before a missing digest.
      {manifest_with(block("\"a/b.exe\"", "", "1")).dump(), "官方更新安装包文件名不安全"},
      {manifest_with(block(name, "", "1")).dump(), "官方更新清单缺少 SHA256"},
      {manifest_with(block(name, "5", "1")).dump(), "官方更新清单缺少 SHA256"},
      {manifest_with(block(name, "\"" + kSha + "0\"", "1")).dump(), "更新清单中的 SHA256 无效"},
      {manifest_with(block(name, sha, "")).dump(), "官方更新清单缺少文件大小"},
      {manifest_with(block(name, sha, "12.5")).dump(), "官方更新清单缺少文件大小"},
      {manifest_with(block(name, sha, "-1")).dump(), "官方更新清单缺少文件大小"},
      {manifest_with(block(name, sha, "\"1000\"")).dump(), "官方更新清单缺少文件大小"},
      {manifest_with(block(name, sha, "1e3")).dump(), "官方更新清单缺少文件大小"},
      {manifest_with(block(name, sha, "0")).dump(), "官方更新安装包文件大小超出允许范围"},
      {manifest_with(block(name, sha, "536870913")).dump(), "官方更新安装包文件大小超出允许范围"},
  };
  for (const auto& c : cases) {
    const Json manifest = Json::parse(c.manifest);
    // error_of yields the thrown message, and on a mismatch the offending manifest text is
    // printed.
    EXPECT_EQ(error_of([&] { verify_official_manifest(manifest, "1.5.0"); }), c.error)
        << c.manifest;
  }
}

TEST(OnlineUpdateConfigTest, BothTextsOrNeither) {
  EXPECT_FALSE(online_update_config({"", ""}));
  // Tabs, spaces and U+3000 all trim away, so these count as empty and give no configuration
  // rather than an error.
  EXPECT_FALSE(online_update_config({" \t", "\u3000"}));
  const auto config =
      online_update_config({" HTTPS://updates.example/updater/stable/latest.json\n", " key "});
  ASSERT_TRUE(config);
  // Trimming keeps the upper-case scheme in the stored endpoint; only the scheme compared is
  // lowered.
  EXPECT_EQ(config->endpoint, "HTTPS://updates.example/updater/stable/latest.json");
  EXPECT_EQ(config->public_key, "key");

  const struct {
    OnlineUpdateTexts texts;
    std::string error;
  } cases[] = {
      {{"", "key"}, "公网更新配置不完整：endpoint 与 public key 必须同时提供"},
      {{"https://updates.example/latest.json", ""},
       "公网更新配置不完整：endpoint 与 public key 必须同时提供"},
      {{"http://updates.example/latest.json", "key"}, "公网更新地址必须使用 HTTPS"},
      {{"ftp://updates.example/latest.json", "key"}, "公网更新地址必须使用 HTTPS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of([&] { online_update_config(c.texts); }), c.error) << c.texts.endpoint;
  }
  // The parser's message follows the prefix, so only the prefix is asserted.
  EXPECT_TRUE(error_of([&] {
                online_update_config({"https://exa mple/", "key"});
              }).starts_with("公网更新地址无效："));
}

}  // namespace
}  // namespace inkmeadow::update
