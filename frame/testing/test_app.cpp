/*
 * Test support for exercising the application without a window. TestApp builds a headless app
 * whose XDG_CONFIG_HOME points into a fresh TempDir, and hands the app one shared
 * CollectingChannel for any channel reference marked {"collect": true}. dispatch runs a command
 * through invoke_handler with a WaitingResponder and blocks until its first answer or the timeout.
 * The small helpers read files, list folders, set file times and capture CommandError texts for
 * assertions.
 */
#include "frame/testing/test_app.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "frame/dispatcher.h"

namespace inkmeadow::testing {

// Only CommandError is caught; any other exception passes on to the test.
std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const CommandError& error) {
    return error.what();
  }
  return "(no error)";
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// With an error_code the iterator of a missing folder starts at its end, so the loop does not run
// and the set stays empty instead of throwing.
std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void set_mtime(const std::filesystem::path& path, long seconds, long nanos) {
  // Element 0 is the access time and element 1 the modification time; both get the same value.
  const timespec times[2] = {{seconds, nanos}, {seconds, nanos}};
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::runtime_error("cannot set the time of " + path.string());
  }
}

TempDir::TempDir() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory answers false when the name already exists, so a clash with another run tries
  // a new random name, giving up after 100 attempts.
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("inkmeadow-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      // canonical resolves any symbolic link in the system temporary path, so path_ is the real
      // folder.
      path_ = std::filesystem::canonical(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // The old value is copied before setenv or unsetenv can change it, so the destructor can restore
  // it.
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

void CollectingChannel::send(const std::string& json_text) {
  std::lock_guard lock(mutex_);
  chunks_.push_back(json_text);
}

std::vector<std::string> CollectingChannel::chunks() const {
  std::lock_guard lock(mutex_);
  return chunks_;
}

// Members start in declaration order: home_ exists before xdg_ points at it, and channel_ exists
// before the lambda captures it and app_ starts. Destruction runs in reverse, so the app stops
// before the variable is restored and the folder removed.
TestApp::TestApp()
    : xdg_("XDG_CONFIG_HOME", home_.path().string()),
      channel_(std::make_shared<CollectingChannel>()),
      app_(build_app_context(), std::nullopt, [channel = channel_](const Json& reference) {
        // Any other reference, including a non-object, resolves to no channel.
        const bool wanted = reference.is_object() && reference.value("collect", false);
        return wanted ? std::shared_ptr<Channel>(channel) : nullptr;
      }) {}

std::filesystem::path TestApp::config_home() const { return app_.platform_config_dir(); }

void WaitingResponder::resolve(const std::string& json_text) { answer(true, json_text); }

void WaitingResponder::reject(const std::string& message) { answer(false, message); }

// Every call is counted, but only the first answer is kept; the notify happens after the lock is
// released.
void WaitingResponder::answer(bool ok, const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    ++count_;
    if (!answer_) answer_ = Answer{ok, text};
  }
  answered_.notify_all();
}

std::optional<Answer> WaitingResponder::wait(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The predicate covers an answer that came before the wait and spurious wakeups; on timeout
  // answer_ is still empty and comes back as nullopt.
  answered_.wait_for(lock, timeout, [this] { return answer_.has_value(); });
  return answer_;
}

int WaitingResponder::answers() const {
  std::lock_guard lock(mutex_);
  return count_;
}

Answer dispatch(AppHandle& app, GenerationState& state, const std::string& command,
                const Json& args, std::chrono::milliseconds timeout) {
  auto responder = std::make_shared<WaitingResponder>();
  if (!invoke_handler(app, state, command, args, responder)) return Answer{false, "(not handled)"};
  return responder->wait(timeout).value_or(Answer{false, "(no answer)"});
}

}  // namespace inkmeadow::testing
