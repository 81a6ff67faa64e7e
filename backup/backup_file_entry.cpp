/*
 * Builds the page's record of one backup file from stat, which follows links, and turns a list of
 * such records into a JSON array of objects keyed filename, size, modifiedAt in that order.
 */
#include "backup/backup_file_entry.h"

#include <sys/stat.h>

#include <cerrno>

#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

OrderedJson BackupFileEntry::to_json() const {
  OrderedJson entry = OrderedJson::object();
  entry["filename"] = filename;
  entry["size"] = size;
  entry["modifiedAt"] = modified_at;
  return entry;
}

OrderedJson entries_to_json(const std::vector<BackupFileEntry>& entries) {
  OrderedJson list = OrderedJson::array();
  for (const auto& entry : entries) list.push_back(entry.to_json());
  return list;
}

BackupFileEntry backup_file_entry(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw CommandError(os_error_text(errno));
  BackupFileEntry entry;
  entry.filename = path.filename().string();
  if (!is_valid_utf8(entry.filename)) throw CommandError("备份文件名不是有效 Unicode");
  // A negative second count would wrap to a huge value in the unsigned cast below, so it is
  // refused first.
  if (info.st_mtim.tv_sec < 0) throw CommandError(kClockBeforeEpoch);
  entry.size = static_cast<std::uint64_t>(info.st_size);
  entry.modified_at = static_cast<std::uint64_t>(info.st_mtim.tv_sec);
  return entry;
}

}  // namespace inkmeadow
