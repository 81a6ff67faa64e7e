/*
 * Runs generate against a local provider server for the OpenAI, Anthropic and Gemini protocols,
 * and checks three things for each case: what the call answers, which chunks it forwards to the
 * channel, and what request the server received. Most cases use the fixture's call helper with the
 * shared server and channel. Cases that need their own server or channel build a ProviderServer
 * and a CollectingChannel, call generate directly and catch CommandError. After most cases the
 * tests expect state to hold no entry, so a finished, failed or cancelled call must unregister
 * itself. Cancel cases run the call on another thread, wait until the server has seen the request,
 * then cancel by task id or cancel everything.
 */
#include "gateway/generate_text.h"

#include <gtest/gtest.h>

#include <future>

#include "gateway/api_keys.h"
#include "gateway/testing/generate_text_fixture.h"

namespace inkmeadow::gateway {
namespace {

using inkmeadow::testing::CollectingChannel;
using testing::GenerateTextTest;
using testing::kCancelled;
using testing::openai_event;
using testing::Outcome;
using testing::ProviderServer;
using testing::send_in_pieces;
using namespace std::chrono_literals;

// A delta of white space alone (a paragraph break, the space between two
// words) is part of the text: only an empty delta is dropped.
TEST_F(GenerateTextTest, OpenAiStreamForwardsEveryDeltaInOrder) {
  // The key is saved with spaces around it, and the authorization header checked below is Bearer
  // k, so the key is sent trimmed.
  save_api_key(store, "provider-1", " k ");
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    // Each event goes out as its own piece. The empty delta openai_event("") must not reach the
    // chunks, while the line-feed and two-space deltas must.
    send_in_pieces(
        response, {openai_event("你。"), openai_event("\n\n"), openai_event(""), openai_event("  "),
                   "data: {\"choices\":[{\"delta\":{\"content\":\"好\"}}],\"usage\":{"
                   "\"prompt_tokens\":5,\"completion_tokens\":2}}\n\n",
                   "data: [DONE]\n\n"});
  });
  auto r = request("openai");
  r.api_key_required = true;
  const Outcome outcome = call(r);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // The content is the deltas joined in order, with nothing trimmed: 你。, two line feeds, two
  // spaces, then 好.
  EXPECT_EQ(outcome.result.content, "你。\n\n  好");
  EXPECT_EQ(outcome.result.prompt_tokens, 5u);
  EXPECT_EQ(outcome.result.completion_tokens, 2u);
  // Chunks are JSON-encoded strings, so line feeds appear as escaped \n inside quotes. Five text
  // events give four chunks because the empty one is dropped.
  EXPECT_EQ(chunks(), (std::vector<std::string>{"\"你。\"", "\"\\n\\n\"", "\"  \"", "\"好\""}));
  EXPECT_EQ(state.size(), 0u);

  // A stream that carried text needs no second attempt, so exactly one request is expected.
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/v1/chat/completions");
  // The body carries the fixture request's model m, system s and user u, plus temperature 0.7,
  // max_tokens 4096 and stream true, and it is compared as exact text, key order included.
  EXPECT_EQ(
      requests[0].body,
      R"({"model":"m","messages":[{"role":"system","content":"s"},{"role":"user","content":"u"}],"temperature":0.7,"max_tokens":4096,"stream":true})");
  const auto& headers = requests[0].headers;
  // Answers <absent> when the header was not sent, so the last three checks assert that no accept,
  // user-agent or expect header is added.
  const auto header = [&](const char* name) {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string("<absent>") : found->second;
  };
  EXPECT_EQ(header("authorization"), "Bearer k");
  EXPECT_EQ(header("content-type"), "application/json");
  EXPECT_EQ(header("accept"), "<absent>");
  EXPECT_EQ(header("user-agent"), "<absent>");
  EXPECT_EQ(header("expect"), "<absent>");
}

// The usage a provider reports in its stream (beside the last delta, or in an
// event of its own without choices) is the answer's; the last one counts.
TEST_F(GenerateTextTest, OpenAiStreamAnswersTheUsageItReports) {
  // Each case gives the events to send and the counts expected; nullopt means the answer reports
  // no usage.
  const struct {
    std::vector<std::string> events;
    std::optional<std::uint32_t> prompt, completion;
  } cases[] = {
      {{openai_event("好"),
        R"(data: {"choices":[],"usage":{"prompt_tokens":12,"completion_tokens":1}})"
        "\n\n",
        R"(data: {"choices":[],"usage":{"prompt_tokens":12,"completion_tokens":3}})"
        "\n\n",
        openai_event("的")},
       12,
       3},
      {{openai_event("好"), R"(data: {"choices":[],"usage":null})"
                            "\n\n"},
       std::nullopt,
       std::nullopt},
      {{openai_event("好"), R"(data: {"choices":[],"usage":{"prompt_tokens":-1}})"
                            "\n\n"},
       std::nullopt,
       std::nullopt},
  };
  // First case: two usage-only events report 1 and then 3 completion tokens, and 3 is kept even
  // though a text event follows it. Second: usage null leaves both counts empty. Third: a negative
  // prompt_tokens with no completion_tokens also leaves both empty, rather than a wrapped or
  // half-filled count.
  for (const auto& c : cases) {
    server.on_request([&c](const httplib::Request&, httplib::Response& response) {
      send_in_pieces(response, c.events);
    });
    const Outcome outcome = call(request("openai"));
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.result.prompt_tokens, c.prompt);
    EXPECT_EQ(outcome.result.completion_tokens, c.completion);
  }
}

TEST_F(GenerateTextTest, OpenAiWholeAnswersAndTheOneRetryWithoutStream) {
  // first_body answers the streamed attempt and second_body the retry without the stream; requests
  // is how many calls the server must see.
  const struct {
    std::string first_content_type, first_body, second_body;
    bool ok;
    std::string expected;  // the content, or the error text
    std::optional<std::uint32_t> prompt_tokens;
    std::size_t requests;
  } cases[] = {
      {"application/json",
       R"({"choices":[{"message":{"content":"  你好  "}}],"usage":{"prompt_tokens":9,"completion_tokens":4}})",
       "", true, "  你好  ", 9, 1},
      {"application/json", R"({"choices":[{"message":{"content":"   "}}]})",
       R"({"choices":[{"message":{"content":" 好 "}}],"usage":{"prompt_tokens":7,"completion_tokens":1}})",
       true, "好", 7, 2},
      {"application/json", R"({"choices":[]})",
       R"({"choices":[{"message":{"content":[{"text":"甲"},{"text":"乙"}]}}]})", true, "甲乙",
       std::nullopt, 2},
      {"application/json", R"({"choices":[{"message":{"content":null}}]})",
       R"({"choices":[{"message":{"content":"  "}}]})", false,
       "模型连续两次没有返回可用文本，请检查模型名称或换用其他模型", std::nullopt, 2},
      {"text/event-stream", "data: [DONE]\n\n", R"({"choices":[{"message":{"content":"好"}}]})",
       true, "好", std::nullopt, 2},
      {"application/json", R"({"nothing":1})", "", false,
       "无法解析模型返回内容：missing field `choices`", std::nullopt, 1},
      {"application/json", R"({"choices":[{"message":{"content":"   "}}]})", R"({"nothing":1})",
       false, "无法解析模型返回内容：missing field `choices`", std::nullopt, 2},
      // Some gateways answer a failure with a success status: the author
      // reads the provider's own message.
      {"application/json",
       R"({"error":{"message":"Insufficient Balance","type":"unknown_error","code":"invalid_request_error"}})",
       "", false, "模型服务在输出途中返回错误，本次生成未完成：Insufficient Balance", std::nullopt,
       1},
      {"application/json", R"({"object":"error"})", "", false,
       R"(模型服务在输出途中返回错误，本次生成未完成：{"object":"error"})", std::nullopt, 1},
      {"application/json", R"({"choices":[]})", R"({"error":"rate limit reached"})", false,
       "模型服务在输出途中返回错误，本次生成未完成：rate limit reached", std::nullopt, 2},
  };
  // Traced cases: a first answer with text is kept as sent, spaces included. A whitespace-only
  // answer, empty choices, null content or a stream holding only [DONE] each trigger one retry.
  // The retry's text is trimmed (" 好 " becomes 好), and content given as an array of parts is
  // joined, 甲 and 乙 giving 甲乙. Two empty attempts fail with their own sentence. A body without
  // choices fails at once with no retry. An error object, even under status 200, fails with its
  // message or, lacking one, its raw JSON.
  for (const auto& c : cases) {
    ProviderServer provider;
    provider.on_request([&c](const httplib::Request& request, httplib::Response& response) {
      // The first attempt is recognised by "stream":true in its body; any other request is taken
      // as the retry.
      const bool streamed = request.body.find(R"("stream":true)") != std::string::npos;
      if (streamed) {
        response.set_content(c.first_body, c.first_content_type);
      } else {
        // The second attempt is read as a whole answer whatever its type.
        response.set_content(c.second_body, "text/plain");
      }
    });
    // Each case gets its own channel, so the empty-chunks check sees only this case: none of these
    // answers forwards a chunk, not even the event-stream one.
    auto local_channel = std::make_shared<CollectingChannel>();
    Outcome outcome;
    try {
      // generate is called directly so the request can point at this case's own server; a thrown
      // CommandError becomes the outcome's error.
      outcome.result = generate("t", request("openai", provider.base_url()), local_channel, store);
      outcome.ok = true;
    } catch (const CommandError& error) {
      outcome.error = error.what();
    }
    SCOPED_TRACE(c.first_body);
    EXPECT_EQ(outcome.ok, c.ok);
    EXPECT_EQ(outcome.ok ? outcome.result.content : outcome.error, c.expected);
    // Failed cases expect no prompt count, since outcome.result keeps its default there.
    EXPECT_EQ(outcome.result.prompt_tokens, c.prompt_tokens);
    EXPECT_TRUE(local_channel->chunks().empty());
    const auto requests = provider.requests();
    ASSERT_EQ(requests.size(), c.requests);
    // A retry must end its body with "stream":false and use the same path as the first attempt.
    if (c.requests == 2) {
      EXPECT_NE(requests[1].body.find(R"("stream":false})"), std::string::npos);
      EXPECT_EQ(requests[1].path, "/v1/chat/completions");
    }
    EXPECT_EQ(state.size(), 0u);
  }
}

TEST_F(GenerateTextTest, AnthropicStreamKeepsTheLastCountsAndJoinsASplitCharacter) {
  save_api_key(store, "provider-1", "ak");
  const std::string delta =
      R"(data: {"type":"content_block_delta","delta":{"type":"text_delta","text":"你"}})";
  // One byte past the start of 你, so the first piece ends inside the character's three UTF-8
  // bytes. The single chunk 你 expected below shows the bytes are joined before text is forwarded.
  const auto split = delta.find("你") + 1;  // inside the character's three bytes
  server.on_request([&](const httplib::Request&, httplib::Response& response) {
    // message_start reports 25 input tokens and 1 output token, then message_delta events report 3
    // and 40 output tokens. The answer keeps the last, 40, not a sum.
    send_in_pieces(
        response,
        {"event: message_start\ndata: {\"type\":\"message_start\",\"message\":{\"usage\":{"
         "\"input_tokens\":25,\"output_tokens\":1}}}\n\n",
         delta.substr(0, split), delta.substr(split) + "\n\n",
         "data: {\"type\":\"message_delta\",\"usage\":{\"output_tokens\":3}}\n\n"
         "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"好\"}}\n\n",
         "data: {\"type\":\"message_delta\",\"usage\":{\"output_tokens\":40}}\n\n"
         "data: {\"type\":\"message_stop\"}\n\n"},
        "application/json");  // the content type is not looked at
  });
  auto r = request("anthropic");
  r.api_key_required = true;
  // Sent as 1.0 in the body checked below, so a temperature of 2.5 is clamped for this protocol.
  r.temperature = 2.5f;
  const Outcome outcome = call(r);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.result.content, "你好");
  EXPECT_EQ(outcome.result.prompt_tokens, 25u);
  EXPECT_EQ(outcome.result.completion_tokens, 40u);
  EXPECT_EQ(chunks(), (std::vector<std::string>{"\"你\"", "\"好\""}));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/v1/messages");
  // The body's keys appear in sorted order, and the system prompt travels in its own system field
  // rather than as a message.
  EXPECT_EQ(
      requests[0].body,
      R"({"max_tokens":4096,"messages":[{"content":"u","role":"user"}],"model":"m","stream":true,"system":"s","temperature":1.0})");
  // The saved key travels in x-api-key.
  EXPECT_EQ(requests[0].headers.find("x-api-key")->second, "ak");
  EXPECT_EQ(requests[0].headers.find("anthropic-version")->second, "2023-06-01");
}

TEST_F(GenerateTextTest, GeminiStreamReportsUsageMetadata) {
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    // The first event ends with CRLF pairs and the second with bare LFs; both must separate
    // events. The parts of one event join into one chunk, 甲乙.
    send_in_pieces(
        response,
        {R"(data: {"candidates":[{"content":{"parts":[{"text":"甲"},{"text":"乙"}]}}]})"
         "\r\n\r\n",
         R"(data: {"candidates":[{"content":{"parts":[{"text":" "}]}}],"usageMetadata":{"promptTokenCount":25,"candidatesTokenCount":40}})"
         "\n\n"});
  });
  // The base URL carries /v1beta, and the model comes with surrounding spaces and a models/
  // prefix.
  auto r = request("gemini", server.base_url("/v1beta"));
  r.model = " models/gemini-x ";
  const Outcome outcome = call(r);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.result.content, "甲乙 ");
  EXPECT_EQ(outcome.result.prompt_tokens, 25u);
  EXPECT_EQ(outcome.result.completion_tokens, 40u);
  EXPECT_EQ(chunks(), (std::vector<std::string>{"\"甲乙\"", "\" \""}));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  // The model is trimmed and its models/ prefix is not doubled, and the path asks for the SSE form
  // of the stream.
  EXPECT_EQ(requests[0].path, "/v1beta/models/gemini-x:streamGenerateContent?alt=sse");
  // The fixture request needs no key here, so no x-goog-api-key header goes out.
  EXPECT_EQ(requests[0].headers.count("x-goog-api-key"), 0u);
}

// Unlike OpenAI, these protocols make one attempt only. A plain JSON answer yields no usable text.
// A stream whose only text is two line feeds still forwards that chunk, yet fails as having no
// usable text.
TEST_F(GenerateTextTest, AnthropicAndGeminiWithoutTextFailWithoutASecondAttempt) {
  const struct {
    std::string protocol, body;
    std::vector<std::string> chunks;
  } cases[] = {
      {"anthropic", R"({"content":[{"type":"text","text":"plain JSON"}]})", {}},
      {"gemini", R"({"candidates":[{"content":{"parts":[{"text":"plain"}]}}]})", {}},
      {"anthropic",
       "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"\\n\\n\"}}\n\n",
       {"\"\\n\\n\""}},
  };
  for (const auto& c : cases) {
    ProviderServer provider;
    provider.on_request([&c](const httplib::Request&, httplib::Response& response) {
      response.set_content(c.body, "application/json");
    });
    auto local_channel = std::make_shared<CollectingChannel>();
    std::string error;
    try {
      generate("t", request(c.protocol, provider.base_url()), local_channel, store);
    } catch (const CommandError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "模型没有返回可用文本") << c.body;
    EXPECT_EQ(local_channel->chunks(), c.chunks);
    EXPECT_EQ(provider.requests().size(), 1u);
  }
}

TEST_F(GenerateTextTest, AnErrorInsideASuccessfulStreamFailsTheCallWithItsMessage) {
  const struct {
    std::string protocol, stream, detail;
  } cases[] = {
      {"anthropic",
       "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"半句\"}}\n\n"
       "data: {\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\","
       "\"message\":\"Overloaded\"}}\n\n",
       "Overloaded"},
      {"openai",
       "data: {\"choices\":[{\"delta\":{\"content\":\"半句\"}}]}\n\n"
       "data: {\"error\":{\"message\":\"upstream reset\"}}\n\ndata: [DONE]\n\n",
       "upstream reset"},
      // Before any text: no second attempt without the stream either.
      {"openai", "data: {\"error\":\"quota\"}\n\n", "quota"},
      {"gemini",
       "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"半句\"}]}}]}\n\n"
       "data: {\"error\":{\"code\":500,\"status\":\"INTERNAL\"}}\n\n",
       R"({"code":500,"status":"INTERNAL"})"},
  };
  // Text streamed before the error does not rescue the call, and a [DONE] after it does not
  // either. The detail is the error's message when it has one; otherwise it is the error value
  // itself, a bare string or the object as JSON.
  for (const auto& c : cases) {
    EXPECT_EQ(failure_of(c.protocol, c.stream),
              "模型服务在输出途中返回错误，本次生成未完成：" + c.detail)
        << c.stream;
  }
}

// A stream whose last event has no line feed after it still answers that
// event's text.
TEST_F(GenerateTextTest, TheLastEventOfAStreamNeedsNoLineFeed) {
  // The last event arrives as its own piece with no blank line after it, so the reader must still
  // handle what remains when the body ends.
  for (const std::string protocol : {"openai", "anthropic"}) {
    server.on_request([&protocol](const httplib::Request&, httplib::Response& response) {
      const std::string last =
          protocol == "openai" ? R"(data: {"choices":[{"delta":{"content":"尾"}}]})"
                               : R"(data: {"type":"content_block_delta","delta":{"text":"尾"}})";
      send_in_pieces(response,
                     {protocol == "openai" ? openai_event("首")
                                           : "data: {\"type\":\"content_block_delta\",\"delta\":{"
                                             "\"text\":\"首\"}}\n\n",
                      last});
    });
    const Outcome outcome = call(request(protocol));
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.result.content, "首尾") << protocol;
  }
}

// An event named "error" is a failure whatever its data says, and so is an
// OpenAI-compatible server's error object: text streamed before either is no
// complete answer.
TEST_F(GenerateTextTest, AnErrorEventWithoutAnErrorKeyStillFailsTheCall) {
  const struct {
    std::string protocol, stream, detail;
  } cases[] = {
      {"openai",
       "data: {\"choices\":[{\"delta\":{\"content\":\"半句\"}}]}\n\n"
       "event: error\ndata: {\"message\":\"worker crashed\"}\n\n",
       "worker crashed"},
      {"openai",
       "data: {\"choices\":[{\"delta\":{\"content\":\"半句\"}}]}\n\n"
       "event:error\r\ndata: upstream timed out\r\n\r\n",
       "upstream timed out"},
      {"anthropic",
       "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"半句\"}}\n\n"
       "event: error\ndata: {\"type\":\"overloaded\"}\n\n",
       R"({"type":"overloaded"})"},
      {"openai",
       "data: {\"choices\":[{\"delta\":{\"content\":\"半句\"}}]}\n\n"
       "data: {\"object\":\"error\",\"message\":\"out of memory\",\"code\":500}\n\n"
       "data: [DONE]\n\n",
       "out of memory"},
  };
  // An event named error fails the call whatever its data holds. The detail comes from message
  // when there is one, from raw text data (event:error with no space and CRLF endings), or from
  // the whole JSON. An object typed error in a data line fails the same way.
  for (const auto& c : cases) {
    EXPECT_EQ(failure_of(c.protocol, c.stream),
              "模型服务在输出途中返回错误，本次生成未完成：" + c.detail)
        << c.stream;
  }
  // Only an event of that name counts: a later event of another name is
  // read as usual.
  server.on_request([](const httplib::Request&, httplib::Response& response) {
    // The error event has no data line and ends at the blank line. The next event is named
    // message, so its text 全文 is read as usual.
    response.set_content(
        "event: error\n\nevent: message\n" + openai_event("全文") + "data: [DONE]\n\n",
        "text/event-stream");
  });
  const Outcome outcome = call(request("openai"));
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.result.content, "全文");
}

// A provider that stops its output short (its content filter, its own lack
// of resources, a safety stop) has not answered: the text before the stop is
// no complete answer. A content stop reads as the content-blocking text, so
// that the writing engine retries with a shorter prompt.
TEST_F(GenerateTextTest, AnOutputTheProviderStoppedShortFailsTheCall) {
  // The same sentence a 451 status maps to in ProviderFailuresMapToTheirSentences, so content
  // stops and status refusals read alike.
  const std::string blocked =
      "模型供应商的内容安全服务拒绝了本次请求（451）。应用会对审稿和情报提取自动精简重试，并在"
      "仍被拦截时使用本地分析。";
  // Prefix for stops that are not about content; the provider's reason follows it as written.
  const std::string cut = "模型服务在输出途中返回错误，本次生成未完成：";
  const struct {
    std::string protocol, content_type, body, error;
  } cases[] = {
      {"openai", "text/event-stream",
       openai_event("半句") +
           "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"content_filter\"}]}\n\n"
           "data: [DONE]\n\n",
       blocked},
      {"openai", "text/event-stream",
       openai_event("半句") + "data: {\"choices\":[{\"delta\":{\"content\":\"\"},\"finish_reason\":"
                              "\"insufficient_system_resource\"}]}\n\ndata: [DONE]\n\n",
       cut + "insufficient_system_resource"},
      {"openai", "application/json",
       R"({"choices":[{"message":{"content":"半句"},"finish_reason":"content_filter"}]})", blocked},
      {"gemini", "text/event-stream",
       "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"半句\"}]}}]}\n\n"
       "data: {\"candidates\":[{\"finishReason\":\"SAFETY\"}]}\n\n",
       blocked},
      {"gemini", "text/event-stream",
       "data: {\"promptFeedback\":{\"blockReason\":\"PROHIBITED_CONTENT\"}}\n\n", blocked},
      {"anthropic", "text/event-stream",
       "data: {\"type\":\"content_block_delta\",\"delta\":{\"text\":\"半句\"}}\n\n"
       "data: {\"type\":\"message_delta\",\"delta\":{\"stop_reason\":\"refusal\"}}\n\n"
       "data: {\"type\":\"message_stop\"}\n\n",
       blocked},
  };
  // content_filter, Gemini SAFETY, a Gemini prompt blockReason and an Anthropic refusal all give
  // the blocking sentence, even after text. insufficient_system_resource is quoted after the cut
  // prefix. A whole OpenAI answer with content_filter fails the same way.
  for (const auto& c : cases) {
    EXPECT_EQ(failure_of(c.protocol, c.body, c.content_type), c.error) << c.body;
  }
  // A stop at the end of the text, or at the output limit, is an answer.
  for (const std::string reason : {"stop", "length"}) {
    // Each finish reason is tried on the shared server; the text before it must come back as the
    // answer.
    server.on_request([&reason](const httplib::Request&, httplib::Response& response) {
      response.set_content(openai_event("全文") +
                               "data: {\"choices\":[{\"delta\":{},"
                               "\"finish_reason\":\"" +
                               reason + "\"}]}\n\ndata: [DONE]\n\n",
                           "text/event-stream");
    });
    const Outcome outcome = call(request("openai"));
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.result.content, "全文");
  }
}

// How fast a cancel ends the wait (the token's wake): bench/cancel_bench.cpp.
TEST_F(GenerateTextTest, ACancelEndsEveryStalledWait) {
  // The three places a provider can go silent: before any response head, after one streamed event,
  // and partway through a whole JSON answer.
  enum class Stall { kBeforeHead, kAfterFirstEvent, kInsideWholeAnswer };
  for (const Stall stall :
       {Stall::kBeforeHead, Stall::kAfterFirstEvent, Stall::kInsideWholeAnswer}) {
    ProviderServer provider;
    provider.on_request([&provider, stall](const httplib::Request&, httplib::Response& response) {
      if (stall == Stall::kBeforeHead) {
        // Stalls before the response is filled in, so the client has nothing to read.
        provider.stall();
        response.set_content("{}", "application/json");
        return;
      }
      const bool whole = stall == Stall::kInsideWholeAnswer;
      response.set_chunked_content_provider(whole ? "application/json" : "text/event-stream",
                                            [&provider, whole](size_t, httplib::DataSink& sink) {
                                              const std::string first =
                                                  whole ? "{\"choices\":[" : openai_event("你");
                                              // One piece goes out, then the handler stalls inside
                                              // the content provider, so the connection stays open
                                              // with no more data.
                                              sink.write(first.data(), first.size());
                                              provider.stall();
                                              return false;
                                            });
    });
    auto local_channel = std::make_shared<CollectingChannel>();
    // The call runs on its own thread so the test can cancel it. The thread answers the error
    // text, or answered if generate returned.
    auto pending = std::async(std::launch::async, [&] {
      try {
        generate("task-9", request("openai", provider.base_url()), local_channel, store);
      } catch (const CommandError& error) {
        return std::string(error.what());
      }
      return std::string("answered");
    });
    ASSERT_TRUE(provider.wait_for_requests(1));
    if (stall == Stall::kAfterFirstEvent) {
      // Polls for up to 200 rounds of 10 ms until the first chunk arrives, proving the stream was
      // read before the stall.
      for (int i = 0; i < 200 && local_channel->chunks().empty(); ++i)
        std::this_thread::sleep_for(10ms);
      ASSERT_EQ(local_channel->chunks(), std::vector<std::string>{"\"你\""});
    } else {
      std::this_thread::sleep_for(200ms);  // let the call settle into its wait
    }
    // Exactly one call, the one under task-9, is registered before the cancel.
    ASSERT_EQ(state.size(), 1u);
    state.cancel("task-9");
    // A guard against a hanging test, not a speed limit.
    ASSERT_EQ(pending.wait_for(15s), std::future_status::ready) << static_cast<int>(stall);
    // Whatever wait the call was in, the cancel must end it with the cancelled text and unregister
    // it.
    EXPECT_EQ(pending.get(), kCancelled);
    EXPECT_EQ(state.size(), 0u);
  }
}

TEST_F(GenerateTextTest, TheProgramsEndStopsCallsWaitingForASilentProvider) {
  server.on_request([this](const httplib::Request&, httplib::Response& response) {
    server.stall();
    response.set_content(R"({"choices":[{"message":{"content":"晚"}}]})", "application/json");
  });
  auto waiting = call_async(request("openai"), "test-1");
  ASSERT_TRUE(server.wait_for_requests(1));
  // cancel_all runs while the provider is still silent; the waiting call must end cancelled.
  state.cancel_all();
  ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(waiting.get().error, kCancelled);
  // A call that registers after the end began does not wait either.
  auto late = call_async(request("anthropic"), "test-2");
  ASSERT_EQ(late.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(late.get().error, kCancelled);
  EXPECT_EQ(state.size(), 0u);
  // Lets the stalled handler go on so the server is not left waiting.
  server.release();
}

TEST_F(GenerateTextTest, ACancelReachesOnlyTheLatestCallUnderTheSameTaskId) {
  server.on_request([this](const httplib::Request&, httplib::Response& response) {
    server.stall();
    response.set_content(R"({"choices":[{"message":{"content":"早"}}]})", "application/json");
  });
  // Two calls share the task id same; only the second, the later one, is to be reached by the
  // cancel.
  auto first = call_async(request("openai"), "same");
  ASSERT_TRUE(server.wait_for_requests(1));
  auto second = call_async(request("openai"), "same");
  ASSERT_TRUE(server.wait_for_requests(2));
  // Gives the second call time to settle into its wait before the cancel.
  std::this_thread::sleep_for(100ms);
  state.cancel("same");
  ASSERT_EQ(second.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(second.get().error, kCancelled);
  // The first call is still waiting 100 ms later, so the cancel did not reach it.
  EXPECT_EQ(first.wait_for(100ms), std::future_status::timeout);
  server.release();
  // Once the handler is released, the first call reads its whole answer 早 and succeeds, and no
  // entry remains for either call.
  const Outcome earlier = first.get();
  ASSERT_TRUE(earlier.ok) << earlier.error;
  EXPECT_EQ(earlier.result.content, "早");
  EXPECT_EQ(state.size(), 0u);
}

TEST_F(GenerateTextTest, ProviderFailuresMapToTheirSentences) {
  const struct {
    int status;
    std::string message;
  } cases[] = {
      {401, "模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。提供方拒绝"},
      {429, "模型请求过于频繁或额度不足（429），请稍后重试并检查账户额度。提供方拒绝"},
      {451,
       "模型供应商的内容安全服务拒绝了本次请求（451）。应用会对审稿和情报提取自动精简重试，并在仍被"
       "拦截时使用本地分析。"},
      {500,
       "模型服务暂时不可用（500 Internal Server Error），作品数据未受影响，请稍后重试。提供方拒绝"},
      {404, "模型或接口地址不存在（404），请核对模型名称与 Base URL。提供方拒绝"},
  };
  // Each status maps to the same sentence for all three protocols. Some quote the reason phrase
  // (401, 500), others only the number. Every sentence but the one for 451 ends with the
  // provider's own message.
  for (const auto& c : cases) {
    for (const char* protocol : {"openai", "anthropic", "gemini"}) {
      server.on_request([&c](const httplib::Request&, httplib::Response& response) {
        response.status = c.status;
        response.set_content(R"({"error":{"message":"提供方拒绝","type":"x"}})",
                             "application/json");
      });
      const Outcome outcome = call(request(protocol));
      EXPECT_EQ(outcome.error, c.message) << c.status << " " << protocol;
      EXPECT_EQ(state.size(), 0u);
    }
  }
}

TEST_F(GenerateTextTest, ARedirectIsAnsweredNotFollowed) {
  server.on_request([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/v1/chat/completions") {
      response.set_redirect("/elsewhere", 302);
      response.set_content("moved", "text/plain");
    } else {
      response.set_content(R"({"choices":[{"message":{"content":"x"}}]})", "application/json");
    }
  });
  // The redirect is reported with its code, reason phrase and body, and the server sees one
  // request, so the redirect was not followed.
  EXPECT_EQ(call(request("openai")).error, "模型接口返回 302 Found：moved");
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(GenerateTextTest, TransportFailuresKeepTheirPrefixes) {
  int closed_port = 0;
  {
    ProviderServer gone;
    // The server is started only to take a port; once the block ends, nothing listens there, so
    // the connection is refused.
    closed_port = gone.port();
  }
  const Outcome refused =
      call(request("openai", "http://127.0.0.1:" + std::to_string(closed_port) + "/v1"));
  // rfind at position 0 checks the prefix; the size check below requires some detail after it.
  EXPECT_EQ(refused.error.rfind("连接模型接口失败：", 0), 0u) << refused.error;
  EXPECT_GT(refused.error.size(), std::string("连接模型接口失败：").size());

  server.on_request([](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/event-stream", [](size_t, httplib::DataSink& sink) {
      const std::string first = openai_event("前");
      sink.write(first.data(), first.size());
      // The event already read is forwarded before the broken body fails the call with the
      // stream-reading prefix.
      return false;  // the connection drops before the body ends
    });
  });
  const Outcome broken = call(request("openai"));
  EXPECT_EQ(broken.error.rfind("读取流式响应失败：", 0), 0u) << broken.error;
  EXPECT_EQ(chunks(), std::vector<std::string>{"\"前\""});
  EXPECT_EQ(state.size(), 0u);
}

TEST_F(GenerateTextTest, RefusedRequestsSendNothingAndRegisterNothing) {
  ProviderServer other("127.0.0.2");
  const std::string other_port = std::to_string(other.port());
  // With the key store failing, any case that reached key reading would report no store.
  store.fail_with(CredentialFailure(CredentialFailure::Kind::kNoAccess, "no store"));
  const struct {
    GenerateTextRequest request;
    std::string error;
  } cases[] = {
      {[&] {
         // Blank model, bad URL and a required key at once: the model check must come first.
         auto r = request("openai", "not a url");
         r.model = "  ";
         r.api_key_required = true;
         return r;
       }(),
       "请先填写模型名称"},
      {[&] {
         auto r = request("openai");
         r.api_key_required = true;
         return r;
       }(),
       "读取 API 密钥失败：no store"},
      {request("openai", "http://127.0.0.2:" + other_port + "/v1"),
       "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP"},
      {request("openai", "http://localhost\\@127.0.0.2:" + other_port + "/"),
       "接口地址不是有效 URL"},
      {request("openai", "http://localhost:" + other_port + "@127.0.0.2:" + other_port + "/"),
       "接口地址不得包含用户名或密码"},
      {request("openai", server.base_url() + "?x=1"), "接口地址不得包含查询参数或片段"},
  };
  // The other cases show that URLs with plain HTTP to a non-loopback host, a backslash before @,
  // user info, or a query are each refused with their own sentence.
  for (const auto& c : cases) EXPECT_EQ(call(c.request).error, c.error) << c.request.base_url;
  store.fail_with(std::nullopt);
  auto missing = request("openai");
  missing.api_key_required = true;
  // With the store working again but no key saved for the provider, a required key gives its own
  // error.
  EXPECT_EQ(call(missing).error, "尚未保存该供应商的 API 密钥");
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(other.requests().empty());
  EXPECT_EQ(state.size(), 0u);
}

}  // namespace
}  // namespace inkmeadow::gateway
