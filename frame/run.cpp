#include "frame/run.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "frame/config_dir.h"
#include "frame/diagnostic_log.h"
#include "frame/dispatcher.h"
#include "frame/headless_app.h"
#include "frame/isolated_profile.h"
#include "frame/profile_lock.h"
#include "frame/task_runtime.h"
#include "store/schema_migrations.h"
#include "store/sql_plugin.h"
#include "update/updater_plugin.h"

namespace inkmeadow {

namespace {

constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
constexpr int kStartupFailureStatus = 101;
// How long a start waits for an earlier copy that is still closing.
constexpr std::chrono::seconds kProfileLockPatience{5};

// Ends a start that cannot go on. The text goes to standard error, into the
// diagnostic log once the configuration folder is known, and into a message
// dialog when the shell can show one (a program started from the desktop has
// no terminal); the process ends with status 101.
class StartupStop {
 public:
  explicit StartupStop(Shell& shell) : shell_(shell) {}

  void log_into(std::filesystem::path config_folder) { config_folder_ = std::move(config_folder); }

  [[noreturn]] void operator()(const std::string& text) const {
    std::cerr << text << std::endl;
    if (config_folder_) {
      try {
        write_diagnostic_log_in(*config_folder_, "FATAL", text);
      } catch (const std::exception& error) {
        std::cerr << "cannot write the diagnostic log: " << error.what() << std::endl;
      }
    }
    shell_.show_fatal_error(text);
    std::exit(kStartupFailureStatus);
  }

 private:
  Shell& shell_;
  std::optional<std::filesystem::path> config_folder_;
};

struct ContextBuild {
  std::optional<AppContext> context;
};

void* build_context_on_thread(void* raw) {
  auto* build = static_cast<ContextBuild*>(raw);
  try {
    build->context = build_app_context();
  } catch (const std::exception& error) {
    std::cerr << "thread 'inkmeadow-context' failed: " << error.what() << std::endl;
  } catch (...) {
    std::cerr << "thread 'inkmeadow-context' failed with an unknown error" << std::endl;
  }
  return nullptr;
}

// The context is built alone, on a thread with an 8 MiB stack.
AppContext build_context_with_large_stack(const StartupStop& fatal_stop) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextThreadStack);
  ContextBuild build;
  pthread_t thread;
  const int created = pthread_create(&thread, &attributes, build_context_on_thread, &build);
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    fatal_stop(std::string("unable to create thread with 8MiB stack: ") + std::strerror(created) +
               " (os error " + std::to_string(created) + ")");
  }
  pthread_setname_np(thread, "inkmeadow-ctx");
  pthread_join(thread, nullptr);
  if (!build.context) fatal_stop("failed to create the application context");
  return std::move(*build.context);
}

std::string database_url(const std::optional<std::filesystem::path>& data_root,
                         const StartupStop& fatal_stop) {
  if (!data_root) return "sqlite:inkmeadow.db";
  try {
    return sqlite_url(*data_root / "inkmeadow.db");
  } catch (const CommandError& error) {
    fatal_stop(std::string("cannot build isolated SQLite URL: \"") + error.what() + "\"");
  }
}

// Keeps a second copy of the program off the data folder of a running one
// (profile_lock.h). A folder that cannot be named or created is left to the
// SQL bridge, which stops start-up with its own text; a lock that cannot be
// taken in it stops the start here, since nothing would keep a second copy off.
void hold_profile_lock(const std::optional<std::filesystem::path>& data_root,
                       const std::string& identifier, const StartupStop& fatal_stop) {
  std::filesystem::path folder;
  try {
    folder = data_root ? *data_root : platform_config_dir_for(identifier);
  } catch (const CommandError&) {
    return;
  }
  std::error_code uncreatable;
  std::filesystem::create_directories(folder, uncreatable);
  if (uncreatable) return;
  int fd = -1;
  try {
    fd = lock_profile(folder, kProfileLockPatience);
  } catch (const CommandError& error) {
    fatal_stop("cannot lock the data folder " + folder.string() + ": " + error.what());
  }
  if (fd < 0) {
    fatal_stop("Inkmeadow is already running with the data folder " + folder.string());
  }
  // The descriptor stays open, and the folder locked, until the process ends.
}

}  // namespace

void setup_isolated_window(AppHandle& app) {
  const auto& context = app.context();
  if (!is_isolated_test_identifier(context.identifier)) return;
  const auto data_dir = prepare_webview_data_dir(context.identifier);
  if (context.windows.empty()) {
    throw CommandError("isolated runtime window configuration is missing");
  }
  WindowConfig window = context.windows.front();
  window.data_directory = data_dir.string();
  app.create_window(window);
}

int run(Shell& shell) {
  // A write past the file-size limit then fails with EFBIG, which the file
  // writers report, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  StartupStop fatal_stop(shell);
  AppContext context = build_context_with_large_stack(fatal_stop);
  // Until a data root is accepted, a stop is logged in the platform folder.
  try {
    fatal_stop.log_into(platform_config_dir_for(context.identifier));
  } catch (const CommandError&) {
    // No home folder: standard error and the dialog still say it.
  }

  std::optional<std::filesystem::path> data_root;
  try {
    data_root = resolve_isolated_data_root(context.identifier);
  } catch (const CommandError& error) {
    fatal_stop(std::string("isolated data root validation failed: ") + error.what());
  }
  if (data_root) fatal_stop.log_into(*data_root);
  const std::string url = database_url(data_root, fatal_stop);
  hold_profile_lock(data_root, context.identifier, fatal_stop);

  AppBuilder app;
  app.plugins.push_back(build_updater_plugin());
  app.setup = setup_isolated_window;
  const auto generations = std::make_shared<GenerationState>();
  app.generation_state = generations;
  app.handler = invoke_handler;
  SqlBridgeBuilder sql;
  sql.register_migrations(url, schema_migrations());
  // An isolated profile keeps the page's database in its own folder.
  if (data_root) {
    sql.serve_url_from("sqlite:inkmeadow.db", url);
    sql.resolve_relative_urls_in(*data_root);
  }
  app.plugins.push_back(build_sql_plugin(std::move(sql)));

  int status = 0;
  try {
    status = shell.run(std::move(context), std::move(app));
  } catch (const std::exception& error) {
    fatal_stop(std::string("启动 Inkmeadow 失败: ") + error.what());
  }
  // The window is gone: a generation still waiting for its provider (one that
  // never answers holds it for good) is cancelled, and every task ends while
  // the shell it answers through is still there.
  generations->cancel_all();
  TaskRuntime::shared().wait_idle();
  return status;
}

}  // namespace inkmeadow
