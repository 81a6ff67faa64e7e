// The application as start-up assembles it, and the shell that runs it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/plugin.h"
#include "ui/app_context.h"

namespace inkmeadow {

// Runs on the main thread once the shell has opened its automatic windows;
// throws CommandError to stop start-up.
using SetupHook = std::function<void(AppHandle&)>;

// Handles one of the application's own commands. Answers through the responder
// and returns true, or returns false when the name is not one of them. The
// arguments are taken by value so that a caller can move them in.
using CommandHandler = std::function<bool(AppHandle&, GenerationState&, const std::string& command,
                                          Json args, ResponderPtr responder)>;

struct AppBuilder {
  std::vector<std::unique_ptr<Plugin>> plugins;
  SetupHook setup;
  std::shared_ptr<GenerationState> generation_state;
  CommandHandler handler;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Builds the application (plugin set-up included) and runs its event loop
  // until the last window closes; returns the exit status. Throws
  // std::exception when the application cannot be built or run.
  virtual int run(AppContext context, AppBuilder app) = 0;
  // Shows why the start failed in a message dialog and waits until the user
  // closes it; does nothing when no display can be opened.
  virtual void show_fatal_error(const std::string& text) = 0;
};

}  // namespace inkmeadow
