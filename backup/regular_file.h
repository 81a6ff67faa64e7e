// Reading and inspecting files that the backup commands did not create
// themselves (a backup picked by name, a file in a shared sync folder): links
// are never followed and anything but a regular file is refused, so a link or a
// pipe planted under the expected name can neither redirect nor hang a read.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "frame/file_descriptor.h"

namespace inkmeadow {

// A regular file open for reading, with its status as it was opened.
struct RegularFile {
  FileDescriptor fd;
  struct stat info;
};

// Opens the entry `name` of the open folder `folder_fd` (AT_FDCWD: a path)
// for reading, refusing what read_regular_file_at refuses before it reads,
// with the same texts.
RegularFile open_regular_file_at(int folder_fd, const char* name, std::size_t max_bytes);

// The bytes of the open `file` from where it stands to its end, at most
// `max_bytes` ("File too large").
std::string read_to_end(const RegularFile& file, std::size_t max_bytes);

// The whole content of the regular file `path`, at most `max_bytes` long.
// Throws CommandError with the system's text: a link gives "Too many levels of
// symbolic links", a folder "Is a directory", a pipe or device "Invalid
// argument", a longer file "File too large".
std::string read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

// The same for the entry `name` of the open folder `folder_fd`.
std::string read_regular_file_at(int folder_fd, const char* name, std::size_t max_bytes);

// Copies the bytes of the regular file `from` (not followed when a link) into
// the open, empty file `to_fd` and gives it `from`'s last-write time. Throws
// CommandError with `error_prefix` + the system's text.
void copy_regular_file(const std::filesystem::path& from, int to_fd,
                       const std::string& error_prefix);

// Whether `path` itself (not a link's target) is an existing regular file.
bool is_regular_file_no_follow(const std::filesystem::path& path);

// Whether something (a file, a folder, a link, even a dangling one) has the
// name `path`.
bool name_is_taken(const std::filesystem::path& path);

// The largest workspace document the backup commands read back: far above a
// 1,500-chapter novel with its versions, and small enough to hold in memory.
inline constexpr std::size_t kMaxWorkspaceFileBytes = std::size_t{512} * 1024 * 1024;

}  // namespace inkmeadow
