/*
 * Strictly reads an OpenAI-compatible chat answer or stream event from a JsonDocument whose parse
 * also recorded duplicate keys by path. RecordReader checks every member it looks up against those
 * duplicates and against the record's JSON type. read_chat_response validates every choice before
 * taking the first one's content and finish reason and the usage counts, and turns parse failures
 * into UnreadableRecord. read_stream_delta applies the same checks but returns nullptr instead of
 * throwing.
 */
#include "gateway/provider_records.h"

#include <limits>
#include <vector>

#include "frame/command_args.h"
#include "frame/json_limits.h"

namespace inkmeadow::gateway {

namespace {

class RecordReader {
 public:
  explicit RecordReader(const JsonDocument& document) : document_(document) {}

  // The member `key` of the record at `path`; nullptr when absent.
  const Json* member(const Json& record, const std::string& path, const std::string& key,
                     std::string_view record_name) const {
    // The type is checked before duplicates, and the error message names the expected struct.
    if (!record.is_object()) {
      throw UnreadableRecord(type_mismatch(record, "struct " + std::string(record_name)));
    }
    // A repeated key fails even when the field is optional and even when it is absent from
    // `record` itself.
    if (document_.duplicates.count({path, key}) != 0) {
      throw UnreadableRecord("duplicate field `" + key + "`");
    }
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
  }

  const Json& required(const Json& record, const std::string& path, const std::string& key,
                       std::string_view record_name) const {
    const Json* value = member(record, path, key, record_name);
    if (value == nullptr) throw UnreadableRecord("missing field `" + key + "`");
    return *value;
  }

 private:
  // Only a reference is held, so the document must outlive the reader; both callers keep them as
  // locals of the same scope.
  const JsonDocument& document_;
};

const Json& require_list(const Json& value, std::string_view what) {
  if (!value.is_array()) {
    throw UnreadableRecord(type_mismatch(value, "a sequence of " + std::string(what)));
  }
  return value;
}

// Absent or null gives nullopt. Negative numbers, floats, strings, and values above 4294967295
// (for example 5000000000) throw.
std::optional<std::uint32_t> read_count(const Json* value) {
  if (value == nullptr || value->is_null()) return std::nullopt;
  // The signed test comes first so that a negative value is rejected before it is read as
  // unsigned.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0 &&
      value->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
    return static_cast<std::uint32_t>(value->get<std::uint64_t>());
  }
  throw UnreadableRecord(type_mismatch(*value, "u32"));
}

}  // namespace

ChatAnswer read_chat_response(std::string_view body) {
  JsonDocument document;
  try {
    document = parse_json_document(body);
  } catch (const Json::exception& error) {
    throw UnreadableRecord(error.what());
  } catch (const JsonLimitError& error) {
    throw UnreadableRecord(error.what());
  }
  const RecordReader reader(document);
  const Json& root = document.value;
  ChatAnswer answer;
  const Json& choices =
      require_list(reader.required(root, "", "choices", "ChatResponse"), "ChatChoice");
  // Every choice is checked: a missing message or a repeated content key
  // anywhere makes the whole answer unreadable.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Json& message = reader.required(choices[i], "/choices/*", "message", "ChatChoice");
    // The result is unused: the call only enforces that the message is an object and holds at most
    // one `content`.
    reader.member(message, "/choices/*/message", "content", "ChatResponseMessage");
  }
  // An empty `choices` list is readable: has_choice is false and first_content stays null.
  answer.has_choice = !choices.empty();
  const Json* usage = reader.member(root, "", "usage", "ChatResponse");
  // A null `usage` counts as absent; when it is present, each count is read strictly by
  // read_count.
  if (usage != nullptr && !usage->is_null()) {
    answer.prompt_tokens =
        read_count(reader.member(*usage, "/usage", "prompt_tokens", "ChatUsage"));
    answer.completion_tokens =
        read_count(reader.member(*usage, "/usage", "completion_tokens", "ChatUsage"));
  }
  if (answer.has_choice) {
    const Json& first = choices[0];
    // A finish_reason that is not text is ignored rather than rejected.
    if (const auto reason = first.find("finish_reason");
        reason != first.end() && reason->is_string()) {
      answer.first_finish_reason = reason->get<std::string>();
    }
    // The document is this function's own: the content moves out of it.
    Json& message = document.value.at("choices").at(0).at("message");
    if (const auto content = message.find("content"); content != message.end()) {
      answer.first_content = std::move(*content);
    }
  }
  return answer;
}

const Json* read_stream_delta(const JsonDocument& document) {
  // A static null value, so a first delta without `content` gives a valid non-null pointer that
  // outlives this call. This tells "no content" apart from nullptr for "unreadable".
  static const Json kAbsent;
  try {
    const RecordReader reader(document);
    const Json& choices = require_list(
        reader.required(document.value, "", "choices", "StreamResponse"), "StreamChoice");
    const Json* first = nullptr;
    // Every choice is validated although only the first is used; an empty list leaves `first` as
    // nullptr.
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const Json& delta = reader.required(choices[i], "/choices/*", "delta", "StreamChoice");
      const Json* content = reader.member(delta, "/choices/*/delta", "content", "StreamDelta");
      // The pointer points into `document`, so it is valid only while the event document lives.
      if (i == 0) first = content ? content : &kAbsent;
    }
    return first;
  } catch (const UnreadableRecord&) {
    return nullptr;
  }
}

}  // namespace inkmeadow::gateway
