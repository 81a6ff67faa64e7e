// What the page may navigate to: its own origin, and frames showing a
// document it wrote itself (a print page in a hidden frame). Its object URLs
// are saved as files; anything else, and every new window, is refused. Its
// context menu offers no browser navigation (back, forward, stop, reload).
#pragma once

#include <webkit2/webkit2.h>

namespace inkmeadow::platform {

void keep_navigation_in_app(WebKitWebView* view);

}  // namespace inkmeadow::platform
