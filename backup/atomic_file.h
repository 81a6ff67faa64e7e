// Writing files so that a reader never sees a half-written one: the data goes
// to a temporary file beside the target, is flushed to disk, and the temporary
// file is renamed over the target, after which the folder is flushed too.
// Temporary files are always created afresh and never through a link, so a
// link planted under a temporary name (in a folder shared with other tools)
// cannot make a write land in its target.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace inkmeadow {

// The error prefixes of the steps of one kind of file, each followed by the
// system's text (for example "写入临时备份失败：").
struct AtomicWriteTexts {
  std::string create;
  std::string write;
  std::string sync;
  std::string commit;
};

// Writes all of `data` to the open file `fd` (an interrupted write is
// repeated, one that makes no progress fails). Throws CommandError with
// `error_prefix` + the system's text.
void write_fully(int fd, std::string_view data, const std::string& error_prefix);

// Opens an existing file for writing and flushes it to disk. Throws
// CommandError with `error_prefix` + the system's text.
void sync_existing_file(const std::filesystem::path& path, const std::string& error_prefix);

// Makes renames inside `folder` durable. Throws CommandError with
// `error_prefix` + the system's text.
void sync_folder(const std::filesystem::path& folder, const std::string& error_prefix);

// Deletes `path` itself (a link, not its target) when it exists; failures are
// ignored (clean-up after a failed write).
void remove_quietly(const std::filesystem::path& path) noexcept;

// Removes whatever has the name `path` (a link itself, never its target);
// nothing there is no error. Throws CommandError with `error_prefix` + the
// system's text.
void remove_entry(const std::filesystem::path& path, const std::string& error_prefix);

// Replaces `target` with `data`: whatever lies at `temp` is removed, `temp` is
// created anew (exclusively, not following links), written, flushed and
// renamed over `target`, and the folder is flushed. When a step fails `temp`
// is removed and the step's error is thrown; `target` is then unchanged.
void replace_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                             std::string_view data, const AtomicWriteTexts& texts);

// The folder a path lies in ("." for a bare name).
std::filesystem::path parent_folder(const std::filesystem::path& path);

}  // namespace inkmeadow
