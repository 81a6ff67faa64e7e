#include "update/version.h"

#include <algorithm>
#include <limits>

namespace inkmeadow::update {

namespace {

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

}  // namespace

std::vector<std::uint32_t> version_parts(std::string_view version) {
  std::vector<std::uint32_t> parts;
  while (true) {
    const auto dot = version.find('.');
    parts.push_back(piece_value(version.substr(0, dot)));
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

bool is_newer_version(std::string_view offered, std::string_view current) {
  const auto a = version_parts(offered);
  const auto b = version_parts(current);
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

}  // namespace inkmeadow::update
