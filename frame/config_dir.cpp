#include "frame/config_dir.h"

#include <algorithm>
#include <optional>

#include "frame/isolated_profile.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace fs = std::filesystem;

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

// The one name that `name` holds as a path, or nothing when it holds more or
// fewer components: "\\" and "/" both separate, repeated separators count once
// and a trailing one adds nothing. A leading separator is a component of its
// own (the root), so "/logs" holds two and "/" none that can be joined.
std::optional<std::string_view> single_component(std::string_view name) {
  if (name.empty() || is_separator(name.front())) return std::nullopt;
  const auto end = std::find_if(name.begin(), name.end(), is_separator);
  const std::string_view first(name.data(), static_cast<std::size_t>(end - name.begin()));
  if (!std::all_of(end, name.end(), is_separator)) return std::nullopt;
  return first;
}

}  // namespace

std::string sqlite_url(const fs::path& path) {
  std::string text = path.native();
  if (!is_valid_utf8(text)) throw CommandError("SQLite path is not valid Unicode");
  for (auto& c : text) {
    if (c == '\\') c = '/';
  }
  return "sqlite:" + text;
}

fs::path config_dir(const AppHandle& app) {
  if (auto data_root = resolve_isolated_data_root(app.context().identifier)) return *data_root;
  fs::path dir;
  try {
    dir = app.platform_config_dir();
  } catch (const std::exception& error) {
    throw CommandError(std::string("cannot resolve Inkmeadow config directory: ") + error.what());
  }
  std::error_code error;
  fs::create_directories(dir, error);
  if (error)
    throw CommandError("cannot create Inkmeadow config directory: " + os_error_text(error));
  return dir;
}

fs::path app_subdir(const AppHandle& app, std::string_view name) {
  const auto component = single_component(name);
  if (!component) throw CommandError("应用数据子目录名称无效");
  const fs::path dir = config_dir(app) / *component;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) throw CommandError(os_error_text(error));
  return dir;
}

}  // namespace inkmeadow
