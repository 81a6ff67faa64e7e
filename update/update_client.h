// The update client: it fetches the update manifest from the configured
// endpoint, compares the offered version with the running one, downloads the
// offered installer and checks its minisign signature, and starts it.
//
// The manifest is one JSON object:
//   {"version": "1.5.0", "notes": "…" (optional),
//    "platforms": {"linux-x86_64": {"url": "https://…", "signature": "…"}},
//    "inkmeadow": {…the application's integrity block…}}
// where "signature" is the base64 of the installer's minisign signature file.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/command.h"
#include "update/https_fetch.h"
#include "update/minisign.h"
#include "update/staged_installer.h"

namespace inkmeadow::update {

// The manifest's key for the installers of this platform.
inline constexpr std::string_view kUpdatePlatform = "linux-x86_64";

struct UpdateRecord {
  std::string version;          // offered
  std::string current_version;  // running
  std::optional<std::string> notes;
  std::string download_url;
  std::string signature;  // base64 of a minisign signature file
  Json manifest;          // the whole manifest
};

// How updaters reach the update server. The default is the shipped one; tests
// trust their own certificate authority and wait less.
struct UpdaterTransport {
  FetchTrust trust;
  std::optional<std::chrono::milliseconds> timeout;
};

class Updater {
 public:
  // Nothing when the manifest offers no version newer than the running one.
  // A cancel of `stop` ends the request at once. Throws std::runtime_error
  // with the client's text.
  std::optional<UpdateRecord> check(CancellationToken& stop) const;

  // Downloads the offered installer into `installer`, at most `max_bytes`
  // bytes (FetchEnd::kReachedLimit when the server had more), and seals it.
  // A cancel of `stop` ends the download at once. Throws std::runtime_error
  // with the client's text.
  FetchEnd download(const UpdateRecord& record, StagedInstaller& installer, std::uint64_t max_bytes,
                    CancellationToken& stop) const;

  // Checks the sealed installer's signature against the public key, and that
  // the signed comment names `file_name` as the file signed: the manifest is
  // not signed, so an older release's installer, with its own valid
  // signature, could otherwise be offered as a newer version. Throws
  // SignatureError.
  void verify_signature(const UpdateRecord& record, const StagedInstaller& installer,
                        std::string_view file_name) const;

 private:
  friend class UpdaterBuilder;
  Updater(std::string current_version, MinisignPublicKey key, std::string endpoint,
          std::chrono::milliseconds timeout, UpdaterTransport transport)
      : current_version_(std::move(current_version)),
        key_(key),
        endpoint_(std::move(endpoint)),
        timeout_(timeout),
        transport_(std::move(transport)) {}

  std::string current_version_;
  MinisignPublicKey key_;
  std::string endpoint_;
  std::chrono::milliseconds timeout_;
  UpdaterTransport transport_;
};

class UpdaterBuilder {
 public:
  UpdaterBuilder(std::string current_version, UpdaterTransport transport);

  UpdaterBuilder& public_key(std::string text);
  // Throws std::runtime_error unless there is one endpoint, an https URL.
  UpdaterBuilder& endpoints(std::vector<std::string> urls);
  UpdaterBuilder& timeout(std::chrono::seconds request_timeout);
  // Throws std::runtime_error when the public key is not a minisign key.
  Updater build() const;

 private:
  std::string current_version_;
  UpdaterTransport transport_;
  std::string public_key_;
  std::string endpoint_;
  std::chrono::milliseconds timeout_{30000};
};

}  // namespace inkmeadow::update
