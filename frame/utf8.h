// Character-wise views of UTF-8 text: characters are Unicode code points, and
// a cut never splits one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inkmeadow {

bool is_valid_utf8(std::string_view text);

// The first `count` characters of `text` (all of it when shorter).
std::string_view utf8_head(std::string_view text, std::size_t count);

// The last `count` characters of `text` (all of it when shorter).
std::string_view utf8_tail(std::string_view text, std::size_t count);

// The code points of `text`; each invalid sequence becomes U+FFFD.
std::u32string utf8_decode_lossy(std::string_view text);

// Appends the UTF-8 form of `code` (U+FFFD for a surrogate or a value beyond
// Unicode).
void append_utf8(std::string& out, char32_t code);

}  // namespace inkmeadow
