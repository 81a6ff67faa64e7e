// A plugin of the application shell: named page commands ("plugin:NAME|cmd"),
// a set-up step given its compiled-in settings, and an exit step.
#pragma once

#include <string>

#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow {

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string name() const = 0;
  // Runs while the application is built; an exception stops start-up.
  virtual void setup(AppHandle& app, const Json& settings) = 0;
  // Handles one page call that passed the permission check. The arguments are
  // moved in: a command that runs on the runtime takes them along uncopied.
  virtual void handle(AppHandle& app, const std::string& command, Json args,
                      ResponderPtr responder) = 0;
  // Runs once when the event loop has ended.
  virtual void on_exit(AppHandle& app) = 0;
  // Runs when the page's web process has died, before the page is loaded
  // again: work that only the dead page would take the answer of may stop.
  virtual void on_page_gone(AppHandle&) {}
};

}  // namespace inkmeadow
