/*
 * Implements the gateway's UTF-8 helpers on top of for_each_code_point. Its callback gets each
 * code point's byte offset, byte length and value, and a false return stops the walk. The trims
 * keep the byte span from the first kept code point to the end of the last kept one, while the
 * other helpers count or cut by code points.
 */
#include "gateway/unicode_text.h"

#include <cstdint>
#include <optional>

#include "frame/utf8.h"

namespace inkmeadow::gateway {

namespace {

// `text` without the characters at both ends for which `drop` holds.
template <typename Drop>
std::string trim_where(std::string_view text, Drop drop) {
  // `first` stays empty when every code point is dropped, which gives an empty string. Dropped
  // characters inside the text stay, because `end` only moves past kept ones: " a b " becomes "a
  // b".
  std::optional<std::size_t> first;
  std::size_t end = 0;
  for_each_code_point(text, [&](std::size_t at, std::size_t length, char32_t c) {
    if (!drop(c)) {
      if (!first) first = at;
      end = at + length;
    }
    return true;
  });
  if (!first) return {};
  return std::string(text.substr(*first, end - *first));
}

// Characters that take no room: zero-width space, non-joiner and joiner, word
// joiner, and the byte-order mark.
bool is_zero_width(char32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

}  // namespace

std::string trim_white_space(std::string_view text) {
  return trim_where(text, [](char32_t c) { return is_white_space(c); });
}

std::string trim_invisible(std::string_view text) {
  return trim_where(text, [](char32_t c) { return is_white_space(c) || is_zero_width(c); });
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

bool contains_white_space(std::string_view text) {
  bool found = false;
  for_each_code_point(text, [&](std::size_t, std::size_t, char32_t c) {
    // The walk stops at the first white space; on empty text `found` stays false.
    found = is_white_space(c);
    return !found;
  });
  return found;
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes of multi-byte UTF-8 characters fall outside 'A'..'Z' and pass through unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string first_code_points(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  std::size_t seen = 0;
  for_each_code_point(text, [&](std::size_t at, std::size_t length, char32_t) {
    // The walk stops before the (count+1)th code point. A count of 0 gives empty text; "日本語" with
    // a count of 2 gives its first 6 bytes.
    if (seen == count) return false;
    ++seen;
    end = at + length;
    return true;
  });
  return std::string(text.substr(0, end));
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for_each_code_point(text, [&](std::size_t, std::size_t, char32_t c) {
    // Code points above U+FFFF need a surrogate pair, so U+1F600 counts 2.
    units += c >= 0x10000 ? 2 : 1;
    return true;
  });
  return units;
}

}  // namespace inkmeadow::gateway
