// Routes the application's own 21 commands: decodes each argument in its
// documented order and runs the command on the calling thread or the runtime.
#pragma once

#include <string>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow {

// Returns false, without answering, when `command` is not one of the 21.
bool invoke_handler(AppHandle& app, GenerationState& state, const std::string& command,
                    const Json& args, ResponderPtr responder);

}  // namespace inkmeadow
