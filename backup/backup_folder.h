// Listing and retention of the files of one backup family in a folder.
// Only regular files are listed or deleted: never folders, symbolic links,
// pipes or devices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "backup/backup_file_entry.h"
#include "backup/backup_names.h"

namespace inkmeadow {

// The family's files in `folder`, newest first (larger modifiedAt first, then
// the larger name; files dated after the present, from before the clock was
// set back, after all others). Files that cannot be inspected or whose names are not
// UTF-8 are left out. Throws CommandError with the system's text when the
// folder cannot be read.
std::vector<BackupFileEntry> list_dir_entries(const std::filesystem::path& folder,
                                              NamePrefixes prefixes, std::string_view extension);

// Deletes the oldest files of the family in `folder` (by last-write time, then
// name; files dated after the present, from before the clock was set back,
// first) until `keep` remain. `newest` is the file just written: it always stays
// and counts towards `keep`, whatever its time stamp says. Throws CommandError
// with the system's text when the folder cannot be read (nothing deleted) and
// "清理旧备份失败：" + the system's text of the first deletion that failed,
// once every other file beyond the newest `keep` has been deleted.
void prune_old_files(const std::filesystem::path& folder, NamePrefixes prefixes,
                     std::string_view extension, std::uint64_t keep,
                     const std::optional<std::filesystem::path>& newest = std::nullopt);

}  // namespace inkmeadow
