#include "backup/database_snapshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "backup/backup_folder.h"
#include "backup/new_backup_file.h"
#include "backup/regular_file.h"
#include "backup/sqlite_file.h"
#include "frame/config_dir.h"
#include "frame/os_error.h"
#include "store/database_url.h"

namespace inkmeadow {

namespace {

constexpr std::array<std::string_view, 2> kListedPrefixes{kSnapshotPrefix, kSafetySnapshotPrefix};
constexpr std::string_view kSnapshotDotExtension = ".db";
constexpr std::uint64_t kMinSnapshotsKept = 2;
constexpr std::uint64_t kMaxSnapshotsKept = 50;

constexpr const char* kCopyPrefix = "复制 SQLite 文件失败：";
constexpr const char* kSnapshotSyncPrefix = "同步 SQLite 临时文件失败：";
constexpr const char* kSnapshotCommitPrefix = "提交 SQLite 文件失败：";
constexpr const char* kDamagedLibrary = "当前数据库已损坏，未写入快照，保留的旧快照不受影响";

}  // namespace

std::filesystem::path library_database_path(const AppHandle& app) {
  return config_dir(app) / "inkmeadow.db";
}

BackupFileEntry write_sqlite_snapshot(const std::filesystem::path& database,
                                      const std::filesystem::path& folder,
                                      std::uint64_t max_backups, std::string_view prefix,
                                      const SnapshotLock&) {
  if (!is_regular_file_no_follow(database)) throw CommandError("SQLite 数据库尚未创建");
  is_live_sqlite_file(database);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw CommandError(os_error_text(error));

  const std::array<std::string_view, 1> prefixes{prefix};
  remove_stale_temporary_files(folder, prefixes, kSnapshotDotExtension);
  NewBackupFile file(folder, prefix, "db", std::chrono::system_clock::now(), kCopyPrefix);
  copy_live_database(database, file.temp_path(), kCopyPrefix);
  // The copy reads through pages that SQLite's check finds broken. A copy of
  // a damaged library would count towards retention and push out the oldest
  // snapshot, perhaps the last sound one.
  if (!passes_quick_check(file.temp_path(), kCopyPrefix))
    throw DamagedDatabaseError(kDamagedLibrary);
  // The snapshot is dated when the database was last written, not when it
  // was copied.
  const timespec written = database_last_write(database);
  const timespec times[2] = {written, written};
  if (::futimens(file.fd(), times) != 0)
    throw CommandError(kSnapshotSyncPrefix + os_error_text(errno));
  file.sync(kSnapshotSyncPrefix);
  is_sqlite_file(file.temp_path());
  const auto target = file.commit(kSnapshotCommitPrefix);

  prune_old_files(folder, prefixes, kSnapshotDotExtension,
                  std::clamp(max_backups, kMinSnapshotsKept, kMaxSnapshotsKept), target);
  return backup_file_entry(target);
}

BackupFileEntry write_database_snapshot(AppHandle& app, std::uint64_t max_backups,
                                        const SnapshotLock& lock) {
  const auto database = library_database_path(app);
  const auto folder = app_subdir(app, kSnapshotFolder);
  return write_sqlite_snapshot(database, folder, max_backups, kSnapshotPrefix, lock);
}

OrderedJson list_database_snapshots(AppHandle& app) {
  const auto folder = app_subdir(app, kSnapshotFolder);
  return entries_to_json(list_dir_entries(folder, kListedPrefixes, kSnapshotDotExtension));
}

std::filesystem::path validate_snapshot_name(AppHandle& app, const std::string& filename) {
  if (!is_safe_backup_name(filename, kListedPrefixes, kSnapshotDotExtension)) {
    throw CommandError("数据库快照文件名不安全");
  }
  const auto path = app_subdir(app, kSnapshotFolder) / filename;
  if (!is_regular_file_no_follow(path)) throw CommandError("数据库快照不存在");
  is_sqlite_file(path);
  return path;
}

std::string database_snapshot_url(AppHandle& app, const std::string& filename) {
  // The page only reads a snapshot: it must stay as it is, and a snapshot
  // deleted meanwhile must not come back as an empty database.
  return sqlite_url(validate_snapshot_name(app, filename)) + std::string(kReadOnlyUrlOptions);
}

}  // namespace inkmeadow
