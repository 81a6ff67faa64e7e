/*
 * Reads version texts for update checks. release_version drops a leading "v" and the build
 * metadata, splits off the pre-release, and turns the rest into numbers through version_parts and
 * piece_value. is_newer_version compares those numbers first, then compares equal-numbered
 * pre-releases identifier by identifier through is_earlier_pre_release and compare_identifier.
 * is_version_text is a separate, stricter check that does not share this parsing.
 */
#include "update/version.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace inkmeadow::update {

namespace {

// Digits accumulate in 64 bits and the total is checked after each one, so it never overflows;
// "4294967296" exceeds the 32-bit maximum and yields 0.
std::uint32_t piece_value(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return 0;
  std::uint64_t value = 0;
  for (const char c : piece) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
  }
  return static_cast<std::uint32_t>(value);
}

struct ReleaseVersion {
  std::vector<std::uint32_t> numbers;
  std::optional<std::string_view> pre_release;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Example: "v1.2-rc.1+b5" loses the "v" (only when a digit follows it) and is cut at the "+" to
// "1.2-rc.1". It is then cut at the "-" after "2", giving numbers [1, 2] and pre-release "rc.1".
// Both scans start at index 1, so a leading "+" or "-" never cuts.
ReleaseVersion release_version(std::string_view text) {
  if (text.size() > 1 && (text.front() == 'v' || text.front() == 'V') && is_digit(text[1])) {
    text.remove_prefix(1);
  }
  // A "+" that opens a piece is the piece's sign, not build metadata.
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == '+' && text[at - 1] != '.') {
      text = text.substr(0, at);
      break;
    }
  }
  ReleaseVersion version;
  for (std::size_t at = 1; at < text.size(); ++at) {
    // A "-" after a non-digit stays in its piece, so "1.x-2" has no pre-release and reads as [1,
    // 0].
    if (text[at] == '-' && is_digit(text[at - 1])) {
      version.pre_release = text.substr(at + 1);
      text = text.substr(0, at);
      break;
    }
  }
  version.numbers = version_parts(text);
  return version;
}

bool is_number(std::string_view identifier) {
  return !identifier.empty() && std::all_of(identifier.begin(), identifier.end(), is_digit);
}

// Compares two pre-release identifiers: -1, 0 or 1.
int compare_identifier(std::string_view a, std::string_view b) {
  const bool a_number = is_number(a);
  const bool b_number = is_number(b);
  if (a_number != b_number) return a_number ? -1 : 1;
  if (a_number) {
    // By value, whatever their length: leading zeros count for nothing.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    // With the zeros stripped, the longer digit string is larger, and digit strings of equal
    // length compare correctly as text. For example, "010" against "9" becomes "10" against "9",
    // giving 1. An all-zero identifier becomes empty.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  }
  const int order = a.compare(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// True when `a` sorts before `b`. Identifiers are compared pairwise until one differs or either
// list ends; after that only a shorter `a` counts as earlier, so equal lists give false.
bool is_earlier_pre_release(std::string_view a, std::string_view b) {
  while (true) {
    const auto a_dot = a.find('.');
    const auto b_dot = b.find('.');
    const int order = compare_identifier(a.substr(0, a_dot), b.substr(0, b_dot));
    if (order != 0) return order < 0;
    if (a_dot == std::string_view::npos || b_dot == std::string_view::npos) {
      return a_dot == std::string_view::npos && b_dot != std::string_view::npos;
    }
    a.remove_prefix(a_dot + 1);
    b.remove_prefix(b_dot + 1);
  }
}

}  // namespace

// Empty text or empty pieces give zeros: "" is [0] and "1..2" is [1, 0, 2].
std::vector<std::uint32_t> version_parts(std::string_view version) {
  std::vector<std::uint32_t> parts;
  while (true) {
    const auto dot = version.find('.');
    parts.push_back(piece_value(version.substr(0, dot)));
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

// The first "+" starts the build metadata, and the first "-" before it starts the pre-release,
// whose identifiers may themselves contain "-". A "v" is dropped even without a digit after it,
// and leading zeros are allowed.
bool is_version_text(std::string_view text) {
  if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
  const auto identifiers = [](std::string_view part) {
    if (part.empty()) return false;
    while (true) {
      const auto dot = part.find('.');
      const auto identifier = part.substr(0, dot);
      if (identifier.empty()) return false;
      for (const char c : identifier) {
        if (!is_digit(c) && c != '-' && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) {
          return false;
        }
      }
      if (dot == std::string_view::npos) return true;
      part.remove_prefix(dot + 1);
    }
  };
  const auto plus = text.find('+');
  if (plus != std::string_view::npos) {
    if (!identifiers(text.substr(plus + 1))) return false;
    text = text.substr(0, plus);
  }
  const auto minus = text.find('-');
  if (minus != std::string_view::npos) {
    if (!identifiers(text.substr(minus + 1))) return false;
    text = text.substr(0, minus);
  }
  while (true) {
    const auto dot = text.find('.');
    const auto number = text.substr(0, dot);
    if (number.empty() || !std::all_of(number.begin(), number.end(), is_digit)) return false;
    // The length check comes first, so std::stoull never sees more than ten digits and cannot
    // throw out_of_range.
    if (number.size() > 10 || std::stoull(std::string(number)) > 4294967295ULL) return false;
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

bool is_newer_version(std::string_view offered, std::string_view current) {
  const auto a = release_version(offered);
  const auto b = release_version(current);
  if (a.numbers != b.numbers) {
    return std::lexicographical_compare(b.numbers.begin(), b.numbers.end(), a.numbers.begin(),
                                        a.numbers.end());
  }
  // With equal numbers, a release is newer only than a pre-release of itself, and a pre-release is
  // never newer than its release: "2.0" offered against "2.0-beta" gives true, and the reverse
  // gives false.
  if (!a.pre_release) return b.pre_release.has_value();
  if (!b.pre_release) return false;
  return is_earlier_pre_release(*b.pre_release, *a.pre_release);
}

}  // namespace inkmeadow::update
