#include "backup/backup_names.h"

#include <cstdint>
#include <string>

#include "backup/backup_file_entry.h"
#include "frame/command.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

// A single path component that names a file: both separators are refused so
// that a name meant for another platform cannot reach a parent folder either.
bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

bool matches_backup_family(std::string_view name, NamePrefixes prefixes,
                           std::string_view extension) {
  if (!is_plain_file_name(name)) return false;
  for (const auto prefix : prefixes) {
    // The first prefix that fits decides.
    if (name.starts_with(prefix)) return name.ends_with(extension);
  }
  return false;
}

bool is_safe_backup_name(std::string_view name, NamePrefixes prefixes, std::string_view extension) {
  return is_valid_utf8(name) && matches_backup_family(name, prefixes, extension);
}

std::string backup_name_stem(std::string_view prefix, std::chrono::system_clock::time_point now) {
  const auto since_epoch = now.time_since_epoch();
  if (since_epoch.count() < 0) throw CommandError(kClockBeforeEpoch);
  const auto millis = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
  return std::string(prefix) + std::to_string(millis);
}

std::string backup_candidate_name(const std::string& stem, int n, std::string_view dot_extension) {
  std::string name = stem;
  if (n != 0) name += "-" + std::to_string(n);
  name += dot_extension;
  return name;
}

}  // namespace inkmeadow
