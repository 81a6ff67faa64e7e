// Waiting on a real WebKit view in the platform's tests: the main loop runs
// until a condition holds or the time is up, and the page tells how far it got
// in its title.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace inkmeadow::platform::testing {

/** Runs the main loop until `done()` or `seconds` have passed; answers `done()`. */
template <typename Done>
bool run_until(Done done, int seconds = 20) {
  const gint64 deadline = g_get_monotonic_time() + seconds * G_USEC_PER_SEC;
  // Wakes the loop now and then, so that the time is up even when nothing happens.
  const guint tick = g_timeout_add(
      50, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  return done();
}

inline std::string page_title(WebKitWebView* view) {
  const char* text = webkit_web_view_get_title(view);
  return text == nullptr ? "" : text;
}

}  // namespace inkmeadow::platform::testing
