// Writing files so that a reader never sees a half-written one: the data goes
// to a temporary file beside the target, is flushed to disk, and the temporary
// file is renamed over the target, after which the folder is flushed too.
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

enum class TempFileMode {
  kCreateNew,  // fail when the temporary file already exists
  kTruncate,   // reuse and truncate an existing temporary file
};

enum class CommitMode {
  kKeepExisting,     // fail when the target exists meanwhile
  kReplaceExisting,  // replace the target
};

// Creates `path`, writes all of `data`, flushes data and metadata and closes
// it. Throws CommandError with the matching prefix of `texts`.
void write_synced_file(const std::filesystem::path& path, std::string_view data, TempFileMode mode,
                       const AtomicWriteTexts& texts);

// Opens an existing file for writing and flushes it to disk. Throws
// CommandError with `error_prefix` + the system's text.
void sync_existing_file(const std::filesystem::path& path, const std::string& error_prefix);

// Renames `temp` to `target` and flushes their folder. Throws CommandError
// with `error_prefix` + the system's text.
void commit_file(const std::filesystem::path& temp, const std::filesystem::path& target,
                 CommitMode mode, const std::string& error_prefix);

// Deletes `path` when it exists; failures are ignored (clean-up after a
// failed write).
void remove_quietly(const std::filesystem::path& path) noexcept;

// The whole sequence: write_synced_file to `temp`, then commit_file to
// `target`. When a step fails, `temp` is deleted when possible (also a stale
// one that made the create step fail) and the step's error is thrown.
void write_file_atomically(const std::filesystem::path& target, const std::filesystem::path& temp,
                           std::string_view data, TempFileMode temp_mode, CommitMode commit_mode,
                           const AtomicWriteTexts& texts);

}  // namespace inkmeadow
