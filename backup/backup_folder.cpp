#include "backup/backup_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "backup/write_time.h"
#include "frame/command.h"
#include "frame/os_error.h"

namespace inkmeadow {

namespace {

struct FamilyFile {
  std::string name;  // raw bytes as the file system gives them
  timespec modified{};
};

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The regular files of `folder` whose names belong to the family. Folders,
// links, pipes, sockets and devices are skipped (a pipe opened for its
// metadata or content would hang the caller), as are entries that cannot be
// inspected.
std::vector<FamilyFile> gather_family_files(const std::filesystem::path& folder,
                                            NamePrefixes prefixes, std::string_view extension) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) throw CommandError(os_error_text(errno));
  const int dir_fd = ::dirfd(dir.get());
  std::vector<FamilyFile> files;
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) {
      if (errno != 0) throw CommandError(os_error_text(errno));
      break;
    }
    const std::string_view name(entry->d_name);
    if (!matches_backup_family(name, prefixes, extension)) continue;
    struct stat info {};
    if (::fstatat(dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode)) continue;
    files.push_back(FamilyFile{std::string(name), info.st_mtim});
  }
  return files;
}

// Last-write times are compared in 100-nanosecond ticks, the resolution that
// backup folders copied from other systems keep; within one tick the name decides.
bool older(const FamilyFile& a, const FamilyFile& b) {
  if (a.modified.tv_sec != b.modified.tv_sec) return a.modified.tv_sec < b.modified.tv_sec;
  const auto a_ticks = a.modified.tv_nsec / 100;
  const auto b_ticks = b.modified.tv_nsec / 100;
  if (a_ticks != b_ticks) return a_ticks < b_ticks;
  return a.name < b.name;
}

}  // namespace

std::vector<BackupFileEntry> list_dir_entries(const std::filesystem::path& folder,
                                              NamePrefixes prefixes, std::string_view extension) {
  const timespec now = present();
  std::vector<std::pair<bool, BackupFileEntry>> listed;
  for (const auto& file : gather_family_files(folder, prefixes, extension)) {
    try {
      listed.emplace_back(dated_ahead(file.modified, now), backup_file_entry(folder / file.name));
    } catch (const CommandError&) {
      // Not UTF-8, gone meanwhile or dated before the epoch: left out.
    }
  }
  std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return b.first;
    if (a.second.modified_at != b.second.modified_at) {
      return a.second.modified_at > b.second.modified_at;
    }
    return a.second.filename > b.second.filename;
  });
  std::vector<BackupFileEntry> entries;
  entries.reserve(listed.size());
  for (auto& [ahead, entry] : listed) entries.push_back(std::move(entry));
  return entries;
}

void prune_old_files(const std::filesystem::path& folder, NamePrefixes prefixes,
                     std::string_view extension, std::uint64_t keep,
                     const std::optional<std::filesystem::path>& newest) {
  auto files = gather_family_files(folder, prefixes, extension);
  if (files.size() <= keep) return;
  std::uint64_t excess = files.size() - keep;
  const timespec now = present();
  std::sort(files.begin(), files.end(), [&](const FamilyFile& a, const FamilyFile& b) {
    const bool a_ahead = dated_ahead(a.modified, now);
    if (a_ahead != dated_ahead(b.modified, now)) return a_ahead;
    return older(a, b);
  });
  const std::string kept_name = newest ? newest->filename().string() : std::string();
  std::optional<std::string> failure;
  for (const auto& file : files) {
    if (excess == 0) break;
    // Equal or skewed time stamps can rank the file just written among the
    // oldest; deleting it would lose the backup the caller is about to report.
    if (newest && file.name == kept_name) continue;
    const auto path = folder / file.name;
    // A file that cannot go (one the author marked immutable) is passed over:
    // stopping there, every later backup would add a file that stays.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && !failure) {
      failure = os_error_text(errno);
    }
    --excess;
  }
  if (failure) throw CommandError("清理旧备份失败：" + *failure);
}

}  // namespace inkmeadow
