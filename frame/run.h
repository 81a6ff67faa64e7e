#pragma once

#include "frame/shell.h"

namespace inkmeadow {

// Starts the application on `shell` and runs it until it ends; returns the
// exit status. Every start-up failure ends the process with status 101.
int run(Shell& shell);

// The setup hook: under the isolated test identifiers it opens the first
// configured window with the isolated web view data folder.
void setup_isolated_window(AppHandle& app);

}  // namespace inkmeadow
