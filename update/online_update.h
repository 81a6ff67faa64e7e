// The online update: check_online_update asks the update server whether a
// newer signed release is offered; install_online_update installs the release
// the author accepted, after checking everything again.
#pragma once

#include <string>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/command.h"
#include "update/online_config.h"
#include "update/update_client.h"

namespace inkmeadow::update {

class OnlineUpdates {
 public:
  // The shipped configuration: the compiled-in texts and the system's
  // certificate authorities.
  OnlineUpdates();
  // Tests only: other texts, and a server reached through `test_transport`.
  OnlineUpdates(OnlineUpdateTexts texts, UpdaterTransport test_transport);

  // An OnlineUpdateStatus (source, configured, currentVersion, latestVersion,
  // available, sha256, size, notes). Throws CommandError.
  //
  // Both calls register their requests in `running`, whose cancel_all() at
  // the program's end stops them at once: a closed program does not wait on
  // an update server, nor start the installer of a download it was waiting
  // for.
  OrderedJson check(const AppHandle& app, GenerationState& running) const;

  // Downloads and verifies the release `expected_version`, takes the
  // pre-update protection, starts the installer and asks the application to
  // end with status 0. Throws CommandError; nothing is written before the
  // installer is verified.
  void install(AppHandle& app, GenerationState& running, const std::string& expected_version) const;

 private:
  Updater updater(const AppHandle& app, const OnlineUpdateConfig& config,
                  std::chrono::seconds request_timeout) const;

  OnlineUpdateTexts texts_;
  UpdaterTransport transport_;
};

}  // namespace inkmeadow::update
