// What back-end code may ask of the running application: its configuration,
// the platform folders, the page's channels, windows and the process exit.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "frame/command.h"
#include "frame/font_lookup.h"
#include "ui/app_context.h"

namespace inkmeadow {

class TaskRuntime;
namespace gateway {
class CredentialStore;
}

class AppHandle {
 public:
  virtual ~AppHandle() = default;

  virtual const AppContext& context() const = 0;
  // The platform configuration folder: $XDG_CONFIG_HOME (when absolute, else
  // $HOME/.config) joined with the identifier. Not created here.
  virtual std::filesystem::path platform_config_dir() const = 0;
  // The user's documents folder, when the desktop knows one.
  virtual std::optional<std::filesystem::path> documents_dir() const = 0;
  // Turns a channel reference passed by the page into a channel; nothing when
  // the JSON value is not one.
  virtual std::shared_ptr<Channel> open_channel(const Json& reference) = 0;
  // Opens a window; throws CommandError with the shell's text when refused.
  virtual void create_window(const WindowConfig& window) = 0;
  // Asks the application to end with `status` once the current call returns,
  // after its windows have closed as the user closes them (each page stores
  // its last change first).
  virtual void request_exit(int status) = 0;
  virtual TaskRuntime& runtime() = 0;
  // Where providers' API keys are kept (the desktop's Secret Service).
  virtual gateway::CredentialStore& credentials() = 0;
  // The installed fonts, for the PDF book.
  virtual const FontLookup& fonts() const = 0;
};

}  // namespace inkmeadow
