// Creates the desktop shell without exposing GTK to its caller.
#pragma once

#include <memory>

#include "frame/shell.h"

namespace inkmeadow::platform {

struct ShellOptions {
  // Asked for by WebKitWebDriver; honoured only by the isolated test build.
  bool automation = false;
};

std::unique_ptr<Shell> make_desktop_shell(ShellOptions options);

}  // namespace inkmeadow::platform
