// Hands work to the GTK main loop; WebKit is only ever touched there.
#pragma once

#include <functional>

namespace inkmeadow::platform {

// Runs `work` on the main loop's thread, in the order of the calls.
void on_main_thread(std::function<void()> work);

}  // namespace inkmeadow::platform
