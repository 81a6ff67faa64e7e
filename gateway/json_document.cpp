#include "gateway/json_document.h"

#include <optional>
#include <vector>

#include "frame/json_limits.h"

namespace inkmeadow::gateway {

JsonDocument parse_json_document(std::string_view text) {
  // One frame per open container. Paths and key sets are kept only for the
  // tracked containers, so the work stays linear in the text however deep or
  // wide it is.
  struct Frame {
    bool is_object;
    std::optional<std::string> path;  // absent: not tracked
    std::set<std::string> keys;
    std::string last_key;
  };
  JsonDocument document;
  std::vector<Frame> stack;
  const auto observe = [&](int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        std::optional<std::string> path;
        if (stack.empty()) {
          path = "";
        } else if (const Frame& parent = stack.back();
                   parent.path && static_cast<std::size_t>(depth) < kTrackedDepth &&
                   parent.last_key.size() <= kTrackedKeyBytes) {
          path = *parent.path + "/" + (parent.is_object ? parent.last_key : "*");
        }
        stack.push_back({event == Json::parse_event_t::object_start, std::move(path), {}, {}});
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!stack.empty()) stack.pop_back();
        break;
      case Json::parse_event_t::key: {
        Frame& frame = stack.back();
        if (!frame.path) break;
        const auto& key = parsed.get_ref<const std::string&>();
        if (key.size() > kTrackedKeyBytes) {
          frame.last_key = key.substr(0, kTrackedKeyBytes + 1);  // marks the key untracked
          break;
        }
        if (!frame.keys.insert(key).second) document.duplicates.insert({*frame.path, key});
        frame.last_key = key;
        break;
      }
      default:
        break;
    }
    return true;
  };
  document.value = parse_json_limited(text, kJsonDepthLimit, observe);
  return document;
}

}  // namespace inkmeadow::gateway
