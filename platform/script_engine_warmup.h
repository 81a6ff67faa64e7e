#pragma once

#include <thread>

namespace inkmeadow::platform {

// WebKit reads each call of the page in a JavaScript engine of the window's
// process, started at the page's first call. The first engine of a process
// sets up what all engines share and took 11-42 ms of the window's thread at a
// load average of 4-10, while the page's first calls waited. Starting and
// dropping one engine on a thread of its own, once WebKit is set up and while
// the page's web process starts, leaves 3-13 ms there. Join the thread before
// the process ends.
std::thread warm_up_script_engine();

}  // namespace inkmeadow::platform
