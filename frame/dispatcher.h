// Routes the application's own 21 commands: decodes each argument in its
// documented order and runs the command on the calling thread or the runtime.
#pragma once

#include <string>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow {

// Returns false, without answering, when `command` is not one of the 21. The
// arguments are moved, never copied, into a command that runs on the runtime.
bool invoke_handler(AppHandle& app, GenerationState& state, const std::string& command, Json args,
                    ResponderPtr responder);

// A call whose argument text could not be read within the limits of
// frame/json_limits.h: every argument the command decodes fails with `cause`,
// so the call is rejected with the argument error naming its first argument,
// while a command that takes no argument runs as usual.
bool invoke_handler_unreadable(AppHandle& app, GenerationState& state, const std::string& command,
                               std::string cause, ResponderPtr responder);

}  // namespace inkmeadow
