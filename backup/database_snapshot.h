// Database snapshots: consistent copies of the library database
// (`inkmeadow.db` in the configuration folder) as "inkmeadow-<ms>.db" files in
// the database-snapshots folder, the restore's safety copies
// "before-restore-<ms>.db" beside them, and the names the page may open.
//
// The pre-update protection takes its snapshot with `write_database_snapshot`
// under a `SnapshotLock`, exactly as the page's command does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "backup/backup_file_entry.h"
#include "backup/snapshot_lock.h"
#include "frame/app_handle.h"

namespace inkmeadow {

inline constexpr std::string_view kSnapshotFolder = "database-snapshots";
inline constexpr std::string_view kSnapshotPrefix = "inkmeadow-";
inline constexpr std::string_view kSafetySnapshotPrefix = "before-restore-";

// The library database: the configuration folder joined with "inkmeadow.db".
// Throws CommandError with the configuration folder's text.
std::filesystem::path library_database_path(const AppHandle& app);

// Writes a consistent copy of `database` (every committed change, those still
// in its write-ahead log included) into `folder` as prefix + milliseconds +
// ".db", stamped with the database's last-write time, then keeps the newest
// clamp(max_backups, 2, 50) snapshots of that prefix (never deleting the new
// one). Throws CommandError: "SQLite 数据库尚未创建" when `database` is not a
// regular file, the header test's texts (DamagedDatabaseError for a damaged
// file; "当前数据库已损坏，未写入快照，保留的旧快照不受影响" when SQLite's
// check finds the copy damaged), "复制 SQLite 文件失败：", "同步 SQLite 临时文件失败：", "提交
// SQLite 文件失败：" or "清理旧备份失败：" + the cause.
BackupFileEntry write_sqlite_snapshot(const std::filesystem::path& database,
                                      const std::filesystem::path& folder,
                                      std::uint64_t max_backups, std::string_view prefix,
                                      const SnapshotLock& lock);

// A snapshot "inkmeadow-<ms>.db" of the library database.
BackupFileEntry write_database_snapshot(AppHandle& app, std::uint64_t max_backups,
                                        const SnapshotLock& lock);

// Both kinds of snapshot, newest first, as an array of BackupFileEntry.
OrderedJson list_database_snapshots(AppHandle& app);

// The path of the snapshot `filename`: a plain name of either prefix ending in
// ".db" ("数据库快照文件名不安全"), an existing regular file ("数据库快照不存在")
// with the SQLite header.
std::filesystem::path validate_snapshot_name(AppHandle& app, const std::string& filename);

// "sqlite:" + the absolute path of a valid snapshot + the read-only options
// (store/database_url.h), for the SQL bridge.
std::string database_snapshot_url(AppHandle& app, const std::string& filename);

}  // namespace inkmeadow
