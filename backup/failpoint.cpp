/*
 * Ends or fails the current step on demand for crash tests, by a signal that cannot be caught or
 * by a thrown error.
 */
#include "backup/failpoint.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frame/isolated_profile.h"

namespace inkmeadow {

void failpoint(const AppHandle& app, std::string_view step) {
  // The identifier is checked first, so outside isolated test builds the environment is never
  // read.
  if (!is_isolated_test_identifier(app.context().identifier)) return;
  const char* wanted = std::getenv("INKMEADOW_FAILPOINT");
  if (wanted == nullptr) return;
  const std::string_view text(wanted);
  // SIGKILL runs no destructor or flush, so files stay exactly as this step left them.
  if (text == step || text == std::string(step) + ":crash") ::kill(::getpid(), SIGKILL);
  if (text == std::string(step) + ":error") {
    throw CommandError("failpoint " + std::string(step));
  }
}

}  // namespace inkmeadow
