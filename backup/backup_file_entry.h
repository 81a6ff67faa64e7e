// The record that describes one backup or snapshot file to the page.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

struct BackupFileEntry {
  std::string filename;           // the file's own name, UTF-8
  std::uint64_t size = 0;         // bytes
  std::uint64_t modified_at = 0;  // last write, whole seconds since the Unix epoch

  // {"filename", "size", "modifiedAt"} in that order.
  OrderedJson to_json() const;
};

// The record of an existing file (links are followed). Throws CommandError
// with the system's text when the file cannot be inspected, and
// "备份文件名不是有效 Unicode" when its name is not UTF-8.
BackupFileEntry backup_file_entry(const std::filesystem::path& path);

// A listing as the page receives it: an array of the entries' objects.
OrderedJson entries_to_json(const std::vector<BackupFileEntry>& entries);

// The text of a clock that reads a time before the Unix epoch.
inline constexpr const char* kClockBeforeEpoch = "system time is before the Unix epoch";

}  // namespace inkmeadow
