#include "backup/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "frame/command.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"

namespace inkmeadow {

namespace {

[[noreturn]] void fail(const std::string& prefix, int error_number) {
  throw CommandError(prefix + os_error_text(error_number));
}

void write_all(int fd, std::string_view data, const std::string& error_prefix) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(error_prefix, errno);
    }
    if (written == 0) fail(error_prefix, EIO);  // no progress
    data.remove_prefix(static_cast<std::size_t>(written));
  }
}

void sync_and_close(FileDescriptor& file, const std::string& error_prefix) {
  if (::fsync(file.get()) != 0) fail(error_prefix, errno);
  if (file.close() != 0) fail(error_prefix, errno);
}

// Makes a rename inside `folder` durable. File systems that cannot flush a
// folder report EINVAL; there is nothing more to do on those.
void sync_folder(const std::filesystem::path& folder, const std::string& error_prefix) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) fail(error_prefix, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) fail(error_prefix, errno);
}

void rename_without_replacing(const std::filesystem::path& temp,
                              const std::filesystem::path& target,
                              const std::string& error_prefix) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) fail(error_prefix, errno);
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing
  // target just the same.
  if (::link(temp.c_str(), target.c_str()) != 0) fail(error_prefix, errno);
  ::unlink(temp.c_str());
}

std::filesystem::path parent_folder(const std::filesystem::path& path) {
  auto parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

void write_synced_file(const std::filesystem::path& path, std::string_view data, TempFileMode mode,
                       const AtomicWriteTexts& texts) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
  flags |= mode == TempFileMode::kCreateNew ? O_EXCL : O_TRUNC;
  FileDescriptor file(::open(path.c_str(), flags, 0666));
  if (file.get() < 0) fail(texts.create, errno);
  write_all(file.get(), data, texts.write);
  sync_and_close(file, texts.sync);
}

void sync_existing_file(const std::filesystem::path& path, const std::string& error_prefix) {
  FileDescriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (file.get() < 0) fail(error_prefix, errno);
  sync_and_close(file, error_prefix);
}

void commit_file(const std::filesystem::path& temp, const std::filesystem::path& target,
                 CommitMode mode, const std::string& error_prefix) {
  if (mode == CommitMode::kKeepExisting) {
    rename_without_replacing(temp, target, error_prefix);
  } else if (::rename(temp.c_str(), target.c_str()) != 0) {
    fail(error_prefix, errno);
  }
  sync_folder(parent_folder(target), error_prefix);
}

void remove_quietly(const std::filesystem::path& path) noexcept {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) ::unlink(path.c_str());
}

void write_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                           std::string_view data, TempFileMode temp_mode, CommitMode commit_mode,
                           const AtomicWriteTexts& texts) {
  try {
    write_synced_file(temp, data, temp_mode, texts);
    commit_file(temp, target, commit_mode, texts.commit);
  } catch (const CommandError&) {
    remove_quietly(temp);
    throw;
  }
}

}  // namespace inkmeadow
