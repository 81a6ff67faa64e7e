#include "frame/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <memory>
#include <vector>

#include "frame/command.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

constexpr std::array<std::string_view, 3> kSqliteSideSuffixes{"-journal", "-wal", "-shm"};

// Removes `name` when it is a regular file that nobody holds locked and whose
// last write is more than `stale_after` seconds away from `now`, and still the
// same file when it goes. A date that far ahead was set before the clock was
// set back: the file is older than anything written since. Closer to the
// present either way, a writer may just have created it (on a shared folder,
// under another machine's clock) and not yet taken its lock.
void remove_if_abandoned(int dir_fd, const char* name, time_t now, time_t stale_after) {
  const int fd = ::openat(dir_fd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return;
  FileDescriptor file(fd);
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  const time_t written = opened.st_mtim.tv_sec;
  if (written > now - stale_after && written - now <= stale_after) return;
  // A writer that is alive holds the lock.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return;
  struct stat named {};
  if (::fstatat(dir_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) return;
  ::unlinkat(dir_fd, name, 0);
}

bool exists_at(int dir_fd, const std::string& name) {
  struct stat info {};
  return ::fstatat(dir_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

}  // namespace

std::string fit_file_name(std::string_view name, std::size_t max_bytes) {
  return std::string(utf8_head_bytes(name, max_bytes));
}

std::string temporary_name_for(std::string_view final_name, std::string_view tag) {
  const std::size_t room = kMaxFileNameBytes - 1 - std::min(tag.size(), kMaxFileNameBytes - 1);
  return "." + fit_file_name(final_name, room) + std::string(tag);
}

bool rename_no_replace(int from_dir, const char* from, int to_dir, const char* to,
                       const std::string& error_prefix) {
  if (::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw_os_error(error_prefix, errno);
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing
  // target just the same.
  if (::linkat(from_dir, from, to_dir, to, 0) != 0) {
    if (errno == EEXIST) return false;
    throw_os_error(error_prefix, errno);
  }
  ::unlinkat(from_dir, from, 0);
  return true;
}

std::optional<TemporaryFile> TemporaryFile::create(int dir_fd, std::string name,
                                                   const std::string& error_prefix) {
  const int fd =
      ::openat(dir_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return std::nullopt;
    throw_os_error(error_prefix, errno);
  }
  FileDescriptor file(fd);
  if (::flock(fd, LOCK_EX) != 0) {
    const int error = errno;
    ::unlinkat(dir_fd, name.c_str(), 0);
    throw_os_error(error_prefix, error);
  }
  return TemporaryFile(dir_fd, std::move(name), std::move(file));
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : dir_fd_(other.dir_fd_),
      name_(std::move(other.name_)),
      file_(std::move(other.file_)),
      committed_(other.committed_) {
  other.committed_ = true;  // the moved-from object removes nothing
}

TemporaryFile::~TemporaryFile() {
  if (!committed_) ::unlinkat(dir_fd_, name_.c_str(), 0);
}

void TemporaryFile::sync(const std::string& error_prefix) {
  if (::fsync(file_.get()) != 0) throw_os_error(error_prefix, errno);
}

bool TemporaryFile::commit_to(const std::string& target, const std::string& error_prefix) {
  if (!rename_no_replace(dir_fd_, name_.c_str(), dir_fd_, target.c_str(), error_prefix)) {
    return false;
  }
  committed_ = true;
  return true;
}

void TemporaryFile::commit_over(const std::string& target, const std::string& error_prefix) {
  if (::renameat(dir_fd_, name_.c_str(), dir_fd_, target.c_str()) != 0) {
    throw_os_error(error_prefix, errno);
  }
  committed_ = true;
}

void remove_abandoned_temporary_files_at(int dir_fd,
                                         const std::function<bool(std::string_view)>& is_own,
                                         std::chrono::seconds stale_after) {
  struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
  };
  const int own_fd = ::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
  if (own_fd < 0) return;
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(own_fd));
  if (!dir) {
    ::close(own_fd);
    return;
  }
  ::rewinddir(dir.get());
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  const time_t now = std::time(nullptr);
  const time_t stale = stale_after.count();
  for (const auto& name : names) {
    if (is_own(name)) remove_if_abandoned(dir_fd, name.c_str(), now, stale);
  }
  // SQLite's side files of a temporary database, once the database is gone.
  for (const auto& name : names) {
    for (const auto suffix : kSqliteSideSuffixes) {
      if (!name.ends_with(suffix)) continue;
      const std::string main = name.substr(0, name.size() - suffix.size());
      if (is_own(main) && !exists_at(dir_fd, main)) {
        remove_if_abandoned(dir_fd, name.c_str(), now, stale);
      }
    }
  }
}

void remove_abandoned_temporary_files(const std::filesystem::path& folder,
                                      const std::function<bool(std::string_view)>& is_own,
                                      std::chrono::seconds stale_after) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return;
  remove_abandoned_temporary_files_at(dir.get(), is_own, stale_after);
}

}  // namespace inkmeadow
