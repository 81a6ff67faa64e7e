// The update commands of the dispatcher's table.
#include "frame/command_bodies.h"
#include "update/local_update.h"
#include "update/online_update.h"

namespace inkmeadow {

// Returns the status object from check_local_update unchanged.
OrderedJson check_local_update_command(AppHandle& app) { return update::check_local_update(app); }

// Returns JSON null on success. Failures reach the dispatcher as exceptions.
OrderedJson open_local_update_installer_command(AppHandle& app, const std::string& installer_path) {
  update::open_local_update_installer(app, installer_path);
  return nullptr;
}

// A fresh OnlineUpdates is constructed for each call.
OrderedJson check_online_update_command(AppHandle& app, GenerationState& running) {
  return update::OnlineUpdates().check(app, running);
}

// Returns JSON null once install returns. Errors propagate from install.
OrderedJson install_online_update_command(AppHandle& app, GenerationState& running,
                                          const std::string& expected_version) {
  update::OnlineUpdates().install(app, running, expected_version);
  return nullptr;
}

}  // namespace inkmeadow
