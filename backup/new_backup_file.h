// A new file of a backup family (an automatic backup, a database snapshot),
// written under a temporary name and then moved to a free final name.
//
// Writers never delete each other's work: a name whose final or temporary file
// exists is passed over, and the temporary file is created exclusively and
// locked (frame/temporary_file.h) until it is committed or dropped. A
// temporary file that no process holds any more was left by a crash; the next
// writer of the family removes it, and the side files SQLite kept beside it
// (`remove_stale_temporary_files`).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backup/backup_names.h"
#include "frame/temporary_file.h"

namespace inkmeadow {

class NewBackupFile {
 public:
  // Takes the first candidate name (prefix +
  // milliseconds of `now` [+ "-" n] + "." + `extension`) whose final name and
  // temporary name (final + ".tmp") are both free, and creates that temporary
  // file. Throws CommandError "无法生成唯一备份文件名" when all 1,000 names are
  // taken, the clock's text for a time before the epoch, or
  // `create_error_prefix` + the system's text.
  NewBackupFile(const std::filesystem::path& folder, std::string_view prefix,
                std::string_view extension, std::chrono::system_clock::time_point now,
                const std::string& create_error_prefix);
  NewBackupFile(const NewBackupFile&) = delete;
  NewBackupFile& operator=(const NewBackupFile&) = delete;

  // The temporary file is removed when the object goes, unless committed.
  std::filesystem::path temp_path() const;
  int fd() const { return file_->fd(); }

  // Flushes the file's data and metadata. Throws `error_prefix` + the text.
  void sync(const std::string& error_prefix);

  // Renames the temporary file to the claimed name, or to the next free
  // candidate when another writer has taken it meanwhile, and flushes the
  // folder. Answers the final path. Throws `error_prefix` + the system's text.
  std::filesystem::path commit(const std::string& error_prefix);

 private:
  std::filesystem::path folder_;
  std::string stem_;
  std::string dot_extension_;
  int number_ = 0;
  std::optional<TemporaryFile> file_;
};

// Removes the temporary files ("<family name>.tmp") in `folder` that no
// writer holds and whose last write is more than a minute away from the
// present (a date ahead was set before the clock was set back), and SQLite's
// side files of those ("<family name>.tmp-journal"). Failures are ignored: the
// files are only clutter.
void remove_stale_temporary_files(const std::filesystem::path& folder, NamePrefixes prefixes,
                                  std::string_view dot_extension);

}  // namespace inkmeadow
