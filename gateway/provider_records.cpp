#include "gateway/provider_records.h"

#include <limits>
#include <set>
#include <vector>

#include "frame/command_args.h"

namespace inkmeadow::gateway {

namespace {

// The parsed document and every (container path, key) that occurs twice; a
// path names object members by key and array elements by "*".
struct ParsedDocument {
  Json value;
  std::set<std::pair<std::string, std::string>> duplicates;
};

ParsedDocument parse_tracking_duplicates(std::string_view text) {
  struct Frame {
    bool is_object;
    std::string path;
    std::set<std::string> keys;
    std::string last_key;
  };
  ParsedDocument document;
  std::vector<Frame> stack;
  auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        std::string path;
        if (!stack.empty()) {
          const Frame& parent = stack.back();
          path = parent.path + "/" + (parent.is_object ? parent.last_key : "*");
        }
        stack.push_back({event == Json::parse_event_t::object_start, path, {}, {}});
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!stack.empty()) stack.pop_back();
        break;
      case Json::parse_event_t::key: {
        Frame& frame = stack.back();
        const auto key = parsed.get<std::string>();
        if (!frame.keys.insert(key).second) document.duplicates.insert({frame.path, key});
        frame.last_key = key;
        break;
      }
      default:
        break;
    }
    return true;
  };
  try {
    document.value = Json::parse(text.begin(), text.end(), callback);
  } catch (const Json::exception& error) {
    throw UnreadableRecord(error.what());
  }
  return document;
}

class RecordReader {
 public:
  explicit RecordReader(const ParsedDocument& document) : document_(document) {}

  // The member `key` of the record at `path`; nullptr when absent.
  const Json* member(const Json& record, const std::string& path, const std::string& key,
                     std::string_view record_name) const {
    if (!record.is_object()) {
      throw UnreadableRecord(type_mismatch(record, "struct " + std::string(record_name)));
    }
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
  const ParsedDocument& document_;
};

const Json& require_list(const Json& value, std::string_view what) {
  if (!value.is_array()) {
    throw UnreadableRecord(type_mismatch(value, "a sequence of " + std::string(what)));
  }
  return value;
}

std::optional<std::uint32_t> read_count(const Json* value) {
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0 &&
      value->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
    return static_cast<std::uint32_t>(value->get<std::uint64_t>());
  }
  throw UnreadableRecord(type_mismatch(*value, "u32"));
}

}  // namespace

ChatAnswer read_chat_response(std::string_view body) {
  const ParsedDocument document = parse_tracking_duplicates(body);
  const RecordReader reader(document);
  const Json& root = document.value;
  ChatAnswer answer;
  const Json& choices =
      require_list(reader.required(root, "", "choices", "ChatResponse"), "ChatChoice");
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Json& message = reader.required(choices[i], "/choices/*", "message", "ChatChoice");
    const Json* content =
        reader.member(message, "/choices/*/message", "content", "ChatResponseMessage");
    if (i == 0) {
      answer.has_choice = true;
      answer.first_content = content ? *content : Json();
    }
  }
  const Json* usage = reader.member(root, "", "usage", "ChatResponse");
  if (usage != nullptr && !usage->is_null()) {
    answer.prompt_tokens =
        read_count(reader.member(*usage, "/usage", "prompt_tokens", "ChatUsage"));
    answer.completion_tokens =
        read_count(reader.member(*usage, "/usage", "completion_tokens", "ChatUsage"));
  }
  return answer;
}

std::optional<Json> read_stream_delta(std::string_view event_text) {
  try {
    const ParsedDocument document = parse_tracking_duplicates(event_text);
    const RecordReader reader(document);
    const Json& choices = require_list(
        reader.required(document.value, "", "choices", "StreamResponse"), "StreamChoice");
    std::optional<Json> first;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const Json& delta = reader.required(choices[i], "/choices/*", "delta", "StreamChoice");
      const Json* content = reader.member(delta, "/choices/*/delta", "content", "StreamDelta");
      if (i == 0) first = content ? *content : Json();
    }
    return first;
  } catch (const UnreadableRecord&) {
    return std::nullopt;
  }
}

}  // namespace inkmeadow::gateway
