/*
 * UTF-8 handling under the strict definition: utf8_sequence_length decides well-formedness one
 * sequence at a time, and validation, lossy decoding and the header's per-character walk all build
 * on it. Cutting and counting functions instead step by lead bytes, treating every
 * non-continuation byte as the start of a character. append_utf8 goes the other way, encoding one
 * code point. Two lossy paths exist: decode_utf8_lossy replaces each maximal ill-formed prefix
 * once, while utf8_decode_lossy replaces each bad byte.
 */
#include "frame/utf8.h"

#include <cstdint>

namespace inkmeadow {

namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
bool is_continuation(char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80; }

// The three-byte UTF-8 form of U+FFFD.
constexpr char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace

// The value gathers six bits per continuation byte: for E4 B8 AD it starts at 0x4, becomes 0x138
// after B8 and 0x4E2D after AD. The caller must keep `at` below bytes.size(), since bytes[at] is
// read unchecked.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at, char32_t* code_point) {
  const auto b0 = static_cast<std::uint8_t>(bytes[at]);
  if (b0 < 0x80) {
    if (code_point) *code_point = b0;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  // The second byte's bounds exclude overlong forms, surrogates and values
  // beyond U+10FFFF.
  std::uint8_t low = 0x80, high = 0xBF;
  // C0 and C1 would only start overlong two-byte forms; lone continuation bytes 80..BF and F5..FF
  // fall to the final branch and give 0.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
    // E0 with a second byte below A0 would encode less than U+0800; ED above 9F would encode
    // surrogates D800..DFFF.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
    // F0 below 90 would encode less than U+10000; F4 above 8F would exceed U+10FFFF.
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input counts as ill-formed even when the bytes present
  // are fine.
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[at + i]);
    // The second byte's range always lies within 80..BF, so this test also checks it is a
    // continuation byte.
    if (i == 1 ? (b < low || b > high) : !is_continuation(bytes[at + i])) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (code_point) *code_point = value;
  return length;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text, at);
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
    const std::size_t length = utf8_sequence_length(bytes, at);
    if (length > 0) {
      text.append(bytes.substr(at, length));
      at += length;
      continue;
    }
    // One replacement per maximal ill-formed prefix: the lead byte and the
    // continuation bytes that could still have followed it.
    text += kReplacement;
    const auto b0 = static_cast<std::uint8_t>(bytes[at]);
    // Lead bytes C2 and up expect their full length; continuation bytes, C0 and C1 expect 1. For
    // E4 B8 62 the prefix E4 B8 gets one replacement and 62 survives; for ED A0 80 the A0 breaks
    // at the first step, giving three replacements.
    const std::size_t expected = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 1;
    std::size_t skip = 1;
    while (skip < expected && at + skip < bytes.size()) {
      const auto b = static_cast<std::uint8_t>(bytes[at + skip]);
      if (!is_continuation(bytes[at + skip])) break;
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

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool is_direction_control(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// A byte-wise scan is enough because bytes below 0x80 never occur inside a multi-byte sequence;
// tab and line breaks count as controls.
bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c <= 0x1F || c == 0x7F) return true;
    // C1 controls U+0080..U+009F are written C2 80..C2 9F.
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<std::uint8_t>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// Counts lead and ASCII bytes, so for ill-formed text a stray lead byte counts as a character and
// stray continuation bytes are not counted.
std::size_t utf8_length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (!is_continuation(byte)) ++count;
  }
  return count;
}

// Unlike decode_utf8_lossy, each ill-formed byte becomes its own U+FFFD: E4 B8 cut short gives
// two.
std::u32string utf8_decode_lossy(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for_each_code_point(text, [&](std::size_t, std::size_t, char32_t code) {
    codes.push_back(code);
    return true;
  });
  return codes;
}

// For U+00E9 this writes 0xC0|3 = C3 and 0x80|0x29 = A9.
void append_utf8(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string_view utf8_head(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_continuation(text[i])) continue;
    // Stops at the lead byte of character count+1, so the head ends just before it; count 0 gives
    // an empty view.
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

// text[end] is in range because text is longer than max_bytes. For "a中😀b" with 3 bytes, end steps
// back from 3 over two continuation bytes to 1, giving "a".
std::string_view utf8_head_bytes(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  while (end > 0 && is_continuation(text[end])) --end;
  return text.substr(0, end);
}

std::string_view utf8_tail(std::string_view text, std::size_t count) {
  // An empty view at the end, since the loop would otherwise find no character to stop at.
  if (count == 0) return text.substr(text.size());
  std::size_t seen = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (is_continuation(text[i])) continue;
    if (++seen == count) return text.substr(i);
  }
  return text;
}

}  // namespace inkmeadow
