/*
 * Provides the "updater" plugin. Its setup initialises libsodium and requires a string "pubkey"
 * that parses as a minisign public key, and it turns each failure into a CommandError. Its handle
 * rejects every command through the responder, and on_exit does nothing.
 */
#include "update/updater_plugin.h"

#include <sodium.h>

#include <string>

#include "update/minisign.h"

namespace inkmeadow {

namespace {

class UpdaterPlugin final : public Plugin {
 public:
  std::string name() const override { return "updater"; }

  void setup(AppHandle&, const Json& settings) override {
    if (sodium_init() < 0) throw CommandError("updater cannot initialise its signature library");
    if (!settings.is_object() || !settings.contains("pubkey") || !settings["pubkey"].is_string()) {
      throw CommandError("updater settings need a pubkey");
    }
    try {
      // The parsed key is not kept; parsing here only makes a malformed key fail at setup.
      update::parse_minisign_public_key(settings["pubkey"].get<std::string>());
    } catch (const update::SignatureError& error) {
      throw CommandError(std::string("updater public key: ") + error.what());
    }
  }

  void handle(AppHandle&, const std::string& command, Json, ResponderPtr responder) override {
    responder->reject("updater command " + command +
                      " is not supported; use the application's update commands");
  }

  void on_exit(AppHandle&) override {}
};

}  // namespace

std::unique_ptr<Plugin> build_updater_plugin() { return std::make_unique<UpdaterPlugin>(); }

}  // namespace inkmeadow
