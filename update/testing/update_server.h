// Test support: the loopback HTTPS update server of update_server.py, with a
// certificate authority of its own, started for a test and stopped after it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frame/testing/test_app.h"

namespace inkmeadow::update::testing {

class UpdateServer {
 public:
  // Starts the server and waits until it listens. Throws std::runtime_error.
  UpdateServer();
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  // "https://127.0.0.1:PORT" + path.
  std::string url(std::string_view path) const;
  // The certificate authority that signed the server's certificate.
  std::filesystem::path ca_file() const { return folder_.path() / "ca.pem"; }
  // Serves `bytes` as /files/NAME.
  void put(const std::string& name, std::string_view bytes) const;
  // The paths requested so far, and the server's other log lines, in order.
  std::vector<std::string> log() const;

 private:
  void stop();

  inkmeadow::testing::TempDir folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace inkmeadow::update::testing
