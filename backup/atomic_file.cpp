/*
 * Replaces a file's content so that a crash or a failed step never leaves a half-written target.
 * replace_file_atomically chains the other helpers in a fixed order: it removes any old temporary
 * entry, creates the temporary file exclusively, writes it all, flushes and closes it, renames it
 * over the target, and then flushes the folder. Each step throws CommandError with its own prefix.
 * On a CommandError the temporary entry is unlinked before the error is rethrown.
 */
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

void write_fully(int fd, std::string_view data, const std::string& error_prefix) {
  while (!data.empty()) {
    // A write may take fewer bytes than asked, so the loop moves past what was written and tries
    // again.
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw_os_error(error_prefix, errno);
    }
    // Treating 0 as an EIO error keeps the loop from spinning forever.
    if (written == 0) throw_os_error(error_prefix, EIO);  // no progress
    data.remove_prefix(static_cast<std::size_t>(written));
  }
}

void sync_existing_file(const std::filesystem::path& path, const std::string& error_prefix) {
  // With no O_CREAT, a missing file fails here with ENOENT; O_NOFOLLOW refuses a link in the last
  // component.
  FileDescriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  if (file.get() < 0) throw_os_error(error_prefix, errno);
  if (::fsync(file.get()) != 0) throw_os_error(error_prefix, errno);
  // Errors from earlier writes can first show up at close, so they are reported too.
  if (file.close() != 0) throw_os_error(error_prefix, errno);
}

// File systems that cannot flush a folder report EINVAL; there is nothing more
// to do on those.
void sync_folder(const std::filesystem::path& folder, const std::string& error_prefix) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) throw_os_error(error_prefix, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) throw_os_error(error_prefix, errno);
}

void remove_quietly(const std::filesystem::path& path) noexcept { ::unlink(path.c_str()); }

void remove_entry(const std::filesystem::path& path, const std::string& error_prefix) {
  // A missing entry counts as success, so clearing an absent temporary file is fine.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw_os_error(error_prefix, errno);
}

std::filesystem::path parent_folder(const std::filesystem::path& path) {
  auto parent = path.parent_path();
  // A bare name such as "file.json" has an empty parent and gives "."; "/a/b.json" gives "/a".
  return parent.empty() ? std::filesystem::path(".") : parent;
}

namespace {

// Creates `temp` exclusively, without following a link, writes and flushes it.
void write_new_file(const std::filesystem::path& temp, std::string_view data,
                    const AtomicWriteTexts& texts) {
  FileDescriptor file(
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (file.get() < 0) throw_os_error(texts.create, errno);
  write_fully(file.get(), data, texts.write);
  if (::fsync(file.get()) != 0) throw_os_error(texts.sync, errno);
  if (file.close() != 0) throw_os_error(texts.sync, errno);
}

}  // namespace

void replace_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                             std::string_view data, const AtomicWriteTexts& texts) {
  // Clears what an earlier failed run left behind; otherwise O_EXCL would refuse the name.
  remove_entry(temp, texts.create);
  try {
    write_new_file(temp, data, texts);
    // rename swaps the name itself: a link at `target` is replaced, not written through, and a
    // folder there fails with EISDIR.
    if (::rename(temp.c_str(), target.c_str()) != 0) throw_os_error(texts.commit, errno);
    // Makes the new name durable; until the folder is flushed the rename may not survive a crash.
    sync_folder(parent_folder(target), texts.commit);
  } catch (const CommandError&) {
    remove_quietly(temp);
    throw;
  }
}

}  // namespace inkmeadow
