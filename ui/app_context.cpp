/*
 * Builds the one AppContext the shell reads at startup: identity, a single main window, a content
 * security policy, sql and updater plugin settings, the command permission set, the icon and a
 * pointer to the embedded asset table. Permissions are stored as "module|command" strings, so
 * grant() and permits() must build keys the same way. Embedded assets stay brotli-compressed until
 * embedded_asset() finds one by exact path and decompress_asset() expands it into a buffer of the
 * recorded size. Build flags choose the isolated test variant and which asset table is used, and
 * the build stops if no identifier macro is defined.
 */
#include "ui/app_context.h"

#include <brotli/decode.h>

#include "ui/app_icon.h"
#include "ui/embedded_assets.h"

#ifndef INKMEADOW_APP_IDENTIFIER
#error "INKMEADOW_APP_IDENTIFIER must name the application identifier of this build"
#endif

namespace inkmeadow {

namespace {

// Update-signature public key: base64 of a minisign public-key file.
constexpr std::string_view kUpdaterPublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMUE2ODU3OUU3NzhCMEI2MwpSV1JqQzR0M25sZG9HbG"
    "UvNmJncGVkZDN2MjF3dndSZmZMU1o1TTBQdlVXMlpqNXRrRXd4WjhXawo=";

// Adds one "module|command" key per command. The set absorbs duplicates, so granting a command
// twice leaves the count unchanged.
void grant(std::set<std::string, std::less<>>& permissions, std::string_view module,
           std::initializer_list<std::string_view> commands) {
  for (auto command : commands) {
    permissions.insert(std::string(module) + "|" + std::string(command));
  }
}

// Lists every command the main window may invoke. permits() refuses any pair not inserted here,
// such as window|set_size.
std::set<std::string, std::less<>> main_window_permissions() {
  std::set<std::string, std::less<>> permissions;
  grant(permissions, "app",
        {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
         "supports_multiple_windows", "version", "shell_version"});
  grant(permissions, "event", {"emit", "emit_to", "listen", "unlisten"});
  grant(permissions, "image", {"from_bytes", "from_path", "new", "rgba", "size"});
  grant(permissions, "menu",
        {"append",
         "create_default",
         "get",
         "insert",
         "is_checked",
         "is_enabled",
         "items",
         "new",
         "popup",
         "prepend",
         "remove",
         "remove_at",
         "set_accelerator",
         "set_as_app_menu",
         "set_as_help_menu_for_nsapp",
         "set_as_window_menu",
         "set_as_windows_menu_for_nsapp",
         "set_checked",
         "set_enabled",
         "set_icon",
         "set_text",
         "text"});
  grant(permissions, "path",
        {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
         "resolve_directory"});
  grant(permissions, "resources", {"close"});
  grant(permissions, "sql",
        {"close", "execute", "load", "select", "stage", "stop", "store_document"});
  grant(permissions, "tray",
        {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
         "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click",
         "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"});
  grant(permissions, "webview",
        {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"});
  grant(permissions, "window",
        {"activity_name",
         "available_monitors",
         "current_monitor",
         "cursor_position",
         "get_all_windows",
         "inner_position",
         "inner_size",
         "is_always_on_top",
         "is_closable",
         "is_decorated",
         "is_enabled",
         "is_focused",
         "is_fullscreen",
         "is_maximizable",
         "is_maximized",
         "is_minimizable",
         "is_minimized",
         "is_resizable",
         "is_visible",
         "monitor_from_point",
         "outer_position",
         "outer_size",
         "primary_monitor",
         "scale_factor",
         "scene_identifier",
         "theme",
         "title",
         "internal_toggle_maximize",
         "close",
         "maximize",
         "minimize",
         "start_dragging",
         "toggle_maximize"});
  // The page's theme, which the window shows until the page has painted.
  grant(permissions, "window", {"set_theme"});
  return permissions;
}

}  // namespace

// Joins the entries in vector order as "directive sources", separated by "; " with nothing
// trailing. An empty csp gives an empty header, and {a, x}, {b, y} gives "a x; b y".
std::string AppContext::csp_header() const {
  std::string header;
  for (const auto& [directive, sources] : csp) {
    if (!header.empty()) header += "; ";
    header += directive + " " + sources;
  }
  return header;
}

// Builds the key exactly as grant() does, so module "sql" with command "load" looks up "sql|load".
bool AppContext::permits(std::string_view module, std::string_view command) const {
  std::string key(module);
  key += '|';
  key += command;
  return permissions.find(key) != permissions.end();
}

std::optional<AssetBody> decompress_asset(const EmbeddedAsset& entry) {
  // The output buffer is sized to the recorded uncompressed size up front, and decoded starts as
  // that capacity and comes back as the byte count actually produced.
  std::string bytes(entry.size, '\0');
  size_t decoded = bytes.size();
  auto result = BrotliDecoderDecompress(entry.brotli_bytes.size(),
                                        reinterpret_cast<const uint8_t*>(entry.brotli_bytes.data()),
                                        &decoded, reinterpret_cast<uint8_t*>(bytes.data()));
  // A decoder failure and a result shorter than the recorded size are both reported as no asset,
  // so callers never receive a partial body.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) return std::nullopt;
  return AssetBody{std::string(entry.mime_type), std::move(bytes)};
}

std::optional<AssetBody> embedded_asset(const std::vector<EmbeddedAsset>& assets,
                                        std::string_view path) {
  for (const auto& entry : assets) {
    // Paths are compared exactly, so "/index.html" matches and "index.html" does not. The first
    // matching entry wins.
    if (entry.path == path) return decompress_asset(entry);
  }
  return std::nullopt;
}

AppContext build_app_context() {
  AppContext context;
  context.product_name = "Inkmeadow";
  context.version = "1.4.5";
  // The identifier comes from the build, so test and release builds differ here. The #error above
  // guarantees that the macro exists.
  context.identifier = INKMEADOW_APP_IDENTIFIER;
  context.description = "本地优先的 AI 小说创作工作台";

  WindowConfig main;
  main.label = "main";
  // Unlike the asset table's paths, which begin with "/", this page name is relative.
  main.url = "index.html";
  main.title = "Inkmeadow · AI 小说写作桌面助手";
  main.width = 1280;
  main.height = 760;
  main.min_width = 1100;
  main.min_height = 650;
  main.center = true;
  main.decorations = false;
#ifdef INKMEADOW_ISOLATED_TEST_BUILD
  // Under a test identifier the setup hook opens this window itself, with the
  // isolated web view data directory.
  main.create = false;
  // Only this flag sets automation_allowed, so a build without it keeps the false default.
  context.automation_allowed = true;
#endif
  // The window is copied into the vector once all its fields are set. Later changes to main would
  // not reach the context.
  context.windows.push_back(main);

  // The entries are kept in header order because csp_header() emits them in this sequence and the
  // test compares the joined text verbatim.
  context.csp = {
      {"connect-src",
       "ipc: http://ipc.localhost https: http://127.0.0.1:* http://localhost:* http://[::1]:*"},
      {"default-src", "'self' customprotocol: asset:"},
      {"font-src", "'self' data:"},
      {"img-src", "'self' asset: http://asset.localhost blob: data:"},
      {"script-src", "'self'"},
      {"style-src", "'self' 'unsafe-inline'"},
  };

  context.plugins = Json::object();
  // The sql plugin receives one database URL to preload.
  context.plugins["sql"] = {{"preload", Json::array({"sqlite:inkmeadow.db"})}};
  // The updater receives the compiled-in public key and a passive install mode under "windows".
  // The test expects the key text to be 152 characters long.
  context.plugins["updater"] = {{"pubkey", std::string(kUpdaterPublicKey)},
                                {"windows", {{"installMode", "passive"}}}};

  context.permissions = main_window_permissions();
  context.icon_width = kAppIconWidth;
  context.icon_height = kAppIconHeight;
  // icon_rgba is a string_view, so the bytes behind app_icon_rgba() must outlive the context.
  context.icon_rgba = app_icon_rgba();
#ifdef INKMEADOW_DROP_MAIN_MODULE
  // The context stores a pointer to a table that is returned by reference. The table without the
  // main module is chosen only under INKMEADOW_DROP_MAIN_MODULE.
  context.assets = &embedded_assets_without_main_module();
#else
  context.assets = &embedded_assets();
#endif
  return context;
}

}  // namespace inkmeadow
