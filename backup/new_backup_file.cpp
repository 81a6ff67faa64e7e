/*
 * Claims a backup name by scanning numbered candidates for one whose final and temporary names are
 * both free, then creates the temporary file. commit renames that file into place and flushes the
 * folder. number_ is shared state: the constructor leaves it at the claimed candidate, and commit
 * resumes from there.
 */
#include "backup/new_backup_file.h"

#include <fcntl.h>

#include "backup/atomic_file.h"
#include "backup/regular_file.h"
#include "frame/command.h"
#include "frame/os_error.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";

}  // namespace

NewBackupFile::NewBackupFile(const std::filesystem::path& folder, std::string_view prefix,
                             std::string_view extension, std::chrono::system_clock::time_point now,
                             const std::string& create_error_prefix)
    : folder_(folder),
      stem_(backup_name_stem(prefix, now)),
      dot_extension_("." + std::string(extension)) {
  // On success number_ stays at the claimed candidate, which commit tries first.
  for (number_ = 0; number_ < kBackupNameCandidates; ++number_) {
    const auto final_path = folder_ / backup_candidate_name(stem_, number_, dot_extension_);
    // lstat-based, so a dangling link or a folder under the name also counts as taken.
    if (name_is_taken(final_path)) continue;
    auto temp = final_path;
    temp += kTempSuffix;
    // Taken: another writer is writing under this name (or a crash left its
    // file).
    auto created = TemporaryFile::create(AT_FDCWD, temp.string(), create_error_prefix);
    // An empty answer means the temporary name is held, and the loop moves on to the next number.
    if (created) {
      file_.emplace(std::move(*created));
      return;
    }
  }
  throw CommandError("无法生成唯一备份文件名");
}

std::filesystem::path NewBackupFile::temp_path() const { return file_->name(); }

void NewBackupFile::sync(const std::string& error_prefix) { file_->sync(error_prefix); }

std::filesystem::path NewBackupFile::commit(const std::string& error_prefix) {
  for (; number_ < kBackupNameCandidates; ++number_) {
    const auto final_path = folder_ / backup_candidate_name(stem_, number_, dot_extension_);
    // A false answer moves to a later number only. Earlier numbers are never reconsidered.
    if (file_->commit_to(final_path.string(), error_prefix)) {
      // Flushing the folder makes the rename itself durable, not just the file's data.
      sync_folder(folder_, error_prefix);
      return final_path;
    }
  }
  throw CommandError("无法生成唯一备份文件名");
}

void remove_stale_temporary_files(const std::filesystem::path& folder, NamePrefixes prefixes,
                                  std::string_view dot_extension) {
  const auto is_own = [&](std::string_view name) {
    // Only names ending in ".tmp" whose remainder belongs to the family qualify, so
    // "notes.json.tmp" is left alone.
    return name.ends_with(kTempSuffix) &&
           matches_backup_family(name.substr(0, name.size() - kTempSuffix.size()), prefixes,
                                 dot_extension);
  };
  remove_abandoned_temporary_files(folder, is_own, kTemporaryFileStaleAfter);
}

}  // namespace inkmeadow
