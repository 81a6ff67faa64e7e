/*
 * Pins the gateway's wire format down with tests: the exact URL, headers and body bytes that
 * build_provider_request writes for each protocol, how each protocol clamps the temperature and
 * token limit, how a Gemini model name is escaped into one path segment, and what is read back
 * from stream events and whole answers. request_with builds the shared GenerateTextRequest that
 * each test then varies. The number formatting tests belong here because the request bodies rely
 * on format_float32 and format_float64 giving their shortest forms.
 */
#include "gateway/wire_protocol.h"

#include <gtest/gtest.h>

#include "gateway/number_format.h"

namespace inkmeadow::gateway {
namespace {

// Fixes the provider and the prompts "s" and "u", so the expected bodies below can spell them out
// literally.
GenerateTextRequest request_with(float temperature, std::uint32_t max_tokens,
                                 std::string model = "m") {
  GenerateTextRequest request;
  request.provider_id = "p";
  request.model = std::move(model);
  request.system_prompt = "s";
  request.user_prompt = "u";
  request.temperature = temperature;
  request.max_tokens = max_tokens;
  return request;
}

TEST(ProviderRequest, OpenAiCompatibleBodyIsWrittenByteForByte) {
  // The model "  m " comes out as "m", so the model is trimmed. The OpenAI-compatible body keeps
  // its keys in writing order, not sorted, and 0.7f is written in its short float32 form "0.7".
  const auto built = build_provider_request(Protocol::kOpenAiCompatible,
                                            request_with(0.7f, 4096, "  m "), "https://h/v1", "k");
  EXPECT_EQ(built.url, "https://h/v1/chat/completions");
  EXPECT_EQ(
      built.body,
      R"({"model":"m","messages":[{"role":"system","content":"s"},{"role":"user","content":"u"}],"temperature":0.7,"max_tokens":4096,"stream":true})");
  const decltype(built.headers) headers = {{"content-type", "application/json"},
                                           {"authorization", "Bearer k"}};
  EXPECT_EQ(built.headers, headers);
  // This is the second attempt: "stream" is false, and without a key only the content-type header
  // is sent.
  const auto retry = build_provider_request(Protocol::kOpenAiCompatible, request_with(0.7f, 4096),
                                            "https://h/v1", std::nullopt, false);
  EXPECT_NE(retry.body.find(R"("stream":false})"), std::string::npos);
  EXPECT_EQ(retry.headers.size(), 1u);  // no key header without a key
}

TEST(ProviderRequest, AnthropicAndGeminiBodiesSortKeysAndWidenTheTemperature) {
  // The model's repeated "models/" prefixes stay in the Anthropic body but are dropped from the
  // Gemini URL. An empty system prompt is still written: as "system":"" for Anthropic and as an
  // empty part for Gemini.
  auto request = request_with(0.7f, 4096, " models/models/gemini-x ");
  request.system_prompt = "";
  const auto anthropic = build_provider_request(Protocol::kAnthropic, request, "https://h/v1", "k");
  EXPECT_EQ(anthropic.url, "https://h/v1/messages");
  // Keys come sorted by name, and the temperature is widened to a double before it is written, so
  // 0.7f becomes "0.699999988079071". This is the same value that format_float64 gives further
  // below.
  EXPECT_EQ(
      anthropic.body,
      R"({"max_tokens":4096,"messages":[{"content":"u","role":"user"}],"model":"models/models/gemini-x","stream":true,"system":"","temperature":0.699999988079071})");
  // The header lists of both protocols are also in name order.
  const decltype(anthropic.headers) anthropic_headers = {{"anthropic-version", "2023-06-01"},
                                                         {"content-type", "application/json"},
                                                         {"x-api-key", "k"}};
  EXPECT_EQ(anthropic.headers, anthropic_headers);

  const auto gemini = build_provider_request(Protocol::kGemini, request, "https://h/v1beta", "k");
  EXPECT_EQ(gemini.url, "https://h/v1beta/models/gemini-x:streamGenerateContent?alt=sse");
  EXPECT_EQ(
      gemini.body,
      R"({"contents":[{"parts":[{"text":"u"}],"role":"user"}],"generationConfig":{"maxOutputTokens":4096,"temperature":0.699999988079071},"systemInstruction":{"parts":[{"text":""}]}})");
  const decltype(gemini.headers) gemini_headers = {{"content-type", "application/json"},
                                                   {"x-goog-api-key", "k"}};
  EXPECT_EQ(gemini.headers, gemini_headers);
}

// Letters, digits and "-._~" stay as they are, and every other UTF-8 byte is percent-encoded. A
// lone "." or ".." has its dots written as %2E, so it cannot act as a dot segment. For
// "models/..", the prefix is dropped first and then ".." is encoded. ":" is encoded so it cannot
// clash with ":streamGenerateContent".
TEST(ProviderRequest, GeminiModelIsOnePathSegment) {
  const struct {
    const char* model;
    const char* segment;
  } cases[] = {
      {"gemini-1.5-pro_x~1", "gemini-1.5-pro_x~1"},
      {"../../x?y=1#frag", "..%2F..%2Fx%3Fy%3D1%23frag"},
      {"a/b", "a%2Fb"},
      {"50%", "50%25"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"models/..", "%2E%2E"},
      {"模型 x", "%E6%A8%A1%E5%9E%8B%20x"},
      {"a:b", "a%3Ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        build_provider_request(Protocol::kGemini, request_with(1, 1, c.model), "https://h", {}).url,
        std::string("https://h/models/") + c.segment + ":streamGenerateContent?alt=sse")
        << c.model;
  }
}

// Tokens are clamped to 128..32768 for every protocol. The temperature is clamped to 0..2 for
// OpenAI-compatible and Gemini but to 0..1 for Anthropic, so 1.5 becomes 1.0 there. Whole values
// keep a ".0", as in 2.5 → "2.0". The first Anthropic case checks only the token fragment.
TEST(ProviderRequest, ClampsTemperatureAndTokensPerProtocol) {
  const struct {
    float temperature;
    std::uint32_t tokens;
    std::string openai, anthropic, gemini;
  } cases[] = {
      {2.5f, 0, R"("temperature":2.0,"max_tokens":128)", R"("max_tokens":128,)",
       R"("maxOutputTokens":128,"temperature":2.0})"},
      {-1.0f, 100000, R"("temperature":0.0,"max_tokens":32768)", R"("temperature":0.0})",
       R"("maxOutputTokens":32768,"temperature":0.0})"},
      {0.75f, 128, R"("temperature":0.75,"max_tokens":128)", R"("temperature":0.75})",
       R"("maxOutputTokens":128,"temperature":0.75})"},
      {1.5f, 32768, R"("temperature":1.5,"max_tokens":32768)", R"("temperature":1.0})",
       R"("maxOutputTokens":32768,"temperature":1.5})"},
  };
  // Each case is checked as a substring, so only its own fragment of the body is pinned.
  for (const auto& c : cases) {
    const auto request = request_with(c.temperature, c.tokens);
    EXPECT_NE(build_provider_request(Protocol::kOpenAiCompatible, request, "https://h", {})
                  .body.find(c.openai),
              std::string::npos)
        << c.temperature;
    EXPECT_NE(build_provider_request(Protocol::kAnthropic, request, "https://h", {})
                  .body.find(c.anthropic),
              std::string::npos)
        << c.temperature;
    EXPECT_NE(
        build_provider_request(Protocol::kGemini, request, "https://h", {}).body.find(c.gemini),
        std::string::npos)
        << c.temperature;
  }
}

TEST(ProviderRequest, EscapesTextsAsJson) {
  auto request = request_with(1, 1000);
  request.user_prompt = "引号\"\\\n\t\x01/";
  const auto built = build_provider_request(Protocol::kOpenAiCompatible, request, "https://h", {});
  EXPECT_NE(built.body.find(R"("content":"引号\"\\\n\t\u0001/")"), std::string::npos);
}

// The two widths choose differently for 0.000001: float32 writes "0.000001" while float64 writes
// "1e-6". float64 still writes 0.00001 in decimal form.
TEST(NumberFormat, ShortestFormsOfBothWidths) {
  EXPECT_EQ(format_float32(0.7f), "0.7");
  EXPECT_EQ(format_float32(2.0f), "2.0");
  EXPECT_EQ(format_float32(0.0f), "0.0");
  EXPECT_EQ(format_float32(1e-7f), "1e-7");
  EXPECT_EQ(format_float32(0.000001f), "0.000001");
  EXPECT_EQ(format_float64(static_cast<double>(0.7f)), "0.699999988079071");
  EXPECT_EQ(format_float64(0.00001), "0.00001");
  EXPECT_EQ(format_float64(0.000001), "1e-6");
  EXPECT_EQ(format_float64(4096.0), "4096.0");
  EXPECT_EQ(format_float64(1.5e300), "1.5e300");
}

// Both the host and the model name are matched without regard to case. Another host keeps the
// limit, and a non-step-3 model on the matching host is clamped as usual (100000 → 32768). Left
// out means the "max_tokens" key is absent from the body altogether.
TEST(OpenAiMaxTokens, LeavesTheLimitOutOnlyForHostedStep3Models) {
  EXPECT_EQ(openai_max_tokens("https://API.STEPFUN.COM/v1", "Step-3-Mini", 4096), std::nullopt);
  EXPECT_EQ(openai_max_tokens("https://api.example.com/v1", "Step-3-Mini", 4096), 4096u);
  EXPECT_EQ(openai_max_tokens("https://api.stepfun.com/v1", "step-2", 100000), 32768u);
  const auto built =
      build_provider_request(Protocol::kOpenAiCompatible, request_with(0.5f, 4096, "step-3"),
                             "https://api.stepfun.com/v1", {});
  EXPECT_EQ(built.body.find("max_tokens"), std::string::npos);
}

// The match is case-sensitive, parameters after ";" are allowed, any control byte fails it, and a
// missing header means false.
TEST(IsEventStream, NeedsTheExactTypeInPrintableAscii) {
  EXPECT_TRUE(is_event_stream("text/event-stream"));
  EXPECT_TRUE(is_event_stream("text/event-stream; charset=utf-8"));
  EXPECT_FALSE(is_event_stream("TEXT/EVENT-STREAM"));
  EXPECT_FALSE(is_event_stream("application/json"));
  EXPECT_FALSE(is_event_stream("text/event-stream\x01"));
  EXPECT_FALSE(is_event_stream(std::nullopt));
}

// A plain string comes back with its surrounding spaces kept. A list joins the "text" of its
// object elements and skips everything else, giving "AB". White space alone, null, an object, or
// an empty list gives nothing.
TEST(JsonContentText, TextsListsAndBlanks) {
  EXPECT_EQ(json_content_text(" 你好 "), " 你好 ");
  EXPECT_EQ(json_content_text(Json::parse(R"([{"text":"A"},{"type":"x"},3,{"text":"B"}])")), "AB");
  EXPECT_EQ(json_content_text("  \n"), std::nullopt);
  EXPECT_EQ(json_content_text(nullptr), std::nullopt);
  EXPECT_EQ(json_content_text(Json::parse(R"({"text":"x"})")), std::nullopt);
  EXPECT_EQ(json_content_text(Json::array()), std::nullopt);
}

// message_start yields only the input count from message.usage; its output_tokens of 1 is not
// taken.
TEST(ParseProviderResponse, AnthropicEvents) {
  const auto start = parse_provider_response(
      "anthropic",
      Json::parse(
          R"({"type":"message_start","message":{"usage":{"input_tokens":25,"output_tokens":1}}})"));
  EXPECT_EQ(start.text, "");
  EXPECT_EQ(start.input_tokens, 25u);
  EXPECT_EQ(start.output_tokens, std::nullopt);
  const auto delta = parse_provider_response(
      "anthropic",
      Json::parse(R"({"type":"content_block_delta","delta":{"type":"text_delta","text":"\n\n"}})"));
  EXPECT_EQ(delta.text, "\n\n");
  // Text is taken only from a content_block_delta event, even when another event type carries a
  // delta.
  const auto other = parse_provider_response(
      "anthropic", Json::parse(R"({"type":"content_block_start","delta":{"text":"x"}})"));
  EXPECT_EQ(other.text, "");
  const auto end = parse_provider_response(
      "anthropic", Json::parse(R"({"type":"message_delta","usage":{"output_tokens":40}})"));
  EXPECT_EQ(end.output_tokens, 40u);
  // Only whole non-negative numbers count; larger ones keep their low 32 bits.
  for (const char* bad : {"-1", "1.5", "1e2", "\"3\"", "null"}) {
    const auto event = Json::parse(std::string(R"({"usage":{"output_tokens":)") + bad + "}}");
    EXPECT_EQ(parse_provider_response("anthropic", event).output_tokens, std::nullopt) << bad;
  }
  // 4294967297 is 2^32 + 1, so keeping the low 32 bits leaves 1.
  EXPECT_EQ(
      parse_provider_response("anthropic", Json::parse(R"({"usage":{"output_tokens":4294967297}})"))
          .output_tokens,
      1u);
}

// Only the first candidate's parts are read, and parts without "text" are skipped, giving "AB" and
// not "ABC". An empty candidate list or a non-object event gives no text.
TEST(ParseProviderResponse, GeminiEvents) {
  const auto event = parse_provider_response(
      "gemini",
      Json::parse(R"({"candidates":[{"content":{"parts":[{"text":"A"},{"x":1},{"text":"B"}]}},
        {"content":{"parts":[{"text":"C"}]}}],"usageMetadata":{"promptTokenCount":25,"candidatesTokenCount":40}})"));
  EXPECT_EQ(event.text, "AB");
  EXPECT_EQ(event.input_tokens, 25u);
  EXPECT_EQ(event.output_tokens, 40u);
  EXPECT_EQ(parse_provider_response("gemini", Json::parse(R"({"candidates":[]})")).text, "");
  EXPECT_EQ(parse_provider_response("gemini", Json::parse("[1]")).text, "");
}

// A thinking model's thoughts are output it is billed for, as the other
// protocols count their reasoning among the output tokens.
TEST(ParseProviderResponse, GeminiOutputCountsTheThoughtsToo) {
  // The output is candidatesTokenCount plus thoughtsTokenCount, so 40 + 300 = 340. Either one
  // alone is also enough, but with neither present there is no output count, even when
  // promptTokenCount is there.
  const auto count = [](const char* usage) {
    return parse_provider_response("gemini",
                                   Json::parse(std::string(R"({"usageMetadata":)") + usage + "}"))
        .output_tokens;
  };
  EXPECT_EQ(count(R"({"candidatesTokenCount":40,"thoughtsTokenCount":300})"), 340u);
  EXPECT_EQ(count(R"({"thoughtsTokenCount":300})"), 300u);
  EXPECT_EQ(count(R"({"candidatesTokenCount":40})"), 40u);
  EXPECT_EQ(count(R"({"promptTokenCount":40})"), std::nullopt);
}

}  // namespace
}  // namespace inkmeadow::gateway
