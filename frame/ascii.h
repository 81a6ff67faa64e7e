// ASCII character classes for parsers of machine text (URLs, JSON): the same
// in every locale, unlike <cctype>'s.
#pragma once

namespace inkmeadow {

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

inline bool is_ascii_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace inkmeadow
