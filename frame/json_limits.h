// Parsing JSON that came from outside the program (a page message, a
// provider's answer, a file): the nesting depth and, where asked, the size are
// bounded before any value is built, so that no later recursive walk over the
// value (copy, comparison, dump) can run out of stack.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/command.h"

namespace inkmeadow {

// Deep enough for every document the program writes, shallow enough for every
// recursive walk over a value.
inline constexpr std::size_t kJsonDepthLimit = 256;

// A text refused for its nesting depth, its size or a repeated key; what()
// says which.
class JsonLimitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses one JSON value whose arrays and objects nest at most `max_depth`
// levels ("[]" is one level). Throws JsonLimitError when the text nests deeper
// (the parse stops there) and Json::parse_error when it is not JSON.
Json parse_json_limited(std::string_view text, std::size_t max_depth = kJsonDepthLimit);

// As above, and `observe` sees every parse event after the depth check (the
// event, and the key or value it carries). For readers that need more than the
// value, such as repeated keys; an exception it throws ends the parse.
Json parse_json_limited(std::string_view text, std::size_t max_depth,
                        const Json::parser_callback_t& observe);

// The same, refusing first a text longer than `max_bytes`.
Json parse_json_limited(std::string_view text, std::size_t max_depth, std::size_t max_bytes,
                        const Json::parser_callback_t& observe = {});

// A command call's argument text, as the page or a tool sends it: nested at
// most kJsonDepthLimit levels, and no object names a key twice (JSON.stringify
// never writes that, and which of two values a reader takes is a guess: a PDF
// request with two titles). Throws JsonLimitError saying what was refused, and
// Json::parse_error when the text is not JSON.
Json parse_command_arguments(std::string_view text);

// "JSON nested deeper than 256 levels"
std::string json_depth_error_text(std::size_t max_depth);

}  // namespace inkmeadow
