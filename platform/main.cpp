// The Inkmeadow program: starts the application in the desktop shell.
#include <cstring>

#include "frame/run.h"
#include "platform/desktop_shell.h"

int main(int argc, char** argv) {
  inkmeadow::platform::ShellOptions options;
#ifdef INKMEADOW_ISOLATED_TEST_BUILD
  // WebKitWebDriver starts the test build with --automation.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) options.automation = true;
  }
#else
  (void)argc;
  (void)argv;
#endif
  auto shell = inkmeadow::platform::make_desktop_shell(options);
  return inkmeadow::run(*shell);
}
