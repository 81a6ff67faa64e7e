/*
 * Decodes a generation request from JSON, as an object keyed by field name or as an array of nine
 * values, and encodes a generation result back. One static table pairs each key with a reader that
 * checks the JSON type and stores the field; both forms walk it, so its order is the array form's
 * order and the order in which missing fields are reported. Every failure is a RecordError whose
 * message names the found and expected type or value.
 */
#include "gateway/generate_request.h"

#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "frame/command_args.h"

namespace inkmeadow::gateway {

namespace {

constexpr std::string_view kRecordName = "struct GenerateTextRequest";

[[noreturn]] void invalid_type(const Json& found, std::string_view expected) {
  throw RecordError(type_mismatch(found, expected));
}

std::string read_text(const Json& value) {
  if (!value.is_string()) invalid_type(value, "a string");
  return value.get<std::string>();
}

// Any JSON number is taken, integers included, narrowed through double to float.
float read_f32(const Json& value) {
  if (!value.is_number()) invalid_type(value, "f32");
  return static_cast<float>(value.get<double>());
}

// Only whole numbers written without a fraction or exponent fit the limit.
std::uint32_t read_u32(const Json& value) {
  // For example 4294967296 is refused as one above 4294967295.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > std::numeric_limits<std::uint32_t>::max()) {
      throw RecordError("invalid value: integer `" + std::to_string(number) + "`, expected u32");
    }
    return static_cast<std::uint32_t>(number);
  }
  // A non-negative signed integer is read again through the unsigned branch; 4096.5 falls through
  // to the type error.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return read_u32(Json(value.get<std::uint64_t>()));
  }
  if (value.is_number_integer()) {
    throw RecordError("invalid value: integer `" + std::to_string(value.get<std::int64_t>()) +
                      "`, expected u32");
  }
  invalid_type(value, "u32");
}

bool read_bool(const Json& value) {
  if (!value.is_boolean()) invalid_type(value, "a boolean");
  return value.get<bool>();
}

struct Field {
  std::string_view key;
  std::function<void(GenerateTextRequest&, const Json&)> read;
};

const std::array<Field, 9>& fields() {
  // Built once on first use; entry order is the array form's element order.
  static const std::array<Field, 9> table = {{
      {"providerId", [](auto& r, const Json& v) { r.provider_id = read_text(v); }},
      {"baseUrl", [](auto& r, const Json& v) { r.base_url = read_text(v); }},
      {"model", [](auto& r, const Json& v) { r.model = read_text(v); }},
      {"systemPrompt", [](auto& r, const Json& v) { r.system_prompt = read_text(v); }},
      {"userPrompt", [](auto& r, const Json& v) { r.user_prompt = read_text(v); }},
      {"temperature", [](auto& r, const Json& v) { r.temperature = read_f32(v); }},
      {"maxTokens", [](auto& r, const Json& v) { r.max_tokens = read_u32(v); }},
      {"apiKeyRequired", [](auto& r, const Json& v) { r.api_key_required = read_bool(v); }},
      {"protocol", [](auto& r, const Json& v) { r.protocol = read_text(v); }},
  }};
  return table;
}

}  // namespace

GenerateTextRequest decode_generate_text_request(const Json& value) {
  GenerateTextRequest request;
  const auto& table = fields();
  // Short arrays throw at the first missing index after the earlier fields are read; an array of
  // 10 reads all nine and then throws "invalid length 10, expected fewer elements in array".
  if (value.is_array()) {
    const std::size_t count = value.size();
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (i >= count) {
        throw RecordError("invalid length " + std::to_string(count) + ", expected " +
                          std::string(kRecordName) + " with 9 elements");
      }
      table[i].read(request, value[i]);
    }
    if (count > table.size()) {
      throw RecordError("invalid length " + std::to_string(count) +
                        ", expected fewer elements in array");
    }
    return request;
  }
  if (!value.is_object()) invalid_type(value, kRecordName);

  // Members are visited in ascending byte order of their keys (the order of
  // the parsed object); the first bad one decides the cause.
  std::array<bool, 9> seen{};
  // Keys not in the table are ignored.
  for (const auto& [key, member] : value.items()) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].key == key) {
        table[i].read(request, member);
        seen[i] = true;
        break;
      }
    }
  }
  // Only the first missing field, in table order, is reported.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!seen[i]) throw RecordError("missing field `" + std::string(table[i].key) + "`");
  }
  return request;
}

OrderedJson to_json(const GenerateTextResult& result) {
  OrderedJson json = OrderedJson::object();
  json["content"] = result.content;
  // An empty count becomes JSON null; OrderedJson keeps the keys in the order they are set.
  json["promptTokens"] = result.prompt_tokens ? OrderedJson(*result.prompt_tokens) : nullptr;
  json["completionTokens"] =
      result.completion_tokens ? OrderedJson(*result.completion_tokens) : nullptr;
  return json;
}

}  // namespace inkmeadow::gateway
