// The gateway's commands as the page reaches them: through the dispatcher.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/testing/breakable_generation_state.h"
#include "frame/dispatcher.h"
#include "frame/testing/test_app.h"
#include "gateway/testing/memory_credential_store.h"
#include "gateway/testing/provider_server.h"

namespace inkmeadow::gateway {
namespace {

using inkmeadow::testing::Answer;
using inkmeadow::testing::TestApp;
using inkmeadow::testing::WaitingResponder;

// Remembers the threads the store was used on.
class WatchedStore : public testing::MemoryCredentialStore {
 public:
  std::optional<std::string> read_key(const std::string& id) override {
    note();
    return MemoryCredentialStore::read_key(id);
  }
  void write_key(const std::string& id, const std::string& key) override {
    note();
    MemoryCredentialStore::write_key(id, key);
  }
  void remove_key(const std::string& id) override {
    note();
    MemoryCredentialStore::remove_key(id);
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  void note() {
    std::lock_guard lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
  }
  std::mutex mutex_;
  std::vector<std::thread::id> threads_;
};

// A provider whose stream opens and then sends nothing until released.
void stall_every_stream(testing::ProviderServer& server) {
  server.on_request([&server](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/event-stream",
                                          [&server](size_t, httplib::DataSink&) {
                                            server.stall();
                                            return false;
                                          });
  });
}

// A generation request to `server` that needs no key.
Json local_request(const testing::ProviderServer& server, const std::string& user_prompt = "u") {
  return {{"providerId", "local"}, {"baseUrl", server.base_url()}, {"model", "m"},
          {"systemPrompt", "s"},   {"userPrompt", user_prompt},    {"temperature", 0.7},
          {"maxTokens", 4096},     {"apiKeyRequired", false},      {"protocol", "openai"}};
}

class GatewayCommandsTest : public ::testing::Test {
 protected:
  GatewayCommandsTest() { test_.app().set_credentials(store_); }

  Answer call(const std::string& command, const Json& args) {
    return inkmeadow::testing::dispatch(test_.app(), state_, command, args);
  }

  TestApp test_;
  GenerationState state_;
  std::shared_ptr<WatchedStore> store_ = std::make_shared<WatchedStore>();
};

TEST_F(GatewayCommandsTest, KeyCommandsAnswerJsonAndRunOffTheCallingThread) {
  EXPECT_EQ(call("has_api_key", {{"providerId", "deepseek"}}).text, "false");
  const Answer saved = call("save_api_key", {{"providerId", "deepseek"}, {"apiKey", " k "}});
  EXPECT_TRUE(saved.ok);
  EXPECT_EQ(saved.text, "null");
  EXPECT_EQ(store_->MemoryCredentialStore::read_key("deepseek"), "k");
  EXPECT_EQ(call("has_api_key", {{"providerId", "deepseek"}}).text, "true");
  EXPECT_EQ(call("delete_api_key", {{"providerId", "deepseek"}}).text, "null");
  EXPECT_EQ(call("has_api_key", {{"providerId", "deepseek"}}).text, "false");
  const Answer blank = call("save_api_key", {{"providerId", " "}, {"apiKey", " "}});
  EXPECT_FALSE(blank.ok);
  EXPECT_EQ(blank.text, "API 密钥不能为空");

  const auto threads = store_->threads();
  ASSERT_FALSE(threads.empty());
  for (const auto& thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(GatewayCommandsTest, GenerateTextStreamsToTheChannelAndAnswersTheResult) {
  testing::ProviderServer server;
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    testing::send_in_pieces(
        response, {"data: {\"choices\":[{\"delta\":{\"content\":\"你\"}}]}\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"  \"}}]}\n\n",
                   "data: {\"choices\":[{\"delta\":{\"content\":\"好\"}}]}\n\ndata: [DONE]\n\n"});
  });
  store_->MemoryCredentialStore::write_key("local", "secret");
  const Json request = {{"providerId", "local"}, {"baseUrl", server.base_url() + "/"},
                        {"model", "m"},          {"systemPrompt", "s"},
                        {"userPrompt", "u"},     {"temperature", 0.7},
                        {"maxTokens", 4096},     {"apiKeyRequired", true},
                        {"protocol", "openai"}};
  const Answer answer =
      call("generate_text",
           {{"taskId", "task-1"}, {"request", request}, {"onChunk", {{"collect", true}}}});
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(answer.text, R"({"content":"你  好","promptTokens":null,"completionTokens":null})");
  EXPECT_EQ(test_.channel()->chunks(), (std::vector<std::string>{"\"你\"", "\"  \"", "\"好\""}));
  EXPECT_EQ(state_.size(), 0u);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].headers.find("authorization")->second, "Bearer secret");

  const Answer refused = call(
      "generate_text",
      {{"taskId", "task-2"}, {"request", Json::parse("[1]")}, {"onChunk", {{"collect", true}}}});
  EXPECT_EQ(refused.text,
            "invalid args `request` for command `generate_text`: invalid type: integer `1`, "
            "expected a string");
  EXPECT_EQ(server.requests().size(), 1u);
}

// The page hears of a cancel from the cancel itself: its generate_text call is
// answered before cancel_generation returns, not once the call has wound
// down on its worker, and only once.
TEST_F(GatewayCommandsTest, ACancelAnswersTheGenerationAtOnceAndOnlyOnce) {
  testing::ProviderServer server;
  stall_every_stream(server);
  const Json request = local_request(server);
  auto generation = std::make_shared<WaitingResponder>();
  ASSERT_TRUE(invoke_handler(
      test_.app(), state_, "generate_text",
      {{"taskId", "t"}, {"request", request}, {"onChunk", {{"collect", true}}}}, generation));
  ASSERT_TRUE(server.wait_for_requests(1));
  EXPECT_EQ(call("cancel_generation", {{"taskId", "t"}}).text, "null");
  // Answered already, on the thread that cancelled.
  EXPECT_EQ(generation->answers(), 1);
  const auto answer = generation->wait();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->text, "生成任务已取消");
  // The call winds down, removes its entry, and answers nothing more.
  while (state_.size() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  server.release();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(generation->answers(), 1);
}

// The page's stop follows its generate_text call at once (the author presses
// Esc as the action starts, or the planner's stop lands between two calls):
// the cancel is delivered before the call's worker has even read its long
// prompt. It still stops the call, and nothing reaches the provider.
TEST_F(GatewayCommandsTest, ACancelDeliveredRightAfterTheCallStopsItBeforeAnythingIsSent) {
  testing::ProviderServer server;
  server.on_request([&server](const httplib::Request&, httplib::Response& response) {
    server.stall();
    response.set_content(R"({"choices":[{"message":{"content":"好"}}]})", "application/json");
  });
  const Json request = local_request(server, std::string(std::size_t{8} << 20, 'x'));
  auto generation = std::make_shared<WaitingResponder>();
  ASSERT_TRUE(invoke_handler(
      test_.app(), state_, "generate_text",
      {{"taskId", "t"}, {"request", request}, {"onChunk", {{"collect", true}}}}, generation));
  EXPECT_EQ(call("cancel_generation", {{"taskId", "t"}}).text, "null");
  const auto answer = generation->wait();
  ASSERT_TRUE(answer) << "the generation went on after its cancel";
  EXPECT_EQ(answer->text, "生成任务已取消");
  while (state_.size() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(server.requests().empty());
}

// A call under the id of a running generation whose request cannot be read
// never ran: it must not take the running generation's place, or the
// author's stop would find nothing to stop and the provider would go on.
TEST_F(GatewayCommandsTest, AMalformedCallUnderARunningIdLeavesThatGenerationCancellable) {
  testing::ProviderServer server;
  stall_every_stream(server);
  const Json request = local_request(server);
  auto running = std::make_shared<WaitingResponder>();
  ASSERT_TRUE(invoke_handler(
      test_.app(), state_, "generate_text",
      {{"taskId", "t"}, {"request", request}, {"onChunk", {{"collect", true}}}}, running));
  ASSERT_TRUE(server.wait_for_requests(1));

  Json malformed = request;
  malformed["maxTokens"] = 4096.5;
  for (const Json& args :
       {Json{{"taskId", "t"}, {"request", malformed}, {"onChunk", {{"collect", true}}}},
        Json{{"taskId", "t"}, {"request", request}, {"onChunk", 7}}}) {
    const Answer refused = call("generate_text", args);
    EXPECT_TRUE(refused.text.starts_with("invalid args `")) << refused.text;
  }
  EXPECT_EQ(state_.size(), 1u);

  EXPECT_EQ(call("cancel_generation", {{"taskId", "t"}}).text, "null");
  EXPECT_EQ(running->answers(), 1) << "the running generation was not reached by the cancel";
  server.release();
  const auto answer = running->wait();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, "生成任务已取消");
  while (state_.size() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(server.requests().size(), 1u);
}

// A store that takes its time, as a Secret Service waiting on an unlock
// prompt does.
class SlowStore : public testing::MemoryCredentialStore {
 public:
  void write_key(const std::string& id, const std::string& key) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    MemoryCredentialStore::write_key(id, key);
  }
  void remove_key(const std::string& id) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    MemoryCredentialStore::remove_key(id);
  }
};

TEST(KeyCommandOrder, KeyCommandsAnswerInTheOrderTheyWereDelivered) {
  TestApp test;
  GenerationState state;
  test.app().set_credentials(std::make_shared<SlowStore>());
  const Json id = {{"providerId", "p"}};
  const Json save = {{"providerId", "p"}, {"apiKey", "k"}};
  const std::pair<const char*, Json> calls[] = {
      {"save_api_key", save}, {"has_api_key", id},    {"delete_api_key", id},
      {"has_api_key", id},    {"save_api_key", save}, {"has_api_key", id},
  };
  // Delivered one after another without waiting, as the page may.
  std::vector<std::shared_ptr<WaitingResponder>> responders;
  for (const auto& [command, args] : calls) {
    responders.push_back(std::make_shared<WaitingResponder>());
    ASSERT_TRUE(invoke_handler(test.app(), state, command, args, responders.back()));
  }
  std::vector<std::string> answers;
  for (const auto& responder : responders) {
    answers.push_back(responder->wait().value_or(Answer{false, "(no answer)"}).text);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"null", "true", "null", "false", "null", "true"}));
}

TEST(BrokenRegistry, GenerationsAndCancelsAnswerTheLockErrorAndSendNothing) {
  TestApp test;
  inkmeadow::testing::BreakableGenerationState state;
  testing::ProviderServer server;
  server.on_request([&](const httplib::Request&, httplib::Response& response) {
    server.stall();
    response.set_content(R"({"choices":[{"message":{"content":"好"}}]})", "application/json");
  });
  const auto dispatch = [&](const std::string& command, const Json& args) {
    auto responder = std::make_shared<WaitingResponder>();
    EXPECT_TRUE(invoke_handler(test.app(), state, command, args, responder));
    return responder;
  };
  const Json request = {{"providerId", "p"},   {"baseUrl", server.base_url()},
                        {"model", "m"},        {"systemPrompt", "s"},
                        {"userPrompt", "u"},   {"temperature", 1},
                        {"maxTokens", 64},     {"apiKeyRequired", false},
                        {"protocol", "openai"}};
  const Json generate = {
      {"taskId", "running"}, {"request", request}, {"onChunk", {{"collect", true}}}};
  // A generation already waiting on its provider when the registry breaks.
  auto running = dispatch("generate_text", generate);
  ASSERT_TRUE(server.wait_for_requests(1));

  state.break_next_section();
  constexpr char kLockError[] = "生成任务状态锁定失败";
  EXPECT_EQ(dispatch("cancel_generation", {{"taskId", "running"}})->wait()->text, kLockError);
  // It stays broken: no generation is registered or sent, no cancel done.
  Json later = generate;
  later["taskId"] = "later";
  EXPECT_EQ(dispatch("generate_text", later)->wait()->text, kLockError);
  EXPECT_EQ(dispatch("cancel_generation", {{"taskId", "later"}})->wait()->text, kLockError);
  EXPECT_EQ(server.requests().size(), 1u);

  // The running generation keeps its own answer.
  server.release();
  const auto answer = running->wait();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, R"({"content":"好","promptTokens":null,"completionTokens":null})");
}

}  // namespace
}  // namespace inkmeadow::gateway
