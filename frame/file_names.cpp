#include "frame/file_names.h"

namespace inkmeadow {

std::string hex_upper(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::string sanitize_file_name(std::string_view title) {
  // The nine characters are ASCII, and ASCII bytes never occur inside a
  // multi-byte UTF-8 character, so a byte-wise walk replaces whole characters.
  std::string name;
  name.reserve(title.size());
  for (char c : title) {
    switch (c) {
      case '"':
      case '*':
      case '/':
      case ':':
      case '<':
      case '>':
      case '?':
      case '\\':
      case '|':
        name.push_back('_');
        break;
      default:
        name.push_back(c);
    }
  }
  return name;
}

}  // namespace inkmeadow
