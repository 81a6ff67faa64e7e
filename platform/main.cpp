// The Inkmeadow program: starts the application in the desktop shell.
#include <glib.h>
#include <malloc.h>

#include <cstring>

#include "frame/run.h"
#include "platform/desktop_shell.h"
#ifdef INKMEADOW_ISOLATED_TEST_BUILD
#include "platform/testing/main_loop_gaps.h"
#endif

namespace {

// The program moves texts of tens of megabytes (a long novel's document in
// pieces, its automatic backups, the mirror's rows) through several threads.
// glibc raises its mmap threshold after each large block is freed and keeps
// later ones in per-thread arenas, so the process would stay near its largest
// size for good; a fixed threshold hands large blocks back to the system when
// freed, and two arenas bound what the others keep. The arenas are bounded
// before any thread starts; the thresholds are fixed once the window has asked
// for its page: the start before it (the GL set-up of the web context frees
// and takes again a block of 140 KB some 140 times) would otherwise map and
// unmap that block each time.
void bound_malloc_arenas() { mallopt(M_ARENA_MAX, 2); }

void fix_malloc_thresholds_when_idle() {
  g_idle_add_once(
      [](gpointer) {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
      },
      nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  bound_malloc_arenas();
  // The first idle turn of the window's loop comes after the windows are made
  // and their pages requested (the shell makes them before its loop runs, or
  // in a setup hook of higher priority).
  fix_malloc_thresholds_when_idle();
  inkmeadow::platform::ShellOptions options;
#ifdef INKMEADOW_ISOLATED_TEST_BUILD
  // WebKitWebDriver starts the test build with --automation.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) options.automation = true;
  }
  inkmeadow::platform::testing::record_main_loop_gaps_from_environment();
#else
  (void)argc;
  (void)argv;
#endif
  auto shell = inkmeadow::platform::make_desktop_shell(options);
  return inkmeadow::run(*shell);
}
