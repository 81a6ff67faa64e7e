/*
 * Builds the HTTP request each provider protocol expects and reads its answers.
 * build_provider_request chooses the URL, auth header and a hand-assembled JSON body per Protocol,
 * clamping the output limit to 128–32768 and the temperature to each protocol's range.
 * parse_provider_response, openai_stream_usage and stopped_short each read one decoded event, for
 * its text, its token counts, or whether the provider stopped for a filter or lack of resources.
 * protocol_of reads unknown names as OpenAI-compatible, whereas parse_provider_response reads any
 * name other than "anthropic" by the Gemini layout.
 */
#include "gateway/wire_protocol.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>

#include "gateway/number_format.h"
#include "gateway/provider_error.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

// The hosted provider whose "step-3" models refuse an explicit output limit.
constexpr std::string_view kStepHost = "api.stepfun.com";
// Example: 50 becomes 128, 100000 becomes 32768, and 4096 is unchanged.
constexpr std::uint32_t kMinTokens = 128;
constexpr std::uint32_t kMaxTokens = 32768;

std::uint32_t clamp_tokens(std::uint32_t tokens) {
  return std::clamp(tokens, kMinTokens, kMaxTokens);
}

// `upper` is 2 for OpenAI-compatible and Gemini bodies and 1 for Anthropic; negative values become
// 0.
float clamp_temperature(float temperature, float upper) {
  if (temperature < 0) return 0;
  if (temperature > upper) return upper;
  return temperature;
}

// A JSON string literal, escaped as the providers' own clients write it.
std::string quoted(const std::string& text) { return Json(text).dump(); }

// Built as text so the key order stays fixed: model, messages, temperature, max_tokens, stream.
std::string openai_body(const GenerateTextRequest& request, const std::string& base_url,
                        const std::string& model, bool stream) {
  std::string body =
      "{\"model\":" + quoted(model) +
      ",\"messages\":[{\"role\":\"system\",\"content\":" + quoted(request.system_prompt) +
      "},{\"role\":\"user\",\"content\":" + quoted(request.user_prompt) +
      "}],\"temperature\":" + format_float32(clamp_temperature(request.temperature, 2));
  // max_tokens is left out entirely when openai_max_tokens returns nullopt.
  if (const auto limit = openai_max_tokens(base_url, model, request.max_tokens)) {
    body += ",\"max_tokens\":" + std::to_string(*limit);
  }
  body += std::string(",\"stream\":") + (stream ? "true" : "false") + "}";
  return body;
}

// Anthropic and Gemini bodies: keys in ascending byte order, the temperature
// widened to double precision.
std::string anthropic_body(const GenerateTextRequest& request, const std::string& model) {
  // Always streams, whatever `stream` build_provider_request was given.
  return "{\"max_tokens\":" + std::to_string(clamp_tokens(request.max_tokens)) +
         ",\"messages\":[{\"content\":" + quoted(request.user_prompt) +
         ",\"role\":\"user\"}],\"model\":" + quoted(model) +
         ",\"stream\":true,\"system\":" + quoted(request.system_prompt) + ",\"temperature\":" +
         format_float64(static_cast<double>(clamp_temperature(request.temperature, 1))) + "}";
}

// The model and the streaming mode are not in this body: both are carried by the URL.
std::string gemini_body(const GenerateTextRequest& request) {
  return "{\"contents\":[{\"parts\":[{\"text\":" + quoted(request.user_prompt) +
         "}],\"role\":\"user\"}],\"generationConfig\":{\"maxOutputTokens\":" +
         std::to_string(clamp_tokens(request.max_tokens)) + ",\"temperature\":" +
         format_float64(static_cast<double>(clamp_temperature(request.temperature, 2))) +
         "},\"systemInstruction\":{\"parts\":[{\"text\":" + quoted(request.system_prompt) + "}]}}";
}

// The model name as one path segment: every byte but the unreserved ones is
// percent-encoded ("/", "?", "#" and "%" included), and a name of only dots
// is written encoded so that it is never read as "." or "..".
std::string gemini_model_segment(std::string model) {
  while (model.rfind("models/", 0) == 0) model.erase(0, 7);
  // Leading "models/" prefixes are stripped repeatedly before this line, so "models/models/x"
  // becomes "x". ".." is written "%2E%2E", while "a.b" keeps its dot; an empty name gives an empty
  // segment.
  const bool only_dots = !model.empty() && model.find_first_not_of('.') == std::string::npos;
  std::string segment;
  for (const char c : model) {
    // The cast keeps isalnum's argument within unsigned char range.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved =
        std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '~' || (c == '.' && !only_dots);
    if (unreserved) {
      segment += c;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      segment += '%';
      // High nibble then low, so '/' (0x2F) becomes "%2F".
      segment += kHex[byte >> 4];
      segment += kHex[byte & 0x0F];
    }
  }
  return segment;
}

// A count is a non-negative whole JSON number; only its low 32 bits are kept.
std::optional<std::uint32_t> count_at(const Json& event, const char* outer, const char* inner,
                                      const char* key) {
  const Json* node = &event;
  // A nullptr step is skipped, so the value can be read one level deep, as in usage.output_tokens.
  for (const char* step : {outer, inner}) {
    if (step == nullptr) continue;
    if (!node->is_object() || !node->contains(step)) return std::nullopt;
    node = &(*node)[step];
  }
  if (!node->is_object() || !node->contains(key)) return std::nullopt;
  const Json& value = (*node)[key];
  // A float such as 12.0 is not an integer and gives nullopt.
  const bool whole =
      value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
  if (!whole) return std::nullopt;
  return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

// The text at `path` inside `value` (object keys, or 0 for a list's first
// element); empty when any step is missing or the end is no text.
std::string text_at(const Json& value, std::initializer_list<const char*> path) {
  const Json* node = &value;
  for (const char* step : path) {
    // A nullptr step takes the first element: {"choices", nullptr, "finish_reason"} reads
    // choices[0].finish_reason.
    if (step == nullptr) {
      if (!node->is_array() || node->empty()) return {};
      node = &(*node)[0];
    } else {
      if (!node->is_object()) return {};
      const auto found = node->find(step);
      if (found == node->end()) return {};
      node = &*found;
    }
  }
  // A non-text end gives empty text, the same result as a missing step.
  return node->is_string() ? node->get<std::string>() : std::string();
}

std::string joined_part_texts(const Json& parts) {
  std::string text;
  // Parts without a string `text` are skipped, and the texts are joined with no separator.
  for (const Json& part : parts) {
    if (part.is_object() && part.contains("text") && part["text"].is_string()) {
      text += part["text"].get<std::string>();
    }
  }
  return text;
}

}  // namespace

// Any other name, including an empty or misspelled one, falls back to OpenAI-compatible.
Protocol protocol_of(const std::string& name) {
  if (name == "anthropic") return Protocol::kAnthropic;
  if (name == "gemini") return Protocol::kGemini;
  return Protocol::kOpenAiCompatible;
}

ProviderRequest build_provider_request(Protocol protocol, const GenerateTextRequest& request,
                                       const std::string& base_url,
                                       const std::optional<std::string>& key, bool stream) {
  // The trimmed model is used in the URL, in the body, and in the output-limit check.
  const std::string model = trim_white_space(request.model);
  ProviderRequest built;
  switch (protocol) {
    case Protocol::kOpenAiCompatible:
      // The path is appended straight to base_url.
      built.url = base_url + "/chat/completions";
      built.headers.emplace_back("content-type", "application/json");
      // Without a key, no auth header is sent at all.
      if (key) built.headers.emplace_back("authorization", "Bearer " + *key);
      built.body = openai_body(request, base_url, model, stream);
      break;
    case Protocol::kAnthropic:
      built.url = base_url + "/messages";
      built.headers.emplace_back("anthropic-version", "2023-06-01");
      built.headers.emplace_back("content-type", "application/json");
      if (key) built.headers.emplace_back("x-api-key", *key);
      built.body = anthropic_body(request, model);
      break;
    case Protocol::kGemini:
      built.url =
          base_url + "/models/" + gemini_model_segment(model) + ":streamGenerateContent?alt=sse";
      built.headers.emplace_back("content-type", "application/json");
      if (key) built.headers.emplace_back("x-goog-api-key", *key);
      built.body = gemini_body(request);
      break;
  }
  return built;
}

std::optional<std::uint32_t> openai_max_tokens(const std::string& base_url,
                                               const std::string& trimmed_model,
                                               std::uint32_t max_tokens) {
  // Both tests ignore ASCII case. The host may appear anywhere in the URL, while the model must
  // start with "step-3", so "STEP-3-mini" on that host gets no limit.
  if (ascii_lower(base_url).find(kStepHost) != std::string::npos &&
      ascii_lower(trimmed_model).rfind("step-3", 0) == 0) {
    return std::nullopt;
  }
  return clamp_tokens(max_tokens);
}

bool is_event_stream(const std::optional<std::string>& content_type) {
  if (!content_type) return false;
  for (char c : *content_type) {
    // A control character other than tab, or any non-ASCII byte, rejects the value. The rest is a
    // substring match, so "text/event-stream; charset=utf-8" is accepted.
    if (c != '\t' && (c < ' ' || c > '~')) return false;
  }
  return content_type->find("text/event-stream") != std::string::npos;
}

std::string content_text(const Json& content) {
  // Content may be a string or a list of parts; null or any other type gives empty text.
  if (content.is_string()) return content.get<std::string>();
  if (content.is_array()) return joined_part_texts(content);
  return {};
}

std::optional<std::string> json_content_text(const Json& content) {
  std::string text = content_text(content);
  // Whitespace-only text counts as no content.
  if (is_blank(text)) return std::nullopt;
  return text;
}

ProviderDelta parse_provider_response(const std::string& protocol, const Json& event) {
  ProviderDelta delta;
  if (!event.is_object()) return delta;
  if (protocol == "anthropic") {
    // Text comes only from content_block_delta events whose delta.text is a string.
    if (event.contains("type") && event["type"] == "content_block_delta" &&
        event.contains("delta") && event["delta"].is_object() && event["delta"].contains("text") &&
        event["delta"]["text"].is_string()) {
      delta.text = event["delta"]["text"].get<std::string>();
    }
    // Input is read from message.usage and output from the top-level usage, so each count comes
    // from whichever event carries it.
    delta.input_tokens = count_at(event, "message", "usage", "input_tokens");
    delta.output_tokens = count_at(event, "usage", nullptr, "output_tokens");
    return delta;
  }
  if (event.contains("candidates") && event["candidates"].is_array() &&
      !event["candidates"].empty()) {
    // Only the first candidate is read.
    const Json& candidate = event["candidates"][0];
    if (candidate.is_object() && candidate.contains("content") &&
        candidate["content"].is_object() && candidate["content"].contains("parts") &&
        candidate["content"]["parts"].is_array()) {
      delta.text = joined_part_texts(candidate["content"]["parts"]);
    }
  }
  delta.input_tokens = count_at(event, "usageMetadata", nullptr, "promptTokenCount");
  // A thinking model's thoughts are billed as output, as the other protocols
  // count their reasoning among the output tokens.
  const auto answer = count_at(event, "usageMetadata", nullptr, "candidatesTokenCount");
  const auto thoughts = count_at(event, "usageMetadata", nullptr, "thoughtsTokenCount");
  // Example: 120 answer tokens and 30 thought tokens give 150. With only one count present, that
  // count is used alone; with neither, the output count stays nullopt.
  if (answer || thoughts) delta.output_tokens = answer.value_or(0) + thoughts.value_or(0);
  return delta;
}

ProviderDelta openai_stream_usage(const Json& event) {
  ProviderDelta counts;
  // Most stream events have no usage, so both counts come back as nullopt.
  counts.input_tokens = count_at(event, "usage", nullptr, "prompt_tokens");
  counts.output_tokens = count_at(event, "usage", nullptr, "completion_tokens");
  return counts;
}

std::optional<std::string> openai_stopped_short(const std::string& finish_reason) {
  // Any other reason, such as "stop" or "length", gives nullopt.
  if (finish_reason == "content_filter") return content_blocked_text();
  if (finish_reason == "insufficient_system_resource") return output_cut_text(finish_reason);
  return std::nullopt;
}

std::optional<std::string> stopped_short(Protocol protocol, const Json& event) {
  switch (protocol) {
    case Protocol::kOpenAiCompatible:
      // Empty choices or a missing finish_reason reads as empty text, which gives nullopt.
      return openai_stopped_short(text_at(event, {"choices", nullptr, "finish_reason"}));
    case Protocol::kAnthropic:
      if (text_at(event, {"delta", "stop_reason"}) == "refusal") return content_blocked_text();
      return std::nullopt;
    case Protocol::kGemini: {
      static const std::set<std::string> kBlocked = {"SAFETY", "RECITATION", "BLOCKLIST",
                                                     "PROHIBITED_CONTENT", "SPII"};
      // Either a listed finishReason on the first candidate or any non-empty
      // promptFeedback.blockReason counts as blocked.
      if (kBlocked.contains(text_at(event, {"candidates", nullptr, "finishReason"})) ||
          !text_at(event, {"promptFeedback", "blockReason"}).empty()) {
        return content_blocked_text();
      }
      return std::nullopt;
    }
  }
  // Reached only for a value outside the enum's three protocols.
  return std::nullopt;
}

}  // namespace inkmeadow::gateway
