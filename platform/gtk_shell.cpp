#include "platform/gtk_shell.h"

#include <glib-unix.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "frame/headless_app.h"
#include "frame/isolated_profile.h"
#include "frame/task_runtime.h"
#include "platform/app_scheme.h"
#include "platform/downloads.h"
#include "platform/main_thread.h"
#include "platform/navigation_policy.h"
#include "platform/script_dialogs.h"
#include "platform/script_engine_warmup.h"
#include "platform/web_font_config.h"
#include "platform/window_background.h"
#include "platform/window_frame.h"

namespace inkmeadow::platform {

namespace {

void set_icon(GtkWindow* window, const AppContext& context) {
  if (context.icon_rgba.size() !=
      static_cast<std::size_t>(context.icon_width * context.icon_height * 4)) {
    return;
  }
  auto* pixbuf = gdk_pixbuf_new_from_data(
      reinterpret_cast<const guchar*>(context.icon_rgba.data()), GDK_COLORSPACE_RGB, TRUE, 8,
      context.icon_width, context.icon_height, context.icon_width * 4, nullptr, nullptr);
  gtk_window_set_icon(window, pixbuf);
  g_object_unref(pixbuf);
}

// The screen's room for windows, in the window's own pixels (a scale of 2
// halves it), or nothing where no monitor is known.
std::optional<GdkRectangle> screen_work_area() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return std::nullopt;
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  if (monitor == nullptr) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return area;
}

// How long a close request waits for the page before the window goes anyway,
// so that a page that never answers cannot keep it open.
constexpr guint kPagePrepareSeconds = 20;

// How long a close of the web view waits for the page to store its change.
constexpr gint64 kViewCloseWaitUs = 5 * G_USEC_PER_SEC;

// Resolves to false only when the page asks to stay open (its last edits could
// not be stored); a page without the hook closes at once.
constexpr const char* kPrepareCloseScript = "return await window.__INKMEADOW_IPC__.prepareClose();";

struct CloseCall {
  GtkShell* shell;
  std::string label;
  unsigned request;
};

}  // namespace

GtkShell::~GtkShell() {
  if (script_engine_warmup_.joinable()) script_engine_warmup_.join();
  windows_.clear();
  if (web_context_ != nullptr) g_object_unref(web_context_);
}

std::filesystem::path GtkShell::platform_config_dir() const {
  return platform_config_dir_for(context_.identifier);
}

std::optional<std::filesystem::path> GtkShell::documents_dir() const {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents == nullptr) return std::nullopt;
  return std::filesystem::path(documents);
}

std::shared_ptr<Channel> GtkShell::open_channel(const Json& reference) {
  std::lock_guard lock(windows_mutex_);
  for (auto& [label, window] : windows_) {
    if (auto channel = window->bridge->open_channel(reference)) return channel;
  }
  return nullptr;
}

TaskRuntime& GtkShell::runtime() { return TaskRuntime::shared(); }

void GtkShell::request_exit(int status) {
  // Commands of the task runtime ask from a worker thread; GTK is only ever
  // touched on the main loop's thread. The windows close as on a termination
  // signal: each page first stores the change it still holds.
  on_main_thread([this, status] {
    exit_status_ = status;
    if (loop_running_) on_terminate_signal();
  });
}

std::size_t GtkShell::message_limit() const {
  // The end-to-end tests refuse a call of a few bytes instead of building one
  // of hundreds of megabytes; only a program under a test identifier listens.
  const char* limit = std::getenv("INKMEADOW_TEST_MESSAGE_LIMIT");
  if (limit == nullptr || !is_isolated_test_identifier(context_.identifier)) {
    return kMessageByteLimit;
  }
  return std::strtoull(limit, nullptr, 10);
}

WebKitWebContext* GtkShell::web_context_for(const WindowConfig& config) {
  if (web_context_ != nullptr) return web_context_;
  WebKitWebsiteDataManager* data_manager = nullptr;
  if (!config.data_directory.empty()) {
    const std::string cache = config.data_directory + "/cache";
    data_manager =
        webkit_website_data_manager_new("base-data-directory", config.data_directory.c_str(),
                                        "base-cache-directory", cache.c_str(), nullptr);
    web_context_ = webkit_web_context_new_with_website_data_manager(data_manager);
    g_object_unref(data_manager);
  } else {
    web_context_ = webkit_web_context_new();
  }
  script_engine_warmup_ = warm_up_script_engine();
  register_app_scheme(web_context_, context_);
  save_downloads_to_user_folder(web_context_, *this);
  if (options_.automation && context_.automation_allowed) {
    webkit_web_context_set_automation_allowed(web_context_, TRUE);
    g_signal_connect(
        web_context_, "automation-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
          auto* info = webkit_application_info_new();
          webkit_application_info_set_name(info, "inkmeadow");
          webkit_application_info_set_version(info, 1, 4, 5);
          webkit_automation_session_set_application_info(session, info);
          webkit_application_info_unref(info);
          g_signal_connect(
              session, "create-web-view",
              G_CALLBACK(+[](WebKitAutomationSession*, gpointer shell) -> WebKitWebView* {
                auto& windows = static_cast<GtkShell*>(shell)->windows_;
                return windows.empty() ? nullptr : windows.begin()->second->view;
              }),
              self);
        }),
        this);
  }
  return web_context_;
}

void GtkShell::create_window(const WindowConfig& config) {
  if (windows_.count(config.label) != 0) {
    throw CommandError("a window with label `" + config.label + "` already exists");
  }
  auto window = std::make_unique<Window>();
  window->label = config.label;
  WebKitWebContext* web_context = web_context_for(config);
  auto* content_manager = webkit_user_content_manager_new();
  window->view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager", content_manager,
      "is-controlled-by-automation", options_.automation && context_.automation_allowed, nullptr));
  g_object_unref(content_manager);
  auto* settings = webkit_web_view_get_settings(window->view);
#ifdef INKMEADOW_DEVELOPER_EXTRAS
  webkit_settings_set_enable_developer_extras(settings, TRUE);
#else
  webkit_settings_set_enable_developer_extras(settings, FALSE);
#endif
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  keep_navigation_in_app(window->view);
  g_signal_connect(
      window->view, "web-process-terminated",
      G_CALLBACK(+[](WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self) {
        static_cast<GtkShell*>(self)->on_web_process_ended(view, reason);
      }),
      this);
  // The end-to-end tests answer the program's own dialogs from the desktop,
  // as an author does, under WebDriver too. Only a program under a test
  // identifier listens.
  const bool own_dialogs_for_tests = std::getenv("INKMEADOW_TEST_OWN_DIALOGS") != nullptr &&
                                     is_isolated_test_identifier(context_.identifier);
  handle_script_dialogs(
      window->view,
      [this, view = window->view] {
        return kept_theme_ ? *kept_theme_ : system_theme(gtk_widget_get_toplevel(GTK_WIDGET(view)));
      },
      own_dialogs_for_tests);

  Window* raw = window.get();
  window->bridge = std::make_unique<IpcBridge>(
      window->view,
      [this, raw](const std::string& command, Json args, ResponderPtr responder) {
        handle_call(*raw, command, std::move(args), std::move(responder));
      },
      message_limit());

  window->gtk_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* gtk_window = GTK_WINDOW(window->gtk_window);
  gtk_window_set_title(gtk_window, config.title.c_str());
  // A window larger than the screen hides its edges where the author cannot
  // reach them (a small screen, or a scale of 2 on a 1920 x 1080 one): its
  // size and its least size give way to the screen's room, and the page is
  // drawn smaller so that it still has the least size its layout is made for.
  int width = config.width, height = config.height;
  int min_width = config.min_width, min_height = config.min_height;
  if (const auto area = screen_work_area()) {
    width = std::min(width, area->width);
    height = std::min(height, area->height);
    if (min_width > area->width || min_height > area->height) {
      webkit_web_view_set_zoom_level(
          window->view, std::min(static_cast<double>(area->width) / std::max(min_width, 1),
                                 static_cast<double>(area->height) / std::max(min_height, 1)));
    }
    min_width = std::min(min_width, area->width);
    min_height = std::min(min_height, area->height);
  }
  gtk_window_set_default_size(gtk_window, width, height);
  gtk_window_set_decorated(gtk_window, config.decorations);
  gtk_window_set_resizable(gtk_window, config.resizable);
  gtk_window_set_deletable(gtk_window, config.closable);
  if (config.center) gtk_window_set_position(gtk_window, GTK_WIN_POS_CENTER);
  if (min_width > 0 || min_height > 0) {
    GdkGeometry hints{};
    hints.min_width = min_width;
    hints.min_height = min_height;
    gtk_window_set_geometry_hints(gtk_window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  set_icon(gtk_window, context_);
  if (!config.decorations && config.resizable) {
    add_with_resize_frame(gtk_window, GTK_WIDGET(window->view));
  } else {
    gtk_container_add(GTK_CONTAINER(gtk_window), GTK_WIDGET(window->view));
  }

  g_object_set_data_full(G_OBJECT(gtk_window), "inkmeadow-label", g_strdup(config.label.c_str()),
                         g_free);
  g_signal_connect(gtk_window, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer self) {
                     const char* label = static_cast<const char*>(
                         g_object_get_data(G_OBJECT(widget), "inkmeadow-label"));
                     static_cast<GtkShell*>(self)->on_window_destroyed(label);
                   }),
                   this);
  // window.close() from the page, or the end of a WebDriver session.
  g_signal_connect(window->view, "close", G_CALLBACK(+[](WebKitWebView* view, gpointer self) {
                     const char* label = static_cast<const char*>(g_object_get_data(
                         G_OBJECT(gtk_widget_get_toplevel(GTK_WIDGET(view))), "inkmeadow-label"));
                     if (label != nullptr) static_cast<GtkShell*>(self)->on_view_close(label);
                   }),
                   this);
  // The title bar's close button, the window manager and a termination signal.
  g_signal_connect(gtk_window, "delete-event",
                   G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer self) -> gboolean {
                     const char* label = static_cast<const char*>(
                         g_object_get_data(G_OBJECT(widget), "inkmeadow-label"));
                     return static_cast<GtkShell*>(self)->on_close_requested(label);
                   }),
                   this);

  const std::string uri = std::string(kAppOrigin) + "/" + config.url;
  webkit_web_view_load_uri(window->view, uri.c_str());
  // After the page is asked for (its web process starts meanwhile), before
  // the window is shown. A first start opens as the page's default theme
  // does: in the system's scheme.
  paint_window_background(window->gtk_window, window->view,
                          kept_theme().value_or(system_theme(window->gtk_window)));
  if (config.visible) gtk_widget_show_all(window->gtk_window);
  if (config.focus) gtk_window_present(gtk_window);
  std::lock_guard lock(windows_mutex_);
  windows_.emplace(config.label, std::move(window));
}

void GtkShell::on_window_destroyed(const std::string& label) {
  std::unique_ptr<Window> closed;
  {
    std::lock_guard lock(windows_mutex_);
    auto found = windows_.find(label);
    if (found == windows_.end()) return;
    closed = std::move(found->second);
    windows_.erase(found);
  }
  closed->bridge.reset();
  if (windows_.empty() && loop_running_) gtk_main_quit();
}

GtkShell::Window* GtkShell::find_window(const std::string& label) {
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

bool GtkShell::on_close_requested(const std::string& label) {
  Window* window = find_window(label);
  if (window == nullptr || window->closing == Closing::kConfirmed) return false;
  if (window->closing == Closing::kWaitingForPage) return true;
  window->closing = Closing::kWaitingForPage;
  const unsigned request = ++window->close_request;
  webkit_web_view_call_async_javascript_function(
      window->view, kPrepareCloseScript, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<CloseCall> call(static_cast<CloseCall*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(view), result, &error);
        // A page that failed to answer cannot keep the window open.
        const bool stay =
            value != nullptr && jsc_value_is_boolean(value) && !jsc_value_to_boolean(value);
        if (value != nullptr) g_object_unref(value);
        if (error != nullptr) g_error_free(error);
        call->shell->on_page_prepared(call->label, call->request, !stay);
      },
      new CloseCall{this, label, request});
  g_timeout_add_seconds_full(
      G_PRIORITY_DEFAULT, kPagePrepareSeconds,
      +[](gpointer data) -> gboolean {
        auto* call = static_cast<CloseCall*>(data);
        Window* waiting = call->shell->find_window(call->label);
        if (waiting != nullptr && waiting->closing == Closing::kWaitingForPage &&
            waiting->close_request == call->request) {
          call->shell->close_confirmed(*waiting);
        }
        return G_SOURCE_REMOVE;
      },
      new CloseCall{this, label, request},
      +[](gpointer data) { delete static_cast<CloseCall*>(data); });
  return true;
}

void GtkShell::on_page_prepared(const std::string& label, unsigned request, bool close) {
  Window* window = find_window(label);
  if (window == nullptr || window->closing != Closing::kWaitingForPage ||
      window->close_request != request) {
    return;
  }
  if (close || terminating_) {
    close_confirmed(*window);
  } else {
    window->closing = Closing::kNo;  // the page shows why it stays open
  }
}

// A page whose web process died would leave the window blank for good. The
// library is stored, so the page is loaded again; only a change still inside
// its save pause is lost, and the reason goes to the error output. The
// generations the dead page started are stopped: nothing can take their
// answers, and one whose provider stalls would otherwise hold its connection
// (and the provider's work) for good, while the new page may start the task
// again. So is the plugins' work for the dead page (the SQL bridge's long
// runs, which would keep the new page's load waiting behind them).
void GtkShell::on_web_process_ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  g_printerr(
      "the page's web process %s; loading the page again\n",
      reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit" : "crashed");
  if (app_.generation_state) app_.generation_state->cancel_running();
  for (auto& plugin : app_.plugins) plugin->on_page_gone(*this);
  webkit_web_view_reload(view);
}

void GtkShell::on_view_close(const std::string& label) {
  Window* window = find_window(label);
  if (window == nullptr) return;
  // The page first stores its pending change and lets a save under way
  // finish, so that its message handler does not go with the window mid-save.
  // The window goes before this request returns, as WebDriver ending its
  // session needs: it lists the windows left right after.
  if (window->closing != Closing::kConfirmed) {
    window->closed_by_view = true;
    on_close_requested(label);
    const gint64 deadline = g_get_monotonic_time() + kViewCloseWaitUs;
    const guint tick = g_timeout_add(
        50, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    while ((window = find_window(label)) != nullptr &&
           window->closing == Closing::kWaitingForPage && g_get_monotonic_time() < deadline) {
      g_main_context_iteration(nullptr, TRUE);
    }
    g_source_remove(tick);
  }
  if ((window = find_window(label)) != nullptr) gtk_widget_destroy(window->gtk_window);
}

void GtkShell::close_confirmed(Window& window) {
  window.closing = Closing::kConfirmed;
  // A close of the web view ends the window itself (on_view_close).
  if (!window.closed_by_view) gtk_window_close(GTK_WINDOW(window.gtk_window));
}

void GtkShell::on_terminate_signal() {
  // A second signal, or no window to close: stop without waiting for a page.
  if (terminating_ || windows_.empty()) {
    if (loop_running_) gtk_main_quit();
    return;
  }
  terminating_ = true;
  std::vector<GtkWidget*> open;
  for (auto& [label, window] : windows_) {
    // A dialog still open (a question of the page, the file chooser) would
    // hold the close: it is answered 取消 first.
    dismiss_dialogs_over(GTK_WINDOW(window->gtk_window));
    open.push_back(window->gtk_window);
  }
  for (GtkWidget* widget : open) gtk_window_close(GTK_WINDOW(widget));
}

void GtkShell::on_display_event(GdkEvent* event) {
  if (event->type == GDK_DELETE) {
    for (auto& [label, window] : windows_) {
      if (gtk_widget_get_window(window->gtk_window) != event->any.window) continue;
      // The window manager's close of a window under a dialog (a question of
      // the page, the file chooser): GTK drops it while the dialog holds the
      // grab, and the close did nothing. The dialog is answered 取消 first, as
      // on a termination signal, and the close goes on as any other.
      dismiss_dialogs_over(GTK_WINDOW(window->gtk_window));
      break;
    }
  }
  gtk_main_do_event(event);
}

void GtkShell::handle_call(Window& window, const std::string& command, Json args,
                           ResponderPtr responder) {
  constexpr std::string_view kPluginPrefix = "plugin:";
  constexpr std::string_view kWindowPrefix = "plugin:window|";
  // Until the database is open and migrated, the page's calls wait (the
  // window's own buttons need nothing of it).
  if (!plugins_ready_ && !command.starts_with(kWindowPrefix)) {
    held_calls_.push_back({window.label, command, std::move(args), std::move(responder)});
    return;
  }
  if (!command.starts_with(kPluginPrefix)) {
    if (!app_.handler(*this, *app_.generation_state, command, std::move(args), responder)) {
      responder->reject("Command " + command + " not found");
    }
    return;
  }
  const std::string target = command.substr(kPluginPrefix.size());
  const auto bar = target.find('|');
  const std::string module = target.substr(0, bar);
  const std::string name = bar == std::string::npos ? "" : target.substr(bar + 1);
  // Every plugin and window command passes the permission list before any of
  // its code runs.
  if (bar == std::string::npos || !context_.permits(module, name)) {
    responder->reject(module + "." + name + " not allowed. Command not found");
    return;
  }
  if (module == "window") {
    handle_window_command(window, name, args, std::move(responder));
    return;
  }
  for (auto& plugin : app_.plugins) {
    if (plugin->name() == module) {
      plugin->handle(*this, name, std::move(args), std::move(responder));
      return;
    }
  }
  responder->reject("plugin command " + module + "|" + name + " is not supported by this shell");
}

void GtkShell::hold_setup_for_tests() const {
  // The end-to-end tests look at the window while the library is still being
  // read: the page's calls wait until the file named here is gone (at most a
  // minute). Only a program under a test identifier listens.
  const char* gate = std::getenv("INKMEADOW_TEST_SETUP_GATE");
  if (gate == nullptr || !is_isolated_test_identifier(context_.identifier)) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::filesystem::exists(gate) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void GtkShell::start_plugin_setup() {
  plugin_setup_ = std::thread([this] {
    hold_setup_for_tests();
    try {
      for (auto& plugin : app_.plugins) {
        const Json settings =
            context_.plugins.contains(plugin->name()) ? context_.plugins[plugin->name()] : Json();
        plugin->setup(*this, settings);
      }
    } catch (...) {
      plugin_failure_ = std::current_exception();
    }
    on_main_thread([this, failed = plugin_failure_ != nullptr] {
      if (!loop_running_) return;
      // A plugin that cannot be set up ends the start (run() reports why).
      if (failed) {
        gtk_main_quit();
        return;
      }
      on_plugins_set_up();
    });
  });
  pthread_setname_np(plugin_setup_.native_handle(), "inkmeadow-setup");
}

void GtkShell::on_plugins_set_up() {
  plugins_ready_ = true;
  auto held = std::move(held_calls_);
  held_calls_.clear();
  for (auto& call : held) {
    // A window closed meanwhile has no page left to answer.
    if (Window* window = find_window(call.label)) {
      handle_call(*window, call.command, std::move(call.args), std::move(call.responder));
    }
  }
}

std::optional<WindowTheme> GtkShell::kept_theme() {
  if (!theme_read_) {
    theme_read_ = true;
    try {
      kept_theme_ = read_window_theme(window_theme_file(*this));
    } catch (const std::exception&) {
      // No configuration folder: the start says why.
    }
  }
  return kept_theme_;
}

void GtkShell::set_window_theme(Window& window, const Json& args, ResponderPtr responder) {
  const Json* value = args.is_object() && args.contains("value") ? &args["value"] : nullptr;
  const auto theme = value != nullptr && value->is_string()
                         ? window_theme_named(value->get_ref<const std::string&>())
                         : std::nullopt;
  if (!theme) {
    responder->reject("window theme must be \"light\" or \"dark\"");
    return;
  }
  paint_window_background(window.gtk_window, window.view, *theme);
  if (kept_theme() == theme) {
    responder->resolve("null");
    return;
  }
  std::filesystem::path file;
  try {
    file = window_theme_file(*this);
  } catch (const std::exception& error) {
    responder->reject(error.what());
    return;
  }
  kept_theme_ = theme;
  // Written in the order the page chose, off the window's thread (a flush to
  // disk may take a while).
  runtime().spawn_in_order([this, file = std::move(file), theme = *theme, responder] {
    try {
      write_window_theme(file, theme);
      responder->resolve("null");
    } catch (const std::exception& error) {
      // Not kept after all: the next choice, even of the same theme, writes
      // again.
      on_main_thread([this] { kept_theme_.reset(); });
      responder->reject(error.what());
    }
  });
}

void GtkShell::handle_window_command(Window& window, const std::string& command, const Json& args,
                                     ResponderPtr responder) {
  auto* gtk_window = GTK_WINDOW(window.gtk_window);
  if (command == "minimize") {
    gtk_window_iconify(gtk_window);
  } else if (command == "maximize") {
    gtk_window_maximize(gtk_window);
  } else if (command == "toggle_maximize" || command == "internal_toggle_maximize") {
    if (gtk_window_is_maximized(gtk_window)) {
      gtk_window_unmaximize(gtk_window);
    } else {
      gtk_window_maximize(gtk_window);
    }
  } else if (command == "close") {
    gtk_window_close(gtk_window);
  } else if (command == "start_dragging") {
    begin_move_drag(gtk_window);
  } else if (command == "set_theme") {
    set_window_theme(window, args, std::move(responder));
    return;
  } else if (command == "is_maximized") {
    responder->resolve(gtk_window_is_maximized(gtk_window) ? "true" : "false");
    return;
  } else if (command == "title") {
    responder->resolve(Json(gtk_window_get_title(gtk_window)).dump());
    return;
  } else if (command == "inner_size" || command == "outer_size") {
    int width = 0;
    int height = 0;
    gtk_window_get_size(gtk_window, &width, &height);
    responder->resolve(Json{{"width", width}, {"height", height}}.dump());
    return;
  } else {
    responder->reject("window command " + command + " is not supported by this shell");
    return;
  }
  responder->resolve("null");
}

void GtkShell::show_fatal_error(const std::string& text) {
  g_set_prgname("inkmeadow");
  if (!gtk_init_check(nullptr, nullptr)) return;
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_CLOSE, "Inkmeadow 无法启动");
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Inkmeadow");
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  while (gtk_events_pending()) gtk_main_iteration();
}

int GtkShell::run(AppContext context, AppBuilder app) {
  context_ = std::move(context);
  app_ = std::move(app);
  g_set_prgname("inkmeadow");
  WebFontConfig web_fonts(std::filesystem::path(g_get_user_cache_dir()) / "inkmeadow" /
                          "web-fonts.conf");
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");
  web_fonts.use();

  // The window and its page start loading while the plugins are set up.
  for (const auto& window : context_.windows) {
    if (window.create) create_window(window);
  }
  start_plugin_setup();
  // The setup hook runs inside the event loop, after the automatic windows.
  g_idle_add_full(
      G_PRIORITY_HIGH,
      +[](gpointer self) -> gboolean {
        auto* shell = static_cast<GtkShell*>(self);
        try {
          if (shell->app_.setup) shell->app_.setup(*shell);
        } catch (const std::exception& error) {
          shell->setup_error_ = error.what();
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        }
        if (shell->windows_.empty()) gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);

  const auto on_signal = +[](gpointer self) -> gboolean {
    static_cast<GtkShell*>(self)->on_terminate_signal();
    return G_SOURCE_CONTINUE;
  };
  const guint sigterm_source = g_unix_signal_add(SIGTERM, on_signal, this);
  const guint sigint_source = g_unix_signal_add(SIGINT, on_signal, this);

  gdk_event_handler_set(
      +[](GdkEvent* event, gpointer self) {
        static_cast<GtkShell*>(self)->on_display_event(event);
      },
      this, nullptr);
  loop_running_ = true;
  gtk_main();
  loop_running_ = false;
  discard_unfinished_downloads(web_context_);
  gdk_event_handler_set(
      +[](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
  g_source_remove(sigterm_source);
  g_source_remove(sigint_source);
  if (plugin_setup_.joinable()) plugin_setup_.join();

  std::map<std::string, std::unique_ptr<Window>> remaining;
  {
    std::lock_guard lock(windows_mutex_);
    remaining = std::move(windows_);
    windows_.clear();
  }
  for (auto& [label, window] : remaining) {
    window->bridge.reset();
    gtk_widget_destroy(window->gtk_window);
  }
  held_calls_.clear();
  if (plugin_failure_) std::rethrow_exception(plugin_failure_);
  for (auto& plugin : app_.plugins) plugin->on_exit(*this);
  if (setup_error_) throw std::runtime_error("setup hook failed: " + *setup_error_);
  return exit_status_;
}

std::unique_ptr<Shell> make_desktop_shell(ShellOptions options) {
  return std::make_unique<GtkShell>(options);
}

}  // namespace inkmeadow::platform
