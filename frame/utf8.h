// Character-wise views of UTF-8 text: characters are Unicode code points, and
// a cut never splits one.
#pragma once

#include <cstddef>
#include <string_view>

namespace inkmeadow {

bool is_valid_utf8(std::string_view text);

// The first `count` characters of `text` (all of it when shorter).
std::string_view utf8_head(std::string_view text, std::size_t count);

// The last `count` characters of `text` (all of it when shorter).
std::string_view utf8_tail(std::string_view text, std::size_t count);

}  // namespace inkmeadow
