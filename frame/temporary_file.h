// The program's own temporary files, and the clean-up of those a crash left.
//
// A writer creates its temporary file exclusively (never through a link) and
// holds it locked (flock) until it has renamed it to its final name or removed
// it. A file with a writer's temporary name that no process holds, and that
// has not been written for a while, was left by a process that died:
// `remove_abandoned_temporary_files` deletes it, together with the side files
// SQLite keeps beside a database it writes ("-journal", "-wal", "-shm").
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/file_descriptor.h"

namespace inkmeadow {

// The longest file name most Linux file systems take, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// `name` cut to at most `max_bytes` bytes at a character boundary.
std::string fit_file_name(std::string_view name, std::size_t max_bytes = kMaxFileNameBytes);

// A hidden temporary name for a file to be named `final_name`: "." + the
// final name (cut as needed) + `tag`, within kMaxFileNameBytes.
std::string temporary_name_for(std::string_view final_name, std::string_view tag);

// Renames `from` to `to` (each relative to its folder descriptor, AT_FDCWD for
// paths) unless `to` exists. Answers false when it does; throws CommandError
// with `error_prefix` + the system's text on any other failure.
bool rename_no_replace(int from_dir, const char* from, int to_dir, const char* to,
                       const std::string& error_prefix);

class TemporaryFile {
 public:
  // Creates `name` (relative to the folder descriptor `dir_fd`, or a path with
  // AT_FDCWD) exclusively, without following a link, and locks it. Nothing
  // when the name is taken; throws CommandError with `error_prefix` + the
  // system's text on any other failure.
  static std::optional<TemporaryFile> create(int dir_fd, std::string name,
                                             const std::string& error_prefix);
  // Removes the file unless it was renamed away.
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return file_.get(); }
  const std::string& name() const { return name_; }

  // Flushes the file's data and metadata. Throws `error_prefix` + the text.
  void sync(const std::string& error_prefix);

  // Renames the file to `target` (relative to the same folder) unless that
  // name is taken; answers false then. Throws `error_prefix` + the text.
  bool commit_to(const std::string& target, const std::string& error_prefix);

  // Renames the file over `target`, replacing what is there.
  void commit_over(const std::string& target, const std::string& error_prefix);

 private:
  TemporaryFile(int dir_fd, std::string name, FileDescriptor file)
      : dir_fd_(dir_fd), name_(std::move(name)), file_(std::move(file)) {}
  int dir_fd_;
  std::string name_;
  FileDescriptor file_;
  bool committed_ = false;
};

// Deletes, in `folder` (at `dir_fd` when it is not AT_FDCWD), the regular files
// that `is_own` accepts, that no process holds locked and whose last write is
// more than `stale_after` away from the present (long ago, or dated ahead by a
// clock since set back); then the SQLite side files of such names whose main
// file is gone. Links, folders, pipes and devices are never
// touched nor followed. Failures are ignored: the files are only clutter.
void remove_abandoned_temporary_files(const std::filesystem::path& folder,
                                      const std::function<bool(std::string_view)>& is_own,
                                      std::chrono::seconds stale_after);
void remove_abandoned_temporary_files_at(int dir_fd,
                                         const std::function<bool(std::string_view)>& is_own,
                                         std::chrono::seconds stale_after);

// A writer holds its temporary file locked, so age only guards the moment
// between its creating the file and taking the lock.
inline constexpr std::chrono::seconds kTemporaryFileStaleAfter{60};

}  // namespace inkmeadow
