#include "backup/snapshot_restore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include "backup/atomic_file.h"
#include "backup/backup_folder.h"
#include "backup/database_snapshot.h"
#include "backup/failpoint.h"
#include "backup/new_backup_file.h"
#include "backup/regular_file.h"
#include "backup/sqlite_file.h"
#include "frame/config_dir.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "store/database_swap.h"
#include "store/sql_bridge.h"
#include "store/sql_plugin.h"

namespace inkmeadow {

namespace {

constexpr std::uint64_t kSafetyCopiesKept = 50;
constexpr const char* kLeftoverPrefix = "清理旧恢复临时文件失败：";
constexpr const char* kStagePrefix = "暂存数据库快照失败：";
constexpr const char* kStageSyncPrefix = "同步暂存数据库失败：";
constexpr const char* kUpgradePrefix = "快照无法升级到当前的数据库结构：";
constexpr const char* kProtectPrefix = "保护当前数据库失败：";
constexpr const char* kCommitPrefix = "提交恢复数据库失败：";
constexpr const char* kSyncPrefix = "同步恢复数据库失败：";
constexpr const char* kPreviousPrefix = "清理恢复临时数据库失败：";
constexpr const char* kSideFilePrefix = "清理 SQLite 辅助文件失败：";

constexpr const char* kLogNotFoldedIn =
    "数据库的预写日志中有尚未写入数据库文件的修改，可能有其他程序正在读取数据库；"
    "请关闭其他程序后再试";

bool holds_write_ahead_log(const std::filesystem::path& wal) {
  struct stat info {};
  return ::lstat(wal.c_str(), &info) == 0 && info.st_size > 0;
}

// The safety copy of the current database. A damaged database (the usual
// reason for a restore) cannot be read by SQLite: its bytes are kept as they
// are instead, once its write-ahead log is folded in (the old file and its log
// go when the restore completes, and the latest commits may live only there).
// A log that cannot be folded in (another program reads the file from before
// those commits) stops the restore before anything changes.
BackupFileEntry write_safety_copy(const DatabaseSwapFiles& files,
                                  const std::filesystem::path& snapshots,
                                  const SnapshotLock& lock) {
  const auto& database = files.database;
  try {
    return write_sqlite_snapshot(database, snapshots, kSafetyCopiesKept, kSafetySnapshotPrefix,
                                 lock);
  } catch (const DamagedDatabaseError&) {
  }
  constexpr const char* kCopyPrefix = "复制 SQLite 文件失败：";
  if (!checkpoint_database(database) && holds_write_ahead_log(files.wal)) {
    throw CommandError(kProtectPrefix + std::string(kLogNotFoldedIn));
  }
  const std::array<std::string_view, 1> prefixes{kSafetySnapshotPrefix};
  NewBackupFile file(snapshots, kSafetySnapshotPrefix, "db", std::chrono::system_clock::now(),
                     kCopyPrefix);
  copy_regular_file(database, file.fd(), kCopyPrefix);
  file.sync("同步 SQLite 临时文件失败：");
  const auto target = file.commit("提交 SQLite 文件失败：");
  prune_old_files(snapshots, prefixes, ".db", kSafetyCopiesKept, target);
  return backup_file_entry(target);
}

// Copies the snapshot beside the database and checks it whole, brings it to
// the current schema (a snapshot an earlier version took lacks the latest
// migrations, and the page would read it before anything migrates it) and
// flushes it.
void stage_snapshot(const std::filesystem::path& snapshot, const DatabaseSwapFiles& files,
                    SqlBridge* bridge) {
  try {
    {
      FileDescriptor file(
          ::open(files.staged.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
      if (file.get() < 0) throw_os_error(kStagePrefix, errno);
      copy_regular_file(snapshot, file.get(), kStagePrefix);
    }
    is_sqlite_file(files.staged);
    verify_database_file(files.staged);
    if (bridge != nullptr) {
      try {
        bridge->migrate_replacement(files.database, files.staged);
      } catch (const CommandError& error) {
        throw CommandError(kUpgradePrefix + std::string(error.what()));
      }
    }
    // Every byte of the copy is on the disk before it takes the database's
    // name.
    sync_existing_file(files.staged, kStageSyncPrefix);
  } catch (const CommandError&) {
    for (const char* side : {"", "-journal", "-wal", "-shm"}) {
      auto path = files.staged;
      path += side;
      remove_quietly(path);
    }
    throw;
  }
}

// Folds the old database's write-ahead log into it. A log that cannot be
// folded (another program reads the file, the file is damaged) is moved aside
// with its index, beside the old database's second name: left in place, SQLite
// would replay it into the new file. Without an old database, a log and index
// there belong to nothing and go.
void set_aside_write_ahead_log(const DatabaseSwapFiles& files, bool had_database) {
  if (had_database) checkpoint_database(files.database);
  if (!had_database || !holds_write_ahead_log(files.wal)) {
    remove_entry(files.wal, kSideFilePrefix);
    remove_entry(files.shm, kSideFilePrefix);
    return;
  }
  if (::rename(files.wal.c_str(), files.previous_wal.c_str()) != 0)
    throw_os_error(kProtectPrefix, errno);
  if (name_is_taken(files.shm) && ::rename(files.shm.c_str(), files.previous_shm.c_str()) != 0) {
    throw_os_error(kProtectPrefix, errno);
  }
}

}  // namespace

BackupFileEntry restore_database_snapshot(AppHandle& app, const std::string& filename,
                                          const SnapshotLock& lock) {
  // A library linked in from another disk is replaced there: the link stays.
  const auto database = linked_database_file(library_database_path(app));
  const auto snapshot = validate_snapshot_name(app, filename);
  const auto snapshots = app_subdir(app, kSnapshotFolder);
  is_sqlite_file(snapshot);
  if (database.parent_path().empty()) throw CommandError("SQLite 数据库路径缺少父目录");
  std::error_code error;
  std::filesystem::create_directories(database.parent_path(), error);
  if (error) throw CommandError(os_error_text(error));
  const DatabaseSwapFiles files(database);

  // No pool may keep the old file open, nor open it anew, until the swap is
  // over.
  const auto bridge = sql_bridge_of(app);
  std::optional<SqlBridge::Suspension> suspended;
  if (bridge) suspended.emplace(bridge->suspend(sqlite_url(database)));

  // An earlier restore cut off by a crash is finished first, so that its old
  // database is never mistaken for leftovers.
  finish_interrupted_swap(files, kLeftoverPrefix);
  // The snapshot is checked before anything is written: a refused one leaves
  // no trace.
  stage_snapshot(snapshot, files, bridge.get());
  struct StagedCopy {
    const std::filesystem::path& path;
    ~StagedCopy() { remove_quietly(path); }  // gone by then when committed
  } staged_copy{files.staged};
  failpoint(app, "restore.staged");

  const bool had_database = is_regular_file_no_follow(database);
  std::optional<BackupFileEntry> safety;
  if (had_database) safety = write_safety_copy(files, snapshots, lock);
  failpoint(app, "restore.safety-copied");

  try {
    if (had_database && ::link(database.c_str(), files.previous.c_str()) != 0) {
      throw_os_error(kProtectPrefix, errno);
    }
    failpoint(app, "restore.previous-linked");
    set_aside_write_ahead_log(files, had_database);
    failpoint(app, "restore.log-set-aside");
    // One rename: the path holds the old file or the new one at every instant.
    if (::rename(files.staged.c_str(), database.c_str()) != 0) throw_os_error(kCommitPrefix, errno);
  } catch (const CommandError&) {
    roll_back_swap(files);
    throw;
  }

  try {
    failpoint(app, "restore.swapped");
    sync_folder(parent_folder(database), kSyncPrefix);
    sync_existing_file(database, kSyncPrefix);
    is_sqlite_file(database);
    failpoint(app, "restore.synced");
  } catch (const CommandError&) {
    if (had_database) {
      roll_back_swap(files);
    } else {
      remove_quietly(database);
    }
    throw;
  }

  complete_swap(files, kPreviousPrefix);
  failpoint(app, "restore.previous-removed");
  const auto entry = safety ? *safety : backup_file_entry(database);
  remove_entry(files.wal, kSideFilePrefix);
  remove_entry(files.shm, kSideFilePrefix);
  return entry;
}

}  // namespace inkmeadow
