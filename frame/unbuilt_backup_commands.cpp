// The sync-folder and database snapshot commands until they are built: each
// answers that it is not available yet.
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson write_sync_snapshot_command(const std::string&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson read_sync_snapshot_command(const std::string&) { throw CommandError(kCommandNotBuilt); }

OrderedJson write_database_snapshot_command(AppHandle&, std::uint64_t) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson list_database_snapshots_command(AppHandle&) { throw CommandError(kCommandNotBuilt); }

OrderedJson database_snapshot_url_command(AppHandle&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson restore_database_snapshot_command(AppHandle&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

}  // namespace inkmeadow
