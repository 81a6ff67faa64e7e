// Replacing the library database with one of its snapshots.
#pragma once

#include <string>

#include "backup/backup_file_entry.h"
#include "backup/snapshot_lock.h"
#include "frame/app_handle.h"

namespace inkmeadow {

// Restores the snapshot `filename` (a name as listed) over the library
// database. The SQL bridge's pools on the database are closed and its loads
// held back until the swap is over. The snapshot is first copied beside the
// database and checked whole ("快照完整性检查失败：" + SQLite's answer when it
// is not sound), brought to the current schema by the bridge's migrations
// ("快照无法升级到当前的数据库结构：" + the cause) and flushed; only then is a
// safety copy "before-restore-<ms>.db" of the current database written and
// the database replaced. The database path never goes missing: the old file
// is linked aside and the new one renamed over it, and the old file's
// write-ahead log is folded into it, or moved aside, so that it can never be
// replayed into the new one. A restore cut off by a crash is finished (rolled
// back or forward, store/database_swap.h) by the next restore or start.
// Answers the safety copy's entry, or the restored file's when there was no
// database.
BackupFileEntry restore_database_snapshot(AppHandle& app, const std::string& filename,
                                          const SnapshotLock& lock);

}  // namespace inkmeadow
