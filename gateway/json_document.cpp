#include "gateway/json_document.h"

#include <vector>

namespace inkmeadow::gateway {

JsonDocument parse_json_document(std::string_view text) {
  struct Frame {
    bool is_object;
    std::string path;
    std::set<std::string> keys;
    std::string last_key;
  };
  JsonDocument document;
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
  document.value = Json::parse(text.begin(), text.end(), callback);
  return document;
}

}  // namespace inkmeadow::gateway
