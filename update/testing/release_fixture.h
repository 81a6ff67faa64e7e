// Test support for the online update: a loopback update server, a release
// signer, and manifests of signed releases.
#pragma once

#include <chrono>
#include <string>

#include "frame/command.h"
#include "update/online_update.h"
#include "update/testing/minisign_signer.h"
#include "update/testing/update_server.h"

namespace inkmeadow::update::testing {

// The trusted comment minisign writes when it signs the official installer of
// `version`: the time and the name of the file signed.
std::string release_comment(const std::string& version);

class ReleaseFixture {
 public:
  UpdateServer& server() { return server_; }
  const TestSigner& signer() const { return signer_; }

  // Serves `installer` as the official installer of `version` and answers a
  // valid manifest offering it, signed by the signer; tests change it before
  // serving it with `serve_manifest`.
  Json publish(const std::string& version, const std::string& installer);

  // Serves `manifest` as /files/NAME.
  void serve_manifest(const std::string& name, const Json& manifest);

  // The online update with the server's `path` ("/files/NAME", "/endless", …)
  // as its endpoint, trusting the server's certificate authority and waiting
  // at most `timeout`.
  OnlineUpdates updates(const std::string& path,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  UpdateServer server_;
  TestSigner signer_;
};

}  // namespace inkmeadow::update::testing
