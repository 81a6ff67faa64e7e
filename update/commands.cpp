// The update commands of the dispatcher's table.
#include "frame/command_bodies.h"
#include "update/local_update.h"
#include "update/online_update.h"

namespace inkmeadow {

OrderedJson check_local_update_command(AppHandle& app) { return update::check_local_update(app); }

OrderedJson check_online_update_command(AppHandle& app) {
  return update::OnlineUpdates().check(app);
}

}  // namespace inkmeadow
