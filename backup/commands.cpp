// The dispatcher's entry points of the backup and recovery commands.
#include "backup/atomic_file.h"
#include "backup/auto_backup.h"
#include "backup/database_snapshot.h"
#include "backup/regular_file.h"
#include "backup/snapshot_lock.h"
#include "backup/snapshot_restore.h"
#include "backup/sync_folder.h"
#include "frame/command_bodies.h"
#include "store/sql_bridge.h"
#include "store/sql_plugin.h"

namespace inkmeadow {

// With before_restore set, max_backups plays no part: the payload goes to the restore protection
// backup instead.
OrderedJson write_auto_backup_command(AppHandle& app, const std::string& payload,
                                      std::uint64_t max_backups, bool before_restore) {
  if (before_restore) return write_restore_protection_backup(app, payload);
  return write_auto_backup(app, payload, max_backups);
}

// Shared by both streamed commands when `db` holds no stored document; it is thrown inside the
// bridge's callback, so no file is written.
constexpr const char* kNoStoredDocument = "数据库中没有已保存的工作区";

// A backup or a push of the stored document must read back.
static_assert(kMaxStoredDocumentBytes <= kMaxWorkspaceFileBytes);

// Takes the document from the database through the SQL bridge instead of a payload; `entry` is
// filled only inside the callback, so an exception there leaves the command without a result.
OrderedJson write_stored_auto_backup_command(AppHandle& app, const std::string& db,
                                             std::uint64_t max_backups, bool before_restore) {
  const auto bridge = sql_bridge_of(app);
  if (!bridge) throw CommandError("the SQL bridge has not been set up");
  OrderedJson entry;
  bridge->stream_document(db, [&](StoredDocumentReader& reader) {
    if (!reader.exists()) throw CommandError(kNoStoredDocument);
    // Each call pulls the next part from the reader, which is only handed over inside this
    // callback, so the whole backup must be written before the callback returns.
    const TextParts parts = [&] { return reader.next(); };
    entry = before_restore ? write_restore_protection_backup_streamed(app, parts)
                           : write_auto_backup_streamed(app, parts, max_backups);
  });
  return entry;
}

OrderedJson list_auto_backups_command(AppHandle& app) { return list_auto_backups(app); }

OrderedJson read_auto_backup_command(AppHandle& app, const std::string& filename) {
  return read_auto_backup(app, filename);
}

OrderedJson read_auto_backup_slice_command(AppHandle& app, const std::string& filename,
                                           std::uint64_t from,
                                           const std::optional<std::string>& file) {
  return read_auto_backup_slice(app, filename, from, file).to_json();
}

OrderedJson write_database_snapshot_command(AppHandle& app, std::uint64_t max_backups) {
  // The lock lives until the function returns, after to_json has built the result; restore takes
  // the same kind of lock the same way.
  const SnapshotLock lock;
  return write_database_snapshot(app, max_backups, lock).to_json();
}

OrderedJson list_database_snapshots_command(AppHandle& app) { return list_database_snapshots(app); }

OrderedJson database_snapshot_url_command(AppHandle& app, const std::string& filename) {
  return database_snapshot_url(app, filename);
}

OrderedJson restore_database_snapshot_command(AppHandle& app, const std::string& filename) {
  const SnapshotLock lock;
  return restore_database_snapshot(app, filename, lock).to_json();
}

OrderedJson write_sync_snapshot_command(const std::string& directory, const std::string& payload) {
  return write_sync_snapshot(directory, payload);
}

OrderedJson write_stored_sync_snapshot_command(AppHandle& app, const std::string& directory,
                                               const std::string& db) {
  const auto bridge = sql_bridge_of(app);
  if (!bridge) throw CommandError("the SQL bridge has not been set up");
  // The sync snapshot code supplies the descriptor and the error text, and this callback only
  // fills the file with the stored document's parts.
  return write_sync_snapshot_with(directory, [&](int fd, const std::string& error_prefix) {
    bridge->stream_document(db, [&](StoredDocumentReader& reader) {
      if (!reader.exists()) throw CommandError(kNoStoredDocument);
      // The first empty part ends the copy, so an empty part is taken as the end of the document.
      for (auto part = reader.next(); !part.empty(); part = reader.next()) {
        write_fully(fd, part, error_prefix);
      }
    });
  });
}

OrderedJson read_sync_snapshot_command(const std::string& directory) {
  return read_sync_snapshot(directory);
}

OrderedJson read_sync_snapshot_slice_command(const std::string& directory, std::uint64_t from,
                                             const std::optional<std::string>& file) {
  return read_sync_snapshot_slice(directory, from, file).to_json();
}

}  // namespace inkmeadow
