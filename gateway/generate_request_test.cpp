/*
 * Checks the two records of a model call. A request decodes from its object form or its
 * nine-element array form. A malformed request is refused with a RecordError whose text names the
 * cause. A result is written with every key in a fixed order.
 */
#include "gateway/generate_request.h"

#include <gtest/gtest.h>

namespace inkmeadow::gateway {
namespace {

Json valid_request() {
  return Json::parse(R"({"providerId":"p","baseUrl":"https://x","model":"m","systemPrompt":"s",
    "userPrompt":"u","temperature":0.7,"maxTokens":4096,"apiKeyRequired":true,"protocol":"openai"})");
}

// Returns the RecordError's text, or an empty string when decoding succeeds, so a case that is
// wrongly accepted fails against its expected cause; any other exception escapes the test.
std::string cause_of(const Json& value) {
  try {
    decode_generate_text_request(value);
  } catch (const RecordError& error) {
    return error.what();
  }
  return "";
}

TEST(GenerateTextRequest, ReadsTheObjectAndTheArrayForm) {
  Json object = valid_request();
  // An unknown member is ignored, and an integer temperature is accepted and read as 1.0f.
  object["systemPromptSuffix"] = "ignored";
  object["temperature"] = 1;
  const GenerateTextRequest request = decode_generate_text_request(object);
  EXPECT_EQ(request.provider_id, "p");
  EXPECT_EQ(request.temperature, 1.0f);
  EXPECT_EQ(request.max_tokens, 4096u);
  EXPECT_TRUE(request.api_key_required);
  EXPECT_EQ(request.protocol, "openai");

  // The array's fields follow the struct's order; the surrounding spaces of " p " and " m "
  // survive.
  const Json array = Json::parse(R"([" p ","b"," m ","s","u",0.7,0,false,"gemini"])");
  const GenerateTextRequest from_array = decode_generate_text_request(array);
  EXPECT_EQ(from_array.provider_id, " p ");  // texts are kept exactly
  EXPECT_EQ(from_array.model, " m ");
  EXPECT_EQ(from_array.temperature, 0.7f);
  EXPECT_EQ(from_array.max_tokens, 0u);
}

TEST(GenerateTextRequest, RefusesMalformedValuesWithTheirCause) {
  // Each case changes one member of an otherwise valid request, or removes members, so the cause
  // names only that change.
  const auto with = [](const char* key, Json value) {
    Json request = valid_request();
    request[key] = std::move(value);
    return request;
  };
  const auto without = [](std::initializer_list<const char*> keys) {
    Json request = valid_request();
    for (const char* key : keys) request.erase(key);
    return request;
  };
  // A whole number written as floating point (4096.0, 4e3) is refused for maxTokens just like
  // 1000.5. 4294967296 is 2^32, one past the u32 range. With both model and protocol missing, only
  // `model` is reported, since it sorts first.
  const struct {
    Json value;
    std::string cause;
  } cases[] = {
      {with("maxTokens", Json::parse("4096.0")),
       "invalid type: floating point `4096.0`, expected u32"},
      {with("maxTokens", Json::parse("4e3")),
       "invalid type: floating point `4000.0`, expected u32"},
      {with("maxTokens", 1000.5), "invalid type: floating point `1000.5`, expected u32"},
      {with("maxTokens", -1), "invalid value: integer `-1`, expected u32"},
      {with("maxTokens", 4294967296ULL), "invalid value: integer `4294967296`, expected u32"},
      {with("model", nullptr), "invalid type: null, expected a string"},
      {with("temperature", "0.7"), "invalid type: string \"0.7\", expected f32"},
      {with("apiKeyRequired", 0), "invalid type: integer `0`, expected a boolean"},
      {without({"protocol"}), "missing field `protocol`"},
      {without({"model", "protocol"}), "missing field `model`"},
      // Members are looked at in byte order of their keys: `apiKeyRequired`
      // comes before `maxTokens`.
      {Json::parse(R"({"maxTokens":-1,"apiKeyRequired":null})"),
       "invalid type: null, expected a boolean"},
      {Json("text"), "invalid type: string \"text\", expected struct GenerateTextRequest"},
      {Json(nullptr), "invalid type: null, expected struct GenerateTextRequest"},
      {Json::parse(R"(["p","b","m","s","u",0.7,0,false])"),
       "invalid length 8, expected struct GenerateTextRequest with 9 elements"},
      {Json::parse(R"(["p","b","m","s","u",0.7,0,false,"x","y"])"),
       "invalid length 10, expected fewer elements in array"},
  };
  // The dumped value labels a failing case.
  for (const auto& c : cases) EXPECT_EQ(cause_of(c.value), c.cause) << c.value.dump();
}

TEST(GenerateTextResult, WritesEveryKeyInOrderWithNullCounts) {
  // Non-ASCII content is written as UTF-8 text, and absent counts become null rather than being
  // left out.
  EXPECT_EQ(to_json({"你好", std::nullopt, std::nullopt}).dump(),
            R"({"content":"你好","promptTokens":null,"completionTokens":null})");
  EXPECT_EQ(to_json({"x", 25, 40}).dump(),
            R"({"content":"x","promptTokens":25,"completionTokens":40})");
}

}  // namespace
}  // namespace inkmeadow::gateway
