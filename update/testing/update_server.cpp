/*
 * Runs the Python HTTPS test server as a child process over a temporary folder. The server is
 * given the folder, serves what put writes under "files", and reports its port by creating a
 * "port" file, which the constructor polls for. stop ends and reaps the child, and log reads the
 * requests the server records in that folder.
 */
#include "update/testing/update_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace inkmeadow::update::testing {

UpdateServer::UpdateServer() {
  // The "files" folder must exist before anything is served, since put writes straight into it.
  std::filesystem::create_directory(folder_.path() / "files");
  std::string python = "python3";
  std::string script = INKMEADOW_UPDATE_SERVER_SCRIPT;
  std::string folder = folder_.path().string();
  char* argv[] = {python.data(), script.data(), folder.data(), nullptr};
  if (::posix_spawnp(&pid_, "python3", nullptr, nullptr, argv, environ) != 0) {
    throw std::runtime_error("cannot start the update test server");
  }
  const auto port_file = folder_.path() / "port";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(port_file)) {
    int status = 0;
    // A child that has already exited is reaped here, so pid_ is cleared and no later stop signals
    // that id.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("the update test server ended at start");
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // Past the minute's deadline the live child is ended before throwing, since the destructor
      // does not run for a constructor that throws.
      stop();
      throw std::runtime_error("the update test server did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream(port_file) >> port_;
}

UpdateServer::~UpdateServer() { stop(); }

void UpdateServer::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Cleared so that a second stop, as from the destructor, does nothing.
  pid_ = -1;
}

std::string UpdateServer::url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void UpdateServer::put(const std::string& name, std::string_view bytes) const {
  std::ofstream out(folder_.path() / "files" / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write the fixture " + name);
}

std::vector<std::string> UpdateServer::log() const {
  std::ifstream in(folder_.path() / "requests.log");
  std::vector<std::string> lines;
  // When no log file exists yet, the list is empty.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace inkmeadow::update::testing
