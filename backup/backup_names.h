// Which file names belong to a backup family, and free names for new files.
//
// A family is a folder, one or more name prefixes and one extension, such as
// "auto-" and ".json" in the backups folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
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

// A free path in `folder`: prefix + milliseconds of `now` + "." + extension
// (given without its dot), else the same with "-1" to "-999" after the
// milliseconds. The name is chosen, not reserved. Throws CommandError with
// "无法生成唯一备份文件名" when all 1,000 names exist, or the clock's text when
// `now` lies before the Unix epoch.
std::filesystem::path unique_backup_name(const std::filesystem::path& folder,
                                         std::string_view prefix, std::string_view extension,
                                         std::chrono::system_clock::time_point now);

}  // namespace inkmeadow
