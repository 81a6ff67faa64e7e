// What a provider may send is bounded: a whole answer or the text of a stream
// at 16 MB, a whole stream at 64 MB, the body of a failure status at its first
// megabyte, one stream line at 1 MB, and nesting at 256 levels. Cancelling stays immediate at any
// size.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "frame/utf8.h"
#include "gateway/api_keys.h"
#include "gateway/generate_text.h"
#include "gateway/testing/generate_text_fixture.h"

namespace inkmeadow::gateway {
namespace {

using testing::GenerateTextTest;
using testing::kCancelled;
using testing::openai_event;
using testing::Outcome;
using namespace std::chrono_literals;

// Answers `status` with `head` and then `piece` again and again, until the
// client goes away.
void answer_endlessly(httplib::Response& response, int status, const std::string& content_type,
                      std::string head, std::string piece) {
  response.status = status;
  response.set_chunked_content_provider(
      content_type,
      [head = std::move(head), piece = std::move(piece)](size_t, httplib::DataSink& sink) {
        if (!sink.write(head.data(), head.size())) return false;
        while (sink.write(piece.data(), piece.size())) {
        }
        return false;
      });
}

const std::string kMegabyteOfText(1024 * 1024, 'a');
constexpr char kTooLarge[] = "返回的数据超过 16 MB 上限，已停止读取";

TEST_F(GenerateTextTest, AnEndlessWholeAnswerStopsAtSixteenMegabytes) {
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    answer_endlessly(response, 200, "application/json", R"({"choices":[{"message":{"content":")",
                     kMegabyteOfText);
  });
  EXPECT_EQ(call(request("openai")).error, std::string("无法解析模型返回内容：") + kTooLarge);
  EXPECT_EQ(state.size(), 0u);
}

TEST_F(GenerateTextTest, AnEndlessStreamStopsAtSixteenMegabytesOfTextOrSixtyFourInAll) {
  std::string small_events;
  while (small_events.size() < 64 * 1024) small_events += openai_event("字");
  const struct {
    std::string events;
    std::string error;
  } cases[] = {
      {openai_event(std::string(64 * 1024, 'a')), kTooLarge},
      {small_events, "返回的数据超过 64 MB 上限，已停止读取"},
  };
  for (const auto& c : cases) {
    server.on_request([&](const httplib::Request&, httplib::Response& response) {
      answer_endlessly(response, 200, "text/event-stream", "", c.events);
    });
    channel = std::make_shared<testing::CollectingChannel>();
    const Outcome outcome = call(request("openai"));
    EXPECT_EQ(outcome.error, "读取流式响应失败：" + c.error);
    EXPECT_FALSE(chunks().empty());  // what came before the cut stays with the page
    EXPECT_EQ(state.size(), 0u);
  }
}

// One event of a reasoning model's thinking, as large as providers send
// them (id, model, time stamps and nulls around one token): it adds nothing
// to the answer.
std::string thinking_event() {
  return R"(data: {"id":"chatcmpl-0b6f4a52-6d1e-4c89-9a57-2f1de0c3b7a4","object":)"
         R"("chat.completion.chunk","created":1718000000,"model":"reasoning-model",)"
         R"("system_fingerprint":null,"choices":[{"index":0,"delta":{"content":null,)"
         R"("reasoning_content":"想"},"logprobs":null,"finish_reason":null}],"usage":null})"
         "\n\n";
}

TEST_F(GenerateTextTest, ALongReasoningModelsAnswerIsKeptWhole) {
  // About 80,000 events of thinking (20 MB) before a short answer.
  std::string body;
  while (body.size() < 20 * 1024 * 1024) body += thinking_event();
  for (int i = 0; i < 1000; ++i) body += openai_event("字");
  server.on_request([body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/event-stream");
  });
  const Outcome outcome = call(request("openai"));
  ASSERT_TRUE(outcome.ok) << outcome.error;
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += "字";
  EXPECT_EQ(outcome.result.content, expected);
}

TEST_F(GenerateTextTest, AStreamLineWithoutEndStopsAtOneMegabyte) {
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    answer_endlessly(response, 200, "text/event-stream",
                     openai_event("开头") + R"(data: {"choices":[{"delta":{"content":")",
                     std::string(64 * 1024, 'a'));
  });
  EXPECT_EQ(call(request("openai")).error, "读取流式响应失败：单个事件行超过 1024 KB 上限");
  EXPECT_EQ(chunks(), std::vector<std::string>{"\"开头\""});
}

TEST_F(GenerateTextTest, AnEndlessFailureBodyIsReadToItsFirstMegabyte) {
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    answer_endlessly(response, 500, "text/plain", "upstream ", kMegabyteOfText);
  });
  EXPECT_EQ(
      call(request("openai")).error,
      "模型服务暂时不可用（500 Internal Server Error），作品数据未受影响，请稍后重试。upstream " +
          std::string(231, 'a'));
}

TEST_F(GenerateTextTest, CancelEndsAnEndlessAnswerAtOnce) {
  // A slow endless body: one piece every few milliseconds, never reaching the
  // size limit within the test.
  const auto sent = std::make_shared<std::atomic<std::size_t>>(0);
  server.on_request([sent](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("application/json",
                                          [sent](size_t, httplib::DataSink& sink) {
                                            const std::string piece(4096, ' ');
                                            while (sink.write(piece.data(), piece.size())) {
                                              *sent += piece.size();
                                              std::this_thread::sleep_for(2ms);
                                            }
                                            return false;
                                          });
  });
  auto running = call_async(request("openai"), "endless");
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (*sent < 256 * 1024 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GE(sent->load(), 256u * 1024) << "the body never started";
  cancel_generation(state, "endless");
  ASSERT_EQ(running.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(running.get().error, kCancelled);
  EXPECT_EQ(state.size(), 0u);
}

TEST_F(GenerateTextTest, AnswersNestedTooDeepAreRefusedOrSkipped) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // A whole answer is refused ...
  server.on_request([deep](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"choices":[{"message":{"content":)" + deep + "}}]}",
                         "application/json");
  });
  EXPECT_EQ(call(request("openai")).error,
            "无法解析模型返回内容：JSON nested deeper than 256 levels");
  // ... and a stream event is skipped like any event that cannot be read.
  server.on_request([deep](const httplib::Request&, httplib::Response& response) {
    response.set_content("data: " + deep + "\n\n" + openai_event("好"), "text/event-stream");
  });
  const Outcome outcome = call(request("openai"));
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.result.content, "好");
}

// The parser's own words name the place and the fault, and it quotes the
// text it was reading: a whole answer of megabytes cut inside its content
// string must not come back as an error text of megabytes.
TEST_F(GenerateTextTest, AnUnreadableWholeAnswerIsDescribedInAFewWords) {
  const std::string prose(2 * 1024 * 1024, 'a');
  const std::string cases[] = {
      // a raw line break inside the text
      R"({"choices":[{"message":{"content":")" + prose + "\n" + R"("}}]})",
      // a byte that is no UTF-8
      R"({"choices":[{"message":{"content":")" + prose + "\xFF" + R"("}}]})",
  };
  for (const std::string& body : cases) {
    server.on_request([&body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "application/json");
    });
    const std::string error = call(request("openai")).error;
    EXPECT_TRUE(error.starts_with("无法解析模型返回内容：[json.exception.parse_error.101]"))
        << error.substr(0, 200);
    EXPECT_LT(error.size(), 1024u);
    EXPECT_TRUE(is_valid_utf8(error));
    EXPECT_EQ(state.size(), 0u);
  }
}

// The description is cut once a key the answer echoes is hidden: a cut first
// could leave a piece of the key too short to be known for one.
TEST_F(GenerateTextTest, AnUnreadableWholeAnswerShowsNoPieceOfTheKey) {
  const std::string key = "KEY-0123456789abcdefghij";
  save_api_key(store, "provider-1", key);
  GenerateTextRequest with_key = request("openai");
  with_key.api_key_required = true;
  // However far into the text the key stands, the cut falls before it, inside
  // it or after it.
  for (std::size_t before = 0; before <= 60; ++before) {
    const std::string body = R"({"choices":[{"message":{"content":")" + std::string(before, 'a') +
                             key + "\n" + R"("}}]})";
    server.on_request([&body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "application/json");
    });
    const std::string error = call(with_key).error;
    ASSERT_TRUE(error.starts_with("无法解析模型返回内容：")) << error;
    EXPECT_EQ(error.find("KEY"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace inkmeadow::gateway
