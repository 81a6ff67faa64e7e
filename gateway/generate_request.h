// The two records of one model call: the request the page sends to
// `generate_text` and the result it answers with.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "frame/command.h"

namespace inkmeadow::gateway {

struct GenerateTextRequest {
  std::string provider_id;
  std::string base_url;
  std::string model;
  std::string system_prompt;
  std::string user_prompt;
  float temperature = 0;
  std::uint32_t max_tokens = 0;
  bool api_key_required = false;
  std::string protocol;
};

struct GenerateTextResult {
  std::string content;
  std::optional<std::uint32_t> prompt_tokens;
  std::optional<std::uint32_t> completion_tokens;
};

// A request value that does not have the record's form; the text says why
// (a wrong type, a value out of range, a wrong length or a missing field).
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the record from its object form (the page's) or its array form (the
// nine fields in order). Text fields are kept exactly as sent.
GenerateTextRequest decode_generate_text_request(const Json& value);

// {"content", "promptTokens", "completionTokens"} in that order; an absent
// count is written as null.
OrderedJson to_json(const GenerateTextResult& result);

}  // namespace inkmeadow::gateway
