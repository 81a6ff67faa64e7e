/*
 * Provides the configuration folder rule and a windowless AppHandle that answers from values given
 * at construction. Channels come from an optional factory, window requests always throw, and exit
 * requests are only recorded for requested_exit() to report.
 */
#include "frame/headless_app.h"

#include <cstdlib>

#include "frame/task_runtime.h"

namespace inkmeadow {

// For example, with XDG_CONFIG_HOME unset, HOME=/home/u and identifier "a.b", the result is
// /home/u/.config/a.b; a relative XDG_CONFIG_HOME is passed over, not refused.
std::filesystem::path platform_config_dir_for(const std::string& identifier) {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
      throw CommandError("could not determine the configuration folder: HOME is not set");
    }
    // A relative one would place the library wherever the program is started.
    if (!std::filesystem::path(home).is_absolute()) {
      throw CommandError(
          "could not determine the configuration folder: HOME is not an absolute path");
    }
    base = std::filesystem::path(home) / ".config";
  }
  return base / identifier;
}

HeadlessApp::HeadlessApp(AppContext context, std::optional<std::filesystem::path> documents,
                         ChannelFactory channel_factory)
    : context_(std::move(context)),
      documents_(std::move(documents)),
      channel_factory_(std::move(channel_factory)) {}

std::filesystem::path HeadlessApp::platform_config_dir() const {
  return platform_config_dir_for(context_.identifier);
}

std::shared_ptr<Channel> HeadlessApp::open_channel(const Json& reference) {
  // An empty factory yields a null channel for any reference.
  return channel_factory_ ? channel_factory_(reference) : nullptr;
}

void HeadlessApp::create_window(const WindowConfig& window) {
  throw CommandError("a headless application cannot open window " + window.label);
}

// No runtime is held by this handle; each call goes to TaskRuntime::shared().
TaskRuntime& HeadlessApp::runtime() { return TaskRuntime::shared(); }

}  // namespace inkmeadow
