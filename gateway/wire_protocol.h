// The three provider protocols: how one request is written (URL tail, headers,
// body byte for byte) and what is taken out of their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/command.h"
#include "gateway/generate_request.h"

namespace inkmeadow::gateway {

enum class Protocol { kOpenAiCompatible, kAnthropic, kGemini };

// "anthropic" and "gemini" exactly; every other text is OpenAI-compatible.
Protocol protocol_of(const std::string& name);

struct ProviderRequest {
  std::string url;  // the base URL followed by the protocol's tail
  std::vector<std::pair<std::string, std::string>> headers;  // in sending order
  std::string body;
};

// `base_url` is the text `validate_base_url` answered; `key` is sent in the
// protocol's key header when present. `stream` matters only to the
// OpenAI-compatible protocol (false for its second attempt).
ProviderRequest build_provider_request(Protocol protocol, const GenerateTextRequest& request,
                                       const std::string& base_url,
                                       const std::optional<std::string>& key, bool stream = true);

// The OpenAI-compatible `max_tokens`: nothing for the hosted "step-3" models,
// otherwise the limit clamped to 128..32768.
std::optional<std::uint32_t> openai_max_tokens(const std::string& base_url,
                                               const std::string& trimmed_model,
                                               std::uint32_t max_tokens);

// True when the Content-Type is printable ASCII and names "text/event-stream".
bool is_event_stream(const std::optional<std::string>& content_type);

// Text of a message content: a text, or the joined `text` of a list of parts;
// empty for any other value. A streamed delta is this text, white space alone
// included (a paragraph break is a delta of its own).
std::string content_text(const Json& content);

// content_text of a whole answer; nothing when it is blank.
std::optional<std::string> json_content_text(const Json& content);

struct ProviderDelta {
  std::string text;
  std::optional<std::uint32_t> input_tokens;
  std::optional<std::uint32_t> output_tokens;
};

// The delta and counts of one Anthropic ("anthropic") or Gemini (any other
// protocol text) stream event.
ProviderDelta parse_provider_response(const std::string& protocol, const Json& event);

// The counts of an OpenAI-compatible stream event's `usage` (`prompt_tokens`
// and `completion_tokens`); its text is left empty.
ProviderDelta openai_stream_usage(const Json& event);

// The error text when a stream event, or a whole OpenAI-compatible answer,
// says that the provider stopped the output short of its end: its content
// filter (OpenAI-compatible "content_filter", Gemini's safety stops and
// blocked prompts, Anthropic's "refusal") or its own lack of resources.
// Nothing for any other event, a stop at the end or at the limit included.
std::optional<std::string> stopped_short(Protocol protocol, const Json& event);

// The same for the `finish_reason` of an OpenAI-compatible choice.
std::optional<std::string> openai_stopped_short(const std::string& finish_reason);

}  // namespace inkmeadow::gateway
