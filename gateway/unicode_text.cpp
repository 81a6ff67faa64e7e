#include "gateway/unicode_text.h"

#include <cstdint>
#include <optional>

namespace inkmeadow::gateway {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length of the well-formed UTF-8 sequence at `at` (0 when ill-formed or cut).
std::size_t sequence_length(std::string_view bytes, std::size_t at, char32_t* out = nullptr) {
  const auto b0 = static_cast<unsigned char>(bytes[at]);
  if (b0 < 0x80) {
    if (out) *out = b0;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[at + i]);
    if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (out) *out = value;
  return length;
}

// Walks valid UTF-8 text code point by code point.
template <typename Visit>
void for_each_code_point(std::string_view text, Visit visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t c = 0;
    std::size_t length = sequence_length(text, at, &c);
    if (length == 0) {
      length = 1;
      c = 0xFFFD;
    }
    if (!visit(at, length, c)) return;
    at += length;
  }
}

}  // namespace

std::string trim_white_space(std::string_view text) {
  std::optional<std::size_t> first;
  std::size_t end = 0;
  for_each_code_point(text, [&](std::size_t at, std::size_t length, char32_t c) {
    if (!is_white_space(c)) {
      if (!first) first = at;
      end = at + length;
    }
    return true;
  });
  if (!first) return {};
  return std::string(text.substr(*first, end - *first));
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

bool contains_white_space(std::string_view text) {
  bool found = false;
  for_each_code_point(text, [&](std::size_t, std::size_t, char32_t c) {
    found = is_white_space(c);
    return !found;
  });
  return found;
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string first_code_points(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  std::size_t seen = 0;
  for_each_code_point(text, [&](std::size_t at, std::size_t length, char32_t) {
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
    units += c >= 0x10000 ? 2 : 1;
    return true;
  });
  return units;
}

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = sequence_length(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string decode_utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t length = sequence_length(bytes, at);
    if (length > 0) {
      text.append(bytes.substr(at, length));
      at += length;
      continue;
    }
    // One replacement per maximal ill-formed prefix: skip the lead byte and
    // the continuation bytes that could still have followed it.
    text += kReplacement;
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    std::size_t skip = 1;
    std::size_t expected = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 1;
    while (skip < expected && at + skip < bytes.size()) {
      const auto b = static_cast<unsigned char>(bytes[at + skip]);
      if (b < 0x80 || b > 0xBF) break;
      // The second byte has narrower bounds for some lead bytes.
      if (skip == 1 && ((b0 == 0xE0 && b < 0xA0) || (b0 == 0xED && b > 0x9F) ||
                        (b0 == 0xF0 && b < 0x90) || (b0 == 0xF4 && b > 0x8F))) {
        break;
      }
      ++skip;
    }
    at += skip;
  }
  return text;
}

}  // namespace inkmeadow::gateway
