/*
 * Parses outside JSON through a parser callback that refuses any object or array that opens at a
 * depth of max_depth or more. The parse therefore stops before the too-deep value is built. The
 * size overload checks the byte count first and then takes the depth path, and the two-argument
 * form passes an empty observer. parse_command_arguments adds an observer that keeps one key set
 * per open container and refuses a key repeated within one object.
 */
#include "frame/json_limits.h"

#include <unordered_set>
#include <vector>

#include "frame/utf8.h"

namespace inkmeadow {

namespace {

bool opens_container(Json::parse_event_t event) {
  return event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
}

}  // namespace

std::string json_depth_error_text(std::size_t max_depth) {
  return "JSON nested deeper than " + std::to_string(max_depth) + " levels";
}

Json parse_json_limited(std::string_view text, std::size_t max_depth,
                        const Json::parser_callback_t& observe) {
  // The parser itself keeps its open containers on the heap; the callback's
  // depth counts the containers open around the one that starts.
  const auto limited = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // depth counts the containers already open. With max_depth 2, "[[1]]" passes because its inner
    // array opens at depth 1, and "[[[1]]]" throws at depth 2. The check runs before observe, so
    // an observer never sees a refused container.
    if (opens_container(event) && static_cast<std::size_t>(depth) >= max_depth) {
      throw JsonLimitError(json_depth_error_text(max_depth));
    }
    return observe ? observe(depth, event, parsed) : true;
  };
  return Json::parse(text.begin(), text.end(), limited);
}

Json parse_json_limited(std::string_view text, std::size_t max_depth) {
  return parse_json_limited(text, max_depth, Json::parser_callback_t());
}

Json parse_json_limited(std::string_view text, std::size_t max_depth, std::size_t max_bytes,
                        const Json::parser_callback_t& observe) {
  // The test is strictly greater, so a text of exactly max_bytes bytes is parsed.
  if (text.size() > max_bytes) {
    throw JsonLimitError("JSON text of " + std::to_string(text.size()) +
                         " bytes is larger than the limit of " + std::to_string(max_bytes) +
                         " bytes");
  }
  return parse_json_limited(text, max_depth, observe);
}

Json parse_command_arguments(std::string_view text) {
  // The keys seen so far in each open container (none are kept for arrays).
  std::vector<std::unordered_set<std::string>> open;
  const auto observe = [&open](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // Arrays get an empty set too. Each end event then pops the set of the container it
        // closes, and a key always lands in its own object's set.
        open.emplace_back();
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key: {
        const auto& key = parsed.get_ref<const std::string&>();
        // A failed insert means the key was already seen in this object. The message quotes at
        // most 64 characters of it, dumped as a JSON string.
        if (!open.empty() && !open.back().insert(key).second) {
          constexpr std::size_t kShownKeyCharacters = 64;
          const Json shown(std::string(utf8_head(key, kShownKeyCharacters)));
          throw JsonLimitError("the key " +
                               shown.dump(-1, ' ', false, Json::error_handler_t::replace) +
                               " occurs twice in one object");
        }
        break;
      }
      default:
        break;
    }
    return true;
  };
  return parse_json_limited(text, kJsonDepthLimit, observe);
}

}  // namespace inkmeadow
