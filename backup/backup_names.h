// Which file names belong to a backup family, and the names of new files.
//
// A family is a folder, one or more name prefixes and one extension, such as
// "auto-" and ".json" in the backups folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace inkmeadow {

using NamePrefixes = std::span<const std::string_view>;

// Whether `name` is a plain file name of the family: valid UTF-8, no folder
// part, not "." or "..", starting with one of `prefixes` and ending with
// `extension` (given with its dot, compared case-sensitively).
bool is_safe_backup_name(std::string_view name, NamePrefixes prefixes, std::string_view extension);

// The same test without the UTF-8 rule, for names found on disk whose bytes
// are kept as they are.
bool matches_backup_family(std::string_view name, NamePrefixes prefixes,
                           std::string_view extension);

// The first part of every candidate name of a new file: prefix + the
// milliseconds of `now` since the Unix epoch. Throws CommandError with the
// clock's text when `now` lies before the epoch.
std::string backup_name_stem(std::string_view prefix, std::chrono::system_clock::time_point now);

// Candidate `n` of a new file's name: stem + `dot_extension` for n = 0, else
// stem + "-" + n + `dot_extension`. Candidates run from 0 to 999.
std::string backup_candidate_name(const std::string& stem, int n, std::string_view dot_extension);
inline constexpr int kBackupNameCandidates = 1000;

}  // namespace inkmeadow
