// The sync-folder commands until they are built: each answers that it is not
// available yet.
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson write_sync_snapshot_command(const std::string&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson read_sync_snapshot_command(const std::string&) { throw CommandError(kCommandNotBuilt); }

}  // namespace inkmeadow
