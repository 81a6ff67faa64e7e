/*
 * Reads and copies regular files without following a final symlink and without waiting on pipes.
 * open_regular_file_at opens a file and checks its type and size. read_to_end then enforces the
 * same bound again, because the size fstat saw may grow. copy_regular_file streams into an already
 * open descriptor and carries over the source's times.
 */
#include "backup/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "backup/atomic_file.h"
#include "frame/command.h"
#include "frame/os_error.h"

namespace inkmeadow {

std::string read_regular_file(const std::filesystem::path& path, std::size_t max_bytes) {
  return read_regular_file_at(AT_FDCWD, path.c_str(), max_bytes);
}

std::string read_regular_file_at(int folder_fd, const char* name, std::size_t max_bytes) {
  return read_to_end(open_regular_file_at(folder_fd, name, max_bytes), max_bytes);
}

RegularFile open_regular_file_at(int folder_fd, const char* name, std::size_t max_bytes) {
  // Non-blocking, so that opening a pipe cannot wait for a writer.
  RegularFile file{
      FileDescriptor(::openat(folder_fd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)),
      {}};
  if (file.fd.get() < 0) throw CommandError(os_error_text(errno));
  if (::fstat(file.fd.get(), &file.info) != 0) throw CommandError(os_error_text(errno));
  // Directories are checked before the regular-file test, so they report EISDIR rather than
  // EINVAL.
  if (S_ISDIR(file.info.st_mode)) throw CommandError(os_error_text(EISDIR));
  if (!S_ISREG(file.info.st_mode)) throw CommandError(os_error_text(EINVAL));
  // For example, a 100-byte file with a bound of 99 fails here with EFBIG before any read.
  if (static_cast<std::uint64_t>(file.info.st_size) > max_bytes) {
    throw CommandError(os_error_text(EFBIG));
  }
  return file;
}

std::string read_to_end(const RegularFile& file, std::size_t max_bytes) {
  std::string text;
  // The reservation is capped by max_bytes, whatever size fstat reported.
  text.reserve(std::min(static_cast<std::size_t>(file.info.st_size), max_bytes));
  char buffer[64 * 1024];
  while (true) {
    const ssize_t count = ::read(file.fd.get(), buffer, sizeof buffer);
    if (count < 0) {
      // An interrupted read is retried instead of being reported.
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    if (count == 0) break;
    // The file may grow while it is read.
    if (text.size() + static_cast<std::size_t>(count) > max_bytes) {
      throw CommandError(os_error_text(EFBIG));
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

void copy_regular_file(const std::filesystem::path& from, int to_fd,
                       const std::string& error_prefix) {
  const auto fail = [&](int error_number) { throw_os_error(error_prefix, error_number); };
  FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (source.get() < 0) fail(errno);
  struct stat info {};
  if (::fstat(source.get(), &info) != 0) fail(errno);
  if (!S_ISREG(info.st_mode)) fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  char buffer[256 * 1024];
  while (true) {
    const ssize_t count = ::read(source.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (count == 0) break;
    write_fully(to_fd, std::string_view(buffer, static_cast<std::size_t>(count)), error_prefix);
  }
  // The access and modification times are set after the data is written, because writing would
  // update the modification time again.
  const timespec times[2] = {info.st_atim, info.st_mtim};
  if (::futimens(to_fd, times) != 0) fail(errno);
}

bool is_regular_file_no_follow(const std::filesystem::path& path) {
  struct stat info {};
  // A link to a regular file answers false, since lstat describes the link itself.
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool name_is_taken(const std::filesystem::path& path) {
  struct stat info {};
  // Any entry counts as taken, dangling links included. An lstat failure of any kind answers not
  // taken.
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace inkmeadow
