// The desktop shell on Linux: one undecorated GTK window whose whole content is
// a WebKit web view showing the embedded page.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/shell.h"
#include "frame/window_theme.h"
#include "platform/desktop_shell.h"
#include "platform/fontconfig_lookup.h"
#include "platform/ipc_bridge.h"
#include "platform/secret_service_store.h"

namespace inkmeadow::platform {

class GtkShell : public Shell, private AppHandle {
 public:
  explicit GtkShell(ShellOptions options) : options_(options) {}
  ~GtkShell() override;

  int run(AppContext context, AppBuilder app) override;
  void show_fatal_error(const std::string& text) override;

 private:
  // A close request first lets the page store its last edits (the root saves
  // 400 ms after a change); the window goes once the page has answered.
  enum class Closing { kNo, kWaitingForPage, kConfirmed };

  struct Window {
    std::string label;
    GtkWidget* gtk_window = nullptr;
    WebKitWebView* view = nullptr;
    std::unique_ptr<IpcBridge> bridge;
    Closing closing = Closing::kNo;
    unsigned close_request = 0;  // counts the requests the page was asked about
    // The web view asked to close (the page's window.close(), WebDriver).
    bool closed_by_view = false;
  };

  // AppHandle
  const AppContext& context() const override { return context_; }
  std::filesystem::path platform_config_dir() const override;
  std::optional<std::filesystem::path> documents_dir() const override;
  std::shared_ptr<Channel> open_channel(const Json& reference) override;
  void create_window(const WindowConfig& config) override;
  void request_exit(int status) override;
  TaskRuntime& runtime() override;
  gateway::CredentialStore& credentials() override { return credentials_; }
  const FontLookup& fonts() const override { return fonts_; }

  WebKitWebContext* web_context_for(const WindowConfig& config);
  // The size one page call's arguments may take.
  std::size_t message_limit() const;
  void hold_setup_for_tests() const;
  void handle_call(Window& window, const std::string& command, Json args, ResponderPtr responder);
  // Sets the plugins up off the window's thread (the SQL bridge opens and
  // migrates its database meanwhile), then answers the calls held meanwhile.
  void start_plugin_setup();
  void on_plugins_set_up();
  void handle_window_command(Window& window, const std::string& command, const Json& args,
                             ResponderPtr responder);
  // The theme kept at the last start, read once before the first window is made.
  std::optional<WindowTheme> kept_theme();
  // The page's theme: the window's background now, and kept for the next start.
  void set_window_theme(Window& window, const Json& args, ResponderPtr responder);
  void on_window_destroyed(const std::string& label);
  // delete-event: true keeps the window open while the page prepares.
  bool on_close_requested(const std::string& label);
  // The web view's close: the page is asked to prepare, within a bound, and the
  // window goes before it returns.
  void on_view_close(const std::string& label);
  void on_page_prepared(const std::string& label, unsigned request, bool close);
  // The page's web process died (not by the program's own request): the work
  // only it would answer is stopped and the page is loaded again.
  void on_web_process_ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason);
  void close_confirmed(Window& window);
  Window* find_window(const std::string& label);
  void on_terminate_signal();
  // Every event of the display, before GTK handles it.
  void on_display_event(GdkEvent* event);

  ShellOptions options_;
  AppContext context_;
  AppBuilder app_;
  WebKitWebContext* web_context_ = nullptr;
  // Changed on the GTK main thread only; the lock is for commands on worker
  // threads that look up a channel while a window closes.
  std::map<std::string, std::unique_ptr<Window>> windows_;
  std::mutex windows_mutex_;
  std::optional<std::string> setup_error_;
  // A page call that came while the plugins were being set up, answered in
  // order once they are.
  struct HeldCall {
    std::string label;
    std::string command;
    Json args;
    ResponderPtr responder;
  };
  std::vector<HeldCall> held_calls_;
  bool plugins_ready_ = false;
  std::thread plugin_setup_;
  std::thread script_engine_warmup_;
  // Written by the set-up thread, read after it was joined.
  std::exception_ptr plugin_failure_;
  int exit_status_ = 0;
  bool loop_running_ = false;
  // Set by SIGTERM/SIGINT: windows close even when the page could not save.
  bool terminating_ = false;
  SecretServiceStore credentials_;
  FontconfigLookup fonts_;
  // The theme kept for the next start, as this process last read or wrote it.
  std::optional<WindowTheme> kept_theme_;
  bool theme_read_ = false;
};

}  // namespace inkmeadow::platform
