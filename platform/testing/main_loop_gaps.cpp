#include "platform/testing/main_loop_gaps.h"

#include <glib.h>

#include <cstdio>
#include <cstdlib>

namespace inkmeadow::platform::testing {
namespace {

constexpr const char* kGapsFileVariable = "INKMEADOW_TEST_MAIN_LOOP_GAPS";
constexpr gint64 kReportedGapMicroseconds = 3000;

struct Heartbeat {
  std::FILE* file = nullptr;
  gint64 last_turn = 0;
};

gboolean on_turn(gpointer data) {
  auto* heartbeat = static_cast<Heartbeat*>(data);
  const gint64 now = g_get_real_time();
  if (now - heartbeat->last_turn > kReportedGapMicroseconds) {
    std::fprintf(heartbeat->file, "%.3f %.3f\n", heartbeat->last_turn / 1000.0, now / 1000.0);
    std::fflush(heartbeat->file);
  }
  heartbeat->last_turn = now;
  return G_SOURCE_CONTINUE;
}

}  // namespace

void record_main_loop_gaps_from_environment() {
  const char* path = std::getenv(kGapsFileVariable);
  if (path == nullptr || *path == '\0') return;
  std::FILE* file = std::fopen(path, "a");
  if (file == nullptr) {
    g_warning("%s: cannot open %s", kGapsFileVariable, path);
    return;
  }
  // Lives as long as the program: the heartbeat runs until it exits.
  auto* heartbeat = new Heartbeat{file, g_get_real_time()};
  // High priority: the heartbeat runs as soon as the loop turns, so a gap is
  // what one turn of the loop dispatched, not a wait behind other sources.
  g_timeout_add_full(G_PRIORITY_HIGH, 1, on_turn, heartbeat, nullptr);
}

}  // namespace inkmeadow::platform::testing
