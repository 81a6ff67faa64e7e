// The compiled-in description of the application: identity, the window, the
// security policy, plugin settings, the permission list, the icon and the
// embedded front-end assets.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

struct WindowConfig {
  std::string label;
  std::string url;  // page of the embedded assets
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool center = true;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool visible = true;
  bool focus = true;
  // Opened by the shell itself when the event loop starts.
  bool create = true;
  // Where the web view keeps its browsing data; empty: the shell's default.
  std::string data_directory;
};

struct EmbeddedAsset {
  std::string_view path;
  std::string_view mime_type;
  std::string_view brotli_bytes;
  std::size_t size = 0;
};

// The decompressed bytes of an embedded asset.
struct AssetBody {
  std::string mime_type;
  std::string bytes;
};

struct AppContext {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string description;
  std::vector<WindowConfig> windows;
  // Content security policy, directive by directive, in header order.
  std::vector<std::pair<std::string, std::string>> csp;
  // Plugin settings by plugin name.
  Json plugins;
  // Commands granted to the main window, as "module|command".
  std::set<std::string, std::less<>> permissions;
  int icon_width = 0;
  int icon_height = 0;
  std::string_view icon_rgba;
  const std::vector<EmbeddedAsset>* assets = nullptr;
  // Only the isolated test build may be driven by WebKitWebDriver.
  bool automation_allowed = false;

  std::string csp_header() const;
  bool permits(std::string_view module, std::string_view command) const;
};

AppContext build_app_context();

// The bytes of `entry`, decompressed; nothing when they do not decompress to
// its size.
std::optional<AssetBody> decompress_asset(const EmbeddedAsset& entry);

// The asset at `path` in `assets`, decompressed, or nothing.
std::optional<AssetBody> embedded_asset(const std::vector<EmbeddedAsset>& assets,
                                        std::string_view path);

}  // namespace inkmeadow
