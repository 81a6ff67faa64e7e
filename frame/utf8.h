// Character-wise views of UTF-8 text: characters are Unicode code points, and
// a cut never splits one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inkmeadow {

// The length of the well-formed UTF-8 sequence at `at` (0 when it is
// ill-formed or cut off), with its code point in `code_point` when asked.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at,
                                 char32_t* code_point = nullptr);

bool is_valid_utf8(std::string_view text);

// Decodes bytes as UTF-8, replacing each maximal ill-formed sequence by
// U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);

// Calls visit(offset, length, code_point) for each character of `text` in
// order, while it answers true; an ill-formed byte is visited on its own as
// U+FFFD.
template <typename Visit>
void for_each_code_point(std::string_view text, Visit&& visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t c = 0;
    std::size_t length = utf8_sequence_length(text, at, &c);
    if (length == 0) {
      length = 1;
      c = 0xFFFD;
    }
    if (!visit(at, length, c)) return;
    at += length;
  }
}

// True when the text holds a C0 control (U+0000..U+001F, tab and line breaks
// included), DEL or a C1 control (U+0080..U+009F).
bool has_control_character(std::string_view text);

// A Unicode White_Space character.
bool is_white_space(char32_t c);

// A mark, embedding, override or isolate of the writing direction. Kept in a
// file name, one turns the end of the name round in the file manager
// ("报告" U+202E "gpj.exe" shows as "报告exe.jpg"), so the file looks like
// another kind.
bool is_direction_control(char32_t c);

// The number of characters of valid UTF-8 text.
std::size_t utf8_length(std::string_view text);

// The first `count` characters of `text` (all of it when shorter).
std::string_view utf8_head(std::string_view text, std::size_t count);

// The longest head of `text` of at most `max_bytes` bytes that ends on a
// character boundary: a file name cut to fit never ends in a broken character.
std::string_view utf8_head_bytes(std::string_view text, std::size_t max_bytes);

// The last `count` characters of `text` (all of it when shorter).
std::string_view utf8_tail(std::string_view text, std::size_t count);

// The code points of `text`; each invalid sequence becomes U+FFFD.
std::u32string utf8_decode_lossy(std::string_view text);

// Appends the UTF-8 form of `code` (U+FFFD for a surrogate or a value beyond
// Unicode).
void append_utf8(std::string& out, char32_t code);

}  // namespace inkmeadow
