#include "platform/main_thread.h"

#include <glib.h>

namespace inkmeadow::platform {

void on_main_thread(std::function<void()> work) {
  GMainContext* main_context = g_main_context_default();
  // The loop's own thread runs the work at once. Any other thread queues it,
  // even while no thread runs the loop (before it starts, after it ends):
  // g_main_context_invoke would then let the calling thread take the idle
  // context and run the work itself, off the main thread, and it would see
  // the shell as a loop that is not running yet.
  if (g_main_context_is_owner(main_context)) {
    work();
    return;
  }
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, main_context);
  g_source_unref(source);
}

}  // namespace inkmeadow::platform
