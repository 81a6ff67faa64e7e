#pragma once

#include <memory>

#include "frame/plugin.h"

namespace inkmeadow {

// The update client's plugin: it takes the update-signature public key from
// its compiled-in settings. Its own page commands are not granted to any
// window; updates go through the application's update commands.
std::unique_ptr<Plugin> build_updater_plugin();

}  // namespace inkmeadow
