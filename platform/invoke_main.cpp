// inkmeadow-invoke COMMAND ['JSON']: runs one of the application's commands
// through the real dispatcher against the configuration folder of the
// environment, and prints "ok: <json>" (exit 0) or "err: <text>" (exit 1).
// The arguments are read as the page's messages are, within the same depth
// limit; JSON given as "-" is read from standard input (for arguments larger
// than one command-line argument may be). A channel argument given as the
// text "stdout" prints each chunk as one JSON line before the answer.
#include <glib.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>

#include "engine/generation_state.h"
#include "frame/dispatcher.h"
#include "frame/headless_app.h"
#include "frame/json_limits.h"
#include "frame/testing/test_app.h"
#include "platform/fontconfig_lookup.h"
#include "platform/secret_service_store.h"

namespace {

class StdoutChannel : public inkmeadow::Channel {
 public:
  void send(const std::string& json_text) override {
    std::lock_guard lock(mutex_);
    std::cout << json_text << std::endl;
  }

 private:
  std::mutex mutex_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace inkmeadow;
  // As in the program: a write past the file-size limit fails instead of
  // ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: inkmeadow-invoke COMMAND ['JSON']" << std::endl;
    return 2;
  }
  Json args = Json::object();
  std::optional<std::string> unreadable;
  if (argc == 3) {
    std::string text = argv[2];
    if (text == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    try {
      args = parse_command_arguments(text);
    } catch (const JsonLimitError& error) {
      unreadable = error.what();
    } catch (const Json::exception&) {
      std::cerr << "inkmeadow-invoke: the arguments are not valid JSON" << std::endl;
      return 2;
    }
  }
  std::optional<std::filesystem::path> documents;
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) documents = folder;
  auto stdout_channel = std::make_shared<StdoutChannel>();
  HeadlessApp app(build_app_context(), documents, [stdout_channel](const Json& reference) {
    return reference == "stdout" ? std::shared_ptr<Channel>(stdout_channel) : nullptr;
  });
  app.set_credentials(std::make_shared<platform::SecretServiceStore>());
  app.set_fonts(std::make_shared<platform::FontconfigLookup>());
  GenerationState state;
  auto responder = std::make_shared<testing::WaitingResponder>();
  const bool handled = unreadable
                           ? invoke_handler_unreadable(app, state, argv[1], *unreadable, responder)
                           : invoke_handler(app, state, argv[1], std::move(args), responder);
  if (!handled) {
    std::cout << "err: Command " << argv[1] << " not found" << std::endl;
    return 1;
  }
  const auto answer = responder->wait(std::chrono::hours(24));
  if (!answer) {
    std::cout << "err: no answer" << std::endl;
    return 1;
  }
  std::cout << (answer->ok ? "ok: " : "err: ") << answer->text << std::endl;
  return answer->ok ? 0 : 1;
}
