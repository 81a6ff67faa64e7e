// Strict readers of the OpenAI-compatible answer records: a whole chat answer
// and one streamed event. A required key that is missing, a listed key that
// occurs twice, or a value of the wrong JSON type makes the record unreadable;
// unlisted keys are ignored and null counts as absent for optional fields.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/command.h"
#include "gateway/json_document.h"

namespace inkmeadow::gateway {

class UnreadableRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ChatAnswer {
  bool has_choice = false;
  Json first_content;               // `content` of the first choice's message; null when absent
  std::string first_finish_reason;  // the first choice's, when it is a text
  std::optional<std::uint32_t> prompt_tokens;
  std::optional<std::uint32_t> completion_tokens;
};

// Reads a whole answer body; throws UnreadableRecord with the cause.
ChatAnswer read_chat_response(std::string_view body);

// Reads one stream event: the `content` of the first choice's delta (a null
// value when absent), or nullptr when the event is unreadable or has no
// choice. The content stays inside the event.
const Json* read_stream_delta(const JsonDocument& event);

}  // namespace inkmeadow::gateway
