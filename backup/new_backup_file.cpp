#include "backup/new_backup_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>

#include "backup/atomic_file.h"
#include "backup/regular_file.h"
#include "frame/command.h"
#include "frame/os_error.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
// A writer holds its temporary file locked, so age only guards the moment
// between its creating the file and taking the lock.
constexpr time_t kStaleAfterSeconds = 60;

}  // namespace

NewBackupFile::NewBackupFile(const std::filesystem::path& folder, std::string_view prefix,
                             std::string_view extension, std::chrono::system_clock::time_point now,
                             const std::string& create_error_prefix)
    : folder_(folder),
      stem_(backup_name_stem(prefix, now)),
      dot_extension_("." + std::string(extension)) {
  for (number_ = 0; number_ < kBackupNameCandidates; ++number_) {
    const auto final_path = folder_ / backup_candidate_name(stem_, number_, dot_extension_);
    if (name_is_taken(final_path)) continue;
    auto temp = final_path;
    temp += kTempSuffix;
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      // Another writer is writing under this name (or a crash left its file).
      if (errno == EEXIST) continue;
      throw_os_error(create_error_prefix, errno);
    }
    FileDescriptor file(fd);
    if (::flock(fd, LOCK_EX) != 0) {
      const int error = errno;
      remove_quietly(temp);
      throw_os_error(create_error_prefix, error);
    }
    temp_ = std::move(temp);
    file_ = std::move(file);
    return;
  }
  throw CommandError("无法生成唯一备份文件名");
}

NewBackupFile::~NewBackupFile() {
  if (!committed_ && !temp_.empty()) remove_quietly(temp_);
}

void NewBackupFile::sync(const std::string& error_prefix) {
  if (::fsync(file_.get()) != 0) throw_os_error(error_prefix, errno);
}

std::filesystem::path NewBackupFile::commit(const std::string& error_prefix) {
  for (; number_ < kBackupNameCandidates; ++number_) {
    const auto final_path = folder_ / backup_candidate_name(stem_, number_, dot_extension_);
    if (rename_without_replacing(temp_, final_path, error_prefix)) {
      committed_ = true;
      sync_folder(folder_, error_prefix);
      return final_path;
    }
  }
  throw CommandError("无法生成唯一备份文件名");
}

void remove_stale_temporary_files(const std::filesystem::path& folder, NamePrefixes prefixes,
                                  std::string_view dot_extension) {
  struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
  };
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return;
  const int dir_fd = ::dirfd(dir.get());
  const time_t stale_before = std::time(nullptr) - kStaleAfterSeconds;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (!name.ends_with(kTempSuffix)) continue;
    if (!matches_backup_family(name.substr(0, name.size() - kTempSuffix.size()), prefixes,
                               dot_extension)) {
      continue;
    }
    const int fd = ::openat(dir_fd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_mtim.tv_sec > stale_before) continue;
    // A writer that is alive holds the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;
    ::unlinkat(dir_fd, entry->d_name, 0);
  }
}

}  // namespace inkmeadow
