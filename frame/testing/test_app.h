// Test support: a headless application under the test identifier whose
// configuration folder is a fresh temporary folder, and a responder that
// waits for its answer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/command.h"
#include "frame/headless_app.h"

namespace inkmeadow::testing {

// The text of the CommandError that `action` throws, or "(no error)".
std::string error_of(const std::function<void()>& action);

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::filesystem::path& path);

// The names of a folder's entries (none when the folder does not exist).
std::set<std::string> names_in(const std::filesystem::path& folder);

// Sets the last-write and access times of `path` itself (a link is not
// followed). Throws std::runtime_error when it cannot.
void set_mtime(const std::filesystem::path& path, long seconds, long nanos = 0);

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets an environment variable for the object's lifetime (unset: nullopt).
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// Collects what a command streams on a channel passed as {"collect": true}.
class CollectingChannel : public Channel {
 public:
  void send(const std::string& json_text) override;
  std::vector<std::string> chunks() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> chunks_;
};

// A headless app under the test identifier with XDG_CONFIG_HOME pointing into
// its own temporary folder.
class TestApp {
 public:
  TestApp();
  HeadlessApp& app() { return app_; }
  // The platform configuration folder of the app.
  std::filesystem::path config_home() const;
  // The channel handed out for the reference {"collect": true}.
  std::shared_ptr<CollectingChannel> channel() const { return channel_; }

 private:
  TempDir home_;
  ScopedEnv xdg_;
  std::shared_ptr<CollectingChannel> channel_;
  HeadlessApp app_;
};

struct Answer {
  bool ok = false;
  std::string text;  // JSON text when ok, error text otherwise
};

// A responder whose answer can be awaited.
class WaitingResponder : public Responder {
 public:
  void resolve(const std::string& json_text) override;
  void reject(const std::string& message) override;
  // The answer, or nothing when none came within `timeout`.
  std::optional<Answer> wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  int answers() const;

 private:
  void answer(bool ok, const std::string& text);
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<Answer> answer_;
  int count_ = 0;
};

// Dispatches `command` as the page calls it and waits for its answer:
// "(not handled)" when the dispatcher does not know the command, "(no answer)"
// when none came within `timeout`.
Answer dispatch(AppHandle& app, GenerationState& state, const std::string& command,
                const Json& args, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace inkmeadow::testing
