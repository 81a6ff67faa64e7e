// Named steps of the multi-step file operations (the snapshot restore) at
// which the crash tests stop the program. They act only in programs built
// under an isolated test identifier, and only when INKMEADOW_FAILPOINT names
// the step: "<step>" or "<step>:crash" ends the process at once with SIGKILL,
// as `kill -9` would; "<step>:error" fails the step with the error text
// "failpoint <step>". Everywhere else a failpoint does nothing.
#pragma once

#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow {

void failpoint(const AppHandle& app, std::string_view step);

}  // namespace inkmeadow
