// Small UTF-8 text helpers shared by the gateway: Unicode white-space trims and
// code-point cuts (validation and lossy decoding are frame/utf8.h's).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inkmeadow::gateway {

// Removes Unicode White_Space characters at both ends.
std::string trim_white_space(std::string_view text);
// Removes white space and characters that take no room (a zero-width space, a
// byte-order mark) at both ends: what a text copied from a web page may carry.
std::string trim_invisible(std::string_view text);
// True when the text holds nothing but Unicode White_Space characters.
bool is_blank(std::string_view text);
// True when `text` contains a Unicode White_Space character anywhere.
bool contains_white_space(std::string_view text);
// ASCII letters A to Z turned to lower case; every other byte unchanged.
std::string ascii_lower(std::string_view text);
// The first `count` code points of valid UTF-8 text (all of it when shorter).
std::string first_code_points(std::string_view text, std::size_t count);
// The number of UTF-16 code units that valid UTF-8 text takes.
std::size_t utf16_length(std::string_view text);

}  // namespace inkmeadow::gateway
