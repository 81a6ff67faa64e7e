#include "update/updater_plugin.h"

#include <sodium.h>

#include <string>

namespace inkmeadow {

namespace {

// A minisign public-key file: an "untrusted comment:" line, then the key line
// (base64 of "Ed", an 8-byte key id and a 32-byte Ed25519 key).
constexpr std::size_t kMinisignKeyBytes = 42;

std::string decode_base64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), "\r\n", &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw CommandError("updater public key is not valid base64");
  }
  bytes.resize(length);
  return bytes;
}

void check_minisign_public_key(const std::string& pubkey) {
  const std::string file = decode_base64(pubkey);
  const auto line_end = file.find('\n');
  if (file.rfind("untrusted comment:", 0) != 0 || line_end == std::string::npos) {
    throw CommandError("updater public key has no minisign comment line");
  }
  std::string key_line = file.substr(line_end + 1);
  while (!key_line.empty() && (key_line.back() == '\n' || key_line.back() == '\r')) {
    key_line.pop_back();
  }
  const std::string key = decode_base64(key_line);
  if (key.size() != kMinisignKeyBytes || key.compare(0, 2, "Ed") != 0) {
    throw CommandError("updater public key is not a minisign Ed25519 key");
  }
}

class UpdaterPlugin final : public Plugin {
 public:
  std::string name() const override { return "updater"; }

  void setup(AppHandle&, const Json& settings) override {
    if (sodium_init() < 0) throw CommandError("updater cannot initialise its signature library");
    if (!settings.is_object() || !settings.contains("pubkey") || !settings["pubkey"].is_string()) {
      throw CommandError("updater settings need a pubkey");
    }
    check_minisign_public_key(settings["pubkey"].get<std::string>());
  }

  void handle(AppHandle&, const std::string& command, const Json&,
              ResponderPtr responder) override {
    responder->reject("updater command " + command +
                      " is not supported; use the application's update commands");
  }

  void on_exit(AppHandle&) override {}
};

}  // namespace

std::unique_ptr<Plugin> build_updater_plugin() { return std::make_unique<UpdaterPlugin>(); }

}  // namespace inkmeadow
