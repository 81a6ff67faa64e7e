// Runs against a real Secret Service: register through with-keyring.sh, which
// starts a private D-Bus session with its own gnome-keyring.
#include "platform/secret_service_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "frame/command.h"
#include "frame/testing/test_app.h"
#include "gateway/api_keys.h"

namespace inkmeadow::platform {
namespace {

using testing::error_of;

using gateway::delete_api_key;
using gateway::has_api_key;
using gateway::read_api_key;
using gateway::save_api_key;

// What `secret-tool lookup service com.inkmeadow.studio.ai account <id>`
// prints (nothing when it finds no item).
std::string secret_tool_lookup(const std::string& account) {
  // The account is wrapped in single quotes for the shell; the ids these tests pass contain none.
  // stderr is dropped, so a miss yields an empty string.
  const std::string command =
      "secret-tool lookup service com.inkmeadow.studio.ai account '" + account + "' 2>/dev/null";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "<popen failed>";
  std::array<char, 256> buffer{};
  // Reads until fread returns 0, so output holds everything secret-tool printed.
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  pclose(pipe);
  return output;
}

// Pipes bytes to secret-tool's stdin as the secret, bypassing the store's own checks, so a test
// can plant blank or non-UTF-8 values. Returns pclose's status (0 on success), or -1 when popen
// fails.
int secret_tool_store(const std::string& account, const std::string& bytes) {
  const std::string command =
      "secret-tool store --label=raw service com.inkmeadow.studio.ai account '" + account + "'";
  FILE* pipe = popen(command.c_str(), "w");
  if (pipe == nullptr) return -1;
  std::fwrite(bytes.data(), 1, bytes.size(), pipe);
  return pclose(pipe);
}

// Checks trimming, replacement and deletion both through the store and through secret-tool, under
// a fixed UUID account.
TEST(SecretServiceStore, SavesTrimmedKeysWhereOtherToolsFindThem) {
  SecretServiceStore store;
  const std::string id = "0b6f4a52-6d1e-4c89-9a57-2f1de0c3b7a4";
  EXPECT_FALSE(has_api_key(store, id));
  EXPECT_NO_THROW(delete_api_key(store, id));  // nothing stored is no error

  save_api_key(store, id, " k ");
  EXPECT_EQ(secret_tool_lookup(id), "k");
  EXPECT_TRUE(has_api_key(store, id));
  EXPECT_EQ(read_api_key(store, id), "k");

  save_api_key(store, id, "k2");  // saving again replaces the key
  EXPECT_EQ(secret_tool_lookup(id), "k2");

  // A leading blank names a different entry.
  EXPECT_FALSE(has_api_key(store, " " + id));

  delete_api_key(store, id);
  EXPECT_FALSE(has_api_key(store, id));
  // Nothing is left behind, since remove_key clears the key item.
  EXPECT_EQ(secret_tool_lookup(id), "");
  // After the delete, reading reports the not-saved message rather than returning an empty key.
  EXPECT_EQ(error_of([&] { read_api_key(store, id); }), "尚未保存该供应商的 API 密钥");
}

// 1280 key characters and 513 id characters are accepted, while one more of either is refused.
// Each limit error carries its own prefix and names its own attribute.
TEST(SecretServiceStore, RefusesBlankIdsBlankKeysAndOversizedValues) {
  SecretServiceStore store;
  // The key is checked before the id, so a blank id with a blank key reports the blank key.
  EXPECT_EQ(error_of([&] { save_api_key(store, " ", "  "); }), "API 密钥不能为空");
  EXPECT_EQ(error_of([&] { save_api_key(store, " ", "k"); }), "供应商标识不能为空");
  EXPECT_EQ(error_of([&] { has_api_key(store, ""); }), "供应商标识不能为空");
  EXPECT_EQ(error_of([&] { delete_api_key(store, "\t"); }), "供应商标识不能为空");
  EXPECT_EQ(error_of([&] { save_api_key(store, "p", std::string(1281, 'k')); }),
            "保存 API 密钥失败：Attribute 'password' is longer than platform limit of 2560 chars");
  EXPECT_EQ(error_of([&] { save_api_key(store, std::string(514, 'p'), "k"); }),
            "无法访问系统密钥环：Attribute 'user' is longer than platform limit of 513 chars");
  // The largest accepted pair is stored for real.
  save_api_key(store, std::string(513, 'p'), std::string(1280, 'k'));
  EXPECT_TRUE(has_api_key(store, std::string(513, 'p')));
  EXPECT_EQ(secret_tool_lookup("q"), "");
}

// Values planted directly with secret-tool: a blank one counts as no key, and invalid UTF-8 raises
// lookup's bad-data failure under each command's prefix.
TEST(SecretServiceStore, ABlankOrUnreadableKey) {
  SecretServiceStore store;
  ASSERT_EQ(secret_tool_store("blank", "   "), 0);
  EXPECT_FALSE(has_api_key(store, "blank"));
  ASSERT_EQ(secret_tool_store("binary", "\xff\xfe"), 0);
  EXPECT_EQ(error_of([&] { has_api_key(store, "binary"); }),
            "读取 API 密钥状态失败：Data is not UTF-8 encoded");
  EXPECT_EQ(error_of([&] { read_api_key(store, "binary"); }),
            "读取 API 密钥失败：Data is not UTF-8 encoded");
}

// An origin is written only when a KeyOriginClaim commits. Saving clears it through write_key, and
// saving with a base URL binds it at once.
TEST(SecretServiceStore, TheOriginBindingLivesBesideTheKeyAndResetsOnSave) {
  SecretServiceStore store;
  save_api_key(store, "bound", "key");
  EXPECT_EQ(store.read_origin("bound"), std::nullopt);
  const gateway::Origin first{"https", "api.example.com", 443};
  {
    gateway::KeyOriginClaim claim(store, "bound", first);
    EXPECT_EQ(store.read_origin("bound"), std::nullopt);  // nothing has gone out yet
    claim.commit();
  }
  EXPECT_EQ(store.read_origin("bound"), "https://api.example.com:443");
  EXPECT_EQ(secret_tool_lookup("bound"), "key");  // the binding is a separate item
  // A claim for the bound origin passes, while a different origin throws with the re-save message.
  EXPECT_NO_THROW(gateway::KeyOriginClaim(store, "bound", first));
  const gateway::Origin other{"http", "localhost", 11434};
  EXPECT_NE(error_of([&] {
              gateway::KeyOriginClaim(store, "bound", other);
            }).find("请在模型设置中重新保存 API 密钥"),
            std::string::npos);

  // Resaving even the same key clears the binding.
  save_api_key(store, "bound", "key");
  EXPECT_EQ(store.read_origin("bound"), std::nullopt);
  // Saved with the provider's base URL, the key is bound at once.
  save_api_key(store, "bound", "key", "http://localhost:11434/v1/");
  EXPECT_EQ(store.read_origin("bound"), "http://localhost:11434");
  // The delete also clears the origin item, through remove_key.
  delete_api_key(store, "bound");
  EXPECT_EQ(store.read_origin("bound"), std::nullopt);
}

// Each id is openai plus one control character. All four commands refuse it with the same message
// before the store is touched.
TEST(SecretServiceStore, AProviderIdWithAControlCharacterNamesNoEntry) {
  SecretServiceStore store;
  save_api_key(store, "openai", "the-real-key");
  // The store's attributes end at a NUL: "openai\0x" would be "openai".
  for (const std::string& id : {std::string("openai\0x", 8), std::string("openai\nx"),
                                std::string("openai\x7f"), std::string("openai\xc2\x85")}) {
    const std::string refused = "供应商标识不能包含控制字符";
    EXPECT_EQ(error_of([&] { has_api_key(store, id); }), refused);
    EXPECT_EQ(error_of([&] { read_api_key(store, id); }), refused);
    EXPECT_EQ(error_of([&] { save_api_key(store, id, "forged"); }), refused);
    EXPECT_EQ(error_of([&] { delete_api_key(store, id); }), refused);
  }
  // The real key is unchanged, so the forged save never landed.
  EXPECT_EQ(secret_tool_lookup("openai"), "the-real-key");
}

// Registered separately, with a session bus address that leads nowhere: each
// command says, after its own prefix, that the store cannot be reached.
TEST(NoSecretService, KeyCommandsReportThatTheStoreCannotBeReached) {
  // Every key command wraps the no-access failure from fail after its own prefix.
  SecretServiceStore store;
  const std::string unreachable = "Couldn't access platform secure storage: ";
  const struct {
    std::function<void()> command;
    std::string prefix;
  } cases[] = {
      {[&] { has_api_key(store, "p"); }, "读取 API 密钥状态失败："},
      {[&] { save_api_key(store, "p", "k"); }, "保存 API 密钥失败："},
      {[&] { delete_api_key(store, "p"); }, "删除 API 密钥失败："},
      {[&] { read_api_key(store, "p"); }, "读取 API 密钥失败："},
  };
  for (const auto& c : cases) {
    const std::string error = error_of(c.command);
    // rfind from position 0 acts as a starts-with check.
    EXPECT_EQ(error.rfind(c.prefix + unreachable, 0), 0u) << error;
    // A greater size shows that libsecret's reason follows the fixed texts.
    EXPECT_GT(error.size(), (c.prefix + unreachable).size()) << error;
  }
}

}  // namespace
}  // namespace inkmeadow::platform
