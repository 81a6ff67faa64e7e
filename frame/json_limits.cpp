#include "frame/json_limits.h"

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
  if (text.size() > max_bytes) {
    throw JsonLimitError("JSON text of " + std::to_string(text.size()) +
                         " bytes is larger than the limit of " + std::to_string(max_bytes) +
                         " bytes");
  }
  return parse_json_limited(text, max_depth, observe);
}

}  // namespace inkmeadow
