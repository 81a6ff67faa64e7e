// The dispatcher's entry points of the automatic backup commands.
#include "backup/auto_backup.h"
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson write_auto_backup_command(AppHandle& app, const std::string& payload,
                                      std::uint64_t max_backups) {
  return write_auto_backup(app, payload, max_backups);
}

OrderedJson list_auto_backups_command(AppHandle& app) { return list_auto_backups(app); }

OrderedJson read_auto_backup_command(AppHandle& app, const std::string& filename) {
  return read_auto_backup(app, filename);
}

}  // namespace inkmeadow
