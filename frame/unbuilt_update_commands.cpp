// The update commands until updates are built: each answers that it is not
// available yet.
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson open_local_update_installer_command(AppHandle&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson install_online_update_command(AppHandle&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

}  // namespace inkmeadow
