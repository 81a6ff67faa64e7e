/*
 * Finds lone UTF-16 surrogate escapes by jumping from backslash to backslash with memchr and
 * reading each escape's four hex digits. A high unit counts as paired only when a low unit follows
 * at once. The replace function writes fffd over the four digits, which keeps the same length, so
 * every later offset stays valid. The check function stops at the first find.
 */
#include "frame/json_surrogates.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace inkmeadow {

namespace {

constexpr std::size_t kEscapeLength = 6;  // \uXXXX

std::optional<unsigned> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The code unit of the "\uXXXX" escape at `at`, if there is one.
std::optional<unsigned> escaped_unit(std::string_view text, std::size_t at) {
  // The escape needs six bytes from at, and the size test comes first so that text[at + 1] is in
  // range.
  if (at + kEscapeLength > text.size() || text[at] != '\\' || text[at + 1] != 'u') {
    return std::nullopt;
  }
  unsigned unit = 0;
  for (std::size_t i = at + 2; i < at + kEscapeLength; ++i) {
    const auto digit = hex_value(text[i]);
    if (!digit) return std::nullopt;
    unit = unit * 16 + *digit;
  }
  return unit;
}

bool is_high(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Calls `found` with the position of each lone surrogate escape in `text`, in
// order, until it answers false.
template <typename Found>
void each_lone_surrogate_escape(std::string_view text, Found found) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char* backslash =
        static_cast<const char*>(std::memchr(text.data() + at, '\\', text.size() - at));
    if (backslash == nullptr) return;
    at = static_cast<std::size_t>(backslash - text.data());
    const auto unit = escaped_unit(text, at);
    if (!unit) {
      at += 2;  // any other escape, "\\" included, is two characters
      continue;
    }
    if (is_high(*unit)) {
      const auto next = escaped_unit(text, at + kEscapeLength);
      if (next && is_low(*next)) {
        at += 2 * kEscapeLength;
        continue;
      }
    }
    if ((is_high(*unit) || is_low(*unit)) && !found(at)) return;
    at += kEscapeLength;
  }
}

}  // namespace

void replace_lone_surrogate_escapes(char* data, std::size_t size) {
  each_lone_surrogate_escape(std::string_view(data, size), [data](std::size_t at) {
    std::memcpy(data + at + 2, "fffd", 4);
    return true;
  });
}

bool has_lone_surrogate_escape(std::string_view json_text) {
  bool found = false;
  each_lone_surrogate_escape(json_text, [&found](std::size_t) {
    found = true;
    return false;
  });
  return found;
}

}  // namespace inkmeadow
