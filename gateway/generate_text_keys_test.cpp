// What generate_text does with a provider's API key: where it may go, that it
// goes out only in a clean header, and that it never comes back in a text.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "gateway/api_keys.h"
#include "gateway/generate_text.h"
#include "gateway/testing/generate_text_fixture.h"

namespace inkmeadow::gateway {
namespace {

using inkmeadow::testing::ScopedEnv;
using testing::GenerateTextTest;
using testing::openai_event;
using testing::Outcome;
using testing::ProviderServer;
using namespace std::chrono_literals;

void answer_hello(const httplib::Request&, httplib::Response& response) {
  response.set_content(R"({"choices":[{"message":{"content":"好"}}]})", "application/json");
}

std::string origin_of(const ProviderServer& server) {
  return "http://127.0.0.1:" + std::to_string(server.port());
}

int closed_port() {
  ProviderServer gone;
  return gone.port();
}

// A TCP port on 127.0.0.1 that takes connections and never says a word: an
// https call to it hangs before its request leaves, as a call to an address
// that never answers hangs while it connects.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "no listening socket";
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(fd_); }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;

  std::string base_url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/v1"; }
  // Whether a connection came in within a generous wait.
  bool wait_for_connection() const {
    pollfd waiting{fd_, POLLIN, 0};
    return ::poll(&waiting, 1, 30000) == 1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A store whose key reads wait until the test lets them go on, as the
// desktop's store does while it asks the author to unlock it.
class HeldKeyStore : public testing::MemoryCredentialStore {
 public:
  std::optional<std::string> read_key(const std::string& id) override {
    reading_.set_value();
    go_on_.get_future().wait();
    return MemoryCredentialStore::read_key(id);
  }
  void wait_until_reading() { reading_.get_future().wait(); }
  void go_on() { go_on_.set_value(); }

 private:
  std::promise<void> reading_;
  std::promise<void> go_on_;
};

TEST_F(GenerateTextTest, ACancelWhileTheKeyIsReadStopsTheCallBeforeItSends) {
  HeldKeyStore held;
  save_api_key(held, "provider-1", "secret-key-123");
  server.on_request(answer_hello);
  auto r = request("openai");
  r.api_key_required = true;
  auto pending = std::async(std::launch::async, [&] {
    try {
      generate("task-held", r, channel, held);
    } catch (const CommandError& error) {
      return std::string(error.what());
    }
    return std::string("answered");
  });
  held.wait_until_reading();
  state.cancel("task-held");
  held.go_on();
  EXPECT_EQ(pending.get(), testing::kCancelled);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(state.size(), 0u);
}

TEST_F(GenerateTextTest, AKeyStaysWithTheOriginItWasFirstSentTo) {
  save_api_key(store, "provider-1", "secret-key-123");
  server.on_request(answer_hello);
  ProviderServer other;
  other.on_request(answer_hello);

  // A first call that never reaches its server binds nothing.
  auto unreachable = request("openai", "http://localhost:" + std::to_string(closed_port()) + "/v1");
  unreachable.api_key_required = true;
  EXPECT_EQ(call(unreachable).error.rfind("连接模型接口失败：", 0), 0u);
  EXPECT_EQ(store.read_origin("provider-1"), std::nullopt);

  auto first = request("openai");
  first.api_key_required = true;
  ASSERT_TRUE(call(first).ok);
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));

  auto moved = request("openai", other.base_url());
  moved.api_key_required = true;
  const Outcome refused = call(moved);
  EXPECT_EQ(refused.error, "该供应商的 API 密钥只发送给 " + origin_of(server) +
                               "，当前接口地址指向 " + origin_of(other) +
                               "。如确认要改用新地址，请在模型设置中重新保存 API 密钥。");
  EXPECT_TRUE(other.requests().empty());

  // A request that needs no key goes anywhere; saving the key again frees it.
  moved.api_key_required = false;
  EXPECT_TRUE(call(moved).ok);
  save_api_key(store, "provider-1", "secret-key-123");
  moved.api_key_required = true;
  EXPECT_TRUE(call(moved).ok);
  EXPECT_EQ(other.requests().back().headers.find("authorization")->second, "Bearer secret-key-123");
}

TEST_F(GenerateTextTest, AKeySavedWithItsBaseUrlIsBoundBeforeItsFirstUse) {
  server.on_request(answer_hello);
  ProviderServer restored;
  restored.on_request(answer_hello);
  save_api_key(store, "provider-1", "secret-key-123", server.base_url() + "/");
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));
  // A workspace restored with another base URL never gets the key out.
  auto elsewhere = request("openai", restored.base_url());
  elsewhere.api_key_required = true;
  EXPECT_NE(call(elsewhere).error.find("请在模型设置中重新保存 API 密钥"), std::string::npos);
  EXPECT_TRUE(restored.requests().empty());
  // A base URL that could never be used refuses the save and keeps the key.
  EXPECT_EQ(inkmeadow::testing::error_of(
                [&] { save_api_key(store, "provider-1", "another-key", "ftp://example.com"); }),
            "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP");
  EXPECT_EQ(store.read_key("provider-1"), "secret-key-123");
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));
}

TEST_F(GenerateTextTest, AKeySavedBeforeTheBaseUrlIsFilledInIsBoundAtItsFirstUse) {
  server.on_request(answer_hello);
  // A new provider's field reads "https://" until the author types the rest;
  // an emptied or half-typed field is no address yet either.
  for (const std::string& field :
       {std::string("https://"), std::string(""), std::string("  "), std::string("https:// ")}) {
    ASSERT_EQ(inkmeadow::testing::error_of(
                  [&] { save_api_key(store, "provider-1", "secret-key-123", field); }),
              "(no error)")
        << field;
    EXPECT_EQ(store.read_key("provider-1"), "secret-key-123");
    EXPECT_EQ(store.read_origin("provider-1"), std::nullopt);
  }
  auto first = request("openai");
  first.api_key_required = true;
  ASSERT_TRUE(call(first).ok);
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));
}

TEST_F(GenerateTextTest, TwoFirstCallsToDifferentOriginsNeverBothSendTheKey) {
  save_api_key(store, "provider-1", "secret-key-123");
  server.on_request([&](const httplib::Request&, httplib::Response& response) {
    server.stall();
    answer_hello({}, response);
  });
  ProviderServer other;
  other.on_request(answer_hello);
  auto first = request("openai");
  first.api_key_required = true;
  auto running = call_async(first, "first");
  ASSERT_TRUE(server.wait_for_requests(1));
  auto second = request("openai", other.base_url());
  second.api_key_required = true;
  EXPECT_NE(call(second, "second").error.find("只发送给 " + origin_of(server)), std::string::npos);
  EXPECT_TRUE(other.requests().empty());
  server.release();
  ASSERT_EQ(running.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(running.get().ok);
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));
}

TEST_F(GenerateTextTest, ACallThatNeverGetsThroughHoldsNoOtherAddressBack) {
  // The author tests a mistyped address that never answers, mends it and
  // tests again while the first test still hangs, then cancels it.
  save_api_key(store, "provider-1", "secret-key-123");
  server.on_request(answer_hello);
  SilentPort silent;
  auto stuck = request("openai", silent.base_url());
  stuck.api_key_required = true;
  auto hanging = call_async(stuck, "stuck");
  ASSERT_TRUE(silent.wait_for_connection());
  auto mended = request("openai");
  mended.api_key_required = true;
  const Outcome outcome = call(mended, "mended");
  EXPECT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));
  state.cancel("stuck");
  ASSERT_EQ(hanging.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(hanging.get().error, testing::kCancelled);
  EXPECT_EQ(store.read_origin("provider-1"), origin_of(server));

  // A hanging first call that is cancelled leaves the key unbound.
  save_api_key(store, "provider-1", "secret-key-123");
  SilentPort again;
  auto second_stuck = request("openai", again.base_url());
  second_stuck.api_key_required = true;
  hanging = call_async(second_stuck, "stuck");
  ASSERT_TRUE(again.wait_for_connection());
  state.cancel("stuck");
  ASSERT_EQ(hanging.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(hanging.get().error, testing::kCancelled);
  EXPECT_EQ(store.read_origin("provider-1"), std::nullopt);
  EXPECT_TRUE(call(mended).ok);
}

TEST(KeyOriginClaimTest, OfTwoFirstCallsOnlyTheFirstToGetThroughBindsTheKey) {
  testing::MemoryCredentialStore store;
  save_api_key(store, "provider-1", "secret-key-123");
  const Origin first{"https", "first.example", 443};
  const Origin second{"https", "second.example", 443};
  KeyOriginClaim slow(store, "provider-1", first);
  KeyOriginClaim quick(store, "provider-1", second);
  quick.commit();
  EXPECT_EQ(store.read_origin("provider-1"), second.text());
  EXPECT_EQ(inkmeadow::testing::error_of([&] { slow.commit(); }),
            "该供应商的 API 密钥只发送给 " + second.text() + "，当前接口地址指向 " + first.text() +
                "。如确认要改用新地址，请在模型设置中重新保存 API 密钥。");
  EXPECT_EQ(store.read_origin("provider-1"), second.text());
}

TEST_F(GenerateTextTest, TheKeyNeverAppearsInAnErrorText) {
  const std::string key = "sk-live-0123456789abcdefghij";
  save_api_key(store, "provider-1", key);
  const std::string filler(225, 'x');
  const struct {
    std::string body;
    std::string detail;  // what follows the 401 sentence
  } cases[] = {
      {R"({"error":{"message":"Incorrect API key provided: )" + key + R"(."}})",
       "Incorrect API key provided: ***."},
      // Cut to 240 characters, the body would end in 15 characters of the key.
      {filler + key + " is wrong", filler + "*** is wrong"},
      {"key ending in 0123456789abcdefghij refused", "key ending in *** refused"},
      // Providers quote the key's last characters: 12, then 8 of them.
      {"key ending in 89abcdefghij refused", "key ending in *** refused"},
      {"key ...cdefghij refused", "key ...*** refused"},
      {"prefix sk-live-0123456 only", "prefix *** only"},
      // Seven characters are no piece of the key.
      {"key ...defghij refused", "key ...defghij refused"},
  };
  for (const auto& c : cases) {
    server.on_request([&](const httplib::Request&, httplib::Response& response) {
      response.status = 401;
      response.set_content(c.body, "text/plain");
    });
    auto r = request("openai");
    r.api_key_required = true;
    EXPECT_EQ(call(r).error,
              "模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。" + c.detail);
  }
}

// An error that comes with a success status, inside a stream or as the whole
// answer, is cut to 240 characters too, once the key is hidden: a key
// standing at the cut leaves no piece of itself behind.
TEST_F(GenerateTextTest, TheKeyNeverAppearsInAnErrorSentWithSuccess) {
  const std::string key = "sk-live-0123456789abcdefghij";
  save_api_key(store, "provider-1", key);
  const struct {
    std::size_t before;  // characters before the key
    std::string tail;    // what the cut leaves of it
  } cases[] = {{225, "*** is wrong"}, {233, "*** is "}, {238, "**"}, {239, "*"}};
  for (const auto& c : cases) {
    const std::string message = std::string(c.before, 'x') + key + " is wrong";
    const std::string error = Json{{"error", {{"message", message}}}}.dump();
    for (const bool streamed : {true, false}) {
      server.on_request([&](const httplib::Request&, httplib::Response& response) {
        if (streamed) {
          response.set_content(openai_event("半句") + "data: " + error + "\n\n",
                               "text/event-stream");
        } else {
          response.set_content(error, "application/json");
        }
      });
      auto r = request("openai");
      r.api_key_required = true;
      EXPECT_EQ(call(r).error, "模型服务在输出途中返回错误，本次生成未完成：" +
                                   std::string(c.before, 'x') + c.tail)
          << (streamed ? "stream" : "whole answer");
    }
  }
}

TEST_F(GenerateTextTest, AKeyIsSavedWithoutTheInvisibleCharactersAroundIt) {
  // As copied from a web page: white space, a zero-width space, a byte-order
  // mark or a word joiner at either end.
  for (const std::string& pasted :
       {std::string(" sk-abc\n"), std::string("\u200bsk-abc"), std::string("sk-abc\u200b \t"),
        std::string("\ufeffsk-abc\u2060"), std::string("\u200d \u200csk-abc")}) {
    save_api_key(store, "provider-1", pasted);
    EXPECT_EQ(store.read_key("provider-1"), "sk-abc") << pasted;
  }
  // Inside the key such a character is the author's to see and mend.
  save_api_key(store, "provider-1", "sk-a\u200bbc");
  EXPECT_EQ(store.read_key("provider-1"), "sk-a\u200bbc");
  EXPECT_EQ(
      inkmeadow::testing::error_of([&] { save_api_key(store, "provider-1", "\u200b\ufeff"); }),
      "API 密钥不能为空");
}

TEST_F(GenerateTextTest, AKeyWithAControlCharacterIsNeverSavedNorSent) {
  for (const std::string& key : {std::string("abc\r\nx-injected: yes"), std::string("abc\ndef"),
                                 std::string("abc\0def", 7), std::string("a\tb")}) {
    EXPECT_EQ(inkmeadow::testing::error_of([&] { save_api_key(store, "provider-1", key); }),
              "API 密钥不能包含换行、空字符等控制字符");
  }
  EXPECT_EQ(store.read_key("provider-1"), std::nullopt);

  server.on_request(answer_hello);
  // A key another program stored is checked again before it goes out: in a
  // header a line break would end it and start a header of its own.
  for (const char* key : {"abc\r\nx-injected: yes", "abc\ndef", "abc\x7f"}) {
    for (const char* protocol : {"openai", "anthropic", "gemini"}) {
      store.write_key("provider-1", key);
      auto r = request(protocol);
      r.api_key_required = true;
      const Outcome outcome = call(r);
      EXPECT_EQ(outcome.error.rfind("连接模型接口失败：", 0), 0u) << protocol << outcome.error;
      EXPECT_EQ(outcome.error.find("abc"), std::string::npos) << outcome.error;
    }
  }
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(state.size(), 0u);
  // A tab is a valid header byte and goes out unchanged.
  store.write_key("provider-1", "a\tb");
  auto r = request("openai");
  r.api_key_required = true;
  ASSERT_TRUE(call(r).ok);
  EXPECT_EQ(server.requests().back().headers.find("authorization")->second, "Bearer a\tb");
}

TEST_F(GenerateTextTest, RequestsToThisMachineNeverGoThroughAProxy) {
  ProviderServer proxy;
  proxy.on_request([](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"choices":[{"message":{"content":"经代理"}}]})", "application/json");
  });
  const std::string proxy_url = "http://127.0.0.1:" + std::to_string(proxy.port());
  ScopedEnv lower("http_proxy", proxy_url);
  ScopedEnv upper("HTTP_PROXY", proxy_url);
  ScopedEnv all("ALL_PROXY", proxy_url);
  ScopedEnv all_lower("all_proxy", proxy_url);
  ScopedEnv no_lower("no_proxy", std::nullopt);
  ScopedEnv no_upper("NO_PROXY", std::nullopt);
  save_api_key(store, "provider-1", "local-key");
  server.on_request(answer_hello);
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    auto r = request("openai", "http://" + host + ":" + std::to_string(server.port()) + "/v1");
    r.api_key_required = true;
    save_api_key(store, "provider-1", "local-key");
    const Outcome outcome = call(r);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.result.content, "好") << host;
  }
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_TRUE(proxy.requests().empty());
}

}  // namespace
}  // namespace inkmeadow::gateway
