#include "gateway/number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace inkmeadow::gateway {

namespace {

// Lays out the shortest digits: plain decimals for moderate exponents (a whole
// number keeps ".0"), scientific form ("1.5e-7", "1e30") beyond them.
// `max_integer_digits` and `min_exponent` differ between 32 and 64 bits.
template <typename Float>
std::string layout(Float value, int max_integer_digits, int min_exponent) {
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)error;
  std::string_view text(buffer, end - buffer);
  std::string out;
  if (text.front() == '-') {
    out = "-";
    text.remove_prefix(1);
  }
  const auto e_at = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e_at)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(text.data() + e_at + 1 + (text[e_at + 1] == '+' ? 1 : 0),
                  text.data() + text.size(), exponent);
  const int length = static_cast<int>(digits.size());
  const int kk = exponent + 1;  // position of the decimal point
  const int k = kk - length;
  if (0 <= k && kk <= max_integer_digits) {
    out += digits + std::string(k, '0') + ".0";
  } else if (0 < kk && kk <= max_integer_digits) {
    out += digits.substr(0, kk) + "." + digits.substr(kk);
  } else if (min_exponent < kk && kk <= 0) {
    out += "0." + std::string(-kk, '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (length > 1) out += "." + digits.substr(1);
    out += "e" + std::to_string(kk - 1);
  }
  return out;
}

}  // namespace

std::string format_float32(float value) { return layout(value, 13, -6); }

std::string format_float64(double value) { return layout(value, 16, -5); }

}  // namespace inkmeadow::gateway
